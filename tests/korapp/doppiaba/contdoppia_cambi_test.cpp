/*
 * Exercises the currency side of ContDoppia: finding a rate row, converting through it, deriving a
 * rate from two amounts and completing the currency fields of transaction rows. Each test builds
 * its own Documento, adds rates where it needs them and compares result strings, so decimals and
 * trailing zeros count. The row tests share one path: RigaMovimento makes the row, Lettura builds
 * the matching TipoMovDoppia from it, the application method changes the row and ControllaCampi
 * compares its five currency fields. StradePrecedenti::attive is global state, set by one test and
 * put back after each pass.
 */
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/riferimentoconto.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/stradeprecedenti.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

namespace {

using contbasetest::Aggiungi;
using contbasetest::AggiungiTabella;
using contbasetest::Riga;
using S = StoricoCambi;

// Columns of the rate table. Test rows fill only what they need, and an absent field is a case of
// its own: no MOLT divides by the rate, no APER means no opening rate, no DATA makes the row the
// undated one.
constexpr int DIV = S::CD_CAMBI_ID_SIGLA_DIVISA;
constexpr int RIF = S::CD_CAMBI_DIVISARIF;
constexpr int MOLT = S::CD_CAMBI_MOLT;
constexpr int CAMBIO = S::CD_CAMBI_CAMBIO;
constexpr int APER = S::CD_CAMBI_APER;
constexpr int DATA = S::CD_CAMBI_DATA;

// Transaction columns.
constexpr int TIPODOC = 1030;
// IMPORTO is in the basic currency and MIMPDIVISA in the currency named by MDIVISA. With
// multiplier -1 they are tied by IMPORTO = MIMPDIVISA * MCAMBIO, for example 100 * 1.20 = 120.00.
constexpr int IMPORTO = 1352;
constexpr int MDIVISA = 1370;
constexpr int MIMPDIVISA = 1371;
constexpr int MCAMBIO = 1372;
constexpr int MMOLT = 1373;

// A multi-currency double-entry document in CHF with a rate table; amounts
// with 2 decimals, amounts in currency with decimaliDivisa.
struct Documento
{
    // The document's rounding stays at 2 decimals while the basic currency's follows
    // decimaliDivisa; both use modo. Passing 3 shows which rounding a result went through: 225.00
    // is a converted basic amount, 225.000 an amount in currency.
    explicit Documento(int decimaliDivisa = 2, int modo = CArrotonda::ARROT_HALF_UP)
    {
        ParametriNuovaCartella parametri(contbasetest::T(100, 130));
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, modo);
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        // The rate table must exist before CollegaTabelle runs, since a table added later would
        // not be there to be linked.
        AggiungiTabella(cartella.get(), ContBase::ID_TAB_CAMBI);
        app->CollegaTabelle();
        // The basic currency decides the branch taken when a row is completed: CHF rows get rate 1
        // and no multiplier, other currencies go through the rate table.
        app->datiBaseConta.divisaBase = QStringLiteral("CHF");
        app->datiBaseConta.arrotondaDivisaBase = CArrotonda(decimaliDivisa, modo);
    }
    void Cambio(const TipoRiga &riga) { Aggiungi(cartella.get(), ContBase::ID_TAB_CAMBI, riga); }
    // USD at 1.20 CHF (1.30 from 2025-01-01), EUR at 1.05 CHF with the
    // opening rate 1.10, GBP only from 2026-01-01.
    void CambiDiProva()
    {
        // All rows carry multiplier -1, so amounts in currency are multiplied by the rate. 100 USD
        // gives 120.00 on 2024-01-01 and 130.00 on 2025-03-15. GBP has no undated row to fall back
        // on, so a lookup before 2026 finds nothing. Only EUR has an opening rate, which lets the
        // opening tests compare a currency with one and a currency without.
        Cambio(Riga({{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "-1"}, {CAMBIO, "1.20"}}));
        Cambio(
            Riga({{DIV, "USD"}, {RIF, "CHF"}, {MOLT, "-1"}, {CAMBIO, "1.30"}, {DATA, "20250101"}}));
        Cambio(Riga({{DIV, "EUR"}, {RIF, "CHF"}, {MOLT, "-1"}, {CAMBIO, "1.05"}, {APER, "1.10"}}));
        Cambio(
            Riga({{DIV, "GBP"}, {RIF, "CHF"}, {MOLT, "-1"}, {CAMBIO, "1.15"}, {DATA, "20260101"}}));
    }

