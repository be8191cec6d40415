/*
 * Gives visitors the text between an enter and a leave; a refused enter skips just the text.
 */
#include "report/textnode.h"

#include "report/idocvisitor.h"

namespace Report {

void TextNode::Accept(IDocVisitor *visitor)
{
    if (m_text.isEmpty())
        return;
    if (visitor->VisitEnter(this))
        visitor->VisitText(this);
    visitor->VisitLeave(this);
}

} // namespace Report
