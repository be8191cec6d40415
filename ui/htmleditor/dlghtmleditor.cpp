/*
 * Edits a text in a modal dialog, either as a live web page with its HTML source on a second tab,
 * or as plain text when the content type is not HTML. setText fixes the type, rebuilds menus,
 * toolbar and tabs for it and fills both editors; accept and getText take the result from
 * whichever tab is current. The page answers through callbacks, so scripts and text requests are
 * sent and then waited for in a nested event loop with a time limit. Formatting commands become
 * execCommand scripts, while undo, clipboard and find follow the keyboard focus.
 */
#include "ui/htmleditor/dlghtmleditor.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/stileriga.h"
#include "report/htmltoreport.h"
#include "system/apptext.h"
#include "ui/htmleditor/paginaeditorhtml.h"
#include "ui/korvelplugins/uistylekorvel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegExp>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <climits>
#include <functional>

namespace {

// Content types that setText receives and m_tipo keeps. Type 1 gets the page tab and the format
// commands, type 6 the two script commands; another value gets the bare text editor.
constexpr int kHtml = 1;
constexpr int kJavaScript = 6;

// One spelling of the attribute, shared through HtmlModificabile with getText, which has to find
// exactly this text again in order to take it out.
const QString &Marcatore()
{
    static const QString marcatore = QStringLiteral("contenteditable=\"true\"");
    return marcatore;
}

QString HtmlModificabile()
{
    return QStringLiteral("<html ") + Marcatore() + QLatin1Char('>');
}

// The text as a JavaScript string literal in double quotes.
QString LetteraleJs(const QString &testo)
{
    // Two more than the text, for the enclosing quotes; each escape makes the result longer still,
    // and the string then grows by itself.
    QString uscita;
    uscita.reserve(testo.size() + 2);
    uscita += QLatin1Char('"');
    for (const QChar c : testo) {
        switch (c.unicode()) {
        case '\\': uscita += QLatin1String("\\\\"); break;
        case '"': uscita += QLatin1String("\\\""); break;
        case '\r': uscita += QLatin1String("\\r"); break;
        case '\n': uscita += QLatin1String("\\n"); break;
        // U+2028 and U+2029 are line terminators in JavaScript and, like a bare newline, could end
        // the literal early in engines that follow the older rule.
        case 0x2028: uscita += QLatin1String("\\u2028"); break;
        case 0x2029: uscita += QLatin1String("\\u2029"); break;
        default:
            // The other control characters become four-digit hexadecimal escapes, so a tab, code
            // 9, is written as u0009 after a backslash. Everything from the space up is copied as
            // it is, accented letters included.
            if (c.unicode() < 0x20)
                uscita += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                uscita += c;
        }
    }
    uscita += QLatin1Char('"');
    return uscita;
}

} // namespace

// What a waiting call and the page's callback share: whether the answer came, the answer, and the
// loop to wake. The loop is set only while attendi is inside it.
template <typename T>
struct DlgHtmlEditor::CallbackSpy
{
    bool arrivato = false;
    T risultato{};
    QEventLoop *loop = nullptr;
};

// The page's callback. It shares the spy, so an answer that comes after the
// wait ended finds it still alive.
template <typename T>
struct DlgHtmlEditor::RefWrapper
{
    std::shared_ptr<CallbackSpy<T>> spy;
    void operator()(const T &valore) const
    {
        // The value is stored and the flag raised before the loop is told to quit, so attendi
        // finds both ready when exec returns.
        spy->risultato = valore;
        spy->arrivato = true;
        // A null loop means that nobody is waiting: the answer came before the wait began or after
        // it timed out. It is then just stored.
        if (spy->loop)
            spy->loop->quit();
    }
};

// Turns an asynchronous answer into a blocking one: runs a local event loop until the callback or
// the timer ends it, and tells which by returning the arrival flag. Other events are still handled
// meanwhile, so a second call may start inside the first; each call has its own spy and loop.
template <typename T>
bool DlgHtmlEditor::attendi(const std::shared_ptr<CallbackSpy<T>> &spy)
{
    // An answer that is already there must skip the loop, because its callback has passed and
    // nothing but the timer would end the wait.
    if (!spy->arrivato) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        spy->loop = &loop;
        timer.start(m_attesaMs);
        loop.exec();
        // The loop lives on this stack frame, so the spy, which a late callback still holds, must
        // not keep its address.
        spy->loop = nullptr;
    }
    return spy->arrivato;
}

DlgHtmlEditor::DlgHtmlEditor(KorCartella *document, QWidget *parent)
    : DlgBase(parent)
    , m_cartella(document)
{
    // The widgets and actions must exist before initDialog, which connects them and restores the
    // saved geometry and zoom.
    setupUi();
    initDialog();
}

DlgHtmlEditor::~DlgHtmlEditor()
{
    // The page goes before its profile, the profile before its filter.
    delete m_pagina;
    m_pagina = nullptr;
    delete m_profilo;
    m_profilo = nullptr;
    delete m_filtroRichieste;
}