    std::unique_ptr<KorCartella> cartella;
    // Plain pointer to the application handed to SetApplicazione; this struct does not delete it.
    ContDoppia *app = nullptr;
};

// The dated lookup takes the latest row whose date is not after the one asked for: 2025-03-15 lies
// between 2025-01-01 and 2025-06-01 and gives 1.20. A date before both dated rows, 2024-03-15,
// falls back to the undated row, 1.10. The lookup without a date returns that undated row too,
// even though later rates exist.
TEST(ContDoppiaCambi, lookup_reads_the_documents_rate_table)
{
    Documento doc;
    doc.Cambio(Riga({{DIV, "USD"}, {CAMBIO, "1.10"}}));
    doc.Cambio(Riga({{DIV, "USD"}, {CAMBIO, "1.20"}, {DATA, "20250101"}}));
    doc.Cambio(Riga({{DIV, "USD"}, {CAMBIO, "1.30"}, {DATA, "20250601"}}));

    TipoRiga riga;
    ASSERT_TRUE(doc.app->CambioTrovaRiga(QStringLiteral("USD"), riga));
    EXPECT_EQ(riga.CampoDatiGetString(CAMBIO), QStringLiteral("1.10"));
    ASSERT_TRUE(
        doc.app->CambioStoricoTrovaRiga(QStringLiteral("USD"), QStringLiteral("20250315"), riga));
    EXPECT_EQ(riga.CampoDatiGetString(CAMBIO), QStringLiteral("1.20"));
    ASSERT_TRUE(
        doc.app->CambioStoricoTrovaRiga(QStringLiteral("USD"), QStringLiteral("20240315"), riga));
    EXPECT_EQ(riga.CampoDatiGetString(CAMBIO), QStringLiteral("1.10"));
    // A currency with no row at all makes the lookup return false; the content of riga is not
    // checked after that.
    EXPECT_FALSE(doc.app->CambioTrovaRiga(QStringLiteral("EUR"), riga));
}

// One rate row and amount, converted in three ways. The same amount string is read as currency for
// the first two results and as basic currency for the third.
struct CasoConverti
{
    const char *nome;
    // Empty divides by the rate, "-1" multiplies by it, and "100" means the rate is quoted for 100
    // units.
    const char *moltiplicatore;
    const char *importo;
    const char *base;     // CambioConverti at Rate 1.5
    const char *apertura; // CambioConvertiApertura at RateOpening 1.25
    const char *divisa;   // CambioConvertiInDivisa at Rate 1.5, 3 currency decimals
};

class ContDoppiaConverti : public ::testing::TestWithParam<CasoConverti>
{};

TEST_P(ContDoppiaConverti, converts_through_the_rate_row_in_the_documents_roundings)
{
    const CasoConverti &c = GetParam();
    // 3 currency decimals against the document's 2, so a conversion using the wrong rounding would
    // show in the string.
    Documento doc(3);
    const TipoRiga riga = Riga(
        {{DIV, "USD"}, {RIF, "CHF"}, {MOLT, c.moltiplicatore}, {CAMBIO, "1.5"}, {APER, "1.25"}});
    QString risultato;
    EXPECT_TRUE(doc.app->CambioConverti(riga, QString::fromUtf8(c.importo), risultato));
    EXPECT_EQ(risultato, QString::fromUtf8(c.base));
    EXPECT_TRUE(doc.app->CambioConvertiApertura(riga, QString::fromUtf8(c.importo), risultato));
    EXPECT_EQ(risultato, QString::fromUtf8(c.apertura));
    EXPECT_TRUE(doc.app->CambioConvertiInDivisa(riga, QString::fromUtf8(c.importo), risultato));
    EXPECT_EQ(risultato, QString::fromUtf8(c.divisa));
}

// Without a multiplier 150.00 / 1.5 = 100.00, and back 150.00 * 1.5 = 225.000. With -1 the
// operations swap: 150.00 * 1.5 = 225.00 and 150.00 / 1.5 = 100.000. With 100 the amount is scaled
// first, 1.00 * 100 / 1.5 = 66.67, and the way back is 1.00 * 1.5 / 100 = 0.015. An empty amount
// is no failure: the calls return true and give an empty result.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaConverti,
    ::testing::Values(
        CasoConverti{"no_multiplier", "", "150.00", "100.00", "120.00", "225.000"},
        CasoConverti{"multiplier_minus_one", "-1", "150.00", "225.00", "187.50", "100.000"},
        CasoConverti{"multiplier_100", "100", "1.00", "66.67", "80.00", "0.015"},
        CasoConverti{"empty_amount", "", "", "", "", ""},
        CasoConverti{"rounded_to_two_decimals", "", "10.00", "6.67", "8.00", "15.000"}),
    korvel::NomiCasi(&CasoConverti::nome));

