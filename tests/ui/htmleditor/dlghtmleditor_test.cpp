// The HTML editor as the user meets it: the real dialog on its web page
// (under the binary's own Xvfb), over a double-entry document saved with the
// file writer, driven with QTest keys and the dialog's actions.
#include "ui/htmleditor/dlghtmleditor.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/htmleditor/editorehtmlweb.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/docwindow/kdwindowmangager.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using widgettest::DocumentoWidget;

// Answers from prepared lists and records what was asked and shown.
class DialoghiCopione : public DialoghiNulli
{
public:
    // Answers are taken in the order the test queued them. With none left the reply is Cancel, so
    // a question the test did not expect is never taken as consent, and its text is still recorded
    // in domande.
    QMessageBox::StandardButton question(const QString &testo,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        domande << testo;
        return risposte.isEmpty() ? QMessageBox::Cancel : risposte.takeFirst();
    }
    void critical(const QString &testo) override { errori << testo; }
    bool getText(const QString &, QString &testo) override
    {
        // An empty list plays the user who cancels: the result is false and testo keeps what the
        // caller put there. getItem and getInt work the same way.
        if (testi.isEmpty())
            return false;
        testo = testi.takeFirst();
        return true;
    }
    bool getItem(const QString &, QString &testo, const QStringList &, bool) override
    {
        if (voci.isEmpty())
            return false;
        testo = voci.takeFirst();
        return true;
    }

    bool getInt(const QString &, int &valore, int, int) override
    {
        if (numeri.isEmpty())
            return false;
        // The limits passed by the caller are not applied here, so a test must queue numbers that
        // suit the question.
        valore = numeri.takeFirst();
        return true;
    }
    QColor getColor(const QColor &iniziale) override
    {
        // The colour the editor proposes is recorded before the answer, so a cancelled question
        // can be checked too. An invalid QColor stands for cancelling, as it does with
        // QColorDialog.
        coloriIniziali << iniziale;
        return colori.isEmpty() ? QColor() : colori.takeFirst();
    }

    QList<QMessageBox::StandardButton> risposte;
    QList<int> numeri;
    QList<QColor> colori;
    QList<QColor> coloriIniziali;
    QStringList domande;
    QStringList errori;
    QStringList testi;
    QStringList voci;
};

// Waits, bounded, until the condition holds, processing events meanwhile.
bool Attendi(const std::function<bool()> &condizione, int ms = 15000)
{
    QElapsedTimer orologio;
    orologio.start();
    // The condition is tested before the clock, so one that already holds returns at once. The
    // condition may itself run script in the page, so a call can last longer than ms by the length
    // of one check and one pause.
    while (!condizione()) {
        if (orologio.elapsed() > ms)
            return false;
        // qWait runs the event loop. A plain sleep would also hold back the events that the
        // condition is waiting for.
        QTest::qWait(50);
    }
    return true;
}

// Gives each test a fresh document, a scripted set of dialogs and an editor over that document.
// Tests queue answers in dialoghi first, then trigger an action, because the action asks its
// questions while it runs.
class DlgHtmlEditorProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        // ToolMgr holds the dialogs for the whole process, so the previous ones are remembered
        // here and put back in TearDown. Without that, later tests would reach a destroyed
        // DialoghiCopione.
        m_dialoghiPrima = ToolMgr::GetDialoghi();
        ToolMgr::SetDialoghi(&dialoghi);
        editor = std::make_unique<DlgHtmlEditor>(doc.cartella);
    }
    void TearDown() override
    {
        // The editor goes first, while the scripted dialogs are still installed and the document
        // still exists, so whatever its destructor asks for is there.
        editor.reset();
        ToolMgr::SetDialoghi(m_dialoghiPrima);
    }

    // Shows the editor and waits for its window and page.
    void Mostra()
    {
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        // The web view passes its keyboard input to an inner widget, which appears as its focus
        // proxy only some time after the view is shown. The tests send keys to that widget, so
        // they must not start before it exists.
        ASSERT_TRUE(Attendi([this] { return Pagina()->focusProxy() != nullptr; }));
    }
    QWebEngineView *Pagina() const
    {
        return editor->findChild<QWebEngineView *>(QStringLiteral("webView"));
    }
    QPlainTextEdit *Sorgente() const
    {
        return editor->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
    }
    QAction *Azione(const char *nome) const
    {
        return editor->findChild<QAction *>(QLatin1String(nome));
    }
    // The page's text as the reader sees it.
    QString TestoVisibile() const
    {
        // innerText is the rendered text without markup, whereas getText gives the HTML. A test
        // can so tell a tag that was applied from one that was typed as characters.
        return editor->runJavaScriptSync(QStringLiteral("document.body.innerText")).toString();
    }
    // Puts the focus into the editable page.
    void FuocoNellaPagina()
    {
        QWidget *proxy = Pagina()->focusProxy();
        QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // Focus arrives through the event loop after the click. Keys sent before it has moved
        // could miss the page.
        ASSERT_TRUE(Attendi([proxy] { return QApplication::focusWidget() == proxy; }));
    }
    QStringList Voci(const char *menu) const
    {
        QStringList testi;
        // A menu that is not found gives an empty list, not a failure. Separators are left out, so
        // the list holds just the texts of commands.
        if (auto *m = editor->findChild<QMenu *>(QLatin1String(menu))) {
            for (const QAction *a : m->actions()) {
                if (!a->isSeparator())
                    testi << a->text();
            }
        }
        return testi;
    }

    // Members are destroyed in reverse order, so the document and the dialogs outlive the editor
    // even if TearDown has not released it.
    DocumentoWidget doc;
    DialoghiCopione dialoghi;
    std::unique_ptr<DlgHtmlEditor> editor;

