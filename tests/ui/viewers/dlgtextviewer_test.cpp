// The text viewer: what it shows, its saves, copy, links and window state.
#include "ui/viewers/dlgtextviewer.h"

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui_dlgtextviewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// Records the addresses handed to the system browser.
class Browser : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices finds this method by its name given as a string, so it has to stay a slot
    // taking one QUrl, and renaming it means changing the setUrlHandler calls too.
    void apri(const QUrl &url) { aperti << url.toString(); }

public:
    QStringList aperti;
};

// Gives each test its own settings, message list and temporary folder. The settings and messages
// are reached by the viewer through ToolMgr, so the fixture swaps the shared pointers in SetUp and
// puts the earlier ones back in TearDown, which runs before the members they point to are
// destroyed.
class TextViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        m_impostazioniPrima = ToolMgr::GetImpostazioniBase();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // An empty beep function keeps reported messages silent during the run.
        messaggi.SetFunzioneBeep([] {});
        m_msgPrima = ToolMgr::GetMsgMgr();
        ToolMgr::SetMsgMgr(&messaggi);
    }
    void TearDown() override
    {
        ToolMgr::SetMsgMgr(m_msgPrima);
        ToolMgr::SetImpostazioniBase(m_impostazioniPrima);
    }

    QString Percorso(const QString &nome) const { return cartella.filePath(nome); }

    // Triggers the entry of the "Save as..." menu whose text starts with the given one.
    static void Salva(DlgTextViewer &viewer, const QString &voce)
    {
        QPushButton *salva = nullptr;
        for (QPushButton *p : viewer.findChildren<QPushButton *>()) {
            if (p->text() == QLatin1String("&Save as..."))
                salva = p;
        }
        // A failed ASSERT here leaves this helper but not the calling test, which goes on with its
        // own checks.
        ASSERT_NE(salva, nullptr);
        ASSERT_NE(salva->menu(), nullptr);
        for (QAction *a : salva->menu()->actions()) {
            // QAction::text() returns a copy, so stripping the mnemonic marker does not alter the
            // menu entry. A prefix match is enough, and the first match wins.
            if (a->text().remove('&').startsWith(voce)) {
                a->trigger();
                return;
            }
        }
        // Reached when no entry matched, since a match returns from inside the loop.
        FAIL() << "no entry " << voce.toStdString();
    }

    // Flattens each message to "text|extra", so one list comparison checks the wording, the file
    // name, the count and the order together.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : messaggi.GetListaMessaggi()) {
            const auto m = messaggi.GetMessaggio(id);
            testi << m.testo + QLatin1Char('|') + m.testoExtra;
        }
        return testi;
    }

    QTemporaryDir cartella;
    ImpostazioniBase impostazioni;
    MsgMgr messaggi;
    dlgtest::Risponditori risponditori;

private:
    ImpostazioniBase *m_impostazioniPrima = nullptr;
    MsgMgr *m_msgPrima = nullptr;
};

// The literal is split after \x9f because a hex escape swallows all hex digits that follow, and
// the "e" of the next word is one. Joined together, the escape would run on into the letter.
const char kHtml[] = "<html><head><title>Yearly notes</title></head><body>"
                     "<p>Gr\xc3\xb6\xc3\x9f"
                     "e of the ledger</p><p>Second line</p></body></html>";

TEST_F(TextViewer, an_html_title_names_the_window_and_the_text_shows_dark_on_the_first_line)
{
    DlgTextViewer viewer;
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Document"));
    EXPECT_EQ(viewer.size(), QSize(640, 479));
    viewer.setText(QString::fromUtf8(kHtml));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Yearly notes"));
    viewer.show();
    QTextBrowser *testo = viewer.GetUi()->textEdit;
    EXPECT_TRUE(testo->isReadOnly());
    EXPECT_FALSE(testo->openLinks());
    // Renders the viewport into an image, so the check is on pixels actually painted and not on
    // the document's content.
    const QImage immagine = testo->viewport()->grab().toImage();
    int scuri = 0;
    // Counts dark pixels (gray below 100) in the left half of the top 30 rows, where the first
    // line of text falls. Text painted in a pale colour, or pushed further down, would leave the
    // count at 20 or less.
    for (int y = 0; y < 30 && y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width() / 2; ++x)
            scuri += qGray(immagine.pixel(x, y)) < 100;
    }
    EXPECT_GT(scuri, 20);

    // A plain text keeps the window title; the given title wins over the text's.
    DlgTextViewer semplice(QStringLiteral("Given"), QString::fromUtf8(kHtml));
    EXPECT_EQ(semplice.windowTitle(), QStringLiteral("Given"));
    semplice.setText(QStringLiteral("just text"));
    EXPECT_EQ(semplice.windowTitle(), QStringLiteral("Given"));
}

