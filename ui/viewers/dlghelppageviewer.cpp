/*
 * Shows HTML help in a read-only, non-modal dialog and prints it. The Print button leads through
 * CmPrint() to StampaTestoDocumento(), a free function that takes any text document and does not
 * depend on the dialog.
 */
#include "ui/viewers/dlghelppageviewer.h"

#include "base/services/impostastampante.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DlgHelpPageViewer::DlgHelpPageViewer(QWidget *parent)
    : DlgBase(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DlgHelpPageViewer"));
    resize(541, 528);
    setWindowTitle(tr("Help"));
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setReadOnly(true);
    m_textEdit->setUndoRedoEnabled(false);
    layout->addWidget(m_textEdit);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);

    // A button with ActionRole triggers neither accepted nor rejected, so printing leaves the
    // dialog open and needs its own connection below.
    m_print = m_buttonBox->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    // Without this the button would become the default on getting the focus; Enter is meant for
    // Close.
    m_print->setAutoDefault(false);
    m_print->setDefault(false);
    QPushButton *chiudi = m_buttonBox->button(QDialogButtonBox::Close);
    chiudi->setDefault(true);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(m_print, &QPushButton::clicked, this, &DlgHelpPageViewer::CmPrint);
}

void DlgHelpPageViewer::setHtml(const QString &html)
{
    m_textEdit->setHtml(html);
}

void DlgHelpPageViewer::CmPrint()
{
    StampaTestoDocumento(m_textEdit->document(), this);
}

void StampaTestoDocumento(QTextDocument *documento, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    ImpostaStampante(&printer);
    // With no printer available QPrinter falls back to PDF output, so any format but the native
    // one is reported as "no printer" before a dialog appears.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        return;
    }
    QPrintDialog dialogo(&printer, parent);
    // Cancelling prints nothing; on OK the dialog has already put the user's choices into printer.
    if (dialogo.exec() == QDialog::Accepted)
        documento->print(&printer);
}
