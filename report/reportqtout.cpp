/*
 * Runs document layouts on a shared QtDevice and turns the laid-out pages into drawings. A layout
 * is either one whole pass, whose view is kept and painted directly, or a run in steps, where
 * pages become compressed QPicture records; m_recorded tells which of the two m_view belongs to.
 * Text is measured against whatever paint device m_device points at, so code in a stepped run that
 * draws elsewhere must point it back at m_target before layout goes on. Cancellation travels as a
 * signal to the layout context in use, and its outcome is read back from that context when the run
 * ends.
 */
#include "report/reportqtout.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/reportunits.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/docrootview.h"
#include "base/reportview/pageview.h"
#include "report/documentdocview.h"
#include "report/documentnode.h"
#include "report/qtdevice.h"
#include "report/virtualnode.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTransform>
#include <QtDebug>

#include <algorithm>

namespace Report {

namespace {

const QSizeF kA4(A4_OUTPUT_WIDTH, A4_OUTPUT_HEIGHT);
constexpr int kAttributeSize = 62;
// Recorded pages kept decoded for drawing.
constexpr size_t kDrawnPages = 6;

// A picture that measures as the layout's device, so a page records the very drawing it would
// paint there (the fonts at that device's resolution).
class PagePicture : public QPicture
{
public:
    explicit PagePicture(QPaintDevice *like)
        : m_like(like)
    {}

protected:
    // Qt asks the paint device for its resolution through this call when it turns point sizes into
    // pixels. With a 600 dpi target a 10 pt font is 10 * 600 / 72 = 83 pixels high, but at a 96
    // dpi screen resolution just 13, and text recorded that way would no longer fit the places the
    // layout gave it.
    int metric(PaintDeviceMetric metric) const override
    {
        // Without a device to imitate, the picture answers with its own metrics.
        if (!m_like)
            return QPicture::metric(metric);
        switch (metric) {
        case PdmDpiX:
            return m_like->logicalDpiX();
        case PdmDpiY:
            return m_like->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like->physicalDpiY();
        case PdmWidth:
            return m_like->width();
        case PdmHeight:
            return m_like->height();
        case PdmWidthMM:
            return m_like->widthMM();
        case PdmHeightMM:
            return m_like->heightMM();
        default:
            return QPicture::metric(metric);
        }
    }

private:
    // Borrowed, and read while a painter is active on the picture, so it must outlive the
    // recording.
    QPaintDevice *m_like;
};

} // namespace

ReportQtOut::ReportQtOut(QObject *parent)
    : IReportOut(parent)
    , m_device(std::make_unique<QtDevice>())
    , m_layoutSize(kA4)
{}

// QSizeF() is -1 by -1 and therefore invalid, so a caller without a size of its own gets A4. A
// size of 0 by 0 counts as valid for QSizeF and is kept.
ReportQtOut::ReportQtOut(const QString &documentName, const QSizeF &layoutSize, QObject *parent)
    : IReportOut(parent)
    , m_device(std::make_unique<QtDevice>())
    , m_documentName(documentName)
    , m_layoutSize(layoutSize.isValid() ? layoutSize : kA4)
{}

ReportQtOut::~ReportQtOut()
{
    // The view's drawing state may refer to device fonts and images.
    m_view.reset();
    // The context outlives the view that was laid out with it. Left to the declaration order, the
    // members would be destroyed the other way round.
    m_context.reset();
    m_device.reset();
}

bool ReportQtOut::Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider)
{
    QPrinter printer(QPrinter::HighResolution);
    // A resolution of 0 counts as unusable too, since nothing could be measured against it.
    if (!printer.isValid() || printer.logicalDpiX() == 0 || printer.logicalDpiY() == 0)
        printer.setOutputFormat(QPrinter::PdfFormat);
    const bool ok = Layout(document, styleSheet, &printer, provider);
    // The printer ends here; measuring falls back to points until the next layout.
    m_device->SetPaintDevice(nullptr);
    // m_view stays after the printer is gone, so GetPageCount still answers for this layout.
    return ok;
}

QtDevice *ReportQtOut::NewDevice()
{
    // The view goes before the device whose fonts and images it may refer to. Clearing m_recorded
    // and the records also ends a run in steps: IsLayingOut turns false and DrawPage draws
    // nothing. The returned device stays owned by this object and is valid until the next call.
    m_view.reset();
    m_recorded = false;
    m_pageRecords.clear();
    m_drawnPages.clear();
    m_device = std::make_unique<QtDevice>();
    return m_device.get();
}

void ReportQtOut::SetLayoutSize(const QSizeF &size)
{
    if (!size.isValid()) {
        qWarning("Report layout: invalid layout size");
        return;
    }
    m_layoutSize = size;
}

