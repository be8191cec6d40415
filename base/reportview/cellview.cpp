/*
 * Sets the cell's box flags once at construction; BlockView does the rest.
 */
#include "base/reportview/cellview.h"

namespace Report {

CellView::CellView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node, sheet, parent)
{
    SetBoxFlags(NoMargins | NoBorders | NoBackground);
}

} // namespace Report
