#include "report/linebreaknode.h"

#include "report/idocvisitor.h"

namespace Report {

void LineBreakNode::Accept(IDocVisitor *visitor)
{
    visitor->VisitLeaf(this);
}

} // namespace Report