TEST_F(TextViewer, the_saves_write_files_their_readers_accept)
{
    // One save to perform. When controllo is empty the file's leading bytes are compared with
    // attesi; otherwise the external program judges the file and attesi is not used.
    struct Caso
    {
        QString voce;
        QString file;
        QString codec;
        QStringList controllo; // program and arguments, the file last; empty: bytes compared
        QByteArray attesi;
    };
    // The first paragraph in Latin-1, where the two special letters take one byte each (f6, df).
    // In UTF-8 they take two each (c3 b6, c3 9f), so the two text cases cannot pass with each
    // other's encoding.
    const QByteArray latino = QByteArray("Gr\xf6\xdf"
                                         "e of the ledger");
    // The last row names a codec that does not exist and expects UTF-8 bytes, which fixes the
    // fallback: an unknown name still produces a file and no message.
    const Caso casi[] = {
        {"Create Pdf", "out.pdf", "", {"pdftotext", "-q", "-enc", "UTF-8"}, {}},
        {"Export to Html", "out.html", "", {"xmllint", "--html", "--noout"}, {}},
        {"Export to Odf",
         "out.odt",
         "",
         {"python3",
          "-c",
          "import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
          "sys.exit(0 if 'content.xml' in z.namelist() else 1)"},
         {}},
        {"Export to Txt", "latin.txt", "ISO-8859-1", {}, latino},
        {"Export to Txt",
         "utf8.txt",
         "NoSuchCodec",
         {},
         QByteArray("Gr\xc3\xb6\xc3\x9f"
                    "e of the ledger")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.file.toStdString());
        DlgTextViewer viewer;
        viewer.setText(QString::fromUtf8(kHtml));
        viewer.setDefaultFolder(cartella.path());
        // The folder in this name must be ignored: the dialog is expected to propose
        // "proposed.txt" inside the default folder set just before.
        viewer.setOutputFileName(QStringLiteral("/any/folder/proposed.txt"));
        viewer.setCodecName(caso.codec);
        // The scripted reply has to be in place before the menu entry is triggered, because the
        // save asks for the file name during that call.
        risponditori.dialoghi.rispostaSalva = Percorso(caso.file);
        Salva(viewer, caso.voce);
        EXPECT_EQ(risponditori.dialoghi.propostoSalva, Percorso(QStringLiteral("proposed.txt")));
        EXPECT_EQ(risponditori.dialoghi.titoloSalva, QStringLiteral("Save file"));
        ASSERT_TRUE(QFile::exists(Percorso(caso.file)));
        if (caso.controllo.isEmpty()) {
            QFile f(Percorso(caso.file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // A prefix comparison, because the exported text goes on with the document's second
            // paragraph.
            EXPECT_TRUE(f.readAll().startsWith(caso.attesi));
            continue;
        }
        QProcess processo;
        // Drops the program name at index 0 and appends the file. For pdftotext a further "-"
        // sends the extracted text to standard output, where it is read below.
        QStringList argomenti = caso.controllo.mid(1);
        argomenti << Percorso(caso.file);
        if (caso.controllo.first() == QLatin1String("pdftotext"))
            argomenti << QStringLiteral("-");
        processo.start(caso.controllo.first(), argomenti);
        // Returns false on a timeout of 60 seconds and also when the program could not be started,
        // so these external tools must be installed for the test to pass.
        ASSERT_TRUE(processo.waitForFinished(60000));
        EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
        if (caso.controllo.first() == QLatin1String("pdftotext")) {
            EXPECT_TRUE(QString::fromUtf8(processo.readAllStandardOutput())
                            .contains(QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                                        "e of the ledger")));
        }
    }
    // The list has collected over all five saves, so being empty here shows that each of them
    // succeeded silently.
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join('\n').toStdString();

    // Cancelled: nothing written, nothing said.
    DlgTextViewer viewer;
    viewer.setText(QStringLiteral("x"));
    risponditori.dialoghi.rispostaSalva.clear();
    Salva(viewer, QStringLiteral("Export to Html"));
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(TextViewer, a_target_that_cannot_be_written_is_reported_with_its_name)
{
    // The parent folders are never created, so opening the file for writing fails for each of the
    // four formats.
    const QString nome = Percorso(QStringLiteral("missing/folder/out"));
    for (const char *voce : {"Create Pdf", "Export to Html", "Export to Odf", "Export to Txt"}) {
        SCOPED_TRACE(voce);
        // Emptied on each round, so the comparison below accepts exactly one message and it must
        // come from this save.
        messaggi.ClearList();
        DlgTextViewer viewer;
        viewer.setText(QStringLiteral("text"));
        risponditori.dialoghi.rispostaSalva = nome;
        Salva(viewer, QLatin1String(voce));
        EXPECT_EQ(Messaggi(), QStringList{"Error: saving to disk not possible|" + nome});
    }
}

TEST_F(TextViewer, copy_puts_html_and_plain_text_on_the_clipboard)
{
    DlgTextViewer viewer;
    viewer.setText(QStringLiteral("<p><b>Bold</b> and plain</p>"));
    // Known content placed first, so the checks below cannot pass on something left on the
    // clipboard earlier.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    for (QPushButton *p : viewer.findChildren<QPushButton *>()) {
        if (p->text() == QLatin1String("&Copy"))
            p->click();
    }
    // The clipboard owns this object, so it is read at once and neither kept nor deleted.
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);
    EXPECT_TRUE(dati->hasHtml());
    // Qt writes bold text as a font-weight style in its HTML, so this shows that the formatting
    // was copied along with the words.
    EXPECT_TRUE(dati->html().contains(QStringLiteral("font-weight")));
    EXPECT_TRUE(dati->html().contains(QStringLiteral("Bold")));
    EXPECT_EQ(dati->text().trimmed(), QStringLiteral("Bold and plain"));
}

