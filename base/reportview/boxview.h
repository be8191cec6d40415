#pragma once

#include "base/reportview/abstractview.h"

namespace Report {

// A view with the box model: margins, borders and padding from the computed style around the
// content, a background and four border sides.
class BoxView : public AbstractView
{
public:
    enum BoxFlag : int {
        NoMargins = 1,
        NoBorders = 2, // also not drawn
        NoPadding = 4,
        NoBackground = 8
    };

    BoxView(INode *node, CssStyleSheet *sheet, IView *parent);

    QSizeF GetContentSize() override;
    QSizeF GetOuterSize(const QSizeF &contentSize) override;

    // Background and borders; answers whether "overflow" is "hidden" (the caller clips).
    bool DrawBox(IBaseDevice *device);
    // What a style paints of a box, found once per style and kept in it until an attribute
    // changes: most views of a table share a style that paints nothing.
    enum PaintFlag { PaintsBackground = 1, PaintsBorder = 2, ClipsOverflow = 4 };
    static int PaintFlagsOf(const CssStyle *style);
    // Inside the margins; both margins of an axis count as 0 when they exceed the size.
    QRectF GetBorderRect(const QSizeF &size);
    QRectF GetBorderRect();
    // Inside margins, borders and padding, with the same rule per axis.
    QRectF GetContentRect(const QSizeF &size);
    QRectF GetContentRect();

    double MarginLeft();
    double MarginTop();
    double MarginRight();
    double MarginBottom();
    double BorderLeft();
    double BorderTop();
    double BorderRight();
    double BorderBottom();
    double PaddingLeft();
    double PaddingTop();
    double PaddingRight();
    double PaddingBottom();

    void SetBoxFlags(int flags) { m_boxFlags = flags; }
    int GetBoxFlags() const { return m_boxFlags; }

private:
    // The twelve sides above from one look-up of the computed style.
    struct Sides
    {
        double marginLeft = 0.0, marginTop = 0.0, marginRight = 0.0, marginBottom = 0.0;
        double borderLeft = 0.0, borderTop = 0.0, borderRight = 0.0, borderBottom = 0.0;
        double paddingLeft = 0.0, paddingTop = 0.0, paddingRight = 0.0, paddingBottom = 0.0;
    };
    // Kept while the style, the flags and having a parent stay, unless a side is a percentage
    // (of the parent's size) or the style is the view's own (it may still change).
    // The view's own copy, valid until the next call.
    const Sides &AllSides();
    double Horizontal(const CssLength &length, int suppressingFlag);
    double Vertical(const CssLength &length, int suppressingFlag);

    qint32 m_boxFlags = 0;
    qint32 m_sidesFlags = 0;
    bool m_sidesHadParent = false;
    const CssStyle *m_sidesStyle = nullptr;
    Sides m_sides;
};

} // namespace Report
