/*
 * Hands node, sheet and parent to the block view base.
 */
#include "base/reportview/pagefooterview.h"

namespace Report {

PageFooterView::PageFooterView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node, sheet, parent)
{}

} // namespace Report
