/*
 * Holds a cell's text in a TextNode child rather than in the cell itself.
 */
#include "report/tablecellnode.h"

#include "report/textnode.h"

namespace Report {

TableCellNode::TableCellNode(quint16 span)
    : m_span(span)
{}

TableCellNode::TableCellNode(const QString &text, quint16 span)
    : m_span(span)
{
    AddChild(new TextNode(text));
}

TableCellNode::TableCellNode(const QString &text, const QString &classes, quint16 span)
    : BaseNode(classes)
    , m_span(span)
{
    AddChild(new TextNode(text));
}

TextNode *TableCellNode::SetText(const QString &text)
{
    // Made before the old children go, since text may refer to the string stored in one of them.
    auto *node = new TextNode(text);
    DeleteChildren();
    AddChild(node);
    return node;
}

} // namespace Report
