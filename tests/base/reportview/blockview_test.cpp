/*
 * Lays out small node trees with real views on a mock device and checks where the content lands.
 * The fixture shares one sheet, root node, device and context; LayOut builds a fresh block view
 * over the root, while Relayout runs again on the view already there. Layout answers a view for
 * content that has to continue, or null, and the caller owns that answer. The tests then inspect
 * the child views, the notes in the context or the calls recorded while drawing. Creators
 * registered with the factory outlast a test, so the tests that register one take it out again.
 */
#include "base/reportview/blockview.h"
#include "base/reportview/cellview.h"
#include "base/reportview/rowview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/fieldview.h"
#include "base/reportview/imageview.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/linebreakview.h"
#include "base/reportview/orderedlistview.h"
#include "base/reportview/paragraphview.h"
#include "base/reportview/tableview.h"
#include "base/reportview/textview.h"
#include "base/reportview/unorderedlistview.h"
#include "base/reportview/viewfactory.h"
#include "base/reportview/virtualnodeview.h"
#include "report/fieldnode.h"
#include "report/imagenode.h"
#include "report/listnode.h"
#include "report/mockdevice.h"
#include "report/orderedlistnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablenode.h"
#include "report/textnode.h"
#include "report/unorderedlistnode.h"
#include "report/virtualnode.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Report;

namespace {

// Mock metrics at font size 10: 6 points a character, text 10 high, ascent 6.7.
class FlowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lengths without a unit count as points here. Borders are set to zero so that the
        // expected positions follow from text and margins alone, and font size 10 on the root fits
        // the mock metrics above. A test may parse more rules on top of these.
        sheet.Parse(QStringLiteral(
            "* { border-width: 0 } .root { font-size: 10; font-family: arial }"
            ".right { text-align: right } .center { text-align: center }"
            ".big { font-size: 20 } .m5 { margin: 5 } .indent { text-indent: 12 }"
            ".clip { overflow: hidden; height: 15 } .shrink { overflow: shrink }"
            ".w200 { width: 200 } .w36 { width: 36 } .h60 { height: 60 }"
            ".hidden { display: none } .after { page-break-after: always }"
            ".under { text-decoration: underline } .dunder { text-decoration: double-underline }"
            ".lefte { text-ellipsis: left }"
            ".limit { overflow: shrink; overflow-shrink-max: 0.8 }"));
    }

    // Lays the root out in a fresh view; answers the continuation.
    std::unique_ptr<IView> LayOut(double width, double height, int flags = 0)
    {
        // Replaces the view of an earlier layout and frees it with its children, so pointers taken
        // through Child must be fetched again after LayOut.
        view = std::make_unique<BlockView>(&root, &sheet, nullptr);
        return Relayout(width, height, flags);
    }
    std::unique_ptr<IView> Relayout(double width, double height, int flags = 0)
    {
        // Reset for each run so that bits left by an earlier layout do not show. The context is
        // not reset here.
        state = 0;
        return std::unique_ptr<IView>(
            view->Layout(&device, &context, QSizeF(width, height), &state, flags));
    }
    // value() answers null for an index past the end instead of asserting.
    IView *Child(int index) const { return view->GetChildViews().value(index); }
    // A view of another kind, or null, gives a text that matches no expected fragment, so the
    // comparison fails instead of the test crashing.
    static QString Fragment(IView *view)
    {
        auto *text = dynamic_cast<TextView *>(view);
        return text ? text->GetFragment() : QStringLiteral("<not text>");
    }
    // Keeps the order of drawing and passes over other calls. Callers clear the device first, or
    // texts of an earlier drawing would be listed too.
    QStringList DrawnTexts() const
    {
        QStringList texts;
        for (const QVariantMap &call : device.GetCalls()) {
            if (call.value(QStringLiteral("function")).toString() == QLatin1String("DrawText"))
                texts.append(call.value(QStringLiteral("text")).toString());
        }
        return texts;
    }

    // The member view is declared last and so destroyed first, while the sheet and the nodes it
    // points to still exist.
    CssStyleSheet sheet;
    SectionNode root{QStringLiteral("root")};
    MockDevice device;
    LayoutContext context;
    int state = 0;
    std::unique_ptr<BlockView> view;
};

// WordBreak takes the number of characters that fit and answers where to cut. It goes back to the
// nearest break: in the first text 12 ends inside 1000.45, so the cut falls at 5, after Saldo,
// while 13 takes the number whole. Where no break lies before the count it goes forward, so the
// answer can exceed the count: Cod.TVA with 0 gives 4.
TEST(TextViewTest, WordBreakKeepsNumbersAndNeverCutsAWord)
{
    // A point or comma between digits does not break a number, and a point before a digit does not
    // break either, so Cod.010 stays in one piece of 7 characters, whereas Cod.TVA breaks after
    // the point. A count beyond the end comes down to the length, as for abc with 5.
    const struct
    {
        const char *text;
        int count;
        int expected;
    } cases[] = {
        {"Saldo 1000.45 o 1000,34. Test Numeri.", 12, 5},
        {"Saldo 1000.45 o 1000,34. Test Numeri.", 13, 13},
        {"Saldo 1000.45 o 1000,34. Test Numeri.", 22, 15},
        {"Saldo 1000.45 o 1000,34. Test Numeri.", 24, 24},
        {"Cod.TVA", 6, 4},
        {"Cod.TVA", 0, 4},
        {"Cod.TVA", 1, 4},
        {"Cod.010", 3, 7},
        {"Cod-TVA", 2, 4},
        {"a", 0, 1},
        {"abc", 5, 3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextView::WordBreak(QString::fromUtf8(c.text), c.count), c.expected)
            << c.text << " / " << c.count;
    }
    // A slash allows a break, two letters side by side do not. In the last check the index equals
    // the length, which must be answered with no instead of reading beyond the text.
    EXPECT_TRUE(TextView::IsBreakPosition(QStringLiteral("a/b"), 1));
    EXPECT_FALSE(TextView::IsBreakPosition(QStringLiteral("ab"), 0));
    EXPECT_FALSE(TextView::IsBreakPosition(QStringLiteral("ab"), 2));
}

