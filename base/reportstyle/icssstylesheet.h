#pragma once

namespace Report {

class CssStyle;
class ICssNode;
class ICssVisitor;

// The rules of one report and the styles computed from them.
class ICssStyleSheet
{
public:
    virtual ~ICssStyleSheet() = default;

    // VisitSheetBegin, the rule lists the visitor's SheetMode asks for, then VisitSheetEnd.
    virtual int Accept(ICssVisitor *visitor) const = 0;
    // The effective style of the node, owned by the sheet; null for a null node.
    virtual CssStyle *GetComputedStyle(ICssNode *node) = 0;
};

} // namespace Report
