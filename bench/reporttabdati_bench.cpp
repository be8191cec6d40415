// Prints a 100,000-row, 6-column table view as a report: Crea builds the document and its
// style rules, then the PDF output lays it out and writes the file. Reports the pages, the
// file size and the process's peak memory. The PageTotal variant ends the footer with the page
// total, which lays the report out once more to count its pages.
#include "bench/benchsupport.h"
#include "bench/tabellareportbench.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "system/carrotonda.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace {


void StampaTabella(benchmark::State &state, bool pageTotal)
{
    ImpostazioniBase impostazioni;
    impostazioni.FontName = QStringLiteral("Helvetica");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    KorCartella cartella;
    KDTabDati *tabella = korvelbench::CreaTabellaReport(cartella, int(state.range(0)));
    state.counters["table_rss_MB"] = PeakRssMb();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("transactions.pdf"));
    int pages = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        korvelbench::CreaReportTabella(tabella, doc, sheet);
        if (pageTotal) {
            auto *total = new Report::ParagraphNode(QStringLiteral("of"));
            total->AddChild(new Report::FieldNode(QStringLiteral("total-pages")));
            doc.AddToFooter(total);
        }
        state.counters["crea_ms"] = double(timer.elapsed());
        state.counters["crea_rss_MB"] = PeakRssMb();

        pages = korvelbench::ScriviPdfReport(doc, sheet, file);
        if (pages < 0)
            state.SkipWithError("the PDF could not be written");
    }
    // KORVEL_BENCH_KEEP=folder keeps the file, to compare two builds.
    const QString keep = qEnvironmentVariable("KORVEL_BENCH_KEEP");
    if (!keep.isEmpty()) {
        const QString name = QStringLiteral("reporttabdati%1-%2.pdf")
                                 .arg(pageTotal ? QStringLiteral("-total") : QString())
                                 .arg(state.range(0));
        const QString copy = QDir(keep).filePath(name);
        QFile::remove(copy);
        QFile::copy(file, copy);
    }
    state.counters["pages"] = pages;
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024.0;
    state.counters["peak_rss_MB"] = PeakRssMb();
    ToolMgr::SetImpostazioniBase(nullptr);
}
void BM_ReportTabDatiPdf(benchmark::State &state)
{
    StampaTabella(state, false);
}
BENCHMARK(BM_ReportTabDatiPdf)
    ->Arg(100000)
    ->Arg(10000)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ReportTabDatiPdfPageTotal(benchmark::State &state)
{
    StampaTabella(state, true);
}
BENCHMARK(BM_ReportTabDatiPdfPageTotal)
    ->Arg(100000)
    ->Arg(10000)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
