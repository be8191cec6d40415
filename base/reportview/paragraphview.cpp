/*
 * Builds a split paragraph's continuation as another paragraph from the same node.
 */
#include "base/reportview/paragraphview.h"

namespace Report {

IView *ParagraphView::CreateSiblingView(const QList<IView *> &views)
{
    return MoveToSibling(new ParagraphView(m_node, GetStyleSheet(), m_parent), views);
}

} // namespace Report
