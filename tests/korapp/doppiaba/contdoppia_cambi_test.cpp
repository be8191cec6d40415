#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using contbasetest::Aggiungi;
using contbasetest::AggiungiTabella;
using contbasetest::Riga;
using S = StoricoCambi;

constexpr int DIV = S::CD_CAMBI_ID_SIGLA_DIVISA;
constexpr int RIF = S::CD_CAMBI_DIVISARIF;
constexpr int MOLT = S::CD_CAMBI_MOLT;
constexpr int CAMBIO = S::CD_CAMBI_CAMBIO;
constexpr int APER = S::CD_CAMBI_APER;
constexpr int DATA = S::CD_CAMBI_DATA;

// A multi-currency double-entry document in CHF with a rate table; amounts
// with 2 decimals, amounts in currency with decimaliDivisa.
struct Documento
{
    explicit Documento(int decimaliDivisa = 2, int modo = CArrotonda::ARROT_HALF_UP)
    {
        ParametriNuovaCartella parametri(contbasetest::T(100, 130));
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, modo);
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        AggiungiTabella(cartella.get(), ContBase::ID_TAB_CAMBI);
        app->CollegaTabelle();
        app->datiBaseConta.divisaBase = QStringLiteral("CHF");
        app->datiBaseConta.arrotondaDivisaBase = CArrotonda(decimaliDivisa, modo);
    }
    void Cambio(const TipoRiga &riga) { Aggiungi(cartella.get(), ContBase::ID_TAB_CAMBI, riga); }

    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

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
    EXPECT_FALSE(doc.app->CambioTrovaRiga(QStringLiteral("EUR"), riga));
}

struct CasoConverti
{
    const char *nome;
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

TEST(ContDoppiaCambi, converting_from_currency_at_a_zero_rate_fails)
{
    Documento doc;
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
    EXPECT_EQ(apertura, QStringLiteral("1100.00"));
    EXPECT_EQ(saldo, QStringLiteral("1680.00"));
    EXPECT_EQ(riga.CampoDatiGetString(CAMBIO), QStringLiteral("1.20"));
    EXPECT_EQ(riga.CampoDatiGetString(APER), QStringLiteral("1.10"));
}

struct CasoImportoBase
{
    const char *nome;
    int decimaliDivisa;
    const char *importo;
    const char *atteso;
};

class ContDoppiaImportoBase : public ::testing::TestWithParam<CasoImportoBase>
{};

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
    QString cambio = QStringLiteral("x");
    EXPECT_EQ(doc.app->CalcolaCambio(QString::fromUtf8(c.moltiplicatore),
                                     cambio,
                                     QString::fromUtf8(c.importoDivisa),
                                     QString::fromUtf8(c.importo)),
              c.esito);
    EXPECT_EQ(cambio, QString::fromUtf8(c.cambio));
}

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

} // namespace
