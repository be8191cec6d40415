/*
 * Checks how CssBorder reads one side of a CssStyle and turns it into a weight, a thickness and
 * lines on a device. StyleOf parses a declaration text, a CssBorder is built on the resulting
 * style for a given side, and its Draw goes to a LineRecorder whose stored calls are compared with
 * the expected ones. The border works from a raw pointer to the style, so the style has to outlive
 * it. The order of declarations in the texts matters, since a shorthand also sets the attributes
 * of single sides.
 */
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssborder.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <gtest/gtest.h>

#include <memory>
#include "tests/support/casename.h"

using Report::CssBorder;
using Report::CssStyle;

namespace {

// Records the line operation; everything else is inert.
class LineRecorder : public Report::IBaseDevice
{
public:
    struct Call
    {
        QColor color;
        double width;
        // The cases below expect 0 for a solid line, 1 for dashed and 2 for dotted; the lines of a
        // double border are recorded as 0.
        int style;
        QPointF from;
        QPointF to;
    };

    void DrawLine(const QColor &color,
                  double width,
                  int style,
                  const QPointF &from,
                  const QPointF &to) override
    {
        // Kept in drawing order, so tests can also check which line of a double border comes
        // first.
        calls.append(Call{color, width, style, from, to});
    }

    // Fonts and images are null and text measures zero, so the recorder suits code that draws
    // lines and needs no text.
    Report::IBaseFont *GetFont(const QString &, double, bool, bool) override { return nullptr; }
    Report::IBaseImage *GetImage(const QString &) override { return nullptr; }
    QSizeF GetTextSize(Report::IBaseFont *, const QString &) override { return {}; }
    int GetFittingLength(Report::IBaseFont *, const QString &, double) override { return 0; }
    double GetLineHeight(Report::IBaseFont *) override { return 0; }
    double GetAscent(Report::IBaseFont *) override { return 0; }
    void
    DrawText(const QString &, const QRectF &, Report::IBaseFont *, const QColor &, bool) override
    {}
    void DrawFill(const QColor &, const QRectF &) override {}
    void DrawEllipse(const QColor &, const QRectF &) override {}
    void DrawImage(Report::IBaseImage *, const QRectF &, bool, bool) override {}
    void SetTransform(const QTransform &) override {}
    void SaveState() override {}
    void RestoreState() override {}
    void SetClipRect(const QRectF &) override {}
    void SetFileProvider(IFileProvider *) override {}
    void AddAnchor(const QString &, const QPointF &) override {}
    void AddLink(const QString &, const QRectF &) override {}
    void AddUrlLink(const QString &, const QRectF &) override {}