// The first row has no rate at all; the second has a current rate but no opening rate, and
// CambioConvertiApertura does not fall back on the current one. The caller has to handle that
// failure.
TEST(ContDoppiaCambi, converting_from_currency_at_a_zero_rate_fails)
{
    Documento doc;
    // Starts non-empty so that the check below proves the failed conversion clears its output.
    QString risultato = QStringLiteral("x");
    EXPECT_FALSE(doc.app->CambioConverti(Riga({{DIV, "USD"}}), QStringLiteral("10"), risultato));
    EXPECT_TRUE(risultato.isEmpty());
    EXPECT_FALSE(doc.app->CambioConvertiApertura(
        Riga({{DIV, "USD"}, {CAMBIO, "1.5"}}), QStringLiteral("10"), risultato));
}

// The opening conversion leaves the caller's row at the current rate, so the
// balance converted next uses Rate, not RateOpening.
TEST(ContDoppiaCambi, opening_conversion_keeps_the_callers_rate)
{
    Documento doc;
    const TipoRiga riga = Riga({{DIV, "USD"}, {MOLT, "-1"}, {CAMBIO, "1.20"}, {APER, "1.10"}});
    QString apertura;
    QString saldo;
    ASSERT_TRUE(doc.app->CambioConvertiApertura(riga, QStringLiteral("1000.00"), apertura));
    ASSERT_TRUE(doc.app->CambioConverti(riga, QStringLiteral("1400.00"), saldo));
    // 1000.00 * 1.10 and 1400.00 * 1.20. Had the opening rate stayed in the row, the balance would
    // have come out as 1540.00.
    EXPECT_EQ(apertura, QStringLiteral("1100.00"));
    EXPECT_EQ(saldo, QStringLiteral("1680.00"));
    EXPECT_EQ(riga.CampoDatiGetString(CAMBIO), QStringLiteral("1.20"));
    EXPECT_EQ(riga.CampoDatiGetString(APER), QStringLiteral("1.10"));
}

// decimaliDivisa is the number of decimals of the basic currency; the document's own rounding
// stays at 2.
struct CasoImportoBase
{
    const char *nome;
    int decimaliDivisa;
    const char *importo;
    const char *atteso;
};

class ContDoppiaImportoBase : public ::testing::TestWithParam<CasoImportoBase>
{};

// The rounding step depends on the two settings, not on the amount. With 2 and 2 decimals "12.345"
// passes through untouched although it has three decimals; with 3 and 2 it is rounded half up to
// "12.35". In the rounding case a zero becomes an empty string, so the field is left blank instead
// of showing 0.00.
TEST_P(ContDoppiaImportoBase, rounds_only_when_the_decimals_differ)
{
    const CasoImportoBase &c = GetParam();
    Documento doc(c.decimaliDivisa);
    QString risultato;
    EXPECT_TRUE(doc.app->ImportoBaseDaDivisa(QString::fromUtf8(c.importo), risultato));
    EXPECT_EQ(risultato, QString::fromUtf8(c.atteso));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaImportoBase,
    ::testing::Values(CasoImportoBase{"equal_decimals_unchanged", 2, "12.345", "12.345"},
                      CasoImportoBase{"other_decimals_rounded", 3, "12.345", "12.35"},
                      CasoImportoBase{"zero_gives_empty", 3, "0.000", ""},
                      CasoImportoBase{"empty_stays_empty", 3, "", ""}),
    korvel::NomiCasi(&CasoImportoBase::nome));

// esito is the return value expected from CalcolaCambio; where it is false, cambio is empty.
struct CasoCalcolaCambio
{
    const char *nome;
    int modo;
    const char *moltiplicatore;
    const char *importoDivisa;
    const char *importo;
    bool esito;
    const char *cambio;
};

class ContDoppiaCalcolaCambio : public ::testing::TestWithParam<CasoCalcolaCambio>
{};

