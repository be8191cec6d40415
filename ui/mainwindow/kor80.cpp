// The main window's structure and lifecycle: the form, the panes, the start
// page, the stored placement, the application-wide events and the fonts.
#include "ui/mainwindow/kor80.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/findmgr.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "system/impostazioniinternazionali.h"
#include "ui/docwindow/dlgfindandreplace.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/korvelplugins/uistylekorvel.h"
#include "ui/mainwindow/dlgavvisamessaggi.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/settings/dlgkorcartellacreanuova.h"
#include "ui/settings/dlgkorcartellaimpostazioninuova.h"
#include "ui/viewers/dlghelppageviewer.h"
#include "ui_kor80.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopWidget>
#include <QDir>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPinchGesture>
#include <QScreen>
#include <QSettings>
#include <QSignalMapper>
#include <QSlider>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWheelEvent>

// The answerers in force are saved before this window installs its own, so that the destructor can
// put them back.
kor80::kor80(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_ui(std::make_unique<Ui::kor80>())
    , m_dialoghiPrima(ToolMgr::GetDialoghi())
    , m_dialoghiTabellePrima(IDialoghiTabelle::Get())
    , m_dialoghiPrincipalePrima(IDialoghiPrincipale::Get())
{
    // The form is built here so that every member is valid from the start;
    // initMainWindow gives it its texts and connections.
    m_ui->setupUi(this);
    // While this timer runs, event swallows status tips, so a message keeps its place for 4
    // seconds; updateInfoWindow runs when it ends.
    m_messageHoldTimer.setSingleShot(true);
    // A coarse timer may end up to 5 % early; the message stays its full time.
    m_messageHoldTimer.setTimerType(Qt::PreciseTimer);
    m_messageHoldTimer.setInterval(4000);
    connect(&m_messageHoldTimer, &QTimer::timeout, this, &kor80::updateInfoWindow);
    m_showDelayTimer.setSingleShot(true);
    connect(&m_showDelayTimer, &QTimer::timeout, this, &kor80::progressBarShowDelayed);

    ToolMgr::SetDialoghi(&m_dialoghi);
    IDialoghiTabelle::Set(&m_dialoghiTabelle);
    IDialoghiPrincipale::Set(&m_dialoghiPrincipale);
    DlgKorCartellaCreaNuova::Installa();
    DlgKorCartellaImpostazioniNuova::Installa();

    QApplication::setWindowIcon(Pr2App::GetIconaProgramma());
    qApp->installEventFilter(this);

    // Both checks start later from the event loop, after 4 and 6 seconds. Since this window is the
    // timers' receiver, they are dropped if it is destroyed first.
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        if (impostazioni->CheckForProgramUpdate) {
            if (impostazioni->DateLastVersionUpdate != CDate::Oggi())
                QTimer::singleShot(4000, this, &kor80::updateProgramVersionAtStartup);
            // The dates are compared as text, which gives the right order only while the stored
            // value uses the same digit layout as the literal. An empty value counts as due.
            if (impostazioni->DateLastFiltersUpdate.isEmpty()
                || impostazioni->DateLastFiltersUpdate < QLatin1String("20170330"))
                QTimer::singleShot(6000, this, &kor80::updateFiltersAtStartup);
        }
    }
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        connect(messaggi, &MsgMgr::ShowDebugWindowChanged, this, &kor80::showDebugOutputWindow);
    LoadFonts();
}

QMdiArea *kor80::GetMdiArea() const
{
    return m_ui->mdiArea;
}

QTextBrowser *kor80::GetInfoWidget() const
{
    return m_ui->infoWidget;
}

QTabWidget *kor80::GetTabWidget() const
{
    return m_ui->tabWidget;
}