// Ten characters fit into 60 points. The first line shows nine, as the blank at the break is
// dropped, and the second is a further view of the same text node, marked following-view. The
// paragraph takes the full width of 60 although its longest line is 54 wide.
TEST_F(FlowFixture, ParagraphBreaksIntoLinesAtTheWidth)
{
    root.AddParagraph(QStringLiteral("aaaa bbbb cccc"), QString());
    EXPECT_EQ(LayOut(60, 100), nullptr);
    auto *paragraph = dynamic_cast<ParagraphView *>(Child(0));
    ASSERT_NE(paragraph, nullptr);
    const QList<IView *> lines = paragraph->GetChildViews();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(Fragment(lines[0]), QStringLiteral("aaaa bbbb"));
    EXPECT_EQ(Fragment(lines[1]), QStringLiteral("cccc"));
    EXPECT_EQ(lines[0]->GetPosition(), QPointF(0, 0));
    EXPECT_EQ(lines[1]->GetPosition(), QPointF(0, 10));
    EXPECT_TRUE(lines[1]->GetPseudoClasses().contains(QStringLiteral("following-view")));
    EXPECT_EQ(paragraph->GetScaledSize(), QSizeF(60, 20));
    EXPECT_EQ(view->GetScaledSize().height(), 20);
}

// A word wider than a whole line would run out of the page and be lost there.
TEST_F(FlowFixture, AWordWiderThanTheLineIsBrokenAndTrailingBlanksDoNotContinue)
{
    // At 30 points a line holds five characters. The 13 letters break into 5, 5 and 3; "no" does
    // not join "klm", since the two with their blank make six characters.
    root.AddParagraph(QStringLiteral("abcdefghijklm no"), QString());
    root.AddParagraph(QStringLiteral("aaaa      "), QString());
    EXPECT_EQ(LayOut(30, 100), nullptr);
    const QList<IView *> lines = Child(0)->GetChildViews();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(Fragment(lines[0]), QStringLiteral("abcde"));
    EXPECT_DOUBLE_EQ(lines[0]->GetScaledSize().width(), 30);
    EXPECT_EQ(Fragment(lines[1]), QStringLiteral("fghij"));
    EXPECT_EQ(Fragment(lines[2]), QStringLiteral("klm"));
    EXPECT_EQ(Fragment(lines[3]), QStringLiteral("no"));
    EXPECT_EQ(lines[3]->GetPosition(), QPointF(0, 30));
    ASSERT_EQ(Child(1)->GetChildViews().size(), 1);
    // The line keeps the one blank that still fits; the blanks left over make no second view.
    EXPECT_EQ(Fragment(Child(1)->GetChildViews()[0]), QStringLiteral("aaaa "));
}

// Only a word that does not fit a line of its own is broken; one that does moves to the next.
TEST_F(FlowFixture, AWordAfterOthersOnTheLineMovesWhole)
{
    ParagraphNode *paragraph = root.AddParagraph(QStringLiteral("abc"), QString());
    // A second text node with no blank in between. After abc 12 points are left, too few for the
    // 24 of defg, yet defg fits a line by itself and so is not cut.
    paragraph->AddText(QStringLiteral("defg"));
    LayOut(30, 100);
    const QList<IView *> lines = Child(0)->GetChildViews();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(Fragment(lines[0]), QStringLiteral("abc"));
    EXPECT_EQ(Fragment(lines[1]), QStringLiteral("defg"));
    EXPECT_EQ(lines[1]->GetPosition(), QPointF(0, 10));
}

// text-indent works as a hanging indent here: the first line starts at 0 and the line after the
// wrap at 12.
TEST_F(FlowFixture, TextIndentAppliesToWrappedLinesOnly)
{
    root.AddParagraph(QStringLiteral("aaaa bbbb cccc"), QStringLiteral("indent"));
    LayOut(60, 100);
    const QList<IView *> lines = Child(0)->GetChildViews();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines[0]->GetPosition().x(), 0);
    EXPECT_DOUBLE_EQ(lines[1]->GetPosition().x(), 12);
}

TEST_F(FlowFixture, InlineRunsAreAlignedOnTheLine)
{
    // The two runs are 12 and 18 points wide. Of the 100 points 70 remain, so right alignment
    // starts at 70 and centring at 35; the second run follows 12 further on.
    const struct
    {
        const char *classes;
        double first;
        double second;
    } cases[] = {{"", 0, 12}, {"right", 70, 82}, {"center", 35, 47}};
    for (const auto &c : cases) {
        root.DeleteChildren();
        SectionNode *line = root.AddSection(QString::fromUtf8(c.classes));
        line->AddText(QStringLiteral("ab"));
        line->AddText(QStringLiteral("abc"));
        LayOut(100, 100);
        const QList<IView *> runs = Child(0)->GetChildViews();
        ASSERT_EQ(runs.size(), 2) << c.classes;
        EXPECT_DOUBLE_EQ(runs[0]->GetPosition().x(), c.first) << c.classes;
        EXPECT_DOUBLE_EQ(runs[1]->GetPosition().x(), c.second) << c.classes;
        EXPECT_DOUBLE_EQ(runs[0]->GetPosition().y(), 0) << c.classes;
    }
}