private:
    IDialoghi *m_dialoghiPrima = nullptr;
};

TEST_F(DlgHtmlEditorProva, ctrl_b_on_a_typed_selection_gives_bold_markup_and_headings_are_bounded)
{
    // The second argument chooses the kind of text. In these tests 1 opens the web page with a
    // source tab beside it, 5 leaves the source view alone, and 6 is JavaScript with its run
    // commands.
    editor->setText(QString(), 1);
    Mostra();
    FuocoNellaPagina();
    QWidget *proxy = Pagina()->focusProxy();
    // One range means that the click has placed a caret in the page. Without it the typed keys
    // would have nowhere to go.
    ASSERT_EQ(editor->runJavaScriptSync(QStringLiteral("window.getSelection().rangeCount")).toInt(), 1);
    QTest::keyClicks(proxy, QStringLiteral("Invoice total"));
    // The page handles keys in its own process, so the text appears some time after keyClicks
    // returns. Selecting before it is complete would make only part of it bold.
    ASSERT_TRUE(Attendi([this] { return TestoVisibile().contains(QLatin1String("Invoice total")); }))
        << editor->getText().toStdString();
    QTest::keyClick(proxy, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(proxy, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(Attendi([this] {
        return editor->getText().contains(QLatin1String("<b>Invoice total</b>"));
    })) << editor->getText().toStdString();
    const QString testo = editor->getText();
    EXPECT_TRUE(testo.startsWith(QLatin1String("<html>"))) << testo.toStdString();
    // prepareHtmlForEditing adds this attribute so that the page can be edited. It must not reach
    // the text that is saved.
    EXPECT_FALSE(testo.contains(QLatin1String("contenteditable")));

    // The action gives the page's command too: bold off again.
    Azione("actionBold")->trigger();
    // The selection made by Ctrl+A still stands, so the same command toggles the markup off.
    EXPECT_FALSE(editor->getText().contains(QLatin1String("<b>"))) << editor->getText().toStdString();

    // Heading levels out of range are bounded to h1 and h6.
    const struct {
        int livello;
        const char *blocco;
    } casi[] = {{0, "<h1>"}, {9, "<h6>"}, {3, "<h3>"}};
    for (const auto &caso : casi) {
        // The whole text is selected again for each level, so the new heading replaces the one
        // from the round before: 0 gives h1, then 9 gives h6, then 3 is in range and stays h3.
        editor->runJavaScriptSync(QStringLiteral("document.execCommand('selectAll')"));
        // The slot is called by name, so the compiler does not check it. If its name or its int
        // parameter changes, invokeMethod returns false and the assertion stops the test.
        ASSERT_TRUE(QMetaObject::invokeMethod(editor.get(), "cmdStyleHeading", Q_ARG(int, caso.livello)));
        EXPECT_TRUE(editor->getText().contains(QLatin1String(caso.blocco)))
            << caso.livello << ": " << editor->getText().toStdString();
    }
}

TEST_F(DlgHtmlEditorProva, paste_as_plain_text_keeps_quotes_backslashes_and_lines_and_drops_tags)
{
    editor->setText(QString(), 1);
    Mostra();
    // Each character here can break text that is carried into a script: quotes and backslashes end
    // or alter a string literal, and U+2028 counts as a line end in older JavaScript. The tags
    // check that markup is dropped while its content stays.
    const QString appunti = QStringLiteral("Say \"hi\" \\ back\u2028now\nsecond <b>bold</b> line");
    QApplication::clipboard()->setText(appunti);
    // The paste actions follow the clipboard, whose change may be reported late, and triggering a
    // disabled action does nothing.
    ASSERT_TRUE(Attendi([this] { return Azione("actionPasteAsPlainText")->isEnabled(); }));
    FuocoNellaPagina();
    Azione("actionPasteAsPlainText")->trigger();
    const QString visibile = TestoVisibile();
    EXPECT_TRUE(visibile.contains(QStringLiteral("Say \"hi\" \\ back"))) << visibile.toStdString();
    // The line feed must survive as a visible break, and "<b>bold</b>" must leave the bare word,
    // so the second line reads "second bold line".
    EXPECT_TRUE(visibile.contains(QStringLiteral("\nsecond bold line"))) << visibile.toStdString();
    const QString html = editor->getText();
    EXPECT_FALSE(html.contains(QLatin1String("<b>"))) << html.toStdString();

    // Without text on the clipboard both paste commands are withdrawn.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(Attendi([this] { return !Azione("actionPaste")->isEnabled(); }));
    EXPECT_FALSE(Azione("actionPasteAsPlainText")->isEnabled());
}

TEST_F(DlgHtmlEditorProva, find_next_in_the_source_view_visits_every_match_and_stops_after_the_last)
{
    // The matches of "ab" start at 0, 2, 4 and, after the line feed at 8, at 9. The first three
    // touch each other, so a search that skipped a character after each match would miss some.
    editor->setText(QStringLiteral("ababab x\nab"), 2);
    Mostra();
    Sorgente()->setFocus();
    ASSERT_TRUE(Attendi([this] { return QApplication::focusWidget() == Sorgente(); }));
    // One answer is queued for the one question that actionFind asks. F3 has to reuse the stored
    // search text, since a second question would find the list empty and count as cancelled.
    dialoghi.testi << QStringLiteral("ab");
    Azione("actionFind")->trigger();
    EXPECT_EQ(editor->lastSearchText(), QStringLiteral("ab"));
    QList<int> inizi{Sorgente()->textCursor().selectionStart()};
    // The first match came from the action, so four presses give 2, 4, 9 and again 9: the last
    // press finds nothing and leaves the selection where it was, without wrapping to the start.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(Sorgente(), Qt::Key_F3);
        inizi << Sorgente()->textCursor().selectionStart();
    }
    EXPECT_EQ(inizi, (QList<int>{0, 2, 4, 9, 9}));
    EXPECT_EQ(Sorgente()->textCursor().selectedText(), QStringLiteral("ab"));
    // The status bar follows the cursor: line 2, column 3 after the last match.
    EXPECT_EQ(editor->findChild<QStatusBar *>()->currentMessage(), QStringLiteral("2 / 3"));
}

TEST_F(DlgHtmlEditorProva, zoom_multiplies_by_a_quarter_from_1_2_and_text_mode_has_no_format_menu)
{
    editor->setText(QStringLiteral("<p>Zoom</p>"), 1);
    EXPECT_DOUBLE_EQ(editor->zoomFactor(), 1.2);
    for (int i = 0; i < 3; ++i)
        Azione("actionZoomIn")->trigger();
    // Each step multiplies by 1.25, so three steps give 1.2 * 1.953125 = 2.34375. Zooming out
    // divides by the same amount, 2.34375 / 1.25 = 1.875, and reset returns to 1.2, not to 1.
    EXPECT_DOUBLE_EQ(editor->zoomFactor(), 2.34375);
    // The editor keeps its own factor and passes it to the page. Both are checked, because either
    // could change without the other.
    EXPECT_DOUBLE_EQ(Pagina()->page()->zoomFactor(), 2.34375);
    Azione("actionZoomOut")->trigger();
    EXPECT_DOUBLE_EQ(editor->zoomFactor(), 1.875);
    Azione("actionZoomReset")->trigger();
    EXPECT_DOUBLE_EQ(editor->zoomFactor(), 1.2);

    EXPECT_EQ(editor->windowTitle(), QStringLiteral("HTML Editor"));
    ASSERT_NE(editor->findChild<QMenu *>(QStringLiteral("menuFormat")), nullptr);
    EXPECT_TRUE(Voci("menuEdit").contains(QStringLiteral("&Paste as plain text")));
    EXPECT_TRUE(Voci("menuEdit").contains(QStringLiteral("Insert &table...")));

    // Text mode: the source view only, no format menu, paste-as-text, table or script entry.
    editor->setText(QStringLiteral("body { color: red; }"), 5);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Text Editor"));
    EXPECT_EQ(editor->findChild<QMenu *>(QStringLiteral("menuFormat")), nullptr);
    const QStringList modifica = Voci("menuEdit");
    EXPECT_FALSE(modifica.contains(QStringLiteral("&Paste as plain text")));
    EXPECT_FALSE(modifica.contains(QStringLiteral("Insert &table...")));
    EXPECT_FALSE(modifica.contains(QStringLiteral("Insert &script...")));
    EXPECT_TRUE(modifica.contains(QStringLiteral("Insert page brea&k")));
    auto *schede = editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    ASSERT_EQ(schede->count(), 1);
    EXPECT_EQ(schede->tabText(0), QStringLiteral("Page 1"));
    EXPECT_FALSE(Voci("menuFile").contains(QStringLiteral("&Execute Javascript")));
    // In text mode zooming changes the source's font, not the factor.
    const int punti = Sorgente()->font().pointSize();
    Azione("actionZoomIn")->trigger();
    EXPECT_EQ(Sorgente()->font().pointSize(), punti + 1);
    // The factor belongs to the page. It is still the 1.2 left by the reset, so zooming the source
    // does not alter what the page will use later.
    EXPECT_DOUBLE_EQ(editor->zoomFactor(), 1.2);
    EXPECT_EQ(editor->getText(), QStringLiteral("body { color: red; }"));

    // JavaScript adds the commands that run it, in the File menu and the tool bar.
    editor->setText(QStringLiteral("1;"), 6);
    EXPECT_TRUE(Voci("menuFile").contains(QStringLiteral("&Execute Javascript")));
    EXPECT_TRUE(Voci("menuFile").contains(QStringLiteral("&Debug Javascript...")));
    EXPECT_TRUE(editor->findChild<QToolBar *>()->actions().contains(Azione("actionExecuteJavascript")));
}

TEST_F(DlgHtmlEditorProva, page_commands_insert_tables_sizes_and_colours_and_cancelling_changes_nothing)
{
    editor->setText(QStringLiteral("<p>Word</p>"), 1);
    Mostra();
    FuocoNellaPagina();
    const auto TuttoSelezionato = [this] {
        editor->runJavaScriptSync(QStringLiteral("document.execCommand('selectAll')"));
    };
    // A text without an html tag is editable too.
    EXPECT_TRUE(editor->runJavaScriptSync(QStringLiteral("document.body.isContentEditable")).toBool());
    // Cancelled questions leave the page as it was.
    const QString prima = editor->getText();
    TuttoSelezionato();
    // No answers are queued yet, so each of these commands gets a cancelled question. They run
    // with the whole text selected, so a command that went ahead anyway would show in the markup.
    for (const char *nome : {"actionInsertTable", "actionFontSize", "actionFontName",
                             "actionTextColor", "actionBackgroundColor"})
        Azione(nome)->trigger();
    EXPECT_EQ(editor->getText(), prima);
    // The colour questions start from black for the text and white for the background, in the
    // order in which the actions were triggered.
    EXPECT_EQ(dialoghi.coloriIniziali, (QList<QColor>{Qt::black, Qt::white}));

    dialoghi.voci << QStringLiteral("x-small");
    TuttoSelezionato();
    dialoghi.voci << QStringLiteral("x-small");
    Azione("actionFontSize")->trigger();
    // The page stores font sizes as the numbers of the old font tag, and the name x-small becomes
    // 1, the smallest.
    EXPECT_TRUE(editor->getText().contains(QLatin1String("size=\"1\""))) << editor->getText().toStdString();
    dialoghi.colori << QColor(0xff, 0, 0);
    TuttoSelezionato();
    Azione("actionTextColor")->trigger();
    EXPECT_TRUE(editor->getText().contains(QLatin1String("#ff0000"))) << editor->getText().toStdString();

    // Three columns, two rows: a heading row and two rows of cells.
    dialoghi.numeri << 3 << 2;
    // The selection still covers the whole text. It is collapsed to the end of the body, so the
    // table is added after the paragraph and does not replace it.
    editor->runJavaScriptSync(QStringLiteral(
        "var r = document.createRange(); r.selectNodeContents(document.body); r.collapse(false);"
        "var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"));
    Azione("actionInsertTable")->trigger();
    const QString html = editor->getText();
    // Three columns give 3 heading cells, and 3 columns by 2 rows give 6 body cells. The heading
    // row comes on top of the two asked for, so there are 3 rows in all.
    EXPECT_EQ(html.count(QLatin1String(">heading</th>")), 3) << html.toStdString();
    EXPECT_EQ(html.count(QLatin1String(">cell</td>")), 6);
    EXPECT_EQ(html.count(QLatin1String("<tr")), 3);
}

TEST_F(DlgHtmlEditorProva, the_window_place_and_zoom_come_back_only_on_a_screen)
{
    // The saved text holds left, top, width, height and zoom. A zoom of 0 becomes 1.2. A place off
    // the screen drops the whole entry, size included, and leaves the zoom at 1.0, not the saved
    // 2. An empty setting gives the default size with zoom 1.2.
    const struct {
        const char *salvato;
        QSize dimensione;
        double zoom;
    } casi[] = {
        {"100 120 500 400 1.5", QSize(500, 400), 1.5},
        {"100 120 500 400 0", QSize(500, 400), 1.2},
        {"-9000 -9000 300 200 2", QSize(480, 443), 1.0},
        {"", QSize(480, 443), 1.2},
    };
    for (const auto &caso : casi) {
        // The setting is read by the constructor, so it has to be in place before each window is
        // built.
        doc.impostazioni.HtmlEditorWindow = QString::fromUtf8(caso.salvato);
        DlgHtmlEditor finestra(doc.cartella);
        EXPECT_EQ(finestra.size(), caso.dimensione) << caso.salvato;
        EXPECT_DOUBLE_EQ(finestra.zoomFactor(), caso.zoom) << caso.salvato;
    }
    doc.impostazioni.HtmlEditorWindow = QStringLiteral("100 120 500 400 1.5");
    DlgHtmlEditor finestra(doc.cartella);
    finestra.resize(520, 410);
    // The window saves its place when it is deactivated. The event is sent by hand, so the window
    // need not be shown nor the focus really move.
    QEvent disattivata(QEvent::WindowDeactivate);
    QApplication::sendEvent(&finestra, &disattivata);
    // The new size is written, while the place and the zoom come back as they were read.
    EXPECT_EQ(doc.impostazioni.HtmlEditorWindow, QStringLiteral("100 120 520 410 1.5"));
}

TEST(DlgHtmlEditorTesto, format_html_source_and_prepare_for_editing)
{
    // One line holding a whole document: each listed tag starts a line, each
    // listed closing tag stands alone; fragments and tabs go.
    EXPECT_EQ(DlgHtmlEditor::formatHtmlSource(QStringLiteral(
                  "<html><head><title>T</title></head><body><!--StartFragment--><p>One</p>"
                  "<ul><li>a</li><li>\tb</li></ul><!--EndFragment--></body></html>")),
              QStringLiteral("<html>\n<head><title>T</title>\n</head>\n<body>\n<p>One</p>\n<ul>\n"
                             "<li>a</li>\n<li>b</li>\n</ul>\n</body>\n</html>\n"));
    const struct {
        const char *testo;
        const char *atteso;
    } formati[] = {
        {"", ""},
        {"   \n\n  ", "\n"},
        // Prefixes match as they stand: "<p" breaks before "<pre", "<th" before "<thead".
        {"<div><pre>x</pre><table><thead><tr><th>h</th></tr></thead></table></div>",
         "<div>\n<pre>x</pre>\n<table>\n<thead>\n<tr>\n<th>h</th></tr></thead></table>\n</div>\n"},
        {"  <p>a</p>  \n\n   <p>b</p>", "<p>a</p>\n<p>b</p>\n"},
    };
    for (const auto &caso : formati) {
        const QString risultato = DlgHtmlEditor::formatHtmlSource(QString::fromUtf8(caso.testo));
        // For input made of blanks alone, how many line ends remain is left open and only an empty
        // trimmed result is required. The truly empty string does not enter this branch and is
        // compared exactly.
        if (QByteArray(caso.testo).trimmed().isEmpty() && *caso.testo)
            EXPECT_TRUE(risultato.trimmed().isEmpty()) << caso.testo;
        else
            EXPECT_EQ(risultato, QString::fromUtf8(caso.atteso)) << caso.testo;
    }

    // The attributes of the html tag, here lang and dir, are replaced by contenteditable and not
    // kept beside it. Text without an html tag comes back unchanged, and an empty text becomes a
    // whole empty document.
    const struct {
        const char *testo;
        const char *atteso;
    } preparati[] = {
        {"", "<html contenteditable=\"true\"><body></body></html>"},
        {"<html lang=\"de\" dir=\"ltr\"><body>x</body></html>",
         "<html contenteditable=\"true\"><body>x</body></html>"},
        {"<p>no html tag</p>", "<p>no html tag</p>"},
        {"<html><body>y</body></html>", "<html contenteditable=\"true\"><body>y</body></html>"},
        // An opening tag never closed is left as it is.
        {"<html lang", "<html lang"},
    };
    for (const auto &caso : preparati)
        EXPECT_EQ(DlgHtmlEditor::prepareHtmlForEditing(QString::fromUtf8(caso.testo)),
                  QString::fromUtf8(caso.atteso))
            << caso.testo;
}

TEST_F(DlgHtmlEditorProva, the_page_runs_none_of_the_texts_scripts_and_sends_no_request)
{
    QTcpServer server;
    // No port is given, so the system picks a free one and the address is built from serverPort.
    // Runs side by side do not collide.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connessioni = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // Any connection counts, whatever it asks for. It is dropped at once, so a request would
        // fail quickly and not keep the page loading.
        ++connessioni;
        delete server.nextPendingConnection();
    });
    const QString indirizzo = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    // The text tries several ways to reach the server: a style sheet, an image, a frame and a
    // script that loads an image. The broken image tests an inline event handler. The single
    // address fills each "%1" in the string.
    const QString html =
        QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1/style.css\"></head><body>"
                       "<p id=\"p\">Statement</p><img src=\"%1/logo.png\">"
                       "<iframe src=\"%1/frame.html\"></iframe>"
                       "<script>document.getElementById('p').setAttribute('data-ran', '1');"
                       "new Image().src = '%1/script.png';</script>"
                       "<img src=\"x\" onerror=\"document.body.setAttribute('data-error', '1')\">"
                       "</body></html>")
            .arg(indirizzo);
    editor->setText(html, 1);
    Mostra();
    const QString testo = editor->getText();
    // This shows that the page has really loaded. Without it, zero connections would also be the
    // result of a page that never opened.
    ASSERT_TRUE(testo.contains(QLatin1String("Statement"))) << testo.toStdString();
    // Bounded: anything the page was going to fetch has been asked for by now.
    QTest::qWait(1000);
    EXPECT_EQ(connessioni, 0);
    const QString dopo = editor->getText();
    // A script that ran would leave the attribute in the markup with double quotes. The script's
    // own source holds the name in single quotes followed by a comma, so its presence in the text
    // cannot be mistaken for a run.
    EXPECT_FALSE(dopo.contains(QLatin1String("data-ran=\"1\""))) << dopo.toStdString();
    EXPECT_FALSE(dopo.contains(QLatin1String("data-error=\"1\""))) << dopo.toStdString();
    // The script is kept as text. Stopping it from running must not delete it from the document
    // the user will save.
    EXPECT_TRUE(dopo.contains(QLatin1String("setAttribute('data-ran', '1')")));
    // The editor's own commands still run in the page.
    EXPECT_EQ(editor->runJavaScriptSync(QStringLiteral("6 * 7")).toInt(), 42);

    // A link followed leaves the text where it is.
    editor->runJavaScriptSync(QStringLiteral("window.location.href = '%1/away'").arg(indirizzo));
    QTest::qWait(500);
    // The text is read again after the pause. Had the page gone to the other address, the text
    // being edited would be lost.
    EXPECT_TRUE(editor->getText().contains(QLatin1String("Statement")));
    EXPECT_EQ(connessioni, 0);
}

