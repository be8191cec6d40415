#pragma once

#include "report/idocvisitor.h"

class QTextStream;

namespace Report {

// Plain text for the clipboard: CR LF after every element that ends outside a table cell, and
// each "td" cell ended by a tab.
class TxtVisitor : public IDocVisitor
{
public:
    explicit TxtVisitor(QTextStream *stream);

    bool VisitPageAreas() override { return false; }
    void VisitLeaf(INode *) override {}
    bool VisitEnter(INode *node) override;
    void VisitText(INode *node) override;
    void VisitLeave(INode *node) override;

private:
    QTextStream *m_stream;
    bool m_inCell = false;
    bool m_needSpace = false;
};

} // namespace Report
