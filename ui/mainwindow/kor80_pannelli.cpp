// The panes, the progress widget and the start page of the main window: the
// parts that depend on the pane classes.
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "ui/korvelplugins/wdgprogress.h"
#include "ui/mainwindow/kor80.h"
#include "ui/mainwindow/winstartpage.h"
#include "ui/panes/wdgfindlist.h"
#include "ui/panes/wdgmessagelist.h"
#include "ui/panes/wdgoutput.h"
#include "ui_kor80.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

QWidget *kor80::CreaPannelloMessaggi()
{
    auto *pannello = new WdgMessageList(this);
    pannello->setObjectName(QStringLiteral("messagePane"));
    pannello->setFrameShape(QFrame::NoFrame);
    connect(pannello, &WdgMessageList::messageCountChanged, this, &kor80::updateMessageListLabel);
    return pannello;
}

QWidget *kor80::CreaPannelloRicerca()
{
    auto *pannello = new WdgFindList(this);
    pannello->setObjectName(QStringLiteral("findPane"));
    pannello->setFrameShape(QFrame::NoFrame);
    return pannello;
}

QWidget *kor80::CreaPannelloDebug()
{
    auto *pannello = new WdgOutput(this);
    pannello->setObjectName(QStringLiteral("debugPane"));
    pannello->setFrameShape(QFrame::NoFrame);
    connect(pannello, &WdgOutput::messageCountChanged, this, &kor80::updateDebugOutputTabLabel);
    return pannello;
}

void kor80::FiltraPannello(QWidget *pannello, KorCartella *cartella)
{
    if (auto *messaggi = qobject_cast<WdgMessageList *>(pannello))
        messaggi->setFiltroCartella(cartella);
    else if (auto *ricerca = qobject_cast<WdgFindList *>(pannello))
        ricerca->setFiltroCartella(cartella);
}

int kor80::ContaPannelloMessaggi() const
{
    const auto *messaggi = qobject_cast<const WdgMessageList *>(m_messagePane.data());
    return messaggi ? messaggi->count() : 0;
}

int kor80::AvvisiPannelloDebug() const
{
    const auto *debug = qobject_cast<const WdgOutput *>(m_debugPane.data());
    return debug ? debug->warningsCount() : 0;
}

bool kor80::AiutoPannelloMessaggi()
{
    auto *messaggi = qobject_cast<WdgMessageList *>(m_messagePane.data());
    return messaggi && messaggi->openHelp();
}

QWidget *kor80::CreaWidgetProgresso()
{
    auto *progresso = new WdgProgress(this);
    progresso->setObjectName(QStringLiteral("progressWidget"));
    if (WaitTool *attesa = ToolMgr::GetWaitTool()) {
        connect(progresso, &WdgProgress::canceledRequested, attesa, &WaitTool::Cancel);
        attesa->SetPulsanteAnnulla(progresso->GetCancelButton());
    }
    return progresso;
}

void kor80::ImpostaProgresso(const QString &testo, int progresso)
{
    if (auto *widget = qobject_cast<WdgProgress *>(m_progress.data()))
        widget->SetProgress(testo, progresso);
}

// The start page comes with its own class; until then a page with the
// program's name and a window action of its own stand in its place.
QWidget *kor80::CreaPaginaIniziale()
{
    auto *pagina = new WinStartPage;
    pagina->setWindowTitle(tr("Start page"));
    connect(pagina, &WinStartPage::openFile, this, [this] { open(); });
    connect(pagina, &WinStartPage::createNew, this, &kor80::newFile);
    connect(pagina, &WinStartPage::openExistingFile, this, [this](const QString &nome) {
        openFile(nome, false);
    });
    connect(pagina, &WinStartPage::editFavoriti, this, &kor80::manageFavoritesFiles);
    connect(pagina, &WinStartPage::clearRecentFiles, this, &kor80::clearRecentFileList);
    connect(pagina, &WinStartPage::addFileFavoriti, this, &kor80::addFileToFavorites);
    // The page refreshes its lists each time its window comes to the front.
    connect(m_ui->mdiArea,
            &QMdiArea::subWindowActivated,
            pagina,
            [this, pagina](QMdiSubWindow *finestra) {
                if (finestra && finestra == m_startPage && finestra->widget() == pagina)
                    pagina->AboutToActivate();
            });
    return pagina;
}

QAction *kor80::AzionePaginaIniziale(QWidget *pagina)
{
    auto *azione = new QAction(tr("Start page"), pagina);
    connect(azione, &QAction::triggered, this, [this] {
        if (m_startPage)
            m_ui->mdiArea->setActiveSubWindow(m_startPage);
    });
    return azione;
}
