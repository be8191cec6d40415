#pragma once

namespace Report {

class INode;

// A walk over a document tree, driven by the nodes' Accept. VisitLeave follows every VisitEnter,
// also when VisitEnter answered false (children, or a text node's text, skipped).
class IDocVisitor
{
public:
    // Whether a document's page header and footer are walked.
    virtual bool VisitPageAreas() = 0;
    // Line breaks and table columns.
    virtual void VisitLeaf(INode *node) = 0;
    virtual bool VisitEnter(INode *node) = 0;
    virtual void VisitLeave(INode *node) = 0;
    // A text node with non-empty text.
    virtual void VisitText(INode *node) = 0;
    virtual ~IDocVisitor() = default;
};

} // namespace Report
