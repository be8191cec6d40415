// The import and export records in the numbered field store, and the
// balances of the last bank statement.
#include "korapp/contbase/selection/importa_parametri.h"

#include "korapp/contbase/selection/importamov_parametri.h"
#include "system/carrotonda.h"
#include "system/contcampo.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

// Every balance below is rounded to two decimals, with halves rounded up.
const CArrotonda kDue(2, CArrotonda::ARROT_HALF_UP);

TEST(ImportaParametri, FlagsRoundTripAndMissingFlagsReadFalse)
{
    ImportaCambi_Parametri cambi;
    // The two flags get opposite values, so a read that swapped them or gave both the same value
    // would fail.
    cambi.opSostCambi = false;
    cambi.opAddRighe = true;
    cambi.lastPage = 3;
    ContCampo campi;
    cambi.ScriviInContCampo(campi, 500);
    ImportaCambi_Parametri letto;
    letto.LeggiDaContCampo(campi, 500);
    EXPECT_FALSE(letto.opSostCambi);
    EXPECT_TRUE(letto.opAddRighe);
    EXPECT_EQ(letto.lastPage, 3);

    ImportaCambi_Parametri vuoto;
    // A flag whose field is missing from the store reads as false, so an empty store turns the
    // option off.
    vuoto.LeggiDaContCampo(ContCampo(), 0);
    EXPECT_FALSE(vuoto.opSostCambi);

    ImportaConti_Parametri conti;
    conti.opSostDescrizione = false;
    conti.lastPage = 2;
    // Inizializza puts the page back to 0 but keeps the chosen option, here false.
    conti.Inizializza();
    EXPECT_FALSE(conti.opSostDescrizione);
    EXPECT_EQ(conti.lastPage, 0);
}

TEST(ImportaParametri, MovementOptionsStoreTheirFieldsOnly)
{
    ImportaMov_Parametri mov;
    mov.csContoDestinazione = QStringLiteral("1020");
    mov.csContoArrotondamento = QStringLiteral("6900");
    mov.fileUtf8 = false;
    mov.raggruppaPerFattura = true;
    mov.csNomeFile = QStringLiteral("bank.xml");
    mov.csSaldoApertura = QStringLiteral("10.00");
    ContCampo campi;
    mov.ScriviInContCampo(campi, 0);
    EXPECT_EQ(campi.GetValore(1000), QStringLiteral("1020"));
    EXPECT_EQ(campi.GetValore(1005), QStringLiteral("1"));
    EXPECT_EQ(campi.GetValore(1007), QStringLiteral("6900"));
    // These fields stay empty in the store although the record was filled, so the stored numbers
    // are not one unbroken run.
    EXPECT_TRUE(campi.GetValore(1002).isEmpty());
    EXPECT_TRUE(campi.GetValore(1006).isEmpty());
    ImportaMov_Parametri letto;
    // The second record gets its values from the store alone. The file name and the opening
    // balance set above come back empty, because they are not written, while completaRighe reads
    // true without being set in this test.
    letto.LeggiDaContCampo(campi, 0);
    EXPECT_EQ(letto.csContoDestinazione, QStringLiteral("1020"));
    EXPECT_FALSE(letto.fileUtf8);
    EXPECT_TRUE(letto.raggruppaPerFattura);
    EXPECT_TRUE(letto.completaRighe);
    EXPECT_TRUE(letto.csNomeFile.isEmpty());
    EXPECT_TRUE(letto.csSaldoApertura.isEmpty());

    EsportaMov_Parametri esporta;
    esporta.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    ContCampo periodo;
    esporta.ScriviInContCampo(periodo, 0);
    EsportaMov_Parametri rilette;
    rilette.LeggiDaContCampo(periodo, 0);
    EXPECT_EQ(rilette.periodo.GetDataFine(), QStringLiteral("20240331"));
}

// One statement: the first four members are given to the record, the last two are the opening
// balance and the difference expected from it.
struct CasoSaldi
{
    const char *apertura;
    const char *dataApertura;
    const char *chiusura;
    const char *movimenti;
    const char *saldoApertura;
    const char *differenza;
};

class SaldiEstratto : public ::testing::TestWithParam<CasoSaldi>
{};

TEST_P(SaldiEstratto, OpeningBalanceAndDifference)
{
    const CasoSaldi &c = GetParam();
    ImportaMov_Parametri mov;
    mov.csSaldoApertura = QString::fromUtf8(c.apertura);
    mov.csDataSaldoApertura = QString::fromUtf8(c.dataApertura);
    mov.csSaldoChiusura = QString::fromUtf8(c.chiusura);
    mov.csTotaleMovimenti = QString::fromUtf8(c.movimenti);
    // An opening balance in the record is returned as it is. Without one, and without its date, it
    // is worked out as closing minus movements: 100.00 - 30.00 = 70.00. With a date but no amount,
    // or without a closing balance, it stays empty.
    EXPECT_EQ(mov.GetSaldoApertura(kDue), QString::fromUtf8(c.saldoApertura));
    // The difference is closing minus the stated opening balance, so 80.00 - (-20.00) = 100.00.
    // The worked-out 70.00 is not used: the first case gives 100.00, not 30.00. An empty closing
    // balance gives an empty difference.
    EXPECT_EQ(mov.DifferenzaSaldi(kDue), QString::fromUtf8(c.differenza));
    mov.nrRighe = 4;
    mov.stato = ImportaMov_Parametri::STATO_DIFFERENZA_SALDI;
    // The reset comes last because it also clears the closing balance and the movement total that
    // the two calls above read.
    mov.AzzeraRisultati();
    EXPECT_EQ(mov.stato, 0);
    EXPECT_EQ(mov.nrRighe, 0);
    EXPECT_TRUE(mov.csSaldoChiusura.isEmpty() && mov.csTotaleMovimenti.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         SaldiEstratto,
                         ::testing::Values(CasoSaldi{"", "", "100.00", "30.00", "70.00", "100.00"},
                                           CasoSaldi{
                                               "", "20240101", "100.00", "30.00", "", "100.00"},
                                           CasoSaldi{"-20.00", "", "80.00", "", "-20.00", "100.00"},
                                           CasoSaldi{"", "", "", "30.00", "", ""}));

} // namespace
