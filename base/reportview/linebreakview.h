#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// A "br": no size of its own; the style sheet's "line-break-before" makes the flow start a line.
class LineBreakView : public BlockView
{
public:
    using BlockView::BlockView;

    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
    // Destroys the views: a line break never continues.
    IView *CreateSiblingView(const QList<IView *> &views) override;
};

} // namespace Report
