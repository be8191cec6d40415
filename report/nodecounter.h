#pragma once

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

private:
    int m_count = 0;
};

} // namespace Report
