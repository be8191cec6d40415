/*
 * Hands a column to visitors as a leaf, without an enter and leave pair.
 */
#include "report/tablecolumnnode.h"

#include "report/idocvisitor.h"

namespace Report {

void TableColumnNode::Accept(IDocVisitor *visitor)
{
    visitor->VisitLeaf(this);
}

} // namespace Report