TEST_F(DlgHtmlEditorProva, ok_is_refused_while_the_page_gives_no_text_and_nothing_is_lost)
{
    editor->setText(QStringLiteral("<p>Kept</p>"), 1);
    Mostra();
    ASSERT_TRUE(editor->getText().contains(QLatin1String("Kept")));
    // The page is kept busy for three seconds, so its text cannot come within a
    // short wait. A wait of 0 ms alone was a race: on a loaded machine the
    // page could answer before the wait began.
    Pagina()->page()->runJavaScript(
        QStringLiteral("var fine = Date.now() + 3000; while (Date.now() < fine) {}"),
        QWebEngineScript::ApplicationWorld);
    // The wait of 200 ms ends well inside the three busy seconds. The request for the text queues
    // behind the loop, so OK has to give up before any answer comes.
    editor->setPageWaitMs(200);
    auto *ok = editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // The refusal is shown as one error, and the dialog stays open and not accepted, so the user
    // can try again.
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_NE(editor->result(), QDialog::Accepted);

    // With the normal wait restored, the second click can sit out the rest of the busy loop and
    // get the text.
    editor->setPageWaitMs(DlgHtmlEditor::kAttesaPaginaMs);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->getText().contains(QLatin1String("<p>Kept</p>"))) << editor->getText().toStdString();
    // The count is still 1, so the accepted attempt showed no error of its own.
    EXPECT_EQ(dialoghi.errori.size(), 1);
}

