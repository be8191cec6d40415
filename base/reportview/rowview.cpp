/*
 * Holds a table row without box decoration that can change its container cheaply; a new parent
 * makes its style be computed again.
 */
#include "base/reportview/rowview.h"

namespace Report {

RowView::RowView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node, sheet, parent)
{
    SetBoxFlags(NoMargins | NoBorders | NoPadding | NoBackground);
}

void RowView::MoveToParent(IView *parent)
{
    if (parent == m_parent)
        return;
    m_parent = parent;
    MarkStyleDirty();
}

} // namespace Report
