#pragma once

#include "base/reportstyle/cssbreak.h"
#include "base/reportstyle/icssnode.h"
#include "base/reportstyle/nodelist.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace Report {

class CssStyle;
class IBaseDevice;
class INode;
class LayoutContext;

// One occurrence of a node in a laid-out document: a size, a position in the parent's content
// coordinates (points, y downwards), a scale and a computed style. A parent view owns its child
// views; Layout answers the continuation that did not fit, owned by the caller.
class IView : public ICssNode
{
public:
    ~IView() override = default;

    // ICssNode: the node's tag, id, classes and inline style, the view's own pseudo-classes and
    // the parent view.
    QString TagName() const override = 0;
    const QString *GetId() const override = 0;
    QStringList &GetClasses() override = 0;
    QStringList &GetPseudoClasses() override = 0;
    ICssNode *GetParent() const override = 0;
    CssStyle *GetStyle() const override = 0;

    virtual void SetParentView(IView *parent) = 0;
    virtual void AddPseudoClass(const QString &pseudoClass) = 0;
    // Variables set this way live in the root view.
    virtual void SetVariable(const QString &name, const QString &value) = 0;
    virtual void SetLocalVariable(const QString &name, const QString &value) = 0;
    // "{name}" when no view up to the root has the name.
    virtual QString GetVariable(const QString &name) const = 0;
    virtual void RemoveNamedContent(const QString &name) = 0;
    virtual void SetNamedContent(const QString &name, const NodeList *nodes) = 0;
    // Null when the content went elsewhere ("move-to").
    virtual const NodeList *GetContentNodes() = 0;
    virtual const NodeList *GetNamedContent(const QString &name) const = 0;
    virtual void Invalidate() = 0;
    virtual void ApplyContentRules(bool recurse) = 0;
    virtual INode *GetNode() const = 0;
    virtual void Draw(IBaseDevice *device) = 0;
    // A new view of the node below the parent, with this view's style sheet.
    virtual IView *CreateView(INode *node, IView *parent) = 0;
    // Null only when no style could be made.
    virtual CssStyle *GetComputedStyle() = 0;
    virtual bool IsVisible() = 0;
    virtual quint16 GetColumnSpan() const = 0;
    virtual quint16 GetRowSpan() const = 0;
    // flags: LayoutFlag bits; state: the shared LayoutState word, may be null.
    virtual IView *Layout(IBaseDevice *device,
                          LayoutContext *context,
                          const QSizeF &available,
                          int *state,
                          int flags) = 0;
    virtual CssBreak GetColumnBreakAfter() = 0;
    virtual CssBreak GetLineBreakAfter() = 0;
    virtual CssBreak GetPageBreakAfter() = 0;
    virtual CssBreak GetColumnBreakBefore() = 0;
    virtual CssBreak GetLineBreakBefore() = 0;
    virtual CssBreak GetPageBreakBefore() = 0;
    // Appends the attribute's blank-separated words.
    virtual void CollectStringList(int attributeId, QStringList &list) = 0;
    virtual CssStyle *ComputeStyle() = 0;
    // A descendant's style was computed with this view among its ancestors.
    virtual void NoteStyledDescendant() = 0;
    // In this view's coordinates.
    virtual QRectF GetContainingRect(IView *descendant) = 0;
    // Scaled distances from the view's top.
    virtual double GetFirstBaseline(IBaseDevice *device) = 0;
    virtual double GetLastBaseline(IBaseDevice *device) = 0;
    // Both at once, for a caller that needs the two.
    virtual void GetBaselines(IBaseDevice *device, double *first, double *last)
    {
        *first = GetFirstBaseline(device);
        *last = GetLastBaseline(device);
    }
    virtual QSizeF GetScaledSize() const = 0;
    // Unscaled, margins, borders and padding included.
    virtual void SetSize(const QSizeF &size) = 0;
    virtual QSizeF GetContentSize() = 0;
    // -1 until measured.
    virtual double GetMinContentWidth() const = 0;
    virtual double GetMaxContentWidth() const = 0;
    // Takes ownership.
    virtual void AddChildView(IView *child) = 0;
    virtual QList<IView *> GetChildViews() const = 0;
    // Gives the child up without destroying it.
    virtual void RemoveChildView(IView *child) = 0;
    virtual QPointF GetPosition() const = 0;
    virtual void SetPosition(const QPointF &position) = 0;
    virtual double GetScale() const = 0;
    virtual void SetScale(double scale) = 0;
    virtual void Move(double dx, double dy) = 0;
    virtual IView *GetParentView() const = 0;
};

} // namespace Report