TEST_F(DlgHtmlEditorProva, switching_to_the_source_formats_the_page_and_back_loads_the_edit)
{
    editor->setText(QStringLiteral("<html lang=\"en\"><body><p>First</p><p>Second</p></body></html>"), 1);
    Mostra();
    // The second paragraph's content is selected in the page, to see whether the selection is
    // carried into the source view.
    editor->runJavaScriptSync(QStringLiteral(
        "var r = document.createRange(); r.selectNodeContents(document.getElementsByTagName('p')[1]);"
        "var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"));
    auto *schede = editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Changing the tab is what moves the text: the page is read, formatted and put into the source
    // view. Tab 0 is the page and tab 1 the source.
    schede->setCurrentIndex(1);
    const QString sorgente = Sorgente()->toPlainText();
    EXPECT_TRUE(sorgente.contains(QLatin1String("\n<p>First</p>\n<p>Second</p>\n"))) << sorgente.toStdString();
    // The selection is found again in the formatted source, although its offsets have moved with
    // the added line breaks.
    EXPECT_EQ(Sorgente()->textCursor().selectedText(), QStringLiteral("Second"));
    EXPECT_FALSE(editor->findChild<QMenu *>(QStringLiteral("menuFormat"))->isEnabled());
    EXPECT_FALSE(Azione("actionInsertTable")->isVisible());

    // On the source tab the source counts; back on the page it is loaded.
    QTextCursor cursore = Sorgente()->textCursor();
    // insertText replaces the selected word, so "<p>Second</p>" becomes "<p>Changed</p>" and the
    // tags around it stay.
    cursore.insertText(QStringLiteral("Changed"));
    EXPECT_TRUE(editor->getText().contains(QLatin1String("<p>Changed</p>")));
    // The lang attribute of the original tag has gone with the preparation for editing, so the
    // text begins with the bare tag.
    EXPECT_TRUE(editor->getText().startsWith(QLatin1String("<html>")));
    schede->setCurrentIndex(0);
    EXPECT_TRUE(editor->getText().contains(QLatin1String("<p>Changed</p>"))) << editor->getText().toStdString();
    EXPECT_TRUE(editor->findChild<QMenu *>(QStringLiteral("menuFormat"))->isEnabled());
}

