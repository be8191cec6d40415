#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// The page header area, laid out anew on every page.
class PageHeaderView : public BlockView
{
public:
    PageHeaderView(INode *node, CssStyleSheet *sheet, IView *parent);

    QString TagName() const override { return QStringLiteral("phead"); }
};

} // namespace Report
