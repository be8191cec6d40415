#include "report/reportqtout.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/reportunits.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/layoutcontext.h"
#include "report/documentdocview.h"
#include "report/qtdevice.h"
#include "report/virtualnode.h"

#include <QPainter>
#include <QPrinter>
#include <QTransform>
#include <QtDebug>

#include <algorithm>

namespace Report {

namespace {

const QSizeF kA4(A4_OUTPUT_WIDTH, A4_OUTPUT_HEIGHT);
constexpr int kAttributeSize = 62;

} // namespace

ReportQtOut::ReportQtOut(QObject *parent)
    : IReportOut(parent)
    , m_device(std::make_unique<QtDevice>())
    , m_layoutSize(kA4)
{}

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
    m_device.reset();
}

bool ReportQtOut::Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid() || printer.logicalDpiX() == 0 || printer.logicalDpiY() == 0)
        printer.setOutputFormat(QPrinter::PdfFormat);
    const bool ok = Layout(document, styleSheet, &printer, provider);
    // The printer ends here; measuring falls back to points until the next layout.
    m_device->SetPaintDevice(nullptr);
    return ok;
}

QtDevice *ReportQtOut::NewDevice()
{
    m_view.reset();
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
    LayoutContext context;
    connect(&context, &LayoutContext::LayoutProgressChanged,
            this, &ReportQtOut::LayoutProgressChanged);
    connect(this, &ReportQtOut::TaskCanceled, &context, &LayoutContext::CancelLayouting);

    m_device->SetPaintDevice(target);
    m_device->SetFileProvider(provider);
    if (!m_view)
        m_view = CreateDocumentDocView(document, styleSheet);
    m_view->SetStartNumber(m_startPageNumber);
    m_view->SetNumberingPrefix(m_pageNumberPrefix);
    m_view->Layout(m_device.get(), &context, m_layoutSize, 0);

    m_notes += context.GetNotes();
    m_canceled = context.IsCancelled();
    return !m_canceled;
}

int ReportQtOut::GetPageCount() const
{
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

    printer->setPageOrientation(m_layoutSize.width() > m_layoutSize.height()
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
    const QRectF pageRect = printer->pageRect(QPrinter::Point);

    const int count = m_view->GetPageCount();
    int first = 1;
    int last = count;
    if (printer->fromPage() > 1 && printer->fromPage() <= count)
        first = printer->fromPage();
    if (printer->toPage() > 0 && printer->toPage() <= count)
        last = printer->toPage();
    if (first > last)
        return;

    m_device->BeginPaint(printer);
    if (!m_device->GetPainter() || !m_device->GetPainter()->isActive())
        return;
    for (int page = first; page <= last; ++page) {
        if (page != first)
            printer->newPage();
        m_device->SaveState();
        m_device->SetTransform(QTransform::fromTranslate(-pageRect.left(), -pageRect.top()));
        m_view->DrawPage(m_device.get(), page);
        m_device->RestoreState();
        ++m_pagesPainted;
    }
    m_device->EndPaint();
}

CssPageSize PageSizeFromPrinter(QPrinter *printer, int orientation)
{
    const bool landscape = orientation == 1;
    CssPageSize size(CssPageSize::FormatA4,
                     landscape ? CssPageSize::OrientationLandscape : CssPageSize::OrientationPortrait);
    if (printer) {
        const QRectF paper = printer->paperRect(QPrinter::Point);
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
    const double largest = std::max({left, top, right, bottom, 0.0});
    margins.left = margins.top = margins.right = margins.bottom = largest;
    return margins;
}

} // namespace Report
