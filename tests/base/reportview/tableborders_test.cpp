/*
 * Lays out small tables and inspects the grid of border segments that the table view computes,
 * where neighbouring cells, rows, columns and the table compete for one shared line. A test adds
 * nodes to the fixture's table, runs LayOut, and then compares segment positions with the view's
 * column lines and row heights. Positions are taken from the view instead of being written as
 * constants, so the tests pin down which lines exist and how wide they are. One test draws the
 * table to look at background fills.
 */
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/tableview.h"
#include "report/mockdevice.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Report;

namespace {

// Tables of one-character cells, 6 wide and 10 high at the mock device's metrics.
class BorderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first rule removes borders everywhere, so a segment found later was asked for by one
        // of the classes. The tbody colour is there for the fill test and does not affect the
        // grid.
        sheet.Parse(QStringLiteral(
            "* { border-width: 0 } table { font-size: 10; font-family: arial; color: black }"
            "td { padding: 0 }"
            ".frame { border: 1pt solid black } .thin { border: 0.5pt solid black }"
            ".thickbottom { border-bottom: 2pt solid black }"
            ".hideleft { border-left-style: hidden } .hideright { border-right-style: hidden }"
            ".onlyright { border-right: 1pt solid black }"
            ".colleft { border-left: 1pt solid black } .hidden { display: none }"
            ".red { background-color: red } .blue { background-color: blue }"
            "tbody { background-color: yellow }"));
    }

    TableRowNode *AddRow(int cells, const QString &cellClasses = QString())
    {
        TableRowNode *row = table.AddRow();
        for (int i = 0; i < cells; ++i)
            row->AddCell(QStringLiteral("a"), cellClasses);
        return row;
    }

    // Trial pass, then the real layout that computes the grid.
    TableView *LayOut()
    {
        // Replaces the view of an earlier call, so a pointer returned before must not be used
        // after calling this again.
        view = std::make_unique<TableView>(&table, &sheet, nullptr);
        int state = 0;
        // Layout hands back a continuation that the caller owns, or null, and deleting null does
        // nothing. The trial pass must come first with the same state variable; it leaves the
        // segment list empty, and the grid appears in the second pass.
        delete view->Layout(&device, &context, QSizeF(500, 800), &state, LayoutFirstPagePass);
        EXPECT_TRUE(view->GetBorderSegments().IsEmpty());
        delete view->Layout(&device, &context, QSizeF(500, 800), &state, 0);
        return view.get();
    }

    using Segment = BorderSegmentList::Segment;
    QList<Segment> Vertical() const { return Filter(true); }
    QList<Segment> Horizontal() const { return Filter(false); }
    QList<Segment> Filter(bool vertical) const
    {
        QList<Segment> found;
        for (const Segment &segment : view->GetBorderSegments().GetSegments()) {
            // A segment is vertical when both ends have the same x, compared exactly. One of no
            // length would count as vertical too, which is why the hidden column test looks at the
            // lengths of horizontal ones.
            if ((segment.from.x() == segment.to.x()) == vertical)
                found.append(segment);
        }
        return found;
    }
    // Vertical segments at x, by the top of their row.
    QList<double> VerticalTopsAt(double x) const
    {
        QList<double> tops;
        for (const Segment &segment : Vertical()) {
            // qFuzzyCompare works relative to the size of its arguments and is of no use near
            // zero, so both sides are shifted by 1 for a column line that may lie at 0.
            if (qFuzzyCompare(segment.from.x() + 1, x + 1))
                tops.append(segment.from.y());
        }
        std::sort(tops.begin(), tops.end());
        return tops;
    }

    CssStyleSheet sheet;
    TableNode table;
    MockDevice device;
    LayoutContext context;
    std::unique_ptr<TableView> view;
};