// The table cells reach the editor through the installed answerer: editing
// takes the accepted text, viewing a plain text shows its print preview.
TEST_F(DlgHtmlEditorProva, the_installed_editor_edits_cells_and_previews_plain_text)
{
    // The fixture's own editor is not needed here, since the installed answerer creates a new
    // dialog for each call.
    editor.reset();
    InstallaEditoreHtml();
    DialoghiTabelleFinestra tabelle;
    QString testo = QStringLiteral("Note");
    // Each step handles one modal dialog, in the order in which they open, and must close it.
    // Otherwise the call that opened it would not return.
    korvel::GuidaModale guida({
        [](QWidget *modale) {
            auto *sorgente = modale->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
            EXPECT_EQ(modale->windowTitle(), QStringLiteral("Text Editor"));
            // The cursor is moved to the end so that the addition follows the text and gives "Note
            // kept".
            sorgente->moveCursor(QTextCursor::End);
            sorgente->insertPlainText(QStringLiteral(" kept"));
            QTest::mouseClick(
                modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        },
        [](QWidget *modale) {
            auto *sorgente = modale->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
            sorgente->insertPlainText(QStringLiteral(" lost"));
            QTest::keyClick(modale, Qt::Key_Escape);
        },
        [](QWidget *modale) {
            // A plain text to be viewed must open the print preview and not the editor, so the
            // type of the dialog is checked.
            EXPECT_NE(qobject_cast<DlgPrintPreview2 *>(modale), nullptr)
                << modale->metaObject()->className();
            modale->close();
        },
    });
    EXPECT_TRUE(tabelle.DlgHtmlEditorModifica(doc.cartella, 2, testo, nullptr));
    EXPECT_EQ(testo, QStringLiteral("Note kept"));
    // Escape gives false and leaves testo alone, so the " lost" typed in the dialog does not reach
    // the caller.
    EXPECT_FALSE(tabelle.DlgHtmlEditorModifica(doc.cartella, 2, testo, nullptr));
    EXPECT_EQ(testo, QStringLiteral("Note kept"));
    tabelle.DlgHtmlEditorVisualizza(doc.cartella, 2, QStringLiteral("A plain note"), nullptr);
    EXPECT_EQ(guida.Eseguiti(), 3);
    // The answerer is held statically, so it is taken out again and does not serve later tests.
    DialoghiTabelleFinestra::SetEditoreHtml(nullptr);
}

// viewOrRun on a JavaScript attachment, with the document's window open.
class ViewOrRunProva : public DlgHtmlEditorProva
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because it makes the document and installs the dialogs that
        // the rest relies on.
        DlgHtmlEditorProva::SetUp();
        ToolMgr::SetWaitTool(&attesa);
        doc.cartella->SetModificata(false);
        area.resize(900, 600);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        // The manager opens document windows inside the area, so the area is shown and exposed
        // before it is created.
        gestore = std::make_unique<KDWindowMangager>(&area);
        ToolMgr::SetWindowManager(gestore.get());
    }
    void TearDown() override
    {
        // Things go in the reverse of their use: the editor, then the document windows, then the
        // manager they belong to. ToolMgr forgets each service before the object is destroyed, so
        // it holds no dangling pointer in between.
        editor.reset();
        // subWindowList returns its own copy of the list, so deleting a window, which removes it
        // from the area, does not disturb the loop.
        for (QMdiSubWindow *s : area.subWindowList())
            delete s;
        ToolMgr::SetWindowManager(nullptr);
        gestore.reset();
        ToolMgr::SetWaitTool(nullptr);
        DlgHtmlEditorProva::TearDown();
    }

    WaitTool attesa;
    QMdiArea area;
    std::unique_ptr<KDWindowMangager> gestore;
};

