// Conversion of the generated two-currency double-entry document into a plain
// income and expense document (110.100): open the saved file, make the new
// document, release both. The journal size is the argument (transactions;
// about 2.5 posting rows each). Counters: converted rows, peak memory and the
// seconds of the conversion.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// The library times the iteration with its own clock, while conversione sums the same conversion
// by steady_clock for the convert_s counter.
void BM_ConvertiInEntrateUscite(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const bool registrato = ContCassa::Registra();
    // The callback answers in place of a dialog: it returns true and leaves the parameters as they
    // came.
    KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return true; });
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    double conversione = 0;
    int righe = 0;
    // The reset comes after the file is made, so a generation run in this process does not raise
    // the peak; opening the document still counts.
    ResetPeakRss();
    for (auto _ : state) {
        if (percorso.isEmpty())
            break;
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        state.ResumeTiming();
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        const auto t0 = Orologio::now();
        KorCartella *nuova = cartella->GetApplicazione()->CreaNuovaCartellaSimile(
            ParametriNuovaCartella(TipoFileApp(110, 100, TipoFileApp::VERSIONE_CORRENTE)));
        const auto t1 = Orologio::now();
        conversione += Secondi(t1 - t0);
        // Counting the rows and releasing both documents stay outside the timing.
        state.PauseTiming();
        if (nuova == nullptr) {
            state.SkipWithError("no new document");
        } else {
            righe = nuova->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe().Count();
            mgr.RilasciaCartella(nuova, false);
        }
        // The source is released on this path too when no new document came back.
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    // The mean per iteration; with no iterations it is 0 instead of a division by zero.
    state.counters["convert_s"] = n > 0 ? conversione / n : 0;
    state.counters["peak_MB"] = PeakRssMb();
    KorCartMgr::SetDialogoNuovaCartella({});
    // The types leave the factory again only when Registra returned true here: two groups by six
    // numbers, twelve types from 110.100 to 130.150.
    if (registrato) {
        for (int gruppo : {110, 130})
            for (int numero : {100, 110, 120, 130, 140, 150})
                FabbricaApplicazioni::Rimuovi(
                    TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE));
    }
}

// At about 2.5 postings each, the two sizes give some 25,000 and 250,000 rows to convert.
BENCHMARK(BM_ConvertiInEntrateUscite)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
