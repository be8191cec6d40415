// The transaction passes of a double-entry document on the generated
// two-currency document: the probable compound entries (first pass and a
// second one that changes nothing), the check of every transaction, the
// opening check on a copy with other roundings and the exchange-rate
// difference transactions. The full recalculation runs first, untimed.
// Argument: the journal size (transactions). Counters: rows and seconds.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/parametri_calcoladiffcambio.h"
#include "system/carrotonda.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

// Times five successive passes over one opened document, each bracketed by clock readings whose
// differences are summed over the iterations and averaged at the end. Opening, the first
// recalculation and closing happen with the library's timer paused. The passes share the same
// document, so their order matters: each one works on what the earlier ones left. Every iteration
// reopens the file and so starts from the saved state.
void BM_ControlliMovimenti(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    // An empty path ends the benchmark before anything is opened.
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double gruppi = 0;
    double gruppiAncora = 0;
    double verifica = 0;
    double apertura = 0;
    double diffCambio = 0;
    int righe = 0;
    int errori = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        app->RicalcolaMovimenti();
        const auto t1 = Orologio::now();
        // Same call on the document just processed, so this interval shows the cost when the
        // groups are already in place.
        app->RicalcolaMovimenti();
        const auto t2 = Orologio::now();
        // Output argument: VerificaMovimenti reports through it whether errors were found.
        bool conErrori = false;
        app->VerificaMovimenti(conErrori);
        const auto t3 = Orologio::now();
        const CArrotonda tre(3, CArrotonda::ARROT_HALF_UP);
        app->Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(tre, tre);
        const auto t4 = Orologio::now();
        Parametri_CalcolaDiffCambio parametri;
        // The date comes from the document's own accounting data, so the document must be open
        // before the parameters are filled.
        parametri.csData = app->datiBaseConta.dataFine;
        app->CreaRegistrazioniDiffCambio(parametri);
        const auto t5 = Orologio::now();

        righe = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
        // A flag, not a number of errors: the counter is 0 or 1.
        errori = conErrori ? 1 : 0;
        gruppi += Secondi(t1 - t0);
        gruppiAncora += Secondi(t2 - t1);
        verifica += Secondi(t3 - t2);
        apertura += Secondi(t4 - t3);
        diffCambio += Secondi(t5 - t4);
        // Closing is left out of the library's time, and the five intervals have already been
        // taken.
        state.PauseTiming();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    // Rows and errors keep the last iteration's value, while the seconds are divided by the
    // iteration count.
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    state.counters["errors"] = errori;
    state.counters["groups_s"] = gruppi / n;
    state.counters["groups_again_s"] = gruppiAncora / n;
    state.counters["verify_s"] = verifica / n;
    state.counters["opening_copy_s"] = apertura / n;
    state.counters["exchange_diff_s"] = diffCambio / n;
    state.counters["peak_MB"] = PeakRssMb();
}

BENCHMARK(BM_ControlliMovimenti)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The shared helper runs the benchmarks, in place of a QCoreApplication set up here.
    return EseguiBenchmarkGui(argc, argv);
}