bool ReportQtOut::Layout(DocumentNode *document,
                         CssStyleSheet *styleSheet,
                         QPaintDevice *target,
                         IFileProvider *provider)
{
    m_canceled = false;
    if (!document)
        return false;
    // The context lives for this call. Qt drops its connections when it is destroyed, so a later
    // CancelTask cannot touch a layout that is already over.
    LayoutContext context;
    connect(&context, &LayoutContext::LayoutProgressChanged,
            this, &ReportQtOut::LayoutProgressChanged);
    connect(this, &ReportQtOut::TaskCanceled, &context, &LayoutContext::CancelLayouting);

    m_device->SetPaintDevice(target);
    m_device->SetFileProvider(provider);
    // The view of a stepped run has given up its page areas in RecordPage and cannot be painted
    // from, so it is thrown away and built anew.
    if (m_recorded) {
        m_view.reset();
        m_recorded = false;
        m_pageRecords.clear();
        m_drawnPages.clear();
    }
    // A view from an earlier whole layout is laid out again as it is; another document or style
    // sheet takes effect once the view has been cleared, for instance by NewDevice.
    if (!m_view)
        m_view = CreateDocumentDocView(document, styleSheet);
    // Set at each layout and not just when the view is made, so that a start number or prefix
    // changed in between reaches a reused view.
    m_view->SetStartNumber(m_startPageNumber);
    m_view->SetNumberingPrefix(m_pageNumberPrefix);
    m_view->Layout(m_device.get(), &context, m_layoutSize, 0);

    // Notes add up over the layouts of this object.
    m_notes += context.GetNotes();
    m_canceled = context.IsCancelled();
    return !m_canceled;
}

void ReportQtOut::BeginLayout(DocumentNode *document,
                              CssStyleSheet *styleSheet,
                              QPaintDevice *target,
                              IFileProvider *provider)
{
    m_canceled = false;
    m_view.reset();
    m_context.reset();
    m_pageRecords.clear();
    m_drawnPages.clear();
    m_totalPages.clear();
    m_recorded = true;
    m_document = document;
    m_styleSheet = styleSheet;
    m_target = target;
    m_provider = provider;
    // With no document m_view stays empty: IsLayingOut and LayoutMore answer false, and DrawPage
    // finds no record.
    if (!document)
        return;
    // Held as a member because the run goes on over several LayoutMore calls and can be canceled
    // between them.
    m_context = std::make_unique<LayoutContext>();
    connect(m_context.get(), &LayoutContext::LayoutProgressChanged,
            this, &ReportQtOut::LayoutProgressChanged);
    connect(this, &ReportQtOut::TaskCanceled, m_context.get(), &LayoutContext::CancelLayouting);

    m_device->SetPaintDevice(target);
    m_device->SetFileProvider(provider);
    // The counting pass and the recorded run get their views from here, so both number their pages
    // alike and the counted total fits the recorded pages.
    const auto makeView = [&]() {
        std::unique_ptr<DocView> made = CreateDocumentDocView(document, styleSheet);
        made->SetStartNumber(m_startPageNumber);
        made->SetNumberingPrefix(m_pageNumberPrefix);
        return made;
    };
    // Pages are recorded as they are laid out: "total-pages" needs the total first.
    if (DocumentUsesField(document, QStringLiteral("total-pages"))) {
        LayoutContext counting;
        connect(&counting, &LayoutContext::LayoutProgressChanged,
                this, &ReportQtOut::LayoutProgressChanged);
        connect(this, &ReportQtOut::TaskCanceled, &counting, &LayoutContext::CancelLayouting);
        std::unique_ptr<DocView> counter = makeView();
        counter->LayoutPages(m_device.get(), &counting, m_layoutSize, 0, DocView::PageDone());
        // A cancel during the count reaches the counting context alone, which is about to be
        // destroyed. Passing it on makes the whole run count as canceled.
        if (counting.IsCancelled())
            m_context->CancelLayouting();
        m_totalPages = counter->GetRootView()->GetVariable(QStringLiteral("total-pages"));
    }
    m_view = makeView();
    m_view->BeginLayout(m_device.get(), m_context.get(), m_layoutSize, 0);
    // A layout that is complete at once never enters the loop of LayoutMore, so its notes and its
    // cancellation are collected here.
    if (!m_view->IsLayingOut())
        EndLayoutRun();
}

bool ReportQtOut::LayoutMore(int untilPage, int msecs, const QElapsedTimer *timer)
{
    if (!IsLayingOut())
        return false;
    const DocView::PageDone record = [this](int number, PageView *page) {
        RecordPage(number, page);
    };
    bool more = true;
    bool first = true;
    // With 3 pages present and untilPage 5, the loop goes on to page 5 unless the time runs out
    // earlier. The timer belongs to the caller and may have used up msecs before the call; the
    // first round ignores it, so repeated calls still get to the end of the document.
    while (more) {
        if (untilPage > 0 && m_view->GetPageCount() >= untilPage)
            break;
        if (!first && timer && msecs >= 0 && timer->elapsed() >= msecs)
            break;
        first = false;
        more = m_view->LayoutNextPage(record);
    }
    // Stopping at the page or time limit leaves more true and the run open for the next call.
    if (!more)
        EndLayoutRun();
    return more;
}