// Builds the window by hand in an order that matters: the page before its view, the actions before
// the menus and the toolbar that show them, and the status bar before the cursor signal that
// writes to it. updateTabs and retranslateUi come last because they work on all of these.
void DlgHtmlEditor::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DlgHtmlEditor"));
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(false);
    resize(480, 443);

    // The filter, the profile and the page get no parent, so Qt's child deletion does not touch
    // them and the destructor can delete them in the order it needs.
    auto *filtro = new FiltroRichiesteEditorHtml(nullptr);
    m_filtroRichieste = filtro;
    // The constructor that takes only a parent makes an off-the-record profile, one without
    // storage on disk; the cast selects it plainly.
    m_profilo = new QWebEngineProfile(static_cast<QObject *>(nullptr));
    m_profilo->setUrlRequestInterceptor(filtro);
    // Cache in memory and cookies not kept: what a page loads while it is edited is gone with the
    // dialog.
    m_profilo->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profilo->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_pagina = new PaginaEditorHtml(m_profilo, nullptr);
    // Runs at the end of each load and clears the flag that attendiCaricamento watches. It is
    // connected here, before that method adds its own connection, and Qt calls slots in the order
    // of connection, so the flag is already down when the waiting loop is told to quit.
    connect(m_pagina, &QWebEnginePage::loadFinished, this, [this] {
        m_inCaricamento = false;
        // Every loaded text is editable, also one without an html tag to mark,
        // and takes typing at once: the caret at its start.
        m_pagina->runJavaScript(
            QStringLiteral("(function() { document.documentElement.contentEditable = 'true';"
                           " var s = window.getSelection();"
                           " if (s.rangeCount) return; var r = document.createRange();"
                           " r.selectNodeContents(document.body || document.documentElement);"
                           " r.collapse(true); s.addRange(r); })()"),
            QWebEngineScript::ApplicationWorld);
    });

    m_webView = new QWebEngineView(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setPage(m_pagina);
    m_webView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_layoutToolBar = new QVBoxLayout();
    m_layoutToolBar->setObjectName(QStringLiteral("verticalLayout_toolbar"));
    m_layoutToolBar->setContentsMargins(5, 5, 5, 5);
    m_layout->addLayout(m_layoutToolBar);
    auto *layoutSchede = new QVBoxLayout();
    layoutSchede->setObjectName(QStringLiteral("verticalLayout_tabs"));
    m_layout->addLayout(layoutSchede);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_tabWidget->setTabPosition(QTabWidget::South);
    // Both tab pages are kept in members because updateTabs takes the first one out and puts it
    // back when the content type changes, and isPaginaCorrente compares against it.
    m_tabWebView = new QWidget();
    m_tabWebView->setObjectName(QStringLiteral("tabWebView"));
    auto *layout1 = new QVBoxLayout(m_tabWebView);
    layout1->setObjectName(QStringLiteral("verticalLayout_1"));
    layout1->addWidget(m_webView);
    // The titles stay empty here and are set by retranslateUi, since they depend on the content
    // type.
    m_tabWidget->addTab(m_tabWebView, QString());
    m_tabPlainTextEdit = new QWidget();
    m_tabPlainTextEdit->setObjectName(QStringLiteral("tabPlainTextEdit"));
    auto *layout2 = new QVBoxLayout(m_tabPlainTextEdit);
    layout2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_plainTextEdit = new QPlainTextEdit(m_tabPlainTextEdit);
    m_plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    m_plainTextEdit->setFrameShape(QFrame::NoFrame);
    const QFont carattere = StileRiga::GetFont(0, 100);
    // A tab stop is the width of four spaces in this font: with spaces 7 pixels wide, 28 pixels.
    m_plainTextEdit->setTabStopDistance(
        4 * QFontMetricsF(carattere).horizontalAdvance(QLatin1Char(' ')));
    layout2->addWidget(m_plainTextEdit);
    m_tabWidget->addTab(m_tabPlainTextEdit, QString());
    layoutSchede->addWidget(m_tabWidget);

    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layoutSchede->addWidget(m_buttonBox);

    createActions();
    createMenus();
    createToolBar();
    // Created before the connection below, as cursorPositionChanged shows its message here.
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_layout->addWidget(m_statusBar);
    connect(m_plainTextEdit,
            &QPlainTextEdit::cursorPositionChanged,
            this,
            &DlgHtmlEditor::cursorPositionChanged);
    updateTabs();
    retranslateUi();
    m_tabWidget->setCurrentIndex(0);
}

// Makes an action owned by the dialog. That ownership lets createMenus and createToolBar delete
// and rebuild their widgets without losing the actions or their connections. An empty icon name
// leaves the action without an icon.
QAction *DlgHtmlEditor::nuovaAzione(const char *nome, const QString &testo, const QString &icona)
{
    auto *azione = new QAction(testo, this);
    azione->setObjectName(QLatin1String(nome));
    if (!icona.isEmpty())
        azione->setIcon(Pr2App::GetIcon(icona));
    return azione;
}

