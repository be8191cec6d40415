// The table view taking the Transactions of the 100,000-transaction
// double-entry document: setModel followed by updateRowHeights, as the table
// page does when it shows a table. View construction is not timed.
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "ui/korvelplugins/kortableview.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The iteration time is set by hand and covers only the two calls on the view. The document is
// opened once and one model serves all the views.
void BM_SetModelUpdateRowHeights(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    // Points to a local object, so the former settings are put back on both ways out.
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    KorCartella *cartella =
        percorso.isEmpty() ? nullptr : korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    // Null stands for two cases, no file or a file that does not open; only the second is reported
    // here.
    if (cartella == nullptr) {
        ToolMgr::SetImpostazioniBase(prima);
        if (!percorso.isEmpty())
            state.SkipWithError("the document does not open");
        return;
    }
    KorTableModel modello(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
    for (auto _ : state) {
        // A new view for each pass, so that no row height worked out earlier is reused. It is
        // destroyed at the end of the pass, after the time has been taken.
        auto vista = std::make_unique<KorTableView>();
        const auto inizio = std::chrono::steady_clock::now();
        vista->setModel(&modello);
        vista->updateRowHeights();
        state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
        // Asks for the height of the last row outside the measured time, so that the result of the
        // layout is used.
        benchmark::DoNotOptimize(vista->rowHeight(modello.rowCount() - 1));
    }
    state.counters["rows"] = modello.rowCount();
    strumenti.mgr.RilasciaCartella(cartella, false);
    ToolMgr::SetImpostazioniBase(prima);
}

BENCHMARK(BM_SetModelUpdateRowHeights)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
