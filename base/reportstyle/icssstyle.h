#pragma once

#include <QList>

class QString;

namespace Report {

class CssBorderWidth;
class CssDisplay;
class CssFontSize;
class CssLength;
class CssPosition;
class ICssNode;
class ICssVisitor;

// A set of style attributes by catalogue id, with a selector: a sheet rule, an inline style or a
// computed style. The most read attributes are also kept parsed.
class ICssStyle
{
public:
    virtual ~ICssStyle() = default;

    // VisitStyleBegin, VisitAttribute for each set attribute in ascending id order, then the
    // result of VisitStyleEnd.
    virtual int Accept(ICssVisitor *visitor) const = 0;
    // Null when the attribute is not set or the id is outside 0..77.
    virtual const QString *GetAttribute(int id) const = 0;
    // Ids that have a text, ascending.
    virtual QList<int> GetAttributeIds() const = 0;
    virtual bool Matches(ICssNode *node) const = 0;
    virtual int GetSpecificity() const = 0;
    virtual QString GetSelectorText() const = 0;

    virtual const CssDisplay &GetDisplay() const = 0;
    virtual const CssFontSize &GetFontSize() const = 0;
    virtual const CssLength &GetHeight() const = 0;
    virtual const CssLength &GetWidth() const = 0;
    virtual const CssPosition &GetPosition() const = 0;
    virtual const CssLength &GetMarginLeft() const = 0;
    virtual const CssLength &GetMarginTop() const = 0;
    virtual const CssLength &GetMarginRight() const = 0;
    virtual const CssLength &GetMarginBottom() const = 0;
    virtual const CssBorderWidth &GetBorderLeftWidth() const = 0;
    virtual const CssBorderWidth &GetBorderTopWidth() const = 0;
    virtual const CssBorderWidth &GetBorderRightWidth() const = 0;
    virtual const CssBorderWidth &GetBorderBottomWidth() const = 0;
    virtual const CssLength &GetPaddingLeft() const = 0;
    virtual const CssLength &GetPaddingTop() const = 0;
    virtual const CssLength &GetPaddingRight() const = 0;
    virtual const CssLength &GetPaddingBottom() const = 0;
};

} // namespace Report
