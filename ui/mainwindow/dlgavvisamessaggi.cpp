/*
 * Shows one message in a modal notice and reports whether its check box was ticked. Avvisa is the
 * complete path: build over the active window, run, read the box.
 */
#include "ui/mainwindow/dlgavvisamessaggi.h"

#include "base/services/korhelp.h"
#include "ui_dlgavvisamessaggi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

DlgAvvisaMessaggi::DlgAvvisaMessaggi(const MsgItem &msg, QWidget *parent)
    : DlgBase(parent)
    , m_msg(msg)
    , m_ui(std::make_unique<Ui::DlgAvvisaMessaggi>())
{
    m_ui->setupUi(this);
    m_ui->messageLabel->setText(
        m_msg.GetTestoCompleto(false, true).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (m_msg.helpId.isEmpty()) {
        if (QPushButton *help = m_ui->buttonBox->button(QDialogButtonBox::Help)) {
            // removeButton only detaches the button and leaves its deletion to the caller.
            m_ui->buttonBox->removeButton(help);
            delete help;
        }
    }
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(
        m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, &DlgAvvisaMessaggi::helpRequested);
}

DlgAvvisaMessaggi::~DlgAvvisaMessaggi() = default;

bool DlgAvvisaMessaggi::IsNonAvvisare() const
{
    return m_ui->dontWarnCheckBox->isChecked();
}

bool DlgAvvisaMessaggi::Avvisa(const MsgItem &msg)
{
    DlgAvvisaMessaggi dialogo(msg, QApplication::activeWindow());
    dialogo.exec();
    // The answer is the check box, not the result of exec, so a tick counts however the notice was
    // closed.
    return dialogo.IsNonAvvisare();
}

void DlgAvvisaMessaggi::helpRequested()
{
    // The slot is public, so it can be called even when the Help button was removed.
    if (m_msg.helpId.isEmpty()) {
        QApplication::beep();
        return;
    }
    ApriHelpTopic(m_msg.helpId);
}

void DlgAvvisaMessaggi::keyPressEvent(QKeyEvent *event)
{
    // Space toggles the box only when the key reaches the dialog; a focused button uses it first.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        m_ui->dontWarnCheckBox->toggle();
        event->accept();
        return;
    }
    DlgBase::keyPressEvent(event);
}