TEST_P(ContDoppiaCalcolaCambio, twelve_decimals_in_the_documents_rounding_mode)
{
    const CasoCalcolaCambio &c = GetParam();
    Documento doc(2, c.modo);
    // A non-empty start value shows that a failed calculation empties the rate instead of leaving
    // the old one.
    QString cambio = QStringLiteral("x");
    // The rate is an output placed second, between the multiplier and the two amounts; the amount
    // in currency comes before the basic amount.
    EXPECT_EQ(doc.app->CalcolaCambio(QString::fromUtf8(c.moltiplicatore),
                                     cambio,
                                     QString::fromUtf8(c.importoDivisa),
                                     QString::fromUtf8(c.importo)),
              c.esito);
    EXPECT_EQ(cambio, QString::fromUtf8(c.cambio));
}

// The rate is the inverse of the conversion. Without a multiplier it is currency / basic, 200 /
// 100 = 2; with -1 it is basic / currency, 100 / 200 = 0.5. In the tie cases 1.0000000000025 has a
// 5 as its thirteenth decimal: half up gives ...003, while half even keeps ...002 because 2 is
// even. A zero amount in currency or an empty basic amount yields no rate.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaCalcolaCambio,
    ::testing::Values(
        CasoCalcolaCambio{
            "multiplier_one", CArrotonda::ARROT_HALF_UP, "", "200", "100", true, "2.000000000000"},
        CasoCalcolaCambio{"multiplier_minus_one",
                          CArrotonda::ARROT_HALF_UP,
                          "-1",
                          "200",
                          "100",
                          true,
                          "0.500000000000"},
        // A tie at the thirteenth decimal tells the modes apart.
        CasoCalcolaCambio{
            "half_up_rounds_up", CArrotonda::ARROT_HALF_UP, "", "2", "3", true, "0.666666666667"},
        CasoCalcolaCambio{"tie_half_up_at_last_decimal",
                          CArrotonda::ARROT_HALF_UP,
                          "",
                          "1.0000000000025",
                          "1",
                          true,
                          "1.000000000003"},
        CasoCalcolaCambio{"tie_half_even_at_last_decimal",
                          CArrotonda::ARROT_HALF_EVEN,
                          "",
                          "1.0000000000025",
                          "1",
                          true,
                          "1.000000000002"},
        CasoCalcolaCambio{
            "zero_currency_amount", CArrotonda::ARROT_HALF_UP, "", "0", "100", false, ""},
        CasoCalcolaCambio{"empty_amount", CArrotonda::ARROT_HALF_UP, "", "200", "", false, ""}),
    korvel::NomiCasi(&CasoCalcolaCambio::nome));

// The currency fields of a transaction row; nullptr leaves a field out.
struct CampiDivisa
{
    // The cases fill these members by position, in the order amount, amount in currency, currency,
    // rate, multiplier.
    const char *importo;
    const char *importoDivisa;
    const char *divisa;
    const char *cambio;
    const char *moltiplicatore;
};

// nullptr keeps a field off the row, while an empty string would be written as a value. The
// document type is separate from CampiDivisa because the completion only reads it.
TipoRiga RigaMovimento(const CampiDivisa &campi, const char *tipoDoc = nullptr)
{
    TipoRiga riga;
    const std::pair<int, const char *> valori[] = {{TIPODOC, tipoDoc},
                                                   {IMPORTO, campi.importo},
                                                   {MIMPDIVISA, campi.importoDivisa},
                                                   {MDIVISA, campi.divisa},
                                                   {MCAMBIO, campi.cambio},
                                                   {MMOLT, campi.moltiplicatore}};
    for (const auto &[ncd, testo] : valori) {
        if (testo != nullptr)
            riga.CampoDatiSetString(ncd, QString::fromUtf8(testo));
    }
    return riga;
}

// An absent field and an empty one compare as equal here, because QString treats null and empty
// strings as equal. Each check names its column, so a failing case tells which field is wrong.
void ControllaCampi(const TipoRiga &riga, const CampiDivisa &attesi)
{
    const auto testo = [](const char *t) {
        return t ? QString::fromUtf8(t) : QString();
    };
    EXPECT_EQ(riga.CampoDatiGetString(IMPORTO), testo(attesi.importo)) << "Amount";
    EXPECT_EQ(riga.CampoDatiGetString(MIMPDIVISA), testo(attesi.importoDivisa)) << "AmountCurrency";
    EXPECT_EQ(riga.CampoDatiGetString(MDIVISA), testo(attesi.divisa)) << "ExchangeCurrency";
    EXPECT_EQ(riga.CampoDatiGetString(MCAMBIO), testo(attesi.cambio)) << "ExchangeRate";
    EXPECT_EQ(riga.CampoDatiGetString(MMOLT), testo(attesi.moltiplicatore)) << "ExchangeMultiplier";
}

