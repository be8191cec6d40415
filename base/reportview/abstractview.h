#pragma once

#include "base/reportview/iview.h"
#include "base/reportview/viewpool.h"

#include <QMap>

#include <memory>

namespace Report {

class CssLength;
class CssStyleSheet;

// What every view shares: the node it shows, style computation and caching, pseudo-classes,
// variables, named content, positioning, transforms and links.
class AbstractView : public IView
{
public:
    // node is never null; sheet may be.
    AbstractView(INode *node, CssStyleSheet *sheet, IView *parent);
    ~AbstractView() override;

    // Views are made and destroyed by the thousand: their memory comes from the pool.
    static void *operator new(std::size_t size) { return ViewPool::Allocate(size); }
    static void operator delete(void *block, std::size_t size) { ViewPool::Release(block, size); }

    QString TagName() const override;
    const QString *GetId() const override;
    QStringList &GetClasses() override;
    QStringList &GetPseudoClasses() override { return m_pseudoClasses; }
    ICssNode *GetParent() const override { return m_parent; }
    CssStyle *GetStyle() const override;
    const CssStyle *GetKnownComputedStyle() const override;

    void SetParentView(IView *parent) override;
    void AddPseudoClass(const QString &pseudoClass) override;
    void SetVariable(const QString &name, const QString &value) override;
    void SetLocalVariable(const QString &name, const QString &value) override;
    QString GetVariable(const QString &name) const override;
    void RemoveNamedContent(const QString &name) override;
    void SetNamedContent(const QString &name, const NodeList *nodes) override;
    const NodeList *GetContentNodes() override;
    const NodeList *GetNamedContent(const QString &name) const override;
    void Invalidate() override { m_relayout = true; }
    void ApplyContentRules(bool recurse) override;
    INode *GetNode() const override { return m_node; }
    CssStyle *GetComputedStyle() override;
    bool IsVisible() override;
    quint16 GetColumnSpan() const override;
    quint16 GetRowSpan() const override;
    CssBreak GetColumnBreakAfter() override;
    CssBreak GetLineBreakAfter() override;
    CssBreak GetPageBreakAfter() override;
    CssBreak GetColumnBreakBefore() override;
    CssBreak GetLineBreakBefore() override;
    CssBreak GetPageBreakBefore() override;
    void CollectStringList(int attributeId, QStringList &list) override;
    CssStyle *ComputeStyle() override;
    void NoteStyledDescendant() override { m_styledDescendants = true; }
    QRectF GetContainingRect(IView *descendant) override;
    QSizeF GetScaledSize() const override { return m_size * m_scale; }
    void SetSize(const QSizeF &size) override { m_size = size; }
    QSizeF GetContentSize() override { return m_size; }
    double GetMinContentWidth() const override { return m_minContentWidth; }
    double GetMaxContentWidth() const override { return m_maxContentWidth; }
    QPointF GetPosition() const override { return m_position; }
    void SetPosition(const QPointF &position) override { m_position = position; }
    double GetScale() const override { return m_scale; }
    void SetScale(double scale) override { m_scale = scale; }
    void Move(double dx, double dy) override { m_position += QPointF(dx, dy); }
    IView *GetParentView() const override { return m_parent; }

    // Hands the view's "transform" about its "transform-origin" to the device.
    void ApplyTransform(IBaseDevice *device);
    // Anchors and links of the node at the view's position.
    void EmitLinks(IBaseDevice *device);
    virtual QSizeF GetOuterSize(const QSizeF &contentSize);
    void ClearNamedContent();
    void PushNamedContentToParent();

    QSizeF GetSize() const { return m_size; }
    CssStyleSheet *GetStyleSheet() const { return m_sheet; }
    bool NeedsRelayout() const { return m_relayout; }
    void ClearRelayout() { m_relayout = false; }
    bool IsStyleDirty() const { return m_styleDirty; }

    // Copies of the length resolved for this view: "em" by the computed font size, percentages
    // against the parent view. Unset stays unset, "auto" stays "auto".
    CssLength ResolveHorizontalLength(const CssLength &length);
    CssLength ResolveVerticalLength(const CssLength &length);
    // Reads the attribute from another view's style, then resolves it for this view.
    CssLength ResolveHorizontalAttribute(const CssStyle *style, int attributeId);
    CssLength ResolveVerticalAttribute(const CssStyle *style, int attributeId);

protected:
    // The computed attribute text; null without a style or when unset.
    const QString *ComputedAttribute(int attributeId);
    CssBreak ComputedBreak(int attributeId);
    // After a change of what the view's style key is made of (pseudo-classes, classes, the
    // parent). The styles its descendants computed hold its old part of the key, so no known
    // style is taken for a key any more.
    void MarkStyleDirty()
    {
        m_styleDirty = true;
        if (m_styledDescendants)
            NoteStyleChange();
    }
    static void NoteStyleChange();

    INode *m_node;
    CssStyleSheet *m_sheet;
    QStringList m_pseudoClasses;
    IView *m_parent;
    QSizeF m_size;
    double m_minContentWidth = -1.0;
    double m_maxContentWidth = -1.0;
    QPointF m_position;
    double m_scale = 1.0;

private:
    // What few views carry, kept apart so the many others stay small.
    struct Extras
    {
        QMap<QString, QString> variables;
        QMap<QString, const NodeList *> namedContent;
        std::unique_ptr<CssStyle> ownStyle; // the empty style of a view without a sheet
    };

    CssLength ResolveFontRelative(const CssLength &length);
    Extras &EnsureExtras();

    std::unique_ptr<Extras> m_extras;
    CssStyle *m_computedStyle = nullptr; // owned by the sheet, or by the extras
    quint64 m_styleChange = 0;          // the count of style changes it was computed at
    bool m_relayout = false;
    bool m_styleDirty = true;
    bool m_styledDescendants = false;
};

} // namespace Report
