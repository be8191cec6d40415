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
    for (IView *child : view->GetChildViews())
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
    m_layoutComplete = false;
    qDeleteAll(m_pages);
    m_pages.clear();
    m_layoutSize = pageSize;
    if (!m_document)
        return;
    if (context)
        context->SetLayoutMaxSteps(CountNodes());

    PageView *page = CreateFirstPage();
    int state = 0;
    delete page->Layout(device, context, pageSize, &state, flags | LayoutFirstPagePass);
    page->AddPseudoClass(QStringLiteral("first-view"));

    int number = m_startNumber;
    int lastNumber = number;
    bool cancelled = false;
    while (page) {
        m_pages.append(page);
        lastNumber = number;
        if (context && context->IsCancelled()) {
            cancelled = true;
            break;
        }
        page->SetLocalVariable(QStringLiteral("page-nr"), m_prefix + QString::number(number));
        state = 0;
        IView *next = page->Layout(device, context, pageSize, &state, flags);
        if (done) {
            if (*done)
                (*done)(m_pages.size(), page);
            ReleaseTableRows(page->GetBodyView(), context);
        }
        page = dynamic_cast<PageView *>(next);
        if (!page) {
            delete next;
            break;
        }
        number = page->ResetsPageCounter() ? m_startNumber : number + 1;
    }
    if (context && context->IsCancelled())
        cancelled = true;
    m_root->SetVariable(QStringLiteral("total-pages"), QString::number(lastNumber));
    m_layoutComplete = !cancelled;
}

} // namespace Report
