#pragma once

#include "report/ireportout.h"

class QIODevice;
class QTextStream;

namespace Report {

class HtmlVisitor;

// Writes a document as one XHTML text, kept until written to a stream, device or file.
// A cancel during Write stops the walk: the text is dropped and the output reports the cancel;
// outside a Write a cancel has no effect.
class ReportHtmlOut : public IReportOut
{
    Q_OBJECT

public:
    explicit ReportHtmlOut(QObject *parent = nullptr);
    ~ReportHtmlOut() override;

    QString GetErrorString() const override { return m_errorString; }
    LayoutNotes GetNotes() const override { return {}; }
    bool HasError() const override { return !m_errorString.isEmpty(); }
    // The file provider is not used.
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider) override;

    // Each answers false after a failed or canceled Write, writing nothing.
    bool WriteTo(QTextStream &stream);
    // UTF-8.
    bool WriteTo(QIODevice *device);
    // Replaces the file as a whole; false (the old file kept) when it cannot be written.
    bool SaveAs(const QString &fileName);

    QString GetResult() const { return m_result; }

public slots:
    void CancelTask() override;

signals:
    void TaskCanceled();

protected:
    virtual void Configure(HtmlVisitor &visitor);

private:
    QString m_result;
    QString m_errorString;
    bool m_writing = false;
    bool m_canceled = false; // a cancel arrived during the running Write
};

} // namespace Report