// Creates every action once, whatever the content type; createMenus and createToolBar then choose
// which of them are shown. The object names are plain strings, while the visible texts go through
// tr.
void DlgHtmlEditor::createActions()
{
    m_actDebugJavascript = nuovaAzione("actionDebugJavascript", tr("&Debug Javascript..."), QString());
    m_actDebugJavascript->setShortcut(Qt::CTRL + Qt::Key_D);
    m_actDebugJavascript->setPriority(QAction::LowPriority);
    connect(m_actDebugJavascript, &QAction::triggered, this, &DlgHtmlEditor::cmdFileDebugJavascript);

    m_actExecuteJavascript =
        nuovaAzione("actionExecuteJavascript", tr("&Execute Javascript"), QStringLiteral("execute"));
    m_actExecuteJavascript->setShortcut(Qt::CTRL + Qt::Key_E);
    m_actExecuteJavascript->setPriority(QAction::LowPriority);
    connect(m_actExecuteJavascript, &QAction::triggered, this, &DlgHtmlEditor::cmdFileExecuteJavascript);

    m_actExit = nuovaAzione("actionSaveAndQuit", tr("&Save and Quit"), QString());
    connect(m_actExit, &QAction::triggered, this, &DlgHtmlEditor::cmdFileExit);

    m_actPrintPreview =
        nuovaAzione("actionPrintPreview", tr("&Print Preview..."), QStringLiteral("preview"));
    m_actPrintPreview->setShortcut(QKeySequence::Print);
    connect(m_actPrintPreview, &QAction::triggered, this, &DlgHtmlEditor::cmdFilePrintPreview);

    m_actUndo = nuovaAzione("actionUndo", tr("&Undo"), QStringLiteral("undo"));
    connect(m_actUndo, &QAction::triggered, this, &DlgHtmlEditor::cmdEditUndo);
    m_actRedo = nuovaAzione("actionRedo", tr("&Redo"), QStringLiteral("redo"));
    connect(m_actRedo, &QAction::triggered, this, &DlgHtmlEditor::cmdEditRedo);

    m_actCut = nuovaAzione("actionCut", tr("Cu&t"), QStringLiteral("cut"));
    m_actCut->setShortcut(Qt::CTRL + Qt::Key_X);
    m_actCut->setPriority(QAction::LowPriority);
    connect(m_actCut, &QAction::triggered, this, &DlgHtmlEditor::cmdEditCut);
    m_actCopy = nuovaAzione("actionCopy", tr("&Copy"), QStringLiteral("copy"));
    m_actCopy->setShortcut(Qt::CTRL + Qt::Key_C);
    m_actCopy->setPriority(QAction::LowPriority);
    connect(m_actCopy, &QAction::triggered, this, &DlgHtmlEditor::cmdEditCopy);
    m_actPaste = nuovaAzione("actionPaste", tr("&Paste"), QStringLiteral("paste"));
    m_actPaste->setShortcut(Qt::CTRL + Qt::Key_V);
    m_actPaste->setPriority(QAction::LowPriority);
    connect(m_actPaste, &QAction::triggered, this, &DlgHtmlEditor::cmdEditPaste);
    m_actPasteAsPlainText =
        nuovaAzione("actionPasteAsPlainText", tr("&Paste as plain text"), QString());
    connect(m_actPasteAsPlainText, &QAction::triggered, this, &DlgHtmlEditor::cmdEditPasteAsPlainText);
    m_actSelectAll = nuovaAzione("actionSelectAll", tr("Select A&ll"), QString());
    connect(m_actSelectAll, &QAction::triggered, this, &DlgHtmlEditor::cmdEditSelectAll);

    m_actFind = nuovaAzione("actionFind", tr("&Find"), QString());
    m_actFind->setShortcut(Qt::CTRL + Qt::Key_F);
    connect(m_actFind, &QAction::triggered, this, &DlgHtmlEditor::cmdEditFind);
    m_actFindNext = nuovaAzione("actionFindNext", tr("Find &next"), QString());
    m_actFindNext->setShortcut(Qt::Key_F3);
    connect(m_actFindNext, &QAction::triggered, this, &DlgHtmlEditor::cmdEditFindNext);

    m_actInsertPageBreak = nuovaAzione("actionInsertPageBreak", tr("Insert page brea&k"), QString());
    connect(m_actInsertPageBreak, &QAction::triggered, this, &DlgHtmlEditor::cmdEditInsertPageBreak);
    m_actInsertTable = nuovaAzione("actionInsertTable", tr("Insert &table..."), QString());
    connect(m_actInsertTable, &QAction::triggered, this, &DlgHtmlEditor::cmdEditInsertTable);
    m_actInsertScript = nuovaAzione("actionInsertScript", tr("Insert &script..."), QString());
    connect(m_actInsertScript, &QAction::triggered, this, &DlgHtmlEditor::cmdEditInsertScript);

    m_actStyleParagraph = nuovaAzione("actionStyleParagraph", tr("&Paragraph"), QString());
    connect(m_actStyleParagraph, &QAction::triggered, this, &DlgHtmlEditor::cmdStyleParagraph);
    m_actStyleHeading1 = nuovaAzione("actionStyleHeading1", tr("Heading &1"), QString());
    connect(m_actStyleHeading1, &QAction::triggered, this, &DlgHtmlEditor::cmdStyleHeading1);
    m_actStyleHeading2 = nuovaAzione("actionStyleHeading2", tr("Heading &2"), QString());
    connect(m_actStyleHeading2, &QAction::triggered, this, &DlgHtmlEditor::cmdStyleHeading2);
    m_actStyleHeading3 = nuovaAzione("actionStyleHeading3", tr("Heading &3"), QString());
    connect(m_actStyleHeading3, &QAction::triggered, this, &DlgHtmlEditor::cmdStyleHeading3);
    m_actStyleHeading4 = nuovaAzione("actionStyleHeading4", tr("Heading &4"), QString());
    connect(m_actStyleHeading4, &QAction::triggered, this, &DlgHtmlEditor::cmdStyleHeading4);

    m_actAlignLeft = nuovaAzione("actionAlignLeft", tr("Align &Left"), QStringLiteral("alignLeft"));
    connect(m_actAlignLeft, &QAction::triggered, this, &DlgHtmlEditor::cmdAlignLeft);
    m_actAlignCenter =
        nuovaAzione("actionAlignCenter", tr("Align &Center"), QStringLiteral("alignCenter"));
    connect(m_actAlignCenter, &QAction::triggered, this, &DlgHtmlEditor::cmdAlignCenter);
    m_actAlignRight =
        nuovaAzione("actionAlignRight", tr("Align &Right"), QStringLiteral("alignRight"));
    connect(m_actAlignRight, &QAction::triggered, this, &DlgHtmlEditor::cmdAlignRight);

    uiStyleKorvel *stile = uiStyleKorvel::instance();
    m_actBold = nuovaAzione("actionBold", tr("&Bold"), QString());
    stile->setActionStyle(
        m_actBold, AppText(AppText::ICON_BOLD_TEXT).GetText(), 75, QFont::StyleNormal, false);
    m_actBold->setShortcut(Qt::CTRL + Qt::Key_B);
    m_actBold->setPriority(QAction::LowPriority);
    // Checkable, so Qt turns the check mark before it emits triggered; the slot therefore reads
    // the new state. The same holds for italic and underline.
    m_actBold->setCheckable(true);
    connect(m_actBold, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatBold);
    m_actItalic = nuovaAzione("actionItalic", tr("&Italic"), QString());
    stile->setActionStyle(
        m_actItalic, AppText(AppText::ICON_ITALIC_TEXT).GetText(), 75, QFont::StyleItalic, false);
    m_actItalic->setShortcut(Qt::CTRL + Qt::Key_I);
    m_actItalic->setPriority(QAction::LowPriority);
    m_actItalic->setCheckable(true);
    connect(m_actItalic, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatItalic);
    m_actUnderline = nuovaAzione("actionUnderline", tr("&Underline"), QString());
    stile->setActionStyle(m_actUnderline,
                          AppText(AppText::ICON_UNDERLINE_TEXT).GetText(),
                          75,
                          QFont::StyleNormal,
                          true);
    m_actUnderline->setShortcut(Qt::CTRL + Qt::Key_U);
    m_actUnderline->setPriority(QAction::LowPriority);
    m_actUnderline->setCheckable(true);
    connect(m_actUnderline, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatUnderline);

    m_actClearAll = nuovaAzione("actionClearFormats", tr("&Clear formats"), QString());
    m_actClearAll->setShortcut(Qt::CTRL + Qt::Key_M);
    connect(m_actClearAll, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatClearAll);
    m_actIncreaseIndent =
        nuovaAzione("actionIncreaseIndent", tr("Inc&rease Indent"), QStringLiteral("indentRight"));
    connect(m_actIncreaseIndent, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatIncreaseIndent);
    m_actDecreaseIndent =
        nuovaAzione("actionDecreaseIndent", tr("&Decrease Indent"), QStringLiteral("indentLeft"));
    connect(m_actDecreaseIndent, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatDecreaseIndent);
    m_actNumberedList =
        nuovaAzione("actionNumberedList", tr("&Numbered List"), QStringLiteral("numberList"));
    connect(m_actNumberedList, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatNumberedList);
    m_actBulletedList =
        nuovaAzione("actionBulletedList", tr("Bulle&ted List"), QStringLiteral("bulletList"));
    connect(m_actBulletedList, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatBulletedList);
    m_actFontName = nuovaAzione("actionFontName", tr("&Font name"), QString());
    connect(m_actFontName, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatFontName);
    m_actFontSize = nuovaAzione("actionFontSize", tr("Font si&ze"), QString());
    connect(m_actFontSize, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatFontSize);
    m_actTextColor = nuovaAzione("actionTextColor", tr("Text &color"), QString());
    connect(m_actTextColor, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatTextColor);
    m_actBackgroundColor =
        nuovaAzione("actionBackgroundColor", tr("Bac&kground color"), QString());
    connect(m_actBackgroundColor, &QAction::triggered, this, &DlgHtmlEditor::cmdFormatBackgroundColor);

    m_actZoomIn = nuovaAzione("actionZoomIn", tr("Zoom &In"), QString());
    m_actZoomIn->setShortcut(Qt::CTRL + Qt::Key_Plus);
    m_actZoomIn->setPriority(QAction::LowPriority);
    connect(m_actZoomIn, &QAction::triggered, this, &DlgHtmlEditor::cmdZoomIn);
    m_actZoomOut = nuovaAzione("actionZoomOut", tr("Zoom &Out"), QString());
    m_actZoomOut->setShortcut(Qt::CTRL + Qt::Key_Minus);
    m_actZoomOut->setPriority(QAction::LowPriority);
    connect(m_actZoomOut, &QAction::triggered, this, &DlgHtmlEditor::cmdZoomOut);
    m_actZoomReset = nuovaAzione("actionZoomReset", tr("Zoom &Reset"), QString());
    m_actZoomReset->setShortcut(Qt::CTRL + Qt::Key_0);
    m_actZoomReset->setPriority(QAction::LowPriority);
    connect(m_actZoomReset, &QAction::triggered, this, &DlgHtmlEditor::cmdZoomReset);

    // The starting state comes from the clipboard as it is now; later changes arrive through
    // clipboardDataChanged, which initDialog connects. The clipboard may give no data object,
    // hence the null test.
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    const bool testo = dati && dati->hasText();
    m_actPaste->setEnabled(testo);
    m_actPasteAsPlainText->setEnabled(testo);
}

