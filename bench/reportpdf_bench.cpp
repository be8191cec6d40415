// Writes a table report of 6 columns and the given rows as a PDF file, the whole road from the
// document to the file, and reports the file size and the peak memory of that run.
// One size: --benchmark_filter=BM_TablePdf/100000
#include "bench/benchsupport.h"
#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/reportpdfout.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {



// withTotal: the footer reads "Page n of total".
std::unique_ptr<Report::DocumentNode> MakeTableReport(int rows, bool withTotal)
{
    using namespace Report;
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Journal"));
    // The footer nodes are created with plain new and handed on through AddChild and AddToFooter;
    // nothing in this function deletes them.
    auto *footer = new ParagraphNode;
    footer->AddText(QStringLiteral("Page "));
    footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
    if (withTotal) {
        footer->AddText(QStringLiteral(" of "));
        footer->AddChild(new FieldNode(QStringLiteral("total-pages")));
    }
    doc->AddToFooter(footer);
    TableNode *table = doc->AddTable(QStringLiteral("journal"));
    for (int c = 0; c < 6; ++c)
        table->AddColumnNode();
    TableRowNode *header = table->AddHeaderRow();
    for (const char *title : {"Date", "Doc", "Description", "Debit", "Credit", "Amount"})
        header->AddCell(QString::fromLatin1(title), QString());
    for (int i = 0; i < rows; ++i) {
        TableRowNode *row = table->AddRow();
        // Month and day run on separate cycles, i % 12 and i % 28. Stopping at 28 keeps the day
        // valid in February too. Row 13 gives 2026-2-14; single digits are not padded.
        row->AddCell(QStringLiteral("2026-%1-%2").arg(1 + i % 12).arg(1 + i % 28), QString());
        row->AddCell(QString::number(1000 + i), QString());
        row->AddCell(QStringLiteral("Transaction number %1 of the journal").arg(i), QString());
        row->AddCell(QStringLiteral("%1").arg(1000 + i % 97), QStringLiteral("amount"));
        row->AddCell(QStringLiteral("%1").arg(2000 + i % 89), QStringLiteral("amount"));
        // The fraction is padded to two digits, so row 5 gives 15.05 and row 123 gives 369.23.
        // Without the padding row 5 would read 15.5, another amount.
        row->AddCell(QStringLiteral("%1.%2").arg(i * 3).arg(i % 100, 2, 10, QLatin1Char('0')),
                     QStringLiteral("amount"));
    }
    return doc;
}

// Shared body of both benchmarks. Building the rows and parsing the sheet happen inside the timed
// loop, so the reported time covers them as well as the layout and the writing.
void RunTablePdf(benchmark::State &state, bool withTotal)
{
    // The folder is deleted with its contents when dir goes out of scope, so the copy to keep and
    // the file size have to be taken before this function returns.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.pdf"));
    int pages = 0;
    // The reset comes before the baseline and the loop, so that the high-water mark read
    // afterwards belongs to this size. Its result decides further down which source the peak is
    // taken from.
    const bool reset = ResetPeakRss();
    const double before = StatusBytes("VmRSS");
    for (auto _ : state) {
        auto doc = MakeTableReport(int(state.range(0)), withTotal);
        Report::CssStyleSheet sheet;
        sheet.Parse(QStringLiteral("body { font-family: Helvetica; font-size: 9pt; }"
                                   " td.amount { text-align: right; }"));
        Report::ReportPdfOut out;
        out.Write(doc.get(), &sheet, nullptr);
        if (!out.WriteToFile(file))
            state.SkipWithError("the PDF could not be written");
        pages = out.GetPagesWritten();
    }
    // KORVEL_BENCH_KEEP=folder keeps the file, to compare two builds.
    const QString keep = qEnvironmentVariable("KORVEL_BENCH_KEEP");
    if (!keep.isEmpty()) {
        // The name carries the row count and the variant: 10000 rows with the total give
        // tablepdf_10000_total.pdf, so the two benchmarks do not overwrite each other's copy.
        const QString copy = QDir(keep).filePath(
            QStringLiteral("tablepdf_%1%2.pdf").arg(state.range(0)).arg(withTotal ? "_total" : ""));
        // QFile::copy refuses to replace an existing file, so a copy left by an earlier run has to
        // go first.
        QFile::remove(copy);
        QFile::copy(file, copy);
    }
    // Without the reset the peak is the process's, earlier sizes included.
    double peak = reset ? StatusBytes("VmHWM") : -1.0;
    // A negative peak stands for "no value from the high-water mark". On Linux getrusage gives
    // ru_maxrss in KiB, hence the factor 1024 to get bytes like the other branch.
    if (peak < 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peak = double(usage.ru_maxrss) * 1024.0;
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["pages"] = pages;
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024.0;
    state.counters["peak_rss_MB"] = peak / (1024.0 * 1024.0);
    // Growth of the process over the baseline, divided by the rows. It includes costs that do not
    // depend on the rows, so small sizes show a higher figure: 10 MB of growth is about 10,000
    // bytes a row at 1000 rows. Without a baseline the counter is left out.
    if (before >= 0)
        state.counters["bytes_per_row"] = (peak - before) / double(state.range(0));
}
void BM_TablePdf(benchmark::State &state)
{
    RunTablePdf(state, false);
}
// One iteration per size: each run builds and writes a single document, and the peak is not mixed
// with that of a repeated run.
BENCHMARK(BM_TablePdf)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The page total takes a counting layout ahead of the drawing one.
void BM_TablePdfPageOfTotal(benchmark::State &state)
{
    RunTablePdf(state, true);
}
BENCHMARK(BM_TablePdfPageOfTotal)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
