#pragma once

#include "base/reportstyle/csspagesize.h"
#include "report/ireportout.h"

#include <QByteArray>
#include <QSizeF>

#include <memory>
#include <vector>

class QElapsedTimer;
class QPaintDevice;
class QPainter;
class QPicture;
class QPrinter;

namespace Report {

class DocView;
class DocumentNode;
class LayoutContext;
class PageView;
class QtDevice;

// Lays a document out against a Qt paint device (a printer, the print preview) and paints its
// pages. Layout keeps the laid-out view, so one layout can be painted many times. BeginLayout
// and LayoutMore lay out a page at a time instead: each page is recorded as it is laid out and
// then freed of its table rows, as the PDF output does, so a long table never has the views of
// all its rows; printing then lays the document out again as it prints.
class ReportQtOut : public IReportOut
{
    Q_OBJECT

public:
    explicit ReportQtOut(QObject *parent = nullptr);
    ReportQtOut(const QString &documentName, const QSizeF &layoutSize, QObject *parent = nullptr);
    ~ReportQtOut() override;

    QString GetErrorString() const override { return {}; }
    LayoutNotes GetNotes() const override { return m_notes; }
    // True when the last layout was canceled.
    bool HasError() const override { return m_canceled; }
    // A layout pass against a high-resolution printer (PDF format when the printer is not
    // usable); nothing is printed.
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider) override;

    // Replaces the device (and with it the laid-out view and all caches).
    virtual QtDevice *NewDevice();
    // An invalid size is logged and ignored.
    virtual void SetLayoutSize(const QSizeF &size);
    virtual void SetDocumentName(const QString &name) { m_documentName = name; }
    // False when the layout was canceled.
    virtual bool
    Layout(DocumentNode *document, CssStyleSheet *styleSheet, QPaintDevice *target, IFileProvider *provider);
    virtual void SetPageNumberPrefix(const QString &prefix) { m_pageNumberPrefix = prefix; }
    virtual void SetStartPageNumber(int number) { m_startPageNumber = number; }

    // Starts a layout a page at a time on target; nothing is laid out past the first-page pass.
    // A document that shows "total-pages" is counted by a layout pass first. The document,
    // the sheet, the target and the provider must live as long as this output.
    void BeginLayout(DocumentNode *document,
                     CssStyleSheet *styleSheet,
                     QPaintDevice *target,
                     IFileProvider *provider);
    // Lays out pages until untilPage pages exist (0: all), or, past the first page of the
    // call, until msecs have elapsed on timer (no timer: no time bound). True while pages
    // remain to be laid out; a canceled layout ends as it stands.
    bool LayoutMore(int untilPage, int msecs = -1, const QElapsedTimer *timer = nullptr);
    bool IsLayingOut() const;
    // Page n (1-based) of a layout begun with BeginLayout, laid out, in the target's pixels
    // from the paper's top left corner; nothing for another page.
    void DrawPage(QPainter *painter, int page) const;

    int GetPageCount() const;
    QSizeF GetLayoutSize() const { return m_layoutSize; }
    // Pages painted by the last PaintDocument.
    int GetPagesPainted() const { return m_pagesPainted; }

public slots:
    void CancelTask() override;
    // Paints the laid-out pages within the printer's page range; nothing without a layout or
    // with a printer that is not valid.
    void PaintDocument(QPrinter *printer);

signals:
    void TaskCanceled();

private:
    void RecordPage(int number, PageView *page);
    void EndLayoutRun();
    void PaintLaidOutAgain(QPrinter *printer, const QRectF &pageRect, int first, int last);

    std::unique_ptr<QtDevice> m_device;
    std::unique_ptr<DocView> m_view;
    // A layout a page at a time: its run and the pages recorded (compressed), with the few
    // pages last drawn.
    std::unique_ptr<LayoutContext> m_context;
    DocumentNode *m_document = nullptr;
    CssStyleSheet *m_styleSheet = nullptr;
    QPaintDevice *m_target = nullptr;
    IFileProvider *m_provider = nullptr;
    QString m_totalPages;
    bool m_recorded = false;
    std::vector<QByteArray> m_pageRecords;
    mutable std::vector<std::pair<int, std::shared_ptr<QPicture>>> m_drawnPages;
    QString m_documentName;
    QSizeF m_layoutSize;
    int m_startPageNumber = 1;
    QString m_pageNumberPrefix;
    LayoutNotes m_notes;
    bool m_canceled = false;
    int m_pagesPainted = 0;
};

// The page size of a printer in the given orientation (1 landscape, else portrait); A4 without
// a printer.
CssPageSize PageSizeFromPrinter(QPrinter *printer, int orientation);
// The size of the sheet's "@page" rule; the default page size without one.
CssPageSize PageSizeFromStyleSheet(CssStyleSheet *styles);
// The printer's largest margin (and at least 0) on all four sides: left, top, right, bottom.
struct PrinterMarginsPt
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
PrinterMarginsPt PrinterMargins(QPrinter *printer);

} // namespace Report