TEST_F(BorderFixture, TableBorderFramesThePieceWithoutInnerLines)
{
    // Three rows of two cells give one segment per row on the left and right edges, and one per
    // column at the top and bottom: 2 * 2 = 4 horizontal ones. Nothing may appear on the inner
    // column line, because the border belongs to the table and not to its cells.
    table.AddClasses(QStringLiteral("frame"));
    for (int i = 0; i < 3; ++i)
        AddRow(2);
    LayOut();
    EXPECT_DOUBLE_EQ(view->GetBorderSpacing(), 1);
    const double left = view->ColumnLineX(0);
    const double right = view->ColumnLineX(2);
    EXPECT_EQ(VerticalTopsAt(left).size(), 3);
    EXPECT_EQ(VerticalTopsAt(right).size(), 3);
    EXPECT_TRUE(VerticalTopsAt(view->ColumnLineX(1)).isEmpty());
    const QList<Segment> horizontal = Horizontal();
    ASSERT_EQ(horizontal.size(), 4);
    // Segments run along the centre of their line. With a spacing of 1 the top line is at 0.5, and
    // the bottom one lies the content height further down.
    const double bottom = view->GetContentSize().height() + 0.5;
    for (const Segment &segment : horizontal) {
        EXPECT_TRUE(segment.from.y() == 0.5 || segment.from.y() == bottom) << segment.from.y();
        EXPECT_DOUBLE_EQ(segment.border.GetWidth(), 1);
    }
}

TEST_F(BorderFixture, CellBordersMakeEveryLineOnceAndTheThickerSideWins)
{
    table.AddRow(QStringLiteral("thickbottom"));
    table.GetChildren().first()->AddChild(
        new TableCellNode(QStringLiteral("a"), QStringLiteral("thin"), 1));
    table.GetChildren().first()->AddChild(
        new TableCellNode(QStringLiteral("a"), QStringLiteral("thin"), 1));
    AddRow(2, QStringLiteral("thin"));
    LayOut();
    // A grid of 2 by 2 cells has three lines in either direction, each in two parts, so 3 * 2 = 6.
    // Were the sides of neighbours drawn separately, there would be 8.
    EXPECT_EQ(Vertical().size(), 6);
    const QList<Segment> horizontal = Horizontal();
    ASSERT_EQ(horizontal.size(), 6);
    const double between = view->GetBodyView()->GetChildViews().first()->GetScaledSize().height();
    for (const Segment &segment : horizontal) {
        // On the line between the rows the first row's bottom border of 2 meets cell borders of
        // 0.5, and 2 wins in both columns. The other horizontal lines stay at 0.5.
        const double expected = qFuzzyCompare(segment.from.y() + 1, between + 1) ? 2.0 : 0.5;
        EXPECT_DOUBLE_EQ(segment.border.GetWidth(), expected) << segment.from.y();
    }
    // Stronger segments come last, so they are drawn over the weaker ones.
    EXPECT_DOUBLE_EQ(view->GetBorderSegments().GetSegments().last().border.GetWidth(), 2);
}

TEST_F(BorderFixture, HiddenLeftSideRemovesOnlyThatLine)
{
    TableRowNode *row = table.AddRow();
    row->AddCell(QStringLiteral("a"), QStringLiteral("thin"));
    row->AddCell(QStringLiteral("a"), QStringLiteral("thin hideleft"));
    AddRow(2, QStringLiteral("thin"));
    LayOut();
    const double rowHeight = view->GetBodyView()->GetChildViews().first()->GetScaledSize().height();
    EXPECT_EQ(VerticalTopsAt(view->ColumnLineX(1)), (QList<double>{rowHeight}));
    EXPECT_EQ(VerticalTopsAt(view->ColumnLineX(2)).size(), 2);
    EXPECT_EQ(VerticalTopsAt(view->ColumnLineX(0)).size(), 2);
}