// The mock ascent grows with the font size: 6.7 at 10 and 13.4 at 20. The larger run sets the
// baseline, so the smaller one moves down by the difference, and the line is as high as the larger
// run.
TEST_F(FlowFixture, RunsWithDifferentFontsShareTheBaseline)
{
    SectionNode *line = root.AddSection();
    line->AddText(QStringLiteral("ab"));
    line->AddText(QStringLiteral("X"), QStringLiteral("big"));
    LayOut(100, 100);
    const QList<IView *> runs = Child(0)->GetChildViews();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_DOUBLE_EQ(runs[1]->GetPosition().x(), 12);
    EXPECT_DOUBLE_EQ(runs[1]->GetPosition().y(), 0);
    EXPECT_DOUBLE_EQ(runs[0]->GetPosition().y(), 13.4 - 6.7);
    EXPECT_DOUBLE_EQ(runs[1]->GetScaledSize().width(), 12);
    EXPECT_DOUBLE_EQ(Child(0)->GetScaledSize().height(), 20);
}

TEST_F(FlowFixture, FieldsShowViewVariables)
{
    SectionNode *line = root.AddSection();
    line->AddChild(new FieldNode(QStringLiteral("page-nr"), QString()));
    line->AddChild(new FieldNode(QStringLiteral("total-pages"), QString()));
    // Made by hand and passed through Relayout, because LayOut would replace the view and lose the
    // variable. The value has to be set before the layout, which turns it into the field's text.
    view = std::make_unique<BlockView>(&root, &sheet, nullptr);
    view->SetLocalVariable(QStringLiteral("page-nr"), QStringLiteral("7"));
    EXPECT_EQ(Relayout(100, 100), nullptr);
    const QList<IView *> fields = Child(0)->GetChildViews();
    ASSERT_EQ(fields.size(), 2);
    ASSERT_NE(dynamic_cast<FieldView *>(fields[0]), nullptr);
    EXPECT_EQ(Fragment(fields[0]), QStringLiteral("7"));
    // A variable that nobody has set shows as its name in braces and takes part in the line like
    // other text.
    EXPECT_EQ(Fragment(fields[1]), QStringLiteral("{total-pages}"));
    EXPECT_DOUBLE_EQ(fields[1]->GetPosition().x(), 6);
}

TEST_F(FlowFixture, ImagesKeepTheirProportionsAndShrinkToFit)
{
    // The mock picture is 18 × 20 points.
    root.AddChild(new ImageNode(QStringLiteral("logo.png")));
    root.AddChild(new ImageNode(QStringLiteral("logo.png"), QStringLiteral("w36")));
    root.AddChild(new ImageNode(QStringLiteral("logo.png"), QStringLiteral("w36 shrink")));
    // The page is just 18 points wide. The second image keeps its width of 36 and its height
    // follows, 36 / 18 * 20 = 40. The third may shrink and scales by 18 / 36; it starts below the
    // other two, at 20 + 40.
    EXPECT_EQ(LayOut(18, 1000), nullptr);
    ASSERT_EQ(view->GetChildViews().size(), 3);
    EXPECT_EQ(Child(0)->GetScaledSize(), QSizeF(18, 20));
    EXPECT_EQ(Child(1)->GetScaledSize(), QSizeF(36, 40));
    EXPECT_DOUBLE_EQ(Child(2)->GetScale(), 0.5);
    EXPECT_EQ(Child(2)->GetScaledSize(), QSizeF(18, 20));
    EXPECT_DOUBLE_EQ(Child(2)->GetPosition().y(), 60);

    device.ClearCalls();
    // Draw works in the view's own coordinates: the rectangle starts at (0, 0) although the image
    // lies 20 points down the page.
    Child(1)->Draw(&device);
    EXPECT_EQ(device.LastCall().value(QStringLiteral("function")).toString(),
              QStringLiteral("DrawImage"));
    EXPECT_EQ(device.LastCall().value(QStringLiteral("rect")).toRectF(), QRectF(0, 0, 36, 40));
}

TEST_F(FlowFixture, LineBreakStartsANewLine)
{
    SectionNode *line = root.AddSection();
    line->AddText(QStringLiteral("ab"));
    line->AddLineBreak();
    line->AddText(QStringLiteral("cd"));
    LayOut(100, 100);
    const QList<IView *> children = Child(0)->GetChildViews();
    // The break stays in the list as a view without size, and the text after it goes to the next
    // line.
    ASSERT_EQ(children.size(), 3);
    EXPECT_NE(dynamic_cast<LineBreakView *>(children[1]), nullptr);
    EXPECT_EQ(children[1]->GetScaledSize(), QSizeF(0, 0));
    EXPECT_EQ(children[2]->GetPosition(), QPointF(0, 10));
}

// Each block is 10 points of text with a margin of 5 above and below. The margins between the two
// are added, so the second starts at 20. A block's position is that of its outer edge, while its
// children count from inside the margin, hence (0, 0) for the text.
TEST_F(FlowFixture, BlockMarginsAddUpWithoutCollapsing)
{
    root.AddSection(QStringLiteral("m5"))->AddText(QStringLiteral("ab"));
    root.AddSection(QStringLiteral("m5"))->AddText(QStringLiteral("cd"));
    LayOut(100, 100);
    EXPECT_EQ(Child(0)->GetPosition(), QPointF(0, 0));
    EXPECT_EQ(Child(1)->GetPosition(), QPointF(0, 20));
    EXPECT_EQ(Child(0)->GetScaledSize(), QSizeF(100, 20));
    EXPECT_DOUBLE_EQ(view->GetScaledSize().height(), 40);
    EXPECT_EQ(Child(0)->GetChildViews().value(0)->GetPosition(), QPointF(0, 0));
}