bool ReportQtOut::IsLayingOut() const
{
    return m_recorded && m_view && m_view->IsLayingOut();
}

// To be called once per run: a second call would add the same notes again.
void ReportQtOut::EndLayoutRun()
{
    if (m_context) {
        m_notes += m_context->GetNotes();
        m_canceled = m_context->IsCancelled();
    }
}

void ReportQtOut::RecordPage(int number, PageView *page)
{
    PagePicture picture(m_target);
    // A record is a finished drawing that cannot be filled in later, so the total has to be on the
    // page before it is drawn.
    if (!m_totalPages.isEmpty())
        page->SetLocalVariable(QStringLiteral("total-pages"), m_totalPages);
    m_device->BeginPaint(&picture);
    if (m_device->GetPainter() && m_device->GetPainter()->isActive()) {
        page->Draw(m_device.get());
        m_device->EndPaint();
    }
    // Printing lays the document out again: the page's own areas are not needed any more.
    page->ReleaseAreas(m_context.get());
    // Measuring goes on against the layout's device.
    m_device->SetPaintDevice(m_target);
    // Page n lies in slot n - 1; resizing fills slots not yet recorded with empty arrays.
    if (size_t(number) > m_pageRecords.size())
        m_pageRecords.resize(size_t(number));
    // Level 1 is zlib's fastest, which suits work done while pages are still being laid out.
    QByteArray record = qCompress(QByteArray(picture.data(), int(picture.size())), 1);
    // The compressed record keeps the room of the uncompressed picture until squeezed.
    record.squeeze();
    m_pageRecords[size_t(number - 1)] = record;
}

void ReportQtOut::DrawPage(QPainter *painter, int page) const
{
    if (!painter || !m_recorded || page < 1 || size_t(page) > m_pageRecords.size())
        return;
    std::shared_ptr<QPicture> picture;
    // m_drawnPages is ordered from the least to the most recently drawn page. A hit is taken out
    // here and appended again below: with 1 2 3 4 5 6 held, drawing page 2 leaves 1 3 4 5 6 2, and
    // drawing page 7 then drops page 1.
    for (size_t i = 0; i < m_drawnPages.size(); ++i) {
        if (m_drawnPages[i].first == page) {
            picture = m_drawnPages[i].second;
            m_drawnPages.erase(m_drawnPages.begin() + long(i));
            break;
        }
    }
    if (!picture) {
        const QByteArray data = qUncompress(m_pageRecords[size_t(page - 1)]);
        if (data.isEmpty())
            return;
        picture = std::make_shared<QPicture>();
        picture->setData(data.constData(), uint(data.size()));
    }
    m_drawnPages.emplace_back(page, picture);
    if (m_drawnPages.size() > kDrawnPages)
        m_drawnPages.erase(m_drawnPages.begin());
    painter->drawPicture(QPointF(0, 0), *picture);
}

int ReportQtOut::GetPageCount() const
{
    // During a run in steps this is the number of pages laid out so far, which LayoutMore compares
    // with untilPage.
    return m_view ? m_view->GetPageCount() : 0;
}

void ReportQtOut::CancelTask()
{
    emit TaskCanceled();
}

