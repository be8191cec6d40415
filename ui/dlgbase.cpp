/*
 * Sets up what the dialogs share: icon, optional screenshot shortcut, modal run and help. The
 * shortcut and help go through virtual slots that subclasses can replace.
 */
#include "ui/dlgbase.h"

#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"

#include <QApplication>
#include <QClipboard>
#include <QShortcut>

DlgBase::DlgBase(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowIcon(Pr2App::GetIconaProgramma());
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni && impostazioni->EnableDeveloperOptions && impostazioni->EnableScreenshot) {
        m_screenshot = createProgramShortcut(ShortcutScreenshot, this);
        connect(m_screenshot, &QShortcut::activated, this, &DlgBase::createDocImage);
    }
}

int DlgBase::exec()
{
    // Has to live until QDialog::exec returns, so that it spans the whole modal loop.
    WaitToolPausa pausa;
    return QDialog::exec();
}

void DlgBase::helpRequested()
{
    // metaObject is virtual: a subclass with Q_OBJECT gives its own name here.
    ApriHelpTopic(QString::fromLatin1(metaObject()->className()));
}

void DlgBase::createDocImage()
{
    QApplication::clipboard()->setPixmap(grab());
}
