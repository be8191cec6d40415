#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// A "p" block; its continuation is a paragraph too.
class ParagraphView : public BlockView
{
public:
    using BlockView::BlockView;

    IView *CreateSiblingView(const QList<IView *> &views) override;
};

} // namespace Report
