// Paginating a 10,000-row, 6-column table with a repeated header (about 200 A4 pages) on the
// recording device, and drawing the pages.
#include "bench/benchsupport.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/docview.h"
#include "base/reportview/layoutcontext.h"
#include "report/documentdocview.h"
#include "report/documentnode.h"
#include "report/mockdevice.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 6;
// A4 in points, the unit the style sheet below also uses for its margin and borders.
const QSizeF kA4(595.0, 842.0);


// The document and the sheet that styles it, kept together because the view is created from both.
// The trailing underscore keeps the name apart from the namespace Report.
struct Report_
{
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;

    Report_()
    {
        // The classes .head and .num take effect through the class names given to the header row
        // and to the amount cells below, so the names must stay equal.
        sheet.Parse(QStringLiteral("@page { margin: 36pt }"
                                   "table { border: 1pt solid black }"
                                   "td { border: 0.5pt solid gray } .num { text-align: right }"
                                   ".head { font-weight: bold; border-bottom: 1pt solid black }"));
        Report::TableNode *table = document.AddTable();
        Report::TableRowNode *head = table->AddHeaderRow(QStringLiteral("head"));
        for (int c = 0; c < kColumns; ++c)
            head->AddCell(QStringLiteral("Column %1").arg(c + 1), QString());
        for (int r = 0; r < kRows; ++r) {
            Report::TableRowNode *row = table->AddRow();
            row->AddCell(QString::number(1000 + r), QString());
            row->AddCell(QStringLiteral("Description of entry %1").arg(r), QString());
            row->AddCell(QStringLiteral("2026-%1-%2").arg(r % 12 + 1).arg(r % 28 + 1), QString());
            // The first three cells are written one by one, so the amounts start at column 3 and
            // fill the row up to kColumns.
            for (int c = 3; c < kColumns; ++c) {
                // The remainder is taken before the division, which keeps amounts under 1000.00.
                // Row 2, column 3: 74 + 3039 = 3113, shown as 31.13.
                row->AddCell(QString::number((r * 37 + c * 1013) % 100000 / 100.0, 'f', 2),
                             QStringLiteral("num"));
            }
        }
    }
};

// Built on the first call and then shared by both benchmarks, which call it ahead of their loops
// so that building is not timed. A change made to the report by one benchmark would be seen by the
// other.
Report_ &SharedReport()
{
    static Report_ report;
    return report;
}

void BM_TableLayout(benchmark::State &state)
{
    Report_ &report = SharedReport();
    int pages = 0;
    for (auto _ : state) {
        // Device, context and view are new in each pass, so no pass can reuse the layout of the
        // one before. Creating and destroying them is part of the measured time.
        Report::MockDevice device;
        Report::LayoutContext context;
        std::unique_ptr<Report::DocView> view =
            Report::CreateDocumentDocView(&report.document, &report.sheet);
        view->Layout(&device, &context, kA4, 0);
        pages = view->GetPageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["rows"] = kRows;
    state.counters["pages"] = pages;
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_TableLayout)->Unit(benchmark::kMillisecond);

void BM_TableLayoutAndDraw(benchmark::State &state)
{
    Report_ &report = SharedReport();
    qint64 calls = 0;
    for (auto _ : state) {
        Report::MockDevice device;
        Report::LayoutContext context;
        std::unique_ptr<Report::DocView> view =
            Report::CreateDocumentDocView(&report.document, &report.sheet);
        view->Layout(&device, &context, kA4, 0);
        // Reset in each pass, so the counter reports the calls of one pass and not a sum that
        // grows with the number of iterations.
        calls = 0;
        // Pages are numbered from 1, so the last page is GetPageCount() itself.
        for (int page = 1; page <= view->GetPageCount(); ++page) {
            view->DrawPage(&device, page);
            calls += device.GetCalls().size();
            // Emptied after each page. Otherwise size() would count the earlier pages again and
            // the recording would grow with the whole report.
            device.ClearCalls();
        }
        benchmark::DoNotOptimize(calls);
    }
    state.counters["device_calls"] = double(calls);
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_TableLayoutAndDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the arguments it knows from argv. Whatever is left is reported as an
    // error and nothing is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
