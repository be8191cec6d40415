/*
 * Shows the pages one below the other in a scroll area and keeps the current page, the scale and
 * the scroll bars in step. Positions exist in two spaces: the scene, in printer pixels with its
 * origin at the first paper's top left corner, and the viewport, which is the scene times scale
 * plus offset(). updatePreview() asks for pages through paintRequested and then uses the count and
 * sizes that setPages() has stored. Zooming and fitting both go through setScale(), which sets new
 * scroll ranges before moving the view. Scrolling recomputes the current page and reports a change
 * through previewChanged.
 */
#include "ui/preview/printpreviewview.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QRadialGradient>
#include <QScrollBar>

#include <cmath>

PrintPreviewView::PrintPreviewView(QPrinter *printer, QWidget *parent)
    : QAbstractScrollArea(parent)
    , printer(printer)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::OpenHandCursor);
}

// Pages

void PrintPreviewView::setPages(int count, bool done, PagePainter painter)
{
    pagePainter = std::move(painter);
    pages = qMax(0, count);
    complete = done;
    // Paper and printable area are read anew with each set of pages, in pixels at the printer's
    // resolution; without a printer the former sizes stay.
    if (printer) {
        const QPageLayout layout = printer->pageLayout();
        paperSize = layout.fullRectPixels(printer->resolution()).size();
        paintRect = layout.paintRectPixels(printer->resolution());
    }
    updateScrollBars();
    viewport()->update();
}

void PrintPreviewView::setPageCount(int count, bool done)
{
    // Stored before the early return, as the end of the layout may change only this flag and not
    // the count.
    complete = done;
    if (count == pages)
        return;
    const int before = pages;
    pages = qMax(0, count);
    updateScrollBars();
    // fit() does nothing without pages, so a fit in force is carried out when the first ones
    // arrive.
    if (before == 0 && pages > 0)
        fit(false);
    viewport()->update();
}

void PrintPreviewView::updatePreview()
{
    initialized = true;
    emit paintRequested(printer);
    // The signal may have changed the count: page 8 of a report that now has 5 pages becomes 5,
    // and an empty report gives 1.
    curPage = pages > 0 ? qBound(1, curPage, pages) : 1;
    if (fitting)
        fit(false);
    updateScrollBars();
    viewport()->update();
    emit previewChanged();
}

void PrintPreviewView::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (!initialized)
        updatePreview();
}

// Geometry

double PrintPreviewView::border() const
{
    // Four percent of the longer side: paper of 2500 by 3500 gets 140 on each side, so pages
    // follow one another every 3780.
    return qMax(paperSize.height(), paperSize.width()) / 25;
}

double PrintPreviewView::itemHeight() const
{
    return paperSize.height() + 2 * border();
}

QRectF PrintPreviewView::sceneRect() const
{
    if (pages < 1 || paperSize.isEmpty())
        return QRectF();
    const double b = border();
    return QRectF(-b, -b, paperSize.width() + 2 * b, pages * itemHeight());
}

QRectF PrintPreviewView::pageItemRect(int page) const
{
    // The border lies around the paper, so page 2 of that size starts at 3640, while its paper
    // begins at 3780.
    const double b = border();
    return QRectF(-b, (page - 1) * itemHeight() - b, paperSize.width() + 2 * b, itemHeight());
}

// The viewport position of the scene's origin.
QPointF PrintPreviewView::offset() const
{
    // A direction larger than the viewport follows its scroll bar, and a smaller one is centred. A
    // scene 2780 wide starting at -140, at scale 0.1 in a view of 400, gives (400 - 278) / 2 + 14
    // = 75 for the paper's left edge.
    const QRectF scene = sceneRect();
    const QSize size = viewport()->size();
    double x = 0;
    double y = 0;
    if (scene.width() * scale > size.width())
        x = -horizontalScrollBar()->value();
    else
        x = (size.width() - scene.width() * scale) / 2 - scene.left() * scale;
    if (scene.height() * scale > size.height())
        y = -verticalScrollBar()->value();
    else
        y = (size.height() - scene.height() * scale) / 2 - scene.top() * scale;
    return QPointF(x, y);
}

