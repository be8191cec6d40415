/*
 * Lays out tables on a mock device with fixed character metrics and follows them from column
 * measuring to page breaking. Paginate drives a table through a trial pass and a real pass and
 * then lays out the continuations until none is returned; most tests compare the number of body
 * rows per piece with figures worked out by hand. Others put the table in a document and read back
 * the drawn texts. The tests at the end compare rows beyond the first kRowWindow ones with the
 * same rows at the top, because those are measured and built in another way.
 */
#include "base/reportview/tableview.h"

#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/cellview.h"
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/pageview.h"
#include "base/reportview/rowview.h"
#include "base/reportview/textview.h"
#include "base/reportview/viewfactory.h"
#include "report/documentdocview.h"
#include "report/documentnode.h"
#include "report/mockdevice.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Report;

namespace {

// Mock metrics at font size 10: a character 6 wide, a line of text 10 high. No borders or
// padding unless a class asks, so a row of text is 10 high and the spacing is 0.
class TableFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sheet.Parse(QStringLiteral(
            "* { border-width: 0 } table { font-size: 10; font-family: arial; color: black }"
            "td { padding: 0 }"
            ".tall { height: 300 } .chain { page-break-after: avoid }"
            ".orphans3 { orphans: 3 } .avoid { page-break-inside: avoid }"
            ".before { page-break-before: always } .after { page-break-after: always }"
            ".hidden { display: none } .w50 { width: 50 } .w300 { width: 300 }"
            ".t400 { width: 400 } .shared { layout-sym: sums }"));
    }

    // Numbering starts at r0 in each call, so rows added by several calls have repeated texts.
    // Tests that look for lost rows by text add theirs in one call.
    void AddRows(TableNode *node, int count, const QString &classes = QString())
    {
        for (int i = 0; i < count; ++i) {
            TableRowNode *row = node->AddRow(classes);
            row->AddCell(QStringLiteral("r%1").arg(i), QString());
            row->AddCell(QStringLiteral("x"), QString());
        }
    }

    // The first piece, laid out in a trial pass and then for real, and its continuations, each
    // laid out once in a page of the given height.
    std::vector<TableView *> Paginate(TableNode *node, double width, double height)
    {
        // Drops the first piece of an earlier call, so pointers from that call's result must no
        // longer be used. Continuations of earlier calls stay in rest until it is cleared.
        first = std::make_unique<TableView>(node, &sheet, nullptr);
        int state = 0;
        // The trial pass must not split the table, whatever the height. The real pass goes on with
        // the same view and the same state variable.
        EXPECT_EQ(
            first->Layout(&device, &context, QSizeF(width, height), &state, LayoutFirstPagePass),
            nullptr);
        std::vector<TableView *> pieces{first.get()};
        IView *next = first->Layout(&device, &context, QSizeF(width, height), &state, 0);
        while (next) {
            auto *piece = dynamic_cast<TableView *>(next);
            EXPECT_NE(piece, nullptr);
            if (!piece)
                break;
            // The piece is owned from here on, before its own layout, which may return the next
            // one. The vector returned to the test holds plain pointers.
            rest.emplace_back(piece);
            pieces.push_back(piece);
            next = piece->Layout(&device, &context, QSizeF(width, height), &state, 0);
            // A layout that placed no row would return continuations without end. The limit turns
            // that into a failed count instead of a hanging test.
            if (pieces.size() > 1000)
                break;
        }
        return pieces;
    }

    static QStringList BodyTexts(TableView *piece)
    {
        QStringList texts;
        // Goes from the row to its first cell and from there to the cell's first child, so it
        // needs rows whose first cell was given a text.
        for (IView *row : piece->GetBodyView()->GetChildViews())
            texts.append(row->GetNode()->GetChildren().first()->GetChildren().first()->GetText());
        return texts;
    }
    static QList<int> BodyCounts(const std::vector<TableView *> &pieces)
    {
        QList<int> counts;
        for (TableView *piece : pieces)
            counts.append(piece->GetBodyView()->GetChildViews().size());
        return counts;
    }

    // Members are destroyed in reverse order: the views at the end go before the context, device,
    // table and sheet they were laid out with.
    CssStyleSheet sheet;
    TableNode table;
    MockDevice device;
    LayoutContext context;
    std::unique_ptr<TableView> first;
    std::vector<std::unique_ptr<IView>> rest;
};

