#pragma once

class QString;

namespace Report {

class ICssStyle;
class ICssStyleSheet;

// Walk over styles and sheets; the HTML writers implement it.
class ICssVisitor
{
public:
    // Rule lists that a sheet's Accept walks, as answered by SheetMode.
    enum SheetModeValue {
        DefaultRules = 0,
        AddedRules = 1,
        ComputedStyles = 2,
        AllRules = 4 // default, added and computed, in that order; any other value walks none
    };

    virtual ~ICssVisitor() = default;

    virtual void VisitAttribute(const QString &name, const QString &text) = 0;
    virtual void VisitStyleBegin(const ICssStyle *style) = 0;
    virtual void VisitSheetBegin(const ICssStyleSheet *sheet) = 0;
    virtual int VisitStyleEnd(const ICssStyle *style) = 0;
    virtual int VisitSheetEnd(const ICssStyleSheet *sheet) = 0;
    virtual int SheetMode() const = 0;
};

} // namespace Report