// Builds the menu bar for the current m_tipo and can be called again, as setText does. m_tipo must
// be set before the call, and aggiornaAzioniPagina has to run after it, because the new Format
// menu starts out enabled.
void DlgHtmlEditor::createMenus()
{
    if (m_menuBar) {
        // The layout lets go of the old bar before it is deleted. The submenus are the bar's
        // children and go with it; the actions belong to the dialog and stay.
        m_layout->setMenuBar(nullptr);
        delete m_menuBar;
    }
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    const bool html = isHtml();

    QMenu *file = m_menuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(m_actPrintPreview);
    // A shortcut works only while its action sits in some widget, so leaving these two out for
    // other types also switches off their Ctrl+E and Ctrl+D.
    if (m_tipo == kJavaScript) {
        file->addSeparator();
        file->addAction(m_actExecuteJavascript);
        file->addAction(m_actDebugJavascript);
    }
    file->addSeparator();
    file->addAction(m_actExit);

    QMenu *modifica = m_menuBar->addMenu(tr("&Edit"));
    modifica->setObjectName(QStringLiteral("menuEdit"));
    modifica->addAction(m_actUndo);
    modifica->addAction(m_actRedo);
    modifica->addSeparator();
    modifica->addAction(m_actCut);
    modifica->addAction(m_actCopy);
    modifica->addAction(m_actPaste);
    if (html)
        modifica->addAction(m_actPasteAsPlainText);
    modifica->addSeparator();
    modifica->addAction(m_actFind);
    modifica->addAction(m_actFindNext);
    modifica->addSeparator();
    modifica->addAction(m_actSelectAll);
    modifica->addSeparator();
    if (html) {
        modifica->addAction(m_actInsertTable);
        modifica->addAction(m_actInsertScript);
    }
    modifica->addAction(m_actInsertPageBreak);

    // Deleting the old bar deleted the old Format menu too. Without this reset a change from HTML
    // to plain text would leave a dangling pointer for aggiornaAzioniPagina to use.
    m_menuFormat = nullptr;
    if (html) {
        m_menuFormat = m_menuBar->addMenu(tr("F&ormat"));
        m_menuFormat->setObjectName(QStringLiteral("menuFormat"));
        QMenu *stile = m_menuFormat->addMenu(tr("St&yle"));
        stile->setObjectName(QStringLiteral("menuStyle"));
        stile->addAction(m_actStyleParagraph);
        stile->addAction(m_actStyleHeading1);
        stile->addAction(m_actStyleHeading2);
        stile->addAction(m_actStyleHeading3);
        stile->addAction(m_actStyleHeading4);
        QMenu *allinea = m_menuFormat->addMenu(tr("&Align"));
        allinea->setObjectName(QStringLiteral("menuAlign"));
        allinea->addAction(m_actAlignLeft);
        allinea->addAction(m_actAlignCenter);
        allinea->addAction(m_actAlignRight);
        m_menuFormat->addSeparator();
        m_menuFormat->addAction(m_actBold);
        m_menuFormat->addAction(m_actItalic);
        m_menuFormat->addAction(m_actUnderline);
        m_menuFormat->addSeparator();
        m_menuFormat->addAction(m_actClearAll);
        m_menuFormat->addSeparator();
        m_menuFormat->addAction(m_actIncreaseIndent);
        m_menuFormat->addAction(m_actDecreaseIndent);
        m_menuFormat->addSeparator();
        m_menuFormat->addAction(m_actNumberedList);
        m_menuFormat->addAction(m_actBulletedList);
        m_menuFormat->addSeparator();
        m_menuFormat->addAction(m_actFontName);
        m_menuFormat->addAction(m_actFontSize);
        m_menuFormat->addSeparator();
        m_menuFormat->addAction(m_actTextColor);
        m_menuFormat->addAction(m_actBackgroundColor);
    }

    QMenu *vista = m_menuBar->addMenu(tr("&View"));
    vista->setObjectName(QStringLiteral("menuView"));
    QMenu *zoom = vista->addMenu(tr("&Zoom"));
    zoom->setObjectName(QStringLiteral("menuZoom"));
    zoom->addAction(m_actZoomIn);
    zoom->addAction(m_actZoomOut);
    zoom->addAction(m_actZoomReset);

    m_layout->setMenuBar(m_menuBar);
}

