#pragma once

#include "base/reportview/pageview.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

namespace Report {

class CssStyleSheet;
class DocRootView;
class IBaseDevice;
class INode;
class LayoutContext;

// Lays a report document out page by page and draws the pages. Not a view: it owns the root
// view ("body", the holder of "total-pages") and the pages of the last layout.
class DocView
{
public:
    // Counts the work of one layout for the context's progress maximum.
    using NodeCounter = std::function<int(INode *document)>;
    // Gets each page (1-based) as soon as it is laid out, before the next one is.
    using PageDone = std::function<void(int pageNumber, PageView *page)>;

    // An empty factory stands for CreatePageAreaView.
    DocView(INode *document,
            CssStyleSheet *sheet,
            const PageAreaNodes &areas,
            PageAreaFactory factory = PageAreaFactory());
    ~DocView();
    DocView(const DocView &) = delete;
    DocView &operator=(const DocView &) = delete;

    // Page n is 1-based; out of range draws nothing.
    void DrawPage(IBaseDevice *device, int pageNumber);
    INode *GetDocumentNode() const { return m_document; }
    // False after a cancelled layout.
    bool IsLayoutComplete() const { return m_layoutComplete; }
    bool HasPage(int pageNumber) const;
    void SetNumberingPrefix(const QString &prefix) { m_prefix = prefix; }
    void SetStartNumber(int startNumber) { m_startNumber = startNumber; }
    void Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &pageSize, int flags);
    // Lays out as Layout does, handing each page to done as soon as it is laid out; then frees
    // the body rows of the page's tables, so a long table never has the views of all its rows.
    // The pages count afterwards but are not drawable; "total-pages" is set only at the end.
    void LayoutPages(IBaseDevice *device,
                     LayoutContext *context,
                     const QSizeF &pageSize,
                     int flags,
                     const PageDone &done);
    // The same layout a page at a time: BeginLayout lays out the first-page pass, each
    // LayoutNextPage one page (handed to done, then freed of its table rows as LayoutPages
    // does); false once the layout has ended, "total-pages" then set. The device and context
    // must live until then; a new layout or the destructor drops the one under way.
    void BeginLayout(IBaseDevice *device, LayoutContext *context, const QSizeF &pageSize, int flags);
    bool LayoutNextPage(const PageDone &done);
    bool IsLayingOut() const { return m_stepping; }
    int GetPageCount() const { return m_pages.size(); }

    // Scaled; (0, 0) out of range.
    QSizeF GetPageSize(int pageNumber) const;
    QSizeF GetLayoutSize() const { return m_layoutSize; }
    // The "size" of the "@page" rule for the first page, or fallback when the rule sets none.
    QSizeF GetStyledPageSize(const QSizeF &fallback);

    // Replaces the default count (the document, the page areas and all their descendants).
    void SetNodeCounter(NodeCounter counter) { m_counter = std::move(counter); }
    PageView *GetPage(int pageNumber) const;
    DocRootView *GetRootView() const { return m_root.get(); }

private:
    PageView *CreateFirstPage();
    int CountNodes() const;
    void DoLayout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &pageSize,
                  int flags,
                  const PageDone *done);

    // One page of the layout under way; done null keeps the page's table rows.
    bool LayoutPage(const PageDone *done);
    void FinishLayout();

    INode *m_document;
    CssStyleSheet *m_sheet;
    PageAreaNodes m_areas;
    PageAreaFactory m_factory;
    NodeCounter m_counter;
    std::unique_ptr<DocRootView> m_root;
    QList<PageView *> m_pages;
    int m_startNumber = 1;
    QString m_prefix;
    QSizeF m_layoutSize;
    bool m_layoutComplete = false;
    // The layout under way a page at a time.
    PageView *m_pending = nullptr;
    IBaseDevice *m_device = nullptr;
    LayoutContext *m_context = nullptr;
    int m_flags = 0;
    int m_number = 1;
    int m_lastNumber = 1;
    bool m_stepping = false;
};

} // namespace Report
