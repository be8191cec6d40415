#pragma once

#include "base/services/ihelppageviewer.h"
#include "ui/dialog/dlgbase.h"

class QDialogButtonBox;
class QTextDocument;
class QPushButton;
class QTextEdit;

// A window that shows one read-only HTML help page and can print it. Not
// modal; closing hides it, its parent destroys it. Help by class name and the
// screenshot shortcut come with the dialog base.
class DlgHelpPageViewer : public DlgBase, public IHelpPageViewer
{
    Q_OBJECT

public:
    explicit DlgHelpPageViewer(QWidget *parent = nullptr);

    QWidget *GetWidget() override { return this; }
    void setHtml(const QString &html) override;

    QTextEdit *GetTextEdit() const { return m_textEdit; }
    QPushButton *GetPrintButton() const { return m_print; }

protected slots:
    void CmPrint();

private:
    QTextEdit *m_textEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPushButton *m_print = nullptr;
};

// Prints the text on the program's default printer after the print dialog;
// without a printer only the message "There is no default printer selected."
// goes to the message list.
void StampaTestoDocumento(QTextDocument *documento, QWidget *parent);