// The reading of the row: date, amount in currency and the accounts with
// their currencies; an account given as nullptr was not found.
TipoMovDoppia Lettura(const TipoRiga &riga, const char *data, const char *dare, const char *avere)
{
    // importoDivisa is copied from the row at this moment. The reading therefore has to be built
    // from the row as it stands just before the call, and built again once the row has been
    // changed.
    TipoMovDoppia mov;
    mov.Inizializza(0);
    mov.data = QString::fromUtf8(data);
    mov.importoDivisa = riga.CampoDatiGetString(MIMPDIVISA);
    // Setting riga is what marks the account as found; testo5 carries its currency. An empty
    // string thus stands for an account that was found but has no currency, which differs from
    // nullptr.
    if (dare != nullptr) {
        mov.contoDare.riga = 0;
        mov.contoDare.testo5 = QString::fromUtf8(dare);
    }
    if (avere != nullptr) {
        mov.contoAvere.riga = 1;
        mov.contoAvere.testo5 = QString::fromUtf8(avere);
    }
    return mov;
}

// A new row before and after completion, with the date that selects the rate and the currencies of
// the two accounts.
struct CasoNuovaRiga
{
    const char *nome;
    const char *data;
    const char *dare;  // debit account's currency
    const char *avere; // credit account's currency
    CampiDivisa riga;
    CampiDivisa attesi;
};

class ContDoppiaNuovaRiga : public ::testing::TestWithParam<CasoNuovaRiga>
{};

