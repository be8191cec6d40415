/*
 * Builds the document root with its header and footer areas always present, and leads a visitor
 * through header, children and footer in that order.
 */
#include "report/documentnode.h"

#include "report/idocvisitor.h"
#include "report/virtualnode.h"

namespace Report {

DocumentNode::DocumentNode()
    : m_creationTime(QDateTime::currentDateTime())
    , m_header(std::make_unique<VirtualNode>(QStringLiteral("phead")))
    , m_footer(std::make_unique<VirtualNode>(QStringLiteral("pfoot")))
{}

DocumentNode::DocumentNode(const QString &title)
    : DocumentNode()
{
    m_title = title;
}

DocumentNode::DocumentNode(const QString &title, const QString &classes)
    : DocumentNode(title)
{
    AddClasses(classes);
}

// Defined here because deleting the header and footer needs the complete VirtualNode.
DocumentNode::~DocumentNode() = default;

void DocumentNode::Accept(IDocVisitor *visitor)
{
    // When VisitEnter returns false the content is skipped, but VisitLeave is still called.
    if (visitor->VisitEnter(this)) {
        if (visitor->VisitPageAreas())
            m_header->Accept(visitor);
        const NodeList &children = GetChildren();
        const int count = children.size();
        // The list is live and the visitor may change it: with three children, one appended during
        // the walk is not visited, and after a removal the second test stops at the new end.
        for (int i = 0; i < count && i < children.size(); ++i)
            children.at(i)->Accept(visitor);
        if (visitor->VisitPageAreas())
            m_footer->Accept(visitor);
    }
    visitor->VisitLeave(this);
}

void DocumentNode::AddToHeader(INode *node)
{
    if (node)
        m_header->AddChild(node);
}

void DocumentNode::AddToFooter(INode *node)
{
    if (node)
        m_footer->AddChild(node);
}

void DocumentNode::SetWatermark(INode *watermark)
{
    // Setting the present watermark again must not destroy it.
    if (watermark != m_watermark.get())
        m_watermark.reset(watermark);
}

void DocumentNode::AddKeyword(const QString &keyword)
{
    // No blank before the first word: "a" then "b" gives "a b".
    if (!m_keywords.isEmpty())
        m_keywords += QLatin1Char(' ');
    m_keywords += keyword;
}

} // namespace Report
