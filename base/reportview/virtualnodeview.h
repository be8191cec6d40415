#pragma once

#include "base/reportview/blockview.h"

#include <memory>

namespace Report {

// A block that owns its node: a container made for the layout only (the "body" root of the
// pages). The node is built by the caller, since node classes live above this library.
class VirtualNodeView : public BlockView
{
public:
    // Takes ownership of node, which must not be null.
    VirtualNodeView(std::unique_ptr<INode> node, CssStyleSheet *sheet, IView *parent);
    ~VirtualNodeView() override;

    QString TagName() const override;

private:
    std::unique_ptr<INode> m_ownNode;
};

} // namespace Report