// Takes down what the constructor and initMainWindow set up. The order matters: the settings are
// read from the form while it still exists, and the style manager goes last.
kor80::~kor80()
{
    // Done first, so that events sent during the teardown no longer pass through eventFilter of a
    // window being destroyed.
    qApp->removeEventFilter(this);
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        impostazioni->MainWindowSplitter = m_ui->splitter->sizes().toVector();
        impostazioni->SalvaImpostazioni();
    }
    // The notice function is cleared only if this window installed it, which a window that never
    // ran initMainWindow did not.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr(); messaggi && m_avvisoInstallato)
        messaggi->SetFunzioneDialogo(nullptr);
    // Each answerer is put back only if this window's own is still installed; one set later by
    // somebody else stays.
    if (ToolMgr::GetDialoghi() == &m_dialoghi)
        ToolMgr::SetDialoghi(m_dialoghiPrima);
    if (IDialoghiTabelle::Get() == &m_dialoghiTabelle)
        IDialoghiTabelle::Set(m_dialoghiTabellePrima);
    // Get never returns null, so the saved pointer may be the static null answerer. Setting that
    // again has the same effect as setting null.
    if (IDialoghiPrincipale::Get() == &m_dialoghiPrincipale)
        IDialoghiPrincipale::Set(m_dialoghiPrincipalePrima);
    KorCartMgr::SetDialogoCreaNuovaCartella(nullptr);
    KorCartMgr::SetDialogoNuovaCartella(nullptr);
    // The document windows go before the style manager they are registered with.
    if (m_windowManager) {
        // subWindowList returns a copy, so deleting windows does not disturb the loop. Deleting
        // sends no close event, so nothing is asked here; closeEvent is where modified documents
        // ask.
        for (QMdiSubWindow *finestra : m_ui->mdiArea->subWindowList())
            delete finestra;
    }
    uiStyleKorvel::destroyInstance();
}

void kor80::initMainWindow()
{
    // The window manager also serves as the mark that initialisation has run; a second call would
    // create every action, menu and connection again.
    if (m_windowManager)
        return;
    m_ui->retranslateUi(this);
    m_ui->mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ui->mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptDrops(true);
    // With drops refused by the central widget, Qt offers them to the main window, the nearest
    // parent that accepts them.
    centralWidget()->setAcceptDrops(false);
    // The first splitter pane is given the stretch factor, so it takes up the extra room when the
    // window grows.
    m_ui->splitter->setStretchFactor(0, 1);

    m_windowManager = new KDWindowMangager(m_ui->mdiArea, this);
    ToolMgr::SetWindowMangager(m_windowManager);
    connect(m_windowManager, &KDWindowMangager::korWindowCreated, this, &kor80::korWindowCreated);
    connect(
        m_windowManager, &KDWindowMangager::subWindowActivated, this, &kor80::subWindowActivated);
    IHelpPageViewer::SetFabbrica(
        [](QWidget *parent) -> IHelpPageViewer * { return new DlgHelpPageViewer(parent); });

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createMessagePane();

    retranslate();
    updateMenus();
    updateActions();
    updateUpdatesAction();

    m_fileMapper = new QSignalMapper(this);
    connect(m_fileMapper,
            &QSignalMapper::mappedString,
            this,
            QOverload<const QString &>::of(&kor80::open));

    const int altezzaMinima = style()->pixelMetric(QStyle::PM_SliderThickness);
    // A small minimum height lets the user drag the splitter until only a strip of the pane is
    // left.
    m_ui->infoWidget->setMinimumHeight(altezzaMinima);
    // A click must not make the browser load the link; it is delivered through anchorClicked to
    // openTopicHelp instead.
    m_ui->infoWidget->setOpenLinks(false);
    m_ui->infoWidget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                              | Qt::LinksAccessibleByKeyboard);
    // Registers the help icon with the document under a made-up address, so HTML shown there can
    // use it as an image without a file.
    m_ui->infoWidget->document()->addResource(
        QTextDocument::ImageResource,
        QUrl(QStringLiteral("mydata://help.png")),
        Pr2App::GetIcon(QStringLiteral("help")).pixmap(12, 12));
    connect(m_ui->infoWidget, &QTextBrowser::anchorClicked, this, &kor80::openTopicHelp);
    if (m_messagePane)
        m_messagePane->setMinimumHeight(altezzaMinima);

    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->SetFunzioneDialogo(&DlgAvvisaMessaggi::Avvisa);
        // Remembered so that the destructor knows it has to remove the function again.
        m_avvisoInstallato = true;
    }
    if (FindMgr *ricerche = ToolMgr::GetFindMgr())
        connect(ricerche, &FindMgr::MessageAdded, this, &kor80::openFindWindow);
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        connect(messaggi, &MsgMgr::MessageAdded, this, &kor80::showMessageInStatusBar);

    QFont grassetto = m_ui->tabWidget->font();
    grassetto.setWeight(75);
    m_ui->tabWidget->setFont(grassetto);
    uiStyleKorvel::instance()->setWidgetStyle(m_ui->tabWidget, QStringLiteral("tabWidget.qss"));

    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        const QRect desktop = QApplication::desktop()->geometry();
        // A stored rectangle is used only if it touches the present desktop. On a 1920 by 1080
        // desktop, one starting at x 2500 is ignored; the window would otherwise open out of
        // sight, for instance after a monitor was unplugged.
        if (impostazioni->MainWindowRect.isValid()
            && impostazioni->MainWindowRect.intersects(desktop)) {
            // The normal geometry is set before maximising, so that restoring the window returns
            // to it.
            setGeometry(impostazioni->MainWindowRect);
            if (impostazioni->MainWindowMassimizzata)
                setWindowState(windowState() | Qt::WindowMaximized);
        }
        const QVector<int> &dimensioni = impostazioni->MainWindowSplitter;
        // Needs exactly two positive sizes. A stored pair such as 600 and 0 is ignored, since it
        // would bring a pane back collapsed.
        if (dimensioni.size() == 2 && dimensioni.at(0) > 0 && dimensioni.at(1) > 0)
            m_ui->splitter->setSizes(dimensioni.toList());
    }
    uiStyleKorvel::instance()->setWidgetStyle(this, QStringLiteral("mainWindow.qss"));
    updateScreenshotShortcut();
    updateCaption();
}

