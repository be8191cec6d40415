// A report-sized cascade: parsing a 2,000-rule style sheet and computing the styles of a
// 100,000-node document (sections of tables with rows, cells and texts), cold and warm cache.
#include "bench/benchsupport.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/icssnode.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kRules = 2000;
// With these sizes a section has 4 nodes of its own (div, h2, span, table) and 111 rows of 9 nodes
// (the row, 4 cells, 4 texts), which makes 1003. A hundred sections and the body give 100,301
// nodes.
constexpr int kSections = 100;
constexpr int kRowsPerTable = 111;
constexpr int kCellsPerRow = 4;

// The least a node needs to be styled: tag, id, classes, pseudo-classes, parent and inline style
// are stored values, and nothing is worked out from the position in the tree. The fields are
// public because MakeDocument fills some of them after construction.
class Node : public Report::ICssNode
{
public:
    // Empty parts are skipped, so an empty class string gives an empty list and not a list with
    // one empty class. The parent is not owned; it is null for the root.
    Node(const QString &tag, const QString &classes, Node *parent)
        : m_tag(tag)
        , m_classes(classes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        , m_parent(parent)
    {}

    QString TagName() const override { return m_tag; }
    // Null means "no id". Otherwise the pointer leads to the member itself, so it is valid as long
    // as the node lives and its id is not replaced.
    const QString *GetId() const override { return m_id.isEmpty() ? nullptr : &m_id; }
    QStringList &GetClasses() override { return m_classes; }
    QStringList &GetPseudoClasses() override { return m_pseudoClasses; }
    ICssNode *GetParent() const override { return m_parent; }
    // Null for a node without an inline style, which is the case for nearly all of them; the node
    // keeps the ownership.
    Report::CssStyle *GetStyle() const override { return m_style.get(); }

    QString m_tag;
    QString m_id;
    QStringList m_classes;
    QStringList m_pseudoClasses;
    Node *m_parent;
    std::unique_ptr<Report::CssStyle> m_style;
};

// Flat storage in document order; parents come before their children.
struct Document
{
    // The nodes are held by pointer so that their addresses stay the same when the vector grows.
    // The parent links and the pointers returned by Add depend on that.
    std::vector<std::unique_ptr<Node>> nodes;

