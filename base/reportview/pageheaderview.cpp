/*
 * Hands node, sheet and parent to the block view base.
 */
#include "base/reportview/pageheaderview.h"

namespace Report {

PageHeaderView::PageHeaderView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node, sheet, parent)
{}

} // namespace Report