// If no pane is created, m_messagePane stays unset, which is why its users test it first. This tab
// cannot be closed, unlike those of the find and debug panes.
void kor80::createMessagePane()
{
    QWidget *pannello = CreaPannelloMessaggi();
    if (!pannello)
        return;
    m_messagePane = pannello;
    m_ui->tabWidget->addTab(pannello, tr("Messages"));
    m_ui->tabWidget->setTabClosable(m_ui->tabWidget->indexOf(pannello), false);
}

void kor80::openInfoWindow()
{
    m_ui->tabWidget->setCurrentWidget(m_ui->tabInfo);
}

void kor80::openMessageWindow()
{
    if (m_messagePane)
        m_ui->tabWidget->setCurrentWidget(m_messagePane);
}

// Also connected to FindMgr::MessageAdded, so it can run many times during a search: an existing
// pane is reused, and the tab is switched only if another one is in front.
void kor80::openFindWindow()
{
    // A pane whose tab was closed goes later (KorTabWidget): it counts as gone now.
    if (m_findPane && m_ui->tabWidget->indexOf(m_findPane) < 0)
        m_findPane = nullptr;
    if (!m_findPane) {
        QWidget *pannello = CreaPannelloRicerca();
        if (!pannello)
            return;
        pannello->setMinimumHeight(style()->pixelMetric(QStyle::PM_SliderThickness));
        m_findPane = pannello;
        m_ui->tabWidget->addTab(pannello, tr("Find results"));
        m_ui->tabWidget->setTabClosable(m_ui->tabWidget->indexOf(pannello), true);
        updateFindList();
    }
    if (m_ui->tabWidget->currentWidget() != m_findPane)
        m_ui->tabWidget->setCurrentWidget(m_findPane);
}

void kor80::showDebugOutputWindow()
{
    // A pane whose tab was closed has index -1, so it does not count and a new one is created.
    if (m_debugPane && m_ui->tabWidget->indexOf(m_debugPane) >= 0)
        return;
    QWidget *pannello = CreaPannelloDebug();
    if (!pannello)
        return;
    pannello->setMinimumHeight(style()->pixelMetric(QStyle::PM_SliderThickness));
    m_debugPane = pannello;
    // The index is put back after the tab is added, so debug output does not take the user away
    // from the tab in use.
    const int corrente = m_ui->tabWidget->currentIndex();
    m_ui->tabWidget->addTab(pannello, tr("Debug output"));
    m_ui->tabWidget->setTabClosable(m_ui->tabWidget->indexOf(pannello), true);
    m_ui->tabWidget->setCurrentIndex(corrente);
}

void kor80::tileSubWindows()
{
    // QMdiArea tiles only visible windows, so hiding the start page first leaves the whole area to
    // the documents.
    if (m_startPage)
        m_startPage->hide();
    m_ui->mdiArea->tileSubWindows();
}

void kor80::showPrintPreviewWindow()
{
    if (QWidget *anteprima = DlgPrintPreview2::GetInstance()) {
        anteprima->show();
        anteprima->raise();
        anteprima->activateWindow();
    }
}

// The page is built only while there is none; otherwise the existing window is shown again and
// activated.
void kor80::showStartPageWindow(bool showMaximized)
{
    if (!m_startPage) {
        QWidget *pagina = CreaPaginaIniziale();
        QMdiSubWindow *finestra = m_ui->mdiArea->addSubWindow(pagina);
        finestra->setObjectName(QStringLiteral("startPage"));
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->setBackgroundRole(QPalette::Base);
        QPalette tavolozza = finestra->palette();
        tavolozza.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::white));
        finestra->setPalette(tavolozza);
        if (QAction *azione = AzionePaginaIniziale(pagina))
            AggiungiAzioneFinestra(azione);
        m_startPage = finestra;
    }
    if (showMaximized)
        m_startPage->showMaximized();
    else
        m_startPage->showNormal();
    m_ui->mdiArea->setActiveSubWindow(m_startPage);
}

