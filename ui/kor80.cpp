/*
 * Builds the main window and keeps the program-wide services pointed at it while it lives. The
 * constructor takes over the application's events and the two dialog answerers. initMainWindow()
 * then makes the panes, the window manager and the menus, and has to run before a document can be
 * opened or shown. A file goes from open() or a file-open event through the document manager to
 * the window manager, whose active window feeds the Favorites menu and the screenshot.
 */
#include "ui/kor80.h"

#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "ui/dlghelppageviewer.h"
#include "ui/kdwindowmangager.h"
#include "ui/kordatawindow.h"
#include "ui/menucomposizionipreferite.h"
#include "ui/screencapture.h"

#include <QAction>
#include <QApplication>
#include <QFileOpenEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

kor80::kor80()
    : QMainWindow(nullptr)
    , m_dialoghiPrima(ToolMgr::GetDialoghi())
    , m_dialoghiTabellePrima(IDialoghiTabelle::Get())
{
    qApp->installEventFilter(this);
    ToolMgr::SetDialoghi(&m_dialoghi);
    IDialoghiTabelle::Set(&m_dialoghiTabelle);
}

kor80::~kor80()
{
    qApp->removeEventFilter(this);
    // Put back only while this window's answerer is still the current one, so that a later
    // replacement stays. Without this ToolMgr would keep the address of a member that dies with
    // the window.
    if (ToolMgr::GetDialoghi() == &m_dialoghi)
        ToolMgr::SetDialoghi(m_dialoghiPrima);
    if (IDialoghiTabelle::Get() == &m_dialoghiTabelle)
        IDialoghiTabelle::Set(m_dialoghiTabellePrima);
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        // The splitter is null when initMainWindow() never ran; the sizes stored earlier are then
        // written back unchanged.
        if (m_splitter)
            impostazioni->MainWindowSplitter = m_splitter->sizes().toVector();
        impostazioni->SalvaImpostazioni();
    }
}

void kor80::initMainWindow()
{
    setWindowTitle(CProgrVersion::GetProgramCaption());
    setWindowIcon(Pr2App::GetIconaProgramma());

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_mdi = new QMdiArea(m_splitter);
    m_info = new QTextBrowser(m_splitter);
    // The browser would otherwise load the link itself and replace the pane's text; anchorClicked
    // is emitted either way.
    m_info->setOpenLinks(false);
    connect(m_info, &QTextBrowser::anchorClicked, this, &kor80::openTopicHelp);
    m_splitter->addWidget(m_mdi);
    m_splitter->addWidget(m_info);
    // Extra height goes to the MDI area, while the information pane keeps its size.
    m_splitter->setStretchFactor(0, 1);
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        // The splitter has two panes, so stored sizes of another count, such as an empty list on a
        // first run, are ignored.
        if (impostazioni->MainWindowSplitter.size() == 2)
            m_splitter->setSizes(impostazioni->MainWindowSplitter.toList());
    }
    setCentralWidget(m_splitter);

    // Needs m_mdi, and has to exist before AggiornaMenuPreferiti() below asks it for the active
    // window.
    m_windowManager = new KDWindowMangager(m_mdi, this);
    ToolMgr::SetWindowManager(m_windowManager);
    IHelpPageViewer::SetFabbrica(
        [](QWidget *parent) -> IHelpPageViewer * { return new DlgHelpPageViewer(parent); });

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *esci = file->addAction(tr("E&xit"));
    connect(esci, &QAction::triggered, this, &QWidget::close);

    m_menuPreferiti = new MenuComposizioniPreferite(menuBar());
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &kor80::AggiornaMenuPreferiti);
    AggiornaMenuPreferiti();
    RicreaShortcutScreenshot();
}

void kor80::RicreaShortcutScreenshot()
{
    // Deleting the old key also drops its connection, so one key press never takes two
    // screenshots. On the first call the pointer is null and the delete does nothing.
    delete m_screenshot;
    m_screenshot = ScreenCapture::CreaShortcut(this);
    if (m_screenshot)
        connect(m_screenshot, &QShortcut::activated, this, &kor80::createDocImage);
}

void kor80::createDocImage()
{
    ScreenCapture cattura;
    cattura.CatturaFinestraPrincipale(
        this, m_windowManager ? m_windowManager->currentKorWindow() : nullptr, QString());
}

void kor80::AggiornaMenuPreferiti()
{
    if (!m_menuPreferiti)
        return;
    // With no document active, as on the start page, the menu is given null.
    m_menuPreferiti->SetDataWindow(m_windowManager ? m_windowManager->currentKorWindow()
                                                   : nullptr);
    QAction *voce = m_menuPreferiti->menuAction();
    if (m_menuPreferiti->HasPreferiti()) {
        // This runs at each change of the active sub-window, so a menu already in the bar is left
        // where it is.
        if (!menuBar()->actions().contains(voce))
            menuBar()->addMenu(m_menuPreferiti);
    } else {
        menuBar()->removeAction(voce);
    }
}

void kor80::showStartPageWindow(bool massimizzata)
{
    if (!m_mdi)
        return;
    // Closing the start page deletes it and clears the guarded pointer, so the next call makes a
    // new one.
    if (!m_startPage) {
        auto *pagina = new QLabel(CProgrVersion::GetProgramLongNameVersion());
        pagina->setAlignment(Qt::AlignCenter);
        m_startPage = m_mdi->addSubWindow(pagina);
        m_startPage->setObjectName(QStringLiteral("startPage"));
        m_startPage->setAttribute(Qt::WA_DeleteOnClose);
        m_startPage->setWindowTitle(tr("Start"));
    }
    if (massimizzata)
        m_startPage->showMaximized();
    else
        m_startPage->show();
}

bool kor80::open(const QString &nomeFile)
{
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    if (!documenti || !m_windowManager)
        return false;
    KorCartella *cartella = documenti->LeggiDaFile(nomeFile, QString(), true);
    if (!cartella)
        return false;
    // An open document is handed out with one more use; its window holds one already.
    if (m_windowManager->GetKorWindow(cartella))
        documenti->RilasciaCartella(cartella, false);
    // Has to follow the check above, since it makes the window that the check looks for: a file
    // opened for the first time would otherwise give back its only use at once.
    showKorCartella(cartella);
    return true;
}

QWidget *kor80::showKorCartella(KorCartella *cartella)
{
    return m_windowManager ? m_windowManager->showKorWindow(cartella) : nullptr;
}

void kor80::openTopicHelp(const QUrl &indirizzo)
{
    ApriHelpTopic(indirizzo.toString());
}

void kor80::help()
{
    ApriManuale();
}

void kor80::openShortcutHelp()
{
    ApriPaginaShortcut(this);
}

bool kor80::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::FileOpen) {
        // The event counts as handled even when open() fails.
        open(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
