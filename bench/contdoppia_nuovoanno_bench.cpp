// New year of a two-currency double-entry document built from the generated
// journal: open the saved file, recalculate it, then make the new year's
// document with the default parameters. The journal size is the argument
// (transactions; about 2.5 posting rows each). Counters: rows, accounts,
// peak memory and the seconds of each step.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "korapp/doppiaba/contdoppia.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

void BM_CreaNuovoAnno(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double nuovoAnno = 0;
    int righe = 0;
    int conti = 0;
    ResetPeakRss();
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        righe = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe().Count();
        conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().Count();
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        CD_RiportaSaldi_Parametri parametri;
        ContDoppia *nuovo = app->CreaNuovoAnno(parametri);
        const auto t1 = Orologio::now();
        if (nuovo == nullptr) {
            state.SkipWithError("no new year");
            break;
        }
        nuovoAnno += Secondi(t1 - t0);

        state.PauseTiming();
        mgr.RilasciaCartella(nuovo->GetCartella(), false);
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    state.counters["accounts"] = conti;
    state.counters["new_year_s"] = nuovoAnno / n;
    state.counters["peak_MB"] = PeakRssMb();
}

BENCHMARK(BM_CreaNuovoAnno)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
