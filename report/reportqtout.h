#pragma once

#include "base/reportstyle/csspagesize.h"
#include "report/ireportout.h"

#include <QSizeF>

#include <memory>

class QPaintDevice;
class QPrinter;

namespace Report {

class DocView;
class QtDevice;

// Lays a document out against a Qt paint device (a printer, the print preview) and paints its
// pages. The laid-out view is kept, so one layout can be painted many times.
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
    std::unique_ptr<QtDevice> m_device;
    std::unique_ptr<DocView> m_view;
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
