// Writes a 10,000-row, 6-column table report as a PDF file, the whole road from the document
// to the file, and reports the file size and the process's peak memory.
#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/reportpdfout.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace {

std::unique_ptr<Report::DocumentNode> MakeTableReport(int rows)
{
    using namespace Report;
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Journal"));
    auto *footer = new ParagraphNode;
    footer->AddText(QStringLiteral("Page "));
    footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
    doc->AddToFooter(footer);
    TableNode *table = doc->AddTable(QStringLiteral("journal"));
    for (int c = 0; c < 6; ++c)
        table->AddColumnNode();
    TableRowNode *header = table->AddHeaderRow();
    for (const char *title : {"Date", "Doc", "Description", "Debit", "Credit", "Amount"})
        header->AddCell(QString::fromLatin1(title), QString());
    for (int i = 0; i < rows; ++i) {
        TableRowNode *row = table->AddRow();
        row->AddCell(QStringLiteral("2026-%1-%2").arg(1 + i % 12).arg(1 + i % 28), QString());
        row->AddCell(QString::number(1000 + i), QString());
        row->AddCell(QStringLiteral("Transaction number %1 of the journal").arg(i), QString());
        row->AddCell(QStringLiteral("%1").arg(1000 + i % 97), QStringLiteral("amount"));
        row->AddCell(QStringLiteral("%1").arg(2000 + i % 89), QStringLiteral("amount"));
        row->AddCell(QStringLiteral("%1.%2").arg(i * 3).arg(i % 100, 2, 10, QLatin1Char('0')),
                     QStringLiteral("amount"));
    }
    return doc;
}

void BM_TablePdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.pdf"));
    int pages = 0;
    for (auto _ : state) {
        auto doc = MakeTableReport(int(state.range(0)));
        Report::CssStyleSheet sheet;
        sheet.Parse(QStringLiteral("body { font-family: Helvetica; font-size: 9pt; }"
                                   " td.amount { text-align: right; }"));
        Report::ReportPdfOut out;
        out.Write(doc.get(), &sheet, nullptr);
        if (!out.WriteToFile(file))
            state.SkipWithError("the PDF could not be written");
        pages = out.GetPagesWritten();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages"] = pages;
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024.0;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TablePdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
