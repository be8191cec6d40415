#pragma once

#include "report/basenode.h"

namespace Report {

// A table cell ("td"); its content flows (text, paragraphs, images, nested tables).
class TableCellNode : public BaseNode
{
public:
    explicit TableCellNode(quint16 span = 1);
    // Both always add one text child, also for an empty text.
    TableCellNode(const QString &text, quint16 span);
    TableCellNode(const QString &text, const QString &classes, quint16 span);

    QString TagName() const override { return QStringLiteral("td"); }
    // 0 counts as 1 wherever columns are counted.
    quint16 GetColumnSpan() const override { return m_span; }
    void SetColumnSpan(quint16 span) { m_span = span; }
    // Replaces the whole content with one text node and returns it.
    TextNode *SetText(const QString &text);

private:
    quint16 m_span;
};

// A header cell ("th").
class TableHeaderCellNode : public TableCellNode
{
public:
    using TableCellNode::TableCellNode;

    QString TagName() const override { return QStringLiteral("th"); }
};

} // namespace Report
