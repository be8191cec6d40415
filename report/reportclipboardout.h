#pragma once

#include "report/ireportout.h"

namespace Report {

// A document as plain text and HTML, put on the application clipboard as one entry.
class ReportClipboardOut : public IReportOut
{
    Q_OBJECT

public:
    explicit ReportClipboardOut(QObject *parent = nullptr);
    ~ReportClipboardOut() override;

    QString GetErrorString() const override { return {}; }
    LayoutNotes GetNotes() const override { return {}; }
    bool HasError() const override { return m_error; }
    // The file provider is not used.
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider) override;

    // Clears the clipboard and gives it the HTML and the plain text. False when there is no
    // clipboard (no GUI application) or the clipboard did not take the entry.
    virtual bool CopyToClipboard();

    QString GetPlainText() const { return m_plainText; }
    QString GetHtmlText() const { return m_htmlText; }

public slots:
    void CancelTask() override {}

private:
    QString m_plainText;
    QString m_htmlText;
    bool m_error = false;
};

} // namespace Report
