#pragma once

#include <QAbstractScrollArea>
#include <QPrintPreviewWidget>
#include <QRect>
#include <QSize>

#include <functional>

class QPainter;
class QPrinter;

// The pages of a print preview one below the other on grey, each painted when it comes into
// view; the pages need not all be laid out yet. Zoom, fit modes, the current page and the
// signals are those of QPrintPreviewWidget in its single-page mode.
class PrintPreviewView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using ZoomMode = QPrintPreviewWidget::ZoomMode;
    // Paints page n (1-based) in the printer's pixels from the paper's top left corner.
    using PagePainter = std::function<void(QPainter *painter, int page)>;

    explicit PrintPreviewView(QPrinter *printer, QWidget *parent = nullptr);

    // The pages laid out so far; complete when no more follow.
    void setPages(int count, bool complete, PagePainter painter);
    void setPageCount(int count, bool complete);
    int pageCount() const { return pages; }
    bool isComplete() const { return complete; }
    int currentPage() const { return curPage; }
    qreal zoomFactor() const { return factor; }
    ZoomMode zoomMode() const { return mode; }

public slots:
    // A page past those laid out is asked for with pageWanted first.
    void setCurrentPage(int page);
    void setZoomFactor(qreal zoomFactor);
    void setZoomMode(ZoomMode zoomMode);
    void zoomIn(qreal zoom = 1.1);
    void zoomOut(qreal zoom = 1.1);
    void fitToWidth() { setZoomMode(QPrintPreviewWidget::FitToWidth); }
    void fitInView() { setZoomMode(QPrintPreviewWidget::FitInView); }
    // Asks for the pages (paintRequested) and shows them.
    void updatePreview();

signals:
    void paintRequested(QPrinter *printer);
    void previewChanged();
    // A page not laid out yet was asked for; the receiver lays out up to it before returning.
    void pageWanted(int page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Scene units are the printer's pixels; page n's paper starts at (0, (n - 1) * itemHeight).
    double border() const;
    double itemHeight() const;
    QRectF sceneRect() const;
    QRectF pageItemRect(int page) const;
    QPointF offset() const;
    QRectF toView(const QRectF &scene) const;
    void updateScrollBars();
    void setScale(double newScale, bool keepCentre);
    void centreOn(const QPointF &scene);
    int calcCurrentPage() const;
    void updateCurrentPage();
    void fit(bool doFitting);
    void paintPage(QPainter *painter, int page);
    double dpiRatio() const;

    QPrinter *printer;
    PagePainter pagePainter;
    int pages = 0;
    bool complete = true;
    int curPage = 1;
    ZoomMode mode = QPrintPreviewWidget::FitInView;
    qreal factor = 1.0;
    bool fitting = true;
    bool initialized = false;
    double scale = 1.0;
    QSize paperSize;
    QRect paintRect;
    QPoint dragFrom;
    bool dragging = false;
};
