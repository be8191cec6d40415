/*
 * Gives an exchange rate history its window: a menu whose three actions work on the StoricoCambi
 * behind the document. The constructor makes the actions, puts them in the menu, and then has
 * CreaMenu() write the texts. Each slot looks the history up again and does nothing when there is
 * none.
 */
#include "ui/korapp/accounting/cambibasewindow.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/cambi/storicocambi.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "ui/docwindow/finestreapp.h"

#include <QAction>
#include <QDate>
#include <QMenu>

CambiBaseWindow::CambiBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    setObjectName(QStringLiteral("CambiBaseWindow"));
    // Comes first because the menu below is filled with these actions. The class name is spelled
    // out since a virtual call in a constructor stops at this class anyway.
    CambiBaseWindow::CreaActions();
    // Drops whatever the base constructor put in the list, so that it holds the exchange menu
    // alone at this point.
    m_listaMenu.clear();
    m_menuCambi = new QMenu(this);
    m_menuCambi->addAction(m_azioneNuovaSerie);
    m_menuCambi->addSeparator();
    m_menuCambi->addAction(m_azioneOrdinaData);
    m_menuCambi->addAction(m_azioneOrdinaDivisa);
    m_listaMenu.append(m_menuCambi);
    CambiBaseWindow::CreaMenu();
}

CambiBaseWindow::~CambiBaseWindow() = default;

StoricoCambi *CambiBaseWindow::GetStoricoCambi() const
{
    return finestreapp::Applicazione<StoricoCambi>(this);
}

void CambiBaseWindow::CreaActions()
{
    m_azioneNuovaSerie = new QAction(this);
    m_azioneOrdinaData = new QAction(this);
    m_azioneOrdinaDivisa = new QAction(this);
    connect(m_azioneNuovaSerie, &QAction::triggered, this, &CambiBaseWindow::CreanNuovaSerieCambi);
    connect(m_azioneOrdinaData, &QAction::triggered, this, &CambiBaseWindow::OrdinaPerData);
    connect(m_azioneOrdinaDivisa, &QAction::triggered, this, &CambiBaseWindow::OrdinaPerDivisa);
}

void CambiBaseWindow::CreaMenu()
{
    // This class's part only sets texts and adds no entries, so a repeated call does not double
    // the exchange menu.
    KorDataWindow::CreaMenu();
    if (!m_menuCambi)
        return;
    m_menuCambi->setTitle(tr("Exchange&1"));
    m_azioneNuovaSerie->setText(tr("&Create new exchange rate series"));
    m_azioneOrdinaData->setText(tr("&Sort by date"));
    m_azioneOrdinaDivisa->setText(tr("Sort by c&urrency"));
}

void CambiBaseWindow::CreanNuovaSerieCambi()
{
    StoricoCambi *storico = GetStoricoCambi();
    // Checked before the dialog, so the user is not asked for a date that could not be used.
    if (!storico || !storico->GetTabellaCambi())
        return;
    // The dialog works on QDate, while today's date and the new series use the program's own
    // number form, hence a conversion on each side. Today is the date proposed.
    QDate data = CStringNumero::ConvSNumToQDate(CDate::Oggi());
    if (!ToolMgr::GetDialoghi()->getDate(
            AppMsg(AppMsg::INSERIREDATA).GetTextProgramma(), data, QDate(), QDate())
        || !data.isValid())
        return;
    storico->CreaNuovaSerie(CStringNumero::ConvQDateToSNum(data));
}

void CambiBaseWindow::OrdinaPerData()
{
    if (StoricoCambi *storico = GetStoricoCambi())
        storico->OrdinaPerData();
}

void CambiBaseWindow::OrdinaPerDivisa()
{
    if (StoricoCambi *storico = GetStoricoCambi())
        storico->OrdinaPerDivisa();
}

bool CambiBaseWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, QStringLiteral("exchangerates::%1"));
}
