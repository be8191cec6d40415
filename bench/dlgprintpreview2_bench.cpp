// The print preview of a 100,000-row, 6-column table report: the time until the shared
// window shows its first page, until every page is laid out, the repaint of a jump to the last
// page once laid out, and the process's peak memory. Wall times depend on the machine's load;
// CPU seconds are given too.
#include "bench/benchsupport.h"
#include "bench/tabellareportbench.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/reporttabdati.h"
#include "system/carrotonda.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/preview/printpreviewview.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_PrintPreview(benchmark::State &state)
{
    ImpostazioniBase impostazioni;
    impostazioni.FontName = QStringLiteral("Helvetica");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    WaitTool attesa;
    WaitTool::SetInstance(&attesa);
    KorCartella cartella;
    KDTabDati *tabella = korvelbench::CreaTabellaReport(cartella, int(state.range(0)));
    const Vista vista = tabella->GetListaViste().GetCampi();

    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = SecondiCpu();
        auto doc = QSharedPointer<Report::DocumentNode>::create();
        auto sheet = QSharedPointer<Report::CssStyleSheet>::create();
        Report::ReportTabDati report(
            tabella, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine),
            QStringLiteral("Company"), QStringLiteral("2026"), nullptr);
        report.SetDefStampa(vista.GetDefStampa());
        report.Crea(doc.get(), sheet.get(), QSizeF(), QMarginsF());
        state.counters["crea_ms"] = double(timer.elapsed());

        const qint64 mostra = timer.elapsed();
        DlgPrintPreview2 *w = DlgPrintPreview2::showPreview(doc, sheet, QString());
        PrintPreviewView *anteprima = w->GetPreviewWidget();
        while (anteprima->pageCount() == 0 && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        state.counters["first_page_ms"] = double(timer.elapsed());
        state.counters["shown_first_page_ms"] = double(timer.elapsed() - mostra);
        state.counters["first_page_cpu_s"] = SecondiCpu() - cpu;
        state.counters["rss_MB"] = PeakRssMb();
        // The other pages follow on the event loop.
        while (!w->IsLayoutComplete() && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        state.counters["all_pages_ms"] = double(timer.elapsed());
        state.counters["pages"] = anteprima->pageCount();

        // A jump to the last page, repainted.
        timer.restart();
        anteprima->setCurrentPage(anteprima->pageCount());
        anteprima->viewport()->repaint();
        QCoreApplication::processEvents();
        state.counters["jump_last_ms"] = double(timer.elapsed());
        state.counters["peak_rss_MB"] = PeakRssMb();
        DlgPrintPreview2::closePreview();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WaitTool::SetInstance(nullptr);
    ToolMgr::SetImpostazioniBase(nullptr);
}
BENCHMARK(BM_PrintPreview)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
