/*
 * Lays a document out page by page and owns the resulting pages. BeginLayout drops the old result
 * and prepares the first page as m_pending; each LayoutPage call moves the pending page into
 * m_pages, lays it out and keeps the continuation it returns as the next pending page. The run
 * ends in FinishLayout when no continuation comes or the context is cancelled. Device and context
 * are held between the steps, so both must stay alive until then.
 */
#include "base/reportview/docview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/inode.h"
#include "base/reportview/docrootview.h"
#include "base/reportview/itablenode.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/pageareafactory.h"
#include "base/reportview/tableview.h"

#include <QSet>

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

// The nodes whose views may take an attribute from the sheet: those carrying a class or an id
// a rule setting it selects by, or all when a rule selects by neither.
struct AttributeSubjects
{
    bool all = false;
    QSet<QString> classes;
    QSet<QString> ids;
};

AttributeSubjects SubjectsOf(const CssStyleSheet *sheet, int id)
{
    AttributeSubjects subjects;
    if (!sheet)
        return subjects;
    for (const auto *rules : {&sheet->DefaultRules(), &sheet->AddedRules()}) {
        for (const auto &rule : *rules) {
            if (!rule->GetAttribute(id))
                continue;
            const QVector<CssSimpleSelector> &parts = rule->GetSelector().Parts();
            // The first part is the one the rule's view must be.
            if (parts.isEmpty()) {
                subjects.all = true;
            } else if (!parts.first().Id().isEmpty()) {
                subjects.ids.insert(parts.first().Id());
            } else if (!parts.first().Classes().isEmpty()) {
                // A matching node carries all classes of the part, so testing for the first is
                // enough. A node lacking the others may pass too, which costs time but misses
                // nothing.
                subjects.classes.insert(parts.first().Classes().first());
            } else {
                subjects.all = true;
            }
        }
    }
    return subjects;
}

// Whether a view of a node of the tree can have the attribute in its computed style.
bool TreeMayHaveAttribute(INode *node, int id, const AttributeSubjects &subjects)
{
    // An absent tree, such as a missing header, counts as not having the attribute. subjects.all
    // is not looked at here; the caller tests it first.
    if (!node)
        return false;
    if (const CssStyle *style = node->GetStyle(); style && style->GetAttribute(id))
        return true;
    if (const QString *nodeId = node->GetId();
        nodeId && !nodeId->isEmpty() && subjects.ids.contains(*nodeId))
        return true;
    if (!subjects.classes.isEmpty()) {
        for (const QString &name : node->GetClasses()) {
            if (subjects.classes.contains(name))
                return true;
        }
    }
    // A table's children are its body's; its other parts are seen apart.
    if (const auto *table = dynamic_cast<const ITableNode *>(node)) {
        for (INode *part :
             {table->GetCaptionNode(), table->GetHeaderNode(), table->GetFooterNode()}) {
            if (TreeMayHaveAttribute(part, id, subjects))
                return true;
        }
        for (quint16 c = 0; c < table->GetColumnCount(); ++c) {
            if (TreeMayHaveAttribute(table->GetColumnNode(c), id, subjects))
                return true;
        }
    }
    for (INode *child : node->GetChildren()) {
        if (TreeMayHaveAttribute(child, id, subjects))
            return true;
    }
    return false;
}

// The body rows the tables in view placed; the tables themselves stay, as their pieces on
// later pages still share the column views and the rows not yet placed.
void ReleaseTableRows(IView *view, LayoutContext *context)
{
    if (!view)
        return;
    // The walk stops at a table, which releases its own rows; other views are searched through
    // their children.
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
    // The pending page is not in m_pages until LayoutPage moves it there, so each page is deleted
    // once.
    delete m_pending;
    qDeleteAll(m_pages);
}

// Numbers here count positions from 1; they are not the "page-nr" values, which may start
// elsewhere or start over.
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

