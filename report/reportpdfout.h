#pragma once

#include "report/docoutline.h"
#include "report/ireportpdfout.h"

#include <hpdf.h>

#include <memory>

namespace Report {

class PdfDevice;

// Lays documents out on a PDF device and collects their pages into one libHaru document,
// finished and saved by the first WriteToDevice. After the first libHaru error every operation
// that could write refuses; the error is kept for GetErrorString and GetNotes.
class ReportPdfOut : public IReportPdfOut
{
    Q_OBJECT

public:
    explicit ReportPdfOut(QObject *parent = nullptr);
    ~ReportPdfOut() override;

    QString GetErrorString() const override;
    LayoutNotes GetNotes() const override;
    bool HasError() const override;
    // False after an error, once finished, or when the layout was canceled (the pages laid
    // out so far are in the document all the same).
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider) override;

    bool WriteToDevice(QIODevice *device) override;
    // Writes through a save file: a failed or canceled output leaves an existing file as it was.
    bool WriteToFile(const QString &fileName) override;
    void SetEmbedExternalFonts(bool embed) override;
    void SetUseFontFiles(bool use) override;
    void SetFontsFolder(const QString &folder) override;
    void SetPageSize(const QSizeF &size) override;
    void SetPageNumberPrefix(const QString &prefix) override { m_pageNumberPrefix = prefix; }
    void SetStartPageNumber(int number) override { m_startPageNumber = number; }
    void SetAuthor(const QString &author) override;
    void SetCreationDate(const QDateTime &dateTime) override;
    void SetCreator(const QString &creator) override;
    void SetTitle(const QString &title) override;
    void SetSubject(const QString &subject) override;
    void SetKeywords(const QString &keywords) override;
    void SetPermissions(bool allowEditAll, bool allowEdit) override;
    void SetContinuePageNumbers(bool continueNumbers) override { m_continuePageNumbers = continueNumbers; }
    void SetDocumentAnchors(bool anchors) override { m_documentAnchors = anchors; }
    void SetOutline(bool outline) override { m_outlineEnabled = outline; }
    void BeginOutlineGroup(const QString &title) override;
    void EndOutlineGroup() override;

    // The owner password used by SetPermissions: the program setting "PdfOwnerPassword" when
    // there are program settings, else the shipped default.
    static QString OwnerPassword();

    // The reason the last WriteToFile failed; empty after a success.
    QString GetFileError() const { return m_fileError; }
    bool IsCanceled() const { return m_canceled; }
    int GetPagesWritten() const { return m_pagesWritten; }
    int GetDocumentsWritten() const { return m_documentsWritten; }
    PdfDevice *GetDevice() const { return m_device; }
    HPDF_Doc GetDocument() const { return m_document; }

public slots:
    void CancelTask() override;

signals:
    void TaskCanceled();

private:
    void RecordError(HPDF_STATUS error, HPDF_STATUS detail, void *userData);
    void SetInfo(HPDF_InfoType info, const QString &text);
    void Finish();
    void WriteOutline(const DocOutline *entry, HPDF_Outline parent);

    HPDF_STATUS m_errorNo = 0;
    HPDF_STATUS m_detailNo = 0;
    void *m_userData = nullptr;
    HPDF_Doc m_document = nullptr;
    PdfDevice *m_device = nullptr;
    QSizeF m_pageSize;
    bool m_documentAnchors = false;
    bool m_outlineEnabled = true;
    DocOutline m_outline;
    DocOutline *m_currentOutline = &m_outline;
    bool m_continuePageNumbers = true;
    int m_pagesWritten = 0;
    int m_documentsWritten = 0;
    int m_documentAnchorCounter = 0;
    bool m_finished = false;
    int m_startPageNumber = 1;
    QString m_pageNumberPrefix;
    LayoutNotes m_notes;
    bool m_canceled = false;
    bool m_writing = false;
    QString m_fileError;
    QString m_refusal; // a document this output will not write, with the reason
};

} // namespace Report
