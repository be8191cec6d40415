#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// The content area of a page, laid out as a block of the document's children; its
// continuation is the body of the next page.
class PageBodyView : public BlockView
{
public:
    PageBodyView(INode *node, CssStyleSheet *sheet, IView *parent);

    QString TagName() const override { return QStringLiteral("pbody"); }
    IView *CreateSiblingView(const QList<IView *> &views) override;
    QSizeF GetBodySize() const { return m_size; }
};

} // namespace Report