// A cell's right border belongs to the line after the cell only: no line appears on a side
// that neither the cell nor its neighbour asks for.
TEST_F(BorderFixture, RightBorderIsDrawnOnTheRightOnly)
{
    TableRowNode *row = table.AddRow();
    row->AddCell(QStringLiteral("a"), QStringLiteral("onlyright"));
    row->AddCell(QStringLiteral("a"), QString());
    LayOut();
    EXPECT_TRUE(VerticalTopsAt(view->ColumnLineX(0)).isEmpty());
    EXPECT_EQ(VerticalTopsAt(view->ColumnLineX(1)).size(), 1);
    EXPECT_TRUE(VerticalTopsAt(view->ColumnLineX(2)).isEmpty());
    EXPECT_TRUE(Horizontal().isEmpty());

    table.DeleteChildren();
    row = table.AddRow();
    row->AddCell(QStringLiteral("a"), QStringLiteral("thin"));
    row->AddCell(QStringLiteral("a"), QStringLiteral("thin hideright"));
    row->AddCell(QStringLiteral("a"), QStringLiteral("thin"));
    LayOut();
    EXPECT_EQ(VerticalTopsAt(view->ColumnLineX(1)).size(), 1);
    EXPECT_TRUE(VerticalTopsAt(view->ColumnLineX(2)).isEmpty());
    EXPECT_EQ(VerticalTopsAt(view->ColumnLineX(3)).size(), 1);
}

TEST_F(BorderFixture, ColumnBorderIsDrawnBeforeEveryCellStartingInIt)
{
    table.AddColumnNode();
    table.AddColumnNode();
    table.AddColumnNode(QStringLiteral("colleft"));
    AddRow(3);
    TableRowNode *spanning = table.AddRow();
    spanning->AddCell(QStringLiteral("a"), QString());
    // This cell covers columns 1 and 2, so no cell starts in column 2 in this row and the column's
    // left border has no place to go.
    spanning->AddCell(QStringLiteral("abcdefghijklmnop"), QString(), 2);
    AddRow(3);
    LayOut();
    const QList<double> tops = VerticalTopsAt(view->ColumnLineX(2));
    ASSERT_EQ(tops.size(), 2);
    const double pitch = view->GetBodyView()->GetChildViews().first()->GetScaledSize().height()
                         + view->GetBorderSpacing();
    // The two segments are in the first and third rows, two row pitches apart, which shows that
    // the gap is at the spanning row.
    EXPECT_DOUBLE_EQ(tops.at(1) - tops.at(0), 2 * pitch);
    EXPECT_EQ(Vertical().size(), 2);
}

TEST_F(BorderFixture, RowBottomBorderIsTheLineBelowTheRow)
{
    AddRow(2)->AddClasses(QStringLiteral("thickbottom"));
    AddRow(2);
    LayOut();
    const QList<Segment> horizontal = Horizontal();
    ASSERT_EQ(horizontal.size(), 2);
    // The first line's centre lies half a spacing down, then follow the row's height and one whole
    // spacing to the centre of the next line: 0.5 + 1 = 1.5 spacings.
    const double below = view->GetBodyView()->GetChildViews().first()->GetScaledSize().height()
                         + view->GetBorderSpacing() * 1.5;
    for (const Segment &segment : horizontal) {
        EXPECT_DOUBLE_EQ(segment.from.y(), below);
        EXPECT_DOUBLE_EQ(segment.border.GetWidth(), 2);
    }
    EXPECT_TRUE(Vertical().isEmpty());
}

TEST_F(BorderFixture, HiddenColumnLeavesNoSegmentInsideIt)
{
    // Two of the three columns are declared. The middle one is hidden and takes no width, so its
    // two lines fall on the same x and its cell must not leave segments of zero length behind.
    table.AddColumnNode();
    table.AddColumnNode(QStringLiteral("hidden"));
    AddRow(3, QStringLiteral("thin"));
    LayOut();
    EXPECT_DOUBLE_EQ(view->ColumnLineX(1), view->ColumnLineX(2));
    const double shared = view->ColumnLineX(1);
    for (const Segment &segment : Horizontal()) {
        EXPECT_GT(segment.to.x(), segment.from.x());
        // A horizontal segment may run across the shared position only if it starts at the table's
        // left edge. The small tolerance absorbs rounding in sums of column widths.
        EXPECT_FALSE(segment.from.x() < shared && segment.to.x() > shared + 1e-9
                     && segment.from.x() > view->ColumnLineX(0) + 1e-9);
    }
    for (const Segment &segment : Vertical()) {
        const double x = segment.from.x();
        EXPECT_TRUE(x == view->ColumnLineX(0) || x == shared || x == view->ColumnLineX(3)) << x;
    }
}

