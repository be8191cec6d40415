/*
 * Checks how a view's box follows from its style: margins, borders and padding are taken off the
 * view's size to give the border and content rectangles, and the box is then drawn into a
 * recording device. Most tests hang a child under a shared 200 × 100 parent with zero borders, so
 * percentages have a known base. The child joins its parent before its sides are read, because
 * percentages need a parent to resolve against.
 */
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "report/sectionnode.h"
#include "testview.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace Report;

namespace {

// A parent box of 200 × 100 and one child box in it.
class BoxFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Four values run top, right, bottom, left. The margins and borders of .box differ on each
        // side, so a mixed-up side shows. .frame zeroes the borders because unset ones still take
        // 0.5pt of room.
        sheet.Parse(
            QStringLiteral(".box { margin: 1pt 2pt 3pt 4pt; border-width: 0.5pt 1pt 1.5pt 2pt;"
                           " padding: 2em 10% 0 1em; font-size: 8pt }"
                           ".frame { border-width: 0 }"
                           ".tall { height: 50pt }"
                           ".pct { padding-top: 10%; padding-bottom: 10% }"));
        parentView.SetSize(QSizeF(200, 100));
    }

    TestView *AddChild(const QString &classes)
    {
        auto *view = new TestView(root.AddSection(classes), &sheet);
        parentView.AddChildView(view);
        return view;
    }

    // The parent view is built from the addresses of the sheet and the root node, so both are
    // declared before it: constructed first, destroyed last.
    CssStyleSheet sheet;
    SectionNode root{QStringLiteral("frame")};
    TestView parentView{&root, &sheet};
};

TEST_F(BoxFixture, SidesComeFromTheComputedStyle)
{
    TestView *box = AddChild(QStringLiteral("box"));
    EXPECT_DOUBLE_EQ(box->MarginTop(), 1);
    EXPECT_DOUBLE_EQ(box->MarginRight(), 2);
    EXPECT_DOUBLE_EQ(box->MarginBottom(), 3);
    EXPECT_DOUBLE_EQ(box->MarginLeft(), 4);
    EXPECT_DOUBLE_EQ(box->BorderTop(), 0.5);
    EXPECT_DOUBLE_EQ(box->BorderRight(), 1);
    EXPECT_DOUBLE_EQ(box->BorderBottom(), 1.5);
    EXPECT_DOUBLE_EQ(box->BorderLeft(), 2);
    EXPECT_DOUBLE_EQ(box->PaddingTop(), 16);   // 2em of 8pt
    EXPECT_DOUBLE_EQ(box->PaddingRight(), 20); // 10% of the parent's content width
    EXPECT_DOUBLE_EQ(box->PaddingBottom(), 0);
    EXPECT_DOUBLE_EQ(box->PaddingLeft(), 8);

    box->SetSize(QSizeF(100, 50));
    EXPECT_EQ(box->GetBorderRect(), QRectF(4, 1, 94, 46));
    // Left is 4 + 2 + 8 = 14 and top 1 + 0.5 + 16 = 17.5. The right side takes 2 + 1 + 20 = 23 and
    // the bottom 3 + 1.5 + 0 = 4.5, which leaves 63 by 28.
    EXPECT_EQ(box->GetContentRect(), QRectF(14, 17.5, 63, 28));
    EXPECT_EQ(box->GetContentSize(), QSizeF(63, 28));
    EXPECT_EQ(box->GetOuterSize(QSizeF(63, 28)), QSizeF(100, 50));
}

