/*
 * Walks small report trees with a RecordingVisitor and compares the log of its calls with the
 * expected order. Builder functions make the trees, and a table pairs them with the visitor's
 * settings: whether it wants page areas and which tags it prunes. Accept on the root drives the
 * whole walk, and the log then shows enter, leave, leaf and text calls in sequence. A last test
 * covers the table parts whose visiting order differs from the order in which they were added.
 */
#include "report/idocvisitor.h"

#include "recordingvisitor.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/headingnode.h"
#include "report/imagenode.h"
#include "report/linebreaknode.h"
#include "report/orderedlistnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "tests/support/casename.h"

using namespace Report;

namespace {

// Fills header, body, footer and watermark. The watermark is there to show that it stays out of
// the walk even when page areas are wanted.
std::unique_ptr<INode> DocumentWithPageAreas()
{
    auto document = std::make_unique<DocumentNode>();
    document->AddToHeader(new TextNode(QStringLiteral("head")));
    document->AddParagraph(QStringLiteral("body"), QString());
    document->AddToFooter(new FieldNode(QStringLiteral("page-nr")));
    document->SetWatermark(new TextNode(QStringLiteral("draft")));
    return document;
}

// Starts from an empty string, for which no span may appear in the log: the first call inside the
// paragraph is the line break.
std::unique_ptr<INode> ParagraphWithEmptyText()
{
    auto paragraph = std::make_unique<ParagraphNode>(QString());
    paragraph->AddLineBreak();
    paragraph->AddText(QStringLiteral("x"));
    return paragraph;
}

// The last row has a cell without text, which must still be entered and left with nothing in
// between.
std::unique_ptr<INode> TableWithColumnHeaderAndBody()
{
    auto table = std::make_unique<TableNode>();
    table->AddColumnNode();
    table->AddHeaderRow()->AddCell(QStringLiteral("h"), QString());
    table->AddRow()->AddCell(QStringLiteral("1"), QString());
    table->AddRow()->AddCell();
    return table;
}

// Mixes a nested section, a heading without children and a list, so the log shows both depth and
// the order among siblings.
std::unique_ptr<INode> NestedSections()
{
    auto section = std::make_unique<SectionNode>();
    section->AddSection()->AddText(QStringLiteral("inner"));
    section->AddChild(new Heading2Node);
    auto *list = new OrderedListNode;
    list->AddItem(QStringLiteral("i1"));
    section->AddChild(list);
    return section;
}

// build is a function and not a finished tree, so every case walks a fresh one. pruned holds the
// tags whose content the visitor declines: with "body" pruned the log is just "enter body, leave
// body".
struct WalkCase
{
    const char *name;
    std::function<std::unique_ptr<INode>()> build;
    bool pageAreas;
    QSet<QString> pruned;
    const char *calls;
};

class DocumentWalk : public ::testing::TestWithParam<WalkCase>
{};

} // namespace

// The walk starts at whatever node the builder returns, so a paragraph or a table works as root as
// well as a document.
TEST_P(DocumentWalk, VisitsInDocumentOrder)
{
    const WalkCase &c = GetParam();
    std::unique_ptr<INode> root = c.build();
    RecordingVisitor visitor(c.pageAreas, c.pruned);
    root->Accept(&visitor);
    EXPECT_EQ(visitor.Calls(), QString::fromUtf8(c.calls)) << c.name;
}

// Two rules show through the cases. Pruning skips what lies inside a node but never its leave
// call, so enter and leave stay paired. A table part that was not filled gives no calls, hence no
// caption or tfoot for a table with only header and body rows.
const WalkCase kWalkCases[] = {
    {"page areas around the body, never the watermark",
     DocumentWithPageAreas,
     true,
     {},
     "enter body, enter phead, enter span, text head, leave span, leave phead, enter p, enter "
     "span, "
     "text body, leave span, leave p, enter pfoot, enter field, leave field, leave pfoot, leave "
     "body"},
    {"page areas skipped",
     DocumentWithPageAreas,
     false,
     {},
     "enter body, enter p, enter span, text body, leave span, leave p, leave body"},
    {"pruned document still leaves",
     DocumentWithPageAreas,
     true,
     {QStringLiteral("body")},
     "enter body, leave body"},
    {"pruned text skips its text only",
     DocumentWithPageAreas,
     false,
     {QStringLiteral("span")},
     "enter body, enter p, enter span, leave span, leave p, leave body"},
    {"empty text is not visited, line break is a leaf",
     ParagraphWithEmptyText,
     true,
     {},
     "enter p, leaf br, enter span, text x, leave span, leave p"},
    {"table: column leaf, header, body; no caption or footer",
     TableWithColumnHeaderAndBody,
     true,
     {},
     "enter table, leaf col, enter thead, enter tr, enter td, enter span, text h, leave span, "
     "leave td, leave tr, leave thead, enter tbody, enter tr, enter td, enter span, text 1, "
     "leave span, leave td, leave tr, enter tr, enter td, leave td, leave tr, leave tbody, "
     "leave table"},
    {"pruned table",
     TableWithColumnHeaderAndBody,
     true,
     {QStringLiteral("table")},
     "enter table, leave table"},
    {"pruned rows keep the containers",
     TableWithColumnHeaderAndBody,
     true,
     {QStringLiteral("tr")},
     "enter table, leaf col, enter thead, enter tr, leave tr, leave thead, enter tbody, enter tr, "
     "leave tr, enter tr, leave tr, leave tbody, leave table"},
    {"nested sections, heading and list",
     NestedSections,
     true,
     {QStringLiteral("li")},
     "enter div, enter div, enter span, text inner, leave span, leave div, enter h2, leave h2, "
     "enter ol, enter li, leave li, leave ol, leave div"},
};
INSTANTIATE_TEST_SUITE_P(Trees,
                         DocumentWalk,
                         ::testing::ValuesIn(kWalkCases),
                         korvel::NomiCasi(&WalkCase::name));

// The parts are added as body, footer, caption and visited as caption, footer, body, so the order
// is fixed by the table and not by the calls that built it.
TEST(DocumentWalk, TableFooterComesBeforeBodyAndCaptionFirst)
{
    TableNode table;
    table.AddRow();
    table.AddFooterRow();
    table.SetCaption(new TextNode(QStringLiteral("c")));
    // Pruning rows and spans keeps the log down to the containers whose order matters here.
    RecordingVisitor visitor(true, {QStringLiteral("tr"), QStringLiteral("span")});
    table.Accept(&visitor);
    EXPECT_EQ(visitor.Calls(),
              QStringLiteral("enter table, enter caption, enter span, leave span, leave caption, "
                             "enter tfoot, enter tr, leave tr, leave tfoot, enter tbody, enter tr, "
                             "leave tr, leave tbody, leave table"));
}
