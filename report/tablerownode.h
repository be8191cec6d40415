#pragma once

#include "report/basenode.h"

namespace Report {

class TableCellNode;

// A table row ("tr"); its children are cells.
class TableRowNode : public BaseNode
{
public:
    TableRowNode() = default;
    explicit TableRowNode(const QString &classes)
        : BaseNode(classes)
    {}

    QString TagName() const override { return QStringLiteral("tr"); }
    TableCellNode *AddCell(const QString &text, const QString &classes, quint16 span = 1);
    // An empty cell with span 1.
    TableCellNode *AddCell();
};

} // namespace Report
