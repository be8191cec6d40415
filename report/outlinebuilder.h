#pragma once

#include "report/docoutline.h"
#include "report/idocvisitor.h"

#include <QList>

namespace Report {

// Builds the outline from the nodes' outline levels: an entry becomes a child of the nearest
// preceding entry with a smaller level (levels may skip).
class OutlineBuilder : public IDocVisitor
{
public:
    bool VisitPageAreas() override { return false; }
    void VisitLeaf(INode *node) override { AddNode(node); }
    bool VisitEnter(INode *node) override
    {
        AddNode(node);
        return true;
    }
    void VisitLeave(INode *) override {}
    void VisitText(INode *) override {}

    // The root has an empty title and id; its subtree is the outline.
    const DocOutline &GetOutline() const { return m_root; }

private:
    void AddNode(INode *node);

    DocOutline m_root;
    QList<int> m_levels;
    DocOutline *m_current = &m_root;
};

} // namespace Report