// Same pattern as createMenus: drop the old toolbar, then build one for the current type. The
// buttons are the same QAction objects as the menu entries, so enabling or checking one shows in
// both places.
void DlgHtmlEditor::createToolBar()
{
    if (m_toolBar) {
        m_layoutToolBar->removeWidget(m_toolBar);
        delete m_toolBar;
    }
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    if (m_tipo == kJavaScript)
        m_toolBar->addAction(m_actExecuteJavascript);
    m_toolBar->addAction(m_actPrintPreview);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actUndo);
    m_toolBar->addAction(m_actRedo);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actCut);
    m_toolBar->addAction(m_actCopy);
    m_toolBar->addAction(m_actPaste);
    if (isHtml()) {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_actBold);
        m_toolBar->addAction(m_actItalic);
        m_toolBar->addAction(m_actUnderline);
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_actAlignLeft);
        m_toolBar->addAction(m_actAlignCenter);
        m_toolBar->addAction(m_actAlignRight);
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_actBulletedList);
        m_toolBar->addAction(m_actNumberedList);
        m_toolBar->addAction(m_actIncreaseIndent);
        m_toolBar->addAction(m_actDecreaseIndent);
    }
    // The toolbar has a layout of its own above the tabs, so a rebuilt one lands in the same
    // place.
    m_layoutToolBar->addWidget(m_toolBar);
}

// Makes the tabs fit the content type: HTML has the page at index 0 and the source after it, other
// types the text tab alone. Calling it twice for the same type adds nothing, because the page is
// inserted only when indexOf does not find it.
void DlgHtmlEditor::updateTabs()
{
    // Inserting, removing or selecting a tab would emit currentChanged and run
    // tabWidgetCurrentChanged, while here the tabs change for a new type and not by the user's
    // hand.
    const QSignalBlocker blocco(m_tabWidget);
    const int indice = m_tabWidget->indexOf(m_tabWebView);
    if (isHtml()) {
        if (indice < 0)
            m_tabWidget->insertTab(0, m_tabWebView, tr("Normal View"));
        m_tabWidget->setCurrentIndex(0);
    } else if (indice >= 0) {
        // removeTab takes the page out of the tab widget without deleting it, so it can be
        // inserted again later.
        m_tabWidget->removeTab(indice);
    }
    // With the signals blocked nothing else refreshes the actions, so it is done here by hand.
    aggiornaAzioniPagina();
}

// Sets the texts that depend on the type. The same text editor is titled as the HTML source beside
// the page, but as the first page when it stands alone.
void DlgHtmlEditor::retranslateUi()
{
    const bool html = isHtml();
    setWindowTitle(html ? tr("HTML Editor") : tr("Text Editor"));
    const int pagina = m_tabWidget->indexOf(m_tabWebView);
    // indexOf gives -1 once updateTabs has removed the page, and then there is no title to set.
    if (pagina >= 0)
        m_tabWidget->setTabText(pagina, tr("Page 1"));
    m_tabWidget->setTabText(m_tabWidget->indexOf(m_tabPlainTextEdit),
                            html ? tr("HTML Source") : tr("Page 1"));
}

// The commands that act on the page are withdrawn while the source counts:
// their change would be lost when the page is loaded again from the source.
void DlgHtmlEditor::aggiornaAzioniPagina()
{
    const bool pagina = isPaginaCorrente();
    for (QAction *azione : {m_actBold, m_actItalic, m_actUnderline, m_actAlignLeft,
                            m_actAlignCenter, m_actAlignRight, m_actBulletedList,
                            m_actNumberedList, m_actIncreaseIndent, m_actDecreaseIndent,
                            m_actClearAll, m_actStyleParagraph, m_actStyleHeading1,
                            m_actStyleHeading2, m_actStyleHeading3, m_actStyleHeading4,
                            m_actFontName, m_actFontSize, m_actTextColor,
                            m_actBackgroundColor, m_actInsertTable, m_actInsertScript,
                            m_actPasteAsPlainText})
        azione->setEnabled(pagina);
    // The loop above has enabled plain paste together with the rest; it also needs text on the
    // clipboard, so it is set once more.
    if (pagina) {
        const QMimeData *dati = QApplication::clipboard()->mimeData();
        m_actPasteAsPlainText->setEnabled(dati && dati->hasText());
    }
    // Null for the types that have no Format menu.
    if (m_menuFormat)
        m_menuFormat->setEnabled(pagina);
    m_actInsertTable->setVisible(pagina || !isHtml());
    m_actInsertScript->setVisible(pagina || !isHtml());
}

bool DlgHtmlEditor::isHtml() const
{
    return m_tipo == kHtml;
}

// Tells whether the page, rather than the text editor, holds the current content. getText, accept,
// the zoom commands and the page break choose their side by this test, so it must hold for HTML
// alone: other types have no page tab.
bool DlgHtmlEditor::isPaginaCorrente() const
{
    return isHtml() && m_tabWidget->currentWidget() == m_tabWebView;
}

void DlgHtmlEditor::initDialog()
{
    const QPoint centro = m_webView->rect().center();
    // A click in the middle of the view is queued, to be delivered once the event loop runs.
    // postEvent takes ownership of the event, so each must be allocated with new and not deleted
    // here.
    QApplication::postEvent(m_webView,
                            new QMouseEvent(QEvent::MouseButtonPress,
                                            centro,
                                            Qt::LeftButton,
                                            Qt::LeftButton,
                                            Qt::NoModifier));
    QApplication::postEvent(m_webView,
                            new QMouseEvent(QEvent::MouseButtonRelease,
                                            centro,
                                            Qt::LeftButton,
                                            Qt::LeftButton,
                                            Qt::NoModifier));
    // The scripts of this class run in ApplicationWorld, apart from the page's own scripts: they
    // share the document with them but not the variables.
    m_pagina->runJavaScript(QStringLiteral("document.documentElement.contentEditable=true"),
                            QWebEngineScript::ApplicationWorld);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &DlgHtmlEditor::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    // Connected after setupUi has chosen the first tab, so that choice does not reach the slot.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &DlgHtmlEditor::tabWidgetCurrentChanged);
    connect(QApplication::clipboard(),
            &QClipboard::dataChanged,
            this,
            &DlgHtmlEditor::clipboardDataChanged);
    // Comes last, so that the saved size replaces the default set in setupUi.
    restoreWindowSettings();
}

void DlgHtmlEditor::caricaPagina(const QString &html)
{
    // Raised before setHtml, because the load ends later through loadFinished. Text put in the
    // page by another route would escape attendiCaricamento, so loads should go through this
    // method.
    m_inCaricamento = true;
    m_pagina->setHtml(html, QUrl());
}

// Waits until the pending load ends or m_attesaMs runs out and returns whether the page is ready.
// With no load pending it returns at once; starting the loop then would wait for a signal that is
// not coming.
bool DlgHtmlEditor::attendiCaricamento()
{
    if (!m_inCaricamento)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_pagina, &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    timer.start(m_attesaMs);
    loop.exec();
    // The flag decides, not the loop's end, since the timer and loadFinished both quit the loop in
    // the same way.
    return !m_inCaricamento;
}

