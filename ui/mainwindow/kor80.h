#pragma once

#include "base/services/ifinestraprincipale.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/menuappsfinestra.h"

#include <QMainWindow>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class AddOnsUpdater;
class KDWindowMangager;
class KorDataWindow;
class KorLineEdit;
class MenuComposizioniPreferite;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QSettings;
class QShortcut;
class QSignalMapper;
class QSlider;
class QTabWidget;
class QTextBrowser;
class QToolButton;

// The program's main window: the document area with the document windows and
// the start page, the panes below it, the menus, the tool bars with the cell
// edit bar and the status bar with progress and zoom. It follows the active
// document window and forwards the commands to it.
namespace Ui {
class kor80;
}

class kor80 : public QMainWindow, public IFinestraPrincipale
{
    Q_OBJECT

public:
    kor80(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~kor80() override;

    // IFinestraPrincipale
    QWidget *GetWidget() override { return this; }
    void initMainWindow() override;
    void initWindow() { initMainWindow(); }
    void showStartPageWindow(bool showMaximized) override;
    bool open(const QString &fileName) override;
    QWidget *showKorCartella(KorCartella *cartella) override;

    KorDataWindow *showKorCartella(KorCartella *cartella, int dataId, int nrRiga = -1, int ncd = 0);

    KDWindowMangager *GetWindowManager() const { return m_windowManager; }

    // Opens the apps installation window for a local app file or an address,
    // after the user agreed; the extension system sets it. Without one the
    // request is answered as not available.
    using InstallatoreApps = std::function<void(const QUrl &url, QWidget *genitore)>;
    static void SetInstallatoreApps(InstallatoreApps installatore);
    QMdiArea *GetMdiArea() const;
    QTextBrowser *GetInfoWidget() const;
    QTabWidget *GetTabWidget() const;
    // Null when the start page is not shown.
    QMdiSubWindow *GetStartPage() const { return m_startPage; }
    QWidget *GetMessagePane() const { return m_messagePane; }
    QWidget *GetFindPane() const { return m_findPane; }
    QWidget *GetDebugPane() const { return m_debugPane; }
    QWidget *GetProgressWidget() const { return m_progress; }
    QLabel *GetStatusLabel() const { return m_statusLabel; }
    QLineEdit *GetZoomEditor() const { return m_zoomEditor; }
    QSlider *GetZoomSlider() const { return m_zoomSlider; }
    KorLineEdit *GetEditBarLineEdit() const { return m_editBar; }
    QMenu *GetFileMenu() const { return m_fileMenu; }
    QMenu *GetToolsMenu() const { return m_toolsMenu; }
    QMenu *GetWindowMenu() const { return m_windowMenu; }
    QMenu *GetRecentFilesMenu() const { return m_recentFilesMenu; }
    QMenu *GetFavoriteFilesMenu() const { return m_favoriteFilesMenu; }
    QMenu *GetWindowListMenu() const { return m_windowListMenu; }
    QActionGroup *GetWindowActionGroup() const { return m_windowActions; }
    MenuComposizioniPreferite *GetMenuPreferiti() const { return m_menuPreferiti; }
    QShortcut *GetShortcutScreenshot() const { return m_screenshot; }
    // The private folder of downloaded documents.
    QString GetCartellaDownload() const { return m_download.path(); }

    // The action of the main window whose text, without its '&' marks, is the given one.
    QAction *Azione(const QString &testo) const;

    // What a drop of these links does: local files open, web links to
    // documents download over https and open, app links install.
    void dropUrls(const QList<QUrl> &urls);

    // Application-wide: Ctrl+0, pinch gestures, file-open requests.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Deletes the screenshot key and makes it again after the developer options changed.
    void RicreaShortcutScreenshot() { updateScreenshotShortcut(); }

    // The running-process store of the network markers; null without an application object.
    static QSettings *LogProcesso();
    // Another store in its place (tests); null goes back to the application's.
    static void SetLogProcesso(QSettings *log);

public slots:
    void showStartPageWindow() { showStartPageWindow(false); }
    void showDebugOutputWindow();
    void verifyScreenSize();
    void showPrintPreviewWindow();

    void openFileReadOnly(const QString &fileName);

    // The screenshot of the main window (in developer mode).
    void createDocImage();
    void openTopicHelp(const QUrl &topic);
    void help();
    void openShortcutHelp();

protected slots:
    // Panes and windows (structure).
    void openInfoWindow();
    void openMessageWindow();
    void openFindWindow();
    void openDebugOutputWindow() { showDebugOutputWindow(); }
    void tileSubWindows();

    // Opening, creating and closing documents.
    void open();
    void openFile(const QString &fileName, bool readOnly);
    void newFile();
    void newWindows();
    void convertFile();
    void closeFile();
    void closeAll();
    void saveAll();
    void clearRecentFileList();
    void addFileToFavorites();
    void addCurrentFileToFavorites();
    void manageFavoritesFiles();
    void updateRecentFilesMenu();
    void updateFavoriteFilesMenu();
    void fileDownloaded(const QString &fileName);

    // Forwarded to the current document window.
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();
    void copyFromAbove();
    void eseguiMacro();
    void addOneRow();
    void setStyleBold();
    void setupFields();
    void recalculateAccounting();
    void recheckAccounting();
    void find();
    void findNext();
    void findNextMark();
    void fileProperties();
    void fileInfo();
    void fileMerge();
    void createFileCopy();
    void addFunctionalities();
    void save();
    void saveAs();
    void exportPdf();
    void pageSetup();
    void print();
    void printAsPdf();
    void preview();
    void sendEmail();
    void openContainingFolder();

    // Menus.
    void updateFileMenu();
    void updateToolsMenu();
    void updateMenus();
    void updateWindowMenu();

    // Following the active document window.
    void korWindowCreated(KorDataWindow *kdWin);
    void subWindowActivated(QMdiSubWindow *window);
    void setCurrentKorWindow(QWidget *window);
    void updateActions();
    void updateSaveActions();
    void updateStyleActions();
    void updateUndoRedoActions();
    void updateCaption();
    void updateInfoWindow();
    void showMessageInStatusBar(qulonglong msgId);
    void updateMessageList();
    void updateFindList();
    void updateMessageListLabel();
    void updateDebugOutputTabLabel(int count);
    void updateEditBar();
    void updateZoomEditor();
    // The zoom from the field, the slider or the zoom actions; otherwise the current one.
    void zoomPercChanged(QObject *mittente = nullptr);
    void zoomSliderChanged();
    // The mark colour of the action, by its "type" and "color" properties.
    void setMarkDetail(QAction *azione);
    void colorChange(QAction *azione);

    // Progress and network checks.
    void progressBarShowDelayed();
    void progressBarShow();
    void progressBarUpdate(const QString &text, int progress);
    void progressBarHide(const QString &operation);
    void updateProgramVersion();
    void verifyProgramVersion();
    void updateProgramVersionAtStartup();
    void verifyProgramVersionAtStartup();
    void updateFiltersAtStartup();
    void updateFiltersAtStartupFinished();

    // Tools, help and resources.
    void compileResourceFile(const QString &fileName);
    void installApp(const QUrl &url);
    void changeProgramOptions();
    void openDevelopperTab();
    void updateScreenshotShortcut();
    void about();
    void openSupportPage();
    void openUpdatePage();
    void openContactFormPage();
    void emailToSupport();
    void notImplemented();

public:
    void retranslate();
    void updateUpdatesAction();
    // The developer test menu, shown before the window menu; null removes it.
    void SetMenuTest(QMenu *menu);
    QMenu *GetMenuTest() const { return m_menuTest; }
    // The texts of the last resource compilation and version check (for logs and tests).
    QString GetUltimoMessaggio() const { return m_ultimoMessaggio; }
    // The longest the resource compiler may run.
    static constexpr int kAttesaCompilatoreMs = 30000;
    // The longest the version check on request waits for the portal.
    static constexpr int kAttesaVersioneMs = 12000;
    static void SetAttesaCompilatoreMs(int ms);
    // The resource compiler: beside the program, else Qt's.
    static QString PercorsoCompilatore();
    static void SetPercorsoCompilatore(const QString &percorso);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool ApriFile(const QString &fileName, bool readOnly);
    void AvvisaAperturaTemporanea(KorCartella *cartella, const QString &fileName);
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createMessagePane();
    void fillColorMenu(QAction *action);
    void addColorEntry(QMenu *menu, const QString &text, const QColor &color, const QString &type);
    QAction *NuovaAzione(QAction *&azione,
                         const char *icona,
                         void (kor80::*slot)(),
                         QKeySequence::StandardKey tasto = QKeySequence::UnknownKey);
    void AggiungiAzioneFinestra(QAction *azione);
    void AggiornaStatoMsgMgr();
    KorDataWindow *currentWindow() const;
    bool IsOperazioneInCorso() const;
    void LoadFonts();
    void IniziaControlloRete();
    void FineControlloRete();
    void SetZoom(int zoom);
    int GetZoom() const;
    void MostraMessaggio(const QString &testo);

    // Panes: the parts that depend on the pane classes.
    QWidget *CreaPannelloMessaggi();
    QWidget *CreaPannelloRicerca();
    QWidget *CreaPannelloDebug();
    void FiltraPannello(QWidget *pannello, KorCartella *cartella);
    int ContaPannelloMessaggi() const;
    int AvvisiPannelloDebug() const;
    bool AiutoPannelloMessaggi();
    QWidget *CreaWidgetProgresso();
    void ImpostaProgresso(const QString &testo, int progresso);
    QWidget *CreaPaginaIniziale();
    QAction *AzionePaginaIniziale(QWidget *pagina);

    std::unique_ptr<Ui::kor80> m_ui;
    QPointer<QWidget> m_progress;
    QPointer<QWidget> m_messagePane;
    QPointer<QWidget> m_findPane;
    QPointer<QWidget> m_debugPane;
    QLabel *m_statusLabel = nullptr;
    QTimer m_showDelayTimer;
    QTimer m_messageHoldTimer;
    AddOnsUpdater *m_catalogueUpdater = nullptr;
    QSemaphore m_progressGuard{1};
    bool m_avvisoInstallato = false;
    int m_controlliRete = 0; // network checks running; the marker goes with the last
    KDWindowMangager *m_windowManager = nullptr;
    QPointer<QMdiSubWindow> m_startPage;
    QSignalMapper *m_fileMapper = nullptr;
    KorLineEdit *m_editBar = nullptr;
    QLineEdit *m_editBarCella = nullptr;
    QLineEdit *m_zoomEditor = nullptr;
    QSlider *m_zoomSlider = nullptr;
    QShortcut *m_screenshot = nullptr;
    MenuComposizioniPreferite *m_menuPreferiti = nullptr;
    // A child of the window, when the extension system gives one.
    MenuAppsFinestra *m_menuApps = nullptr;
    QTemporaryDir m_download;
    QString m_ultimoMessaggio;

    // Actions, in the order of creation.
    QAction *m_actNew = nullptr;
    QAction *m_actOpen = nullptr;
    QAction *m_actClose = nullptr;
    QAction *m_actCloseAll = nullptr;
    QAction *m_actFileProperties = nullptr;
    QAction *m_actSave = nullptr;
    QAction *m_actSaveAs = nullptr;
    QAction *m_actSaveAll = nullptr;
    QAction *m_actExportPdf = nullptr;
    QAction *m_actPageSetup = nullptr;
    QAction *m_actPrint = nullptr;
    QAction *m_actPrintAsPdf = nullptr;
    QAction *m_actPreview = nullptr;
    QAction *m_actSendEmail = nullptr;
    QAction *m_actOpenContainingFolder = nullptr;
    QAction *m_actClearRecent = nullptr;
    QAction *m_actAddToFavorites = nullptr;
    QAction *m_actEditFavorites = nullptr;
    QAction *m_actExit = nullptr;
    QAction *m_actUndo = nullptr;
    QAction *m_actRedo = nullptr;
    QAction *m_actCut = nullptr;
    QAction *m_actCopy = nullptr;
    QAction *m_actPaste = nullptr;
    QAction *m_actCopyFromAbove = nullptr;
    QAction *m_actAddRow = nullptr;
    QAction *m_actBold = nullptr;
    QAction *m_actHighlightColor = nullptr;
    QAction *m_actFontColor = nullptr;
    QAction *m_actRecheck = nullptr;
    QAction *m_actFind = nullptr;
    QAction *m_actFindNext = nullptr;
    QAction *m_actUpdates = nullptr;
    QAction *m_actColumnsSetup = nullptr;
    QAction *m_actFileInfo = nullptr;
    QAction *m_actAddFunctionalities = nullptr;
    QAction *m_actCreateFileCopy = nullptr;
    QAction *m_actConvertFile = nullptr;
    QAction *m_actFileMerge = nullptr;
    QAction *m_actProgramOptions = nullptr;
    QAction *m_actNewWindow = nullptr;
    QAction *m_actTile = nullptr;
    QAction *m_actCascade = nullptr;
    QAction *m_actNextWindow = nullptr;
    QAction *m_actNextWindowBar = nullptr;
    QAction *m_actPreviousWindow = nullptr;
    QAction *m_actWarningMessages = nullptr;
    QAction *m_actAcousticSignal = nullptr;
    QAction *m_actClearMessages = nullptr;
    QAction *m_actStartPage = nullptr;
    QAction *m_actPreviewWindow = nullptr;
    QAction *m_actUserGuide = nullptr;
    QAction *m_actShortcuts = nullptr;
    QAction *m_actCheckUpdates = nullptr;
    QAction *m_actSupport = nullptr;
    QAction *m_actAbout = nullptr;
    QAction *m_actZoomIn = nullptr;
    QAction *m_actZoomOut = nullptr;
    QAction *m_updatesSeparator = nullptr;
    QActionGroup *m_windowActions = nullptr;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_recentFilesMenu = nullptr;
    QMenu *m_favoriteFilesMenu = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QPointer<QMenu> m_menuTest;
    QMenu *m_windowListMenu = nullptr;

    // Installed while the window lives; the answerers found at construction come back after it.
    DialoghiFinestra m_dialoghi;
    DialoghiTabelleFinestra m_dialoghiTabelle;
    DialoghiPrincipaleFinestra m_dialoghiPrincipale;
    IDialoghi *m_dialoghiPrima = nullptr;
    IDialoghiTabelle *m_dialoghiTabellePrima = nullptr;
    IDialoghiPrincipale *m_dialoghiPrincipalePrima = nullptr;
};
