// One screen of the table page over the Transactions of the 100,000-transaction
// double-entry document, repainted after a scroll to the first row, to row
// 126,000 and to the last row. Only the repaint is timed.
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// The clock is read by hand around the repaint, so building the document, showing the page and
// scrolling stay out of the reported time.
void BM_RepaintScreenAfterScroll(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, 100000);
    KorCartella *cartella = documento.cartella;
    if (cartella == nullptr)
        return;
    int riga = 0;
    {
        // The inner scope destroys the page before the document whose table it shows. riga is
        // declared outside so that it can still be reported afterwards.
        TabDatiView pagina(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
        pagina.resize(1200, 800);
        pagina.show();
        QCoreApplication::processEvents();
        KorTableModel *modello = pagina.GetModello();
        const int ultima = modello->rowCount() - 1;
        // A negative argument selects the last row, and any other is limited to it: 126000 on a
        // table of 500 rows gives row 499.
        riga = state.range(0) < 0 ? ultima : std::min(int(state.range(0)), ultima);
        pagina.GetTableView()->setCurrentIndex(modello->index(riga, 0));
        pagina.GetTableView()->scrollTo(modello->index(riga, 0), QAbstractItemView::PositionAtTop);
        // Handles the events left by the scroll now, so that they do not fall into the first
        // measured pass.
        QCoreApplication::processEvents();
        for (auto _ : state) {
            const auto inizio = std::chrono::steady_clock::now();
            // repaint() paints before it returns. update() would only queue the painting, and the
            // clock would stop too early.
            pagina.GetTableView()->viewport()->repaint();
            state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
        }
        state.counters["rows"] = modello->rowCount();
    }
    state.counters["row"] = riga;
}

BENCHMARK(BM_RepaintScreenAfterScroll)
    ->Arg(0)
    ->Arg(126000)
    ->Arg(-1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