// Sends a script and waits for its value. There can be two waits, one for a pending load and one
// for the answer, each up to m_attesaMs. An invalid QVariant does not by itself mean a timeout, as
// a script may return nothing; a caller that must know passes answered.
QVariant DlgHtmlEditor::runJavaScriptSync(const QString &script, bool *answered)
{
    attendiCaricamento();
    // Shared with the callback rather than kept on the stack, because the page may still call back
    // after this method has returned.
    auto spy = std::make_shared<CallbackSpy<QVariant>>();
    m_pagina->runJavaScript(script, QWebEngineScript::ApplicationWorld, RefWrapper<QVariant>{spy});
    const bool arrivato = attendi(spy);
    if (answered)
        *answered = arrivato;
    return arrivato ? spy->risultato : QVariant();
}

// Reads the page as HTML in the same way as runJavaScriptSync. After a timeout the result is an
// empty string, which looks like an empty page unless answered is checked, as accept does.
QString DlgHtmlEditor::toHtmlSync(bool *answered)
{
    attendiCaricamento();
    auto spy = std::make_shared<CallbackSpy<QString>>();
    m_pagina->toHtml(RefWrapper<QString>{spy});
    const bool arrivato = attendi(spy);
    if (answered)
        *answered = arrivato;
    return arrivato ? spy->risultato : QString();
}

// For commands without an argument, where the last parameter is a JavaScript null. It waits for
// the script to end, so two commands in a row take effect in the order they were given.
void DlgHtmlEditor::execCommand(const QString &comando)
{
    runJavaScriptSync(QStringLiteral("document.execCommand(") + LetteraleJs(comando)
                      + QStringLiteral(", false, null)"));
}

void DlgHtmlEditor::execCommand(const QString &comando, const QString &valore)
{
    // Both parts go through LetteraleJs, so quotes, backslashes and line breaks in a value stay
    // inside the string. With formatBlock and h2 the script is document.execCommand("formatBlock",
    // false, "h2").
    runJavaScriptSync(QStringLiteral("document.execCommand(") + LetteraleJs(comando)
                      + QStringLiteral(", false, ") + LetteraleJs(valore) + QLatin1Char(')'));
}

// Starts a new editing session. The type is stored first, because the menus, the toolbar, the tabs
// and the titles are all built from it. The menus come before updateTabs, which enables or
// disables the new Format menu.
void DlgHtmlEditor::setText(const QString &text, int contentType)
{
    m_tipo = contentType;
    // Otherwise getText could return the text accepted in an earlier session.
    m_testoAccettatoValido = false;
    createMenus();
    createToolBar();
    updateTabs();
    retranslateUi();
    m_plainTextEdit->clear();
    if (isHtml()) {
        // The page and the source receive the same prepared text, so both tabs start from one
        // content, editing marker included.
        const QString preparato = prepareHtmlForEditing(text);
        caricaPagina(preparato);
        m_plainTextEdit->setPlainText(preparato);
    } else {
        // For the other types the page is emptied, so nothing of an earlier HTML text is left in
        // it.
        caricaPagina(QString());
        m_plainTextEdit->setPlainText(text);
    }
}

// Returns the content of the current side without the editing marker. After a successful accept on
// the page it uses the text kept there and asks nothing more; before that it has to wait for the
// page, and a timeout gives an empty text.
QString DlgHtmlEditor::getText()
{
    QString testo;
    if (isPaginaCorrente())
        testo = m_testoAccettatoValido ? m_testoAccettato : toHtmlSync();
    else
        testo = m_plainTextEdit->toPlainText();
    // Only the exact opening html tag with the marker as its sole attribute is changed back to the
    // plain one. A text without it passes through unchanged.
    return testo.replace(HtmlModificabile(), QStringLiteral("<html>"));
}

// Closes the dialog only when the text is in hand. The page is asked now and the answer kept for
// getText, so a page that does not answer is noticed while the dialog is still open and the user
// can try again.
void DlgHtmlEditor::accept()
{
    // Cleared first, so that a failed second try cannot leave an older text marked as valid.
    m_testoAccettatoValido = false;
    if (isPaginaCorrente()) {
        bool arrivato = false;
        // The flag is needed because an empty answer is a possible text, not a failure.
        const QString html = toHtmlSync(&arrivato);
        if (!arrivato) {
            ToolMgr::GetDialoghi()->critical(
                tr("The page did not give its text within %1 seconds, so the text was not "
                   "taken. Choose OK again, or Cancel to leave the text as it was.")
                    .arg(m_attesaMs / 1000.0));
            return;
        }
        m_testoAccettato = html;
        m_testoAccettatoValido = true;
    }
    DlgBase::accept();
}

// Takes the same path as the OK button, with the same check that the page gave its text.
void DlgHtmlEditor::cmdFileExit()
{
    accept();
}

// ---- Editing commands ----

void DlgHtmlEditor::cmdAlignLeft() { execCommand(QStringLiteral("justifyLeft")); }
void DlgHtmlEditor::cmdAlignCenter() { execCommand(QStringLiteral("justifyCenter")); }
void DlgHtmlEditor::cmdAlignRight() { execCommand(QStringLiteral("justifyRight")); }
void DlgHtmlEditor::cmdFormatClearAll() { execCommand(QStringLiteral("removeFormat")); }
void DlgHtmlEditor::cmdFormatIncreaseIndent() { execCommand(QStringLiteral("indent")); }
void DlgHtmlEditor::cmdFormatDecreaseIndent() { execCommand(QStringLiteral("outdent")); }
void DlgHtmlEditor::cmdFormatNumberedList() { execCommand(QStringLiteral("insertOrderedList")); }
void DlgHtmlEditor::cmdFormatBulletedList() { execCommand(QStringLiteral("insertUnorderedList")); }
void DlgHtmlEditor::cmdStyleParagraph() { execCommand(QStringLiteral("formatBlock"), QStringLiteral("p")); }

// Levels outside HTML's h1 to h6 are moved to the nearest one: 0 gives h1 and 9 gives h6.
void DlgHtmlEditor::cmdStyleHeading(int level)
{
    level = qBound(1, level, 6);
    execCommand(QStringLiteral("formatBlock"), QStringLiteral("h%1").arg(level));
}