QRectF PrintPreviewView::toView(const QRectF &scene) const
{
    const QPointF o = offset();
    return QRectF(scene.left() * scale + o.x(),
                  scene.top() * scale + o.y(),
                  scene.width() * scale,
                  scene.height() * scale);
}

void PrintPreviewView::updateScrollBars()
{
    const QRectF scene = sceneRect();
    const QSize size = viewport()->size();
    // Fitting a page in view, the vertical steps are a page (set by fit).
    const bool perPagina = mode == QPrintPreviewWidget::FitInView && fitting;
    const auto imposta = [perPagina](QScrollBar *bar, double from, double length, int view) {
        // The bar's values are scaled scene positions, so the minimum is below zero: from -14 with
        // a length of 278 in a view of 200, the range is -14 to 64.
        const int minimo = int(std::floor(from));
        const int massimo = int(std::ceil(from + length)) - view;
        // A length within rounding of the view's needs no scrolling.
        if (length <= view + 0.5 || massimo <= minimo) {
            bar->setRange(0, 0);
            return;
        }
        bar->setRange(minimo, massimo);
        if (!perPagina || bar->orientation() == Qt::Horizontal)
            bar->setPageStep(view);
    };
    imposta(horizontalScrollBar(), scene.left() * scale, scene.width() * scale, size.width());
    imposta(verticalScrollBar(), scene.top() * scale, scene.height() * scale, size.height());
    horizontalScrollBar()->setSingleStep(20);
    if (!perPagina)
        verticalScrollBar()->setSingleStep(20);
}

void PrintPreviewView::centreOn(const QPointF &scene)
{
    const QSize size = viewport()->size();
    // setValue() clips to the range, so updateScrollBars() must have run for the present scale.
    horizontalScrollBar()->setValue(int(std::lround(scene.x() * scale - size.width() / 2.0)));
    verticalScrollBar()->setValue(int(std::lround(scene.y() * scale - size.height() / 2.0)));
}

void PrintPreviewView::setScale(double newScale, bool keepCentre)
{
    // Written this way, the test also turns away NaN.
    if (!(newScale > 0))
        return;
    const QSize size = viewport()->size();
    const QPointF o = offset();
    // The scene point in the middle is worked out with the old scale, before that is replaced.
    const QPointF centre((size.width() / 2.0 - o.x()) / scale,
                         (size.height() / 2.0 - o.y()) / scale);
    scale = newScale;
    updateScrollBars();
    if (keepCentre)
        centreOn(centre);
    viewport()->update();
}

double PrintPreviewView::dpiRatio() const
{
    // Printer pixels per screen pixel: 1200 against 96 gives 12.5, so a zoom of 100% paints at a
    // scale of 0.08.
    const int stampante = printer ? printer->logicalDpiY() : 0;
    return stampante > 0 ? double(stampante) / logicalDpiY() : 1.0;
}

// Current page

int PrintPreviewView::calcCurrentPage() const
{
    if (pages < 1 || paperSize.isEmpty())
        return curPage;
    const QRectF view(viewport()->rect());
    const QPointF o = offset();
    const double alto = itemHeight();
    const int primo =
        qMax(1, int(std::floor(((view.top() - o.y()) / scale + border()) / alto)) + 1);
    const int ultimo =
        qMin(pages, int(std::floor(((view.bottom() - o.y()) / scale + border()) / alto)) + 1);
    int area = 0;
    int pagina = curPage;
    for (int p = primo; p <= ultimo; ++p) {
        const QRect sovrapposto = toView(pageItemRect(p)).toAlignedRect() & viewport()->rect();
        const int a = sovrapposto.width() * sovrapposto.height();
        // The page with the most area in view wins; pages are tried in rising order, so of two
        // equal ones the first stays.
        if (a > area) {
            area = a;
            pagina = p;
        } else if (a == area && p < pagina) {
            pagina = p;
        }
    }
    return pagina;
}

