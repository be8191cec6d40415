#include "base/reportview/docview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/inode.h"
#include "base/reportview/docrootview.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/pageareafactory.h"
#include "base/reportview/tableview.h"

namespace Report {

namespace {

int CountTree(INode *node)
{
    if (!node)
        return 0;
    int count = 1;
    for (INode *child : node->GetChildren())
        count += CountTree(child);
    return count;
}

// The body rows the tables in view placed; the tables themselves stay, as their pieces on
// later pages still share the column views and the rows not yet placed.
void ReleaseTableRows(IView *view, LayoutContext *context)
{
    if (!view)
        return;
    if (auto *table = dynamic_cast<TableView *>(view)) {
        table->ReleaseBodyRows(context);
        return;
    }
    const QList<IView *> children = view->GetChildViews();
    for (IView *child : children)
        ReleaseTableRows(child, context);
}

} // namespace

DocView::DocView(INode *document,
                 CssStyleSheet *sheet,
                 const PageAreaNodes &areas,
                 PageAreaFactory factory)
    : m_document(document)
    , m_sheet(sheet)
    , m_areas(areas)
    , m_factory(factory ? std::move(factory) : PageAreaFactory(&CreatePageAreaView))
    , m_root(new DocRootView(document, sheet))
{}

DocView::~DocView()
{
    delete m_pending;
    qDeleteAll(m_pages);
}

bool DocView::HasPage(int pageNumber) const
{
    return pageNumber >= 1 && pageNumber <= m_pages.size();
}

PageView *DocView::GetPage(int pageNumber) const
{
    return HasPage(pageNumber) ? m_pages.at(pageNumber - 1) : nullptr;
}

void DocView::DrawPage(IBaseDevice *device, int pageNumber)
{
    if (PageView *page = GetPage(pageNumber))
        page->Draw(device);
}

QSizeF DocView::GetPageSize(int pageNumber) const
{
    const PageView *page = GetPage(pageNumber);
    return page ? page->GetScaledSize() : QSizeF(0.0, 0.0);
}

QSizeF DocView::GetStyledPageSize(const QSizeF &fallback)
{
    std::unique_ptr<PageView> page(CreateFirstPage());
    page->AddPseudoClass(QStringLiteral("first-view"));
    page->UpdatePageClasses();
    const CssStyle *style = page->GetComputedStyle();
    const QString *text = style ? style->GetAttribute(CssAttrSize) : nullptr;
    if (!text || text->trimmed().isEmpty())
        return fallback;
    const CssPageSize size(text);
    return size.IsAuto() ? fallback : size.GetSize();
}

PageView *DocView::CreateFirstPage()
{
    return new PageView(m_document, m_sheet, m_root.get(), m_areas, m_factory);
}

int DocView::CountNodes() const
{
    if (m_counter)
        return m_counter(m_document);
    return CountTree(m_document) + CountTree(m_areas.header) + CountTree(m_areas.footer);
}

void DocView::Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &pageSize, int flags)
{
    DoLayout(device, context, pageSize, flags, nullptr);
}

void DocView::LayoutPages(IBaseDevice *device,
                          LayoutContext *context,
                          const QSizeF &pageSize,
                          int flags,
                          const PageDone &done)
{
    DoLayout(device, context, pageSize, flags, &done);
}

void DocView::DoLayout(IBaseDevice *device,
                       LayoutContext *context,
                       const QSizeF &pageSize,
                       int flags,
                       const PageDone *done)
{
    BeginLayout(device, context, pageSize, flags);
    if (done) {
        while (LayoutNextPage(*done)) {
        }
        return;
    }
    while (m_stepping)
        LayoutPage(nullptr);
}

void DocView::BeginLayout(IBaseDevice *device,
                          LayoutContext *context,
                          const QSizeF &pageSize,
                          int flags)
{
    delete m_pending;
    m_pending = nullptr;
    m_stepping = false;
    m_layoutComplete = false;
    qDeleteAll(m_pages);
    m_pages.clear();
    m_layoutSize = pageSize;
    if (!m_document)
        return;
    m_device = device;
    m_context = context;
    m_flags = flags;
    if (context)
        context->SetLayoutMaxSteps(CountNodes());

    PageView *page = CreateFirstPage();
    int state = 0;
    delete page->Layout(device, context, pageSize, &state, flags | LayoutFirstPagePass);
    page->AddPseudoClass(QStringLiteral("first-view"));

    m_pending = page;
    m_number = m_startNumber;
    m_lastNumber = m_number;
    m_stepping = true;
}

bool DocView::LayoutNextPage(const PageDone &done)
{
    return LayoutPage(&done);
}

bool DocView::LayoutPage(const PageDone *done)
{
    if (!m_stepping)
        return false;
    PageView *page = m_pending;
    m_pending = nullptr;
    m_pages.append(page);
    m_lastNumber = m_number;
    if (m_context && m_context->IsCancelled()) {
        FinishLayout();
        return false;
    }
    page->SetLocalVariable(QStringLiteral("page-nr"), m_prefix + QString::number(m_number));
    int state = 0;
    IView *next = page->Layout(m_device, m_context, m_layoutSize, &state, m_flags);
    if (done) {
        if (*done)
            (*done)(m_pages.size(), page);
        ReleaseTableRows(page->GetBodyView(), m_context);
    }
    page = dynamic_cast<PageView *>(next);
    if (!page) {
        delete next;
        FinishLayout();
        return false;
    }
    m_number = page->ResetsPageCounter() ? m_startNumber : m_number + 1;
    m_pending = page;
    return true;
}

void DocView::FinishLayout()
{
    const bool cancelled = m_context && m_context->IsCancelled();
    m_root->SetVariable(QStringLiteral("total-pages"), QString::number(m_lastNumber));
    m_layoutComplete = !cancelled;
    m_stepping = false;
    m_device = nullptr;
    m_context = nullptr;
}

} // namespace Report
