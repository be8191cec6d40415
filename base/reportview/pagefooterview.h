#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// The page footer area, laid out anew on every page.
class PageFooterView : public BlockView
{
public:
    PageFooterView(INode *node, CssStyleSheet *sheet, IView *parent);

    QString TagName() const override { return QStringLiteral("pfoot"); }
};

} // namespace Report