void ReportQtOut::PaintDocument(QPrinter *printer)
{
    m_pagesPainted = 0;
    if (!printer || !m_view || !printer->isValid())
        return;
    if (!m_documentName.isEmpty())
        printer->setDocName(m_documentName);

    // Set before pageRect is read, because turning the sheet also changes the printable area. A
    // square layout prints as portrait.
    printer->setPageOrientation(m_layoutSize.width() > m_layoutSize.height()
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
    const QRectF pageRect = printer->pageRect(QPrinter::Point);

    const int count = m_view->GetPageCount();
    int first = 1;
    int last = count;
    // QPrinter reports 0 for a limit that is not set. Limits beyond the document are ignored: with
    // 10 pages, 3 to 20 prints 3 to 10, and a start at 12 falls back to page 1. A range of 8 to 5
    // prints nothing.
    if (printer->fromPage() > 1 && printer->fromPage() <= count)
        first = printer->fromPage();
    if (printer->toPage() > 0 && printer->toPage() <= count)
        last = printer->toPage();
    if (first > last)
        return;

    m_device->BeginPaint(printer);
    if (!m_device->GetPainter() || !m_device->GetPainter()->isActive())
        return;
    if (m_recorded) {
        PaintLaidOutAgain(printer, pageRect, first, last);
        m_device->EndPaint();
        // A run in steps may still go on, and its next pages must be measured against the layout's
        // target instead of the printer.
        m_device->SetPaintDevice(m_target);
        return;
    }
    for (int page = first; page <= last; ++page) {
        // Painting starts on a fresh sheet, so asking for a new page before the first one would
        // put out a blank sheet.
        if (page != first)
            printer->newPage();
        // The shift goes from the paper's corner, where page coordinates start, to the corner of
        // the printable area, where the printer's do. With 12 pt margins, content 36 pt from the
        // edge is drawn 24 pt from the printer's origin. Saving and restoring the state keeps the
        // shifts of successive pages from adding up.
        m_device->SaveState();
        m_device->SetTransform(QTransform::fromTranslate(-pageRect.left(), -pageRect.top()));
        m_view->DrawPage(m_device.get(), page);
        m_device->RestoreState();
        ++m_pagesPainted;
    }
    m_device->EndPaint();
}

// The recorded pages hold no views: the document is laid out again on the layout's device, as
// it was, and each page within the range drawn on the printer as soon as it is laid out.
void ReportQtOut::PaintLaidOutAgain(QPrinter *printer, const QRectF &pageRect, int first, int last)
{
    std::unique_ptr<DocView> view = CreateDocumentDocView(m_document, m_styleSheet);
    view->SetStartNumber(m_startPageNumber);
    view->SetNumberingPrefix(m_pageNumberPrefix);
    // m_view supplies the total, so there is no counting pass as in BeginLayout.
    const QString total = m_view->GetRootView()->GetVariable(QStringLiteral("total-pages"));
    LayoutContext context;
    connect(this, &ReportQtOut::TaskCanceled, &context, &LayoutContext::CancelLayouting);
    const DocView::PageDone draw = [&](int number, PageView *page) {
        // Pages ahead of the range still have to be laid out, since the later ones follow from
        // them; they are just not drawn.
        if (number < first || number > last)
            return;
        m_device->SetPaintDevice(printer);
        if (number != first)
            printer->newPage();
        if (!total.isEmpty())
            page->SetLocalVariable(QStringLiteral("total-pages"), total);
        m_device->SaveState();
        m_device->SetTransform(QTransform::fromTranslate(-pageRect.left(), -pageRect.top()));
        page->Draw(m_device.get());
        m_device->RestoreState();
        ++m_pagesPainted;
        m_device->SetPaintDevice(m_target);
    };
    m_device->SetPaintDevice(m_target);
    view->BeginLayout(m_device.get(), &context, m_layoutSize, 0);
    // Layout ends with the last page wanted, so printing page 1 of a long document does not lay
    // out the rest.
    while (view->GetPageCount() < last && view->LayoutNextPage(draw)) {
    }
}

CssPageSize PageSizeFromPrinter(QPrinter *printer, int orientation)
{
    const bool landscape = orientation == 1;
    CssPageSize size(CssPageSize::FormatA4,
                     landscape ? CssPageSize::OrientationLandscape : CssPageSize::OrientationPortrait);
    if (printer) {
        const QRectF paper = printer->paperRect(QPrinter::Point);
        // The sides are sorted by length because the printer may itself be turned: one that
        // reports 842 by 595 still gives 595 by 842 when portrait is asked for.
        const double longer = std::max(paper.width(), paper.height());
        const double shorter = std::min(paper.width(), paper.height());
        if (landscape)
            size.SetSize(longer, shorter);
        else
            size.SetSize(shorter, longer);
    }
    return size;
}

CssPageSize PageSizeFromStyleSheet(CssStyleSheet *styles)
{
    CssPageSize size;
    if (!styles)
        return size;
    // A node made just for this lookup, so that the sheet's own matching finds the rule.
    VirtualNode page(QStringLiteral("@page"));
    if (CssStyle *style = styles->GetComputedStyle(&page)) {
        if (const QString *text = style->GetAttribute(kAttributeSize))
            size.Parse(text);
    }
    return size;
}

PrinterMarginsPt PrinterMargins(QPrinter *printer)
{
    PrinterMarginsPt margins;
    if (!printer)
        return margins;
    const QRectF paper = printer->paperRect(QPrinter::Point);
    const QRectF page = printer->pageRect(QPrinter::Point);
    const double left = page.left();
    const double top = page.top();
    const double right = paper.width() - page.width() - page.left();
    const double bottom = paper.height() - page.height() - page.top();
    // On paper of 595 by 842 with a printable area of 571 by 794 at (12, 12), the right margin is
    // 595 - 571 - 12 = 12 and the bottom one 842 - 794 - 12 = 36, so all four sides become 36.
    const double largest = std::max({left, top, right, bottom, 0.0});
    margins.left = margins.top = margins.right = margins.bottom = largest;
    return margins;
}

} // namespace Report
