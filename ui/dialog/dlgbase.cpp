#include "ui/dialog/dlgbase.h"

#include "base/portal/korvelportal.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/waittoolguard.h"
#include "ui/dialog/screencapture.h"

#include <QShortcut>

DlgBase::DlgBase(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowIcon(Pr2App::GetIconaProgramma());
    m_screenshot = ScreenCapture::CreaShortcut(this);
    if (m_screenshot)
        connect(m_screenshot, &QShortcut::activated, this, &DlgBase::createDocImage);
}

int DlgBase::exec()
{
    // The pause ends with the scope, also when the loop is left by an exception.
    WaitToolPausa pausa;
    return QDialog::exec();
}

void DlgBase::helpRequested()
{
    ApriHelpTopic(QString::fromLatin1(metaObject()->className()));
}

void DlgBase::createDocImage()
{
    ScreenCapture cattura;
    cattura.CatturaWidget(this, QString::fromLatin1(metaObject()->className()), true);
}

void DlgBase::onlineTemplates()
{
    KorvelPortal::ApriUrl(KorvelPortal::LINK_TEMPLATES);
}