// CompletaDivisaNuovaRiga fills what is missing and leaves entered amounts alone. The currency
// comes from the row first, then from the debit account if foreign, then from the credit account
// if foreign, and otherwise from an account in the basic currency: CHF and USD give USD, EUR and
// USD give EUR.
TEST_P(ContDoppiaNuovaRiga, completes_the_currency_fields_of_a_new_row)
{
    const CasoNuovaRiga &c = GetParam();
    Documento doc(3);
    doc.CambiDiProva();
    TipoRiga riga = RigaMovimento(c.riga);
    const TipoMovDoppia mov = Lettura(riga, c.data, c.dare, c.avere);
    // True is expected in every case, including the one where no rate is found.
    EXPECT_TRUE(doc.app->CompletaDivisaNuovaRiga(riga, mov));
    ControllaCampi(riga, c.attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaNuovaRiga,
    ::testing::Values(CasoNuovaRiga{"basic_currency_amount_in_currency_with_currency_decimals",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {"100", nullptr, "CHF", nullptr, "-1"},
                                    {"100", "100.000", "CHF", "1", nullptr}},
                      CasoNuovaRiga{"basic_currency_of_the_debit_account_rounds_the_amount",
                                    "20240101",
                                    "CHF",
                                    nullptr,
                                    {nullptr, "50.505", nullptr, nullptr, nullptr},
                                    {"50.51", "50.505", "CHF", "1", nullptr}},
                      CasoNuovaRiga{"foreign_credit_account_wins_over_a_basic_debit_account",
                                    "20240101",
                                    "CHF",
                                    "USD",
                                    {nullptr, "100", nullptr, nullptr, nullptr},
                                    {"120.00", "100", "USD", "1.20", "-1"}},
                      CasoNuovaRiga{"debit_account_currency_first",
                                    "20240101",
                                    "EUR",
                                    "USD",
                                    {nullptr, "100", nullptr, nullptr, nullptr},
                                    {"105.00", "100", "EUR", "1.05", "-1"}},
                      CasoNuovaRiga{"credit_account_not_found_is_ignored",
                                    "20240101",
                                    "CHF",
                                    nullptr,
                                    {"10.00", nullptr, nullptr, nullptr, nullptr},
                                    {"10.00", "10.000", "CHF", "1", nullptr}},
                      CasoNuovaRiga{"entered_rate_stays_and_computes_an_empty_amount",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {nullptr, "100", "USD", "1.25", nullptr},
                                    {"125.00", "100", "USD", "1.25", "-1"}},
                      CasoNuovaRiga{"entered_rate_leaves_a_given_amount",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {"130.00", "100", "USD", "1.25", nullptr},
                                    {"130.00", "100", "USD", "1.25", "-1"}},
                      CasoNuovaRiga{"rate_from_the_two_amounts",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {"110", "100", "USD", nullptr, nullptr},
                                    {"110", "100", "USD", "1.100000000000", "-1"}},
                      CasoNuovaRiga{"table_rate_valid_at_the_date",
                                    "20250315",
                                    nullptr,
                                    nullptr,
                                    {nullptr, "100", "USD", nullptr, nullptr},
                                    {"130.00", "100", "USD", "1.30", "-1"}},
                      CasoNuovaRiga{"no_rate_removes_rate_and_multiplier",
                                    "20250315",
                                    nullptr,
                                    "GBP",
                                    {nullptr, "100", nullptr, "1.5", "-1"},
                                    {nullptr, "100", "GBP", nullptr, nullptr}}),
    korvel::NomiCasi(&CasoNuovaRiga::nome));

// Like CasoNuovaRiga, but with a document type and the return value, since this completion may
// decline to touch the row.
struct CasoMovimento
{
    const char *nome;
    // "01" marks an opening transaction and selects the opening rate; other values or none use the
    // current rate.
    const char *tipoDoc;
    const char *data;
    const char *dare;
    const char *avere;
    CampiDivisa riga;
    bool esito;
    CampiDivisa attesi;
};

class ContDoppiaDivisaMovimento : public ::testing::TestWithParam<CasoMovimento>
{};

// Unlike the completion of a new row, the amount in currency leads here: an amount already on the
// row is overwritten, as 999 becomes 120.00 for 100 USD at 1.20.
TEST_P(ContDoppiaDivisaMovimento, derives_the_amount_from_the_amount_in_currency)
{
    const CasoMovimento &c = GetParam();
    Documento doc(3);
    doc.CambiDiProva();
    TipoRiga riga = RigaMovimento(c.riga, c.tipoDoc);
    const TipoMovDoppia mov = Lettura(riga, c.data, c.dare, c.avere);
    EXPECT_EQ(doc.app->CompletaDivisaMovimento(riga, mov), c.esito);
    ControllaCampi(riga, c.attesi);
}

// The change flag tells whether the fields changed, on today's road and on
// the replaced one (which writes every field); completed again, the row
// changes nothing.
TEST_P(ContDoppiaDivisaMovimento, tells_whether_the_fields_changed)
{
    const CasoMovimento &c = GetParam();
    for (int precedenti = 0; precedenti < 2; ++precedenti) {
        SCOPED_TRACE(precedenti == 1 ? "replaced road" : "today's road");
        StradePrecedenti::attive = precedenti == 1;
        // Resets the global switch when the pass ends, however it ends, so a failure here cannot
        // change the road taken by later tests.
        const auto ripristina = qScopeGuard([] { StradePrecedenti::attive = false; });
        Documento doc(3);
        doc.CambiDiProva();
        TipoRiga riga = RigaMovimento(c.riga, c.tipoDoc);
        // A copy taken before the call, so the flag is checked against a real comparison of the
        // fields. It is not the same as the return value: the GBP case returns true and changes
        // nothing.
        const ContCampo prima = riga.campiDati;
        bool cambiato = false;
        doc.app->CompletaDivisaMovimento(riga, Lettura(riga, c.data, c.dare, c.avere), cambiato);
        EXPECT_EQ(cambiato, !(riga.campiDati == prima));
        ControllaCampi(riga, c.attesi);
        const ContCampo completa = riga.campiDati;
        // The reading is rebuilt from the completed row. cambiato may still be true from the first
        // call, so the check below also proves that the method resets it.
        doc.app->CompletaDivisaMovimento(riga, Lettura(riga, c.data, c.dare, c.avere), cambiato);
        EXPECT_FALSE(cambiato);
        EXPECT_TRUE(riga.campiDati == completa);
    }
}

// A basic amount without an amount in currency is kept, and the call returns false. With CHF on
// the row and no amounts it returns true and drops the multiplier. For 100 EUR type "01" gives
// 110.00 at 1.10 and type "02" 105.00 at 1.05; USD has no opening rate, so "01" falls back on
// 1.20. When no rate is valid at the date, the row keeps 7.00 and 1.5, whereas
// CompletaDivisaNuovaRiga would remove the rate.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaDivisaMovimento,
    ::testing::Values(CasoMovimento{"basic_amount_without_amount_in_currency_is_left",
                                    nullptr,
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {"100", nullptr, "CHF", nullptr, "-1"},
                                    false,
                                    {"100", nullptr, "CHF", nullptr, "-1"}},
                      CasoMovimento{"basic_amount_of_a_basic_account_without_amount_in_currency_is_left",
                                    nullptr,
                                    "20240101",
                                    "CHF",
                                    nullptr,
                                    {"100", nullptr, nullptr, nullptr, "-1"},
                                    false,
                                    {"100", nullptr, nullptr, nullptr, "-1"}},
                      CasoMovimento{"all_four_empty_is_left",
                                    nullptr,
                                    "20240101",
                                    "USD",
                                    nullptr,
                                    {nullptr, nullptr, nullptr, nullptr, "-1"},
                                    false,
                                    {nullptr, nullptr, nullptr, nullptr, "-1"}},
                      CasoMovimento{"basic_amount_rounded_from_the_amount_in_currency",
                                    nullptr,
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {"1", "12.345", "CHF", "2", "-1"},
                                    true,
                                    {"12.35", "12.345", "CHF", "1", nullptr}},
                      CasoMovimento{"basic_without_amounts_drops_the_rate",
                                    nullptr,
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {nullptr, nullptr, "CHF", nullptr, "-1"},
                                    true,
                                    {nullptr, nullptr, "CHF", nullptr, nullptr}},
                      CasoMovimento{"foreign_amount_replaced_at_the_table_rate",
                                    nullptr,
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {"999", "100", "USD", nullptr, nullptr},
                                    true,
                                    {"120.00", "100", "USD", "1.20", "-1"}},
                      CasoMovimento{"foreign_at_the_entered_rate",
                                    nullptr,
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {nullptr, "100", "USD", "1.25", nullptr},
                                    true,
                                    {"125.00", "100", "USD", "1.25", "-1"}},
                      CasoMovimento{"currency_of_the_credit_account",
                                    nullptr,
                                    "20250315",
                                    "CHF",
                                    "USD",
                                    {nullptr, "100", nullptr, nullptr, nullptr},
                                    true,
                                    {"130.00", "100", "USD", "1.30", "-1"}},
                      CasoMovimento{"opening_transaction_at_the_opening_rate",
                                    "01",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {nullptr, "100", "EUR", nullptr, nullptr},
                                    true,
                                    {"110.00", "100", "EUR", "1.10", "-1"}},
                      CasoMovimento{"other_transaction_at_the_current_rate",
                                    "02",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {nullptr, "100", "EUR", nullptr, nullptr},
                                    true,
                                    {"105.00", "100", "EUR", "1.05", "-1"}},
                      CasoMovimento{"opening_transaction_without_opening_rate",
                                    "01",
                                    "20240101",
                                    nullptr,
                                    nullptr,
                                    {nullptr, "100", "USD", nullptr, nullptr},
                                    true,
                                    {"120.00", "100", "USD", "1.20", "-1"}},
                      CasoMovimento{"no_rate_valid_at_the_date_leaves_the_row",
                                    nullptr,
                                    "20250315",
                                    nullptr,
                                    nullptr,
                                    {"7.00", "100", "GBP", "1.5", nullptr},
                                    true,
                                    {"7.00", "100", "GBP", "1.5", nullptr}}),
    korvel::NomiCasi(&CasoMovimento::nome));