TEST_F(BorderFixture, RowColourCoversTheSectionsAndCellColourFollowsItsColumns)
{
    AddRow(2)->AddClasses(QStringLiteral("red"));
    TableRowNode *row = table.AddRow();
    row->AddCell(QStringLiteral("ab"), QStringLiteral("blue"), 2);
    LayOut();
    // Calls recorded during layout are dropped, so the fills counted below come from Draw.
    device.ClearCalls();
    view->Draw(&device);
    QList<QVariantMap> fills;
    for (const QVariantMap &call : device.GetCalls()) {
        if (call.value(QStringLiteral("function")) == QLatin1String("DrawFill"))
            fills.append(call);
    }
    // Back to front: red for the first row, yellow from the section for the second, which has no
    // colour of its own, and then blue twice, since the spanning cell is filled column by column.
    ASSERT_EQ(fills.size(), 4);
    const double width = view->GetContentSize().width();
    EXPECT_EQ(fills.at(0).value(QStringLiteral("color")).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(fills.at(0).value(QStringLiteral("rect")).toRectF().width(), width);
    EXPECT_EQ(fills.at(1).value(QStringLiteral("color")).value<QColor>(), QColor(Qt::yellow));
    for (int column = 0; column < 2; ++column) {
        const QVariantMap &fill = fills.at(2 + column);
        EXPECT_EQ(fill.value(QStringLiteral("color")).value<QColor>(), QColor(Qt::blue));
        EXPECT_EQ(fill.value(QStringLiteral("rect")).toRectF().left(), view->ColumnLineX(column));
        EXPECT_EQ(fill.value(QStringLiteral("rect")).toRectF().width(),
                  view->SpannedWidth(column, 1) + view->GetBorderSpacing());
    }
}

} // namespace

// Each column's cells carry a bottom border of their own width: more styles than the grid reads
// at once, each met twice, and every line must keep its own cells' width.
TEST_F(BorderFixture, ManyCellStylesEachKeepTheirOwnLines)
{
    constexpr int kColumns = 20;
    QString rules;
    // Column i gets a bottom border of (i + 1) / 10, from 0.1 in the first to 2.0 in the last, so
    // a width read from a wrong style shows up as a number belonging to another column.
    for (int i = 0; i < kColumns; ++i)
        rules += QStringLiteral(".w%1 { border-bottom: %2pt solid black }").arg(i).arg((i + 1) / 10.0);
    sheet.Parse(rules);
    for (int r = 0; r < 2; ++r) {
        TableRowNode *row = table.AddRow();
        for (int i = 0; i < kColumns; ++i)
            row->AddCell(QStringLiteral("a"), QStringLiteral("w%1").arg(i));
    }
    LayOut();
    // Counts the segments that were compared. Without it the loop would also pass if no segment
    // started at a column line; the expected number is 2 * 20 = 40.
    int checked = 0;
    for (int i = 0; i < kColumns; ++i) {
        const double left = view->ColumnLineX(i);
        for (const Segment &segment : Horizontal()) {
            if (!qFuzzyCompare(segment.from.x() + 1, left + 1))
                continue;
            EXPECT_DOUBLE_EQ(segment.border.GetWidth(), (i + 1) / 10.0) << i;
            ++checked;
        }
    }
    // Below each of the two rows, in every column.
    EXPECT_EQ(checked, 2 * kColumns);
}