TEST_F(TableFixture, FactoryMakesTableRowAndCellViews)
{
    TableRowNode *row = table.AddRow();
    TableCellNode *cell = row->AddCell();
    std::unique_ptr<IView> tableView(CreateViewForTag(&table, &sheet, nullptr));
    std::unique_ptr<IView> rowView(CreateViewForTag(row, &sheet, nullptr));
    std::unique_ptr<IView> cellView(CreateViewForTag(cell, &sheet, nullptr));
    EXPECT_NE(dynamic_cast<TableView *>(tableView.get()), nullptr);
    auto *rowBox = dynamic_cast<RowView *>(rowView.get());
    auto *cellBox = dynamic_cast<CellView *>(cellView.get());
    // The casts give null for a view of another class, so this must hold before the flags are read
    // through the pointers.
    ASSERT_TRUE(rowBox && cellBox);
    EXPECT_EQ(rowBox->GetBoxFlags(), 15);
    EXPECT_EQ(cellBox->GetBoxFlags(), 11);
    EXPECT_EQ(static_cast<TableView *>(tableView.get())->GetBoxFlags(), 6);
}

TEST_F(TableFixture, ColumnsTakeTheirContentWidthAndCellsArePlacedInThem)
{
    TableRowNode *row = table.AddRow();
    row->AddCell(QStringLiteral("abc"), QString());
    row->AddCell(QStringLiteral("abcdefgh ij"), QString());
    const std::vector<TableView *> pieces = Paginate(&table, 500, 800);
    ASSERT_EQ(pieces.size(), 1u);
    TableView *view = pieces.front();
    ASSERT_EQ(view->GetColumnCount(), 2);
    // Virtual "col" views stand in for the undeclared columns.
    EXPECT_EQ(view->GetColumnViews().at(0)->TagName(), QStringLiteral("col"));
    // "abc" is 18 wide; the second cell grows from its longest word to its whole text, 66.
    EXPECT_DOUBLE_EQ(view->GetColumnViews().at(0)->GetScaledSize().width(), 18);
    EXPECT_DOUBLE_EQ(view->GetColumnViews().at(1)->GetScaledSize().width(), 66);
    const QList<IView *> cells = view->GetBodyView()->GetChildViews().at(0)->GetChildViews();
    EXPECT_EQ(cells.at(0)->GetPosition(), QPointF(0, 0));
    EXPECT_EQ(cells.at(1)->GetPosition(), QPointF(18, 0));
    EXPECT_EQ(view->GetScaledSize(), QSizeF(84, 10));
}

TEST_F(TableFixture, SpanningCellWidensItsColumns)
{
    TableRowNode *row = table.AddRow();
    row->AddCell(QStringLiteral("a"), QString());
    row->AddCell(QStringLiteral("b"), QString());
    table.AddRow()->AddCell(QStringLiteral("abcdefghij"), QString(), 2);
    const std::vector<TableView *> pieces = Paginate(&table, 500, 800);
    TableView *view = pieces.front();
    // Ten characters need 60, while the single letters need 6 in each column. The missing 48 is
    // shared evenly, which makes both columns 30 wide.
    EXPECT_DOUBLE_EQ(view->SpannedWidth(0, 2), 60);
    EXPECT_DOUBLE_EQ(view->GetColumnViews().at(0)->GetScaledSize().width(), 30);
    // The solver keeps the spanning cell as one entry of its own, separate from the widths of the
    // single columns.
    const QJsonArray spans = view->GetSolver()->ToJson().value(QStringLiteral("spans")).toArray();
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(spans.at(0).toObject().value(QStringLiteral("span")).toInt(), 2);
}

TEST_F(TableFixture, FixedColumnWidthIsKeptAndHiddenColumnIsSkipped)
{
    table.AddColumnNode(QStringLiteral("w50"));
    table.AddColumnNode(QStringLiteral("hidden"));
    TableRowNode *row = table.AddRow();
    row->AddCell(QStringLiteral("a"), QString());
    row->AddCell(QStringLiteral("gone"), QString());
    row->AddCell(QStringLiteral("bb"), QString());
    TableView *view = Paginate(&table, 500, 800).front();
    // The declared width of 50 holds although "a" needs only 6. The hidden column counts as 0, so
    // column 2 starts at 50, directly after column 0, and two of the three columns are visible.
    EXPECT_DOUBLE_EQ(view->GetSolver()->SumLength(0, 1), 50);
    EXPECT_DOUBLE_EQ(view->GetSolver()->SumLength(1, 1), 0);
    EXPECT_EQ(view->VisibleColumnCount(0, 3), 2);
    EXPECT_DOUBLE_EQ(view->ColumnCellX(2), 50);
    const QList<IView *> cells = view->GetBodyView()->GetChildViews().at(0)->GetChildViews();
    EXPECT_EQ(cells.at(2)->GetPosition(), QPointF(50, 0));
    // The hidden column's cell was never laid out.
    EXPECT_FALSE(cells.at(1)->GetScaledSize().isValid());
}

