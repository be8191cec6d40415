#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// An "ol": items indented by a marker column one "em" wide holding "1.", "2.", ...
// Its continuation is a plain block without markers or marker column.
class OrderedListView : public BlockView
{
public:
    using BlockView::BlockView;

    void Draw(IBaseDevice *device) override;
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
};

} // namespace Report