// Sides are remembered per view and per style; what they depend on still changes them:
// a percentage follows the parent's size, flags and a changed own style apply at once, and a
// view of the same style elsewhere gets the same sides.
TEST_F(BoxFixture, RememberedSidesFollowWhatTheyDependOn)
{
    TestView *box = AddChild(QStringLiteral("box"));
    box->SetSize(QSizeF(100, 50));
    EXPECT_EQ(box->GetContentRect(), QRectF(14, 17.5, 63, 28));
    // Only the parent changes here. The right padding goes from 20 to 40, so the content width
    // falls from 63 to 43 without another call on the box.
    parentView.SetSize(QSizeF(400, 100));
    EXPECT_EQ(box->GetContentRect(), QRectF(14, 17.5, 43, 28)); // 10% of 400
    parentView.SetSize(QSizeF(200, 100));

    TestView *tall = AddChild(QStringLiteral("tall frame"));
    TestView *twin = AddChild(QStringLiteral("tall frame"));
    tall->SetSize(QSizeF(100, 50));
    twin->SetSize(QSizeF(100, 50));
    // Both twins are read before the flags change, so that sides remembered by then are put to the
    // test; the flags of one must not reach the other.
    const QRectF framed = tall->GetContentRect();
    EXPECT_EQ(twin->GetContentRect(), framed);
    tall->SetBoxFlags(BoxView::NoPadding | BoxView::NoMargins | BoxView::NoBorders);
    EXPECT_EQ(tall->GetContentRect(), QRectF(0, 0, 100, 50));
    tall->SetBoxFlags(0);
    EXPECT_EQ(tall->GetContentRect(), framed);
    EXPECT_EQ(twin->GetContentRect(), framed);

    // A view without a sheet has a style of its own, which may change after it was used.
    SectionNode alone(QStringLiteral("x"));
    TestView own(&alone, nullptr);
    own.SetSize(QSizeF(100, 50));
    own.GetComputedStyle()->SetAttributes(QStringLiteral("padding: 2pt; border-width: 0"));
    EXPECT_EQ(own.GetContentRect(), QRectF(2, 2, 96, 46));
    // Only the padding is given again. The width of 90 is 100 - 2 × 5, so the zero border width
    // from the first call still holds.
    own.GetComputedStyle()->SetAttributes(QStringLiteral("padding: 5pt"));
    EXPECT_EQ(own.GetContentRect(), QRectF(5, 5, 90, 40));
}

TEST_F(BoxFixture, UnsetBordersKeepTheirMediumRoom)
{
    TestView *plain = AddChild(QString());
    // With no border style set the side still takes 0.5, while an unset margin takes nothing.
    EXPECT_DOUBLE_EQ(plain->BorderLeft(), 0.5);
    EXPECT_DOUBLE_EQ(plain->MarginLeft(), 0);
    EXPECT_EQ(parentView.GetContentSize(), QSizeF(200, 100));
}

TEST_F(BoxFixture, RootLeavesHorizontalEmAndPercentagesUnresolved)
{
    SectionNode node(QStringLiteral("box"));
    TestView root(&node, &sheet);
    // This view has no parent, so the 1em left and the 10% right padding come out as 0; the 2em
    // top padding still resolves to 16.
    EXPECT_DOUBLE_EQ(root.PaddingLeft(), 0);
    EXPECT_DOUBLE_EQ(root.PaddingRight(), 0);
    EXPECT_DOUBLE_EQ(root.PaddingTop(), 16);
}

TEST_F(BoxFixture, VerticalPercentagesFollowTheParentsHeightOrWidth)
{
    TestView *byWidth = AddChild(QStringLiteral("pct"));
    EXPECT_DOUBLE_EQ(byWidth->PaddingTop(), 20); // parent height "auto": its content width

    root.AddClasses(QStringLiteral("tall"));
    SectionNode tallNode(QStringLiteral("frame tall"));
    TestView tall(&tallNode, &sheet);
    tall.SetSize(QSizeF(200, 100));
    auto *byHeight = new TestView(tallNode.AddSection(QStringLiteral("pct")), &sheet);
    tall.AddChildView(byHeight);
    // 10% of the 50pt height in the parent's style, not of the 100 given to SetSize, which would
    // make 10.
    EXPECT_DOUBLE_EQ(byHeight->PaddingBottom(), 5);
}

TEST_F(BoxFixture, OversizedMarginsOfAnAxisDropTogether)
{
    sheet.Parse(QStringLiteral(".wide { margin: 1pt 6pt 2pt 6pt; border-width: 0 }"));
    TestView *wide = AddChild(QStringLiteral("wide"));
    // 6 + 6 exceeds the width of 10, so both horizontal margins drop; 1 + 2 fits the height of 10
    // and leaves 7.
    EXPECT_EQ(wide->GetBorderRect(QSizeF(10, 10)), QRectF(0, 1, 10, 7));
    EXPECT_EQ(wide->GetContentRect(QSizeF(10, 10)), QRectF(0, 1, 10, 7));
    // 6 + 6 just fits the width of 12 and is kept, leaving a width of 0; 1 + 2 exceeds the height
    // of 2, so here the vertical margins drop.
    EXPECT_EQ(wide->GetBorderRect(QSizeF(12, 2)), QRectF(6, 0, 0, 2));
}