    QVector<Call> calls;
};

// The style lives on the heap, so its address stays the same when the pointer is moved and a
// CssBorder may hold on to it. The caller must keep the result in a variable for as long as the
// border is used.
std::unique_ptr<CssStyle> StyleOf(const char *declarations)
{
    auto style = std::make_unique<CssStyle>();
    style->SetAttributes(QString::fromUtf8(declarations));
    return style;
}

TEST(Border, BottomSideTakesStyleWidthAndColour)
{
    // The colour comes from the most specific source: color serves when no border colour is given,
    // border-color wins over it, and so does border-bottom-color. With no colour at all the border
    // keeps its 1pt width but is fully transparent, so it is not visible and draws no line.
    const struct
    {
        const char *declarations;
        QColor color;
        int lines;
    } cases[] = {
        {"border-style: solid; border-width: 1pt; color: red", QColor(Qt::red), 1},
        {"border-style: solid; border-width: 1pt; color: red; border-color: green",
         QColor(QStringLiteral("green")),
         1},
        {"border-style: solid; border-width: 1pt; color: red; border-bottom-color: #0000ff",
         QColor(Qt::blue),
         1},
        {"border-style: solid; border-width: 1pt", QColor(0, 0, 0, 0), 0},
    };
    for (const auto &c : cases) {
        const auto style = StyleOf(c.declarations);
        const CssBorder bottom(style.get(), CssBorder::SideBottom);
        EXPECT_DOUBLE_EQ(bottom.GetWidth(), 1.0) << c.declarations;
        // rgba() compares the channel values alone, whereas the == of QColor also looks at how the
        // colour is specified.
        EXPECT_EQ(bottom.GetColor().rgba(), c.color.rgba()) << c.declarations;
        EXPECT_EQ(bottom.IsVisible(), c.lines > 0) << c.declarations;

        // A null device is accepted and nothing is drawn; the call must simply return.
        bottom.Draw(nullptr, QPointF(0, 20), QPointF(100, 20), CssBorder::DrawCentred);
        LineRecorder device;
        bottom.Draw(&device, QPointF(0, 20), QPointF(100, 20), CssBorder::DrawCentred);
        // Fatal on a mismatch, so that at(0) below is not reached with an empty list.
        ASSERT_EQ(device.calls.size(), c.lines) << c.declarations;
        if (c.lines) {
            EXPECT_EQ(device.calls.at(0).color.rgba(), c.color.rgba());
            EXPECT_DOUBLE_EQ(device.calls.at(0).width, 1.0);
            EXPECT_EQ(device.calls.at(0).style, CssBorder::LineSolid);
            EXPECT_EQ(device.calls.at(0).from, QPointF(0, 20));
            EXPECT_EQ(device.calls.at(0).to, QPointF(100, 20));
        }
    }
}

TEST(Border, EachSideReadsItsOwnAttributes)
{
    // Style, width and colour differ on all four sides, so a side that read the attributes of
    // another would show at once.
    const auto style = StyleOf("border-left: 1pt dotted red; border-top: 2pt dashed green;"
                               " border-right: 3pt double blue; border-bottom: 4pt solid #000");
    const struct
    {
        int side;
        int styleId;
        const char *style;
        double width;
        QColor color;
    } expected[] = {
        {CssBorder::SideLeft, Report::CssAttrBorderLeftStyle, "dotted", 1, QColor(Qt::red)},
        {CssBorder::SideTop,
         Report::CssAttrBorderTopStyle,
         "dashed",
         2,
         QColor(QStringLiteral("green"))},
        {CssBorder::SideRight, Report::CssAttrBorderRightStyle, "double", 3, QColor(Qt::blue)},
        {CssBorder::SideBottom, Report::CssAttrBorderBottomStyle, "solid", 4, QColor(Qt::black)},
    };
    for (const auto &e : expected) {
        const CssBorder border(style.get(), e.side);
        ASSERT_NE(border.GetStyle(), nullptr) << e.side;
        EXPECT_EQ(*border.GetStyle(), QLatin1String(e.style)) << e.side;
        // Compares pointers, not texts: GetStyle hands out the string stored in the style itself,
        // so it is valid only as long as that style is.
        EXPECT_EQ(border.GetStyle(), style->GetAttribute(e.styleId)) << e.side;
        // The declared width: the double border gives 3 here, without the factor that
        // GetEffectiveWidth applies to double styles.
        EXPECT_DOUBLE_EQ(border.GetWidth(), e.width) << e.side;
        EXPECT_EQ(border.GetColor().rgba(), e.color.rgba()) << e.side;
    }
}

TEST(Border, NoStyleNullStyleAndBadSideAreEmpty)
{
    // Width and colour are declared but no style, which is enough to make the side empty.
    const auto plain = StyleOf("border-width: 2pt; color: red");
    const auto none = StyleOf("border-style: none; border-width: 2pt; color: red");
    // Seven ways to an empty border: no style object, a null one, no border-style, a side number
    // out of range on either end, and the style none. Each must answer all questions with zero
    // instead of failing.
    const CssBorder borders[] = {
        CssBorder(),
        CssBorder(nullptr, CssBorder::SideTop),
        CssBorder(plain.get(), CssBorder::SideLeft),
        CssBorder(plain.get(), CssBorder::SideBottom),
        CssBorder(plain.get(), 4),
        CssBorder(plain.get(), -1),
        CssBorder(none.get(), CssBorder::SideRight),
    };
    for (const CssBorder &border : borders) {
        EXPECT_FALSE(border.IsVisible());
        EXPECT_EQ(border.GetWeight(), 0);
        EXPECT_DOUBLE_EQ(border.GetEffectiveWidth(), 0.0);
        EXPECT_DOUBLE_EQ(border.GetWidth(), 0.0);
        // Zero in all channels, alpha included, thus fully transparent even though the styles say
        // red.
        EXPECT_EQ(border.GetColor().rgba(), 0u);
        LineRecorder device;
        border.Draw(&device, QPointF(0, 0), QPointF(10, 0), CssBorder::DrawBeside);
        EXPECT_TRUE(device.calls.isEmpty());
        EXPECT_TRUE(
            border.GetLines(QPointF(0, 0), QPointF(10, 0), CssBorder::DrawBeside).isEmpty());
    }
    const CssBorder noneSide(none.get(), CssBorder::SideRight);
    // The word none can still be read, although the width and colour of that side count as zero.
    ASSERT_NE(noneSide.GetStyle(), nullptr);
    EXPECT_EQ(*noneSide.GetStyle(), QLatin1String("none"));
}

struct WeightCase
{
    const char *declarations; // for the top side
    // Thousandths of a point, fraction dropped, plus a strength for the style: 1 dotted, 2 dashed,
    // 3 solid, 4 double, 5 double-strong. So 1pt solid gives 1000 + 3 = 1003.
    int weight;
    // The thickness of the whole border: 1pt double takes 3 points, two lines and the gap between
    // them, and 1pt double-strong takes 4.
    double effectiveWidth;
    bool visible;
};

class BorderWeight : public ::testing::TestWithParam<WeightCase>
{};

TEST_P(BorderWeight, StrengthPlusThousandthsOfAPoint)
{
    const WeightCase &c = GetParam();
    const auto style = StyleOf(c.declarations);
    const CssBorder top(style.get(), CssBorder::SideTop);
    EXPECT_EQ(top.GetWeight(), c.weight) << c.declarations;
    EXPECT_DOUBLE_EQ(top.GetEffectiveWidth(), c.effectiveWidth) << c.declarations;
    EXPECT_EQ(top.IsVisible(), c.visible) << c.declarations;
}

// For 0.0019pt solid the width gives 1.9, cut to 1, and 1 + 3 = 4; 0.0005pt is cut to 0 and leaves
// 3. Weight and visibility are separate: 0pt solid and a transparent line keep their weights 3 and
// 1003 but are not visible. The style hidden weighs 1000000 whatever its width, and an unknown
// style such as groove adds no strength to the 1000 of its width. In the first two cases the
// shorthand names no style, so the one set before it stays.
const WeightCase kWeightCases[] = {
    {"border-top-style: none; border-top: 1pt black", 0, 0, false},
    {"border-top-style: hidden; border-top: 1pt black", 1000000, 0, false},
    {"border-top: 1pt dotted black", 1001, 1, true},
    {"border-top: 2pt dotted black", 2001, 2, true},
    {"border-top: 1pt dashed black", 1002, 1, true},
    {"border-top: 1pt solid black", 1003, 1, true},
    {"border-top: 1pt double black", 1004, 3, true},
    {"border-top: 1pt double-strong black", 1005, 4, true},
    {"border-top: 0.0005pt solid black", 3, 0.0005, true},
    {"border-top: 0.0019pt solid black", 4, 0.0019, true},
    {"border-top: 0pt solid black", 3, 0, false},
    {"border-top: 1pt solid transparent", 1003, 1, false},
    {"border-top-style: groove; border-top-width: 1pt", 1000, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Styles, BorderWeight, ::testing::ValuesIn(kWeightCases),
                         korvel::NomiCasi(&WeightCase::declarations));

TEST(Border, CompareAndTakeStronger)
{
    const auto hidden = StyleOf("border-top-style: hidden; border-top: 1pt black");
    // Weighs 50003, still far below the 1000000 of hidden.
    const auto thickSolid = StyleOf("border-top: 50pt solid red");
    const auto solid = StyleOf("border-top: 1pt solid red");
    const auto dashed = StyleOf("border-top: 1pt dashed blue");
    const auto dotted2 = StyleOf("border-top: 2pt dotted green");
    const auto strong1 = StyleOf("border-top: 1pt double-strong black");
    const auto solidBlue = StyleOf("border-top: 1pt solid blue");
    // Gives a border on a style owned by the test, so the styles above must live to the end of it.
    const auto top = [](const std::unique_ptr<CssStyle> &s) {
        return CssBorder(s.get(), CssBorder::SideTop);
    };

    EXPECT_EQ(top(hidden).Compare(top(thickSolid)), 1);
    EXPECT_EQ(top(thickSolid).Compare(top(hidden)), -1);
    EXPECT_EQ(top(solid).Compare(top(dashed)), 1);
    // Width goes before style: 2pt dotted weighs 2001 and 1pt double-strong 1005.
    EXPECT_EQ(top(dotted2).Compare(top(strong1)), 1);
    // Colour plays no part in the comparison: both weigh 1003.
    EXPECT_EQ(top(solid).Compare(top(solidBlue)), 0);

    CssBorder merged = top(dashed);
    // Solid with 1003 beats dashed with 1002, and the winner brings its colour and style along
    // with its weight.
    merged.TakeStronger(top(solid));
    EXPECT_EQ(merged.GetColor().rgba(), QColor(Qt::red).rgba());
    EXPECT_EQ(*merged.GetStyle(), QLatin1String("solid"));
    EXPECT_EQ(merged.GetWeight(), 1003);

    // A weaker border changes nothing.
    merged.TakeStronger(top(dashed));
    EXPECT_EQ(merged.GetColor().rgba(), QColor(Qt::red).rgba());

    // Equal weights keep the first.
    merged.TakeStronger(top(solidBlue));
    EXPECT_EQ(merged.GetColor().rgba(), QColor(Qt::red).rgba());

    // The heaviest border wins the merge and is then not visible, so hidden removes the line
    // whatever it is merged with.
    merged.TakeStronger(top(hidden));
    EXPECT_EQ(*merged.GetStyle(), QLatin1String("hidden"));
    EXPECT_FALSE(merged.IsVisible());
}

struct DrawCase
{
    const char *name;
    const char *declarations; // for the top side
    QPointF from;
    QPointF to;
    // DrawBeside shifts the lines off the given path to one side, DrawCentred puts a solid line
    // right on it.
    int mode;
    QVector<LineRecorder::Call> lines; // colour is black throughout
};

class BorderDraw : public ::testing::TestWithParam<DrawCase>
{};

// The shift goes along the normal (-dy, dx) of the direction from the first point to the second. A
// line to the right moves towards greater y, one to the left towards smaller y, one upwards
// towards greater x. Swapping the end points therefore puts the border on the other side.
TEST_P(BorderDraw, ShiftsLinesAlongTheNormal)
{
    const DrawCase &c = GetParam();
    const auto style = StyleOf(c.declarations);
    const CssBorder border(style.get(), CssBorder::SideTop);
    LineRecorder device;
    border.Draw(&device, c.from, c.to, c.mode);
    // Fatal, because the loop below indexes both lists by the expected count.
    ASSERT_EQ(device.calls.size(), c.lines.size()) << c.name;
    for (int i = 0; i < c.lines.size(); ++i) {
        const auto &got = device.calls.at(i);
        const auto &want = c.lines.at(i);
        EXPECT_EQ(got.color.rgba(), QColor(Qt::black).rgba()) << c.name << i;
        EXPECT_DOUBLE_EQ(got.width, want.width) << c.name << i;
        EXPECT_EQ(got.style, want.style) << c.name << i;
        // The == of QPointF allows for tiny rounding differences in the shifted coordinates.
        EXPECT_EQ(got.from, want.from) << c.name << i;
        EXPECT_EQ(got.to, want.to) << c.name << i;
    }
}

using Call = LineRecorder::Call;
// Has to stay above kDrawCases: objects of one source file are initialised in the order of their
// definition, and the table copies this colour.
const QColor kBlack(Qt::black);

// Beside, a single line moves by half its width: 2pt at y 10 lies at 11 going right and at 9 going
// left, and 4pt at x 5 lies at 7 going up. A 1pt double border beside y 0 has its lines at 0.5 and
// 2.5, which fills 0 to 3 with a gap of 1pt, the same 3 as its effective width. Hidden and unknown
// styles draw nothing, whatever width they have.
const DrawCase kDrawCases[] = {
    {"solid beside",
     "border-top: 2pt solid black",
     {0, 10},
     {100, 10},
     CssBorder::DrawBeside,
     {Call{kBlack, 2, 0, {0, 11}, {100, 11}}}},
    {"solid centred",
     "border-top: 2pt solid black",
     {0, 10},
     {100, 10},
     CssBorder::DrawCentred,
     {Call{kBlack, 2, 0, {0, 10}, {100, 10}}}},
    {"dashed leftwards beside",
     "border-top: 2pt dashed black",
     {100, 10},
     {0, 10},
     CssBorder::DrawBeside,
     {Call{kBlack, 2, 1, {100, 9}, {0, 9}}}},
    {"dotted upwards beside",
     "border-top: 4pt dotted black",
     {5, 50},
     {5, 0},
     CssBorder::DrawBeside,
     {Call{kBlack, 4, 2, {7, 50}, {7, 0}}}},
    {"double vertical centred",
     "border-top: 1pt double black",
     {0, 0},
     {0, 50},
     CssBorder::DrawCentred,
     {Call{kBlack, 1, 0, {1.5, 0}, {1.5, 50}}, Call{kBlack, 1, 0, {-0.5, 0}, {-0.5, 50}}}},
    {"double horizontal beside",
     "border-top: 1pt double black",
     {0, 0},
     {10, 0},
     CssBorder::DrawBeside,
     {Call{kBlack, 1, 0, {0, 0.5}, {10, 0.5}}, Call{kBlack, 1, 0, {0, 2.5}, {10, 2.5}}}},
    {"double-strong beside",
     "border-top: 2pt double-strong black",
     {0, 0},
     {10, 0},
     CssBorder::DrawBeside,
     {Call{kBlack, 2, 0, {0, 2}, {10, 2}},
      Call{kBlack, 4, 0, {0, 2}, {10, 2}},
      Call{kBlack, 2, 0, {0, 7}, {10, 7}}}},
    {"double-strong centred",
     "border-top: 2pt double-strong black",
     {0, 0},
     {10, 0},
     CssBorder::DrawCentred,
     {Call{kBlack, 2, 0, {0, -4}, {10, -4}},
      Call{kBlack, 4, 0, {0, -4}, {10, -4}},
      Call{kBlack, 2, 0, {0, 1}, {10, 1}}}},
    {"hidden",
     "border-top-style: hidden; border-top: 2pt black",
     {0, 0},
     {10, 0},
     CssBorder::DrawBeside,
     {}},
    {"unknown style",
     "border-top-style: groove; border-top-width: 2pt; color: black",
     {0, 0},
     {10, 0},
     CssBorder::DrawBeside,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Sides, BorderDraw, ::testing::ValuesIn(kDrawCases),
                         korvel::NomiCasi(&DrawCase::name));

} // namespace
