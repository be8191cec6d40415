/*
 * Writes texts as they are visited, with two flags carrying state between the calls: m_needSpace
 * puts a blank between texts of one cell, and m_inCell keeps elements that end inside a cell from
 * breaking the line.
 */
#include "report/txtvisitor.h"

#include "base/reportstyle/inode.h"

#include <QTextStream>

namespace Report {

TxtVisitor::TxtVisitor(QTextStream *stream)
    : m_stream(stream)
{}

bool TxtVisitor::VisitEnter(INode *node)
{
    if (node->TagName() == QLatin1String("td"))
        m_inCell = true;
    return true;
}

void TxtVisitor::VisitText(INode *node)
{
    if (m_needSpace)
        *m_stream << QLatin1Char(' ');
    *m_stream << node->GetText();
    m_needSpace = true;
}

void TxtVisitor::VisitLeave(INode *node)
{
    if (node->TagName() == QLatin1String("td")) {
        *m_stream << QLatin1Char('\t');
        m_inCell = false;
        m_needSpace = false;
    } else if (!m_inCell) {
        *m_stream << QLatin1String("\r\n");
        m_needSpace = false;
    }
}

} // namespace Report
