#pragma once

#include "report/ireportout.h"

#include <QObject>
#include <QSizeF>
#include <QString>

class IFileProvider;
class QPrinter;

namespace Report {

class CssStyleSheet;
class DocumentNode;
class IReportOut;

// One call exports a finished report as PDF, HTML, Excel HTML or LaTeX, copies it to the
// clipboard or prints it. Document, sheet and provider are not owned and must outlive the tool;
// every export makes its own output, so exports are independent of each other.
class ReportExporterTool : public QObject
{
    Q_OBJECT

public:
    // The layout size comes from the sheet's "@page" rule.
    ReportExporterTool(DocumentNode *document, CssStyleSheet *styles, IFileProvider *provider);
    ReportExporterTool(DocumentNode *document,
                       CssStyleSheet *styles,
                       const QSizeF &layoutSize,
                       IFileProvider *provider);
    ~ReportExporterTool() override;

    QSizeF GetLayoutSize() const { return m_layoutSize; }
    // The notes of a PDF layout as messages of the program's message list.
    static void ReportNotes(const LayoutNotes &notes);

public slots:
    // Each is false when nothing usable was written; the reason goes to the program's message
    // list. A failed or canceled export leaves an existing file untouched.
    bool ExportPdf(QString fileName);
    bool ExportHtml(QString fileName);
    bool ExportExcel(QString fileName);
    bool ExportLatex(QString fileName);
    // False when the report could not be written or the clipboard did not take it.
    bool ExportClipboard();
    // False for a printer that cannot print, or when the layout was canceled (the pages laid
    // out so far are printed).
    bool Print(QPrinter *printer);
    void SetLayoutSize(QSizeF layoutSize) { m_layoutSize = layoutSize; }
    void SetPrefixNumbering(QString prefixPageNr) { m_prefix = prefixPageNr; }
    void SetStartNumbering(int firstPageNr) { m_startNumber = firstPageNr; }

private:
    // The message for an export that failed on the file itself.
    static void ReportFileError(const QString &reason);

    QSizeF m_layoutSize;
    DocumentNode *m_document;
    CssStyleSheet *m_styles;
    IFileProvider *m_provider;
    QString m_prefix;
    int m_startNumber = 1;
};

} // namespace Report