void kor80::verifyScreenSize()
{
    QFont font = QApplication::font();
    const QScreen *schermo = QGuiApplication::primaryScreen();
    // A width of 1200 counts as a normal screen, 1199 as small. The width is in device-independent
    // pixels, so a 1920-pixel screen scaled by 2 reports 960 and gets the 12-point font. No
    // primary screen at all also counts as small.
    if (schermo && schermo->geometry().width() >= 1200) {
        qApp->setProperty("isSmallScreen", false);
    } else {
        qApp->setProperty("isSmallScreen", true);
        font.setPointSize(12);
    }
    QApplication::setFont(font);
}

void kor80::closeEvent(QCloseEvent *event)
{
    // The find dialog is asked first; if it refuses, the preview is not asked and the main window
    // stays open.
    if (!DlgFindAndReplace::CloseDialog() || !DlgPrintPreview2::CloseInstance()) {
        event->ignore();
        return;
    }
    // The windows of modified documents ask first: a Cancel there keeps every window.
    if (m_windowManager) {
        for (KorDataWindow *finestra : m_windowManager->korWindowList()) {
            KorCartella *cartella = finestra->GetCartella();
            QWidget *sotto = finestra->parentWidget();
            // The widget closed is the frame around the document window. Unmodified documents are
            // passed over in this loop, so a refusal comes before any of them has been closed.
            if (cartella && cartella->IsModificata() && sotto && !sotto->close()) {
                event->ignore();
                return;
            }
        }
        m_windowManager->closeAllKorWindows();
    }
    // Windows closed with WA_DeleteOnClose go at the next deferred delete.
    if (m_windowManager && !m_windowManager->korWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // Recorded only once the close is certain. The rectangle is kept up to date by moveEvent and
    // resizeEvent, and the destructor saves the settings.
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->MainWindowMassimizzata = isMaximized();
    event->accept();
}

bool kor80::event(QEvent *event)
{
    // A held message is not overwritten by the status tips of the widgets under the mouse.
    if (event->type() == QEvent::StatusTip && m_messageHoldTimer.isActive())
        return true;
    return QMainWindow::event(event);
}

void kor80::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    if (event->type() == QEvent::LocaleChange) {
        // The international settings are read again before the windows are refreshed; the other
        // way round they would be redrawn with the old ones.
        if (ImpostazioniInternazionali *internazionali = ImpostazioniInternazionali::Shared())
            internazionali->SetFromSystem();
        if (m_windowManager)
            m_windowManager->RifareVisualizzazione();
        return;
    }
    QMainWindow::changeEvent(event);
}

namespace {

// Tests the right and bottom edges against the width and height of the area. With 1920 by 1040
// available, an 800 by 600 window at 100, 100 reaches 900 and 700 and passes; at x 1300 it reaches
// 2100 and fails.
bool Contenuta(const QRect &g, const QRect &disponibile)
{
    return g.left() + g.width() <= disponibile.width()
           && g.top() + g.height() <= disponibile.height();
}

QRect AreaDisponibile(const QWidget *w)
{
    const QScreen *schermo = w->screen();
    // Without a screen the rectangle is empty, its width is 0, and moveEvent then stores nothing.
    return schermo ? schermo->availableGeometry() : QRect();
}

} // namespace

void kor80::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    const QRect disponibile = AreaDisponibile(this);
    const QRect g = geometry();
    // Both sizes must be smaller than the available area, so the geometry of a maximised window
    // does not replace the normal one. With 1920 by 1040 available, a window 1920 wide is not
    // stored.
    if (g.width() < disponibile.width() && g.height() < disponibile.height()
        && (Contenuta(g, disponibile) || isMinimized()))
        impostazioni->MainWindowRect = g;
}

void kor80::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    const QRect disponibile = AreaDisponibile(this);
    const QRect g = geometry();
    // The first resize has no valid old size and therefore does not count as a reduction.
    const QSize prima = event->oldSize();
    const bool ridotta =
        prima.isValid()
        && (event->size().width() < prima.width() || event->size().height() < prima.height());
    // A reduction in either direction is stored at once, such as 800 by 600 to 700 by 650, and so
    // is the return from maximised. Growth is stored only if neither side equals the available one
    // and the window fits, which leaves out maximising.
    if (ridotta && !isMinimized())
        impostazioni->MainWindowRect = g;
    else if (g.width() != disponibile.width() && g.height() != disponibile.height()
             && Contenuta(g, disponibile))
        impostazioni->MainWindowRect = g;
}

