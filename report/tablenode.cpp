/*
 * Keeps a table as four fixed containers plus a separate list of columns, and routes added content
 * to the right one. Init makes the containers once for either constructor, and the other methods
 * use them without null checks, so they must live as long as the table. Rows reach visitors
 * through their containers, while columns are owned by m_columns and are visited, counted and
 * removed by code of their own.
 */
#include "report/tablenode.h"

#include "report/idocvisitor.h"
#include "report/tablecolumnnode.h"
#include "report/tablerownode.h"
#include "report/virtualnode.h"

#include <algorithm>

namespace Report {

TableNode::TableNode()
{
    Init();
}

TableNode::TableNode(const QString &classes)
    : BaseNode(classes)
{
    Init();
}

TableNode::~TableNode()
{
    // The base version is named because the table's own DeleteChildren would just empty the
    // containers, and here they must go as well.
    m_columns.clear();
    BaseNode::DeleteChildren();
}

void TableNode::Init()
{
    m_caption = new VirtualNode(QStringLiteral("caption"));
    m_header = new VirtualNode(QStringLiteral("thead"));
    m_footer = new VirtualNode(QStringLiteral("tfoot"));
    m_body = new VirtualNode(QStringLiteral("tbody"));
    // AppendChild is needed here: AddChild is redirected into the body and would put the
    // containers there, the body into itself included.
    for (VirtualNode *container : {m_caption, m_header, m_footer, m_body})
        AppendChild(container);
}

const NodeList &TableNode::GetChildren() const
{
    return m_body->GetChildren();
}

void TableNode::AddChild(INode *child)
{
    if (!child)
        return;
    m_body->AddChild(child);
}

void TableNode::Accept(IDocVisitor *visitor)
{
    // A false answer skips the content, but VisitLeave still follows, so a visitor gets a leave
    // for its enter either way.
    if (visitor->VisitEnter(this)) {
        // Kept out of the loop below because the caption comes before the columns.
        if (!m_caption->GetChildren().isEmpty())
            m_caption->Accept(visitor);
        for (const auto &column : m_columns)
            column->Accept(visitor);
        // The footer comes before the body so a paged layout knows its height early.
        for (VirtualNode *container : {m_header, m_footer, m_body}) {
            if (!container->GetChildren().isEmpty())
                container->Accept(visitor);
        }
    }
    visitor->VisitLeave(this);
}

void TableNode::DeleteChildren()
{
    for (VirtualNode *container : {m_caption, m_header, m_footer, m_body})
        container->DeleteChildren();
}

void TableNode::RemoveChild(INode *child)
{
    const auto it = std::find_if(m_columns.begin(), m_columns.end(), [child](const auto &column) {
        return column.get() == child;
    });
    if (it == m_columns.end()) {
        BaseNode::RemoveChild(child);
        return;
    }
    // Released before the erase, because erasing a filled unique_ptr would destroy the column that
    // the caller now owns.
    it->release();
    m_columns.erase(it);
}

void TableNode::AddColumn(TableColumnNode *column)
{
    if (!column)
        return;
    column->SetParent(this);
    m_columns.emplace_back(column);
}

TableColumnNode *TableNode::AddColumnNode(const QString &classes)
{
    auto *column = new TableColumnNode(classes);
    AddColumn(column);
    return column;
}

TableRowNode *TableNode::AddRow(const QString &classes)
{
    auto *row = new TableRowNode(classes);
    AddChild(row);
    return row;
}

TableRowNode *TableNode::AddHeaderRow(const QString &classes)
{
    auto *row = new TableRowNode(classes);
    m_header->AddChild(row);
    return row;
}

TableRowNode *TableNode::AddFooterRow(const QString &classes)
{
    auto *row = new TableRowNode(classes);
    m_footer->AddChild(row);
    return row;
}

void TableNode::AddToHeader(INode *node)
{
    if (node)
        m_header->AddChild(node);
}

void TableNode::AddToFooter(INode *node)
{
    if (node)
        m_footer->AddChild(node);
}

void TableNode::SetCaption(INode *caption)
{
    if (!m_caption->GetChildren().isEmpty()) {
        INode *previous = m_caption->GetChildren().first();
        // Setting the present caption again must not delete it.
        if (previous == caption)
            return;
        // Detached before the delete, so the container does not keep a pointer to a dead node.
        m_caption->RemoveChild(previous);
        delete previous;
    }
    m_caption->AddChild(caption);
}

TableColumnNode *TableNode::GetColumn(quint16 index) const
{
    return index < m_columns.size() ? m_columns[index].get() : nullptr;
}

quint16 TableNode::ColumnCount() const
{
    auto count = static_cast<quint16>(m_columns.size());
    for (const VirtualNode *container : {m_header, m_body, m_footer}) {
        for (const INode *row : container->GetChildren()) {
            // Example: a row with spans 2, 0 and 3 is 2 + 1 + 3 = 6 wide; with four column nodes
            // the answer is 6, with eight it stays 8.
            quint16 width = 0;
            for (const INode *cell : row->GetChildren()) {
                const quint16 span = cell->GetColumnSpan();
                width = static_cast<quint16>(width + (span == 0 ? 1 : span));
            }
            if (width > count)
                count = width;
        }
    }
    return count;
}

INode *TableNode::GetCaptionNode() const
{
    return m_caption;
}

INode *TableNode::GetHeaderNode() const
{
    return m_header;
}

INode *TableNode::GetBodyNode() const
{
    return m_body;
}

INode *TableNode::GetFooterNode() const
{
    return m_footer;
}

INode *TableNode::GetColumnNode(quint16 index) const
{
    return GetColumn(index);
}

// The new node belongs to the caller and is not entered in m_columns, so it changes neither the
// column count nor what visitors see.
std::unique_ptr<INode> TableNode::CreateVirtualColumnNode() const
{
    return std::make_unique<VirtualNode>(QStringLiteral("col"));
}

} // namespace Report