TEST_F(BoxFixture, BoxFlagsSuppressSides)
{
    TestView *cell = AddChild(QStringLiteral("box"));
    EXPECT_EQ(cell->GetBoxFlags(), 0);
    cell->SetBoxFlags(BoxView::NoMargins | BoxView::NoBorders | BoxView::NoBackground);
    EXPECT_DOUBLE_EQ(cell->MarginLeft(), 0);
    EXPECT_DOUBLE_EQ(cell->MarginBottom(), 0);
    EXPECT_DOUBLE_EQ(cell->BorderLeft(), 0);
    EXPECT_DOUBLE_EQ(cell->BorderTop(), 0);
    EXPECT_DOUBLE_EQ(cell->PaddingTop(), 16);
    EXPECT_DOUBLE_EQ(cell->PaddingLeft(), 8);
    // With 15 the padding goes as well, and the outer size below equals the content size, so no
    // side is left.
    cell->SetBoxFlags(15);
    EXPECT_DOUBLE_EQ(cell->PaddingTop(), 0);
    EXPECT_EQ(cell->GetOuterSize(QSizeF(5, 6)), QSizeF(5, 6));
}

TEST_F(BoxFixture, DrawBoxFillsTheBorderRectAndDrawsVisibleSides)
{
    sheet.Parse(QStringLiteral(".drawn { margin: 2pt; background-color: red; border-width: 0;"
                               " border-left: 2pt solid blue; overflow: hidden }"));
    TestView *drawn = AddChild(QStringLiteral("drawn"));
    drawn->SetSize(QSizeF(30, 20));
    MockDevice device;
    EXPECT_TRUE(drawn->DrawBox(&device));
    const QList<QVariantMap> calls = device.GetCalls();
    ASSERT_FALSE(calls.isEmpty());
    // The fill has to be the first call, since it would cover lines drawn before it. Its size is
    // 30 - 2 × 2 by 20 - 2 × 2.
    EXPECT_EQ(calls.at(0).value(QStringLiteral("function")).toString(), QStringLiteral("DrawFill"));
    EXPECT_EQ(calls.at(0).value(QStringLiteral("rect")).toRectF(), QRectF(2, 2, 26, 16));
    EXPECT_EQ(calls.at(0).value(QStringLiteral("color")).value<QColor>(), QColor(Qt::red));
    for (int i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls.at(i).value(QStringLiteral("function")).toString(),
                  QStringLiteral("DrawLine"));
        EXPECT_EQ(calls.at(i).value(QStringLiteral("color")).value<QColor>(), QColor(Qt::blue));
    }
    EXPECT_GE(calls.size(), 2);

    device.ClearCalls();
    drawn->SetBoxFlags(BoxView::NoBackground);
    drawn->DrawBox(&device);
    ASSERT_FALSE(device.GetCalls().isEmpty());
    EXPECT_EQ(device.GetCalls().at(0).value(QStringLiteral("function")).toString(),
              QStringLiteral("DrawLine"));

    device.ClearCalls();
    drawn->SetBoxFlags(BoxView::NoBackground | BoxView::NoBorders);
    drawn->DrawBox(&device);
    EXPECT_TRUE(device.GetCalls().isEmpty());

    device.ClearCalls();
    TestView *plain = AddChild(QString());
    plain->SetSize(QSizeF(30, 20));
    EXPECT_FALSE(plain->DrawBox(&device));
    EXPECT_TRUE(device.GetCalls().isEmpty()); // transparent background, sides "none"

    // A style given a background or a clip after it was drawn is drawn with them.
    plain->GetComputedStyle()->SetAttribute(CssAttrBackgroundColor, QStringLiteral("green"));
    plain->GetComputedStyle()->SetAttribute(CssAttrOverflow, QStringLiteral("hidden"));
    EXPECT_TRUE(plain->DrawBox(&device));
    // The one call is the fill; neither the unset sides nor the overflow setting adds a recorded
    // call.
    ASSERT_EQ(device.GetCalls().size(), 1);
    EXPECT_EQ(device.GetCalls().at(0).value(QStringLiteral("color")).value<QColor>(),
              QColor(0, 128, 0));
}

} // namespace
