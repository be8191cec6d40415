/*
 * Converts a one-row exchange table and checks that field 1013 changes sign, that 1019 goes away
 * when asked, and that a row without currency or rates keeps its multiplier. The parameterized
 * test stores the same row in the base list and the templates list, makes one call to
 * ConvertiTabellaCambi and then reads both lists back. A separate test passes false as the second
 * argument and expects 1019 to survive.
 */
#include "base/file/convertitorefilevecchi.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

namespace {

struct CasoCambio
{
    const char *nome;
    const char *divisa;         // 1010
    const char *cambio;         // 1014
    const char *apertura;       // 1015
    const char *moltiplicatore; // 1013 before
    const char *atteso;         // 1013 after
};

class ConvertiTabellaCambiTest : public ::testing::TestWithParam<CasoCambio>
{};

TEST_P(ConvertiTabellaCambiTest, MoltiplicatoreCambiaSegno)
{
    const CasoCambio &c = GetParam();
    KDTabDati tabella(nullptr, ConvertitoreFileVecchi::ID_TAB_CAMBI);
    TipoRiga riga;
    riga.CampoDatiSetString(1010, QString::fromUtf8(c.divisa));
    riga.CampoDatiSetString(1014, QString::fromUtf8(c.cambio));
    riga.CampoDatiSetString(1015, QString::fromUtf8(c.apertura));
    riga.CampoDatiSetString(1013, QString::fromUtf8(c.moltiplicatore));
    // Filled in every case, so that its absence after the call proves a removal, even in the row
    // whose multiplier stays at 100.
    riga.CampoDatiSetString(1019, QStringLiteral("20010101"));
    tabella.GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    tabella.GetRigaList(RigaList::IdListaTemplates).AppendRiga(riga, true);

    ConvertitoreFileVecchi::ConvertiTabellaCambi(tabella, true);

    for (const int lista : {RigaList::IdListaBase, RigaList::IdListaTemplates}) {
        const TipoRiga &letta = tabella.GetRigaList(lista).At(0);
        EXPECT_EQ(letta.CampoDatiGetString(1013), QString::fromUtf8(c.atteso)) << lista;
        EXPECT_FALSE(letta.campiDati.HasValore(1019)) << lista;
    }
}

// Zero and empty have no sign to turn, and both become -1. A value in 1010, 1014 or 1015 alone is
// enough for the change: with just the rate "1.5", 1 becomes -1.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ConvertiTabellaCambiTest,
    ::testing::Values(CasoCambio{"Divisa_Positivo", "USD", "", "", "100", "-100"},
                      CasoCambio{"Divisa_Negativo", "USD", "", "", "-1", "1"},
                      CasoCambio{"Divisa_Zero", "USD", "", "", "0", "-1"},
                      CasoCambio{"Divisa_Vuoto", "USD", "", "", "", "-1"},
                      CasoCambio{"SoloCambio", "", "1.5", "", "1", "-1"},
                      CasoCambio{"SoloApertura", "", "", "1.4", "1", "-1"},
                      CasoCambio{"RigaVuota_Invariata", "", "", "", "100", "100"}),
    korvel::NomiCasi(&CasoCambio::nome));

TEST(ConvertiTabellaCambi, SenzaRimozioneTiene1019)
{
    KDTabDati tabella(nullptr, ConvertitoreFileVecchi::ID_TAB_CAMBI);
    TipoRiga riga;
    riga.CampoDatiSetString(1010, QStringLiteral("EUR"));
    riga.CampoDatiSetString(1019, QStringLiteral("x"));
    tabella.GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    ConvertitoreFileVecchi::ConvertiTabellaCambi(tabella, false);
    EXPECT_EQ(tabella.GetRighe().At(0).CampoDatiGetString(1019), QStringLiteral("x"));
}

} // namespace
