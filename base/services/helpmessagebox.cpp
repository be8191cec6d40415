/*
 * Shows a help topic's id in a modal box and, on request, copies it to the clipboard.
 */
#include "base/services/helpmessagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

HelpMessageBox::HelpMessageBox(const QString &helpId, QWidget *parent)
    : QMessageBox(parent)
    , m_helpId(helpId)
{
    setModal(true);
    setIcon(QMessageBox::Information);
    // Plain text keeps Qt from reading markup characters in the id as rich text.
    setTextFormat(Qt::PlainText);
    setText(QStringLiteral("Help for topic: '%1'").arg(helpId));
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    QPushButton *copia = addButton(tr("Copy Help Id"), QMessageBox::ActionRole);
    // Like every button of the box it also closes it.
    connect(copia, &QPushButton::clicked, this, &HelpMessageBox::cmCopyHelpId);
}

void HelpMessageBox::cmCopyHelpId()
{
    QApplication::clipboard()->setText(m_helpId);
}

void MostraHelpMessageBox(const QString &helpId, QWidget *parent)
{
    // The box lives on the stack: exec returns once it is closed, and it is destroyed here.
    HelpMessageBox box(helpId, parent);
    box.exec();
}
