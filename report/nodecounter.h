#pragma once

#include "base/reportstyle/inode.h"
#include "report/idocvisitor.h"

namespace Report {

// Counts visits to size the layout's progress: a text node counts twice (enter and text).
class NodeCounter : public IDocVisitor
{
public:
    bool VisitPageAreas() override { return true; }
    void VisitLeaf(INode *) override { ++m_count; }
    bool VisitEnter(INode *) override
    {
        ++m_count;
        return true;
    }
    void VisitLeave(INode *) override {}
    void VisitText(INode *) override { ++m_count; }

    int GetCount() const { return m_count; }

    // The count of a walk from node; 0 for null.
    static int Count(INode *node)
    {
        NodeCounter counter;
        if (node)
            node->Accept(&counter);
        return counter.GetCount();
    }

private:
    int m_count = 0;
};

} // namespace Report
