#pragma once

#include "base/reportview/itablenode.h"
#include "report/basenode.h"

#include <vector>

namespace Report {

class TableColumnNode;
class TableRowNode;
class VirtualNode;

// A table ("table"). Its own children are always the containers "caption", "thead", "tfoot"
// and "tbody"; content added to the table goes into the body, and GetChildren answers the
// body rows. Columns have the table as parent but are not among its children.
class TableNode : public BaseNode, public ITableNode
{
public:
    TableNode();
    explicit TableNode(const QString &classes);
    // Columns first, then the containers with their rows.
    ~TableNode() override;

    QString TagName() const override { return QStringLiteral("table"); }
    const NodeList &GetChildren() const override;
    // Into the body.
    void AddChild(INode *child) override;
    // Caption, columns, header, footer, body; empty containers are skipped.
    void Accept(IDocVisitor *visitor) override;
    // Empties the containers but keeps them, so the table stays usable.
    void DeleteChildren() override;
    // Also gives up a column (the caller then owns it), so a column can move to another table.
    void RemoveChild(INode *child) override;

    // Takes ownership; null is ignored.
    void AddColumn(TableColumnNode *column);
    TableColumnNode *AddColumnNode(const QString &classes = QString());
    TableRowNode *AddRow(const QString &classes = QString());
    TableRowNode *AddHeaderRow(const QString &classes = QString());
    TableRowNode *AddFooterRow(const QString &classes = QString());
    void AddToHeader(INode *node);
    void AddToFooter(INode *node);
    // Destroys a present caption first.
    void SetCaption(INode *caption);
    VirtualNode *GetCaption() const { return m_caption; }
    VirtualNode *GetHeader() const { return m_header; }
    VirtualNode *GetBody() const { return m_body; }
    VirtualNode *GetFooter() const { return m_footer; }
    // Null when the index is not below the number of columns.
    TableColumnNode *GetColumn(quint16 index) const;
    // The larger of the column nodes and the widest row (spans summed, 0 counting 1).
    quint16 ColumnCount() const;

    // ITableNode: what the table layout reads.
    INode *GetCaptionNode() const override;
    INode *GetHeaderNode() const override;
    INode *GetBodyNode() const override;
    INode *GetFooterNode() const override;
    INode *GetColumnNode(quint16 index) const override;
    quint16 GetColumnCount() const override { return ColumnCount(); }
    std::unique_ptr<INode> CreateVirtualColumnNode() const override;

private:
    void Init();

    // Among the table's own children, which own them.
    VirtualNode *m_caption = nullptr;
    VirtualNode *m_header = nullptr;
    VirtualNode *m_body = nullptr;
    VirtualNode *m_footer = nullptr;
    std::vector<std::unique_ptr<TableColumnNode>> m_columns;
};

} // namespace Report
