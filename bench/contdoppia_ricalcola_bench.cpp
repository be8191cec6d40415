// Full recalculation of a two-currency double-entry document built from the
// generated journal: open the saved file, recalculate, read every Balance.
// The journal size is the argument (transactions; about 2.5 posting rows
// each). Counters: rows, peak memory and the seconds of each step, the
// document's close included. BM_RicalcolaDoppiaUnThread recalculates in the
// calling thread alone; BM_ChiusuraUnThread closes the document there alone;
// BM_RicalcolaUnaDivisa reads the journal generated in one currency.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/lavoroparallelo.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// The threads the document's close may use; 0 lets the machine decide.
int threadChiusura = 0;
// The journal's currencies: 2, or 1 for the base currency alone.
int diviseJournal = 2;

void BM_RicalcolaDoppia(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni, diviseJournal);
    if (percorso.isEmpty())
        return;
    double apertura = 0;
    double ricalcolo = 0;
    double lettura = 0;
    double aperturaCpu = 0;
    double ricalcoloCpu = 0;
    double chiusura = 0;
    int righe = 0;
    ResetPeakRss();
    for (auto _ : state) {
        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        const auto t1 = Orologio::now();
        const double c1 = SecondiCpu();
        if (cartella == nullptr) {
            qWarning("%s", qPrintable(strumenti.msgMgr.GetTestoMessaggi()));
            state.SkipWithError("the document does not open");
            break;
        }
        cartella->GetApplicazione()->Ricalcola();
        const auto t2 = Orologio::now();
        const double c2 = SecondiCpu();
        const RigaList &conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe();
        QString saldo;
        for (int i = 0; i < conti.Count(); ++i)
            saldo = conti.At(i).CampoDatiGetString(1025);
        benchmark::DoNotOptimize(saldo);
        const auto t3 = Orologio::now();
        righe = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe().Count();
        apertura += Secondi(t1 - t0);
        ricalcolo += Secondi(t2 - t1);
        lettura += Secondi(t3 - t2);
        aperturaCpu += c1 - c0;
        ricalcoloCpu += c2 - c1;
        state.PauseTiming();
        LavoroParallelo::threadDiProva = threadChiusura;
        const auto t4 = Orologio::now();
        mgr.RilasciaCartella(cartella, false);
        chiusura += Secondi(Orologio::now() - t4);
        LavoroParallelo::threadDiProva = 0;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    state.counters["open_s"] = apertura / n;
    state.counters["recalc_s"] = ricalcolo / n;
    state.counters["read_s"] = lettura / n;
    state.counters["open_cpu_s"] = aperturaCpu / n;
    state.counters["recalc_cpu_s"] = ricalcoloCpu / n;
    state.counters["close_s"] = chiusura / n;
    state.counters["peak_MB"] = PeakRssMb();
}

BENCHMARK(BM_RicalcolaDoppia)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RicalcolaDoppiaUnThread(benchmark::State &state)
{
    ContDoppia::threadRicalcoloMassimi = 1;
    BM_RicalcolaDoppia(state);
    ContDoppia::threadRicalcoloMassimi = 0;
}

BENCHMARK(BM_RicalcolaDoppiaUnThread)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ChiusuraUnThread(benchmark::State &state)
{
    threadChiusura = 1;
    BM_RicalcolaDoppia(state);
    threadChiusura = 0;
}

BENCHMARK(BM_ChiusuraUnThread)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The journal in the base currency alone, as other programs read it.
void BM_RicalcolaUnaDivisa(benchmark::State &state)
{
    diviseJournal = 1;
    BM_RicalcolaDoppia(state);
    diviseJournal = 2;
}

BENCHMARK(BM_RicalcolaUnaDivisa)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