// Asks a throwaway first page for its computed size, with the pseudo class set so that rules for
// the first page apply. The page is freed on return and never enters m_pages.
QSizeF DocView::GetStyledPageSize(const QSizeF &fallback)
{
    std::unique_ptr<PageView> page(CreateFirstPage());
    page->AddPseudoClass(QStringLiteral("first-view"));
    page->UpdatePageClasses();
    const CssStyle *style = page->GetComputedStyle();
    const QString *text = style ? style->GetAttribute(CssAttrSize) : nullptr;
    // A missing, blank or automatic size leaves the choice to the caller's fallback.
    if (!text || text->trimmed().isEmpty())
        return fallback;
    const CssPageSize size(text);
    return size.IsAuto() ? fallback : size.GetSize();
}

// The caller owns the page; its parent is the root, which does not delete it.
PageView *DocView::CreateFirstPage()
{
    auto *page = new PageView(m_document, m_sheet, m_root.get(), m_areas, m_factory);
    // Every page would otherwise look through the rest of the document for "page-classes".
    const AttributeSubjects subjects = SubjectsOf(m_sheet, CssAttrPageClasses);
    // Once this is true, the remaining trees are not walked.
    bool collects = subjects.all;
    // The areas too: named content may bring their nodes into the body.
    for (INode *tree : {m_document, m_areas.header, m_areas.footer, m_areas.watermark})
        collects = collects || TreeMayHaveAttribute(tree, CssAttrPageClasses, subjects);
    page->SetCollectsPageClasses(collects);
    return page;
}

// The result is the step maximum given to the context; m_counter, when set, replaces the count
// over the trees.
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
    // Even an empty done selects this branch, and with it the release of table rows after each
    // page. Without done the pages keep their rows and can still be drawn in full later.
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
    // m_stepping is still false here, so without a document the step calls return at once and
    // there are no pages.
    if (!m_document)
        return;
    m_device = device;
    m_context = context;
    m_flags = flags;
    if (context)
        context->SetLayoutMaxSteps(CountNodes());

    PageView *page = CreateFirstPage();
    int state = 0;
    // A preliminary pass with a flag of its own. The continuation it returns is discarded, because
    // LayoutPage lays the same page out again and takes the continuation from there.
    delete page->Layout(device, context, pageSize, &state, flags | LayoutFirstPagePass);
    // Added after the preliminary pass, so the class is in place for the layout in LayoutPage but
    // not for that pass.
    page->AddPseudoClass(QStringLiteral("first-view"));

    m_pending = page;
    m_number = m_startNumber;
    m_lastNumber = m_number;
    m_stepping = true;
}

// Returns true while another page is waiting. The call that lays out the last page already returns
// false, so false does not mean that no page was added.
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
    // Appended before the layout, so the page has its owner on every path below, also after a
    // cancel.
    m_pages.append(page);
    m_lastNumber = m_number;
    if (m_context && m_context->IsCancelled()) {
        FinishLayout();
        return false;
    }
    // Set before the layout, so the value is there while the page is laid out: prefix "A-" and
    // number 3 give "A-3".
    page->SetLocalVariable(QStringLiteral("page-nr"), m_prefix + QString::number(m_number));
    int state = 0;
    IView *next = page->Layout(m_device, m_context, m_layoutSize, &state, m_flags);
    if (done) {
        if (*done)
            (*done)(m_pages.size(), page);
        // Comes after the callback, which is therefore the time to draw the page with its table
        // rows.
        ReleaseTableRows(page->GetBodyView(), m_context);
    }
    // Null or a view of another type ends the document; the latter is freed here, and deleting
    // null does nothing.
    page = dynamic_cast<PageView *>(next);
    if (!page) {
        delete next;
        FinishLayout();
        return false;
    }
    // With a start number of 1 and a reset on the third page, the pages get 1, 2, 1.
    m_number = page->ResetsPageCounter() ? m_startNumber : m_number + 1;
    m_pending = page;
    return true;
}

void DocView::FinishLayout()
{
    // Read before m_context is cleared below.
    const bool cancelled = m_context && m_context->IsCancelled();
    // This is the number of the last page, not the count of pages: four pages numbered 1, 2, 1, 2
    // give 2. It is set after a cancel too, then from the last page added.
    m_root->SetVariable(QStringLiteral("total-pages"), QString::number(m_lastNumber));
    m_layoutComplete = !cancelled;
    m_stepping = false;
    m_device = nullptr;
    m_context = nullptr;
}

} // namespace Report
