/*
 * Builds small tables in memory and checks where content lands, how columns are counted and who
 * destroys what. A table is seen in two ways: BaseNode::GetChildren shows its fixed containers,
 * while its own GetChildren shows the content of the body. Columns sit outside both views and are
 * reached by index. Ownership is checked by placing TrackedNode objects in a tree and reading
 * their counter afterwards.
 */
#include "report/tablenode.h"

#include "report/imagenode.h"
#include "report/paragraphnode.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"
#include "trackednode.h"

#include <gtest/gtest.h>

#include <vector>
#include "tests/support/casename.h"

using namespace Report;

namespace {

QStringList Tags(const QList<INode *> &nodes)
{
    QStringList tags;
    for (const INode *node : nodes)
        tags << node->TagName();
    return tags;
}

} // namespace

TEST(TableNode, NewTableHasFourContainersAndNoRows)
{
    TableNode table(QStringLiteral("grid"));
    EXPECT_EQ(Tags(table.BaseNode::GetChildren()),
              (QStringList{QStringLiteral("caption"),
                           QStringLiteral("thead"),
                           QStringLiteral("tfoot"),
                           QStringLiteral("tbody")}));
    EXPECT_TRUE(table.GetChildren().isEmpty());
    EXPECT_EQ(table.GetBody()->GetParent(), &table);
    EXPECT_EQ(table.ColumnCount(), 0);
    EXPECT_EQ(table.GetColumn(0), nullptr);
}

TEST(TableNode, ContentGoesIntoTheBody)
{
    TableNode table;
    TableRowNode *row = table.AddRow(QStringLiteral("group level1"));
    TextNode *text = table.AddText(QStringLiteral("loose"));
    EXPECT_EQ(row->GetParent(), table.GetBody());
    EXPECT_EQ(text->GetParent(), table.GetBody());
    EXPECT_EQ(table.GetChildren(), (QList<INode *>{row, text}));
    EXPECT_EQ(row->GetClasses(), (QStringList{QStringLiteral("group"), QStringLiteral("level1")}));

    TableRowNode *header = table.AddHeaderRow();
    TableRowNode *footer = table.AddFooterRow();
    // The null is expected to add nothing: the header keeps its single row, while the footer
    // reaches two with the extra node. Neither changes the table's own child list.
    table.AddToHeader(nullptr);
    table.AddToFooter(new TableRowNode);
    EXPECT_EQ(header->GetParent(), table.GetHeader());
    EXPECT_EQ(footer->GetParent(), table.GetFooter());
    EXPECT_EQ(table.GetHeader()->GetChildren().size(), 1);
    EXPECT_EQ(table.GetFooter()->GetChildren().size(), 2);
    EXPECT_EQ(table.GetChildren().size(), 2);
}

TEST(TableNode, ColumnsBelongToTheTableButAreNoChildren)
{
    TableNode table;
    TableColumnNode *first = table.AddColumnNode(QStringLiteral("amount"));
    auto *second = new TableColumnNode;
    table.AddColumn(second);
    table.AddColumn(nullptr);
    EXPECT_EQ(first->GetParent(), &table);
    EXPECT_EQ(table.GetColumn(0), first);
    EXPECT_EQ(table.GetColumn(1), second);
    EXPECT_EQ(table.GetColumn(2), nullptr);
    // Still the four containers: had the columns been stored as ordinary children, this would read
    // six.
    EXPECT_EQ(table.BaseNode::GetChildren().size(), 4);
}

struct SpanCase
{
    int columns;
    std::vector<quint16> spans;
    quint16 expected;
};

class TableNodeColumnCount : public ::testing::TestWithParam<SpanCase>
{};

TEST_P(TableNodeColumnCount, LargerOfColumnsAndWidestRow)
{
    const SpanCase &c = GetParam();
    TableNode table;
    for (int i = 0; i < c.columns; ++i)
        table.AddColumnNode();
    TableRowNode *row = table.AddRow();
    for (quint16 span : c.spans)
        row->AddCell(QString(), QString(), span);
    // This header cell sets a floor of one column, which is why the case with no columns and no
    // body cells expects 1.
    table.AddHeaderRow()->AddCell();
    EXPECT_EQ(table.ColumnCount(), c.expected);
}

// A span of 0 counts as one column, so {1, 3, 0} is 1 + 3 + 1 = 5 wide: it beats 2 declared
// columns but loses to 6. In the same way {0, 0} gives 2.
const SpanCase kSpanCases[] = {
    {2, {1, 3, 0}, 5},
    {0, {}, 1},
    {6, {1, 3, 0}, 6},
    {0, {0, 0}, 2},
};
// Two rows share the value 0 for columns; the row index in front keeps their names distinct, as
// 1_0 and 3_0, which GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Tables, TableNodeColumnCount, ::testing::ValuesIn(kSpanCases),
                         korvel::NomiCasi(&SpanCase::columns));

