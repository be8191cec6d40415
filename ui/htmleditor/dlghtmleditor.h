#pragma once

#include "ui/dialog/dlgbase.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class KorCartella;
class QAction;
class QDialogButtonBox;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// The editor of the textual attachments of a document: HTML (content type 1)
// edited in an editable web page with its source beside it, and plain text,
// CSS (5) and JavaScript (6) in the source view only; JavaScript adds the
// commands that run it.
//
// The page runs none of the text's own scripts (JavaScript is off for the
// page; the editor's commands run in a world of their own) and loads nothing
// but data: and about: addresses.
class DlgHtmlEditor : public DlgBase
{
    Q_OBJECT

public:
    // How long the editor waits for an answer of the page.
    static constexpr int kAttesaPaginaMs = 10000;

    explicit DlgHtmlEditor(KorCartella *document, QWidget *parent = nullptr);
    ~DlgHtmlEditor() override;

    // Sets the mode by the content type, rebuilds menus, tool bar and tabs,
    // and loads the text.
    void setText(const QString &text, int contentType);
    // The edited text, with a plain opening html tag. After OK in the page
    // view: the text the page gave when OK was accepted.
    QString getText();
    // JavaScript (6): runs the script when the document's scripts are allowed;
    // otherwise asks, and No opens the editor on it. Any other text: its print
    // preview. The editor is not shown.
    void viewOrRun(const QString &text, int contentType);

    int contentType() const { return m_tipo; }
    double zoomFactor() const { return m_zoom; }
    QString lastSearchText() const { return m_testoCercato; }
    // The wait for the page, kAttesaPaginaMs unless changed.
    void setPageWaitMs(int ms) { m_attesaMs = ms; }

    static QString prepareHtmlForEditing(const QString &text);
    static QString formatHtmlSource(const QString &text);
    // The text as a report in a modal print preview.
    void showPrintPreview(const QString &text);
    // Runs the text as an app on the document's window; an error is shown.
    void runScript(bool debug);

    // A script run in the page's own world; an invalid value after the wait.
    QVariant runJavaScriptSync(const QString &script, bool *answered = nullptr);
    // The page's HTML; empty after the wait.
    QString toHtmlSync(bool *answered = nullptr);

public slots:
    void retranslateUi();
    void accept() override;

protected slots:
    void clipboardDataChanged();
    void cmdFileDebugJavascript();
    void cmdFileExecuteJavascript();
    void cmdFileExit();
    void cmdFilePrintPreview();
    void cmdEditUndo();
    void cmdEditRedo();
    void cmdEditCut();
    void cmdEditCopy();
    void cmdEditPaste();
    void cmdEditPasteAsPlainText();
    void cmdEditSelectAll();
    void cmdEditFind();
    void cmdEditFindNext();
    void cmdEditInsertPageBreak();
    void cmdEditInsertScript();
    void cmdEditInsertTable();
    void cmdAlignLeft();
    void cmdAlignCenter();
    void cmdAlignRight();
    void cmdStyleParagraph();
    void cmdStyleHeading(int level);
    void cmdStyleHeading1() { cmdStyleHeading(1); }
    void cmdStyleHeading2() { cmdStyleHeading(2); }
    void cmdStyleHeading3() { cmdStyleHeading(3); }
    void cmdStyleHeading4() { cmdStyleHeading(4); }
    void cmdFormatBold();
    void cmdFormatItalic();
    void cmdFormatUnderline();
    void cmdFormatClearAll();
    void cmdFormatIncreaseIndent();
    void cmdFormatDecreaseIndent();
    void cmdFormatNumberedList();
    void cmdFormatBulletedList();
    void cmdFormatFontName();
    void cmdFormatFontSize();
    void cmdFormatTextColor();
    void cmdFormatBackgroundColor();
    void cmdZoomIn();
    void cmdZoomOut();
    void cmdZoomReset();
    void cursorPositionChanged();
    void initDialog();
    void restoreWindowSettings();
    void saveWindowSettings();
    void tabWidgetCurrentChanged(int index);

protected:
    bool event(QEvent *event) override;

private:
    template <typename T>
    struct CallbackSpy;
    template <typename T>
    struct RefWrapper;
    template <typename T>
    bool attendi(const std::shared_ptr<CallbackSpy<T>> &spy);
    bool attendiCaricamento();

    void setupUi();
    void createActions();
    void createMenus();
    void createToolBar();
    void updateTabs();
    void caricaPagina(const QString &html);
    void execCommand(const QString &comando);
    void execCommand(const QString &comando, const QString &valore);
    void aggiornaAzioniPagina();
    bool isHtml() const;
    bool isPaginaCorrente() const;
    QAction *nuovaAzione(const char *nome, const QString &testo, const QString &icona);

    QPointer<KorCartella> m_cartella;
    int m_tipo = 1;
    double m_zoom = 1.0;
    int m_attesaMs = kAttesaPaginaMs;
    QString m_testoCercato;
    bool m_inCaricamento = false;
    bool m_testoAccettatoValido = false;
    QString m_testoAccettato;

    QObject *m_filtroRichieste = nullptr;
    QWebEngineProfile *m_profilo = nullptr;
    QWebEnginePage *m_pagina = nullptr;
    QWebEngineView *m_webView = nullptr;
    QPlainTextEdit *m_plainTextEdit = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QWidget *m_tabWebView = nullptr;
    QWidget *m_tabPlainTextEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QVBoxLayout *m_layoutToolBar = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_menuFormat = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStatusBar *m_statusBar = nullptr;

    QAction *m_actDebugJavascript = nullptr;
    QAction *m_actExecuteJavascript = nullptr;
    QAction *m_actExit = nullptr;
    QAction *m_actPrintPreview = nullptr;
    QAction *m_actUndo = nullptr;
    QAction *m_actRedo = nullptr;
    QAction *m_actCut = nullptr;
    QAction *m_actCopy = nullptr;
    QAction *m_actPaste = nullptr;
    QAction *m_actPasteAsPlainText = nullptr;
    QAction *m_actSelectAll = nullptr;
    QAction *m_actFind = nullptr;
    QAction *m_actFindNext = nullptr;
    QAction *m_actInsertPageBreak = nullptr;
    QAction *m_actInsertTable = nullptr;
    QAction *m_actInsertScript = nullptr;
    QAction *m_actStyleParagraph = nullptr;
    QAction *m_actStyleHeading1 = nullptr;
    QAction *m_actStyleHeading2 = nullptr;
    QAction *m_actStyleHeading3 = nullptr;
    QAction *m_actStyleHeading4 = nullptr;
    QAction *m_actAlignLeft = nullptr;
    QAction *m_actAlignCenter = nullptr;
    QAction *m_actAlignRight = nullptr;
    QAction *m_actBold = nullptr;
    QAction *m_actItalic = nullptr;
    QAction *m_actUnderline = nullptr;
    QAction *m_actClearAll = nullptr;
    QAction *m_actIncreaseIndent = nullptr;
    QAction *m_actDecreaseIndent = nullptr;
    QAction *m_actNumberedList = nullptr;
    QAction *m_actBulletedList = nullptr;
    QAction *m_actFontName = nullptr;
    QAction *m_actFontSize = nullptr;
    QAction *m_actTextColor = nullptr;
    QAction *m_actBackgroundColor = nullptr;
    QAction *m_actZoomIn = nullptr;
    QAction *m_actZoomOut = nullptr;
    QAction *m_actZoomReset = nullptr;
};