TEST_F(TableFixture, TableWiderThanItsWidthIsScaledAsAWhole)
{
    table.AddClasses(QStringLiteral("t400"));
    table.AddColumnNode(QStringLiteral("w300"));
    table.AddColumnNode(QStringLiteral("w300"));
    AddRows(&table, 1);
    TableView *view = Paginate(&table, 500, 800).front();
    // The columns ask for 600 and the table may have 400. The columns are not narrowed; the whole
    // view is scaled by 2/3, text and row heights included.
    EXPECT_DOUBLE_EQ(view->GetScale(), 400.0 / 600.0);
    EXPECT_DOUBLE_EQ(view->GetScaledSize().width(), 400);

    // Rows 10 high count 20/3 in the fit test: 15 to a page of 100.
    AddRows(&table, 29);
    // This call replaces the first piece, so view from above is gone. The single row and the 29
    // added here make 30, two pages of 15.
    EXPECT_EQ(BodyCounts(Paginate(&table, 500, 100)), (QList<int>{15, 15}));
}

TEST_F(TableFixture, TablesWithOneLayoutSymShareTheirColumnWidths)
{
    TableNode wide(QStringLiteral("shared"));
    table.AddClasses(QStringLiteral("shared"));
    table.AddRow()->AddCell(QStringLiteral("ab"), QString());
    wide.AddRow()->AddCell(QStringLiteral("abcdefgh"), QString());
    TableView narrow(&table, &sheet, nullptr);
    TableView other(&wide, &sheet, nullptr);
    int state = 0;
    narrow.Layout(&device, &context, QSizeF(500, 800), &state, 0);
    // Alone, the table is as wide as "ab", 12. The second table then joins the same solver with
    // "abcdefgh", 48, but the column views of the first one are not touched until it is laid out
    // again.
    EXPECT_DOUBLE_EQ(narrow.GetColumnViews().at(0)->GetScaledSize().width(), 12);
    other.Layout(&device, &context, QSizeF(500, 800), &state, 0);
    EXPECT_EQ(narrow.GetSolver(), other.GetSolver());
    EXPECT_EQ(context.GetSolverState(QStringLiteral("sums"), 0), narrow.GetSolver());
    narrow.Layout(&device, &context, QSizeF(500, 800), &state, 0);
    EXPECT_DOUBLE_EQ(narrow.GetColumnViews().at(0)->GetScaledSize().width(), 48);
}

TEST_F(TableFixture, HeaderRepeatsInEveryPieceAndNoRowIsLost)
{
    table.AddHeaderRow()->AddCell(QStringLiteral("Head"), QString());
    AddRows(&table, 500);
    const std::vector<TableView *> pieces = Paginate(&table, 300, 100);
    // 10 for the header, then nine rows of 10 per page.
    ASSERT_EQ(pieces.size(), 56u);
    int total = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        TableView *piece = pieces[i];
        ASSERT_EQ(piece->GetHeaderView()->GetChildViews().size(), 1) << i;
        EXPECT_EQ(piece->IsFirstPiece(), i == 0);
        // Repeated headers carry a pseudo class that the one in the first piece lacks, so a style
        // sheet can tell them apart.
        EXPECT_EQ(
            piece->GetHeaderView()->GetPseudoClasses().contains(QStringLiteral("following-view")),
            i > 0);
        EXPECT_LE(piece->GetScaledSize().height(), 100);
        EXPECT_EQ(BodyTexts(piece).value(0), QStringLiteral("r%1").arg(9 * i));
        total += piece->GetBodyView()->GetChildViews().size();
    }
    EXPECT_EQ(total, 500);
    // Rows that do not fit have to pass to the continuation. If the first piece kept them, they
    // would be placed a second time when it is laid out again.
    EXPECT_EQ(first->GetPendingRowCount(), 0);
}

TEST_F(TableFixture, HeaderRepeatsOnEveryPageOfADocument)
{
    DocumentNode document;
    TableNode *node = document.AddTable();
    node->AddHeaderRow()->AddCell(QStringLiteral("Head"), QString());
    AddRows(node, 500);
    sheet.Parse(QStringLiteral("@page { border-width: 0; margin: 0 }"));
    std::unique_ptr<DocView> docView = CreateDocumentDocView(&document, &sheet);
    docView->Layout(&device, &context, QSizeF(595, 842), 0);
    ASSERT_GT(docView->GetPageCount(), 5);
    for (int page = 1; page <= docView->GetPageCount(); ++page) {
        // The device goes on recording, so without this the texts of earlier pages would be
        // counted again.
        device.ClearCalls();
        docView->DrawPage(&device, page);
        QStringList texts;
        for (const QVariantMap &call : device.GetCalls()) {
            if (call.value(QStringLiteral("function")) == QLatin1String("DrawText"))
                texts.append(call.value(QStringLiteral("text")).toString());
        }
        ASSERT_FALSE(texts.isEmpty()) << page;
        EXPECT_EQ(texts.first(), QStringLiteral("Head")) << page;
        EXPECT_EQ(texts.count(QStringLiteral("Head")), 1) << page;
    }
    device.ClearCalls();
    docView->DrawPage(&device, docView->GetPageCount());
    // The last row draws "r499" and then "x", so the call before the last one has the row's
    // number.
    EXPECT_EQ(device.GetCalls().at(device.GetCalls().size() - 2).value(QStringLiteral("text")),
              QStringLiteral("r499"));
}