TEST_F(FlowFixture, ASplitParagraphContinuesWithTheLinesThatDidNotFit)
{
    root.AddParagraph(QStringLiteral("aaaa bbbb cccc dddd eeee"), QString());
    // 25 points hold two lines of 10; the third would end at 30. The continuation has to be kept
    // alive as long as its children are used.
    std::unique_ptr<IView> rest = LayOut(60, 25);
    ASSERT_NE(rest, nullptr);
    // Content that continues is not lost, so no note is written.
    EXPECT_EQ(context.GetNotes().size(), 0);
    ASSERT_EQ(Child(0)->GetChildViews().size(), 2);
    EXPECT_EQ(Fragment(Child(0)->GetChildViews()[1]), QStringLiteral("cccc dddd"));

    ASSERT_EQ(rest->GetChildViews().size(), 1);
    IView *following = rest->GetChildViews()[0];
    EXPECT_NE(dynamic_cast<ParagraphView *>(following), nullptr);
    EXPECT_TRUE(following->GetPseudoClasses().contains(QStringLiteral("following-view")));

    // The continuation needs a layout of its own before the lines of the following view can be
    // looked at, here with a separate state.
    int restState = 0;
    EXPECT_EQ(rest->Layout(&device, &context, QSizeF(60, 100), &restState, 0), nullptr);
    ASSERT_EQ(following->GetChildViews().size(), 1);
    EXPECT_EQ(Fragment(following->GetChildViews()[0]), QStringLiteral("eeee"));
    EXPECT_EQ(following->GetChildViews()[0]->GetPosition(), QPointF(0, 0));
}

TEST_F(FlowFixture, AParagraphSplitOverPagesKeepsEveryCharacterExactlyOnce)
{
    const QString text = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kk");
    root.AddParagraph(text, QString());
    QStringList lines;
    auto collect = [&lines](IView *paragraph) {
        for (IView *line : paragraph->GetChildViews())
            lines.append(Fragment(line));
    };
    std::unique_ptr<IView> rest = LayOut(60, 25);
    collect(Child(0));
    int pages = 1;
    // The bound ends the loop should a continuation make no progress and come back again and
    // again.
    while (rest && pages < 20) {
        int restState = 0;
        // The fragments of rest are known after its own layout, which also answers the next
        // continuation. They are collected before rest is replaced and freed.
        std::unique_ptr<IView> next(
            rest->Layout(&device, &context, QSizeF(60, 25), &restState, 0));
        ASSERT_EQ(rest->GetChildViews().size(), 1);
        collect(rest->GetChildViews()[0]);
        rest = std::move(next);
        ++pages;
    }
    EXPECT_GT(pages, 2);
    // One blank is dropped at each line end, so joining the lines with a blank gives the text back
    // if nothing was lost or repeated. The eleven words make six lines, two to a page.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
}

// A break before the very first content has nothing to part from, so the first block stays on this
// page together with the second. The break before the third ends the page.
TEST_F(FlowFixture, APageBreakBeforeMovesTheRestToTheContinuation)
{
    root.AddPageBreak()->AddText(QStringLiteral("first"));
    root.AddSection()->AddText(QStringLiteral("second"));
    root.AddPageBreak()->AddText(QStringLiteral("third"));
    root.AddSection()->AddText(QStringLiteral("fourth"));
    std::unique_ptr<IView> rest = LayOut(100, 1000);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(view->GetChildViews().size(), 2);
    // So far the continuation has a view for the third block alone, and none for the fourth.
    EXPECT_EQ(rest->GetChildViews().size(), 1);

    // A page's trial layout ignores the breaks.
    EXPECT_EQ(LayOut(100, 1000, 256), nullptr);
    EXPECT_EQ(view->GetChildViews().size(), 4);
}

// The clip is 15 high and takes one line of 10. With overflow hidden the rest is not continued:
// two paragraphs are dropped, but they make one note, held against the clipping view.
TEST_F(FlowFixture, HiddenOverflowDropsContentWithANote)
{
    SectionNode *clip = root.AddSection(QStringLiteral("clip"));
    clip->AddParagraph(QStringLiteral("one"), QString());
    clip->AddParagraph(QStringLiteral("two"), QString());
    clip->AddParagraph(QStringLiteral("three"), QString());
    EXPECT_EQ(LayOut(100, 100), nullptr);
    EXPECT_EQ(Child(0)->GetChildViews().size(), 1);
    const LayoutNotes notes = context.GetNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].kind, LayoutNote::NotPlaced);
    EXPECT_EQ(notes[0].view, Child(0));
}

// Moved to a next page of the same size, a block of 60 would not fit 30 there either and would be
// passed on without end. So it is placed on the empty page whatever its height, and what follows
// goes to the continuation.
TEST_F(FlowFixture, ContentTooHighForAnEmptyPageIsPlacedAnyway)
{
    root.AddSection(QStringLiteral("h60"))->AddText(QStringLiteral("tall"));
    root.AddSection()->AddText(QStringLiteral("next"));
    std::unique_ptr<IView> rest = LayOut(100, 30);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(view->GetChildViews().size(), 1);
    EXPECT_DOUBLE_EQ(Child(0)->GetScaledSize().height(), 60);
    EXPECT_EQ(rest->GetChildViews().size(), 1);
}

// Content 200 wide in a width of 100 gives the scale 0.5, and the scaled width comes back to the
// 100 on offer.
TEST_F(FlowFixture, ShrinkingBlockScalesItsContentAndNeverContinues)
{
    SectionNode *shrink = root.AddSection(QStringLiteral("shrink"));
    shrink->AddSection(QStringLiteral("w200"))->AddText(QStringLiteral("wide"));
    EXPECT_EQ(LayOut(100, 1000), nullptr);
    EXPECT_DOUBLE_EQ(Child(0)->GetScale(), 0.5);
    EXPECT_DOUBLE_EQ(Child(0)->GetScaledSize().width(), 100);
}

