/*
 * Checks the exchange-rate functions of StoricoCambi on small tables held in memory, without a
 * document. Riga and Righe turn pairs of column number and text into rows, Tabella holds them as
 * the rate table, and Dati gives accounting settings with CHF as the basic currency. Parameterised
 * suites run one lookup or calculation per case; the plain tests cover sequences, error flags and
 * lists. Most results are compared as text, so the number of decimals counts.
 * StradePrecedenti::attive and the message manager in ToolMgr are global, and the tests that set
 * them reset them.
 */
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/cambimsg.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/cambi/tipocambiconta.h"
#include "korapp/contbase/datibaseconta.h"
#include "system/carrotonda.h"
#include "system/stradeprecedenti.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using S = StoricoCambi;
using Campi = std::initializer_list<std::pair<int, const char *>>;

// Column numbers under short names for the row lists. DIV is the currency being quoted and RIF the
// reference currency; some rows leave one or both out.
constexpr int DIV = S::CD_CAMBI_ID_SIGLA_DIVISA;
constexpr int RIF = S::CD_CAMBI_DIVISARIF;
// Sign and size both count. A positive multiplier M reads M RIF = CAMBIO DIV, a negative one reads
// M DIV = CAMBIO RIF with M taken without its sign; empty or 0 counts as 1. So 100 with rate 60
// makes 30 DIV worth 50 RIF, and -100 with rate 0.6 makes 1000 DIV worth 6 RIF.
constexpr int MOLT = S::CD_CAMBI_MOLT;
constexpr int CAMBIO = S::CD_CAMBI_CAMBIO;
constexpr int APER = S::CD_CAMBI_APER;
constexpr int DATA = S::CD_CAMBI_DATA;

TipoRiga Riga(Campi campi)
{
    TipoRiga riga;
    for (const auto &c : campi)
        riga.CampoDatiSetString(c.first, QString::fromUtf8(c.second));
    return riga;
}

// Keeps the order of the list, which matters: of two rows for the same pair and date the lookups
// take the first.
RigaList Righe(std::initializer_list<Campi> righe)
{
    RigaList lista;
    for (const Campi &campi : righe)
        lista.AppendRiga(Riga(campi), true);
    return lista;
}

QString V(const TipoRiga &riga, int ncd)
{
    return riga.CampoDatiGetString(ncd);
}

DatiBaseConta Dati(const char *base = "CHF")
{
    DatiBaseConta dati;
    dati.divisaBase = QString::fromLatin1(base);
    dati.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    return dati;
}

// A table 105 without a document, holding the rows.
struct Tabella
{
    explicit Tabella(const RigaList &righe)
        : tabella(nullptr, S::ID_TAB_CAMBI)
    {
        tabella.SetRighe(righe);
    }
    KDTabDati tabella;
};