void kor80::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One page step per wheel event, however far the wheel turned; the slider keeps the value
        // within its own range. The event is accepted even without a slider, so Ctrl with the
        // wheel never scrolls.
        if (m_zoomSlider)
            m_zoomSlider->triggerAction(event->angleDelta().y() < 0
                                            ? QAbstractSlider::SliderPageStepSub
                                            : QAbstractSlider::SliderPageStepAdd);
        event->accept();
        return;
    }
    QMainWindow::wheelEvent(event);
}

// Installed on the application object, so it sees the events of every object in the main thread.
// Returning true consumes an event; the cases that break let it continue to its target.
bool kor80::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *tasto = static_cast<QKeyEvent *>(event);
        // Qt delivers a key press first to the native window object and then to the widget.
        // Testing for a widget keeps the reset from running for the window object too.
        if (tasto->key() == Qt::Key_0 && (tasto->modifiers() & Qt::ControlModifier)
            && watched->isWidgetType()) {
            SetZoom(100);
            zoomPercChanged();
        }
        break;
    }
    case QEvent::Gesture: {
        QWidget *attiva = QApplication::activeWindow();
        // A window with a direct child named PrintPreview is left to handle its own pinch.
        if (!attiva
            || attiva->findChild<QObject *>(QStringLiteral("PrintPreview"),
                                            Qt::FindDirectChildrenOnly))
            break;
        auto *gesto = static_cast<QGestureEvent *>(event);
        auto *pinch = static_cast<QPinchGesture *>(gesto->gesture(Qt::PinchGesture));
        if (!pinch || !(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
            break;
        const qreal f = pinch->totalScaleFactor();
        // Factors from 0.98 to 1 are ignored, so small tremors of the fingers do not shrink the
        // view.
        if (f < 0.98 || f > 1) {
            const int zoom = GetZoom();
            // The extra 1 guarantees a change after truncation: at 40, 2 % more gives 40.8, which
            // would be cut back to 40, while 41.8 becomes 41. From 100 a step leads to 103 or 97.
            SetZoom(f >= 1 ? int(zoom * 1.02 + 1) : int(zoom * 0.98 - 1));
            zoomPercChanged();
        }
        gesto->accept();
        return true;
    }
    case QEvent::FileOpen:
        // The system's request to open a file is addressed to the application object; it is
        // consumed here once open has been called.
        if (watched == qApp) {
            open(static_cast<QFileOpenEvent *>(event)->file());
            return true;
        }
        break;
    case QEvent::ApplicationStateChange:
        // The find dialog does not stay up when the user switches to another application.
        if (watched == qApp && QGuiApplication::applicationState() != Qt::ApplicationActive
            && DlgFindAndReplace::Istanza())
            DlgFindAndReplace::CloseDialog();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A missing font folder is not an error. A font that cannot be loaded gives a negative id, is
// reported as a debug message if there is a message manager, and does not stop the others.
void kor80::LoadFonts()
{
    const QDir cartella(Pr2App::GetPath(Pr2App::PATH_FONTS));
    if (!cartella.exists())
        return;
    const QFileInfoList fonts =
        cartella.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.ttc")}, QDir::Files);
    for (const QFileInfo &font : fonts) {
        const int risultato = QFontDatabase::addApplicationFont(font.absoluteFilePath());
        if (risultato < 0) {
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                messaggi->AggiungiMsgDebug(QStringLiteral("could not load font ")
                                           + font.absoluteFilePath() + QStringLiteral(", error: ")
                                           + QString::number(risultato));
        }
    }
}

namespace {

QSettings *s_logProcesso = nullptr;

} // namespace

// Only the pointer is kept, so the log must outlive its use here. Setting null goes back to the
// application's own log.
void kor80::SetLogProcesso(QSettings *log)
{
    s_logProcesso = log;
}

// The log set by SetLogProcesso comes first, then the application's. The result is null when there
// is no application object, so callers have to test it.
QSettings *kor80::LogProcesso()
{
    if (s_logProcesso)
        return s_logProcesso;
    Pr2App *app = ToolMgr::GetPr2App();
    return app ? app->GetRunningProcessLog() : nullptr;
}