TEST_F(TableFixture, TableFlowsBetweenParagraphsWithoutLosingRows)
{
    DocumentNode document;
    document.AddParagraph(QStringLiteral("before"), QString());
    TableNode *node = document.AddTable();
    // The caption is expected once on each page, including the one that starts with the paragraph.
    // It is taken out of the list afterwards, together with the "x" of the second cells.
    node->SetCaption(new TextNode(QStringLiteral("Caption")));
    AddRows(node, 200);
    document.AddParagraph(QStringLiteral("after"), QString());
    sheet.Parse(QStringLiteral("@page { border-width: 0; margin: 0 }"));
    std::unique_ptr<DocView> docView = CreateDocumentDocView(&document, &sheet);
    docView->Layout(&device, &context, QSizeF(300, 300), 0);
    QStringList all;
    for (int page = 1; page <= docView->GetPageCount(); ++page) {
        device.ClearCalls();
        docView->DrawPage(&device, page);
        QStringList texts;
        for (const QVariantMap &call : device.GetCalls()) {
            if (call.value(QStringLiteral("function")) == QLatin1String("DrawText"))
                texts.append(call.value(QStringLiteral("text")).toString());
        }
        EXPECT_EQ(texts.count(QStringLiteral("Caption")), 1) << page;
        all.append(texts);
    }
    all.removeAll(QStringLiteral("Caption"));
    all.removeAll(QStringLiteral("x"));
    // 200 rows and the two paragraphs remain. Row i is then at index i + 1, because the first
    // paragraph comes before it, and the comparison covers the order as well as the number.
    ASSERT_EQ(all.size(), 202);
    EXPECT_EQ(all.first(), QStringLiteral("before"));
    EXPECT_EQ(all.last(), QStringLiteral("after"));
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(all.at(i + 1), QStringLiteral("r%1").arg(i));
}

TEST_F(TableFixture, CaptionComesAgainInEveryPieceAboveTheHeader)
{
    table.SetCaption(new TextNode(QStringLiteral("Caption")));
    table.AddHeaderRow()->AddCell(QStringLiteral("Head"), QString());
    AddRows(&table, 20);
    const std::vector<TableView *> pieces = Paginate(&table, 300, 100);
    // Caption and header take 20 of each page.
    EXPECT_EQ(BodyCounts(pieces), (QList<int>{8, 8, 4}));
    for (size_t i = 0; i < pieces.size(); ++i) {
        IView *caption = pieces[i]->GetCaptionView();
        ASSERT_NE(caption, nullptr);
        EXPECT_DOUBLE_EQ(caption->GetScaledSize().height(), 10);
        EXPECT_EQ(caption->GetPseudoClasses().contains(QStringLiteral("following-view")), i > 0);
    }
    EXPECT_DOUBLE_EQ(pieces[0]->GetContentSize().height(), 100);
}

TEST_F(TableFixture, OrphansGiveEveryPieceAtLeastThreeRows)
{
    table.AddClasses(QStringLiteral("orphans3"));
    AddRows(&table, 10);
    // A height of 25 has room for two rows, but orphans asks for three, and that outweighs the
    // height: a piece becomes 30 high. The last piece takes the one row that is left.
    EXPECT_EQ(BodyCounts(Paginate(&table, 300, 25)), (QList<int>{3, 3, 3, 1}));
}

TEST_F(TableFixture, PageBreakInsideAvoidKeepsAllRowsInOnePiece)
{
    table.AddClasses(QStringLiteral("avoid"));
    AddRows(&table, 30);
    // 30 rows need 300 on a page of 100. The table runs over the page and is not split, so
    // avoiding the break outweighs the height here too.
    EXPECT_EQ(BodyCounts(Paginate(&table, 300, 100)), (QList<int>{30}));
}