TEST_F(ViewOrRunProva, a_script_of_a_document_not_allowed_runs_only_on_yes_and_no_opens_the_editor)
{
    // The script throws, so each run leaves an entry in errori. The number is worked out by the
    // script, so "ran 42" can only come from running it, not from its source being quoted.
    const QString script = QStringLiteral("function exec(inData) { throw 'ran ' + (6 * 7); }");
    // The test starts from a document that is not allowed. Otherwise the first call would run the
    // script without asking.
    ASSERT_FALSE(ScriptHtmlAmmessi::IsAmmesso(doc.cartella));

    // No: the editor opens on the script, nothing runs.
    dialoghi.risposte << QMessageBox::No;
    QString mostrato;
    korvel::GuidaModale guida({[&mostrato](QWidget *modale) {
        mostrato = modale->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText();
        QTest::keyClick(modale, Qt::Key_Escape);
    }});
    editor->viewOrRun(script, 6);
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(mostrato, script);
    EXPECT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join(QLatin1Char('\n')).toStdString();

    // Cancel: nothing at all.
    editor->viewOrRun(script, 6);
    EXPECT_EQ(dialoghi.domande.size(), 2);
    EXPECT_TRUE(dialoghi.errori.isEmpty());

    // Yes: it runs on the document's window; its error is shown.
    dialoghi.risposte << QMessageBox::Yes;
    editor->viewOrRun(script, 6);
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori.first().contains(QLatin1String("ran 42"))) << dialoghi.errori.first().toStdString();
    // The run has opened the document's window in the area, and there is just one.
    EXPECT_EQ(area.subWindowList().size(), 1);

    // Allowed: it runs without a question.
    const QString file = doc.amb.Percorso(QStringLiteral("editor.ac2"));
    // Permission is kept by file name, so a document that has none yet is given a name first.
    if (doc.cartella->GetNomeFile().isEmpty())
        doc.cartella->GetTipoFile().SetNomeFile(file);
    ASSERT_FALSE(doc.cartella->GetNomeFile().isEmpty());
    ScriptHtmlAmmessi::Ammetti(doc.cartella->GetNomeFile(), true);
    ASSERT_TRUE(ScriptHtmlAmmessi::IsAmmesso(doc.cartella));
    editor->viewOrRun(script, 6);
    // The three questions are those of No, Cancel and Yes. The allowed run adds an error but no
    // question.
    EXPECT_EQ(dialoghi.domande.size(), 3);
    EXPECT_EQ(dialoghi.errori.size(), 2);
    // An empty script does nothing and shows nothing.
    editor->viewOrRun(QString(), 6);
    EXPECT_EQ(dialoghi.errori.size(), 2);
    // The permission is reached through static calls and is not part of the fixture, so it is
    // withdrawn here by hand.
    ScriptHtmlAmmessi::Ammetti(doc.cartella->GetNomeFile(), false);
}