void PrintPreviewView::updateCurrentPage()
{
    const int nuova = calcCurrentPage();
    if (nuova != curPage) {
        curPage = nuova;
        emit previewChanged();
    }
}

void PrintPreviewView::setCurrentPage(int page)
{
    // A directly connected receiver can raise the page count during this signal, so the range is
    // checked after it.
    if (page > pages && !complete)
        emit pageWanted(page);
    if (page < 1 || page > pages)
        return;
    const int prima = curPage;
    // Set before scrolling, because scrolling runs updateCurrentPage(), which compares against it.
    curPage = page;
    if (prima == curPage || prima < 1 || prima > pages)
        return;
    if (mode != QPrintPreviewWidget::FitInView) {
        const QPointF o(0, (curPage - 1) * itemHeight());
        // Leaves ten viewport pixels above the paper: page 3 with items of 3780 at scale 0.1
        // scrolls to 756 - 10 = 746.
        verticalScrollBar()->setValue(int(o.y() * scale) - 10);
        horizontalScrollBar()->setValue(int(o.x() * scale) - 10);
    } else {
        centreOn(pageItemRect(curPage).center());
    }
    viewport()->update();
}

// Zoom and fit

void PrintPreviewView::setZoomFactor(qreal zoomFactor)
{
    // Both are changed before setScale(), since updateScrollBars() reads them to choose the steps.
    // factor is the zoom the user sees, scale the one used for painting.
    fitting = false;
    mode = QPrintPreviewWidget::CustomZoom;
    factor = zoomFactor;
    setScale(zoomFactor / dpiRatio(), true);
}

void PrintPreviewView::setZoomMode(ZoomMode zoomMode)
{
    mode = zoomMode;
    if (mode == QPrintPreviewWidget::FitInView || mode == QPrintPreviewWidget::FitToWidth) {
        fitting = true;
        fit(true);
    } else {
        fitting = false;
    }
}

void PrintPreviewView::zoomIn(qreal zoom)
{
    fitting = false;
    mode = QPrintPreviewWidget::CustomZoom;
    // factor and scale take the same step, so their ratio stays dpiRatio().
    factor *= zoom;
    setScale(scale * zoom, true);
}

void PrintPreviewView::zoomOut(qreal zoom)
{
    fitting = false;
    mode = QPrintPreviewWidget::CustomZoom;
    factor /= zoom;
    setScale(scale / zoom, true);
}

// True is a request to fit now; false only renews a fit already in force, after a resize or new
// pages.
void PrintPreviewView::fit(bool doFitting)
{
    if (curPage < 1 || curPage > pages || paperSize.isEmpty())
        return;
    if (!doFitting && !fitting)
        return;
    const QRect view = viewport()->rect();
    if (doFitting && fitting) {
        if (mode == QPrintPreviewWidget::FitInView
            && view.contains(toView(pageItemRect(curPage)).toAlignedRect()))
            return;
        curPage = calcCurrentPage();
    }
    const QRectF target = pageItemRect(curPage);
    if (mode == QPrintPreviewWidget::FitToWidth) {
        setScale(view.width() / target.width(), true);
        if (doFitting && fitting)
            verticalScrollBar()->setValue(int(std::lround(target.top() * scale)));
    } else {
        // Two pixels of margin all round, as a graphics view fits.
        const QRectF room = QRectF(view).adjusted(2, 2, -2, -2);
        setScale(qMin(room.width() / target.width(), room.height() / target.height()), false);
        centreOn(target.center());
        if (mode == QPrintPreviewWidget::FitInView) {
            // One step of the vertical bar is a whole page, which updateScrollBars() then leaves
            // alone.
            const int passo = int(std::lround(target.height() * scale));
            verticalScrollBar()->setSingleStep(passo);
            verticalScrollBar()->setPageStep(passo);
        }
    }
    factor = scale * dpiRatio();
    emit previewChanged();
}

