// A script report of the first 100,000 rows of the Transactions table of the
// large double-entry benchmark document (five cells a row) built on the
// QtScript engine, then shown in the print preview: the time to build it and
// the time until the preview shows its first page. Wall times depend on the
// machine's load; CPU seconds are given too. In the same run, on the same
// processors, the table report of a 100,000-row table is built (Crea) as the
// comparable: table_build_ms and build_ratio, the script's build time to it.
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/korscript.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/tabellareportbench.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptreportcore.h"
#include "report/documentnode.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/preview/printpreviewview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScriptValue>

#include <benchmark/benchmark.h>

namespace {

const char kScript[] = R"(
var t = Korvel.document.table('Transactions');
var report = Korvel.Report.newReport('Transactions');
var table = report.addTable('transactions');
var header = table.getHeader().addRow();
var columns = ['Date', 'Doc', 'Description', 'AccountDebit', 'Amount'];
for (var c = 0; c < columns.length; c++)
    header.addCell(columns[c]);
var n = Math.min(t.rowCount, 100000);
for (var i = 0; i < n; i++) {
    var row = table.addRow();
    for (var c = 0; c < columns.length; c++)
        row.addCell(t.value(i, columns[c]));
}
Korvel.Report.preview(report, Korvel.Report.newStyleSheet());
n;
)";

void BM_ScriptReport(benchmark::State &state)
{
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    ImpostazioniBase impostazioni;
    impostazioni.FontName = QStringLiteral("Helvetica");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    WaitTool attesa;
    WaitTool::SetInstance(&attesa);
    QSharedPointer<Report::DocumentNode> documento;
    QSharedPointer<Report::CssStyleSheet> foglio;
    ScriptReportCore::SetAnteprima([&](QSharedPointer<Report::DocumentNode> d,
                                       QSharedPointer<Report::CssStyleSheet> f,
                                       const QString &,
                                       QSharedPointer<IFileProvider>) {
        documento = d;
        foglio = f;
    });
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        double cpu = SecondiCpu();
        {
            KorScript engine;
            auto *korvel = new ScriptObjects::Korvel(&engine);
            korvel->setDocument(doc.cartella);
            const QScriptValue esito = engine.evaluate(QString::fromLatin1(kScript));
            if (engine.hasUncaughtException() || !documento) {
                state.SkipWithError("the script failed");
                break;
            }
            state.counters["rows"] = esito.toNumber();
        }
        state.counters["build_ms"] = double(timer.elapsed());
        state.counters["build_cpu_s"] = SecondiCpu() - cpu;

        timer.restart();
        cpu = SecondiCpu();
        DlgPrintPreview2 *w = DlgPrintPreview2::showPreview(documento, foglio, QString());
        PrintPreviewView *anteprima = w->GetPreviewWidget();
        while (anteprima->pageCount() == 0 && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        state.counters["first_page_ms"] = double(timer.elapsed());
        state.counters["first_page_cpu_s"] = SecondiCpu() - cpu;
        state.counters["peak_rss_MB"] = PeakRssMb();
        DlgPrintPreview2::closePreview();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        documento.reset();
        foglio.reset();
    }
    const korvelbench::TempiTabellaReport tabella = korvelbench::StampaTabellaReport(100000);
    state.counters["table_build_ms"] = 1000.0 * tabella.costruzione;
    state.counters["build_ratio"] =
        tabella.costruzione > 0 ? state.counters["build_ms"] / (1000.0 * tabella.costruzione) : 0.0;
    ScriptReportCore::SetAnteprima({});
    WaitTool::SetInstance(nullptr);
    ToolMgr::SetImpostazioniBase(nullptr);
}
BENCHMARK(BM_ScriptReport)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
