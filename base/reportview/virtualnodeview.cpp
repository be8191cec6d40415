#include "base/reportview/virtualnodeview.h"

#include "base/reportstyle/inode.h"

namespace Report {

VirtualNodeView::VirtualNodeView(std::unique_ptr<INode> node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node.get(), sheet, parent)
    , m_ownNode(std::move(node))
{}

VirtualNodeView::~VirtualNodeView()
{
    // The children may still read the node while they go.
    qDeleteAll(ChildViews());
    ChildViews().clear();
}

QString VirtualNodeView::TagName() const
{
    return m_ownNode->TagName();
}

} // namespace Report