namespace {
// The action's check state is read when the command is given, then turned.
void Alterna(QAction *azione, const std::function<void(const QString &)> &esegui)
{
    // A triggered checkable action has already turned; its state before is the other one.
    esegui(azione->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
}
} // namespace

void DlgHtmlEditor::cmdFormatBold()
{
    Alterna(m_actBold, [this](const QString &v) { execCommand(QStringLiteral("bold"), v); });
}

void DlgHtmlEditor::cmdFormatItalic()
{
    Alterna(m_actItalic, [this](const QString &v) { execCommand(QStringLiteral("italic"), v); });
}

void DlgHtmlEditor::cmdFormatUnderline()
{
    Alterna(m_actUnderline,
            [this](const QString &v) { execCommand(QStringLiteral("underline"), v); });
}

void DlgHtmlEditor::cmdFormatFontName()
{
    const QStringList famiglie = QFontDatabase().families();
    if (famiglie.isEmpty())
        return;
    // Proposes the first family; getItem changes scelta to the user's choice. A cancelled or empty
    // answer leaves the text as it is.
    QString scelta = famiglie.first();
    if (!ToolMgr::GetDialoghi()->getItem(tr("Select font:"), scelta, famiglie, false)
        || scelta.isEmpty())
        return;
    execCommand(QStringLiteral("fontName"), scelta);
}

void DlgHtmlEditor::cmdFormatFontSize()
{
    const QStringList misure{QStringLiteral("xx-small"), QStringLiteral("x-small"),
                             QStringLiteral("small"),    QStringLiteral("medium"),
                             QStringLiteral("large"),    QStringLiteral("x-large"),
                             QStringLiteral("xx-large")};
    QString scelta = QStringLiteral("medium");
    if (!ToolMgr::GetDialoghi()->getItem(tr("Select font size:"), scelta, misure, false))
        return;
    const int posizione = misure.indexOf(scelta);
    // A name that is not in the list gives -1, and no command is sent.
    if (posizione < 0)
        return;
    execCommand(QStringLiteral("fontSize"), QString::number(posizione));
}

void DlgHtmlEditor::cmdFormatTextColor()
{
    const QColor colore = ToolMgr::GetDialoghi()->getColor(Qt::black);
    // An invalid colour means that none was chosen. name() gives the #rrggbb form, so red becomes
    // #ff0000.
    if (colore.isValid())
        execCommand(QStringLiteral("foreColor"), colore.name());
}

void DlgHtmlEditor::cmdFormatBackgroundColor()
{
    const QColor colore = ToolMgr::GetDialoghi()->getColor(Qt::white);
    if (colore.isValid())
        execCommand(QStringLiteral("hiliteColor"), colore.name());
}

// Asks for columns and rows and inserts the table as HTML at the caret. The heading row comes on
// top of the rows asked for: the defaults of 2 columns and 1 row give two headings and, under
// them, two cells.
void DlgHtmlEditor::cmdEditInsertTable()
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    int colonne = 2;
    int righe = 1;
    // A cancelled question abandons the table.
    if (!dialoghi->getInt(tr("Number of columns"), colonne, 1, INT_MAX)
        || !dialoghi->getInt(tr("Number of rows"), righe, 1, INT_MAX))
        return;
    if (colonne <= 0 || righe <= 0)
        return;
    // The attributes use single quotes, which need no escape in the double-quoted literal that
    // execCommand builds.
    QString html = QStringLiteral(
        "<table style='width:100%; border:1px solid black; border-collapse: collapse;'>");
    html += QLatin1String("<tr>");
    for (int c = 0; c < colonne; ++c)
        html += QLatin1String("<th style='border:1px solid black;'>heading</th>");
    html += QLatin1String("</tr>");
    for (int r = 0; r < righe; ++r) {
        html += QLatin1String("<tr>");
        for (int c = 0; c < colonne; ++c)
            html += QLatin1String("<td style='border:1px solid black;'>cell</td>");
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    execCommand(QStringLiteral("insertHTML"), html);
}

void DlgHtmlEditor::cmdEditInsertScript()
{
    // Inserts a fixed placeholder at the caret for the user to overwrite with a script.
    execCommand(QStringLiteral("insertHTML"), QStringLiteral("${yourJavascriptCode}"));
}

// Puts the report's page break marker at the caret of the current side. In the source it goes in
// as plain text, so there it appears exactly as it is written.
void DlgHtmlEditor::cmdEditInsertPageBreak()
{
    const QString marcatore = QLatin1String(Report::HtmlToReport::PageBreakMarker);
    if (isPaginaCorrente())
        execCommand(QStringLiteral("insertHTML"), marcatore);
    else
        m_plainTextEdit->insertPlainText(marcatore);
}

namespace {
// The plain text editor that has the keyboard focus, else null, also when nothing has the focus.
// The edit commands use it to choose between the editor and the page.
QPlainTextEdit *EditorConFuoco()
{
    return qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
}
} // namespace

// The six commands from here to cmdEditSelectAll share one shape: without a focused widget they do
// nothing, a focused plain text editor does the work itself, and with the focus anywhere else the
// page does. The choice goes by focus, not by the current tab.
void DlgHtmlEditor::cmdEditUndo()
{
    if (!QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco())
        editor->undo();
    else
        m_pagina->triggerAction(QWebEnginePage::Undo);
}

void DlgHtmlEditor::cmdEditRedo()
{
    if (!QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco())
        editor->redo();
    else
        m_pagina->triggerAction(QWebEnginePage::Redo);
}

// The text editor and the page each use their own cut here, and both work through the system
// clipboard, so text can be moved between the two sides.
void DlgHtmlEditor::cmdEditCut()
{
    if (!QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco())
        editor->cut();
    else
        m_pagina->triggerAction(QWebEnginePage::Cut);
}

void DlgHtmlEditor::cmdEditCopy()
{
    if (!QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco())
        editor->copy();
    else
        m_pagina->triggerAction(QWebEnginePage::Copy);
}

void DlgHtmlEditor::cmdEditPaste()
{
    if (!QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco())
        editor->paste();
    else
        m_pagina->triggerAction(QWebEnginePage::Paste);
}

void DlgHtmlEditor::cmdEditSelectAll()
{
    if (!QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco())
        editor->selectAll();
    else
        m_pagina->triggerAction(QWebEnginePage::SelectAll);
}

// In the text editor the clipboard text goes in as it is. On the page, stretches from a less-than
// sign to the next greater-than sign are removed first and the rest is inserted as text, not as
// HTML.
void DlgHtmlEditor::cmdEditPasteAsPlainText()
{
    QString testo = QApplication::clipboard()->text();
    if (testo.isEmpty() || !QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco()) {
        editor->insertPlainText(testo);
        return;
    }
    // The pattern also runs across line breaks, since its character class excludes nothing but the
    // closing sign.
    testo.remove(QRegExp(QStringLiteral("<[^>]*>"), Qt::CaseSensitive, QRegExp::RegExp));
    execCommand(QStringLiteral("insertText"), testo);
}

// Starts from the previous search text. Cancel clears it, so Find next then does nothing until a
// new text is given.
void DlgHtmlEditor::cmdEditFind()
{
    QString testo = m_testoCercato;
    if (!ToolMgr::GetDialoghi()->getText(tr("Find what"), testo))
        testo.clear();
    m_testoCercato = testo;
    if (!m_testoCercato.isEmpty())
        cmdEditFindNext();
}

// Repeats the last search on the side that has the focus. The source is searched by hand,
// respecting case and stopping at the end of the text; the page uses findText without flags, which
// ignores case.
void DlgHtmlEditor::cmdEditFindNext()
{
    if (m_testoCercato.isEmpty() || !QApplication::focusWidget())
        return;
    if (QPlainTextEdit *editor = EditorConFuoco()) {
        QTextCursor cursore = editor->textCursor();
        // Starting at the end of the selection keeps the last hit from being found again. For abc
        // in abcabc the first hit selects 0 to 3, the next search starts at 3 and selects 3 to 6,
        // and the one after that finds nothing.
        const int da = cursore.hasSelection() ? cursore.selectionEnd() : cursore.position();
        const int trovato = editor->toPlainText().indexOf(m_testoCercato, da, Qt::CaseSensitive);
        if (trovato < 0)
            return;
        cursore.setPosition(trovato);
        // The anchor stays at the start of the hit and the cursor moves to its end, which selects
        // the hit and sets the start for the next search.
        cursore.setPosition(trovato + m_testoCercato.size(), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursore);
        return;
    }
    m_pagina->findText(m_testoCercato);
}

// ---- Zoom ----

void DlgHtmlEditor::cmdZoomIn()
{
    if (isPaginaCorrente()) {
        // A factor of zero or less cannot be scaled to anything useful, so scaling starts from 1.
        if (m_zoom <= 0)
            m_zoom = 1.0;
        // One step is a factor of 1.25, and cmdZoomOut divides by the same number, so in and out
        // cancel: 1.2 becomes 1.5 and then 1.2 again.
        m_zoom *= 1.25;
        m_pagina->setZoomFactor(m_zoom);
    } else {
        // The text editor changes its own font size and leaves m_zoom, which belongs to the page,
        // alone.
        m_plainTextEdit->zoomIn(1);
    }
}

void DlgHtmlEditor::cmdZoomOut()
{
    if (isPaginaCorrente()) {
        if (m_zoom <= 0)
            m_zoom = 1.0;
        m_zoom /= 1.25;
        m_pagina->setZoomFactor(m_zoom);
    } else {
        m_plainTextEdit->zoomOut(1);
    }
}

void DlgHtmlEditor::cmdZoomReset()
{
    // The page's normal factor is 1.2, the same that restoreWindowSettings uses when nothing is
    // saved. It is stored even while the source is showing, and the saved settings then carry it.
    m_zoom = 1.2;
    if (isPaginaCorrente())
        m_pagina->setZoomFactor(m_zoom);
}

// ---- Status, clipboard, window ----

void DlgHtmlEditor::cursorPositionChanged()
{
    const QTextCursor cursore = m_plainTextEdit->textCursor();
    m_statusBar->showMessage(QStringLiteral("%1 / %2")
                                 .arg(cursore.blockNumber() + 1)
                                 .arg(cursore.columnNumber() + 1));
}

// Keeps the paste commands in step with the clipboard while the dialog is open. Plain paste must
// also respect the current tab, or a copy made in the HTML source would enable a page command
// there.
void DlgHtmlEditor::clipboardDataChanged()
{
    const QClipboard *appunti = QApplication::clipboard();
    if (!appunti || !appunti->mimeData())
        return;
    const bool testo = appunti->mimeData()->hasText();
    m_actPaste->setEnabled(testo);
    m_actPasteAsPlainText->setEnabled(testo && (isPaginaCorrente() || !isHtml()));
}

bool DlgHtmlEditor::event(QEvent *evento)
{
    // The geometry and zoom are saved each time the window stops being the active one, so also
    // when another window comes in front, and not only at the end.
    if (evento->type() == QEvent::WindowDeactivate) {
        saveWindowSettings();
        evento->accept();
    }
    return DlgBase::event(evento);
}

// Writes position, size and zoom as one line of numbers with spaces between, for instance 100 80
// 480 443 1.2. restoreWindowSettings reads them by position, so the order must change in both or
// in neither.
void DlgHtmlEditor::saveWindowSettings()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    QString testo;
    QTextStream flusso(&testo);
    flusso << x() << ' ' << y() << ' ' << width() << ' ' << height() << ' ' << m_zoom;
    // testo is read while the stream still exists, so whatever the stream holds back must be
    // written first.
    flusso.flush();
    impostazioni->HtmlEditorWindow = testo;
}

