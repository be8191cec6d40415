// Renaming an account on the generated two-currency double-entry document:
// the account used by the most transaction rows is renamed, then the rename
// is undone. The journal size is the argument (transactions; about 2.5
// posting rows each). Counters: rows referring to the account, peak memory
// (overall and once the document is open) and the seconds of each step. At
// 210000 transactions the account is used by about 100,000 rows.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kConto = 1011;

// The account of the most transaction rows, with their count.
QString ContoPiuUsato(const KDTabDati *movimenti, int &righe)
{
    QHash<QString, int> uso;
    const RigaList &lista = movimenti->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const QString dare = lista.At(i).CampoDatiGetString(kDare);
        const QString avere = lista.At(i).CampoDatiGetString(kAvere);
        if (!dare.isEmpty())
            ++uso[dare];
        // The count is of rows, not of uses: a row with the same account on both sides adds 1, not
        // 2.
        if (!avere.isEmpty() && avere != dare)
            ++uso[avere];
    }
    QString conto;
    righe = 0;
    for (auto it = uso.cbegin(); it != uso.cend(); ++it) {
        // Starting from 0 with a strict comparison, a table that uses no account leaves the code
        // empty and the count 0, which the caller tests. On a tie the first one met wins, and
        // QHash iterates in no fixed order.
        if (it.value() > righe) {
            righe = it.value();
            conto = it.key();
        }
    }
    return conto;
}

// Each iteration opens the document, picks the account, renames it, undoes the rename and releases
// the document. Only the rename and the undo are meant to be timed, so the timer is paused around
// the rest.
void BM_RinominaConto(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double rinomina = 0;
    double annulla = 0;
    int righe = 0;
    double piccoAperto = 0;
    ResetPeakRss();
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        auto *app = cartella ? qobject_cast<ContDoppia *>(cartella->GetApplicazione()) : nullptr;
        KDTabDati *conti = cartella ? cartella->GetDataUnit(ContDoppia::ID_TAB_CONTI) : nullptr;
        KDTabDati *movimenti =
            cartella ? cartella->GetDataUnit(ContDoppia::ID_TAB_MOVIMENTI) : nullptr;
        // A document that did not open leaves all three pointers null, so this one test covers it
        // too.
        if (app == nullptr || conti == nullptr || movimenti == nullptr) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop before
            // the pointers are used.
            state.SkipWithError("the document does not open");
            break;
        }
        const QString conto = ContoPiuUsato(movimenti, righe);
        int riga = -1;
        // The empty code is tested first, so the search runs only for a real account. It also sets
        // the row that the rename below points to.
        if (conto.isEmpty() || !conti->GetRighe().TrovaRiga(kConto, conto, riga)) {
            state.SkipWithError("no account used by the transactions");
            break;
        }
        // Read before the rename, so that the difference from the final peak shows what the rename
        // and the undo add.
        piccoAperto = PeakRssMb();
        state.ResumeTiming();

        // The benchmark timer gives one figure for both steps, so separate clock readings split it
        // into rename and undo.
        const auto t0 = Orologio::now();
        const bool rinominato =
            app->RinominaValore(PosizioneCella(ContDoppia::ID_TAB_CONTI, 1, riga, kConto, 0),
                                conto + QStringLiteral("R"));
        const auto t1 = Orologio::now();
        // Must directly follow the rename, so that the rename is the step being undone.
        const bool annullato = cartella->GetStoriaUndo()->Annulla();
        const auto t2 = Orologio::now();
        if (!rinominato || !annullato) {
            state.SkipWithError("the rename did not run or undo");
            break;
        }
        rinomina += Secondi(t1 - t0);
        annulla += Secondi(t2 - t1);
        state.PauseTiming();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    // The seconds are averaged over the iterations, while the row count and the peak with the
    // document open are those of the last one.
    const double n = static_cast<double>(state.iterations());
    state.counters["rows_using"] = righe;
    state.counters["rename_s"] = rinomina / n;
    state.counters["undo_s"] = annulla / n;
    state.counters["peak_MB"] = PeakRssMb();
    state.counters["peak_open_MB"] = piccoAperto;
}

// One iteration per size, so the reported seconds come from a single rename and a single undo.
BENCHMARK(BM_RinominaConto)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(210000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
