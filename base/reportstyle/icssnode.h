#pragma once

#include <QString>
#include <QStringList>

namespace Report {

class CssStyle;

// What selector matching reads of a styled element: document nodes and layout views offer it.
// Tags, ids, classes and pseudo-classes are compared case-sensitively.
class ICssNode
{
public:
    virtual ~ICssNode() = default;

    virtual QString TagName() const = 0;
    // Null when the element has no id.
    virtual const QString *GetId() const = 0;
    virtual QStringList &GetClasses() = 0;
    virtual QStringList &GetPseudoClasses() = 0;
    // Null for a root.
    virtual ICssNode *GetParent() const = 0;
    // The inline style; null until the first inline style write.
    virtual CssStyle *GetStyle() const = 0;
    // The style the sheet computed for this node, while nothing a key of it or of its
    // descendants is made of has changed since; null when not known.
    virtual const CssStyle *GetKnownComputedStyle() const { return nullptr; }
};

} // namespace Report
