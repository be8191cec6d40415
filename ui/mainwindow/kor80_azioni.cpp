// The main window's actions, menus, tool bars, status bar and texts, and the
// commands it forwards to the current document window.
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "system/textdef.h"
#include "ui/dialog/menucomposizionipreferite.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/uistylekorvel.h"
#include "ui/mainwindow/kor80.h"
#include "ui_kor80.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Makes the small solid square shown beside an entry of the colour menus. The colour should be a
// valid one: addColorEntry swaps an invalid "no colour" for a palette colour before it calls this.
QPixmap PixmapColore(const QColor &colore)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(colore);
    return pixmap;
}

} // namespace

// Creates one action, stores it in the member passed by reference and returns the same pointer, so
// a call can also be used inside an expression. The action's parent is the main window: that
// decides its lifetime, and it lets Azione find it among the direct children. No text is set here;
// the texts come from retranslate and the methods it calls, so that they can change with the
// language.
QAction *kor80::NuovaAzione(QAction *&azione,
                            const char *icona,
                            void (kor80::*slot)(),
                            QKeySequence::StandardKey tasto)
{
    azione = new QAction(this);
    // Icon, shortcut and slot are optional and tested one by one. A null icon name leaves the
    // action without a picture in menus.
    if (icona)
        azione->setIcon(Pr2App::GetIcon(QLatin1String(icona)));
    // setShortcuts with a standard key takes the whole list of bindings the platform has for it,
    // not just the first one.
    if (tasto != QKeySequence::UnknownKey)
        azione->setShortcuts(tasto);
    // A null slot is for actions whose target is another object or needs an argument. The caller
    // then has to make the connection itself, otherwise triggering the action does nothing.
    if (slot)
        connect(azione, &QAction::triggered, this, slot);
    return azione;
}

