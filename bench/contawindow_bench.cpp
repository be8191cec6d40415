// The accounting window over the 100,000-transaction double-entry document,
// offscreen: the Transactions page shown after the open, one screen repainted
// after Page Down, and "Check accounting" through the window's command
// against the accounting's check alone.
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/finestracontabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

// Both the dialog replacement and the direct call take their options from here, so the two timed
// checks do the same work. Options not set here keep their defaults.
Parametri_ControllaConta Verifiche()
{
    Parametri_ControllaConta p;
    p.checkTansactions = true;
    p.checkAccounts = true;
    return p;
}

// Accepts the check dialog with the options above.
class DialoghiOk : public IDialoghiConta
{
public:
    // Fills in the options and reports acceptance at once, so the command goes on without waiting
    // for a user.
    bool ControllaConta(ContBase *, Parametri_ControllaConta &parametri, QWidget *) override
    {
        parametri = Verifiche();
        return true;
    }
};

using Ambiente = korvelbench::AmbienteFinestraConta;

void BM_ContaWindowTransactionsShown(benchmark::State &state)
{
    Ambiente ambiente(state);
    if (ambiente.percorso.isEmpty())
        return;
    int righe = 0;
    for (auto _ : state) {
        // With manual time only the span passed to SetIterationTime is reported: opening the
        // document and its window, showing the page, painting it and handling the pending events.
        const auto inizio = Orologio::now();
        ContaBaseWindow *finestra = ambiente.Apri();
        if (!finestra) {
            state.SkipWithError("the accounting window does not open");
            break;
        }
        TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        if (!pagina) {
            state.SkipWithError("no Transactions page");
            break;
        }
        // repaint paints at once, while update would only queue the painting; the events still
        // pending are handled next, inside the measured span.
        pagina->GetTableView()->viewport()->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(Secondi(Orologio::now() - inizio));
        // Taken before Chiudi, while the page and its table still exist.
        righe = pagina->GetTabDati()->GetNumeroRighe();
        state.PauseTiming();
        ambiente.Chiudi();
        state.ResumeTiming();
    }
    state.counters["rows"] = righe;
}

void BM_ContaWindowPageDownRepaint(benchmark::State &state)
{
    Ambiente ambiente(state);
    if (ambiente.percorso.isEmpty())
        return;
    // The document is opened once and stays open for all iterations, since only the repaint is
    // measured.
    ContaBaseWindow *finestra = ambiente.Apri();
    TabDatiView *pagina =
        finestra ? finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (!pagina) {
        state.SkipWithError("no Transactions page");
        return;
    }
    // A full screen of rows: the window fills the 1200 x 800 area.
    finestra->parentWidget()->showMaximized();
    // Lets the new size reach the table before scrolling, because the length of a page step
    // depends on the visible height.
    QCoreApplication::processEvents();
    KorTableView *vista = pagina->GetTableView();
    vista->setFocus();
    vista->setCurrentIndex(vista->model()->index(0, 1));
    QCoreApplication::processEvents();
    QScrollBar *barra = vista->verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        // One screen down, as Page Down scrolls it.
        if (barra->value() >= barra->maximum())
            barra->setValue(0);
        // Moves by one page step and stops at the maximum. Having reached the end, the bar was put
        // back to 0 above, so the view still moves before each repaint. Scrolling and its events
        // come before the clock starts.
        barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const auto inizio = Orologio::now();
        vista->viewport()->repaint();
        state.SetIterationTime(Secondi(Orologio::now() - inizio));
    }
    state.counters["top_row"] = vista->rowAt(0);
    state.counters["screen_rows"] = barra->pageStep();
}

void BM_ContaWindowCheckAccounting(benchmark::State &state)
{
    Ambiente ambiente(state);
    if (ambiente.percorso.isEmpty())
        return;
    DialoghiOk ok;
    IDialoghiConta::Set(&ok);
    double soloControllo = 0;
    double comando = 0;
    // Each run on a freshly opened document, the two kinds alternating in
    // order, so that neither inherits the other's computed data.
    int giro = 0;
    for (auto _ : state) {
        // Index 0 holds the time of the accounting's check alone, index 1 that of the window's
        // command.
        double tempi[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            // When giro is 0 the direct check runs first and the command second; when it is 1 the
            // order is reversed. Over the four registered iterations each kind goes first twice.
            const bool perComando = (k + giro) % 2 == 1;
            ContaBaseWindow *finestra = ambiente.Apri();
            ContBase *conta = finestra ? finestra->GetContBase() : nullptr;
            if (!conta) {
                state.SkipWithError("the accounting window does not open");
                return;
            }
            const auto t0 = Orologio::now();
            if (perComando)
                finestra->ControllaConta();
            else
                conta->ControllaConta(Verifiche());
            tempi[perComando ? 1 : 0] = Secondi(Orologio::now() - t0);
            // Empties the messages of this check so that the next one does not start with them;
            // this and the closing are outside the measured span.
            ambiente.strumenti.msgMgr.ClearList(true);
            ambiente.Chiudi();
        }
        ++giro;
        soloControllo += tempi[0];
        comando += tempi[1];
        // The reported time is the command's; the direct check appears only in the counters.
        state.SetIterationTime(tempi[1]);
    }
    IDialoghiConta::Set(nullptr);
    // The sums become mean seconds per iteration.
    const double n = double(state.iterations());
    state.counters["check_s"] = soloControllo / n;
    state.counters["command_s"] = comando / n;
    // Shows what the window adds: 3 s for the command against 2 s for the check gives 1.5. A zero
    // sum gives 0 instead of a division by zero.
    state.counters["ratio"] = soloControllo > 0 ? comando / soloControllo : 0;
}

BENCHMARK(BM_ContaWindowTransactionsShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
// Fifty repaints share one opened document, while the other two benchmarks open it anew in each
// iteration and run only a few.
BENCHMARK(BM_ContaWindowPageDownRepaint)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContaWindowCheckAccounting)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace

// Widgets need a QApplication, which BENCHMARK_MAIN does not create, so the run goes through
// EseguiBenchmarkWidget.
int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