TEST_F(TableFixture, AvoidChainMovesBackWhenFourRowsPrecedeIt)
{
    const struct
    {
        int chainStart;
        double height; // 10 per row
        QList<int> counts;
    } cases[] = {
        // Rows chainStart..chainStart+4 avoid a break after them, binding the row after too.
        {10, 130, {10, 10}},
        {4, 50, {4, 5, 5, 5, 1}},
        // Two rows before the chain: the table splits where the row does not fit.
        {2, 50, {5, 5, 5, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chainStart);
        TableNode node;
        for (int i = 0; i < 20; ++i) {
            const bool chained = i >= c.chainStart && i < c.chainStart + 5;
            TableRowNode *row = node.AddRow(chained ? QStringLiteral("chain") : QString());
            row->AddCell(QStringLiteral("r%1").arg(i), QString());
        }
        EXPECT_EQ(BodyCounts(Paginate(&node, 300, c.height)), c.counts);
        // The node is local to this round, so the views made from it are dropped while it still
        // exists.
        rest.clear();
        first.reset();
    }
}

TEST_F(TableFixture, OverTallFirstRowIsPlacedAlone)
{
    AddRows(&table, 1);
    AddRows(&table, 1, QStringLiteral("tall"));
    AddRows(&table, 2);
    const std::vector<TableView *> pieces = Paginate(&table, 300, 100);
    // The row of 300 does not fit beside the first one and goes to a piece of its own, where it is
    // placed although the page has only 100. Refusing it there would put it off from piece to
    // piece without end.
    EXPECT_EQ(BodyCounts(pieces), (QList<int>{1, 1, 2}));
    EXPECT_DOUBLE_EQ(pieces[1]->GetScaledSize().height(), 300);
}

TEST_F(TableFixture, ForcedBreaksStartAndEndPieces)
{
    AddRows(&table, 2);
    AddRows(&table, 1, QStringLiteral("before"));
    AddRows(&table, 1);
    AddRows(&table, 1, QStringLiteral("after"));
    AddRows(&table, 1);
    // The breaks fall before row 2 and after row 4, although the page has room for everything.
    // Rows 2 to 4 form the middle piece, and the last row is alone.
    EXPECT_EQ(BodyCounts(Paginate(&table, 300, 800)), (QList<int>{2, 3, 1}));
}

TEST_F(TableFixture, TrialPassPlacesEveryRowAndEmptyBodyMakesNoContinuation)
{
    AddRows(&table, 30);
    TableView view(&table, &sheet, nullptr);
    int state = 0;
    EXPECT_EQ(view.Layout(&device, &context, QSizeF(300, 100), &state, LayoutFirstPagePass),
              nullptr);
    // All 30 rows are present after the trial pass, three times what the height allows, because
    // this pass measures and does not break.
    EXPECT_EQ(view.GetBodyView()->GetChildViews().size(), 30);

    TableNode empty;
    empty.AddHeaderRow()->AddCell(QStringLiteral("Head"), QString());
    // A table with a header and no body rows is still one piece, as high as its header, and must
    // not produce a continuation that would repeat the header.
    EXPECT_EQ(BodyCounts(Paginate(&empty, 300, 100)), (QList<int>{0}));
    EXPECT_DOUBLE_EQ(first->GetScaledSize().height(), 10);
}

TEST_F(TableFixture, CancelledLayoutKeepsRowsPendingAndMakesNoContinuation)
{
    AddRows(&table, 30);
    TableView view(&table, &sheet, nullptr);
    int state = 0;
    EXPECT_EQ(view.Layout(&device, &context, QSizeF(300, 100), &state, LayoutFirstPagePass),
              nullptr);
    context.CancelLayouting();
    // Null does not mean here that the table is finished. The rows are still pending, so a caller
    // has to ask the context or the row count to tell a cancelled layout from a complete one.
    EXPECT_EQ(view.Layout(&device, &context, QSizeF(300, 100), &state, 0), nullptr);
    EXPECT_EQ(view.GetPendingRowCount(), 30);
}

TEST_F(TableFixture, BreaksComeFromTheTableOrItsBodyRows)
{
    AddRows(&table, 2, QStringLiteral("after"));
    TableView *view = Paginate(&table, 300, 800).front();
    // Neither break is set on the table itself. The one after it comes from the body rows, which
    // ask for a break after them and not for one before.
    EXPECT_TRUE(view->GetPageBreakAfter().IsAlways());
    EXPECT_FALSE(view->GetPageBreakBefore().IsAlways());
    TableNode own(QStringLiteral("before"));
    TableView ownView(&own, &sheet, nullptr);
    EXPECT_TRUE(ownView.GetPageBreakBefore().IsAlways());
    // Taken from the node's style without any layout. With no rule and no body rows the break
    // after is left unset, which differs from a value that allows breaking.
    EXPECT_FALSE(ownView.GetPageBreakAfter().Valid());
}

TEST_F(TableFixture, TableInACellKeepsAllItsRows)
{
    DocumentNode document;
    TableNode *inner = document.AddTable()->AddRow()->AddCell()->AddTable();
    for (int i = 0; i < 5; ++i)
        inner->AddRow(i == 1 ? QStringLiteral("after") : QString())
            ->AddCell(QStringLiteral("n%1").arg(i), QString());
    sheet.Parse(QStringLiteral("@page { border-width: 0; margin: 0 }"));
    std::unique_ptr<DocView> docView = CreateDocumentDocView(&document, &sheet);
    docView->Layout(&device, &context, QSizeF(300, 300), 0);
    ASSERT_EQ(docView->GetPageCount(), 1);
    docView->DrawPage(&device, 1);
    EXPECT_EQ(device.GetDrawnTexts(), (QStringList{"n0", "n1", "n2", "n3", "n4"}));
}

} // namespace