// Builds the actions, the zoom controls and the window action group. It has to run before
// createMenus, createToolBars and createStatusBar, which place these objects, and after m_ui and
// m_windowManager exist, because both are used as connection targets.
void kor80::createActions()
{
    NuovaAzione(m_actNew, "new", &kor80::newFile, QKeySequence::New);
    // open has two overloads, one without arguments and one taking a file name; QOverload<> picks
    // the first, which shows the file dialog.
    NuovaAzione(m_actOpen, "open", QOverload<>::of(&kor80::open), QKeySequence::Open);
    NuovaAzione(m_actClose, nullptr, &kor80::closeFile, QKeySequence::Close);
    // With widget context the menu still displays the key, but the key no longer fires this action
    // from anywhere in the window.
    m_actClose->setShortcutContext(Qt::WidgetShortcut);
    NuovaAzione(m_actCloseAll, nullptr, &kor80::closeAll);
    NuovaAzione(m_actFileProperties, "file_properties", &kor80::fileProperties);
    NuovaAzione(m_actSave, "save", &kor80::save, QKeySequence::Save);
    NuovaAzione(m_actSaveAs, nullptr, &kor80::saveAs, QKeySequence::SaveAs);
    NuovaAzione(m_actSaveAll, nullptr, &kor80::saveAll);
    NuovaAzione(m_actExportPdf, "pdfex", &kor80::exportPdf);
    NuovaAzione(m_actPageSetup, "page_setup", &kor80::pageSetup);
    NuovaAzione(m_actPrint, "print", &kor80::print, QKeySequence::Print);
    NuovaAzione(m_actPrintAsPdf, "pdfex", &kor80::printAsPdf);
    NuovaAzione(m_actPreview, "preview", &kor80::preview);
    NuovaAzione(m_actSendEmail, "sendbyemail", &kor80::sendEmail);
    NuovaAzione(m_actOpenContainingFolder, nullptr, &kor80::openContainingFolder);
    NuovaAzione(m_actClearRecent, nullptr, &kor80::clearRecentFileList);
    NuovaAzione(m_actAddToFavorites, nullptr, &kor80::addCurrentFileToFavorites);
    NuovaAzione(m_actEditFavorites, nullptr, &kor80::manageFavoritesFiles);
    // The quit action gets no slot of the main window. It closes the application's windows
    // instead, so every window receives its close event and can still refuse, which a direct quit
    // would not allow.
    NuovaAzione(m_actExit, nullptr, nullptr, QKeySequence::Quit);
    m_actExit->setMenuRole(QAction::QuitRole);
    connect(m_actExit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    NuovaAzione(m_actUndo, "undo", &kor80::undo);
    NuovaAzione(m_actRedo, "redo", &kor80::redo);
    NuovaAzione(m_actCut, "cut", &kor80::cut);
    NuovaAzione(m_actCopy, "copy", &kor80::copy);
    NuovaAzione(m_actPaste, "paste", &kor80::paste);
    NuovaAzione(m_actCopyFromAbove, "ricopia", &kor80::copyFromAbove);
    NuovaAzione(m_actAddRow, "rigaadd", &kor80::addOneRow);
    // Two shortcuts, shown on the action; the table page binds the same keys
    // window-wide, so here they act only in the action's own widget.
    m_actAddRow->setShortcuts(
        {QKeySequence(Qt::CTRL + Qt::Key_Enter), QKeySequence(Qt::CTRL + Qt::Key_Return)});
    m_actAddRow->setShortcutContext(Qt::WidgetShortcut);
    NuovaAzione(m_actBold, nullptr, &kor80::setStyleBold);
    m_actBold->setCheckable(true);
    // The highlight and font colour actions hand themselves to setMarkDetail, which needs to know
    // which action was used, so they are connected through lambdas. The lambda captures a copy of
    // the pointer, not the member.
    QAction *evidenzia = NuovaAzione(m_actHighlightColor, nullptr, nullptr);
    connect(evidenzia, &QAction::triggered, this, [this, evidenzia] { setMarkDetail(evidenzia); });
    m_actHighlightColor->setIcon(uiStyleKorvel::rowHighlightIcon(QColor()));
    // The "type" and "color" properties are how a colour action describes itself: type is
    // "highlight" or "font", color is a colour name, or empty for no colour. Entries made by
    // addColorEntry carry the same two properties, so setMarkDetail can be called with either kind
    // of action.
    m_actHighlightColor->setProperty("type", QStringLiteral("highlight"));
    m_actHighlightColor->setProperty("color", QString());
    QAction *carattere = NuovaAzione(m_actFontColor, nullptr, nullptr);
    connect(carattere, &QAction::triggered, this, [this, carattere] { setMarkDetail(carattere); });
    m_actFontColor->setIcon(uiStyleKorvel::textColorIcon(QColor()));
    m_actFontColor->setProperty("type", QStringLiteral("font"));
    m_actFontColor->setProperty("color", QString());
    NuovaAzione(m_actRecheck, "rectutto", &kor80::recheckAccounting);
    m_actRecheck->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F9));
    NuovaAzione(m_actFind, "find", &kor80::find);
    NuovaAzione(m_actFindNext, "findnext", &kor80::findNext);
    NuovaAzione(m_actUpdates, nullptr, &kor80::openUpdatePage);
    NuovaAzione(m_actColumnsSetup, "campi", &kor80::setupFields);
    NuovaAzione(m_actFileInfo, nullptr, &kor80::fileInfo);
    NuovaAzione(m_actAddFunctionalities, nullptr, &kor80::addFunctionalities);
    NuovaAzione(m_actCreateFileCopy, nullptr, &kor80::createFileCopy);
    NuovaAzione(m_actConvertFile, nullptr, &kor80::convertFile);
    NuovaAzione(m_actFileMerge, nullptr, &kor80::fileMerge);
    NuovaAzione(m_actProgramOptions, "properties", &kor80::changeProgramOptions);
    // On macOS Qt may move an action to the application menu because of its text, and words like
    // "options" are among those it looks for. NoRole keeps this one in the Tools menu, where
    // updateToolsMenu puts it.
    m_actProgramOptions->setMenuRole(QAction::NoRole);
    NuovaAzione(m_actNewWindow, nullptr, &kor80::newWindows);
    NuovaAzione(m_actTile, nullptr, &kor80::tileSubWindows);
    NuovaAzione(m_actCascade, "cascadewin", nullptr);
    connect(m_actCascade, &QAction::triggered, m_ui->mdiArea, &QMdiArea::cascadeSubWindows);
    // There are two "next window" actions: this one for the Window menu, and m_actNextWindowBar
    // for the tool bar, which also carries the list of windows as its menu. Both show the same
    // key, so this one is limited to widget context. If both were active window-wide, Qt would
    // find the key ambiguous and trigger neither.
    NuovaAzione(m_actNextWindow, "nextwin", nullptr, QKeySequence::NextChild);
    m_actNextWindow->setShortcutContext(Qt::WidgetShortcut);
    connect(m_actNextWindow,
            &QAction::triggered,
            m_windowManager,
            &KDWindowMangager::activateNextKorWindow);
    NuovaAzione(m_actNextWindowBar, "nextwin", nullptr, QKeySequence::NextChild);
    connect(m_actNextWindowBar,
            &QAction::triggered,
            m_windowManager,
            &KDWindowMangager::activateNextKorWindow);
    NuovaAzione(m_actPreviousWindow, "prevwin", nullptr, QKeySequence::PreviousChild);
    m_actPreviousWindow->setShortcutContext(Qt::WidgetShortcut);
    connect(m_actPreviousWindow,
            &QAction::triggered,
            m_windowManager,
            &KDWindowMangager::activatePreviousKorWindow);
    // The three message actions are connected to the message manager and not to the window.
    // Without a manager they exist and can be placed in menus, but do nothing.
    NuovaAzione(m_actWarningMessages, nullptr, nullptr);
    m_actWarningMessages->setCheckable(true);
    NuovaAzione(m_actAcousticSignal, nullptr, nullptr);
    m_actAcousticSignal->setCheckable(true);
    NuovaAzione(m_actClearMessages, nullptr, nullptr);
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        // The current state is read before the connections are made, so setting the initial check
        // marks does not write back to the manager.
        m_actWarningMessages->setChecked(messaggi->IsMsgDisplay());
        m_actAcousticSignal->setChecked(messaggi->IsSuonoOn());
        // The check mark and the manager follow each other in both directions. This does not go
        // round in circles, because QAction emits toggled only when the checked state really
        // changes.
        connect(m_actWarningMessages, &QAction::toggled, messaggi, &MsgMgr::SetMsgDisplay);
        connect(m_actAcousticSignal, &QAction::toggled, messaggi, &MsgMgr::SetSuonoOn);
        // The manager is also the context object of the lambda, so the connection disappears
        // together with it and the captured pointer is not used after that.
        connect(m_actClearMessages, &QAction::triggered, messaggi, [messaggi] {
            messaggi->ClearList();
        });
        connect(messaggi, &MsgMgr::MsgDisplayChanged, m_actWarningMessages, &QAction::setChecked);
        connect(messaggi, &MsgMgr::SuonoOnChanged, m_actAcousticSignal, &QAction::setChecked);
    }
    // showStartPageWindow is overloaded, so the cast selects the version without arguments whose
    // type matches the slot parameter.
    NuovaAzione(
        m_actStartPage, nullptr, static_cast<void (kor80::*)()>(&kor80::showStartPageWindow));
    NuovaAzione(m_actPreviewWindow, nullptr, &kor80::showPrintPreviewWindow);
    NuovaAzione(m_actUserGuide, "help", &kor80::help, QKeySequence::HelpContents);
    NuovaAzione(m_actShortcuts, nullptr, &kor80::openShortcutHelp);
    NuovaAzione(m_actCheckUpdates, nullptr, &kor80::updateProgramVersion);
    NuovaAzione(m_actSupport, nullptr, &kor80::openSupportPage);
    NuovaAzione(m_actAbout, nullptr, &kor80::about);
    m_actAbout->setMenuRole(QAction::AboutRole);
    // Both actions are created inside the braced list, which is evaluated from left to right; when
    // the loop body starts, m_actZoomIn and m_actZoomOut are already set. zoomPercChanged receives
    // the object that caused the change, here the action and further down the edit field.
    for (QAction *zoom : {NuovaAzione(m_actZoomIn, "zoomin", nullptr),
                          NuovaAzione(m_actZoomOut, "zoomout", nullptr)})
        connect(zoom, &QAction::triggered, this, [this, zoom] { zoomPercChanged(zoom); });

    uiStyleKorvel::instance()->setActionStyle(
        m_actBold, AppText(AppText::ICON_BOLD_TEXT).GetText(), 75, 0, false);
    // Both colour actions must exist by now, because fillColorMenu compares its argument with
    // m_actFontColor to decide which menu to build.
    fillColorMenu(m_actHighlightColor);
    fillColorMenu(m_actFontColor);

    m_zoomSlider = new QSlider(Qt::Horizontal, this);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    // With tracking on, valueChanged arrives while the handle is being dragged, so
    // zoomSliderChanged runs during the movement and not only on release.
    m_zoomSlider->setTracking(true);
    // The slider takes the focus with the Tab key but not with a click, so using the mouse on it
    // leaves the focus in the document.
    m_zoomSlider->setFocusPolicy(Qt::TabFocus);
    m_zoomSlider->setMaximumWidth(100);
    // The range and the tick interval belong together: from 20 in steps of 80 the ticks fall on
    // 20, 100 and 180, which puts 100 exactly in the middle. If one of the values changes, the
    // others should be checked.
    m_zoomSlider->setRange(20, 180);
    m_zoomSlider->setTickInterval(80);
    m_zoomSlider->setTickPosition(QSlider::TicksAbove);
    m_zoomEditor = new QLineEdit(this);
    m_zoomEditor->setObjectName(QStringLiteral("zoomEditor"));
    // In this mask a 0 stands for an optional digit, so "80 %" is as acceptable as "120 %". The
    // mask allows up to 999, more than the slider's 180, so the range is not enforced here.
    m_zoomEditor->setInputMask(QStringLiteral("000 %"));
    m_zoomEditor->setAlignment(Qt::AlignCenter);
    // Just wide enough for the mask text in the application font, plus 20 pixels for frame and
    // margins.
    m_zoomEditor->setMaximumWidth(
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("000 %")) + 20);
    connect(m_zoomEditor, &QLineEdit::editingFinished, this, [this, campo = m_zoomEditor] {
        zoomPercChanged(campo);
    });
    connect(m_zoomSlider, &QSlider::valueChanged, this, &kor80::zoomSliderChanged);
    // The zoom field follows the program settings: changeProgramOptions and openDevelopperTab emit
    // ImpostazioniChanged once their dialog is accepted.
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        connect(
            impostazioni, &ImpostazioniBase::ImpostazioniChanged, this, &kor80::updateZoomEditor);
    // First fill, done by hand because no signal has been emitted yet.
    updateZoomEditor();

    // The actions are brought up to date when a long operation starts and again when it ends, the
    // two moments at which IsOperazioneInCorso can change its answer.
    if (WaitTool *attesa = ToolMgr::GetWaitTool()) {
        connect(attesa, &WaitTool::started, this, &kor80::updateActions);
        connect(attesa, &WaitTool::finished, this, &kor80::updateActions);
    }
    m_windowActions = new QActionGroup(this);
    // Exclusive, so that at most one window action is checked at a time; AggiungiAzioneFinestra
    // puts the window actions into this group.
    m_windowActions->setExclusive(true);
}