// Events

void PrintPreviewView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    fit(false);
}

void PrintPreviewView::scrollContentsBy(int, int)
{
    // Both bars report here, whether moved by hand or by code, so the current page is followed in
    // this one place.
    viewport()->update();
    updateCurrentPage();
}

void PrintPreviewView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    dragging = true;
    dragFrom = event->pos();
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void PrintPreviewView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = event->pos() - dragFrom;
    // The start point moves along, so each event carries only its own step; subtracting it makes
    // the page follow the pointer.
    dragFrom = event->pos();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    event->accept();
}

void PrintPreviewView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragging = false;
    viewport()->setCursor(Qt::OpenHandCursor);
    event->accept();
}

void PrintPreviewView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::gray);
    if (pages < 1 || paperSize.isEmpty())
        return;
    const QPointF o = offset();
    const double alto = itemHeight();
    const QRect area = event->rect();
    const int primo =
        qMax(1, int(std::floor(((area.top() - o.y()) / scale + border()) / alto)) + 1);
    // QRect::bottom() is the last row inside, so one is added to reach the true edge.
    const int ultimo =
        qMin(pages, int(std::floor(((area.bottom() + 1 - o.y()) / scale + border()) / alto)) + 1);
    for (int p = primo; p <= ultimo; ++p) {
        painter.save();
        // Puts the origin at the paper's corner, so that the page painter draws in printer pixels
        // whatever the page.
        painter.translate(o.x(), o.y() + (p - 1) * alto * scale);
        painter.scale(scale, scale);
        paintPage(&painter, p);
        painter.restore();
    }
}

// The paper with its shadow, washed out outside the printable area, as the standard preview
// draws it.
void PrintPreviewView::paintPage(QPainter *painter, int page)
{
    const QRectF paperRect(0, 0, paperSize.width(), paperSize.height());
    const qreal shWidth = paperRect.width() / 100;
    const QRectF rshadow(paperRect.topRight() + QPointF(0, shWidth),
                         paperRect.bottomRight() + QPointF(shWidth, 0));
    QLinearGradient rgrad(rshadow.topLeft(), rshadow.topRight());
    rgrad.setColorAt(0.0, QColor(0, 0, 0, 255));
    rgrad.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter->fillRect(rshadow, QBrush(rgrad));
    const QRectF bshadow(paperRect.bottomLeft() + QPointF(shWidth, 0),
                         paperRect.bottomRight() + QPointF(0, shWidth));
    QLinearGradient bgrad(bshadow.topLeft(), bshadow.bottomLeft());
    bgrad.setColorAt(0.0, QColor(0, 0, 0, 255));
    bgrad.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter->fillRect(bshadow, QBrush(bgrad));
    const QRectF cshadow(paperRect.bottomRight(),
                         paperRect.bottomRight() + QPointF(shWidth, shWidth));
    QRadialGradient cgrad(cshadow.topLeft(), shWidth, cshadow.topLeft());
    cgrad.setColorAt(0.0, QColor(0, 0, 0, 255));
    cgrad.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter->fillRect(cshadow, QBrush(cgrad));

    // The clip comes after the shadows, which lie outside the paper and would be cut away by it.
    painter->setClipRect(paperRect, Qt::IntersectClip);
    painter->fillRect(paperRect, Qt::white);
    if (pagePainter) {
        painter->save();
        pagePainter(painter, page);
        painter->restore();
    }
    QPainterPath path;
    // The path's default odd-even fill leaves the overlap of the two rectangles open, so the
    // translucent white covers only the margins outside paintRect.
    path.addRect(paperRect);
    path.addRect(paintRect);
    painter->setPen(QPen(Qt::NoPen));
    painter->setBrush(QColor(255, 255, 255, 180));
    painter->drawPath(path);
}
