/*
 * Builds a small text dialog on the stack and blocks in exec() until it is closed; the widgets are
 * its children and go with it.
 */
#include "ui/korapp/companions/mostratestoviewer.h"

#include "system/cprogrversion.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

void MostraTestoViewer(const QString &testo)
{
    QDialog dialogo(QApplication::activeWindow());
    dialogo.setObjectName(QStringLiteral("DlgTextViewer"));
    dialogo.setWindowTitle(CProgrVersion::GetProgramName());
    auto *layout = new QVBoxLayout(&dialogo);
    auto *vista = new QPlainTextEdit(&dialogo);
    vista->setObjectName(QStringLiteral("textViewer"));
    vista->setReadOnly(true);
    // Set as plain text, so any markup in it is shown literally.
    vista->setPlainText(testo);
    layout->addWidget(vista);
    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, &dialogo);
    // Close has the reject role, so it arrives as rejected.
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    layout->addWidget(pulsanti);
    dialogo.resize(640, 480);
    dialogo.exec();
}
