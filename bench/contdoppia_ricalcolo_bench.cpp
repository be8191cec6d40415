// The full recalculation of a multi-currency double-entry document with
// accounts only: every account row recalculated, the exchange differences,
// the group totals and the account markers. Accounts come in groups of 50
// under ten section groups; every tenth account is in GBP. The range is the
// number of accounts; counters give microseconds per account and the peak
// memory.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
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

// Builds a chart of accounts of a chosen size without transactions, and times its full
// recalculation. This helper turns pairs of column and text into a row; Documento uses it for the
// exchange rate, the accounts and two levels of groups. Accounts point to their group through
// column 1014, and groups point to a section the same way. The benchmark builds the document once
// and recalculates it in each iteration.
TipoRiga Riga(std::initializer_list<std::pair<int, QString>> campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, campo.second);
    return riga;
}

struct Documento
{
    explicit Documento(int conti)
        : parametri(TipoFileApp(100, 120, TipoFileApp::VERSIONE_CORRENTE))
    {
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // Created on an existing document and registered with it before the tables are made; the
        // rows can be added only after that.
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);
        app->datiBaseConta.divisaBase = QStringLiteral("EUR");
        app->datiBaseConta.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        // Both accounts named here get a row of their own below, so the references resolve within
        // the chart.
        app->datiBaseConta.contoUtiliDiCambio = QStringLiteral("4900");
        app->datiBaseConta.contoPerditeDiCambio = QStringLiteral("3900");
        using S = StoricoCambi;
        // GBP carries two different rates against EUR, 1.20 and 1.10, in separate columns.
        cartella->GetDataUnit(ContBase::ID_TAB_CAMBI)
            ->GetRigaList(RigaList::IdListaBase)
            .AppendRiga(Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, QStringLiteral("GBP")},
                              {S::CD_CAMBI_DIVISARIF, QStringLiteral("EUR")},
                              {S::CD_CAMBI_MOLT, QStringLiteral("-1")},
                              {S::CD_CAMBI_CAMBIO, QStringLiteral("1.20")},
                              {S::CD_CAMBI_APER, QStringLiteral("1.10")}}),
                        true);
        RigaList &righe =
            cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        for (const char *conto : {"3900", "4900"})
            righe.AppendRiga(Riga({{1011, QLatin1String(conto)},
                                   {1013, QLatin1String(conto[0] == '3' ? "3" : "4")},
                                   {1050, QStringLiteral("EUR")}}),
                             true);
        // Odd accounts get class 2 and -100.00, even ones class 1 and 100.00. GBP falls on
        // multiples of ten, so all GBP accounts are even: account 10020 is class 1, in GBP, in
        // group G0.
        for (int i = 0; i < conti; ++i) {
            const bool passivo = i % 2 == 1;
            righe.AppendRiga(
                Riga({{1011, QString::number(10000 + i)},
                      {1013, passivo ? QStringLiteral("2") : QStringLiteral("1")},
                      {1014, QStringLiteral("G%1").arg(i / 50)},
                      {1050, i % 10 == 0 ? QStringLiteral("GBP") : QStringLiteral("EUR")},
                      {1051, passivo ? QStringLiteral("-100.00") : QStringLiteral("100.00")}}),
                true);
            // The group row follows its last account. The second condition closes an incomplete
            // group: with 120 accounts, G2 ends at index 119. Group G12 goes under section S2.
            if (i % 50 == 49 || i == conti - 1)
                righe.AppendRiga(Riga({{1010, QStringLiteral("G%1").arg(i / 50)},
                                       {1014, QStringLiteral("S%1").arg(i / 50 % 10)}}),
                                 true);
        }
        // Ten section rows with no parent in 1014, so they form the top level.
        for (int s = 0; s < 10; ++s)
            righe.AppendRiga(Riga({{1010, QStringLiteral("S%1").arg(s)}}), true);
    }

    ParametriNuovaCartella parametri;
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

void BM_RicalcolaConti(benchmark::State &state)
{
    const int conti = int(state.range(0));
    // Comes before the document is built, so the peak covers building it too.
    ResetPeakRss();
    Documento doc(conti);
    std::chrono::duration<double> tempo{};
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        // The same document is recalculated each time, so later iterations start from already
        // computed rows.
        doc.app->Ricalcola();
        tempo += std::chrono::steady_clock::now() - inizio;
        // Read after the interval has been added to tempo, so it does not affect account_us.
        benchmark::DoNotOptimize(
            doc.cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetNumeroRighe());
    }
    // Divides by the generated accounts alone, without group, section and exchange accounts: 0.1 s
    // over two iterations of 10,000 accounts gives 5 microseconds.
    state.counters["account_us"] = tempo.count() * 1e6 / (double(state.iterations()) * conti);
    state.counters["peak_MiB"] = PeakRssMb();
}
BENCHMARK(BM_RicalcolaConti)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