// With flag 4 the narrowest width is recorded, with flag 1 the widest: the longest word, bbbb,
// takes 4 * 6 = 24, and the whole text of nine characters takes 54. The state bit is checked
// between the two runs because LayOut clears the state.
TEST_F(FlowFixture, MeasuringLayoutsRecordContentWidths)
{
    root.AddParagraph(QStringLiteral("aa bbbb c"), QString());
    LayOut(1000, 1000, 4);
    EXPECT_DOUBLE_EQ(Child(0)->GetMinContentWidth(), 24);
    EXPECT_TRUE(state & 1);
    LayOut(1000, 1000, 1);
    EXPECT_DOUBLE_EQ(Child(0)->GetMaxContentWidth(), 54);
}

TEST_F(FlowFixture, FactoryPicksTheViewClassByTag)
{
    root.AddParagraph(QStringLiteral("p"), QString());
    root.AddSection();
    root.AddTable();
    root.AddChild(new OrderedListNode(QString()));
    root.AddChild(new UnorderedListNode(QString()));
    LayOut(100, 1000);
    ASSERT_EQ(view->GetChildViews().size(), 5);
    EXPECT_NE(dynamic_cast<ParagraphView *>(Child(0)), nullptr);
    // typeid asks for the exact class; dynamic_cast would also accept a class derived from it.
    EXPECT_EQ(typeid(*Child(1)), typeid(BlockView));
    EXPECT_EQ(typeid(*Child(2)), typeid(TableView));
    EXPECT_NE(dynamic_cast<OrderedListView *>(Child(3)), nullptr);
    EXPECT_NE(dynamic_cast<UnorderedListView *>(Child(4)), nullptr);
    // The second child lacks first-child but still has first-view, which marks the view that
    // starts its node rather than the place among the siblings.
    EXPECT_TRUE(Child(0)->GetPseudoClasses().contains(QStringLiteral("first-child")));
    EXPECT_FALSE(Child(1)->GetPseudoClasses().contains(QStringLiteral("first-child")));
    EXPECT_TRUE(Child(1)->GetPseudoClasses().contains(QStringLiteral("first-view")));
}

TEST_F(FlowFixture, RegisteredCreatorsReplaceTheBuiltInView)
{
    TableNode *table = root.AddTable();
    // Makes a kind of view the factory would not choose for a table, so that the replacement can
    // be seen.
    ViewCreator creator = [](INode *node, CssStyleSheet *sheet, IView *parent) -> IView * {
        return new ParagraphView(node, sheet, parent);
    };
    RegisterViewCreator(QStringLiteral("table"), creator);
    std::unique_ptr<IView> created(CreateViewForTag(table, &sheet, nullptr));
    EXPECT_NE(dynamic_cast<ParagraphView *>(created.get()), nullptr);
    // Registering null brings the built-in view back. Without this line later tests would get
    // paragraph views for their tables.
    RegisterViewCreator(QStringLiteral("table"), nullptr);
    created.reset(CreateViewForTag(table, &sheet, nullptr));
    EXPECT_EQ(typeid(*created), typeid(TableView));
}

// A node of any tag.
class TaggedNode : public BaseNode
{
public:
    // The tag can be any text. Both the factory and the selectors go by TagName, so this node can
    // stand for an element that has no node class of its own.
    explicit TaggedNode(const QString &tag, const QString &classes = QString())
        : BaseNode(classes)
        , m_tag(tag)
    {}
    QString TagName() const override { return m_tag; }

private:
    QString m_tag;
};

// Views under one parent that differ from the view before them only by their id or their tag
// get the style of their own, also when the sheet remembers the style of their look-alikes.
TEST_F(FlowFixture, SiblingsApartByIdOrTagGetTheirOwnStyles)
{
    // These rules add to those of SetUp. The id rule beats .c, and so does section.c, as it names
    // the tag as well.
    sheet.Parse(QStringLiteral(
        ".c { color: green } #special { color: red } section.c { color: blue }"));
    auto *plain = new TaggedNode(QStringLiteral("div"), QStringLiteral("c"));
    auto *withId = new TaggedNode(QStringLiteral("div"), QStringLiteral("c"));
    withId->SetId(QStringLiteral("special"));
    auto *otherTag = new TaggedNode(QStringLiteral("section"), QStringLiteral("c"));
    auto *emptyId = new TaggedNode(QStringLiteral("div"), QStringLiteral("c"));
    // An id that is set but empty must count as no id, so this node is styled like the plain one.
    emptyId->SetId(QString());
    for (BaseNode *node : {static_cast<BaseNode *>(plain), static_cast<BaseNode *>(withId),
                           static_cast<BaseNode *>(otherTag), static_cast<BaseNode *>(emptyId)})
        root.AddChild(node);
    BlockView parent(&root, &sheet, nullptr);
    ASSERT_NE(parent.GetComputedStyle(), nullptr);
    // Makes a view under the styled parent without adding it there, so the view is gone at the end
    // of the call. The text is copied out before that, since the pointer leads into the view's
    // style.
    const auto colour = [&](INode *node) {
        BlockView view(node, &sheet, &parent);
        const QString *text = view.GetComputedStyle()->GetAttribute(CssAttrColor);
        return text ? *text : QString();
    };
    // Each asked twice, in turns, so each is also asked after a look-alike.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(colour(plain), QStringLiteral("green")) << round;
        EXPECT_EQ(colour(withId), QStringLiteral("red")) << round;
        EXPECT_EQ(colour(otherTag), QStringLiteral("blue")) << round;
        EXPECT_EQ(colour(emptyId), QStringLiteral("green")) << round;
        EXPECT_EQ(colour(withId), QStringLiteral("red")) << round;
    }
}

