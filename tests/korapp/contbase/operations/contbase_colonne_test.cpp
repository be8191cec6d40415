/*
 * Checks the columns and views that ContBase and StoricoCambi build for exchange rates,
 * transactions, VAT, the journal, addresses, items and invoices. Most tests set the document's
 * type and settings first, let a creation method append columns to a Vista, then compare column
 * numbers, visibility, protection and formats through the small list helpers. The order matters,
 * because settings such as rounding and permissions are read while the columns are built. The
 * table tests go one level up and check which views a finished table holds, and for invoices that
 * a rebuild reuses the table already in the document.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/contbase/contbase.h"
#include "system/cdecimal.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace {

using namespace contbasetest;

// Column numbers in view order, hidden columns included, so that comparing the result checks both
// presence and sequence.
QVector<int> Ncd(const Vista &vista)
{
    QVector<int> ncd;
    for (const TipoColonna &colonna : vista.GetColonne())
        ncd.append(colonna.GetNrCampoDati());
    return ncd;
}

// The same sequence reduced to visible columns; the relative order is kept, so a misplaced column
// fails the comparison as well.
QVector<int> Visibili(const Vista &vista)
{
    QVector<int> ncd;
    for (const TipoColonna &colonna : vista.GetColonne()) {
        if (colonna.IsVisible())
            ncd.append(colonna.GetNrCampoDati());
    }
    return ncd;
}

// View numbers in the order they are stored, not sorted: the report test expects 15 before 12.
QVector<int> NumeriViste(const KDTabDati &tabella)
{
    QVector<int> numeri;
    for (const Vista &vista : tabella.GetListaViste().GetViste())
        numeri.append(vista.GetNrVista());
    return numeri;
}

// Joins partial lists in the order given, which lets the cases of a test share the stretches they
// have in common.
QVector<int> Concatena(std::initializer_list<QVector<int>> parti)
{
    QVector<int> tutte;
    for (const QVector<int> &parte : parti)
        tutte += parte;
    return tutte;
}

// The three columns that come first in the item and VAT code tables, ahead of their own columns.
const QVector<int> kSistema{1, 2, 4};

// A document of the type whose settings the test then changes.
struct Documento : DocumentoProva
{
    explicit Documento(const TipoFileApp &tipo, std::initializer_list<int> tabelle = {})
        : DocumentoProva(tipo, tabelle)
    {}
    // Returns a reference into the application, so assignments take effect there. They must come
    // before the creation call that depends on them.
    DatiBaseConta &dati() { return app->datiBaseConta; }
};

// Exchange rates.

struct CasoCambi
{
    const char *nome;
    bool conData;
    QVector<int> ncd;
    bool dataVisibile;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct; the other PrintTo functions here serve the same end.
void PrintTo(const CasoCambi &caso, std::ostream *os)
{
    *os << caso.nome;
}

class ColonneCambi : public ::testing::TestWithParam<CasoCambi>
{};

TEST_P(ColonneCambi, DatedRatesShowTheDateAndDropTheOpeningRate)
{
    const CasoCambi &caso = GetParam();
    Vista vista;
    // Called without any document: the rounding arrives through ParametriColonne, here two
    // decimals, half up.
    StoricoCambi::CreaColonneCambi(
        vista, caso.conData, ParametriColonne(CArrotonda(2, CArrotonda::ARROT_HALF_UP)));
    EXPECT_EQ(vista.GetNomeVista(), QStringLiteral("Base"));
    EXPECT_EQ(Ncd(vista), caso.ncd);
    // Column 1019 exists in both variants and only its visibility changes, whereas 1015 is left
    // out of the dated variant altogether.
    const TipoColonna data = vista.GetColonnaByNcd(1019);
    EXPECT_EQ(data.IsVisible(), caso.dataVisibile);
    EXPECT_EQ(data.GetTipoCampo(), TipoDefCampo::DATA);
    EXPECT_EQ(data.GetAllineamento(), TipoColonna::SINISTRA);
    // The rate keeps six decimals in its format although the rounding passed in has two; 1013
    // follows with "0.00".
    EXPECT_EQ(vista.GetColonnaByNcd(1014).GetFormato(), QStringLiteral("0.000000"));
    EXPECT_EQ(vista.GetColonnaByNcd(1013).GetFormato(), QStringLiteral("0.00"));
    EXPECT_EQ(vista.GetColonnaByNcd(1010).GetAllineamento(), TipoColonna::CENTRO);
    // The parentheses around the lists keep the commas in their braces from being read as separate
    // macro arguments.
    EXPECT_EQ(Visibili(vista),
              caso.conData ? (QVector<int>{1019, 1018, 1010, 1011, 1013, 1014})
                           : (QVector<int>{1018, 1010, 1011, 1013, 1014, 1015}));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ColonneCambi,
    ::testing::Values(
        CasoCambi{"dated",
                  true,
                  {1, 2, 4, 1019, 1018, 1010, 1011, 1020, 1012, 1013, 1014, 1016, 1017, 1022, 1021},
                  true},
        CasoCambi{
            "undated",
            false,
            {1, 2, 4, 1019, 1018, 1010, 1011, 1020, 1012, 1013, 1014, 1015, 1016, 1017, 1022, 1021},
            false}),
    korvel::NomiCasi(&CasoCambi::nome));

TEST(ColonneNumeriche, RatesAndPercentagesKeepTheirDecimalsInAWholeNumberDocument)
{
    Documento doc(T(100, 130));
    // Whole-number rounding has to be in place before GetParametriColonne and the creation calls
    // below, which build columns from it.
    doc.cartella->GetParametri().arrotonda = CArrotonda(0, CArrotonda::ARROT_HALF_UP);
    Vista vista;
    StoricoCambi::CreaColonneCambi(vista, false, doc.app->GetParametriColonne());
    // The VAT columns are added to the view that already holds the rate columns, so one view
    // serves the first six checks.
    doc.app->CreaColonneIvaMovimenti(vista);
    Vista codici;
    doc.app->CreaColonneCodiciIva(codici);
    Vista journal;
    doc.app->CreaColonneJournal(journal);

    const struct
    {
        // A reference to one of the three views above, which therefore have to outlive the array.
        const Vista &vista;
        int ncd;
        const char *valore;
        // Only columns that hold amounts follow the document: 2024 turns 10.6 into 11. The rate in
        // 1014 keeps its twelve decimals and the percentage in 1112 stays 7.7, while 1119 rounds
        // to two decimals, from 7.149 to 7.15, even in this document.
        const char *atteso;
    } casi[] = {{vista, 1014, "1.234567891234", "1.234567891234"},
                {vista, 1013, "-100", "-100"},
                {vista, 1012, "0.05", "0.05"},
                {vista, 1112, "7.7", "7.7"},
                {vista, 1119, "7.149", "7.15"},
                {vista, 1131, "1.4", "1"},
                {codici, 1016, "2.6", "2.6"},
                {codici, 1027, "2", "2"},
                {journal, 2042, "0.666666666667", "0.666666666667"},
                {journal, 2024, "10.6", "11"}};
    for (const auto &caso : casi) {
        // Valida may rewrite the text it is given, so each case works on its own changeable copy.
        QString valore = QString::fromLatin1(caso.valore);
        EXPECT_EQ(caso.vista.GetColonnaByNcd(caso.ncd).GetDefCampo().Valida(valore),
                  TipoDefCampo::VALIDO)
            << caso.ncd;
        // Decimal comparison ignores how the number is written, so "2" and "2.00" would count as
        // equal.
        EXPECT_EQ(CDecimal(valore), CDecimal(QString::fromLatin1(caso.atteso))) << caso.ncd;
    }
}

// Transaction base columns.

struct CasoMovimenti
{
    const char *nome;
    TipoFileApp tipo;
    bool quantita;
    bool budget;
    QVector<int> ncd;
    // Width of column 1012: 850 in the T(100, 100) and T(110, 100) cases, 600 in the T(100, 110)
    // and T(100, 130) ones.
    int larghezzaDescrizione;
    bool documentoVisibile;
};

void PrintTo(const CasoMovimenti &caso, std::ostream *os)
{
    *os << caso.nome;
}

// The stretch of columns that the four cases share, placed between the leading date columns and
// the description.
const QVector<int> kDocumenti{1015, 1018, 1011, 1019, 1030, 1024, 1031, 1027, 1032};

class ColonneMovimentiBase : public ::testing::TestWithParam<CasoMovimenti>
{};

TEST_P(ColonneMovimentiBase, DescriptionWidthAndItemColumnFollowTheDocument)
{
    const CasoMovimenti &caso = GetParam();
    Documento doc(caso.tipo);
    // Decides whether 1038 is created, so it has to be set before the columns are built.
    doc.dati().conColonneQuantita = caso.quantita;
    Vista vista;
    doc.app->CreaColonneMovimentiBase(vista, caso.budget);

    EXPECT_EQ(Ncd(vista), caso.ncd);
    const TipoColonna descrizione = vista.GetColonnaByNcd(1012);
    EXPECT_EQ(descrizione.GetLarghezza(), caso.larghezzaDescrizione);
    EXPECT_TRUE(descrizione.IsWordWrap());
    EXPECT_TRUE(descrizione.IsVisible());
    EXPECT_EQ(vista.GetColonnaByNcd(1011).IsVisible(), caso.documentoVisibile);
    EXPECT_EQ(vista.GetColonnaByNcd(1010).GetAllineamento(), TipoColonna::SINISTRA);
    EXPECT_FALSE(vista.GetColonnaByNcd(1026).IsVisible());
    // Every column made here must be a system column; the number in the message tells which one is
    // not.
    for (const TipoColonna &colonna : vista.GetColonne())
        EXPECT_TRUE(colonna.IsDiSistema()) << colonna.GetNrCampoDati();
    // Column 1038 is present in the quantities and budget cases only. Where it exists it must
    // stand directly before the description.
    if (vista.NcdExist(1038)) {
        EXPECT_EQ(vista.GetColonnaByNcd(1038).GetNomeCampoXML(), QStringLiteral("ItemsId"));
        EXPECT_EQ(vista.GetPosByNcd(1038) + 1, vista.GetPosByNcd(1012));
    }
}

// The budget case gets 1038 although its quantity flag is off, gains 1060, 1061, 1063 and 1062
// after 1010, and hides column 1011. The quantities case differs from the plain one just by 1038.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ColonneMovimentiBase,
    ::testing::Values(
        CasoMovimenti{"plain",
                      T(100, 100),
                      false,
                      false,
                      Concatena({{1010}, kDocumenti, {1012, 1026}}),
                      850,
                      true},
        CasoMovimenti{"vat",
                      T(100, 110),
                      false,
                      false,
                      Concatena({{1010}, kDocumenti, {1012, 1026}}),
                      600,
                      true},
        CasoMovimenti{"quantities",
                      T(110, 100),
                      true,
                      false,
                      Concatena({{1010}, kDocumenti, {1038, 1012, 1026}}),
                      850,
                      true},
        CasoMovimenti{"budget",
                      T(100, 130),
                      false,
                      true,
                      Concatena({{1010, 1060, 1061, 1063, 1062}, kDocumenti, {1038, 1012, 1026}}),
                      600,
                      false}),
    korvel::NomiCasi(&CasoMovimenti::nome));

TEST(ColonneMovimenti, LockCostCentreAndDueDateGroups)
{
    Documento doc(T(100, 100));
    Vista vista;
    // The three calls append to the same view, so the expected list also fixes the order in which
    // the groups follow one another.
    doc.app->CreaColonneBlocco(vista);
    doc.app->CreaColonneCentriCosto(vista);
    doc.app->CreaColonneScadenze(vista);
    EXPECT_EQ(
        Ncd(vista),
        (QVector<int>{1050, 1052, 1051, 1053, 1020, 1028, 1021, 1029, 1022, 1025, 1016, 1017}));
    // These groups are created hidden; a view has to switch on the columns it needs.
    EXPECT_TRUE(Visibili(vista).isEmpty());
    const QVector<int> protette{1050, 1052, 1051, 1053, 1028, 1029, 1025};
    // Checks both directions: the seven listed columns must be protected and the remaining five,
    // such as 1020 and 1016, must not be.
    for (const TipoColonna &colonna : vista.GetColonne())
        EXPECT_EQ(colonna.IsDiSistemaProtetto(), protette.contains(colonna.GetNrCampoDati()))
            << colonna.GetNrCampoDati();
    EXPECT_EQ(vista.GetColonnaByNcd(1052).GetTipoCampo(), TipoDefCampo::IMPORTO);
    EXPECT_EQ(vista.GetColonnaByNcd(1051).GetLarghezza(), 380);
    EXPECT_EQ(vista.GetColonnaByNcd(1016).GetAllineamento(), TipoColonna::SINISTRA);
}

// VAT columns and their views.

struct CasoIva
{
    const char *nome;
    // Whether the user may change column 1131; it governs both the protection of that column and,
    // in the smaller views, its visibility.
    bool modificabile;
    ContBase::TipoVistaIva tipo;
    QVector<int> visibili;
};

void PrintTo(const CasoIva &caso, std::ostream *os)
{
    *os << caso.nome;
}

class VistaIva : public ::testing::TestWithParam<CasoIva>
{};

TEST_P(VistaIva, AmountTypeShownOnlyWhenTheUserMayChangeIt)
{
    const CasoIva &caso = GetParam();
    Documento doc(T(100, 110));
    // Must precede the creation call, since 1131 already carries its protection when the columns
    // have been built.
    doc.dati().utenteModificaIvaImportoBaseIs = caso.modificabile;
    Vista vista;
    doc.app->CreaColonneIvaMovimenti(vista);
    // Creation leaves the VAT columns hidden, so whatever is visible further down was switched on
    // by ImpostaVistaIva.
    EXPECT_TRUE(Visibili(vista).isEmpty());
    EXPECT_EQ(vista.GetColonnaByNcd(1131).IsDiSistemaProtetto(), !caso.modificabile);

    doc.app->ImpostaVistaIva(vista, caso.tipo);
    EXPECT_EQ(Visibili(vista), caso.visibili);
}

// In the minimal and partial views 1131 appears only if it can be edited: 1111, 1112, 1117 becomes
// 1111, 1131, 1112, 1117. The complete view shows it even when it is fixed.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    VistaIva,
    ::testing::Values(
        CasoIva{"minimal_fixed", false, ContBase::VISTAIVA_MINIMA, {1111, 1112, 1117}},
        CasoIva{"minimal_editable", true, ContBase::VISTAIVA_MINIMA, {1111, 1131, 1112, 1117}},
        CasoIva{"partial_fixed",
                false,
                ContBase::VISTAIVA_PARZIALE,
                {1111, 1112, 1119, 1100, 1116, 1117, 1118}},
        CasoIva{"partial_editable",
                true,
                ContBase::VISTAIVA_PARZIALE,
                {1111, 1131, 1112, 1119, 1100, 1116, 1117, 1118}},
        CasoIva{"complete_fixed",
                false,
                ContBase::VISTAIVA_COMPLETA,
                {1111, 1131, 1112, 1119, 1100, 1115, 1114, 1116, 1126, 1117, 1118}}),
    korvel::NomiCasi(&CasoIva::nome));

TEST(ColonneIva, ComputedTransactionVatColumnsAreProtected)
{
    Documento doc(T(100, 110));
    Vista vista;
    doc.app->CreaColonneIvaMovimenti(vista);
    EXPECT_EQ(Ncd(vista),
              (QVector<int>{
                  1111, 1131, 1110, 1112, 1119, 1100, 1115, 1114, 1120, 1116, 1126, 1117, 1118}));
    // The columns a user may fill in; the other eight are expected to be protected. Column 1131
    // belongs here because this test leaves the permission at the document's default.
    const QVector<int> libere{1111, 1131, 1110, 1116, 1118};
    for (const TipoColonna &colonna : vista.GetColonne())
        EXPECT_EQ(colonna.IsDiSistemaProtetto(), !libere.contains(colonna.GetNrCampoDati()))
            << colonna.GetNrCampoDati();
    EXPECT_EQ(vista.GetColonnaByNcd(1131).GetAllineamento(), TipoColonna::CENTRO);
}

// Journal.

const QVector<int> kJournal{2000, 2002, 2003, 2004, 2009, 2005, 2006, 2015, 2016, 2018, 2019, 2020,
                            2007, 2008, 2011, 2010, 2021, 2023, 2022, 2017, 2035, 2024, 2040, 2041,
                            2042, 2025, 2100, 2101, 2102, 2103, 2105, 2106, 2026, 2027, 2028, 2029,
                            2012, 2013, 2014, 2070, 2071, 2072, 2073, 2074, 2075, 2076, 2077, 2078,
                            2079, 2036, 2037, 2038, 2030, 2031, 2034, 2060, 2061, 2062, 2050, 2051,
                            2052, 2053, 2054, 2055, 2059, 2056, 2057, 2058, 1200, 1123};

TEST(ColonneJournal, SeventyColumnsInOrder)
{
    Documento doc(T(100, 100));
    Vista vista;
    doc.app->CreaColonneJournal(vista);
    // Guards the expected list itself, so that an entry lost while editing it is not mistaken for
    // a change in the journal.
    ASSERT_EQ(kJournal.size(), 70);
    EXPECT_EQ(Ncd(vista), kJournal);
    // Width, system state and visibility are the same for the whole journal; views that want fewer
    // columns must hide them.
    for (const TipoColonna &colonna : vista.GetColonne()) {
        EXPECT_EQ(colonna.GetLarghezza(), 220) << colonna.GetNrCampoDati();
        EXPECT_TRUE(colonna.IsDiSistema());
        EXPECT_TRUE(colonna.IsVisible());
    }
    // A sample of types, chosen to cover dates, numbers, amounts and text, rather than a check of
    // the seventy columns.
    const std::pair<int, int> tipi[] = {{2000, TipoDefCampo::DATA},
                                        {2009, TipoDefCampo::NUMERO},
                                        {2024, TipoDefCampo::IMPORTO},
                                        {2042, TipoDefCampo::NUMERO},
                                        {2034, TipoDefCampo::IMPORTO},
                                        {2051, TipoDefCampo::DATA},
                                        {2052, TipoDefCampo::NUMERO},
                                        {2106, TipoDefCampo::IMPORTO},
                                        {2015, TipoDefCampo::TESTO},
                                        {1123, TipoDefCampo::TESTO}};
    for (const auto &tipo : tipi)
        EXPECT_EQ(vista.GetColonnaByNcd(tipo.first).GetTipoCampo(), tipo.second) << tipo.first;
}

TEST(ColonneJournal, TakesThePlaceOfAColumnWithTheSameNcd)
{
    Documento doc(T(100, 100));
    Vista vista;
    // Number 1200 is also a journal column, so this one has to be replaced; the one numbered 1012
    // below has no counterpart and must be left alone.
    vista.AggiungiColonna(TipoColonna(QStringLiteral("Old"), 1200, TipoDefCampo(), 90));
    vista.AggiungiColonna(TipoColonna(QStringLiteral("Other"), 1012, TipoDefCampo(), 90));
    doc.app->CreaColonneJournal(vista);
    // Two columns to start with plus seventy from the journal, less the one replaced: 2 + 70 - 1 =
    // 71.
    EXPECT_EQ(vista.Count(), 71);
    // The new definition takes the old one's position at the front instead of being appended; its
    // width of 220 and changed name show that the content was exchanged.
    EXPECT_EQ(vista.GetPosByNcd(1200), 0);
    EXPECT_EQ(vista.GetColonnaByNcd(1200).GetLarghezza(), 220);
    EXPECT_NE(vista.GetColonnaByNcd(1200).GetNomeCampoXML(), QStringLiteral("Old"));
    EXPECT_EQ(vista.GetColonnaByNcd(1012).GetNomeCampoXML(), QStringLiteral("Other"));
}

// Address columns.

TEST(ColonneIndirizzi, CatalogueEntriesAtTheirAccountNcd)
{
    Documento doc(T(100, 100));
    Vista vista;
    doc.app->CreaColonneIndirizzi(vista);
    // Each pair holds the number in the FlexColumns catalogue and the number the column takes
    // among the accounts; catalogue entry 3103, for example, becomes 1116.
    const std::pair<int, int> voci[] = {
        {3100, 1100}, {3101, 1101}, {3103, 1116}, {3155, 1102}, {3243, 1104}, {3242, 1105},
        {3241, 1106}, {3246, 1107}, {3244, 1108}, {3245, 1109}, {3247, 1110}, {3248, 1117},
        {3052, 1118}, {3180, 1111}, {3183, 1113}, {3186, 1112}, {3188, 1114}, {3191, 1115},
        {3131, 1124}, {3210, 1134}, {3209, 1126}, {3164, 1127}, {3200, 1130}, {3202, 1133},
        {3201, 1131}, {3204, 1132}, {3020, 1122}};
    // The count closes the gap left by the loop below, which would not notice an additional
    // column.
    ASSERT_EQ(vista.Count(), int(std::size(voci)));
    // The catalogue columns must be built with the document's own parameters, or formats that
    // depend on them could differ for no real reason.
    const ParametriColonne parametri = doc.app->GetParametriColonne();
    for (const auto &voce : voci) {
        // Adds the account column number to any failure inside the loop, where the expectations do
        // not mention it.
        SCOPED_TRACE(voce.second);
        const TipoColonna colonna = vista.GetColonnaByNcd(voce.second);
        const TipoColonna catalogo = FlexColumns::createFlexColumn(voce.first, parametri);
        EXPECT_EQ(colonna.GetNomeCampoXML(), catalogo.GetNomeCampoXML());
        EXPECT_EQ(colonna.GetTipoCampo(), catalogo.GetTipoCampo());
        EXPECT_EQ(colonna.GetLarghezza(), catalogo.GetLarghezza());
        EXPECT_TRUE(colonna.IsDiSistema());
        EXPECT_FALSE(colonna.IsVisible());
    }
    // Alignment and upper case are not compared in the loop, so they are stated outright for 1117.
    EXPECT_EQ(vista.GetColonnaByNcd(1117).GetAllineamento(), TipoColonna::CENTRO);
    EXPECT_TRUE(vista.GetColonnaByNcd(1117).GetDefCampo().maiuscolo);
    EXPECT_EQ(vista.GetColonnaByNcd(1124).GetTipoCampo(), TipoDefCampo::DATA);
}

TEST(ColonneIndirizzi, AddressViewShowsTheContactColumns)
{
    Documento doc(T(100, 100));
    Vista vista;
    // Stand-alone columns added before the address ones. The address view has to keep 1011 and
    // 1012 visible and hide 1025 and 1125.
    vista.AggiungiColonna(TipoColonna(QStringLiteral("Account"), 1011, TipoDefCampo()));
    vista.AggiungiColonna(TipoColonna(QStringLiteral("Description"), 1012, TipoDefCampo()));
    vista.AggiungiColonna(TipoColonna(QStringLiteral("Balance"), 1025, TipoDefCampo()));
    vista.AggiungiColonna(TipoColonna(QStringLiteral("Extra"), 1125, TipoDefCampo()));
    doc.app->CreaColonneIndirizzi(vista);
    ContBase::ImpostaVistaIndirizzi(vista);
    // Being created is not enough to be shown: 1106, 1122, 1127 and 1131 exist after the creation
    // call but stay hidden in this view.
    EXPECT_EQ(Visibili(vista), (QVector<int>{1011, 1012, 1100, 1101, 1116, 1102, 1104, 1105, 1107,
                                             1108, 1109, 1110, 1117, 1118, 1111, 1113, 1112, 1114,
                                             1115, 1124, 1134, 1126, 1130, 1133, 1132}));
}

// Items.

struct CasoItems
{
    const char *nome;
    TipoFileApp tipo;
    QVector<int> base;
};

void PrintTo(const CasoItems &caso, std::ostream *os)
{
    *os << caso.nome;
}

// Columns that follow the system ones in the items table for the three document types tested.
const QVector<int> kItemsInizio{1010, 1011, 1012, 103, 1013, 1014, 1015};

class TabItems : public ::testing::TestWithParam<CasoItems>
{};

TEST_P(TabItems, ViewsOneAndTwelve)
{
    const CasoItems &caso = GetParam();
    Documento doc(caso.tipo);
    // The table is returned to the caller, who owns it; this test examines it without adding it to
    // the document.
    const std::unique_ptr<KDTabDati> tabella = doc.app->CreaTabItems();
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetId(), ContBase::ID_TAB_ITEMS);
    EXPECT_EQ(tabella->GetNomeXml(), QStringLiteral("Items"));
    EXPECT_EQ(tabella->GetNcdChiave1(), 1038);
    // A new table starts with one empty row, not with none.
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_TRUE(tabella->GetRighe().At(0).IsVuota());
    EXPECT_EQ(NumeriViste(*tabella), (QVector<int>{1, 12}));
    EXPECT_EQ(tabella->GetListaViste().GetNrVistaCorrente(), 1);

    const Vista base = tabella->GetListaViste().GetVista(1);
    EXPECT_EQ(base.GetNomeVista(), QStringLiteral("Base"));
    EXPECT_EQ(Ncd(base), caso.base);
    // The working copy must hold the same columns in the same sequence as the base view.
    EXPECT_EQ(Ncd(tabella->GetListaViste().GetCampi()), caso.base);
    EXPECT_FALSE(base.GetColonnaByNcd(103).IsVisible());
    EXPECT_FALSE(base.GetColonnaByNcd(1014).IsVisible());
    EXPECT_TRUE(base.GetColonnaByNcd(1020).IsVisible());
    for (int ncd : {1042, 1050, 1052})
        EXPECT_TRUE(base.GetColonnaByNcd(ncd).IsDiSistemaProtetto()) << ncd;
    // Of the current values only 1051 can be edited; 1050 and 1052, like 1042, are protected.
    EXPECT_FALSE(base.GetColonnaByNcd(1051).IsDiSistemaProtetto());

    const Vista importi = tabella->GetListaViste().GetVista(12);
    // View 12 holds the same columns as the base view and differs in what it shows.
    EXPECT_EQ(Ncd(importi), caso.base);
    QVector<int> attese;
    // Candidates for the longest case; the loop keeps those the table really has. In the plain
    // document 1017, 1043, 1044, 1053 and 1054 drop out, so one list serves the three cases.
    for (int ncd : {1010,
                    1011,
                    1012,
                    1013,
                    1017,
                    1018,
                    1040,
                    1041,
                    1042,
                    1043,
                    1044,
                    1050,
                    1051,
                    1052,
                    1053,
                    1054}) {
        if (importi.NcdExist(ncd))
            attese.append(ncd);
    }
    EXPECT_EQ(Visibili(importi), attese);
}

// Column 1016 comes with VAT, in T(100, 110) and T(100, 130). The currency columns 1017, 1043,
// 1044, 1053 and 1054 come only with T(100, 130).
INSTANTIATE_TEST_SUITE_P(
    Casi,
    TabItems,
    ::testing::Values(
        CasoItems{"plain",
                  T(100, 100),
                  Concatena({kSistema,
                             kItemsInizio,
                             {1018, 1019, 1020, 1040, 1041, 1042, 1050, 1051, 1052}})},
        CasoItems{"vat",
                  T(100, 110),
                  Concatena({kSistema,
                             kItemsInizio,
                             {1016, 1018, 1019, 1020, 1040, 1041, 1042, 1050, 1051, 1052}})},
        CasoItems{"vat_currencies",
                  T(100, 130),
                  Concatena({kSistema,
                             kItemsInizio,
                             {1017,
                              1016,
                              1018,
                              1019,
                              1020,
                              1040,
                              1041,
                              1042,
                              1043,
                              1044,
                              1050,
                              1051,
                              1052,
                              1053,
                              1054}})}),
    korvel::NomiCasi(&CasoItems::nome));

TEST(TabItemsArrotondamenti, BasicCurrencyValuesTakeTheCurrencyRounding)
{
    Documento doc(T(100, 120));
    // The two roundings differ in decimals as well as in mode, so a column that took the wrong one
    // cannot pass by coincidence.
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    doc.dati().arrotondaDivisaBase = CArrotonda(3, CArrotonda::ARROT_HALF_EVEN);
    Vista vista;
    doc.app->CreaColonneItems(vista);
    for (int ncd : {1042, 1052})
        EXPECT_EQ(vista.GetColonnaByNcd(ncd).GetDefCampo().arrotondamento,
                  CArrotonda(2, CArrotonda::ARROT_HALF_UP))
            << ncd;
    // These two take the rounding of the basic currency with three decimals, while 1042 and 1052
    // keep the document's two.
    for (int ncd : {1044, 1054})
        EXPECT_EQ(vista.GetColonnaByNcd(ncd).GetDefCampo().arrotondamento,
                  CArrotonda(3, CArrotonda::ARROT_HALF_EVEN))
            << ncd;
}

// VAT codes.

TEST(TabCodiciIva, BaseAndCompleteViews)
{
    Documento doc(T(100, 110));
    const std::unique_ptr<KDTabDati> tabella = doc.app->CreaTabCodiciIva();
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetId(), ContBase::ID_TAB_CODICIIVA);
    EXPECT_EQ(tabella->GetNcdChiave1(), 1011);
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_EQ(NumeriViste(*tabella), (QVector<int>{1, 10}));
    EXPECT_EQ(tabella->GetListaViste().GetNrVistaCorrente(), 1);

    // The table's own columns without the system ones; the list doubles as the visible content of
    // the complete view.
    const QVector<int> colonne{
        1010, 1011, 1012, 1027, 1013, 1022, 1023, 1015, 1018, 1016, 1019, 1026, 1017, 1021, 1020};
    const Vista base = tabella->GetListaViste().GetVista(1);
    EXPECT_EQ(Ncd(base), Concatena({kSistema, colonne}));
    // The base view hides 1027, 1023, 1021 and 1020, which exist in it all the same.
    EXPECT_EQ(Visibili(base),
              (QVector<int>{1010, 1011, 1012, 1013, 1022, 1015, 1018, 1016, 1019, 1026, 1017}));
    const Vista completa = tabella->GetListaViste().GetVista(10);
    EXPECT_EQ(completa.GetNomeVista(), QStringLiteral("Complete"));
    // The complete view shows everything except the three system columns at the front.
    EXPECT_EQ(Visibili(completa), colonne);
}

// VAT report.

struct CasoRiassunto
{
    const char *nome;
    TipoFileApp tipo;
    // Expected view numbers in stored order, which is not numeric.
    QVector<int> viste;
};

void PrintTo(const CasoRiassunto &caso, std::ostream *os)
{
    *os << caso.nome;
}

class TabRiassuntoIva : public ::testing::TestWithParam<CasoRiassunto>
{};

TEST_P(TabRiassuntoIva, ViewsInOrderFromTheBaseView)
{
    const CasoRiassunto &caso = GetParam();
    Documento doc(caso.tipo);
    // With the permission off, 1131 stays hidden in the smaller VAT views, which is what sets view
    // 13 apart from view 14 further down.
    doc.dati().utenteModificaIvaImportoBaseIs = false;
    Vista vistaBase;
    vistaBase.AggiungiColonna(TipoColonna(QStringLiteral("Date"), 1010, TipoDefCampo()));
    vistaBase.AggiungiColonna(TipoColonna(QStringLiteral("Doc"), 1011, TipoDefCampo()));
    // The VAT columns have to be there before the report columns are added, because
    // CreaColonneRiassuntoIva is expected to leave 1111, 1112 and 1100 visible, and creation alone
    // leaves them hidden.
    doc.app->CreaColonneIvaMovimenti(vistaBase);
    doc.app->CreaColonneRiassuntoIva(vistaBase);
    EXPECT_EQ(vistaBase.GetNomeVistaXML(), QStringLiteral("VatReport"));
    EXPECT_EQ(Visibili(vistaBase), (QVector<int>{1010, 1011, 1111, 1112, 1100, 1132, 1133, 1134}));
    for (int ncd : {1135, 1136, 1132, 1140})
        EXPECT_TRUE(vistaBase.GetColonnaByNcd(ncd).IsDiSistemaProtetto()) << ncd;

    // The prepared view is handed over as the model: view 1 of the table must show just what
    // vistaBase shows, under the name "Base".
    const std::unique_ptr<KDTabDati> tabella = doc.app->CreaTabRiassuntoIva(vistaBase);
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetId(), ContBase::ID_TAB_RIASSUNTOIVA);
    EXPECT_EQ(NumeriViste(*tabella), caso.viste);
    const ListaViste &viste = tabella->GetListaViste();
    EXPECT_EQ(viste.GetNrVistaCorrente(), 1);
    EXPECT_EQ(viste.GetVista(1).GetNomeVista(), QStringLiteral("Base"));
    EXPECT_EQ(Visibili(viste.GetVista(1)), Visibili(vistaBase));
    // View 15 drops date, document and code columns and keeps only the four amounts, while view 12
    // keeps them and adds 1117.
    EXPECT_EQ(Visibili(viste.GetVista(15)), (QVector<int>{1100, 1132, 1133, 1134}));
    EXPECT_EQ(Visibili(viste.GetVista(12)),
              (QVector<int>{1010, 1011, 1111, 1112, 1100, 1117, 1132, 1133, 1134}));
    EXPECT_FALSE(viste.GetVista(13).GetColonnaByNcd(1131).IsVisible());
    // View 14 shows 1131 although the user may not change it, in line with the complete VAT view
    // tested earlier.
    EXPECT_TRUE(viste.GetVista(14).GetColonnaByNcd(1131).IsVisible());
    // View 16 exists only with T(100, 130) and adds columns 1137 to 1140.
    if (caso.viste.contains(16)) {
        EXPECT_EQ(Visibili(viste.GetVista(16)),
                  (QVector<int>{1111, 1112, 1100, 1132, 1133, 1134, 1137, 1138, 1139, 1140}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    TabRiassuntoIva,
    ::testing::Values(CasoRiassunto{"vat", T(100, 110), {1, 15, 12, 13, 14}},
                      CasoRiassunto{"vat_currencies", T(100, 130), {1, 15, 12, 13, 14, 16}}),
    korvel::NomiCasi(&CasoRiassunto::nome));

// Invoices.

TEST(TabFatture, NoTransactionsTableNoInvoices)
{
    // Only the accounts table is requested, so there are no transactions to draw columns from: the
    // result is null and nothing may be left behind in the document.
    Documento doc(T(100, 100), {ContBase::ID_TAB_CONTI});
    EXPECT_EQ(doc.app->CreaTabFatture(), nullptr);
    EXPECT_EQ(doc.cartella->GetDataUnit(ContBase::ID_TAB_FATTURE), nullptr);
}

struct CasoFatture
{
    const char *nome;
    TipoFileApp tipo;
    QVector<int> viste;
};

void PrintTo(const CasoFatture &caso, std::ostream *os)
{
    *os << caso.nome;
}

class TabFatture : public ::testing::TestWithParam<CasoFatture>
{};

TEST_P(TabFatture, JournalViewsAndARebuildThatKeepsTheTable)
{
    const CasoFatture &caso = GetParam();
    Documento doc(caso.tipo);
    // The transactions table must exist before CreaTabFatture is called. Of its columns, 1200 is
    // also a journal column and 1099 is about to be marked as cancelled.
    KDTabDati *movimenti = AggiungiTabella(
        doc.cartella.get(), ContBase::ID_TAB_MOVIMENTI, {1010, 1012, 1031, 1200, 1099});
    ListaViste vistaMovimenti = movimenti->GetListaViste();
    // The column, the view and the view list are local copies here, so the mark on 1099 reaches
    // the table only once each has been put back into the next: column into view, view into list,
    // list into table.
    Vista campi = vistaMovimenti.GetCampi();
    TipoColonna cancellata = campi.GetColonnaByNcd(1099);
    cancellata.SetCancellata(true);
    campi.SetColonna(cancellata, true);
    vistaMovimenti.SetVista(campi);
    movimenti->SetListaViste(vistaMovimenti);

    KDTabDati *tabella = doc.app->CreaTabFatture();
    ASSERT_NE(tabella, nullptr);
    // Unlike the items and VAT tables, this one belongs to the document, and the returned pointer
    // is the document's own.
    EXPECT_EQ(doc.cartella->GetDataUnit(ContBase::ID_TAB_FATTURE), tabella);
    EXPECT_EQ(tabella->GetNome(), QStringLiteral("Invoices"));
    EXPECT_EQ(NumeriViste(*tabella), caso.viste);
    const ListaViste &viste = tabella->GetListaViste();
    EXPECT_EQ(viste.GetNrVistaCorrente(), 1);
    EXPECT_FALSE(viste.NcdExist(1099));
    // Seventy journal columns plus 1010, 1012 and 1031 from the transactions. Column 1200 is
    // already among the seventy and the cancelled 1099 is left out.
    EXPECT_EQ(viste.GetCampi().Count(), 70 + 3);

    const Vista completa = viste.GetVista(2);
    EXPECT_EQ(completa.GetNomeVista(), QStringLiteral("Complete"));
    // Comparing visible columns with all columns proves that the complete view hides nothing.
    EXPECT_EQ(Visibili(completa), Ncd(completa));
    // For the shared column 1200 the journal's definition wins, recognisable by its width of 220.
    EXPECT_EQ(completa.GetColonnaByNcd(1200).GetLarghezza(), 220);

    const Vista base = viste.GetVista(1);
    EXPECT_EQ(base.GetNomeVista(), QStringLiteral("Base"));
    // Shown in the order of the transaction view, 2055 first.
    const QVector<int> visibili{2055, 1012, 1031, 2015, 2018, 2030, 2031, 2034, 2056, 2051, 2052};
    EXPECT_EQ(Visibili(base), visibili);
    EXPECT_EQ(base.GetPosByNcd(2055), 0);
    // Columns 2056, 2051, 2052 and 2050 form a block right behind the last amount column, here
    // 2034. The positions are checked one by one because 2050 is hidden and would not appear in
    // the visible list.
    EXPECT_EQ(base.GetPosByNcd(2056), base.GetPosByNcd(2034) + 1);
    EXPECT_EQ(base.GetPosByNcd(2051), base.GetPosByNcd(2056) + 1);
    EXPECT_EQ(base.GetPosByNcd(2052), base.GetPosByNcd(2051) + 1);
    EXPECT_EQ(base.GetPosByNcd(2050), base.GetPosByNcd(2052) + 1);
    EXPECT_FALSE(base.GetColonnaByNcd(2050).IsVisible());

    // In the currency view 2017, 2036, 2037 and 2038 stand in place of 2030, 2031 and 2034, so the
    // same block follows 2038 instead.
    if (caso.viste.contains(16)) {
        const Vista divisa = viste.GetVista(16);
        EXPECT_EQ(
            Visibili(divisa),
            (QVector<int>{2055, 1012, 1031, 2015, 2018, 2017, 2036, 2037, 2038, 2056, 2051, 2052}));
        EXPECT_EQ(divisa.GetPosByNcd(2056), divisa.GetPosByNcd(2038) + 1);
        EXPECT_EQ(divisa.GetPosByNcd(2050), divisa.GetPosByNcd(2052) + 1);
        EXPECT_FALSE(divisa.GetColonnaByNcd(2050).IsVisible());
    }

    // A rebuild empties and reuses the table the document holds.
    Aggiungi(doc.cartella.get(), ContBase::ID_TAB_FATTURE, Riga({{2015, "1000"}}));
    // Makes sure there is a row to lose; without it the count of zero after the rebuild would
    // prove nothing.
    ASSERT_EQ(tabella->GetNumeroRighe(), 1);
    // Taken before the second call, so that a table added beside the old one would be noticed.
    const int unita = doc.cartella->GetNumeroDataUnit();
    // The same pointer must come back, so code holding the table from the first call can go on
    // using it.
    EXPECT_EQ(doc.app->CreaTabFatture(), tabella);
    EXPECT_EQ(tabella->GetId(), ContBase::ID_TAB_FATTURE);
    EXPECT_EQ(doc.cartella->GetNumeroDataUnit(), unita);
    // Rows from the earlier build must be gone, while the set of views is the same as after the
    // first call.
    EXPECT_EQ(tabella->GetNumeroRighe(), 0);
    EXPECT_EQ(NumeriViste(*tabella), caso.viste);
    // The notification level has to be back at zero, so any change the rebuild makes to it must be
    // undone before it returns.
    EXPECT_EQ(tabella->GetLivelloNotifiche(), 0);
}

// The currency view is stored between the base and the complete view, hence 1, 16, 2.
INSTANTIATE_TEST_SUITE_P(Casi,
                         TabFatture,
                         ::testing::Values(CasoFatture{"single_currency", T(100, 110), {1, 2}},
                                           CasoFatture{"currencies", T(100, 120), {1, 16, 2}}),
                         korvel::NomiCasi(&CasoFatture::nome));

} // namespace
