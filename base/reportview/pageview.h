#pragma once

#include "base/reportview/blockview.h"

#include <functional>

namespace Report {

// Makes the view of one page area. tag is the node's own tag for the header, the footer and the
// watermark, and "pbody" for the body (whose node is the document node).
using PageAreaFactory =
    std::function<IView *(const QString &tag, INode *node, CssStyleSheet *sheet, IView *parent)>;

// The nodes a page lays out besides the document's content; any may be null.
struct PageAreaNodes
{
    INode *header = nullptr;
    INode *footer = nullptr;
    INode *watermark = nullptr;
};

// One page ("@page"): the header, the footer and the body laid out in that order into the
// page's content rectangle, with an optional watermark drawn diagonally behind them. When the
// body does not fit, Layout answers the next page, whose body is the body's continuation.
class PageView : public BlockView
{
public:
    PageView(INode *document,
             CssStyleSheet *sheet,
             IView *parent,
             const PageAreaNodes &areas,
             PageAreaFactory factory);
    ~PageView() override;

    QString TagName() const override { return QStringLiteral("@page"); }
    QStringList &GetClasses() override { return m_pageClasses; }

    void Draw(IBaseDevice *device) override;
    IView *CreateView(INode *node, IView *parent) override;
    // Answers the next page or null.
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
    double GetFirstBaseline(IBaseDevice *) override { return 0.0; }
    double GetLastBaseline(IBaseDevice *) override { return 0.0; }
    // Becomes the body when the page has none; otherwise destroyed.
    void AddChildView(IView *child) override;
    // The body's child views.
    QList<IView *> GetChildViews() const override;
    // Gives up an area view without destroying it.
    void RemoveChildView(IView *child) override;

    // The next page, owning the body's continuation, with the pseudo-class "following-view";
    // of several views only the first is used, the others are destroyed.
    IView *CreateSiblingView(const QList<IView *> &views) override;
    // "page-classes" of the body and its descendants, then the document's classes; recomputes
    // the page's style so "@page" rules can select by them.
    void UpdatePageClasses();
    // Whether UpdatePageClasses looks through the body: off only where no style can give
    // "page-classes". The next page takes it over.
    void SetCollectsPageClasses(bool collects) { m_collectsPageClasses = collects; }
    // True when "counter-reset" of the page, or of the first view down its first-child chain,
    // holds the word "page".
    bool ResetsPageCounter();

    void SetPageLabel(const QString &label) { m_pageLabel = label; }
    QString GetPageLabel() const { return m_pageLabel; }

    // Destroys the header, footer and watermark views, once the page is drawn and will be
    // neither laid out nor drawn again; their notes no longer name them.
    void ReleaseAreas(LayoutContext *context);

    IView *GetHeaderView() const { return m_header; }
    IView *GetFooterView() const { return m_footer; }
    IView *GetBodyView() const { return m_body; }
    IView *GetWatermarkView() const { return m_watermarkView; }

private:
    // Lays out a header or footer, destroying a continuation with the given warning.
    void LayoutArea(IView *&area,
                    INode *node,
                    IBaseDevice *device,
                    LayoutContext *context,
                    QSizeF &bodyArea,
                    int *state,
                    int flags,
                    const char *warning);
    void DrawWatermark(IBaseDevice *device);
    void DrawEmptyAreaLines(IBaseDevice *device);
    static bool ResetsPageCounter(IView *view);

    PageAreaNodes m_areas;
    PageAreaFactory m_factory;
    IView *m_header = nullptr;
    IView *m_footer = nullptr;
    IView *m_body = nullptr;
    IView *m_watermarkView = nullptr;
    QStringList m_pageClasses;
    QString m_pageLabel;
    bool m_collectsPageClasses = true;
};

} // namespace Report
