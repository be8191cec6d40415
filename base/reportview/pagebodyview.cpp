/*
 * Keeps a split page body a page body by building its continuation from the same node.
 */
#include "base/reportview/pagebodyview.h"

namespace Report {

PageBodyView::PageBodyView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node, sheet, parent)
{}

IView *PageBodyView::CreateSiblingView(const QList<IView *> &views)
{
    return MoveToSibling(new PageBodyView(m_node, GetStyleSheet(), m_parent), views);
}

} // namespace Report