TEST(ScriptFilterProva, runs_the_file_with_the_document_objects_and_gives_the_error_text)
{
    const struct {
        const char *script;
        bool riuscito;
        const char *risultato;
        const char *errore;
    } casi[] = {
        {"function exec(inData) { return 'in:' + inData + ':' + typeof Korvel; }", true,
         "in::object", ""},
        {"6 * 7", false, "", "Function 'exec(string)' not found"},
        {"var x = ;", false, "", "Line: 1"},
        {"\n\nthrow 'broken';", false, "", "Script exception: broken. Line: 3"},
        {"while (true) {}", false, "", "Script aborted by timeout"},
        {"   ", false, "", "Function 'exec(string)' not found"},
    };
    for (const auto &caso : casi) {
        ScriptFilter filtro(QString::fromUtf8(caso.script), QStringLiteral("prova.js"));
        FilterContext contesto;
        EXPECT_EQ(filtro.Esegui(contesto), caso.riuscito) << caso.script;
        EXPECT_EQ(contesto.outData, QString::fromUtf8(caso.risultato)) << caso.script;
        // Only a part of the message is compared, so its other wording may change without breaking
        // the test.
        EXPECT_TRUE(filtro.GetErrorMsg().contains(QString::fromUtf8(caso.errore)))
            << caso.script << ": " << filtro.GetErrorMsg().toStdString();
    }
    // With one argument the filter takes a path and not the script's text. A file that cannot be
    // read shows up as a failed run with a message, not when the filter is constructed.
    ScriptFilter mancante(QStringLiteral("/nonexistent/prova.js"));
    FilterContext contesto;
    EXPECT_FALSE(mancante.Esegui(contesto));
    EXPECT_FALSE(mancante.GetErrorMsg().isEmpty());
}

} // namespace
