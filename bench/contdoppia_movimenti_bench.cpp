// The row work of a double-entry recalculation: 100,000 transactions of a
// multi-currency document, half in EUR and half in GBP, between 1,000
// accounts, each recalculated and posted as after an edit, then each taken
// out again as before one. Counters give microseconds per row for each pass
// and the peak memory.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Builds a document whose transactions are computed from their row index, then drives the
// single-row recalculation across the whole journal. Documento prepares the currency data, the
// exchange rate and the accounts before the transactions that refer to them. The benchmark makes
// one pass that adds every row and one that removes every row, timing each separately. The two
// passes belong together: the removal undoes the postings, so the next iteration can add them
// again.
constexpr int kMovimenti = 100000;
constexpr int kConti = 1000;

// Builds a row from pairs of column identifier and text, which keeps the table data below readable
// as literals.
TipoRiga Riga(std::initializer_list<std::pair<int, QString>> campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, campo.second);
    return riga;
}

struct Documento
{
    Documento()
        : parametri(TipoFileApp(100, 120, TipoFileApp::VERSIONE_CORRENTE))
    {
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // The application needs the document pointer, and the tables must be created before the
        // GetDataUnit calls below can fill them.
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);
        app->datiBaseConta.divisaBase = QStringLiteral("EUR");
        app->datiBaseConta.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);

        // The one exchange rate of the document, linking GBP to the base currency EUR.
        cartella->GetDataUnit(ContBase::ID_TAB_CAMBI)
            ->GetRigaList(RigaList::IdListaBase)
            .AppendRiga(Riga({{StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, QStringLiteral("GBP")},
                              {StoricoCambi::CD_CAMBI_DIVISARIF, QStringLiteral("EUR")},
                              {StoricoCambi::CD_CAMBI_MOLT, QStringLiteral("-1")},
                              {StoricoCambi::CD_CAMBI_CAMBIO, QStringLiteral("1.20")}}),
                        true);
        RigaList &conti =
            cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        // Accounts 1000 to 1999. Those whose number ends in 0 are in GBP, the other nine in ten in
        // EUR; column 1013 cycles through 1 to 4.
        for (int i = 0; i < kConti; ++i)
            conti.AppendRiga(Riga({{1011, QString::number(1000 + i)},
                                   {1012, QStringLiteral("Account %1").arg(i)},
                                   {1013, QString::number(1 + i % 4)},
                                   {1050, i % 10 ? QStringLiteral("EUR") : QStringLiteral("GBP")}}),
                             true);
        movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < kMovimenti; ++i) {
            // Odd rows are in GBP, which splits the journal in half.
            const bool gbp = i % 2;
            // A GBP row names a GBP account on its debit side.
            const int dare = gbp ? (i / 2 % 100) * 10 : 1 + i % 899;
            // Row 5 is in GBP: 5 / 2 % 100 is 2, times 10 is 20, so 1350 names account 1020, and
            // 1351 names 1001 + 35 = 1036. Row 4 is in EUR and names 1005 and 1029. Both stay
            // within the accounts created above.
            righe.AppendRiga(Riga({{1010,
                                    QStringLiteral("2026%1%2")
                                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                                   {1350, QString::number(1000 + dare)},
                                   {1351, QString::number(1001 + (i * 7) % 899)},
                                   {1370, gbp ? QStringLiteral("GBP") : QStringLiteral("EUR")},
                                   {1371,
                                    QStringLiteral("%1.%2")
                                        .arg(100 + i % 900)
                                        .arg(i % 100, 2, 10, QLatin1Char('0'))}}),
                             true);
        }
    }

    ParametriNuovaCartella parametri;
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
    // Kept so the benchmark can ask for the row count; the table itself is reached through the
    // document.
    KDTabDati *movimenti = nullptr;
};

using Orologio = std::chrono::steady_clock;

// Converts the clock's own ticks to fractional seconds, so short intervals are not cut to whole
// units.
double Secondi(Orologio::duration durata)
{
    return std::chrono::duration<double>(durata).count();
}

void BM_RicalcolaMovimento(benchmark::State &state)
{
    ResetPeakRss();
    // Built once, outside the timed loop but after the peak reset, so its memory counts in
    // peak_MiB.
    Documento doc;
    const int righe = doc.movimenti->GetNumeroRighe();
    Orologio::duration aggiungi{}, togli{};
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        // Only the row index changes between calls.
        for (int i = 0; i < righe; ++i)
            doc.app->RicalcolaMovimento(true,
                                        PosizioneCella(ContBase::ID_TAB_MOVIMENTI, 1, i, -1, 8));
        const auto t1 = Orologio::now();
        // Must follow the adding pass: before it there are no postings of these rows to take out.
        for (int i = 0; i < righe; ++i)
            doc.app->RicalcolaMovimento(false,
                                        PosizioneCella(ContBase::ID_TAB_MOVIMENTI, 1, i, -1, 8));
        const auto t2 = Orologio::now();
        aggiungi += t1 - t0;
        togli += t2 - t1;
    }
    // Rows per pass over all iterations: 3 times 100,000 is 300,000, so 0.6 s of adding gives 2
    // microseconds per row.
    const double righeTotali = double(state.iterations()) * righe;
    state.counters["add_us"] = Secondi(aggiungi) * 1e6 / righeTotali;
    state.counters["remove_us"] = Secondi(togli) * 1e6 / righeTotali;
    state.counters["peak_MiB"] = PeakRssMb();
    // A row counts once per iteration, although it is both added and removed.
    state.SetItemsProcessed(int64_t(righeTotali));
}
BENCHMARK(BM_RicalcolaMovimento)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
