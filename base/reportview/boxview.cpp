/*
 * Turns the lengths of a computed style into the rectangles of a box and paints its background and
 * borders. The content rectangle and the outer size take their sides from AllSides, which looks
 * first at the sides kept in the view, then at a per-thread table keyed by style serial, and only
 * then resolves the lengths. The border rectangle uses the single-side getters, which resolve on
 * each call. Drawing first asks which parts the style paints at all, then applies the box flags of
 * the view.
 */
#include "base/reportview/boxview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssborder.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/cssoverflow.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"

#include <algorithm>
#include <iterator>

namespace Report {

namespace {

// Both sides of an axis drop to 0 together when they do not fit.
void FitSides(double *first, double *second, double room)
{
    // Sides of 30 and 40 in a room of 50 both become 0, so the inside gets the full 50. An exact
    // fit such as 30 and 20 is kept and leaves 0. A room that is not negative thus never leaves a
    // negative inside.
    if (*first + *second > room) {
        *first = 0.0;
        *second = 0.0;
    }
}

} // namespace

BoxView::BoxView(INode *node, CssStyleSheet *sheet, IView *parent)
    : AbstractView(node, sheet, parent)
{}

QSizeF BoxView::GetContentSize()
{
    return GetContentRect().size();
}

const BoxView::Sides &BoxView::AllSides()
{
    const CssStyle *style = GetComputedStyle();
    if (!style) {
        // The kept style is forgotten too, so sides are found anew once there is a style again.
        m_sides = Sides();
        m_sidesStyle = nullptr;
        return m_sides;
    }
    const bool hasParent = m_parent != nullptr;
    // SetBoxFlags does not clear the kept sides; comparing the flags here is what makes a change
    // take effect.
    if (style == m_sidesStyle && m_boxFlags == m_sidesFlags && hasParent == m_sidesHadParent)
        return m_sides;
    // The sides of the views of one style, by its serial: a style's serial changes with every
    // attribute it is given, so one serial always stands for the same lengths. Without
    // percentages the sides depend on nothing else but the flags and having a parent, and only
    // sides without percentages are kept here.
    struct Known
    {
        quint64 serial = 0;
        qint32 flags = 0;
        bool hasParent = false;
        Sides sides;
    };
    constexpr quint64 kKnown = 256;
    // One table per thread, so it needs no lock.
    thread_local Known known[kKnown];
    const quint64 serial = style->GetSerial();
    // Different keys can share a slot. With a parent and flags 1, serial 10 gives 21 + 7 = 28, and
    // serial 138 gives 277 + 7 = 284, which is 28 again modulo 256. The whole key must therefore
    // be compared before the slot is used.
    Known &slot = known[(serial * 2 + (hasParent ? 1 : 0) + quint64(m_boxFlags) * 7) % kKnown];
    bool relative = false;
    if (slot.serial == serial && slot.flags == m_boxFlags && slot.hasParent == hasParent) {
        // The percentage test is skipped on a hit: what the table holds had none, so "relative"
        // rightly stays false.
        m_sides = slot.sides;
    } else {
        const CssLength *lengths[] = {
            &style->GetMarginLeft(),       &style->GetMarginTop(),
            &style->GetMarginRight(),      &style->GetMarginBottom(),
            &style->GetBorderLeftWidth(),  &style->GetBorderTopWidth(),
            &style->GetBorderRightWidth(), &style->GetBorderBottomWidth(),
            &style->GetPaddingLeft(),      &style->GetPaddingTop(),
            &style->GetPaddingRight(),     &style->GetPaddingBottom()};
        // A percentage counts even on a side that a flag suppresses; the sides are then simply not
        // kept.
        relative = std::any_of(std::begin(lengths), std::end(lengths),
                               [](const CssLength *length) { return length->Percentage(); });
        Sides &sides = m_sides;
        sides.marginLeft = Horizontal(style->GetMarginLeft(), NoMargins);
        sides.marginTop = Vertical(style->GetMarginTop(), NoMargins);
        sides.marginRight = Horizontal(style->GetMarginRight(), NoMargins);
        sides.marginBottom = Vertical(style->GetMarginBottom(), NoMargins);
        sides.borderLeft = Horizontal(style->GetBorderLeftWidth(), NoBorders);
        sides.borderTop = Vertical(style->GetBorderTopWidth(), NoBorders);
        sides.borderRight = Horizontal(style->GetBorderRightWidth(), NoBorders);
        sides.borderBottom = Vertical(style->GetBorderBottomWidth(), NoBorders);
        sides.paddingLeft = Horizontal(style->GetPaddingLeft(), NoPadding);
        sides.paddingTop = Vertical(style->GetPaddingTop(), NoPadding);
        sides.paddingRight = Horizontal(style->GetPaddingRight(), NoPadding);
        sides.paddingBottom = Vertical(style->GetPaddingBottom(), NoPadding);
        // Overwrites whatever shared the slot; the loser only has to resolve its lengths again.
        if (!relative)
            slot = Known{serial, m_boxFlags, hasParent, sides};
    }
    // Without a style sheet the view does not keep its sides by style pointer, because the same
    // object may change. The table above may still answer, since a changed style has a new serial.
    if (!relative && GetStyleSheet()) {
        m_sidesStyle = style;
        m_sidesFlags = m_boxFlags;
        m_sidesHadParent = hasParent;
    } else {
        m_sidesStyle = nullptr;
    }
    return m_sides;
}

QSizeF BoxView::GetOuterSize(const QSizeF &contentSize)
{
    const Sides &s = AllSides();
    // Content 100 wide with a margin of 5, a border of 1 and padding of 4 on both sides gives 120.
    // Nothing is dropped for lack of room here, unlike in the rectangles below.
    const double horizontal = s.marginLeft + s.borderLeft + s.paddingLeft + s.marginRight
                              + s.borderRight + s.paddingRight;
    const double vertical = s.marginTop + s.borderTop + s.paddingTop + s.marginBottom
                            + s.borderBottom + s.paddingBottom;
    return QSizeF(contentSize.width() + horizontal, contentSize.height() + vertical);
}

int BoxView::PaintFlagsOf(const CssStyle *style)
{
    int paint = 0;
    if (!style || style->GetKeptPaintFlags(&paint))
        return paint;
    const CssColor background(style->GetAttribute(CssAttrBackgroundColor));
    // A valid colour equal to that of a default CssColor counts as nothing to paint.
    if (background.Valid() && background.GetColor() != CssColor().GetColor())
        paint |= PaintsBackground;
    for (int side :
         {CssBorder::SideLeft, CssBorder::SideTop, CssBorder::SideRight, CssBorder::SideBottom}) {
        // A unit segment is enough, as only whether the border yields lines matters, not where
        // they lie.
        if (!CssBorder(style, side)
                 .GetLines(QPointF(0, 0), QPointF(1, 1), CssBorder::DrawBeside)
                 .isEmpty())
            paint |= PaintsBorder;
    }
    if (CssOverflow(style->GetAttribute(CssAttrOverflow)).IsHidden())
        paint |= ClipsOverflow;
    // The flags are shared by the views of this style, so they must not depend on the box flags of
    // one view.
    style->KeepPaintFlags(paint);
    return paint;
}

bool BoxView::DrawBox(IBaseDevice *device)
{
    const CssStyle *style = GetComputedStyle();
    if (!style || !device)
        return false;
    const int paint = PaintFlagsOf(style);
    // Leaves before any side is resolved, but still tells the caller whether to clip.
    if (!(paint & (PaintsBackground | PaintsBorder)))
        return paint & ClipsOverflow;
    // The background fills this whole rectangle, so it also lies under the borders and the
    // padding.
    const QRectF rect = GetBorderRect();
    if (!(m_boxFlags & NoBackground)) {
        const CssColor background(style->GetAttribute(CssAttrBackgroundColor));
        if (background.Valid() && background.GetColor() != CssColor().GetColor())
            device->DrawFill(background.GetColor(), rect);
    }
    if (!(m_boxFlags & NoBorders)) {
        CssBorder(style, CssBorder::SideLeft)
            .Draw(device, rect.topLeft(), rect.bottomLeft(), CssBorder::DrawBeside);
        CssBorder(style, CssBorder::SideTop)
            .Draw(device, rect.topLeft(), rect.topRight(), CssBorder::DrawBeside);
        CssBorder(style, CssBorder::SideRight)
            .Draw(device, rect.topRight(), rect.bottomRight(), CssBorder::DrawBeside);
        CssBorder(style, CssBorder::SideBottom)
            .Draw(device, rect.bottomLeft(), rect.bottomRight(), CssBorder::DrawBeside);
    }
    return CssOverflow(style->GetAttribute(CssAttrOverflow)).IsHidden();
}

QRectF BoxView::GetBorderRect(const QSizeF &size)
{
    double left = MarginLeft();
    double right = MarginRight();
    double top = MarginTop();
    double bottom = MarginBottom();
    // Each axis is fitted alone: margins too wide for the box leave the top and bottom ones in
    // force.
    FitSides(&left, &right, size.width());
    FitSides(&top, &bottom, size.height());
    return QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
}

QRectF BoxView::GetBorderRect()
{
    return GetBorderRect(m_size);
}

QRectF BoxView::GetContentRect(const QSizeF &size)
{
    const Sides &s = AllSides();
    double left = s.marginLeft + s.borderLeft + s.paddingLeft;
    double right = s.marginRight + s.borderRight + s.paddingRight;
    double top = s.marginTop + s.borderTop + s.paddingTop;
    double bottom = s.marginBottom + s.borderBottom + s.paddingBottom;
    // Margin, border and padding are fitted as one sum. In a width of 20, a margin of 5, a border
    // of 1 and padding of 6 per side make 24, so all drop and the content spans 0 to 20, while the
    // border rectangle still spans 5 to 15.
    FitSides(&left, &right, size.width());
    FitSides(&top, &bottom, size.height());
    return QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
}

QRectF BoxView::GetContentRect()
{
    return GetContentRect(m_size);
}

double BoxView::Horizontal(const CssLength &length, int suppressingFlag)
{
    if (m_boxFlags & suppressingFlag)
        return 0.0;
    const CssLength resolved = ResolveHorizontalLength(length);
    // A length that is still not absolute after resolving counts as 0.
    return resolved.Absolute() ? resolved.Value() : 0.0;
}

double BoxView::Vertical(const CssLength &length, int suppressingFlag)
{
    if (m_boxFlags & suppressingFlag)
        return 0.0;
    const CssLength resolved = ResolveVerticalLength(length);
    return resolved.Absolute() ? resolved.Value() : 0.0;
}

// Without a computed style every side is 0.
#define KORVEL_BOX_SIDE(Name, Getter, Axis, Flag)                                                  \
    double BoxView::Name()                                                                         \
    {                                                                                              \
        const CssStyle *style = GetComputedStyle();                                                \
        return style ? Axis(style->Getter(), Flag) : 0.0;                                          \
    }

// These getters bypass the kept sides; code that needs several sides at once is better served by
// AllSides. Both must pair each length with the same axis and flag, or the border and content
// rectangles would disagree.
KORVEL_BOX_SIDE(MarginLeft, GetMarginLeft, Horizontal, NoMargins)
KORVEL_BOX_SIDE(MarginRight, GetMarginRight, Horizontal, NoMargins)
KORVEL_BOX_SIDE(MarginTop, GetMarginTop, Vertical, NoMargins)
KORVEL_BOX_SIDE(MarginBottom, GetMarginBottom, Vertical, NoMargins)
KORVEL_BOX_SIDE(BorderLeft, GetBorderLeftWidth, Horizontal, NoBorders)
KORVEL_BOX_SIDE(BorderRight, GetBorderRightWidth, Horizontal, NoBorders)
KORVEL_BOX_SIDE(BorderTop, GetBorderTopWidth, Vertical, NoBorders)
KORVEL_BOX_SIDE(BorderBottom, GetBorderBottomWidth, Vertical, NoBorders)
KORVEL_BOX_SIDE(PaddingLeft, GetPaddingLeft, Horizontal, NoPadding)
KORVEL_BOX_SIDE(PaddingRight, GetPaddingRight, Horizontal, NoPadding)
KORVEL_BOX_SIDE(PaddingTop, GetPaddingTop, Vertical, NoPadding)
KORVEL_BOX_SIDE(PaddingBottom, GetPaddingBottom, Vertical, NoPadding)

#undef KORVEL_BOX_SIDE

} // namespace Report
