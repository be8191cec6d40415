#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// A table cell: a block whose margins, borders and background belong to the table, which
// sizes, places and frames it; its padding stays.
class CellView : public BlockView
{
public:
    CellView(INode *node, CssStyleSheet *sheet, IView *parent);
};

} // namespace Report