// Every tag the factory knows makes its own view; any other, including a known one in other
// letters or with more of them, a block.
TEST_F(FlowFixture, EachTagMakesItsKindOfView)
{
    struct Case
    {
        const char *tag;
        // A reference, since type_info cannot be copied.
        const std::type_info &view;
    };
    // The rows for a block cover near misses: other case, a letter more or fewer, swapped letters,
    // a changed letter and an empty tag.
    const Case cases[] = {
        {"span", typeid(TextView)},         {"td", typeid(CellView)},
        {"th", typeid(CellView)},           {"tr", typeid(RowView)},
        {"table", typeid(TableView)},       {"p", typeid(ParagraphView)},
        {"ol", typeid(OrderedListView)},    {"ul", typeid(UnorderedListView)},
        {"br", typeid(LineBreakView)},      {"field", typeid(FieldView)},
        {"img", typeid(ImageView)},         {"div", typeid(BlockView)},
        {"", typeid(BlockView)},            {"TD", typeid(BlockView)},
        {"tdd", typeid(BlockView)},         {"t", typeid(BlockView)},
        {"spam", typeid(BlockView)},        {"tables", typeid(BlockView)},
        {"P", typeid(BlockView)},           {"rt", typeid(BlockView)},
    };
    for (const Case &c : cases) {
        TaggedNode node{QLatin1String(c.tag)};
        std::unique_ptr<IView> view(CreateViewForTag(&node, &sheet, nullptr));
        ASSERT_NE(view, nullptr) << c.tag;
        EXPECT_EQ(typeid(*view), c.view) << c.tag;
    }
}

TEST_F(FlowFixture, OrderedListNumbersItsItemsInAMarkerColumn)
{
    auto *list = new OrderedListNode(QString());
    root.AddChild(list);
    list->AddItem(QStringLiteral("one"));
    list->AddItem(QStringLiteral("two"));
    list->AddItem(QStringLiteral("three"));
    LayOut(100, 1000);
    EXPECT_DOUBLE_EQ(Child(0)->GetScaledSize().width(), 90);
    device.ClearCalls();
    view->Draw(&device);
    // The marker of an item is drawn before the text of that item, and numbering starts at 1.
    EXPECT_EQ(DrawnTexts(),
              (QStringList{QStringLiteral("1."),
                           QStringLiteral("one"),
                           QStringLiteral("2."),
                           QStringLiteral("two"),
                           QStringLiteral("3."),
                           QStringLiteral("three")}));
}

TEST_F(FlowFixture, UnorderedListDrawsBulletsBelowTheItemTop)
{
    auto *list = new UnorderedListNode(QString());
    root.AddChild(list);
    list->AddItem(QStringLiteral("one"));
    list->AddItem(QStringLiteral("two"));
    LayOut(100, 1000);
    device.ClearCalls();
    view->Draw(&device);
    QList<QRectF> bullets;
    for (const QVariantMap &call : device.GetCalls()) {
        if (call.value(QStringLiteral("function")).toString() == QLatin1String("DrawEllipse"))
            bullets.append(call.value(QStringLiteral("rect")).toRectF());
    }
    ASSERT_EQ(bullets.size(), 2);
    // The bullet is 10 / 3 points across and starts 3 points below the top of its item. The second
    // item begins at 10, so its bullet lies at 13.
    EXPECT_EQ(bullets[0], QRectF(0, 3, 10.0 / 3, 10.0 / 3));
    EXPECT_EQ(bullets[1], QRectF(0, 13, 10.0 / 3, 10.0 / 3));
}

TEST_F(FlowFixture, ASplitListContinuesWithoutMarkers)
{
    auto *list = new OrderedListNode(QString());
    root.AddChild(list);
    list->AddItem(QStringLiteral("one"));
    list->AddItem(QStringLiteral("two"));
    list->AddItem(QStringLiteral("three"));
    // Two items of 10 points fit into 25; the third has to continue.
    std::unique_ptr<IView> rest = LayOut(100, 25);
    ASSERT_NE(rest, nullptr);
    ASSERT_EQ(rest->GetChildViews().size(), 1);
    IView *following = rest->GetChildViews()[0];
    // The continued list is a plain block and not a list view. It draws no markers, so the third
    // item appears without its number.
    EXPECT_EQ(typeid(*following), typeid(BlockView));
    int restState = 0;
    // Layout may answer a further continuation, which would belong to the test; deleting null does
    // nothing.
    delete rest->Layout(&device, &context, QSizeF(100, 100), &restState, 0);
    device.ClearCalls();
    rest->Draw(&device);
    EXPECT_EQ(DrawnTexts(), QStringList{QStringLiteral("three")});
}

TEST_F(FlowFixture, CancellingStopsWithoutAContinuation)
{
    root.AddParagraph(QStringLiteral("one"), QString());
    root.AddParagraph(QStringLiteral("two"), QString());
    // Requested before the layout starts, the cancel stops it before the first child is placed. A
    // null answer therefore does not prove that the content was placed.
    context.CancelLayouting();
    EXPECT_EQ(LayOut(100, 5), nullptr);
    EXPECT_TRUE(view->GetChildViews().isEmpty());
}

TEST_F(FlowFixture, RelayoutReusesTheViewsOfTheSameNodes)
{
    root.AddParagraph(QStringLiteral("aaaa bbbb cccc"), QString());
    root.AddParagraph(QStringLiteral("dd"), QString());
    LayOut(60, 100);
    // This pointer is used again after the second layout. That holds because Relayout works on the
    // same root view and keeps the child views of nodes that are still there, whereas LayOut would
    // free them.
    IView *first = Child(0);
    ASSERT_EQ(first->GetChildViews().size(), 2);
    // Wide enough now: the old second fragment goes, the views stay.
    EXPECT_EQ(Relayout(200, 100), nullptr);
    ASSERT_EQ(view->GetChildViews().size(), 2);
    EXPECT_EQ(Child(0), first);
    ASSERT_EQ(first->GetChildViews().size(), 1);
    EXPECT_EQ(Fragment(first->GetChildViews()[0]), QStringLiteral("aaaa bbbb cccc"));
    // The paragraph above now takes one line of 10 instead of two, so the second moves up from 20.
    EXPECT_EQ(Child(1)->GetPosition(), QPointF(0, 10));
}