TEST(TableNode, ColumnCountCountsHeaderAndFooterRows)
{
    TableNode table;
    TableRowNode *footer = table.AddFooterRow();
    footer->AddCell();
    // The footer row is 1 + 4 = 5 wide against the body row's 1, so the footer decides the result.
    footer->AddCell(QString(), QString(), 4);
    table.AddRow()->AddCell();
    EXPECT_EQ(table.ColumnCount(), 5);
}

TEST(TableNode, SetCaptionReplacesThePreviousCaption)
{
    int destroyed = 0;
    TableNode table;
    table.SetCaption(new TrackedNode(&destroyed));
    auto *second = new TextNode(QStringLiteral("second"));
    table.SetCaption(second);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(table.GetCaption()->GetChildren(), QList<INode *>{second});
}

TEST(TableNode, DestroysColumnsAndRows)
{
    // Declared outside the block because tracked nodes write through this pointer as they die. The
    // three come from a column's child, a cell's child and a direct child of the header.
    int destroyed = 0;
    {
        TableNode table;
        auto *column = new TableColumnNode;
        column->AddChild(new TrackedNode(&destroyed));
        table.AddColumn(column);
        table.AddRow()->AddCell()->AddChild(new TrackedNode(&destroyed));
        table.AddToHeader(new TrackedNode(&destroyed));
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(TableNode, DeleteChildrenKeepsTheContainers)
{
    TableNode table;
    table.AddRow();
    table.AddHeaderRow();
    VirtualNode *body = table.GetBody();
    table.DeleteChildren();
    EXPECT_EQ(table.GetBody(), body);
    EXPECT_EQ(table.BaseNode::GetChildren().size(), 4);
    EXPECT_TRUE(table.GetChildren().isEmpty());
    EXPECT_TRUE(table.GetHeader()->GetChildren().isEmpty());
    EXPECT_NE(table.AddRow(), nullptr);
}

TEST(TableCellNode, ConstructorsAndSpans)
{
    TableCellNode empty(QString(), 2);
    // Text passed to the constructor yields a text child even for a null string, unlike the bare
    // AddCell below, whose cell has no children. Asserted because the next line indexes the list.
    ASSERT_EQ(empty.GetChildren().size(), 1);
    EXPECT_EQ(empty.GetChildren()[0]->GetText(), QString());
    EXPECT_EQ(empty.GetColumnSpan(), 2);
    EXPECT_EQ(empty.GetRowSpan(), 1);
    empty.SetColumnSpan(0);
    EXPECT_EQ(empty.GetColumnSpan(), 0);

    TableHeaderCellNode header(QStringLiteral("Total"), QStringLiteral("amount"), 1);
    EXPECT_EQ(header.TagName(), QStringLiteral("th"));
    EXPECT_EQ(header.GetText(), QStringLiteral("Total"));
    EXPECT_EQ(header.GetClasses(), QStringList{QStringLiteral("amount")});

    TableRowNode row;
    TableCellNode *cell = row.AddCell();
    EXPECT_EQ(cell->GetParent(), &row);
    EXPECT_TRUE(cell->GetChildren().isEmpty());
    EXPECT_EQ(cell->GetColumnSpan(), 1);
}

TEST(TableCellNode, SetTextReplacesAllContent)
{
    int destroyed = 0;
    TableCellNode cell;
    cell.AddParagraph(QStringLiteral("p"), QString());
    cell.AddChild(new ImageNode(QStringLiteral("/logo.png")));
    cell.AddChild(new TrackedNode(&destroyed));
    TextNode *text = cell.SetText(QStringLiteral("12.50"));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(cell.GetChildren(), QList<INode *>{text});
    EXPECT_EQ(cell.GetText(), QStringLiteral("12.50"));
}

TEST(TableNode, ColumnMovesToAnotherTable)
{
    int destroyed = 0;
    {
        TableNode first;
        TableNode second;
        TableColumnNode *column = first.AddColumnNode();
        column->AddChild(new TrackedNode(&destroyed));
        // Adding a column that already has a table moves it: the first table has to let go, or
        // both would destroy the same node at the end of the block. The count of 1 confirms a
        // single destruction.
        second.AddColumn(column);
        EXPECT_EQ(first.GetColumn(0), nullptr);
        EXPECT_EQ(second.GetColumn(0), column);
        EXPECT_EQ(column->GetParent(), &second);
    }
    EXPECT_EQ(destroyed, 1);
}
