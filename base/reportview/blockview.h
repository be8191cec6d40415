#pragma once

#include "base/reportview/boxview.h"

namespace Report {

// A block whose child views flow in lines; a block that does not fit in the height it is given
// answers a continuation holding the views that did not fit.
class BlockView : public BoxView
{
public:
    BlockView(INode *node, CssStyleSheet *sheet, IView *parent);
    ~BlockView() override;

    void Draw(IBaseDevice *device) override;
    IView *CreateView(INode *node, IView *parent) override;
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
    void Invalidate() override;
    void ApplyContentRules(bool recurse) override;
    CssBreak GetColumnBreakAfter() override;
    CssBreak GetPageBreakAfter() override;
    CssBreak GetColumnBreakBefore() override;
    CssBreak GetPageBreakBefore() override;
    void CollectStringList(int attributeId, QStringList &list) override;
    double GetFirstBaseline(IBaseDevice *device) override;
    double GetLastBaseline(IBaseDevice *device) override;
    // With at most one child the last baseline is the first, read once; a view that answers
    // the two otherwise overrides this too.
    void GetBaselines(IBaseDevice *device, double *first, double *last) override;
    // Logs and ignores a view that is already a child.
    void AddChildView(IView *child) override;
    QList<IView *> GetChildViews() const override { return m_children; }
    void RemoveChildView(IView *child) override;

    QList<IView *> &ChildViews() { return m_children; }
    // Extent of the non-absolute children (scaled sizes); (0, 0) without style or children.
    QSizeF GetChildrenBoundingSize();
    // A "following-view" view of the same node taking the given views over; may answer null
    // (then the views are destroyed).
    virtual IView *CreateSiblingView(const QList<IView *> &views);

protected:
    // Places views for the content nodes in the content size; answers the views that did not fit.
    QList<IView *> LayoutChildren(IBaseDevice *device,
                                  LayoutContext *context,
                                  const QSizeF &contentSize,
                                  int *state,
                                  int flags);
    // The plain block continuation, moving the views over.
    IView *MoveToSibling(BlockView *sibling, const QList<IView *> &views);

private:
    void AddNotPlacedNote(LayoutContext *context);

    QList<IView *> m_children;
};

} // namespace Report