// Creates the menus once. Window and Help get their fixed entries here, while File, Tools, Recent
// files and Favorite files are refilled just before they open. The menu bar itself is put together
// by updateMenus. It needs the actions from createActions.
void kor80::createMenus()
{
    m_fileMenu = new QMenu(menuBar());
    m_recentFilesMenu = new QMenu(m_fileMenu);
    m_favoriteFilesMenu = new QMenu(m_fileMenu);
    m_toolsMenu = new QMenu(menuBar());
    m_menuPreferiti = new MenuComposizioniPreferite(menuBar());
    m_windowMenu = new QMenu(menuBar());
    m_helpMenu = new QMenu(menuBar());
    m_windowListMenu = new QMenu(this);
    // The Apps menu is optional: it exists only if a factory was registered before this point.
    // Other code therefore tests m_menuApps before using it.
    if (const MenuAppsFinestra::Fabbrica &fabbrica = MenuAppsFinestra::GetFabbrica())
        m_menuApps = fabbrica(this);

    m_windowMenu->addAction(m_actNewWindow);
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({m_actTile, m_actCascade});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({m_actNextWindow, m_actPreviousWindow});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({m_actWarningMessages, m_actAcousticSignal, m_actClearMessages});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({m_actStartPage, m_actPreviewWindow});
    // This closing separator divides the fixed entries from the open windows, which
    // AggiungiAzioneFinestra appends below it. New fixed entries belong above this line.
    m_windowMenu->addSeparator();

    m_helpMenu->addActions({m_actUserGuide, m_actShortcuts});
    m_helpMenu->addSeparator();
    m_helpMenu->addActions({m_actCheckUpdates, m_actSupport});
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_actAbout);

    // The menu has to be attached before createToolBars, which then gives this action's button a
    // separate arrow for opening it.
    m_actNextWindowBar->setMenu(m_windowListMenu);

    // Rebuilding on aboutToShow means that changes in the current window, the settings or the file
    // lists need no notification to these menus: they read the state at the moment they open.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &kor80::updateFileMenu);
    connect(m_recentFilesMenu, &QMenu::aboutToShow, this, &kor80::updateRecentFilesMenu);
    connect(m_favoriteFilesMenu, &QMenu::aboutToShow, this, &kor80::updateFavoriteFilesMenu);
    connect(m_toolsMenu, &QMenu::aboutToShow, this, &kor80::updateToolsMenu);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &kor80::updateWindowMenu);
    // Filled once in advance as well, because Qt activates an action's shortcut only after the
    // action has been added to a widget or menu. Save as, for example, sits in the File menu and
    // on no tool bar, so its key would otherwise wait for the first opening of the menu.
    updateFileMenu();
    updateToolsMenu();
}

