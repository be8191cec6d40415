#pragma once

#include "base/reportview/boxview.h"

namespace Report {

// An "img" whose node text is the image's path: natural size, or scaled by "width" and
// "height" keeping the proportions; "overflow: shrink" scales it into the available size.
class ImageView : public BoxView
{
public:
    using BoxView::BoxView;

    void Draw(IBaseDevice *device) override;
    IView *CreateView(INode *node, IView *parent) override;
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
    double GetFirstBaseline(IBaseDevice *device) override;
    double GetLastBaseline(IBaseDevice *device) override;
    void AddChildView(IView *) override {}
    QList<IView *> GetChildViews() const override { return {}; }
    void RemoveChildView(IView *) override {}
    // An image never continues: the views are destroyed.
    IView *CreateSiblingView(const QList<IView *> &views);
    static void DestroyViews(const QList<IView *> &views);
};

} // namespace Report
