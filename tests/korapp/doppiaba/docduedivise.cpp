/*
 * Builds in memory a small EUR/GBP accounting document for tests and hands its ownership to the
 * caller. The steps depend on their order: the application is attached, then the tables are
 * created, then linked, and after that settings, the rate, accounts and transactions are filled
 * in. Nothing here recalculates, so a test that needs balances has to start that itself.
 */
#include "tests/korapp/doppiaba/docduedivise.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"

#include <QLocale>

namespace contdoppiatest {

std::unique_ptr<KorCartella> CreaDocDueDivise(bool conContoUtili)
{
    using contbasetest::Aggiungi;
    using contbasetest::Riga;
    using S = StoricoCambi;

    ParametriNuovaCartella parametri(contbasetest::T(100, 120));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    auto cartella = std::make_unique<KorCartella>(parametri);
    cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    auto *app = new ContDoppia(cartella.get(), parametri);
    cartella->SetApplicazione(app);
    TabelleCartella::CreaTabelle(*cartella, &parametri);
    app->CollegaTabelle();

    DatiBaseConta &dati = app->datiBaseConta;
    dati.divisaBase = QStringLiteral("EUR");
    dati.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    dati.contoUtiliDiCambio = QStringLiteral("4900");
    dati.contoPerditeDiCambio = QStringLiteral("3900");
    dati.dataInizio = QStringLiteral("20260101");
    dati.dataFine = QStringLiteral("20261231");

    // The current and the opening rate differ, 1.20 against 1.10, so a result shows which of the
    // two was used.
    Aggiungi(cartella.get(),
             ContBase::ID_TAB_CAMBI,
             Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                   {S::CD_CAMBI_DIVISARIF, "EUR"},
                   {S::CD_CAMBI_MOLT, "-1"},
                   {S::CD_CAMBI_CAMBIO, "1.20"},
                   {S::CD_CAMBI_APER, "1.10"}}));

    // A null apertura means that the account has no opening.
    struct Conto
    {
        const char *id;
        const char *divisa;
        const char *classe;
        const char *apertura;
    };
    // The openings balance in EUR at the opening rate: 1000.00 GBP at 1.10 is 1100.00, and 2000.00
    // + 1100.00 - 3100.00 = 0.
    const Conto conti[] = {
        {"1000", "EUR", "1", "2000.00"},
        {"1010", "GBP", "1", "1000.00"},
        {"2000", "EUR", "2", "-3100.00"},
        {"3000", "EUR", "3", nullptr},
        {"3900", "EUR", "3", nullptr},
        {"4000", "EUR", "4", nullptr},
        {"4900", "EUR", "4", nullptr},
    };
    for (const Conto &c : conti) {
        // This drops just the account row: contoUtiliDiCambio still says 4900, so the settings
        // then name an account that the table lacks.
        if (!conContoUtili && QLatin1String(c.id) == QLatin1String("4900"))
            continue;
        // The account number also serves as the description in field 1012.
        TipoRiga riga = Riga({{1011, c.id}, {1012, c.id}, {1050, c.divisa}, {1013, c.classe}});
        if (c.apertura != nullptr)
            riga.CampoDatiSetString(1051, QString::fromLatin1(c.apertura));
        Aggiungi(cartella.get(), ContBase::ID_TAB_CONTI, riga);
    }

    Aggiungi(cartella.get(),
             ContBase::ID_TAB_MOVIMENTI,
             Riga({{1010, "20260110"},
                   {1350, "3000"},
                   {1351, "1000"},
                   {1370, "EUR"},
                   {1371, "250.00"}}));
    Aggiungi(cartella.get(),
             ContBase::ID_TAB_MOVIMENTI,
             Riga({{1010, "20260115"},
                   {1350, "1010"},
                   {1351, "4000"},
                   {1370, "GBP"},
                   {1371, "500.00"}}));
    // This row has its own rate, 1.25, which differs from the 1.20 of the rate table. With both
    // GBP rows account 1010 ends at 1000.00 + 500.00 - 100.00 = 1400.00 GBP.
    Aggiungi(cartella.get(),
             ContBase::ID_TAB_MOVIMENTI,
             Riga({{1010, "20260120"},
                   {1350, "3000"},
                   {1351, "1010"},
                   {1370, "GBP"},
                   {1371, "100.00"},
                   {1372, "1.25"},
                   {1373, "-1"}}));
    return cartella;
}

} // namespace contdoppiatest
