#pragma once

#include <QtGlobal>

#include <memory>

namespace Report {

class INode;

// What the table layout reads of a table node beyond INode: its containers and columns. The
// node classes live above the views, so the table node offers itself through this interface.
class ITableNode
{
public:
    virtual ~ITableNode() = default;

    // The containers always exist while the node does.
    virtual INode *GetCaptionNode() const = 0;
    virtual INode *GetHeaderNode() const = 0;
    virtual INode *GetBodyNode() const = 0;
    virtual INode *GetFooterNode() const = 0;
    // Null when the index is not below the number of column nodes.
    virtual INode *GetColumnNode(quint16 index) const = 0;
    // The larger of the column nodes and the widest row.
    virtual quint16 GetColumnCount() const = 0;
    // A "col" node standing in for a column the table does not declare; owned by the caller.
    virtual std::unique_ptr<INode> CreateVirtualColumnNode() const = 0;
};

} // namespace Report
