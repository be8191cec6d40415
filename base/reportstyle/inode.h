#pragma once

#include "base/reportstyle/icssnode.h"
#include "base/reportstyle/nodelist.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Report {

class IDocVisitor;

// A node of a report document. A node owns its children: AddChild hands the child over, and
// DeleteChildren (run by the destructor) destroys them. The parent pointer never owns.
class INode : public ICssNode
{
public:
    INode *GetParent() const override = 0;

    virtual const NodeList &GetChildren() const = 0;
    // Splits at blanks; empty parts are dropped.
    virtual void AddClasses(const QString &classes) = 0;
    // Takes ownership; null is ignored.
    virtual void AddChild(INode *child) = 0;
    // Leaves the old parent's children; does not join the new parent's children.
    virtual void SetParent(INode *parent) = 0;
    virtual quint16 GetColumnSpan() const = 0;
    // Always 1: no node spans rows.
    virtual quint16 GetRowSpan() const = 0;
    virtual void Accept(IDocVisitor *visitor) = 0;
    virtual QString GetText() const = 0;
    // The text the node keeps, without a copy: valid until the node changes; null where
    // GetText makes its answer (from the children, say).
    virtual const QString *GetStoredText() const { return nullptr; }
    // 0 = not in the outline.
    virtual int GetOutlineLevel() const = 0;
    virtual const QString *GetBookmark() const = 0;
    // The nearest value other than -1 up the parent chain; -1 when none.
    virtual int GetInheritedValue() const = 0;
    virtual void ExcludeFromTest(bool exclude) = 0;
    // Valid until the node's attributes change; null when absent.
    virtual const QString *GetAttribute(const QString &name) const = 0;
    virtual QStringList GetAttributeNames() const = 0;
    // False only when GetAttribute answers null for every name: the bookmark and the links
    // included.
    virtual bool HasAttributes() const { return true; }
    virtual const QString *GetLink() const = 0;
    virtual const QString *GetUrlLink() const = 0;
    virtual QString GetHexId() const = 0;
    // Gives the child up without destroying it or clearing its parent; null is ignored.
    virtual void RemoveChild(INode *child) = 0;
    virtual void SetTestSection(const QString &section) = 0;
    virtual void SetTestNode(const QString &name) = 0;
    virtual void SetTestValue(const QString &name, const QString &value) = 0;
    // Appends the entries unchanged (no splitting).
    virtual void AddClass(const QStringList &classes) = 0;
    virtual void SetId(const QString &id) = 0;
    virtual void SetOutlineLevel(int level) = 0;
    virtual void RemoveAttribute(const QString &name) = 0;
    virtual void SetAttribute(const QString &name, const QString &value) = 0;
    virtual void SetBookmark(const QString &bookmark) = 0;
    virtual void SetInheritedValue(int value) = 0;
    virtual void SetLink(const QString &bookmark) = 0;
    // An absolute local path is stored as a file URL.
    virtual void SetUrlLink(const QString &url) = 0;
    virtual void SetStyleAttributeByName(const QString &name, const QString &value) = 0;
    virtual void SetStyleAttribute(int attributeId, const QString &value) = 0;
    // "name: value; name: value".
    virtual void SetStyleAttributes(const QString &declarations) = 0;
    virtual void DeleteChildren() = 0;
};

} // namespace Report