// Without a currency on the row or on either account there is no rate to
// derive the amount with: the user's amount and rate stay.
TEST(ContDoppiaCambi, undecided_currency_keeps_the_amount)
{
    Documento doc(3);
    doc.CambiDiProva();
    // Neither account found; both found without a currency; only the credit account found, without
    // a currency.
    const struct
    {
        const char *dare;
        const char *avere;
    } conti[] = {{nullptr, nullptr}, {"", ""}, {nullptr, ""}};
    for (const auto &conto : conti) {
        const CampiDivisa campi{"100.00", nullptr, nullptr, "1.5", "-1"};
        TipoRiga riga = RigaMovimento(campi);
        const TipoMovDoppia mov = Lettura(riga, "20240101", conto.dare, conto.avere);
        EXPECT_FALSE(doc.app->CompletaDivisaMovimento(riga, mov));
        ControllaCampi(riga, campi);
    }
}

// The expected strings are the fields 1400 to 1403 after the call, in column order: debit, debit
// in currency, credit, credit in currency.
struct CasoImportiExtra
{
    const char *nome;
    bool multiDivisa;
    bool escluso;
    const char *dare;
    const char *dareDivisa;
    const char *avere;
    const char *avereDivisa;
};

class ContDoppiaImportiExtra : public ::testing::TestWithParam<CasoImportiExtra>
{};