namespace {

// Tags, positions and sizes of the view and its descendants, in the view's own coordinates.
QString Geometry(IView *view)
{
    QString text = QStringLiteral("%1@%2,%3:%4x%5")
                       .arg(view->TagName())
                       .arg(view->GetPosition().x())
                       .arg(view->GetPosition().y())
                       .arg(view->GetScaledSize().width())
                       .arg(view->GetScaledSize().height());
    // The range of text that a view shows is added, so two lines broken at different words are
    // told apart even if their sizes are equal.
    if (auto *textView = dynamic_cast<TextView *>(view))
        text += QStringLiteral("[%1+%2]").arg(textView->GetStart()).arg(textView->GetLength());
    text += QLatin1Char('(');
    // Children go inside the parentheses of their parent. Callers cut the string at the first one
    // to leave out the outermost view's own position, which depends on where it stands on its
    // page.
    for (IView *child : view->GetChildViews())
        text += Geometry(child) + QLatin1Char(' ');
    return text + QLatin1Char(')');
}

} // namespace

// Rows past the first ones get their views only when a piece places them; laid out from the
// recorded measuring widths, they must come out as the rows measured with views at hand.
// Body rows past the first ones are measured and dropped; one that measures unlike its
// predecessors (its cell's class, its text's class, its text) widens its column as it would
// at the top.
TEST_F(TableFixture, AnUnlikeRowLateInALongTableWidensItsColumnAsAtTheTop)
{
    sheet.Parse(QStringLiteral(".big { font-size: 20 }"));
    enum class Unlike { CellClass, TextClass, LongerText };
    const auto build = [](TableNode *node, Unlike unlike, bool late) {
        // Two windows of rows come before the odd one when it is late, so it is well beyond the
        // rows whose views are kept. At index 0 the same row is measured with a view, which gives
        // the expected widths.
        const int count = TableView::kRowWindow * 2;
        for (int i = 0; i <= count; ++i) {
            TableRowNode *row = node->AddRow();
            const bool odd = late ? i == count : i == 0;
            row->AddCell(QStringLiteral("%1").arg(i), QString());
            if (!odd) {
                row->AddCell(QStringLiteral("same words"), QString());
            } else if (unlike == Unlike::CellClass) {
                row->AddCell(QStringLiteral("same words"), QStringLiteral("big"));
            } else if (unlike == Unlike::TextClass) {
                row->AddCell()->AddText(QStringLiteral("same words"), QStringLiteral("big"));
            } else {
                row->AddCell(QStringLiteral("same words and more of them"), QString());
            }
        }
    };
    const auto widths = [this](TableNode *node) {
        QList<double> result;
        // Wide enough that no column has to shrink, and high enough to keep the rows in one piece,
        // so the widths show the measuring alone.
        const std::vector<TableView *> pieces = Paginate(node, 2000, 100000);
        for (IView *column : pieces.front()->GetColumnViews())
            result.append(column->GetScaledSize().width());
        return result;
    };
    for (Unlike unlike : {Unlike::CellClass, Unlike::TextClass, Unlike::LongerText}) {
        TableNode top;
        TableNode late;
        build(&top, unlike, false);
        build(&late, unlike, true);
        const QList<double> expected = widths(&top);
        const QList<double> found = widths(&late);
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(found, expected) << int(unlike);
        TableNode plain;
        AddRows(&plain, 3);
        // Guards against both layouts missing the odd row in the same way: the column must at
        // least be wider than one that holds a single "x".
        EXPECT_GT(found.at(1), widths(&plain).at(1)) << int(unlike);
    }
}

