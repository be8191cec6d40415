// Transaction lock on the generated two-currency double-entry document: open
// the saved file, recalculate, then lock every transaction and verify the
// chain. The journal size is the argument (transactions; about 2.5 posting
// rows each). Counters: rows locked, peak memory and the seconds of each step.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/statoblocco.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// Times three steps on a freshly opened document in each iteration: the check of the transactions,
// the lock and the verification. Opening, recalculation and release happen with the benchmark's
// timer paused, while the steps have their own clock readings so that each gets its counter.
void BM_BloccoRegistrazioni(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double blocco = 0;
    double verifica = 0;
    double controllo = 0;
    int bloccate = 0;
    int colonne = 0;
    // The reset comes before the loop, so the peak read at the end leaves out what the setup above
    // needed but includes opening and recalculating the document, which the times do not.
    ResetPeakRss();
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella =
            korvelbench::ApriFileDoppiaBench(mgr, percorso);
        // The cast also gives null when the document belongs to another kind of application, so
        // one test covers both failures.
        auto *app = cartella ? qobject_cast<ContDoppia *>(cartella->GetApplicazione()) : nullptr;
        if (app == nullptr) {
            qWarning("%s", qPrintable(strumenti.msgMgr.GetTestoMessaggi()));
            state.SkipWithError("the document does not open");
            break;
        }
        app->Ricalcola();
        state.ResumeTiming();

        // Neighbouring steps share a clock reading: t1 ends the check and starts the lock, t2 ends
        // the lock and starts the verification. No time between them is lost or counted twice.
        const auto t0 = Orologio::now();
        StatoBlocco prima;
        app->ControllaErroriRegistrazioni(prima);
        const auto t1 = Orologio::now();
        const bool bloccato = app->BloccaRegistrazioni(QStringLiteral("99991231"), QString());
        const auto t2 = Orologio::now();
        StatoBlocco stato;
        const bool valido = app->VerificaBlocco(stato);
        const auto t3 = Orologio::now();
        // Tested after the last reading, so the test is in no step's seconds. A failed iteration
        // leaves before its times are added to the sums.
        if (!bloccato || !valido) {
            state.SkipWithError("the lock did not verify");
            break;
        }
        // The count comes from the status that the verification filled, not from the lock call. It
        // is assigned, not summed, so the counter shows the last iteration.
        bloccate = stato.ultimoNumero;
        colonne = app->GetColonneOrdinateBlocco().size();
        controllo += Secondi(t1 - t0);
        blocco += Secondi(t2 - t1);
        verifica += Secondi(t3 - t2);
        state.PauseTiming();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    // The sums become means per iteration; with the single iteration registered below they are
    // that run's own seconds.
    const double n = static_cast<double>(state.iterations());
    state.counters["locked_rows"] = bloccate;
    state.counters["columns"] = colonne;
    state.counters["check_s"] = controllo / n;
    state.counters["lock_s"] = blocco / n;
    state.counters["verify_s"] = verifica / n;
    state.counters["peak_MB"] = PeakRssMb();
}

BENCHMARK(BM_BloccoRegistrazioni)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
