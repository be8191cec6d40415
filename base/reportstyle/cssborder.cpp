/*
 * Reads one border side from a style, weighs it against another side and turns it into strokes for
 * a device. The constructor classifies the style text once, and the width, weight and line methods
 * then work from that kind together with the stored width and colour. Draw only passes on what
 * GetLines computes, so geometry can be examined without a device.
 */
#include "base/reportstyle/cssborder.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssborderwidth.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/icssstyle.h"

#include <QString>

#include <cmath>

namespace Report {

namespace {

struct SideIds
{
    int style;
    int color;
};

// Indexed by CssBorder::Side, so the rows must stay in the order left, top, right, bottom.
constexpr SideIds kSides[] = {
    {CssAttrBorderLeftStyle, CssAttrBorderLeftColor},
    {CssAttrBorderTopStyle, CssAttrBorderTopColor},
    {CssAttrBorderRightStyle, CssAttrBorderRightColor},
    {CssAttrBorderBottomStyle, CssAttrBorderBottomColor},
};

int Sign(double value)
{
    return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0);
}

} // namespace

CssBorder::CssBorder(const ICssStyle *style, int side)
{
    // The range check comes before side is used as an index into kSides.
    if (!style || side < SideLeft || side > SideBottom)
        return;
    m_style = style->GetAttribute(kSides[side].style);
    m_kind = KindOf(m_style);
    // Width and colour keep their defaults of zero and transparent. GetLines relies on this: it
    // has no test for KindHidden and returns empty for such a side because the width is zero.
    if (m_kind == KindNone || m_kind == KindHidden)
        return;

    switch (side) {
    case SideLeft:
        m_width = style->GetBorderLeftWidth().Value();
        break;
    case SideTop:
        m_width = style->GetBorderTopWidth().Value();
        break;
    case SideRight:
        m_width = style->GetBorderRightWidth().Value();
        break;
    default:
        m_width = style->GetBorderBottomWidth().Value();
        break;
    }

    // A side without its own colour takes the text colour. If that is missing too, the null text
    // gives transparent black and the side is not visible.
    const QString *colorText = style->GetAttribute(kSides[side].color);
    if (!colorText)
        colorText = style->GetAttribute(CssAttrColor);
    m_color = CssColor(colorText).GetColor();
}

CssBorder::Kind CssBorder::KindOf(const QString *style)
{
    if (!style || IsKeyword(*style, QLatin1String("none")))
        return KindNone;
    if (IsKeyword(*style, QLatin1String("hidden")))
        return KindHidden;
    if (IsKeyword(*style, QLatin1String("dotted")))
        return KindDotted;
    if (IsKeyword(*style, QLatin1String("dashed")))
        return KindDashed;
    if (IsKeyword(*style, QLatin1String("solid")))
        return KindSolid;
    if (IsKeyword(*style, QLatin1String("double")))
        return KindDouble;
    if (IsKeyword(*style, QLatin1String("double-strong")))
        return KindDoubleStrong;
    // Unrecognised text still loads width and colour and can carry weight, but it takes no room
    // and yields no strokes.
    return KindOther;
}

double CssBorder::GetEffectiveWidth() const
{
    switch (m_kind) {
    case KindDotted:
    case KindDashed:
    case KindSolid:
        return m_width;
    // Two lines and the gap between them, each one width wide: a 0.5pt double border takes 1.5pt.
    case KindDouble:
        return 3.0 * m_width;
    case KindDoubleStrong:
        return 4.0 * m_width;
    default:
        return 0.0;
    }
}

bool CssBorder::IsVisible() const
{
    return m_kind != KindNone && m_kind != KindHidden && m_width != 0.0 && m_color.rgba() != 0;
}

// Width dominates and the style strength separates sides of equal width: solid at 0.5pt weighs 503
// and dashed 502, while dotted at 1pt weighs 1001 and beats both.
int CssBorder::GetWeight() const
{
    int strength = 0;
    switch (m_kind) {
    case KindNone:
        return 0;
    case KindHidden:
        return HiddenWeight;
    case KindDotted:
        strength = 1;
        break;
    case KindDashed:
        strength = 2;
        break;
    case KindSolid:
        strength = 3;
        break;
    case KindDouble:
        strength = 4;
        break;
    case KindDoubleStrong:
        strength = 5;
        break;
    case KindOther:
        break;
    }
    return strength + static_cast<int>(std::trunc(m_width * 1000.0));
}

int CssBorder::Compare(const CssBorder &other) const
{
    const int mine = GetWeight();
    const int theirs = other.GetWeight();
    return mine > theirs ? 1 : (mine < theirs ? -1 : 0);
}

void CssBorder::TakeStronger(const CssBorder &other)
{
    // On a tie this side stays. Otherwise the style pointer is copied too, so the other side's
    // style must then outlive this object.
    if (other.GetWeight() > GetWeight())
        *this = other;
}

QVector<CssBorder::Line> CssBorder::GetLines(const QPointF &from, const QPointF &to, int mode) const
{
    QVector<Line> lines;
    if (m_kind == KindNone || m_width == 0.0 || m_color.rgba() == 0)
        return lines;

    const QPointF delta = to - from;
    // For horizontal and vertical lines this is a unit step at right angles. With y down, a line
    // running right gets (0, 1), pointing down, and one running down gets (-1, 0), pointing left;
    // reversing the end points flips the side.
    const QPointF normal(-Sign(delta.y()), Sign(delta.x()));
    const double w = m_width;
    const bool centred = mode == DrawCentred;
    QPointF p = from;
    QPointF q = to;
    // Moves both end points and accumulates, so each distance counts from the previous stroke and
    // not from the original line.
    const auto shift = [&](double distance) {
        p += normal * distance;
        q += normal * distance;
    };
    const auto stroke = [&](double width, int style) {
        lines.append(Line{m_color, width, style, p, q});
    };

    switch (m_kind) {
    case KindDotted:
    case KindDashed:
    case KindSolid:
        // Device strokes are placed by their centre line, so half a width puts the edge of the
        // border on the given line.
        if (!centred)
            shift(w / 2.0);
        stroke(w,
               m_kind == KindSolid ? LineSolid : (m_kind == KindDashed ? LineDashed : LineDotted));
        break;
    case KindDouble:
        // Beside the line with w = 1, the strokes are centred at 0.5 and 0.5 + 2 = 2.5, covering 0
        // to 1 and 2 to 3, which matches the 3w of GetEffectiveWidth.
        shift(centred ? -1.5 * w : w / 2.0);
        stroke(w, LineSolid);
        shift(2.0 * w);
        stroke(w, LineSolid);
        break;
    case KindDoubleStrong:
        shift(centred ? -2.0 * w : w);
        stroke(w, LineSolid);
        stroke(2.0 * w, LineSolid);
        shift(2.5 * w);
        stroke(w, LineSolid);
        break;
    default:
        break;
    }
    return lines;
}

void CssBorder::Draw(IBaseDevice *device, const QPointF &from, const QPointF &to, int mode) const
{
    if (!device)
        return;
    for (const Line &line : GetLines(from, to, mode))
        device->DrawLine(line.color, line.width, line.style, line.from, line.to);
}

} // namespace Report
