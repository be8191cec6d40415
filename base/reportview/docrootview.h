#pragma once

#include "base/reportview/abstractview.h"

namespace Report {

// The parent of every page of a laid-out document: tag "body", so the sheet's "body" rule
// reaches the pages by inheritance, and the holder of the document-wide variables. It owns
// nothing and draws nothing.
class DocRootView : public AbstractView
{
public:
    DocRootView(INode *document, CssStyleSheet *sheet);

    QString TagName() const override { return QStringLiteral("body"); }
    void Draw(IBaseDevice *) override {}
    IView *CreateView(INode *, IView *) override { return nullptr; }
    IView *Layout(IBaseDevice *, LayoutContext *, const QSizeF &, int *, int) override
    {
        return nullptr;
    }
    double GetFirstBaseline(IBaseDevice *) override { return 0.0; }
    double GetLastBaseline(IBaseDevice *) override { return 0.0; }
    // The pages belong to the DocView, not to the root.
    void AddChildView(IView *) override {}
    QList<IView *> GetChildViews() const override { return {}; }
    void RemoveChildView(IView *) override {}
};

} // namespace Report
