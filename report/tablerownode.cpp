/*
 * Appends new cells at the end of the row and returns them, so the caller can fill them further.
 */
#include "report/tablerownode.h"

#include "report/tablecellnode.h"

namespace Report {

TableCellNode *TableRowNode::AddCell(const QString &text, const QString &classes, quint16 span)
{
    auto *cell = new TableCellNode(text, classes, span);
    AppendChild(cell);
    return cell;
}

TableCellNode *TableRowNode::AddCell()
{
    auto *cell = new TableCellNode(1);
    AppendChild(cell);
    return cell;
}

} // namespace Report
