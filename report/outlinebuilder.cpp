/*
 * Grows the outline tree while m_levels holds the levels on the path down to m_current.
 */
#include "report/outlinebuilder.h"

#include "base/reportstyle/inode.h"

namespace Report {

void OutlineBuilder::AddNode(INode *node)
{
    const int level = node->GetOutlineLevel();
    if (level == 0)
        return;
    // After levels 1 and 3, a level 2 pops the 3 and lands under the 1.
    int top = m_levels.isEmpty() ? 0 : m_levels.last();
    while (top >= level && m_current->GetParent()) {
        m_current = m_current->GetParent();
        m_levels.removeLast();
        top = m_levels.isEmpty() ? 0 : m_levels.last();
    }
    m_current = m_current->Add(node->GetText(), node->GetHexId());
    m_levels.append(level);
}

} // namespace Report