TEST_P(ContDoppiaImportiExtra, writes_the_amounts_posted_on_the_accounts)
{
    const CasoImportiExtra &c = GetParam();
    Documento doc;
    doc.app->datiBaseConta.conMultiDivisa = c.multiDivisa;
    TipoMovDoppia mov;
    mov.Inizializza(0);
    mov.escluso = c.escluso;
    mov.contoDare.registra = true;
    mov.contoDare.importo = QStringLiteral("100.00");
    mov.contoDare.importoDivisa = QStringLiteral("80.00");
    mov.contoAvere.registra = true;
    mov.contoAvere.importo = QStringLiteral("100.00");
    mov.contoAvere.importoDivisa = QStringLiteral("100.00");
    mov.cc1.registra = true;
    mov.cc1.importo = QStringLiteral("100.00");
    // Stale values, to be replaced or removed.
    TipoRiga riga = Riga({{1400, "1"}, {1401, "2"}, {1402, "3"}, {1403, "4"}});

    EXPECT_TRUE(doc.app->ScriviImportiExtra(riga, mov));
    const auto testo = [](const char *t) {
        return QString::fromUtf8(t);
    };
    EXPECT_EQ(riga.CampoDatiGetString(1400), testo(c.dare));
    EXPECT_EQ(riga.CampoDatiGetString(1401), testo(c.dareDivisa));
    EXPECT_EQ(riga.CampoDatiGetString(1402), testo(c.avere));
    EXPECT_EQ(riga.CampoDatiGetString(1403), testo(c.avereDivisa));
    // The shared amounts come first: the cost centre's.
    EXPECT_EQ(riga.CampoDatiGetString(1207), c.escluso ? QString() : QStringLiteral("100.00"));
    // A second call with the same reading finds the values already in place and returns false, so
    // the return value means that the row changed.
    EXPECT_FALSE(doc.app->ScriviImportiExtra(riga, mov));
}

// Without multi-currency, 1401 and 1403 are not touched at all: the stale "2" and "4" stay. An
// excluded row posts nothing, so its fields are removed instead of being set to zero.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaImportiExtra,
    ::testing::Values(
        CasoImportiExtra{"multi_currency", true, false, "100.00", "80.00", "-100.00", "-100.00"},
        CasoImportiExtra{
            "basic_only_leaves_the_currency_fields", false, false, "100.00", "2", "-100.00", "4"},
        CasoImportiExtra{"excluded_row_removes_them", true, true, "", "", "", ""}),
    korvel::NomiCasi(&CasoImportiExtra::nome));

// Only the side that posts writes its amounts; the other's are removed.
TEST(ContDoppiaCambi, a_side_not_posted_writes_no_amounts)
{
    Documento doc;
    doc.app->datiBaseConta.conMultiDivisa = true;
    for (const bool dare : {true, false}) {
        SCOPED_TRACE(dare ? "debit posted" : "credit posted");
        TipoMovDoppia mov;
        mov.Inizializza(0);
        mov.contoDare.registra = dare;
        mov.contoAvere.registra = !dare;
        // Both sides get the same amounts, so registra alone decides which columns are filled.
        for (RiferimentoConto *lato : {&mov.contoDare, &mov.contoAvere}) {
            lato->importo = QStringLiteral("100.00");
            lato->importoDivisa = QStringLiteral("80.00");
        }
        TipoRiga riga = Riga({{1400, "1"}, {1401, "2"}, {1402, "3"}, {1403, "4"}});
        EXPECT_TRUE(doc.app->ScriviImportiExtra(riga, mov));
        const auto testo = [](bool scritto, const char *t) {
            return scritto ? QString::fromUtf8(t) : QString();
        };
        EXPECT_EQ(riga.CampoDatiGetString(1400), testo(dare, "100.00"));
        EXPECT_EQ(riga.CampoDatiGetString(1401), testo(dare, "80.00"));
        // The minus sign applies to the amount in currency as well: 80.00 is written as -80.00.
        EXPECT_EQ(riga.CampoDatiGetString(1402), testo(!dare, "-100.00"));
        EXPECT_EQ(riga.CampoDatiGetString(1403), testo(!dare, "-80.00"));
    }
}

} // namespace