// A column whose texts all differ (numbered descriptions) is measured by the sizes of its
// texts' pieces: a late text whose longest word or whole text measures unlike the others', or
// whose cell grows where theirs do not, must still widen its column as it would at the top, in
// a table wide enough for every text and in one that only has room for the longest words.
TEST_F(TableFixture, AnUnlikeTextLateInAColumnOfDifferentTextsWidensItAsAtTheTop)
{
    enum class Unlike { LongerWord, LongerText, OneWord, NotAscii };
    const auto build = [](TableNode *node, Unlike unlike, bool late) {
        const int count = TableView::kRowWindow * 3;
        for (int i = 0; i <= count; ++i) {
            TableRowNode *row = node->AddRow();
            const bool odd = late ? i == count : i == 0;
            // All different, all measured alike.
            QString text = QStringLiteral("%1 of the journal").arg(i, 3, 10, QLatin1Char('0'));
            if (odd && unlike == Unlike::LongerWord)
                text = QStringLiteral("999 ofthe journalx"); // as long, one word longer
            else if (odd && unlike == Unlike::LongerText)
                text = QStringLiteral("999 of the journal and more");
            else if (odd && unlike == Unlike::OneWord)
                text = QStringLiteral("999ofthejournalofthejournal");
            else if (odd && unlike == Unlike::NotAscii)
                text = QStringLiteral("999 of the journal \u00e0 \u00e0 \u00e0 \u00e0");
            row->AddCell(text, QString());
            row->AddCell(QStringLiteral("x"), QString());
        }
    };
    const auto widths = [this](TableNode *node, double width) {
        QList<double> result;
        const std::vector<TableView *> pieces = Paginate(node, width, 100000);
        for (IView *column : pieces.front()->GetColumnViews())
            result.append(column->GetScaledSize().width());
        return result;
    };
    // At 2000 the columns get the width of their whole texts. 30 is less than the word "journal"
    // needs, so the columns are held at their longest words and a wrong minimum shows.
    for (const double width : {2000.0, 30.0}) {
        for (Unlike unlike :
             {Unlike::LongerWord, Unlike::LongerText, Unlike::OneWord, Unlike::NotAscii}) {
            TableNode top;
            TableNode late;
            build(&top, unlike, false);
            build(&late, unlike, true);
            const QList<double> expected = widths(&top, width);
            const QList<double> found = widths(&late, width);
            ASSERT_EQ(found.size(), 2);
            EXPECT_EQ(found, expected) << width << " " << int(unlike);
        }
    }
}

TEST_F(TableFixture, RowsMadeWhenPlacedAreLaidOutAsTheFirstRows)
{
    constexpr int kPatterns = 6;
    DocumentNode document;
    TableNode *node = document.AddTable();
    // Five rounds of the patterns lie beyond the window. Texts depend on i % kPatterns and not on
    // i, so a late row has the same content as its model among the first six, and the window must
    // be at least that large.
    for (int i = 0; i < TableView::kRowWindow + 5 * kPatterns; ++i) {
        TableRowNode *row = node->AddRow();
        switch (i % kPatterns) {
        case 0:
            // 54 characters are 324 wide in a cell of 50, so this row is several lines high. The
            // pattern covers rows whose height depends on the column width they are laid out in.
            row->AddCell(QStringLiteral("a long text that wraps onto several lines in its cell"),
                         QStringLiteral("w50"));
            row->AddCell(QStringLiteral("12.50"), QStringLiteral("num"));
            break;
        case 1:
            row->AddCell(QStringLiteral("spanning both columns"), QString(), 2);
            break;
        case 2: {
            row->AddCell(QStringLiteral("outer"), QString());
            // A table inside the cell has measuring and rows of its own, so a row built late must
            // lay out the inner table again and arrive at the same result.
            TableNode *inner = row->AddCell()->AddTable();
            inner->AddRow()->AddCell(QStringLiteral("inner one"), QString());
            inner->AddRow()->AddCell(QStringLiteral("inner two words"), QString());
            break;
        }
        default:
            row->AddCell(QStringLiteral("r%1").arg(i % kPatterns), QString());
            row->AddCell(QStringLiteral("%1.00").arg(i % kPatterns), QStringLiteral("num"));
        }
    }
    // These rules add to those of SetUp, from which the cells above take w50. Right alignment
    // makes text positions depend on the column width, so a wrong width also shows as a shift.
    sheet.Parse(QStringLiteral("@page { border-width: 0; margin: 0 } .num { text-align: right }"));
    std::unique_ptr<DocView> docView = CreateDocumentDocView(&document, &sheet);
    docView->Layout(&device, &context, QSizeF(300, 200), 0);
    ASSERT_GT(docView->GetPageCount(), 3);

    QList<IView *> rows;
    for (int page = 1; page <= docView->GetPageCount(); ++page) {
        for (IView *child : docView->GetPage(page)->GetChildViews()) {
            if (auto *piece = dynamic_cast<TableView *>(child))
                rows += piece->GetBodyView()->GetChildViews();
        }
    }
    // Rows are collected page by page in order, so equal numbers let index i stand for row i of
    // the node. The comparison below relies on that.
    ASSERT_EQ(rows.size(), node->GetChildren().size());
    for (int i = TableView::kRowWindow; i < rows.size(); ++i) {
        const int first = i % kPatterns;
        EXPECT_EQ(rows.at(i)->GetScaledSize(), rows.at(first)->GetScaledSize()) << "row " << i;
        // The part after the first parenthesis describes the row's children. The row's own
        // position varies with its page and is left out, and its size is compared separately
        // above.
        EXPECT_EQ(Geometry(rows.at(i)).section(QLatin1Char('('), 1),
                  Geometry(rows.at(first)).section(QLatin1Char('('), 1))
            << "row " << i;
    }
}