// Inverting swaps DIV and RIF and negates the multiplier, while the rate text stays: the sign
// alone tells from which side it is read. An empty multiplier counts as 1 and becomes -1;
// inverting again gives 1, not an empty text.
TEST(StoricoCambiRiga, inverting_swaps_the_pair_and_the_multiplier_sign)
{
    TipoRiga riga = Riga({{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.5"}});
    S::Cambio_InvertiRiga(riga);
    EXPECT_EQ(V(riga, DIV), QStringLiteral("CHF"));
    EXPECT_EQ(V(riga, RIF), QStringLiteral("USD"));
    EXPECT_EQ(V(riga, MOLT), QStringLiteral("-1"));
    EXPECT_EQ(V(riga, CAMBIO), QStringLiteral("1.5"));
    S::Cambio_InvertiRiga(riga);
    EXPECT_EQ(V(riga, DIV), QStringLiteral("USD"));
    EXPECT_EQ(V(riga, MOLT), QStringLiteral("1"));

    TipoRiga zero = Riga({{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "0"}});
    S::Cambio_InvertiRiga(zero);
    EXPECT_EQ(V(zero, MOLT), QStringLiteral("-1"));

    // Orienting makes the given currency the reference and inverts only when it stands on the
    // other side. EUR is in neither place, so the call fails and leaves the row alone.
    TipoRiga altra = Riga({{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "100"}});
    EXPECT_FALSE(S::Cambio_OrientaRiga(QStringLiteral("EUR"), altra));
    EXPECT_EQ(V(altra, DIV), QStringLiteral("USD"));
    EXPECT_TRUE(S::Cambio_OrientaRiga(QStringLiteral("CHF"), altra));
    EXPECT_EQ(V(altra, MOLT), QStringLiteral("100"));
    EXPECT_TRUE(S::Cambio_OrientaRiga(QStringLiteral("USD"), altra));
    EXPECT_EQ(V(altra, RIF), QStringLiteral("USD"));
    EXPECT_EQ(V(altra, MOLT), QStringLiteral("-100"));
}

// Normalizing goes by the size of the multiplier: 0.6 / 100 gives 0.006 and the opening rate 0.8 /
// 100 gives 0.008, both with 12 decimals. A currency that is not in the row makes it fail.
TEST(StoricoCambiRiga, normalizing_divides_by_the_multiplier_and_drops_it)
{
    TipoRiga riga =
        Riga({{DIV, "JPY"}, {RIF, "CHF"}, {MOLT, "-100"}, {CAMBIO, "0.6"}, {APER, "0.8"}});
    EXPECT_TRUE(S::Cambio_NormalizzaRiga(CArrotonda::ARROT_HALF_UP, QStringLiteral("CHF"), riga));
    EXPECT_EQ(V(riga, CAMBIO), QStringLiteral("0.006000000000"));
    EXPECT_EQ(V(riga, APER), QStringLiteral("0.008000000000"));
    EXPECT_TRUE(V(riga, MOLT).isEmpty());
    EXPECT_FALSE(S::Cambio_NormalizzaRiga(CArrotonda::ARROT_HALF_UP, QStringLiteral("EUR"), riga));

    // With multiplier 0 the rate keeps its text 0.6, without the 12 decimals of a divided one; the
    // multiplier is dropped all the same.
    TipoRiga zero = Riga({{DIV, "JPY"}, {RIF, "CHF"}, {MOLT, "0"}, {CAMBIO, "0.6"}});
    EXPECT_TRUE(S::Cambio_NormalizzaRiga(CArrotonda::ARROT_HALF_UP, QStringLiteral("CHF"), zero));
    EXPECT_EQ(V(zero, CAMBIO), QStringLiteral("0.6"));
    EXPECT_TRUE(V(zero, MOLT).isEmpty());
}

// Lookup of the current rate against the basic currency CHF.
struct TrovaCase
{
    const char *nome;
    const char *divisa;
    bool trovata;
    const char *divisaRiga;
    const char *riferimento;
    const char *moltiplicatore;
    const char *cambio;
};

// SEK is stored only as CHF against SEK, so it comes back inverted with -1. CAD has no CHF row: 1
// CHF = 1.5 USD and 1 USD = 1.5 CAD give 1 CHF = 2.25 CAD. An empty currency or CHF itself needs
// no row and gets the rate 1.
const TrovaCase kTrova[] = {
    {"empty_currency_is_the_identity", "", true, "", "", "", "1"},
    {"basic_currency_is_the_identity", "CHF", true, "CHF", "CHF", "", "1"},
    {"row_without_reference_comes_first", "GBP", true, "GBP", "", "", "1.2"},
    {"direct_row", "USD", true, "USD", "CHF", "", "1.5"},
    {"inverse_row_is_oriented", "SEK", true, "SEK", "CHF", "-1", "0.09"},
    {"cross_rate_through_usd", "CAD", true, "CAD", "CHF", "", "2.250000000000"},
    {"case_is_compared_exactly", "usd", false, "", "", "", ""},
    {"unknown_currency", "XXX", false, "", "", "", ""},
};

class StoricoCambiTrova : public ::testing::TestWithParam<TrovaCase>
{};

TEST_P(StoricoCambiTrova, finds_the_current_rate)
{
    const TrovaCase &c = GetParam();
    // The dated USD row is there to be passed over: without a date the undated rate 1.5 holds.
    const Tabella t(Righe({
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.5"}},
        {{DIV, "CHF"}, {RIF, "SEK"}, {CAMBIO, "0.09"}},
        {{DIV, "GBP"}, {CAMBIO, "1.2"}},
        {{DIV, "CAD"}, {RIF, "USD"}, {CAMBIO, "1.5"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.6"}, {DATA, "20250101"}},
    }));
    TipoRiga trovata = Riga({{DIV, "old"}});
    const bool ok = S::Cambio_TrovaRiga(Dati(), &t.tabella, QString::fromLatin1(c.divisa), trovata);
    ASSERT_EQ(ok, c.trovata);
    if (!c.trovata) {
        EXPECT_EQ(V(trovata, DIV), QStringLiteral("old")) << "unchanged on failure";
        return;
    }
    EXPECT_EQ(V(trovata, DIV), QString::fromLatin1(c.divisaRiga));
    EXPECT_EQ(V(trovata, RIF), QString::fromLatin1(c.riferimento));
    EXPECT_EQ(V(trovata, MOLT), QString::fromLatin1(c.moltiplicatore));
    EXPECT_EQ(V(trovata, CAMBIO), QString::fromLatin1(c.cambio));
}

// NomiCasi builds the test names from nome, which therefore has to be unique within the table and
// limited to letters, digits and underscores, as GoogleTest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(Casi,
                         StoricoCambiTrova,
                         ::testing::ValuesIn(kTrova),
                         korvel::NomiCasi(&TrovaCase::nome));

// CHF against itself otherwise gives 1, but a stored row without reference is tried before that
// shortcut, so its rate 3 wins.
TEST(StoricoCambiTrova, basic_currency_takes_a_row_without_reference_first)
{
    const Tabella t(Righe({{{DIV, "CHF"}, {CAMBIO, "3"}}}));
    TipoRiga trovata;
    ASSERT_TRUE(S::Cambio_TrovaRiga(Dati(), &t.tabella, QStringLiteral("CHF"), trovata));
    EXPECT_EQ(V(trovata, CAMBIO), QStringLiteral("3"));
}

// With no table given, the document settings offer one rate, that of the second currency. Its code
// is matched without regard to case, unlike the codes in a table, where usd does not find USD.
TEST(StoricoCambiTrova, without_a_table_the_second_currency_of_the_document)
{
    DatiBaseConta dati = Dati();
    dati.divisa2 = QStringLiteral("EUR");
    dati.divisa2Molt = QStringLiteral("-1");
    dati.divisa2Cambio = QStringLiteral("0.94");
    TipoRiga riga = Riga({{DIV, "old"}});
    EXPECT_FALSE(S::Cambio_TrovaRiga(dati, nullptr, QStringLiteral("eur"), riga));
    EXPECT_EQ(V(riga, DIV), QStringLiteral("old")) << "not multi-currency: untouched";

    dati.conMultiDivisa = true;
    ASSERT_TRUE(S::Cambio_Storico_TrovaRiga(
        dati, nullptr, QStringLiteral("20250101"), QStringLiteral("eur"), riga));
    EXPECT_EQ(V(riga, DIV), QStringLiteral("EUR"));
    EXPECT_EQ(V(riga, RIF), QStringLiteral("CHF"));
    EXPECT_EQ(V(riga, MOLT), QStringLiteral("-1"));
    EXPECT_EQ(V(riga, CAMBIO), QStringLiteral("0.94"));
    EXPECT_EQ(V(riga, APER), QStringLiteral("0.94"));
    EXPECT_EQ(V(riga, S::CD_CAMBI_FISSO), QStringLiteral("1"));

    // Once multi-currency is on, a failed match leaves an empty row behind, not the caller's old
    // one. A caller that wants to keep its row has to pass a copy.
    EXPECT_FALSE(S::Cambio_TrovaRiga(dati, nullptr, QStringLiteral("USD"), riga));
    EXPECT_TRUE(riga.IsVuota()) << "cleared before the comparison";
}

// An undated USD row and rows of 1 January and 1 June 2025.
struct StoricoCase
{
    const char *nome;
    const char *data;
    const char *cambio;
};

const StoricoCase kStorico[] = {
    {"march_takes_january", "20250315", "1.6"},
    {"first_of_june_takes_june", "20250601", "1.7"},
    {"december_takes_june", "20251231", "1.7"},
    {"new_years_day_takes_january", "20250101", "1.6"},
    {"previous_year_takes_the_undated_row", "20240505", "1.5"},
    {"empty_date_takes_the_undated_row", "", "1.5"},
};

class StoricoCambiStorico : public ::testing::TestWithParam<StoricoCase>
{};

TEST_P(StoricoCambiStorico, takes_the_rate_valid_at_the_date)
{
    const StoricoCase &c = GetParam();
    // The rows are not in date order, so the lookup cannot rely on it. The second row of 1
    // January, with rate 9, has to lose against the first.
    const Tabella t(Righe({
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.7"}, {DATA, "20250601"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.5"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.6"}, {DATA, "20250101"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "9"}, {DATA, "20250101"}},
    }));
    const QString data = QString::fromLatin1(c.data);
    TipoRiga riga;
    ASSERT_TRUE(S::Cambio_Storico_TrovaRiga(Dati(), &t.tabella, data, QStringLiteral("USD"), riga));
    EXPECT_EQ(V(riga, CAMBIO), QString::fromLatin1(c.cambio));
    // The inverse pair gives the same row, oriented.
    TipoRiga inversa;
    // USD is now the reference and CHF the currency, the reverse of the stored rows; the rate text
    // is the same and -1 records the turn.
    ASSERT_TRUE(S::Cambio_Storico_TrovaRigaDivise(
        t.tabella.GetRighe(), data, QStringLiteral("USD"), QStringLiteral("CHF"), inversa));
    EXPECT_EQ(V(inversa, CAMBIO), QString::fromLatin1(c.cambio));
    EXPECT_EQ(V(inversa, MOLT), QStringLiteral("-1"));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         StoricoCambiStorico,
                         ::testing::ValuesIn(kStorico),
                         korvel::NomiCasi(&StoricoCase::nome));

// Each leg picks its own row by date. At the end of 2024 both are undated, 2 times 3 is 6; on 15
// January only USD has changed, 4 times 3 is 12; on 1 March CAD has too, 4 times 5 is 20.
TEST(StoricoCambiStorico, cross_rate_takes_the_legs_valid_at_the_date)
{
    const Tabella t(Righe({
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "2"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "4"}, {DATA, "20250101"}},
        {{DIV, "CAD"}, {RIF, "USD"}, {CAMBIO, "3"}},
        {{DIV, "CAD"}, {RIF, "USD"}, {CAMBIO, "5"}, {DATA, "20250201"}},
    }));
    const struct
    {
        const char *data;
        const char *cambio;
    } casi[] = {{"20241231", "6.000000000000"},
                {"20250115", "12.000000000000"},
                {"20250301", "20.000000000000"}};
    for (const auto &c : casi) {
        TipoRiga riga;
        ASSERT_TRUE(S::Cambio_Storico_TrovaRiga(
            Dati(), &t.tabella, QString::fromLatin1(c.data), QStringLiteral("CAD"), riga))
            << c.data;
        EXPECT_EQ(V(riga, CAMBIO), QString::fromLatin1(c.cambio)) << c.data;
        EXPECT_EQ(V(riga, S::CD_CAMBI_TRAMITE), QStringLiteral("USD"));
    }
}

// Cross rates of CAD against CHF through USD: leg 1 USD/CHF, leg 2 CAD/USD.
struct IncrociatoCase
{
    const char *nome;
    const char *molt1;
    const char *cambio1;
    const char *molt2;
    const char *cambio2;
    bool ok;
    const char *moltiplicatore;
    const char *cambio;
};

// In the second case 100 USD = 2 CHF and 1 CAD = 3 USD, so 100 CAD = 6 CHF: multiplier -100, rate
// 6. With +100 the first leg reads 100 CHF = 2 USD, which is 2 / 3 CAD, hence 0.666666666667. In
// these cases the result is negative only if both legs are, and its size is the larger of the two.
const IncrociatoCase kIncrociati[] = {
    {"no_multipliers", "", "2", "", "3", true, "", "6.000000000000"},
    {"minus_100_and_minus_1", "-100", "2", "-1", "3", true, "-100.000000000000", "6.000000000000"},
    {"plus_100_and_minus_1", "100", "2", "-1", "3", true, "100.000000000000", "0.666666666667"},
    {"minus_1_and_plus_100", "-1", "2", "100", "3", true, "100.000000000000", "1.500000000000"},
    {"both_positive_takes_the_larger",
     "10",
     "2",
     "100",
     "4",
     true,
     "100.000000000000",
     "0.800000000000"},
    {"zero_multiplier_counts_as_one",
     "0",
     "2",
     "-1",
     "3",
     true,
     "1.000000000000",
     "0.666666666667"},
    {"zero_rate_in_leg_1", "", "0", "", "3", false, "", ""},
    {"zero_rate_in_leg_2", "-1", "2", "-1", "0", false, "", ""},
    {"empty_rates_count_as_one", "", "", "", "", true, "", "1.000000000000"},
};

class StoricoCambiIncrociato : public ::testing::TestWithParam<IncrociatoCase>
{};

TEST_P(StoricoCambiIncrociato, computes_the_rate_through_the_intermediate_currency)
{
    const IncrociatoCase &c = GetParam();
    // Only the first leg carries a minimum and the fixed mark, so the checks below can tell that
    // neither is passed on to the cross row.
    const TipoRiga tratta1 = Riga({{DIV, "USD"},
                                   {RIF, "CHF"},
                                   {MOLT, c.molt1},
                                   {CAMBIO, c.cambio1},
                                   {S::CD_CAMBI_MIN, "1"},
                                   {S::CD_CAMBI_FISSO, "1"}});
    const TipoRiga tratta2 =
        Riga({{DIV, "CAD"}, {RIF, "USD"}, {MOLT, c.molt2}, {CAMBIO, c.cambio2}});
    TipoRiga riga = Riga({{DIV, "old"}});
    const bool ok = S::Cambio_CalcolaCambioIncrociato(riga,
                                                      tratta1,
                                                      tratta2,
                                                      QStringLiteral("CHF"),
                                                      QStringLiteral("CAD"),
                                                      CArrotonda::ARROT_HALF_UP);
    ASSERT_EQ(ok, c.ok);
    if (!ok) {
        EXPECT_EQ(V(riga, DIV), QStringLiteral("old"));
        return;
    }
    EXPECT_EQ(V(riga, DIV), QStringLiteral("CAD"));
    EXPECT_EQ(V(riga, RIF), QStringLiteral("CHF"));
    EXPECT_EQ(V(riga, S::CD_CAMBI_TRAMITE), QStringLiteral("USD"));
    EXPECT_EQ(V(riga, MOLT), QString::fromLatin1(c.moltiplicatore));
    EXPECT_EQ(V(riga, CAMBIO), QString::fromLatin1(c.cambio));
    EXPECT_TRUE(V(riga, S::CD_CAMBI_MIN).isEmpty());
    EXPECT_TRUE(V(riga, S::CD_CAMBI_FISSO).isEmpty()) << "fixed only when both legs are";
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         StoricoCambiIncrociato,
                         ::testing::ValuesIn(kIncrociati),
                         korvel::NomiCasi(&IncrociatoCase::nome));

// The cross row has multiplier -100 and rate 6, so 100 CAD times 6 / 100 is 6.00 CHF, the same as
// 300 USD converted with the first leg.
TEST(StoricoCambiIncrociato, converted_amount_equals_the_two_legs_in_sequence)
{
    // 1 CAD = 3 USD and 100 USD = 2 CHF: 100 CAD = 6 CHF.
    const TipoRiga tratta1 = Riga({{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "-100"}, {CAMBIO, "2"}});
    const TipoRiga tratta2 = Riga({{DIV, "CAD"}, {RIF, "USD"}, {MOLT, "-1"}, {CAMBIO, "3"}});
    TipoRiga riga;
    ASSERT_TRUE(S::Cambio_CalcolaCambioIncrociato(riga,
                                                  tratta1,
                                                  tratta2,
                                                  QStringLiteral("CHF"),
                                                  QStringLiteral("CAD"),
                                                  CArrotonda::ARROT_HALF_UP));
    const CArrotonda due(2, CArrotonda::ARROT_HALF_UP);
    QString chf;
    ASSERT_TRUE(S::Cambio_ConvertiInDivisaBase(due, riga, QStringLiteral("100"), chf));
    EXPECT_EQ(chf, QStringLiteral("6.00"));
    // Per-unit legs from the intermediate currency: 1 USD = 0.02 CHF, 1 USD = 1/3 CAD.
    EXPECT_EQ(V(riga, S::CD_CAMBI_CAMBIO1), QStringLiteral("0.020000000000"));
    EXPECT_EQ(V(riga, S::CD_CAMBI_CAMBIO2), QStringLiteral("3.000000000000"));
}

// Conversion directions: currency to reference (step "in base") and back.
struct ConversioneCase
{
    const char *nome;
    const char *moltiplicatore;
    const char *cambio;
    bool inBase; // currency to reference
    const char *importo;
    bool ok;
    const char *risultato;
};

const ConversioneCase kConversioni[] = {
    {"rate_1_5_currency_to_base", "", "1.5", true, "150.00", true, "100.00"},
    {"rate_1_5_base_to_currency", "", "1.5", false, "100.00", true, "150.00"},
    {"multiplier_minus_1_currency_to_base", "-1", "1.5", true, "150.00", true, "225.00"},
    {"multiplier_minus_1_base_to_currency", "-1", "1.5", false, "225.00", true, "150.00"},
    {"opening_1000_multiplier_1", "1", "1.5", true, "1000", true, "666.67"},
    {"opening_1000_multiplier_minus_1", "-1", "1.5", true, "1000", true, "1500.00"},
    {"usd_10_in_base", "", "1.5", true, "10.00", true, "6.67"},
    {"usd_15_01_to_currency", "", "1.5", false, "15.01", true, "22.52"},
    {"multiplier_100", "100", "60", true, "30", true, "50.00"},
    {"multiplier_minus_100", "-100", "0.6", true, "1000", true, "6.00"},
    {"zero_multiplier_counts_as_one", "0", "2", true, "10", true, "5.00"},
    {"zero_result_is_empty", "", "1.5", true, "0.001", true, ""},
    {"empty_amount", "", "1.5", true, "", true, ""},
    {"zero_rate_fails_to_base", "", "", true, "10", false, ""},
    {"zero_rate_gives_empty_to_currency", "", "", false, "10", true, ""},
};

class StoricoCambiConversione : public ::testing::TestWithParam<ConversioneCase>
{};

TEST_P(StoricoCambiConversione, converts_in_the_direction_of_the_data_model)
{
    const ConversioneCase &c = GetParam();
    const TipoRiga riga =
        Riga({{DIV, "USD"}, {RIF, "CHF"}, {MOLT, c.moltiplicatore}, {CAMBIO, c.cambio}});
    const CArrotonda due(2, CArrotonda::ARROT_HALF_UP);
    // Starts with a text so that a result left unwritten would show; even a failing conversion has
    // to clear it.
    QString risultato = QStringLiteral("old");
    const bool ok =
        c.inBase
            ? S::Cambio_ConvertiInDivisaBase(due, riga, QString::fromLatin1(c.importo), risultato)
            : S::Cambio_ConvertiDaDivisaBase(due, riga, QString::fromLatin1(c.importo), risultato);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(risultato, QString::fromLatin1(c.risultato));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         StoricoCambiConversione,
                         ::testing::ValuesIn(kConversioni),
                         korvel::NomiCasi(&ConversioneCase::nome));

// Conversions in a row, as a recalculation makes them: a rate repeated with
// other amounts, the same rate under another multiplier, a rate that does not
// convert between two that do, the directions mixed. Each gives what the
// road computing every conversion from its texts gives.
TEST(StoricoCambiConversione, repeated_rates_convert_as_computed_each_time)
{
    // Holds inputs only. The expected result of a step is the one the other road gives, apart from
    // the values checked at the end.
    struct Passo
    {
        bool inBase;
        const char *moltiplicatore;
        const char *cambio;
        const char *importo;
    };
    // From the 19th: ties, a result rounding to zero, negative ones, long and
    // repeating quotients, texts beyond 17 digits or not plain.
    const Passo passi[] = {
        {true, "-1", "1.05", "100.00"},
        {true, "-1", "1.05", "33.33"},
        {false, "-1", "1.05", "35.00"},
        {true, "1", "1.05", "33.33"},
        {true, "", "1.05", "33.33"},
        {false, "-100", "1.05", "7"},
        {true, "-100", "1.05", "7"},
        {true, "100", "1.05", "7"},
        {false, "0", "1.05", "7"},
        {true, "-1", "0", "10"},
        {false, "-1", "0", "10"},
        {true, "-1", "x", "10"},
        {true, "-1", "1.050", "10"},
        {false, "-1", "1.05", "10"},
        {true, "-1", "0.9", "-12.345"},
        {false, "-1", "0.9", "-12.345"},
        {true, "-1", "1.05", "0.004"},
        {true, "-1", "1.05", "-1e3"},
        {true, "-1", "1.5", "0.01"},
        {true, "-1", "2.5", "-0.01"},
        {false, "-1", "8", "0.2"},
        {false, "1", "0.125", "0.0003"},
        {true, "-1", "1.05", "0.001"},
        {true, "-1", "1.05", "-0"},
        {true, "1", "1.05", "-0.01"},
        {false, "-1", "7", "100"},
        {false, "-1", "3", "12345678901234567"},
        {true, "-1", "1.000000000000001", "99999999999999.99"},
        {false, "-1", "0.000000000000003", "99999999999999.99"},
        {true, "-1", "1.05", "123456789012345678"},
        {false, "1", "1.23456789012345678", "10"},
        {true, "-1", "1.05", "12."},
        {true, "-1", ".5", "12"},
        {true, "-1", "1.004995", "1"},
        {false, "-1", "1.049999999999", "-1234.56"},
    };
    const CArrotonda due(2, CArrotonda::ARROT_HALF_UP);
    // The integer road takes the rules of 1..6 decimals.
    const CArrotonda regole[] = {due,
                                 CArrotonda(2, CArrotonda::ARROT_HALF_EVEN),
                                 CArrotonda(0, CArrotonda::ARROT_HALF_UP),
                                 CArrotonda(6, CArrotonda::ARROT_HALF_EVEN),
                                 CArrotonda(8, CArrotonda::ARROT_HALF_UP),
                                 CArrotonda(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4),
                                 CArrotonda(4, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)};
    // Puts the global flag back however the test ends, even when an ASSERT leaves it early;
    // otherwise later tests would run on the other road.
    const auto ripristina = qScopeGuard([] { StradePrecedenti::attive = false; });
    std::vector<std::pair<bool, QString>> risultati[2];
    for (int strada = 0; strada < 2; ++strada) {
        StradePrecedenti::attive = strada == 1;
        // Rules outside, steps inside: step s under rule r lands at r times 35 plus s, which the
        // checks at the end count on. The steps of one rule follow each other directly, so
        // repeated rates do meet in a row.
        for (const CArrotonda &regola : regole)
            for (const Passo &p : passi) {
                const QString cambio = QString::fromLatin1(p.cambio);
                const QString moltiplicatore = QString::fromLatin1(p.moltiplicatore);
                const QString importo = QString::fromLatin1(p.importo);
                QString risultato;
                const bool ok = p.inBase ? S::Cambio_ConvertiInDivisaBase(
                                    regola, cambio, moltiplicatore, importo, risultato)
                                         : S::Cambio_ConvertiDaDivisaBase(
                                             regola, cambio, moltiplicatore, importo, risultato);
                risultati[strada].emplace_back(ok, risultato);
            }
    }
    ASSERT_EQ(risultati[0].size(), risultati[1].size());
    for (size_t i = 0; i < risultati[0].size(); ++i) {
        EXPECT_EQ(risultati[0][i].first, risultati[1][i].first) << i;
        EXPECT_EQ(risultati[0][i].second, risultati[1][i].second) << i;
    }
    const size_t conRegola = std::size(passi);
    // 0.01 times 1.5 is 0.015, a tie that goes up to 0.02. The next two lines share the tie
    // -0.025: half up moves away from zero to -0.03, half even gives -0.02.
    EXPECT_EQ(risultati[0][18].second, QStringLiteral("0.02"));
    EXPECT_EQ(risultati[0][19].second, QStringLiteral("-0.03"));
    EXPECT_EQ(risultati[0][conRegola + 19].second, QStringLiteral("-0.02"));
    // Half even to four decimals first: 1.004995 becomes 1.0050, then 1.01.
    EXPECT_EQ(risultati[0][33].second, QStringLiteral("1.00"));
    EXPECT_EQ(risultati[0][5 * conRegola + 33].second, QStringLiteral("1.01"));
    // A few of them by value, so that both roads cannot be wrong together.
    EXPECT_EQ(risultati[0][0].second, QStringLiteral("105.00"));
    // 35 / 1.05 gives 33.33 going from the reference, and 33.33 / 1.05 gives 31.74 toward it,
    // since step 3 has the opposite sign.
    EXPECT_EQ(risultati[0][2].second, QStringLiteral("33.33"));
    EXPECT_EQ(risultati[0][3].second, QStringLiteral("31.74"));
    // A zero rate is refused toward the reference even with multiplier -1, where the amount would
    // be multiplied by it and not divided.
    EXPECT_FALSE(risultati[0][9].first);
}

struct CalcolaCase
{
    const char *nome;
    const char *moltiplicatore;
    const char *importoDivisa;
    const char *importoBase;
    bool ok;
    const char *cambio;
    // The amounts convert back into each other at the rate: not when the
    // rate is rounded away from them.
    bool converteIndietro = true;
};

// With a positive multiplier M the rate is currency / base times M, with a negative one base /
// currency times its size: 200 and 100 give 2 or, for -1, 0.5. A missing or zero amount yields no
// rate. The last case rounds 0.0000000000025 half up at 12 decimals and must come out without an
// exponent.
const CalcolaCase kCalcola[] = {
    {"multiplier_1", "1", "200", "100", true, "2.000000000000"},
    {"empty_multiplier", "", "200", "100", true, "2.000000000000"},
    {"multiplier_minus_1", "-1", "200", "100", true, "0.500000000000"},
    {"multiplier_100", "100", "3", "100", true, "3.000000000000"},
    {"zero_currency_amount", "1", "", "100", false, ""},
    {"zero_base_amount", "1", "200", "0", false, ""},
    {"tiny_rate_is_a_plain_number", "", "0.0000000000025", "1", true, "0.000000000003", false},
};

class StoricoCambiCalcola : public ::testing::TestWithParam<CalcolaCase>
{};

TEST_P(StoricoCambiCalcola, computes_the_rate_that_converts_back)
{
    const CalcolaCase &c = GetParam();
    const CArrotonda due(2, CArrotonda::ARROT_HALF_UP);
    // A failed calculation has to empty this old rate as well as return false.
    QString cambio = QStringLiteral("old");
    const bool ok = S::Cambio_CalcolaCambio(due,
                                            QString::fromLatin1(c.moltiplicatore),
                                            cambio,
                                            QString::fromLatin1(c.importoDivisa),
                                            QString::fromLatin1(c.importoBase));
    ASSERT_EQ(ok, c.ok);
    EXPECT_EQ(cambio, QString::fromLatin1(c.cambio));
    if (!ok || !c.converteIndietro)
        return;
    // The rate just computed goes into a row with the same multiplier and has to lead from each
    // amount to the other.
    const TipoRiga riga = Riga({{MOLT, c.moltiplicatore}});
    TipoRiga conCambio(riga);
    conCambio.CampoDatiSetString(CAMBIO, cambio);
    QString base;
    QString divisa;
    ASSERT_TRUE(
        S::Cambio_ConvertiInDivisaBase(due, conCambio, QString::fromLatin1(c.importoDivisa), base));
    ASSERT_TRUE(
        S::Cambio_ConvertiDaDivisaBase(due, conCambio, QString::fromLatin1(c.importoBase), divisa));
    EXPECT_EQ(CDecimal(base), CDecimal(QString::fromLatin1(c.importoBase)));
    EXPECT_EQ(CDecimal(divisa), CDecimal(QString::fromLatin1(c.importoDivisa)));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         StoricoCambiCalcola,
                         ::testing::ValuesIn(kCalcola),
                         korvel::NomiCasi(&CalcolaCase::nome));

TEST(StoricoCambiEuro, converts_through_the_euro_and_rewrites_the_rate)
{
    // Cross row of CAD against CHF through EUR: 1 EUR = 1.5 CAD, 1 EUR = 0.9 CHF.
    TipoRiga riga = Riga({{DIV, "CAD"},
                          {RIF, "CHF"},
                          {S::CD_CAMBI_TRAMITE, "EUR"},
                          {S::CD_CAMBI_CAMBIO1, "0.9"},
                          {S::CD_CAMBI_CAMBIO2, "1.5"},
                          {CAMBIO, "7"}});
    QString risultato;
    // 150 CAD / 1.5 is 100 EUR, and 100 times 0.9 is 90 CHF. The stored rate 7 is not used; it is
    // replaced by 1.5 / 0.9, the direct rate that fits the two euro legs.
    ASSERT_TRUE(S::Cambio_TriangolazioneEuro(
        2, CArrotonda::ARROT_HALF_UP, riga, QStringLiteral("150"), risultato));
    EXPECT_EQ(risultato, QStringLiteral("90.00"));
    EXPECT_EQ(V(riga, CAMBIO), QStringLiteral("1.666666666667"));

    TipoRiga senzaEuro = Riga({{S::CD_CAMBI_TRAMITE, "USD"}});
    EXPECT_FALSE(S::Cambio_TriangolazioneEuro(
        2, CArrotonda::ARROT_HALF_UP, senzaEuro, QStringLiteral("150"), risultato));
}

TEST(StoricoCambiVerifica, flags_missing_opening_rate_multiplier_and_duplicates)
{
    // Row 0 is the undated opening row the dated USD rows are measured against. Row 1 differs from
    // it in the multiplier text, rows 2 and 3 share a date, EUR in row 4 has no undated row, and
    // row 5 has no currency and gets no flag.
    const Tabella t(Righe({
        {{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "1"}, {CAMBIO, "1.5"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "1.00"}, {CAMBIO, "1.6"}, {DATA, "20250101"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "1"}, {CAMBIO, "1.7"}, {DATA, "20250201"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "1"}, {CAMBIO, "1.8"}, {DATA, "20250201"}},
        {{DIV, "EUR"}, {RIF, "CHF"}, {CAMBIO, "0.9"}, {DATA, "20250101"}},
        {{S::CD_CAMBI_DES, "header"}, {DATA, "20250101"}},
    }));
    const struct
    {
        int riga;
        // In these rows 2 goes with a missing opening rate or a different multiplier, 1 with a
        // repeated date, 0 with no flag.
        int stato;
        bool senzaApertura, doppio, moltDiverso;
    } attesi[] = {
        {0, 0, false, false, false},
        {1, 2, false, false, true}, // "1" and "1.00" differ
        {2, 1, false, true, false},
        {3, 1, false, true, false},
        {4, 2, true, false, false},
        {5, 0, false, false, false},
    };
    for (const auto &a : attesi) {
        TipoCambiConta risultato;
        ASSERT_TRUE(
            S::Cambio_VerificaRiga(&t.tabella, a.riga, t.tabella.GetRighe().At(a.riga), risultato));
        EXPECT_EQ(risultato.riga, a.riga);
        EXPECT_EQ(risultato.stato, a.stato) << a.riga;
        EXPECT_EQ(risultato.senzaCambioApertura, a.senzaApertura) << a.riga;
        EXPECT_EQ(risultato.cambioDoppio, a.doppio) << a.riga;
        EXPECT_EQ(risultato.moltiplicatoreDiverso, a.moltDiverso) << a.riga;
    }
    // The first of two rows with the same date is the one used.
    TipoRiga usata;
    ASSERT_TRUE(S::Cambio_Storico_TrovaRiga(
        Dati(), &t.tabella, QStringLiteral("20250215"), QStringLiteral("USD"), usata));
    EXPECT_EQ(V(usata, CAMBIO), QStringLiteral("1.7"));

    TipoCambiConta senzaTabella;
    // A stale state: the call has to reset it and set the row number although it fails for want of
    // a table.
    senzaTabella.stato = 2;
    EXPECT_FALSE(S::Cambio_VerificaRiga(nullptr, 3, TipoRiga(), senzaTabella));
    EXPECT_EQ(senzaTabella.stato, 0);
    EXPECT_EQ(senzaTabella.riga, 3);
}

TEST(StoricoCambiVerifica, errors_are_posted_on_their_columns)
{
    MsgMgr msgMgr;
    msgMgr.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&msgMgr);
    KDTabDati tabella(nullptr, S::ID_TAB_CAMBI);
    TipoCambiConta risultato;
    risultato.Init(4);
    risultato.senzaCambioApertura = true;
    risultato.moltiplicatoreDiverso = true;
    risultato.cambioDoppio = true;
    S::Cambio_SegnalaErrori(&tabella, risultato);
    const QList<qulonglong> ids = msgMgr.GetListaMessaggi();
    // The global pointer must not outlive the local manager, and it is cleared before the ASSERT
    // below, which may leave the test early. The messages are read from msgMgr directly.
    ToolMgr::SetMsgMgr(nullptr);
    // Three flags give two messages, one on the date column and one on the multiplier column.
    ASSERT_EQ(ids.size(), 2);
    const MsgItem primo = msgMgr.GetMessaggio(ids.at(0));
    const MsgItem secondo = msgMgr.GetMessaggio(ids.at(1));
    EXPECT_EQ(primo.riga, 4);
    EXPECT_EQ(primo.colonna, int(DATA));
    EXPECT_EQ(primo.tipo, 3);
    EXPECT_EQ(secondo.colonna, int(MOLT));
}

TEST(StoricoCambiListe, currency_choices_dates_and_decimals)
{
    const RigaList righe = Righe({
        {{DIV, "USD"}, {RIF, "CHF"}, {S::CD_CAMBI_DES, "Dollar"}, {S::CD_CAMBI_DECIMALI, "2"}},
        {{DIV, "EUR"}, {RIF, "CHF"}, {S::CD_CAMBI_DES, "Euro"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {DATA, "20250201"}, {S::CD_CAMBI_DECIMALI, "3"}},
        {{DIV, "CHF"}, {RIF, "USD"}, {DATA, "20250101"}},
        {{DIV, "JPY"}},
    });
    ListaContCampo scelte;
    ASSERT_TRUE(S::Cambio_ListaDivise(righe, scelte));
    // Four currencies and the empty entry: USD stands in several rows and is listed once. CHF
    // comes at 1, EUR at 2 and USD last.
    ASSERT_EQ(scelte.Count(), 5);
    EXPECT_TRUE(scelte.At(0).IsEmpty()) << "the empty reference";
    EXPECT_EQ(scelte.At(1).GetValore(1), QStringLiteral("CHF"));
    EXPECT_EQ(scelte.At(2).GetValore(3), QStringLiteral("EUR Euro"));
    EXPECT_EQ(scelte.At(4).GetValore(4), QStringLiteral("USD"));

    // USD counts on either side of a row: 1 January comes from the row of CHF against USD. Dates
    // are sorted, and undated rows add none, so JPY has an empty list.
    EXPECT_EQ(S::Cambio_ListaDate(righe, QStringLiteral("USD")),
              QStringList({QStringLiteral("20250101"), QStringLiteral("20250201")}));
    EXPECT_TRUE(S::Cambio_ListaDate(righe, QStringLiteral("JPY")).isEmpty());

    QString decimali;
    // The first USD row says 2 and the later dated one 3; the first is taken.
    EXPECT_TRUE(S::Cambio_TrovaDecimali(righe, QStringLiteral("USD"), decimali));
    EXPECT_EQ(decimali, QStringLiteral("2"));
    EXPECT_FALSE(S::Cambio_TrovaDecimali(righe, QStringLiteral("GBP"), decimali));
    EXPECT_FALSE(S::Cambio_TrovaDecimali(righe, QString(), decimali));
}

} // namespace

namespace {

// The lookup against the basic currency is the three tries in order: a row
// without reference, the pair with the basic currency (direct, then inverse),
// the cross rate. Composed here from the single steps and compared.
bool TreTentativi(
    const RigaList &righe, const QString &data, bool storico, const QString &divisa, TipoRiga &riga)
{
    // Has to match the currency and rounding that Dati gives the function under comparison.
    const QString base = QStringLiteral("CHF");
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    // Each try runs only if the ones before it failed, so the order of the operands is the order
    // of preference.
    if (storico)
        return S::Cambio_Storico_TrovaRigaDivise(righe, data, QString(), divisa, riga)
               || S::Cambio_Storico_TrovaRigaDivise(righe, data, base, divisa, riga)
               || S::Cambio_Storico_TrovaRigaIncrociata(righe, data, base, divisa, riga, arrotonda);
    // Current rates are looked up with an empty date, whatever data holds.
    return S::Cambio_TrovaRigaDivise(righe, QString(), QString(), divisa, riga)
           || S::Cambio_TrovaRigaDivise(righe, QString(), base, divisa, riga)
           || S::Cambio_TrovaRigaIncrociata(righe, QString(), base, divisa, riga, arrotonda);
}

TEST(StoricoCambiTrova, one_pass_agrees_with_the_three_tries)
{
    // The rows set the tries against each other: GBP has rows with and without reference, SEK gets
    // a direct row on 1 April after two inverse ones, and CAD can only be reached through USD.
    const Tabella t(Righe({
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.5"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.6"}, {DATA, "20250101"}},
        {{DIV, "USD"}, {RIF, "CHF"}, {CAMBIO, "1.61"}, {DATA, "20250101"}},
        {{DIV, "CHF"}, {RIF, "SEK"}, {CAMBIO, "0.09"}},
        {{DIV, "CHF"}, {RIF, "SEK"}, {CAMBIO, "0.1"}, {DATA, "20250301"}},
        {{DIV, "SEK"}, {RIF, "CHF"}, {CAMBIO, "11"}, {DATA, "20250401"}},
        {{DIV, "GBP"}, {CAMBIO, "1.2"}},
        {{DIV, "GBP"}, {RIF, "CHF"}, {CAMBIO, "1.25"}},
        {{DIV, "GBP"}, {CAMBIO, "1.3"}, {DATA, "20250201"}},
        {{DIV, "CHF"}, {CAMBIO, "7"}, {DATA, "20250201"}},
        {{DIV, "CAD"}, {RIF, "USD"}, {CAMBIO, "1.5"}},
        {{DIV, "CAD"}, {RIF, "USD"}, {CAMBIO, "1.4"}, {DATA, "20250201"}},
        {{S::CD_CAMBI_DES, "header"}, {DATA, "20250101"}},
    }));
    const char *divise[] = {"", "USD", "CHF", "SEK", "GBP", "CAD", "XXX", "usd"};
    const char *date[] = {"", "20241231", "20250101", "20250215", "20250301", "20250501"};
    for (const char *d : divise) {
        for (const char *g : date) {
            for (const bool storico : {false, true}) {
                // The current lookup has no date, so it runs once per currency, with the empty
                // one: 8 currencies with 6 dates and that run make 56 comparisons.
                if (!storico && g[0] != '\0')
                    continue;
                TipoRiga attesa = Riga({{DIV, "untouched"}});
                // Both rows start alike, so on failure they agree only if both functions leave the
                // same behind.
                TipoRiga trovata(attesa);
                const QString divisa = QString::fromLatin1(d);
                const QString data = QString::fromLatin1(g);
                const bool ok = TreTentativi(t.tabella.GetRighe(), data, storico, divisa, attesa);
                const bool okUnico =
                    storico ? S::Cambio_Storico_TrovaRiga(Dati(), &t.tabella, data, divisa, trovata)
                            : S::Cambio_TrovaRiga(Dati(), &t.tabella, divisa, trovata);
                EXPECT_EQ(okUnico, ok) << d << " " << g << " " << storico;
                // All fields are compared, not just the rate, so a different row with an equal
                // rate is noticed too.
                EXPECT_EQ(trovata.GetCampiDati(), attesa.GetCampiDati())
                    << d << " " << g << " " << storico;
            }
        }
    }
}

} // namespace