    Node *Add(const char *tag, const QString &classes, Node *parent)
    {
        nodes.push_back(std::make_unique<Node>(QString::fromLatin1(tag), classes, parent));
        return nodes.back().get();
    }
};

Document MakeDocument()
{
    Document doc;
    Node *body = doc.Add("body", QString(), nullptr);
    for (int s = 0; s < kSections; ++s) {
        Node *section = doc.Add("div", QStringLiteral("section s%1").arg(s % 7), body);
        Node *title = doc.Add("h2", QStringLiteral("title"), section);
        doc.Add("span", QString(), title);
        Node *table = doc.Add("table", QStringLiteral("tab"), section);
        for (int r = 0; r < kRowsPerTable; ++r) {
            // The total test comes first: rows 9, 19 and so on are odd too, but get "total" in
            // place of "odd". In a table of 111 rows that makes 11 total, 44 odd and 56 even rows.
            const QString rowClasses = r % 10 == 9 ? QStringLiteral("row total")
                                       : r % 2     ? QStringLiteral("row odd")
                                                   : QStringLiteral("row even");
            Node *row = doc.Add("tr", rowClasses, table);
            // The first row of each section has an id in steps of 20. The sheet has id rules for
            // numbers that leave 4 when divided by 8, so the odd sections meet one (section 1 has
            // id20) and the even ones do not (section 2 has id40).
            if (r == 0)
                row->m_id = QStringLiteral("id%1").arg(s * 20);
            for (int c = 0; c < kCellsPerRow; ++c) {
                // Column 0 is the label. As 13 is prime and the other columns are 1 to 3, an
                // amount is negative just when the row is a multiple of 13, which is 9 rows of a
                // table.
                Node *cell = doc.Add("td",
                                     c == 0              ? QStringLiteral("label")
                                     : (r * c) % 13 == 0 ? QStringLiteral("amount neg")
                                                         : QStringLiteral("amount"),
                                     row);
                // Set by hand, since Node does not derive pseudo-classes from its place among the
                // siblings.
                if (c == 0)
                    cell->m_pseudoClasses.append(QStringLiteral("first-child"));
                // Inline styles are sparse: the sums 0, 50 and 100 are reached by 9 cells of a
                // table, such as row 49 with column 1, so 900 in the whole document.
                if ((r + c) % 50 == 0) {
                    cell->m_style = std::make_unique<Report::CssStyle>();
                    cell->m_style->SetAttribute(Report::CssAttrWidth, QStringLiteral("30mm"));
                }
                doc.Add("span", QString(), cell);
            }
        }
    }
    return doc;
}

// One rule per pass, with eight shapes in turn, so 250 of each. No node of MakeDocument has a
// class of the form cN; the shapes that ask for one make the sheet larger without styling a node.
// The id shape matches through the ids in steps of 20.
QString MakeSheetText()
{
    QString text;
    for (int i = 0; i < kRules; ++i) {
        switch (i % 8) {
        case 0:
            text += QStringLiteral(".c%1 { color: red; font-weight: bold }\n").arg(i);
            break;
        case 1:
            text +=
                QStringLiteral("td.c%1 { padding: 1mm 2mm; border: 0.5pt solid black }\n").arg(i);
            break;
        case 2:
            // The section class wraps at 7 to stay within s0 to s6, the ones MakeDocument gives
            // out.
            text += QStringLiteral("div.s%1 tr.c%2 td { text-align: right; margin: 1mm }\n")
                        .arg(i % 7)
                        .arg(i);
            break;
        case 3:
            text +=
                QStringLiteral("tr.row td.amount.c%1 { font-size: 90%; color: #336699 }\n").arg(i);
            break;
        case 4:
            text +=
                QStringLiteral("#id%1 { background-color: silver; page-break-before: always }\n")
                    .arg(i);
            break;
        case 5:
            text += QStringLiteral("table.tab tr.total td%1 { font-weight: bold; border-top: thin "
                                   "solid black }\n")
                        .arg(i % 16 == 5 ? QStringLiteral(" !important") : QString());
            break;
        case 6:
            text += QStringLiteral("h2.c%1 span { font-size: 120%; font-style: italic }\n").arg(i);
            break;
        default:
            text += QStringLiteral("div.s%1 td.amount:first-child { text-align: right; font-size: "
                                   "0.9em; padding-right: 2mm }\n")
                        .arg(i % 7);
            break;
        }
    }
    return text;
}


// Building and destroying the sheet are part of the measured time, as a new one is needed for each
// parse: a reused sheet could carry rules over from the previous pass.
void BM_ParseSheet(benchmark::State &state)
{
    const QString text = MakeSheetText();
    for (auto _ : state) {
        Report::CssStyleSheet sheet;
        benchmark::DoNotOptimize(sheet.Parse(text));
    }
    state.counters["rules"] = kRules;
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_ParseSheet)->Unit(benchmark::kMillisecond);

// Cold means a sheet that has not yet computed a style. Each iteration therefore gets a new one,
// while the text and the document are shared by all of them.
void BM_ComputeStylesCold(benchmark::State &state)
{
    const QString text = MakeSheetText();
    const Document doc = MakeDocument();
    int computed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the sheet can be destroyed explicitly at the end of the
        // iteration while the clock is stopped.
        auto sheet = std::make_unique<Report::CssStyleSheet>();
        sheet->Parse(text);
        state.ResumeTiming();
        // Document order puts a parent's style before those of its children. The const on doc
        // covers the vector, not the nodes, so node.get() still gives the non-const pointer whose
        // GetClasses can be called.
        for (const auto &node : doc.nodes)
            benchmark::DoNotOptimize(sheet->GetComputedStyle(node.get()));
        // Has to be read before the reset below, which destroys the sheet.
        computed = sheet->ComputedStyleCount();
        state.PauseTiming();
        sheet.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = double(doc.nodes.size());
    state.counters["computed_styles"] = computed;
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_ComputeStylesCold)->Unit(benchmark::kMillisecond);

void BM_ComputeStylesWarm(benchmark::State &state)
{
    Report::CssStyleSheet sheet;
    sheet.Parse(MakeSheetText());
    const Document doc = MakeDocument();
    // This untimed pass computes each node's style once. The timed loop then asks the same sheet
    // for the same unchanged nodes, so it measures repeated lookups.
    for (const auto &node : doc.nodes)
        sheet.GetComputedStyle(node.get());
    for (auto _ : state) {
        for (const auto &node : doc.nodes)
            benchmark::DoNotOptimize(sheet.GetComputedStyle(node.get()));
    }
    state.counters["nodes"] = double(doc.nodes.size());
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_ComputeStylesWarm)->Unit(benchmark::kMillisecond);

} // namespace

// The stock main is enough here: it creates no Qt application object, and this benchmark works
// with Qt value types and the style classes alone.
BENCHMARK_MAIN();