// Cells of several words grow from their longest word to their whole text while measured; a
// row made when placed lays them out again, and they come out as in the first rows: a text
// that fits its column, one that is not ASCII, one that wraps in a column narrower than it.
TEST_F(TableFixture, RowsMadeWhenPlacedKeepTheirGrownCellsAsTheFirstRows)
{
    constexpr int kPatterns = 4;
    DocumentNode document;
    TableNode *node = document.AddTable(QStringLiteral("t400"));
    for (int i = 0; i < TableView::kRowWindow + 5 * kPatterns; ++i) {
        TableRowNode *row = node->AddRow();
        switch (i % kPatterns) {
        case 0:
            row->AddCell(QStringLiteral("two words"), QString());
            row->AddCell(QStringLiteral("d\u00e9j\u00e0 vu \u00e0 Z\u00fcrich"), QString());
            break;
        case 1:
            row->AddCell(QStringLiteral("one"), QString());
            row->AddCell(QStringLiteral("a b c"), QStringLiteral("num"));
            break;
        case 2:
            // 92 characters, 552 wide, more than the 400 of the whole table, so this cell has to
            // wrap whatever width its column is given.
            row->AddCell(QStringLiteral("a sentence of many words that is far wider than the "
                                        "column the table can give it on its page"),
                         QString());
            row->AddCell(QStringLiteral("x"), QString());
            break;
        default:
            row->AddCell(QStringLiteral("r%1 and more").arg(i % kPatterns), QString());
            row->AddCell(QStringLiteral("%1.00").arg(i % kPatterns), QStringLiteral("num"));
        }
    }
    sheet.Parse(QStringLiteral("@page { border-width: 0; margin: 0 } .num { text-align: right }"));
    std::unique_ptr<DocView> docView = CreateDocumentDocView(&document, &sheet);
    docView->Layout(&device, &context, QSizeF(500, 200), 0);
    ASSERT_GT(docView->GetPageCount(), 3);

    QList<IView *> rows;
    for (int page = 1; page <= docView->GetPageCount(); ++page) {
        for (IView *child : docView->GetPage(page)->GetChildViews()) {
            if (auto *piece = dynamic_cast<TableView *>(child))
                rows += piece->GetBodyView()->GetChildViews();
        }
    }
    ASSERT_EQ(rows.size(), node->GetChildren().size());
    // The long text wraps: its cell holds several lines.
    ASSERT_GT(rows.at(2)->GetChildViews().at(0)->GetChildViews().size(), 1);
    for (int i = TableView::kRowWindow; i < rows.size(); ++i) {
        const int first = i % kPatterns;
        EXPECT_EQ(Geometry(rows.at(i)).section(QLatin1Char('('), 1),
                  Geometry(rows.at(first)).section(QLatin1Char('('), 1))
            << "row " << i;
        const QList<IView *> cells = rows.at(i)->GetChildViews();
        const QList<IView *> firstCells = rows.at(first)->GetChildViews();
        ASSERT_EQ(cells.size(), firstCells.size());
        for (int c = 0; c < cells.size(); ++c) {
            // The width of the unwrapped content does not show in the geometry, so it is compared
            // as well: a cell laid out late has to end with the same value as one that grew while
            // being measured.
            EXPECT_EQ(cells.at(c)->GetMaxContentWidth(), firstCells.at(c)->GetMaxContentWidth())
                << "row " << i << " cell " << c;
        }
    }
}

namespace {

// The body cells past the rows whose views are kept are measured by their texts: a cell of
// another node with an equal text takes the earlier cell's measuring, a cell with another text
// its own, so the column is as wide as the longest text wherever it stands among repeated ones.
TEST_F(TableFixture, CellsMeasuredByTheirTextsKeepTheirOwnWidths)
{
    const QString longText = QStringLiteral("abcdefghijklmnopqrst"); // 120 wide
    constexpr int kRows = TableView::kRowWindow + 100;
    // The first row is measured with its view, the second position lies 50 rows beyond the window
    // among repeated texts, and the third is the very last row, with nothing after it.
    for (int at : {0, TableView::kRowWindow + 50, kRows - 1}) {
        SCOPED_TRACE(at);
        TableNode node;
        for (int i = 0; i < kRows; ++i)
            node.AddRow()->AddCell(i == at ? longText : QStringLiteral("ab"), QString());
        // At 10 per row a page takes 100 rows, so the last row goes to a later piece. Its text
        // must still widen the column in the first piece, because the whole body is measured
        // before the table is split.
        Paginate(&node, 500, 1000);
        const QList<IView *> columns = first->GetColumnViews();
        ASSERT_EQ(columns.size(), 1);
        EXPECT_DOUBLE_EQ(columns.first()->GetScaledSize().width(), 120.0);
    }
}

} // namespace
