// Opening the 100,000-transaction double-entry document in the main window as
// the user does (kor80::open: read, window, every table's page), timed until
// the window is shown and painted, with the process CPU time beside it.
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/mainwindow/kor80.h"
#include "ui/docwindow/kordatawindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

// CPU time of the whole process, summed over its threads, so it can exceed the elapsed time when
// several threads work at once. The value has meaning only as a difference between two calls.
double CpuSecondi()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_Kor80Open(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    impostazioni.CheckForProgramUpdate = false;
    impostazioni.DownloadNews = false;
    // The settings and the wait tool installed below are local objects, so each way out of this
    // function must first put the former settings back and clear the wait tool.
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    WaitTool attesa;
    ToolMgr::SetWaitTool(&attesa);
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    if (percorso.isEmpty()) {
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetImpostazioniBase(prima);
        return;
    }
    double cpu = 0;
    {
        // The inner block destroys the window before the settings and the wait tool are taken
        // away, so the window has both for its whole life.
        kor80 finestra;
        finestra.initMainWindow();
        finestra.resize(1200, 800);
        finestra.show();
        // Handles the events of showing the empty window now, so that they do not count in the
        // first opening.
        QCoreApplication::processEvents();
        for (auto _ : state) {
            const double cpuInizio = CpuSecondi();
            const auto inizio = std::chrono::steady_clock::now();
            if (!finestra.open(percorso)) {
                state.SkipWithError("the document does not open");
                break;
            }
            KorDataWindow *kdw = finestra.GetWindowManager()->currentKorWindow();
            // repaint paints at once instead of leaving a request in the event queue, so the
            // painting falls inside the measured time.
            kdw->repaint();
            finestra.repaint();
            QCoreApplication::processEvents();
            // The time is taken before the document window is closed, which keeps the closing out
            // of both the elapsed and the CPU figure.
            state.SetIterationTime(
                korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
            cpu += CpuSecondi() - cpuInizio;
            // Deleting the parent deletes the document window with it. processEvents called from
            // here would not carry out pending deleteLater requests, so they are sent explicitly
            // and nothing of this document is left for the next pass.
            delete kdw->parentWidget();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // kAvgIterations divides the sum by the number of passes: 6 CPU seconds over 3 openings show
    // as 2.
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    ToolMgr::SetWaitTool(nullptr);
    ToolMgr::SetImpostazioniBase(prima);
}

BENCHMARK(BM_Kor80Open)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