TEST_F(TextViewer, only_links_to_the_program_site_reach_the_browser)
{
    Browser browser;
    // While these handlers are set, QDesktopServices passes matching addresses to the recorder and
    // no real browser or file manager opens.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "apri");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "apri");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "apri");
    DlgTextViewer viewer;
    QTextBrowser *testo = viewer.GetUi()->textEdit;
    const QUrl portale(Pr2App::GetUrlPortale(0));
    // Each address breaks one condition: another host over https, a local file, and the program's
    // own host over plain http. The third shows that a matching host is not enough without https.
    for (const QUrl &link :
         {QUrl(QStringLiteral("https://elsewhere.example/page")),
          QUrl(QStringLiteral("file:///etc/passwd")),
          QUrl(QStringLiteral("http://") + portale.host() + QStringLiteral("/page"))})
        emit testo->anchorClicked(link);
    EXPECT_TRUE(browser.aperti.isEmpty()) << browser.aperti.join(' ').toStdString();
    QUrl sito(portale);
    // Same host as the portal, with https forced and another path, so acceptance cannot depend on
    // the whole address being equal.
    sito.setScheme(QStringLiteral("https"));
    sito.setPath(QStringLiteral("/help"));
    emit testo->anchorClicked(sito);
    // The recorder is a local object, so the handlers are removed before the ASSERT below can
    // leave the function.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(browser.aperti.size(), 1);
    EXPECT_TRUE(browser.aperti.front().contains(QStringLiteral("/help")));
    // The link must go to the browser alone; a source set here would mean that the text widget had
    // tried to load the page itself.
    EXPECT_TRUE(testo->source().isEmpty());
}

TEST_F(TextViewer, the_window_state_is_restored_when_on_the_desktop_and_written_on_close)
{
    // A saved window state and what the viewer must look like after reading it. The size is left
    // empty for the maximized case, where it depends on the screen.
    struct Caso
    {
        QString salvato;
        bool massimizzata;
        QSize dimensione;
    };
    // The string holds the maximized flag, x, y, width and height, each followed by a space. With
    // "0 20 30 500 400 " the window opens at 500 x 400, while a position of -9000 lies off the
    // desktop and gives the default 640 x 479. The maximized flag is honoured even with that
    // position.
    const Caso casi[] = {
        {"1 -9000 -9000 300 200 ", true, {}},
        {"0 -9000 -9000 300 200 ", false, {640, 479}},
        {"0 20 30 500 400 ", false, {500, 400}},
        {"0 20 30 500", false, {640, 479}}, // no height: -1, no usable rectangle
        {"", false, {640, 479}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.salvato.toStdString());
        // Set before the viewer is built, so that it finds the state whether it reads it on
        // construction or on show.
        impostazioni.TextViewerWindow = caso.salvato;
        DlgTextViewer viewer;
        viewer.show();
        EXPECT_EQ(viewer.isMaximized(), caso.massimizzata);
        if (!caso.massimizzata) {
            EXPECT_EQ(viewer.size(), caso.dimensione);
            // Differs from all the sizes in the table, so finding it in the settings later proves
            // that closing wrote the current state and did not leave the old string.
            viewer.resize(520, 410);
        }
        // The Close button closes the window and writes its state.
        viewer.GetUi()->buttonBox->button(QDialogButtonBox::Close)->click();
        EXPECT_FALSE(viewer.isVisible());
        const QStringList parti = impostazioni.TextViewerWindow.split(' ');
        // Five values with a space after each split into six parts, the last one empty. For "0 x y
        // 520 410 " the size sits at indexes 3 and 4.
        ASSERT_EQ(parti.size(), 6) << impostazioni.TextViewerWindow.toStdString();
        EXPECT_EQ(parti.at(0), caso.massimizzata ? "1" : "0");
        if (!caso.massimizzata) {
            EXPECT_EQ(parti.mid(3, 2), (QStringList{"520", "410"}));
        }
        EXPECT_EQ(parti.at(5), QString());
    }
}

} // namespace

#include "dlgtextviewer_test.moc"
