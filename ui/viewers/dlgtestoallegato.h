#pragma once

#include "ui/dialog/dlgbase.h"

#include <QPointer>

class KorCartella;
class QDialogButtonBox;
class QTextEdit;

// The plain editor of HTML and text cells, used where the web-engine HTML
// editor is not installed (DialoghiTabelleFinestra::SetEditoreHtml). Content types as the attachments name
// them: 1 HTML (edited as rich text), 2 plain text, 5 CSS, 6 JavaScript, the
// others plain text too.
class DlgTestoAllegato : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgTestoAllegato(KorCartella *document, QWidget *parent = nullptr);

    void setContent(const QString &text, int contentType);
    QString content() const;
    int contentType() const { return m_tipo; }
    QTextEdit *editor() const { return m_editor; }

    // Shows the text read-only. JavaScript runs, in the formula engine with its
    // time limit, only when the user allowed scripts for the document; the
    // result is shown then, otherwise the script's own text.
    void viewContent(const QString &text, int contentType);

private:
    QPointer<KorCartella> m_documento;
    QTextEdit *m_editor = nullptr;
    QDialogButtonBox *m_pulsanti = nullptr;
    int m_tipo = 2;
};
