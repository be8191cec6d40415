// The styles of a 250,000-cell report table (25,000 rows of 10 cells) computed by a new
// style sheet of 50 rules that all concern cells: every cell is matched against each of
// them. Target: under 1 s.
#include "bench/benchsupport.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRows = 25000;
constexpr int kCellsPerRow = 10;
constexpr int kRules = 50;

// The document and, beside it, the cells in row order: cell c of row r is at index r * 10 + c. The
// timed loop can thus visit the cells without walking the tree.
struct Tabella
{
    Report::DocumentNode documento;
    std::vector<Report::TableCellNode *> celle;

    Tabella()
    {
        Report::TableNode *tabella = documento.AddTable(QStringLiteral("grid"));
        celle.reserve(kRows * kCellsPerRow);
        for (int r = 0; r < kRows; ++r) {
            // A row has one class: "total" for each tenth row, otherwise r0 to r6. Row 9 is total
            // and row 10 is r3.
            Report::TableRowNode *riga =
                tabella->AddRow(r % 10 == 9 ? QStringLiteral("total") : QStringLiteral("r%1").arg(r % 7));
            for (int c = 0; c < kCellsPerRow; ++c) {
                // The product is 0 in the whole first row and in column 0, so those cells are
                // negative; elsewhere it takes a row divisible by 13. The check in the benchmark
                // relies on this for row 0, column 3.
                const QString classi = (r * c) % 13 == 0 ? QStringLiteral("c%1 amount neg").arg(c)
                                                         : QStringLiteral("c%1 amount").arg(c);
                celle.push_back(riga->AddCell(QString(), classi, 1));
            }
        }
    }
};

// Rules over cells of every selector kind: element, class, compound, descendant.
void AggiungiRegole(Report::CssStyleSheet &foglio)
{
    for (int i = 0; i < kRules; ++i) {
        Report::CssStyle *stile = nullptr;
        switch (i % 5) {
        case 0:
            // Here i is a multiple of 5, so i % 10 gives 0 or 5: the ten rules of this shape share
            // the selectors td.c0 and td.c5 and differ in their padding.
            stile = foglio.AddStyle(QStringLiteral("td.c%1").arg(i % kCellsPerRow));
            stile->SetAttributeByName(QStringLiteral("padding"), QStringLiteral("%1pt").arg(i % 4));
            break;
        case 1:
            stile = foglio.AddStyle(QStringLiteral("tr.r%1 td").arg(i % 7));
            // The number is written as six hex digits with leading zeros: rule 1 gives 5000, which
            // is #001388. The largest, from rule 46, still fits.
            stile->SetAttributeByName(QStringLiteral("color"), QStringLiteral("#%1").arg(i * 5000, 6, 16, QLatin1Char('0')));
            break;
        case 2:
            stile = foglio.AddStyle(QStringLiteral("table.grid td.amount.c%1").arg(i % kCellsPerRow));
            stile->SetAttributeByName(QStringLiteral("text-align"), QStringLiteral("right"));
            break;
        case 3:
            // The columns reached are 3 and 8. Two classes outrank the one class and two elements
            // of the "tr.rN td" rules under CSS specificity, so a negative cell of column 3 is red
            // even where its row has a colour rule.
            stile = foglio.AddStyle(QStringLiteral(".neg.c%1").arg(i % kCellsPerRow));
            stile->SetAttributeByName(QStringLiteral("color"), QStringLiteral("red"));
            break;
        default:
            // Rules 4, 14 and so on apply to all cells, rules 9, 19 and so on to those of the
            // total rows.
            stile = foglio.AddStyle(i % 2 ? QStringLiteral("tr.total td") : QStringLiteral("td"));
            stile->SetAttributeByName(QStringLiteral("border-bottom"), QStringLiteral("0.5pt solid black"));
            break;
        }
    }
}

void BM_CurrentStyleOfEveryCell(benchmark::State &state)
{
    const Tabella tabella;
    // Read before the loop, so that the figure shows how busy the machine was without this
    // benchmark's own work.
    const double caricoPrima = CaricoMacchina();
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new sheet per iteration, so that no style computed earlier is reused. Filling it falls
        // in the paused part; its destruction comes after the last ResumeTiming and counts in the
        // benchmark's time, but not in cpu_ms.
        Report::CssStyleSheet foglio;
        AggiungiRegole(foglio);
        const double inizio = SecondiCpu();
        state.ResumeTiming();
        for (Report::TableCellNode *cella : tabella.celle)
            benchmark::DoNotOptimize(foglio.GetComputedStyle(cella));
        state.PauseTiming();
        // Taken before the check below, whose own style lookup would otherwise be added to the CPU
        // time.
        cpu += SecondiCpu() - inizio;
        // The rules reached the cells: the negative amount of column 3 is red.
        const QString *colore =
            foglio.GetComputedStyle(tabella.celle[3])->GetAttribute(Report::CssAttrColor);
        if (!colore || *colore != QLatin1String("red"))
            state.SkipWithError("the rules did not reach the cells");
        state.ResumeTiming();
    }
    state.counters["cells"] = double(tabella.celle.size());
    state.counters["cpu_ms"] = 1000.0 * cpu / double(state.iterations());
    state.counters["load"] = caricoPrima;
}
BENCHMARK(BM_CurrentStyleOfEveryCell)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The application object exists before the benchmarks start and lives until they have
    // finished.
    QCoreApplication app(argc, argv);
    return EseguiBenchmark(argc, argv);
}