void DlgHtmlEditor::restoreWindowSettings()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    QString testo = impostazioni ? impostazioni->HtmlEditorWindow : QString();
    // Nothing saved yet: the size from setupUi stays and the page gets its normal zoom.
    if (testo.trimmed().isEmpty()) {
        m_zoom = 1.2;
        if (isPaginaCorrente())
            m_pagina->setZoomFactor(m_zoom);
        return;
    }
    QTextStream flusso(&testo);
    int x = 0;
    int y = 0;
    int larghezza = 0;
    int altezza = -1;
    double zoom = 0;
    flusso >> x >> y >> larghezza >> altezza >> zoom;
    const QRect rettangolo(x, y, larghezza, altezza);
    // One rectangle around all screens. With a single screen 1920 wide, a window saved at x 2500
    // on a second monitor does not meet it, and the dialog keeps its default place and size rather
    // than open out of sight.
    QRect desktop;
    for (const QScreen *schermo : QGuiApplication::screens())
        desktop |= schermo->geometry();
    if (!rettangolo.intersects(desktop))
        return;
    resize(larghezza, altezza);
    move(x, y);
    // A saved text without a zoom number leaves 0 here, and the normal zoom is used instead.
    if (zoom <= 0) {
        cmdZoomReset();
    } else {
        m_zoom = zoom;
        // setZoomFactor is called only while the page is the current side; otherwise the value
        // just waits in m_zoom.
        if (isPaginaCorrente())
            m_pagina->setZoomFactor(m_zoom);
    }
}

