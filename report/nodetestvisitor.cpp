/*
 * Turns a node tree into text lines of test markers. Entering a node pushes its non-empty section
 * name, then handles the node's own attributes like those of a leaf; leaving pops the name again.
 * Each line therefore starts with the sections open at that moment, joined by underscores.
 */
#include "report/nodetestvisitor.h"

#include "base/reportstyle/inode.h"
#include "report/nodeattributes.h"

namespace Report {

namespace {

QString TestSectionOf(const INode *node)
{
    const QString *section = node->GetAttribute(NodeAttributes::TestSection());
    return section ? *section : QString();
}

} // namespace

void NodeTestVisitor::VisitLeaf(INode *node)
{
    const QString prefix = NodeAttributes::TestValuePrefix();
    const QStringList names = node->GetAttributeNames();
    for (const QString &name : names) {
        // One more character after the prefix is dropped as separator: with a prefix "p", the
        // attribute "p-sum" is written as "sum".
        if (name.startsWith(prefix))
            WriteLine(name.mid(prefix.size() + 1), *node->GetAttribute(name));
    }
    const QString *testNode = node->GetAttribute(NodeAttributes::TestNode());
    if (testNode && !testNode->isEmpty())
        WriteLine(*testNode, node->GetText());
}

bool NodeTestVisitor::VisitEnter(INode *node)
{
    const QString section = TestSectionOf(node);
    if (!section.isEmpty())
        m_sections.append(section);
    VisitLeaf(node);
    return true;
}

void NodeTestVisitor::VisitLeave(INode *node)
{
    // Must mirror the test in VisitEnter: a node without a section pushed nothing, so popping for
    // it would remove an ancestor's name.
    if (!TestSectionOf(node).isEmpty() && !m_sections.isEmpty())
        m_sections.removeLast();
}

void NodeTestVisitor::WriteLine(const QString &name, const QString &value)
{
    m_result += m_sections.join(QLatin1Char('_'));
    if (!name.isEmpty())
        m_result += QLatin1Char(' ') + name;
    if (!value.isEmpty())
        m_result += QLatin1Char(' ') + value;
    m_result += QLatin1Char('\n');
}

} // namespace Report
