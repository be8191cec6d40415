/*
 * Checks the order in which border segments are drawn, where later lines cover earlier ones. Four
 * left borders go in unsorted, the list is read back by x position, and a mock device records the
 * drawing. Weaker borders come first and equal ones keep their order of adding, so the thick line
 * ends on top.
 */
#include "base/reportview/bordersegmentlist.h"

#include "base/reportstyle/cssstyle.h"
#include "report/mockdevice.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace Report;

namespace {

TEST(BorderSegmentList, DrawsWeakerSidesFirstAndKeepsTheOrderOfEqualOnes)
{
    CssStyle thick;
    thick.SetAttributes(QStringLiteral("border-left: 2pt solid red"));
    CssStyle thinBlue;
    thinBlue.SetAttributes(QStringLiteral("border-left: 0.5pt solid blue"));
    CssStyle thinGreen;
    thinGreen.SetAttributes(QStringLiteral("border-left: 0.5pt solid green"));
    CssStyle none;

    BorderSegmentList list;
    EXPECT_TRUE(list.IsEmpty());
    list.Add(CssBorder(&thick, CssBorder::SideLeft), QPointF(0, 0), QPointF(0, 10));
    list.Add(CssBorder(&thinBlue, CssBorder::SideLeft), QPointF(10, 0), QPointF(10, 10));
    list.Add(CssBorder(&none, CssBorder::SideLeft), QPointF(20, 0), QPointF(20, 10));
    list.Add(CssBorder(&thinGreen, CssBorder::SideLeft), QPointF(30, 0), QPointF(30, 10));
    ASSERT_EQ(list.GetSegments().size(), 4);
    // The x values identify the borders: no style (20), the two 0.5pt lines as added (10, 30),
    // then 2pt (0).
    EXPECT_EQ(list.GetSegments().at(0).from.x(), 20);
    EXPECT_EQ(list.GetSegments().at(1).from.x(), 10);
    EXPECT_EQ(list.GetSegments().at(2).from.x(), 30);
    EXPECT_EQ(list.GetSegments().at(3).from.x(), 0);

    MockDevice device;
    list.Draw(&device);
    QList<QColor> colors;
    for (const QVariantMap &call : device.GetCalls())
        colors.append(call.value(QStringLiteral("color")).value<QColor>());
    // Three colours for four segments: the side without a style records none. CSS green is (0,
    // 128, 0), which differs from Qt::green.
    EXPECT_EQ(colors,
              (QList<QColor>{QColor(Qt::blue), QColor(QStringLiteral("green")), QColor(Qt::red)}));
    // Centred: the line runs on the segment itself.
    EXPECT_EQ(device.LastCall().value(QStringLiteral("p1")).toPointF().x(), 0);

    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