TEST_F(FlowFixture, PageBreakAfterAndHiddenViews)
{
    root.AddSection(QStringLiteral("hidden"))->AddText(QStringLiteral("gone"));
    root.AddSection(QStringLiteral("after"))->AddText(QStringLiteral("one"));
    root.AddSection()->AddText(QStringLiteral("two"));
    std::unique_ptr<IView> rest = LayOut(100, 1000);
    ASSERT_NE(rest, nullptr);
    // The hidden section makes no child view and takes no room, so the section with the class
    // after lies at the top. The break behind it sends the last section to the continuation.
    ASSERT_EQ(view->GetChildViews().size(), 1);
    EXPECT_EQ(Child(0)->GetPosition(), QPointF(0, 0));
    EXPECT_EQ(rest->GetChildViews().size(), 1);

    // Without a height limit breaks after views are ignored.
    EXPECT_EQ(LayOut(100, 1000, 2), nullptr);
    EXPECT_EQ(view->GetChildViews().size(), 2);

    // A break after the last child leaves nothing to continue.
    root.DeleteChildren();
    root.AddSection()->AddText(QStringLiteral("one"));
    root.AddSection(QStringLiteral("after"))->AddText(QStringLiteral("two"));
    EXPECT_EQ(LayOut(100, 1000), nullptr);
}

TEST_F(FlowFixture, TextDecorationDrawsLinesUnderTheText)
{
    // The offsets count from the top of the text: the line lies 2 points under the ascent of 6.7,
    // and a double underline adds a second one a point lower.
    const struct
    {
        const char *classes;
        QList<double> offsets;
    } cases[] = {{"", {}}, {"under", {8.7}}, {"dunder", {8.7, 9.7}}};
    for (const auto &c : cases) {
        root.DeleteChildren();
        root.AddText(QStringLiteral("ab"), QString::fromUtf8(c.classes));
        LayOut(100, 100);
        device.ClearCalls();
        Child(0)->Draw(&device);
        QList<double> lines;
        for (const QVariantMap &call : device.GetCalls()) {
            if (call.value(QStringLiteral("function")).toString() == QLatin1String("DrawLine")) {
                lines.append(call.value(QStringLiteral("p1")).toPointF().y());
                // Two characters of 6 points each: the line ends where the text ends.
                EXPECT_DOUBLE_EQ(call.value(QStringLiteral("p2")).toPointF().x(), 12);
            }
        }
        ASSERT_EQ(lines.size(), c.offsets.size()) << c.classes;
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_NEAR(lines[i], c.offsets[i], 1e-9) << c.classes;
        EXPECT_EQ(DrawnTexts(), QStringList{QStringLiteral("ab")});
    }
}

// The narrowest a text goes is its longest word: blanks at either end, runs of blanks and a
// text of one word included.
TEST_F(FlowFixture, MinimumWidthIsTheLongestWord)
{
    // The field longest counts characters, and canGrow tells whether the text holds more than that
    // one word. A blank at either end is enough, while a single bare word has nothing to add. A
    // text of blanks alone comes down to width 0.
    const struct
    {
        const char *text;
        int longest;
        bool canGrow;
    } cases[] = {{"ab cdef g", 4, true},
                 {"  abc", 3, true},
                 {"abc   ", 3, true},
                 {"a  bb   ccc", 3, true},
                 {"word", 4, false},
                 {" ", 0, true}};
    for (const auto &c : cases) {
        root.DeleteChildren();
        root.AddText(QString::fromUtf8(c.text), QString());
        LayOut(100, 100);
        auto *text = dynamic_cast<TextView *>(Child(0));
        ASSERT_NE(text, nullptr) << c.text;
        int grows = 0;
        // Called on the text view itself, which the LayOut above has made, and with no height on
        // offer. The remainder it may answer is not needed and is deleted at once.
        delete text->Layout(&device, &context, QSizeF(100, 0), &grows, LayoutMinWidth);
        EXPECT_EQ(text->GetFragment().size(), c.longest) << c.text;
        EXPECT_EQ(text->GetScaledSize().width(), 6.0 * c.longest) << c.text;
        EXPECT_EQ((grows & LayoutStateCanGrow) != 0, c.canGrow) << c.text;
    }
}

TEST_F(FlowFixture, EllipsisShortensTheDrawnFragment)
{
    // The dots take the place of three characters, so the drawn text is as long as the six laid
    // out; the class lefte cuts at the start instead of the end. Two letters leave no room beside
    // the dots, so the dots stand alone.
    const struct
    {
        const char *text;
        const char *classes;
        const char *drawn;
    } cases[] = {{"abcdef", "", "abc..."}, {"abcdef", "lefte", "...def"}, {"ab", "", "..."}};
    for (const auto &c : cases) {
        root.DeleteChildren();
        root.AddText(QString::fromUtf8(c.text), QString::fromUtf8(c.classes));
        LayOut(100, 100);
        auto *text = dynamic_cast<TextView *>(Child(0));
        ASSERT_NE(text, nullptr);
        // Set after the layout: the fragment stays as it was measured, and Draw shortens what it
        // shows.
        text->SetEllipsis(true);
        device.ClearCalls();
        text->Draw(&device);
        EXPECT_EQ(DrawnTexts(), QStringList{QString::fromUtf8(c.drawn)}) << c.text;
    }
}

