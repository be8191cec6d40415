/*
 * Renders a document twice, as plain text through a visitor and as HTML through ReportHtmlOut, and
 * offers both as one clipboard entry. Write has to come before CopyToClipboard, which puts
 * whatever the last Write left in the two strings.
 */
#include "report/reportclipboardout.h"

#include "report/documentnode.h"
#include "report/reporthtmlout.h"
#include "report/txtvisitor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextStream>

namespace Report {

ReportClipboardOut::ReportClipboardOut(QObject *parent)
    : IReportOut(parent)
{}

ReportClipboardOut::~ReportClipboardOut() = default;

bool ReportClipboardOut::Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *)
{
    // Emptied first, so a failed call leaves no text of an earlier document.
    m_plainText.clear();
    m_htmlText.clear();
    m_error = false;
    if (!document) {
        m_error = true;
        return false;
    }

    {
        QTextStream stream(&m_plainText);
        TxtVisitor visitor(&stream);
        document->Accept(&visitor);
        stream.flush();
    }

    ReportHtmlOut html;
    if (html.Write(document, styleSheet, nullptr)) {
        QTextStream stream(&m_htmlText);
        if (!html.WriteTo(stream))
            m_error = true;
        stream.flush();
    } else {
        // The plain text written above stays available even when the HTML fails.
        m_error = true;
    }
    return !m_error;
}

bool ReportClipboardOut::CopyToClipboard()
{
    // QGuiApplication::clipboard needs a GUI application, so a console program stops here.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto *data = new QMimeData;
    data->setHtml(m_htmlText);
    data->setText(m_plainText);
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // The clipboard owns the entry now; check that it holds ours.
    const QMimeData *held = clipboard->mimeData(QClipboard::Clipboard);
    return held && held->hasHtml() && held->hasText();
}

} // namespace Report