// Fills the main tool bar with the same action objects the menus use, so enabled and checked
// states stay equal in both places, and then builds the cell edit bar. The icons and menus of the
// actions must already be set.
void kor80::createToolBars()
{
    m_ui->mainToolBar->addActions({m_actNew, m_actOpen, m_actSave, m_actExportPdf});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addActions({m_actPrint, m_actPreview});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addActions({m_actCut, m_actCopy, m_actPaste});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addActions({m_actUndo, m_actRedo});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addActions(
        {m_actCopyFromAbove, m_actAddRow, m_actColumnsSetup, m_actRecheck});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addActions({m_actBold, m_actHighlightColor, m_actFontColor});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addActions({m_actFind, m_actFindNext});
    m_ui->mainToolBar->addSeparator();
    m_ui->mainToolBar->addAction(m_actNextWindowBar);
    // These three buttons do two things: a click on the button triggers the action, a click on the
    // arrow opens its menu. The tool bar creates the button when the action is added, so this can
    // only be done after addActions.
    for (QAction *colore : {m_actHighlightColor, m_actFontColor, m_actNextWindowBar}) {
        if (auto *pulsante =
                qobject_cast<QToolButton *>(m_ui->mainToolBar->widgetForAction(colore)))
            pulsante->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // The height follows the application font so that large fonts are not cut off: with a line
    // spacing of 16 pixels both fields become 26 high.
    const int altezza = QFontMetrics(QApplication::font()).lineSpacing() + 10;
    m_editBarCella = new QLineEdit(m_ui->cellEditBar);
    m_editBarCella->setObjectName(QStringLiteral("editBarCell"));
    // Read-only, unlike m_editBar next to it: this field can only be changed by the program.
    m_editBarCella->setReadOnly(true);
    m_editBarCella->setMaximumWidth(150);
    m_editBarCella->setFixedHeight(altezza);
    m_editBar = new KorLineEdit(m_ui->cellEditBar);
    m_editBar->setObjectName(QStringLiteral("editBar"));
    m_editBar->setFixedHeight(altezza);
    m_editBar->addToolButton(1);
    m_editBar->addToolButton(0);
    m_editBar->setButtonsOnRight(false);
    m_ui->cellEditBar->addWidget(m_editBarCella);
    m_ui->cellEditBar->addWidget(m_editBar);
}

// Builds the status bar from left to right: the progress widget on the left, then the permanent
// widgets on the right in the order they are added. The zoom actions, slider and field come from
// createActions, which must have run.
void kor80::createStatusBar()
{
    // The progress widget may be missing, hence the test. It stays hidden until the wait tool
    // reports a started operation.
    m_progress = CreaWidgetProgresso();
    if (m_progress) {
        statusBar()->addWidget(m_progress);
        m_progress->hide();
    }
    m_statusLabel = new QLabel(statusBar());
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusBar()->addPermanentWidget(m_statusLabel);
    // Empty labels of fixed width, used as spacers between the message text and the zoom controls.
    // The wider one is added only if the window is more than 200 pixels wide at the moment this
    // method runs; it is not reconsidered on resize.
    auto *vuota = new QLabel(statusBar());
    vuota->setFixedWidth(50);
    statusBar()->addPermanentWidget(vuota);
    if (width() > 200) {
        auto *larga = new QLabel(statusBar());
        larga->setFixedWidth(150);
        statusBar()->addPermanentWidget(larga);
    }
    // The order of the list matters. Zoom out is placed first and followed by the slider, then
    // comes zoom in, so the slider ends up between its two buttons.
    for (QAction *zoom : {m_actZoomOut, m_actZoomIn}) {
        auto *pulsante = new QToolButton(statusBar());
        pulsante->setDefaultAction(zoom);
        pulsante->setAutoRaise(true);
        pulsante->setCursor(Qt::PointingHandCursor);
        statusBar()->addPermanentWidget(pulsante);
        if (zoom == m_actZoomOut)
            statusBar()->addPermanentWidget(m_zoomSlider);
    }
    statusBar()->addPermanentWidget(m_zoomEditor);
    // On a small screen the bar is reduced to zero height and not removed, so its widgets still
    // exist for the code that updates them.
    if (qApp->property("isSmallScreen").toBool())
        statusBar()->setMaximumHeight(0);

    if (WaitTool *attesa = ToolMgr::GetWaitTool()) {
        // The progress display is driven only by the wait tool's signals. Commands such as
        // ApriFile open a WaitToolGuard and do not touch the widget themselves.
        connect(attesa, &WaitTool::started, this, &kor80::progressBarShowDelayed);
        connect(attesa, &WaitTool::stateChanged, this, &kor80::progressBarUpdate);
        connect(attesa, &WaitTool::finished, this, &kor80::progressBarHide);
    }
}

// Sets the texts again in the current language, for the first time and after a change of language.
// An action or menu added elsewhere in this class needs its line here too, or it stays without
// text.
void kor80::retranslate()
{
    // m_actNew is the first action createActions makes, so a null pointer means that nothing has
    // been built yet. Past this test the menus are used without checks, so createMenus must have
    // run as well.
    if (!m_actNew)
        return;
    m_ui->retranslateUi(this);
    const QString nomeApplicazione = CProgrVersion::GetProgramLongName();
    m_fileMenu->setTitle(tr("&File"));
    m_recentFilesMenu->setTitle(tr("Recent files"));
    m_favoriteFilesMenu->setTitle(tr("&Favorite files"));
    m_toolsMenu->setTitle(tr("&Tools"));
    m_menuPreferiti->setTitle(tr("Fav&orites"));
    if (m_menuApps)
        m_menuApps->GetMenu()->setTitle(tr("&Apps"));
    m_windowMenu->setTitle(tr("&Window"));
    m_helpMenu->setTitle(tr("&Help"));

    m_actNew->setText(tr("&New..."));
    m_actOpen->setText(tr("&Open..."));
    m_actClose->setText(tr("&Close"));
    m_actCloseAll->setText(tr("Close &all"));
    m_actFileProperties->setText(tr("&File and accounting properties..."));
    m_actSave->setText(tr("&Save"));
    m_actSaveAs->setText(tr("Save &as..."));
    m_actSaveAll->setText(tr("Sa&ve all"));
    m_actExportPdf->setText(AppText(AppText::SALVA_FILE_PDF).GetText());
    m_actPageSetup->setText(tr("Page set&up..."));
    m_actPrint->setText(tr("&Print..."));
    m_actPrintAsPdf->setText(tr("Create P&df..."));
    m_actPreview->setText(tr("Print p&review..."));
    m_actSendEmail->setText(tr("Send file via &Email..."));
    m_actOpenContainingFolder->setText(tr("&Open file location"));
    m_actClearRecent->setText(tr("&Clear list recent files"));
    m_actAddToFavorites->setText(tr("&Add to favorites"));
    m_actEditFavorites->setText(tr("&Edit list favorites..."));
    m_actExit->setText(tr("E&xit"));
    m_actCut->setText(tr("Cut"));
    m_actCopy->setText(tr("Copy"));
    m_actPaste->setText(tr("Paste"));
    m_actCopyFromAbove->setText(tr("Copy from above"));
    m_actAddRow->setText(tr("Add row"));
    m_actBold->setText(tr("Bold"));
    // Repeated after setText because the letter drawn for bold comes from a translated text and
    // can differ between languages.
    uiStyleKorvel::instance()->setActionStyle(
        m_actBold, AppText(AppText::ICON_BOLD_TEXT).GetText(), 75, 0, false);
    m_actRecheck->setText(tr("&Recheck accounting"));
    m_actFind->setText(tr("Find..."));
    m_actFindNext->setText(tr("Find next"));
    // The default goes in only while the action has no text, so a text set elsewhere survives. As
    // a result, a change of language does not replace the text that is already there.
    if (m_actUpdates->text().isEmpty())
        m_actUpdates->setText(tr("Updates available"));
    m_actUpdates->setToolTip(tr("Show available updates for %1").arg(nomeApplicazione));
    m_actColumnsSetup->setText(tr("Columns setup..."));
    m_actFileInfo->setText(tr("File &info"));
    m_actAddFunctionalities->setText(tr("Add ne&w functionalities..."));
    m_actCreateFileCopy->setText(tr("&Create file copy..."));
    m_actConvertFile->setText(tr("C&onvert to new file..."));
    m_actFileMerge->setText(tr("Merge &file..."));
    m_actProgramOptions->setText(tr("&Program options..."));
    m_actNewWindow->setText(tr("&New window"));
    m_actTile->setText(tr("&Tile"));
    m_actCascade->setText(tr("&Cascade"));
    m_actNextWindow->setText(tr("Ne&xt window"));
    m_actNextWindowBar->setText(tr("Ne&xt window"));
    m_actPreviousWindow->setText(tr("&Previous window"));
    m_actWarningMessages->setText(tr("Warnin&g messages"));
    m_actAcousticSignal->setText(tr("&Acoustic signal"));
    m_actClearMessages->setText(tr("C&lear messages"));
    m_actStartPage->setText(tr("&Start page"));
    m_actPreviewWindow->setText(tr("&Preview window"));
    m_actUserGuide->setText(tr("&User's guide"));
    m_actShortcuts->setText(tr("&Keyboard shortcuts"));
    m_actCheckUpdates->setText(tr("&Check for updates..."));
    m_actSupport->setText(tr("&Support center"));
    m_actAbout->setText(tr("&About %1").arg(nomeApplicazione));
    if (m_actZoomIn) {
        m_actZoomIn->setText(tr("Zoom +"));
        m_actZoomOut->setText(tr("Zoom -"));
    }
    // The colour menus are rebuilt because their entries hold translated names. This also sets the
    // text of the two actions, which is why they are missing from the list above.
    fillColorMenu(m_actHighlightColor);
    fillColorMenu(m_actFontColor);
    // The pane may exist without being in the tab widget at the moment; indexOf then gives -1 and
    // setTabText ignores it.
    if (m_findPane)
        m_ui->tabWidget->setTabText(m_ui->tabWidget->indexOf(m_findPane), tr("Find results"));
    updateMessageListLabel();
    // Undo and redo get no text above: they are left to this call.
    updateUndoRedoActions();
}

// Builds the drop-down menu of the highlight or font colour action. It can be called again at
// will: the menu object is created once and reused, only its entries are replaced.
void kor80::fillColorMenu(QAction *action)
{
    QMenu *menu = action->menu();
    if (!menu) {
        menu = new QMenu(this);
        action->setMenu(menu);
    }
    // Clearing deletes the old entries, since addColorEntry gives them this menu as parent; their
    // connections go with them, so repeated calls do not pile up.
    menu->clear();
    QString tipo;
    // An action other than m_actFontColor is treated as the highlight action. The two menus differ
    // in their first entries: "Automatic" and white for the font, "No color" and yellow for the
    // highlight. Green and red are common to both.
    if (action == m_actFontColor) {
        action->setText(tr("Set font color"));
        tipo = QStringLiteral("font");
        addColorEntry(menu, tr("Automatic"), QColor(), tipo);
        menu->addSeparator();
        addColorEntry(menu, tr("White"), QColor(Qt::white), tipo);
    } else {
        action->setText(tr("Set highlight color"));
        tipo = QStringLiteral("highlight");
        addColorEntry(menu, tr("No color"), QColor(), tipo);
        menu->addSeparator();
        addColorEntry(menu, tr("Yellow"), QColor(Qt::yellow), tipo);
    }
    // The type is also written on the action itself, so the button and the entries of its menu
    // agree.
    action->setProperty("type", tipo);
    addColorEntry(menu, tr("Green"), QColor(Qt::green), tipo);
    addColorEntry(menu, tr("Red"), QColor(Qt::red), tipo);
    menu->addSeparator();
    QAction *altri = menu->addAction(tr("More colors..."));
    // Only the type is set here, because the colour is not known until the user has picked one.
    // colorChange gets the entry itself and can read from it which kind of colour is meant.
    altri->setProperty("type", tipo);
    connect(altri, &QAction::triggered, this, [this, altri] { colorChange(altri); });
    menu->addSeparator();
    QAction *prossimo = menu->addAction(tr("&Go to next"));
    connect(prossimo, &QAction::triggered, this, &kor80::findNextMark);
}

// Adds one colour to a menu. The swatch and the stored value are kept apart: for "no colour" the
// swatch shows what the user will see, while the property stays empty.
void kor80::addColorEntry(QMenu *menu,
                          const QString &text,
                          const QColor &color,
                          const QString &type)
{
    QColor campione = color;
    // An invalid colour stands for "none". "Automatic" of type "font" shows the palette's text
    // colour, and "No color" of type "highlight" shows the background colour.
    if (!campione.isValid())
        campione = type == QLatin1String("font") ? palette().color(QPalette::WindowText)
                                                 : palette().color(QPalette::Base);
    auto *voce = new QAction(QIcon(PixmapColore(campione)), text, menu);
    // The original colour is stored, not the sample: yellow gives "#ffff00", an invalid colour
    // gives an empty string. Storing the sample would turn "Automatic" into a fixed colour.
    voce->setProperty("color", color.isValid() ? color.name() : QString());
    voce->setProperty("type", type);
    connect(voce, &QAction::triggered, this, [this, voce] { setMarkDetail(voce); });
    menu->addAction(voce);
}

// Rebuilds the File menu for the current window. Entries that need a document are left out without
// one, not just disabled.
void kor80::updateFileMenu()
{
    KorDataWindow *finestra = currentWindow();
    // The window refreshes its actions first, so the menu opens with states that fit the document
    // as it is now.
    if (finestra)
        finestra->AggiornaActions();
    // This only takes the actions out of the menu. They belong to the main window and not to the
    // menu, so they can be added again below.
    m_fileMenu->clear();
    m_fileMenu->addActions({m_actNew, m_actOpen, m_actClose, m_actCloseAll});
    m_fileMenu->addSeparator();
    if (finestra) {
        m_fileMenu->addAction(m_actFileProperties);
        m_fileMenu->addSeparator();
    }
    m_fileMenu->addActions({m_actSave, m_actSaveAs, m_actSaveAll});
    m_fileMenu->addSeparator();
    if (finestra) {
        const QList<QAction *> azioni = finestra->ListaAzioniMenuFile();
        m_fileMenu->addActions(azioni);
        m_fileMenu->addSeparator();
        m_fileMenu->addActions({m_actPageSetup, m_actPrint, m_actPrintAsPdf, m_actPreview});
    }
    // Without a window this separator directly follows the previous one. QMenu shows neighbouring
    // separators as one, so no double line appears.
    m_fileMenu->addSeparator();
    if (finestra) {
        m_fileMenu->addActions({m_actSendEmail, m_actOpenContainingFolder});
        m_fileMenu->addSeparator();
    }
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // The recent files entry disappears only when the settings exist and switch it off; without
    // settings it is shown.
    if (!impostazioni || impostazioni->RecentUsedFileList)
        m_fileMenu->addMenu(m_recentFilesMenu);
    m_fileMenu->addMenu(m_favoriteFilesMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_actExit);
}

// Same scheme as updateFileMenu: the document commands appear only with a current window, while
// the program options are there in either case.
void kor80::updateToolsMenu()
{
    m_toolsMenu->clear();
    if (currentWindow()) {
        m_toolsMenu->addAction(m_actFileInfo);
        m_toolsMenu->addSeparator();
        m_toolsMenu->addActions({m_actAddFunctionalities, m_actCreateFileCopy, m_actConvertFile});
        m_toolsMenu->addSeparator();
        m_toolsMenu->addAction(m_actFileMerge);
        m_toolsMenu->addSeparator();
    }
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // The developer entries need three things: an Apps menu, available settings and the developer
    // option switched on. The separator is added only if there are entries to separate.
    if (m_menuApps && impostazioni && impostazioni->EnableDeveloperOptions) {
        const QList<QAction *> sviluppo = m_menuApps->AzioniSviluppo();
        if (!sviluppo.isEmpty()) {
            m_toolsMenu->addActions(sviluppo);
            m_toolsMenu->addSeparator();
        }
    }
    m_toolsMenu->addAction(m_actProgramOptions);
}

// Puts the menu bar together again, for example when the current window changes. The order is
// File, the window's view menus, Tools, the window's own menus, Favorites, Apps, the test menu,
// Window, Help; the parts that do not apply are skipped.
void kor80::updateMenus()
{
    // Can be called before createMenus, through SetMenuTest for instance; there is nothing to
    // arrange then.
    if (!m_fileMenu)
        return;
    KorDataWindow *finestra = currentWindow();
    // Clearing the bar removes the menus from it but does not delete them, so the same objects can
    // be added again.
    menuBar()->clear();
    menuBar()->addMenu(m_fileMenu);
    if (finestra) {
        for (QMenu *menu : finestra->ListaMenuVista())
            menuBar()->addMenu(menu);
    }
    menuBar()->addMenu(m_toolsMenu);
    // The window is passed on even when it is null, so that the favourites menu does not keep
    // pointing to the previous one. It has to happen before HasPreferiti is asked.
    m_menuPreferiti->SetDataWindow(finestra);
    if (finestra) {
        for (QMenu *menu : finestra->ListaMenu())
            menuBar()->addMenu(menu);
        if (m_menuPreferiti->HasPreferiti())
            menuBar()->addMenu(m_menuPreferiti);
    }
    if (m_menuApps) {
        m_menuApps->SetDataWindow(finestra);
        menuBar()->addMenu(m_menuApps->GetMenu());
    }
    if (m_menuTest)
        menuBar()->addMenu(m_menuTest);
    menuBar()->addMenu(m_windowMenu);
    menuBar()->addMenu(m_helpMenu);
}

// Stores an extra menu and shows it at once, between Apps and Window. A null pointer takes it out
// again.
void kor80::SetMenuTest(QMenu *menu)
{
    m_menuTest = menu;
    updateMenus();
}

// Adds one open window to the lists of windows. The same action object goes into the Window menu
// and the tool bar's drop-down, so the check mark is the same in both. createActions and
// createMenus must have run, because the group and the two menus are used without tests.
void kor80::AggiungiAzioneFinestra(QAction *azione)
{
    azione->setCheckable(true);
    m_windowActions->addAction(azione);
    m_windowMenu->addAction(azione);
    m_windowListMenu->addAction(azione);
}

// Finds an action by its visible text, either as it was set or as RimuoviAcceleratori returns it.
// The text is the translated one, so the answer depends on the current language, and null means no
// match.
QAction *kor80::Azione(const QString &testo) const
{
    // Only direct children are searched, so colour entries and file entries, which belong to their
    // menus, are not found. The first match wins: "Ne&xt window" is the text of two actions, and
    // m_actNextWindow, created first, is returned.
    for (QAction *azione : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (RimuoviAcceleratori(azione->text()) == testo || azione->text() == testo)
            return azione;
    }
    return nullptr;
}

// The document window that commands act on. Null is a normal answer, before the window manager
// exists or when it has no current document window, and callers have to test for it.
KorDataWindow *kor80::currentWindow() const
{
    return m_windowManager ? m_windowManager->currentKorWindow() : nullptr;
}

// True while the wait tool is active. Without a wait tool no operation counts as running.
bool kor80::IsOperazioneInCorso() const
{
    const WaitTool *attesa = ToolMgr::GetWaitTool();
    return attesa && attesa->IsActive();
}

// Forwarded to the current document window; nothing without one.
#define KOR80_INOLTRA(slot, chiamata)                                                              \
    void kor80::slot()                                                                             \
    {                                                                                              \
        if (KorDataWindow *finestra = currentWindow())                                             \
            finestra->chiamata;                                                                    \
    }

// Each line defines a complete slot. The second argument is pasted behind "finestra->", so it must
// be a full call with its parentheses, and a return value is dropped. The window is looked up at
// the moment of the call. A command that needs more than this one call, such as convertFile with
// its wait level and release, cannot be written in this form.
KOR80_INOLTRA(undo, Undo())
KOR80_INOLTRA(redo, Redo())
KOR80_INOLTRA(cut, EditCut())
KOR80_INOLTRA(copy, EditCopy())
KOR80_INOLTRA(paste, EditPaste())
KOR80_INOLTRA(selectAll, SelectAll())
KOR80_INOLTRA(copyFromAbove, CampoRiprendiDaSopra())
KOR80_INOLTRA(eseguiMacro, EseguiMacro())
KOR80_INOLTRA(addOneRow, RigheAddOne())
KOR80_INOLTRA(setStyleBold, StileSetBold())
KOR80_INOLTRA(setupFields, ListaCampiModifica())
KOR80_INOLTRA(recalculateAccounting, RicalcolaTotali())
KOR80_INOLTRA(recheckAccounting, RicontrollaContabilita())
KOR80_INOLTRA(find, TestoFind())
KOR80_INOLTRA(findNext, TestoFindNext())
KOR80_INOLTRA(findNextMark, FindNextMark())
KOR80_INOLTRA(fileProperties, ProprietaFileModifica(0))
KOR80_INOLTRA(fileInfo, FileInfoVisualizza())
KOR80_INOLTRA(fileMerge, UnisciFile())
KOR80_INOLTRA(addFunctionalities, AggiungiFunzionalita())
KOR80_INOLTRA(save, SalvaFile())
KOR80_INOLTRA(saveAs, SalvaFileConNome())
KOR80_INOLTRA(exportPdf, EsportaFilePdf())
KOR80_INOLTRA(pageSetup, FormatoPaginaModifica())
KOR80_INOLTRA(print, Stampa())
KOR80_INOLTRA(printAsPdf, StampaInPdf())
KOR80_INOLTRA(preview, Anteprima())
KOR80_INOLTRA(sendEmail, InviaFilePerMail())
KOR80_INOLTRA(openContainingFolder, ApriCartella())

#undef KOR80_INOLTRA