TEST_F(FlowFixture, ShrinkingStopsAtItsLowerLimit)
{
    SectionNode *shrink = root.AddSection(QStringLiteral("limit"));
    shrink->AddSection(QStringLiteral("w200"))->AddText(QStringLiteral("wide"));
    EXPECT_EQ(LayOut(100, 1000), nullptr);
    // Fitting 200 into 100 would need 0.5, but overflow-shrink-max stops the scale at 0.8. The
    // content stays too wide, and still there is no continuation.
    EXPECT_DOUBLE_EQ(Child(0)->GetScale(), 0.8);
}

TEST_F(FlowFixture, ShrinkingThatStillOverflowsDropsTheRestWithANote)
{
    // 40 points of content in 30: the limit 0.8 leaves 37.5, one line short.
    SectionNode *shrink = root.AddSection(QStringLiteral("limit"));
    for (const char *text : {"one", "two", "three", "four"})
        shrink->AddParagraph(QString::fromUtf8(text), QString());
    EXPECT_EQ(LayOut(100, 30), nullptr);
    EXPECT_DOUBLE_EQ(Child(0)->GetScale(), 0.8);
    EXPECT_EQ(Child(0)->GetChildViews().size(), 3);
    const LayoutNotes notes = context.GetNotes();
    // The dropped line is reported once, against the shrinking block and not against the paragraph
    // that was left out.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].view, Child(0));
}

TEST_F(FlowFixture, ItemsHoldingListItemsGetNoMarker)
{
    auto *list = new OrderedListNode(QString());
    root.AddChild(list);
    list->AddItem(QStringLiteral("one"));
    ListNode *nested = list->AddItem();
    // The item holds another list item in place of plain text. It gets no marker and uses up no
    // number, so the item after it is 2 and not 3.
    nested->AddChild(new ListNode(QStringLiteral("inner"), QString()));
    list->AddItem(QStringLiteral("two"));
    LayOut(100, 1000);
    device.ClearCalls();
    view->Draw(&device);
    EXPECT_EQ(DrawnTexts(),
              (QStringList{QStringLiteral("1."),
                           QStringLiteral("one"),
                           QStringLiteral("inner"),
                           QStringLiteral("2."),
                           QStringLiteral("two")}));
}

TEST_F(FlowFixture, VirtualNodeViewAnswersItsOwnNodesTag)
{
    // This view takes its node over through the unique_ptr, while the other views here point to
    // nodes owned elsewhere. With no content it lays out to height 0 and has nothing to continue.
    VirtualNodeView body(std::make_unique<VirtualNode>(QStringLiteral("body")), &sheet, nullptr);
    EXPECT_EQ(body.TagName(), QStringLiteral("body"));
    EXPECT_EQ(body.GetNode()->TagName(), QStringLiteral("body"));
    int bodyState = 0;
    EXPECT_EQ(body.Layout(&device, &context, QSizeF(100, 100), &bodyState, 0), nullptr);
    EXPECT_DOUBLE_EQ(body.GetScaledSize().height(), 0);
}

// Counts the block views alive; made by the factory for "div" while registered.
class CountedBlockView : public BlockView
{
public:
    CountedBlockView(INode *node, CssStyleSheet *sheet, IView *parent)
        : BlockView(node, sheet, parent)
    {
        ++alive;
    }
    ~CountedBlockView() override { --alive; }
    // Has the signature of a creator, so its address can be registered with the factory.
    static IView *Create(INode *node, CssStyleSheet *sheet, IView *parent)
    {
        return new CountedBlockView(node, sheet, parent);
    }
    // One counter for the whole class, raised by the constructor and lowered by the destructor. It
    // is back at zero once the views made by the factory have been freed.
    static int alive;
};
int CountedBlockView::alive = 0;

// A device that fails the first time a text is measured, as libHaru does through its error
// handler.
class FailingDevice : public MockDevice
{
public:
    // Throws in the middle of a layout, so the exception climbs through the layouts of the views
    // around the text.
    QSizeF GetTextSize(IBaseFont *, const QString &) override
    {
        throw std::runtime_error("measuring failed");
    }
};

TEST_F(FlowFixture, ViewsBeingLaidOutAreFreedWhenTheDeviceFails)
{
    // Has to come before the layout, as the child views are made by the factory while it runs. The
    // top view is built directly as a BlockView and is not counted.
    RegisterViewCreator(QStringLiteral("div"), &CountedBlockView::Create);
    {
        SectionNode outer(QStringLiteral("root"));
        // Two sections deep, so the exception passes through more than one unfinished layout of a
        // counted view.
        SectionNode *inner = outer.AddSection()->AddSection();
        inner->AddText(QStringLiteral("text"));
        FailingDevice failing;
        BlockView top(&outer, &sheet, nullptr);
        int layoutState = 0;
        EXPECT_THROW(top.Layout(&failing, &context, QSizeF(100, 100), &layoutState, 0),
                     std::runtime_error);
    }
    // Stands behind the block in which top is destroyed, so views already handed to it are gone
    // when the count is read. EXPECT_THROW does not leave the test on failure, so the built-in
    // view for div returns in either case.
    RegisterViewCreator(QStringLiteral("div"), nullptr);
    EXPECT_EQ(CountedBlockView::alive, 0);
}

TEST_F(FlowFixture, DuplicateChildIsIgnored)
{
    auto *child = new BlockView(&root, &sheet, nullptr);
    BlockView parent(&root, &sheet, nullptr);
    parent.AddChildView(child);
    // A second entry for the same child would make the parent's destructor free it twice.
    parent.AddChildView(child);
    EXPECT_EQ(parent.GetChildViews().size(), 1);
    EXPECT_EQ(child->GetParentView(), &parent);
}

} // namespace
