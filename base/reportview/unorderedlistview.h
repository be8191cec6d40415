#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// A "ul": items indented by a marker column one "em" wide holding a small filled circle.
// Its continuation is a plain block without markers or marker column.
class UnorderedListView : public BlockView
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
