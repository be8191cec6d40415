/*
 * Sets up the window of an accounting report with a single menu holding the recheck command. The
 * constructor creates the action, then the menu that needs it, and sets the texts last. The report
 * itself is looked up through the window each time it is needed, not stored.
 */
#include "ui/korapp/accounting/prospbasewindow.h"

#include "base/services/programshortcuts.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "ui/docwindow/finestreapp.h"

#include <QAction>
#include <QMenu>

ProspBaseWindow::ProspBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    setObjectName(QStringLiteral("ProspBaseWindow"));
    // The class name fixes which override runs: during construction an override of a derived class
    // could not be reached anyway.
    ProspBaseWindow::CreaActions();
    ProspBaseWindow::CreaMenuFinestra();
    ProspBaseWindow::CreaMenu();
}

ProspBaseWindow::~ProspBaseWindow() = default;

ContProsp1 *ProspBaseWindow::GetProspetto() const
{
    return finestreapp::Applicazione<ContProsp1>(this);
}

void ProspBaseWindow::CreaActions()
{
    m_azioneRicontrolla = finestreapp::AzioneRicalcolo(this, ShortcutRecheckAll);
    connect(m_azioneRicontrolla, &QAction::triggered, this, [this] { RicontrollaContabilita(); });
}

void ProspBaseWindow::CreaMenuFinestra()
{
    if (!m_azioneRicontrolla)
        return;
    // Emptied first, so that the report menu is the only entry.
    m_listaMenu.clear();
    m_menuProspetto = new QMenu(this);
    m_menuProspetto->addAction(m_azioneRicontrolla);
    m_listaMenu.append(m_menuProspetto);
}

void ProspBaseWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
    if (m_menuProspetto)
        m_menuProspetto->setTitle(tr("Report"));
    if (m_azioneRicontrolla)
        m_azioneRicontrolla->setText(tr("&Recheck all"));
}

void ProspBaseWindow::AggiornaActions()
{
    finestreapp::AbilitaSenzaAttesa(m_azioneRicontrolla);
}

void ProspBaseWindow::RicontrollaContabilita()
{
    // Without a report behind the window the command does nothing.
    if (ContProsp1 *prospetto = GetProspetto())
        finestreapp::RicalcolaConAttesa(this, prospetto);
}

bool ProspBaseWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, QStringLiteral("externalreport::%1"));
}
