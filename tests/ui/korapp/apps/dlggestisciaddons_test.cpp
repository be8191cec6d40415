// The apps manager "Korvel Apps" and the app details, on the offscreen
// platform: opened from the main window's "&Apps" menu over files saved with
// the file writer, driven with keys and clicks, apps in a temporary user
// catalogue.
#include "ui/korapp/apps/dlggestisciaddons.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/runscripttest.h"
#include "korapp/filtri/scriptfilter.h"
#include "platform/desktopshell.h"
#include "system/appmsg.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/dlgdetailsaddon.h"
#include "ui/korapp/apps/idialoghiaddons.h"
#include "ui/korapp/apps/menuaddons.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/kor80.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using journaltest::AmbienteFile;

// Stands in for the file chooser on top of the inherited answers. An empty daAprire acts as a
// cancelled chooser, because Qt's own getOpenFileName returns a null string on cancel; a test sets
// it to a path to play the user's choice.
class Risposte : public appstest::RisposteSi
{
public:
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        // Title, start folder and filter are joined with a bar so that one entry holds the whole
        // request. A test gets a part back with section(); part 1 is the folder.
        scelte << titolo + QLatin1Char('|') + cartella + QLatin1Char('|') + filtro;
        return daAprire;
    }
    QStringList scelte;
    QString daAprire;
};

// Records what the file manager is asked to show.
class ShellRegistrata : public DesktopShell
{
public:
    bool ShowItems(const QStringList &uris) override
    {
        // Appending a list to a list adds its elements, so mostrati counts URIs over all calls,
        // not the calls. A size of 1 means that one item in total was shown.
        mostrati << uris;
        return true;
    }
    bool OpenUrl(const QUrl &) override { return true; }
    QStringList mostrati;
};

// Closes every message box that opens, keeping its text.
class ChiudiBox
{
public:
    ChiudiBox()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // When the active modal widget is the apps manager and not a box, the cast gives null
            // and the tick does nothing, so the watcher can run while the manager stays open.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The text is taken before reject(), since closing lets the blocked caller go on
                // and destroy the box.
                testi << box->text();
                box->reject();
            }
        });
        m_timer.start(20);
    }
    QStringList testi;

private:
    QTimer m_timer;
};

template<class T>
T *Figlio(QWidget *dialogo, const char *nome)
{
    // The search goes through the whole widget tree below the dialog by object name, so renaming a
    // widget in the form breaks these tests. A failed search is reported with the name, and null
    // is returned.
    T *w = dialogo->findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Declared ahead of its definition because the fixture's AppImporta() calls it.
QByteArray TestoAppImporta();

// Fixture that starts the main window with recorded answers and drives its modal dialogs. The
// dialogs block the test body, so the work on them is passed in as a function and run from a timer
// by Modale().
class GestisciApps : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        // The wait tool in use is kept so that TearDown can put it back. The replacements are
        // installed before Avvia(), so the window already finds them when it starts.
        precedenteAttesa = WaitTool::Instance();
        WaitTool::SetInstance(&attesa);
        DesktopShell::Set(&shell);
        Avvia(&risposte);
    }
    void TearDown() override
    {
        // An immutable file can't be deleted or renamed even by root, so the flag is lifted before
        // the base class tears down. This also covers a test that stopped early at a failed
        // assertion.
        for (const QString &f : immutabili)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), f});
        appstest::FinestraApps::TearDown();
        // These globals outlive the fixture, while the shell is one of its members: leaving the
        // pointer set would let the next test reach a destroyed object.
        IDialoghiAddons::Set(nullptr);
        DesktopShell::Set(nullptr);
        WaitTool::SetInstance(precedenteAttesa);
    }

    // A saved file of the type, opened in the main window.
    KorDataWindow *Apri(const TipoFileApp &tipo, const QString &nome)
    {
        return ApriNuovo(tipo, documenti.filePath(nome));
    }

    // "&Manage Apps..." from the Apps menu; azione runs on the open dialog and
    // must close it. Returns whether the dialog was seen.
    bool Gestisci(const std::function<void(DlgGestisciAddons *)> &azione)
    {
        QAction *voce = Voce(QStringLiteral("&Manage Apps..."));
        EXPECT_NE(voce, nullptr);
        // ASSERT macros can't be used in a function that returns a value, so the null entry is
        // reported by EXPECT and then left by hand.
        if (!voce)
            return false;
        return Modale<DlgGestisciAddons>(
            [voce] {
                voce->trigger();
                // Runs what the trigger left queued, so a dialog opened through a queued call is
                // found by the timer as well.
                QCoreApplication::processEvents();
            },
            azione);
    }

    // apri opens a modal dialog of type D; azione runs on it and should close
    // it, else it is rejected. Returns whether the dialog was seen.
    template<class D>
    static bool Modale(const std::function<void()> &apri, const std::function<void(D *)> &azione)
    {
        bool visto = false;
        QTimer cerca;
        QObject::connect(&cerca, &QTimer::timeout, [&] {
            auto *dlg = qobject_cast<D *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            // Stopped before azione runs: azione may open message boxes or other nested loops, and
            // a further tick there would run it a second time on the same dialog.
            cerca.stop();
            visto = true;
            azione(dlg);
            // A failed ASSERT inside azione returns from azione alone and leaves the dialog open.
            // Rejecting it here lets apri() return instead of blocking the test run for good.
            if (dlg->isVisible())
                dlg->reject();
        });
        cerca.start(20);
        apri();
        return visto;
    }

    // Matches the whole text; with several equal rows the first one is returned, and null when
    // there is none.
    static QListWidgetItem *Riga(DlgGestisciAddons *dlg, const QString &testo)
    {
        auto *lista = Figlio<QListWidget>(dlg, "filtersListWidget");
        const auto trovate = lista->findItems(testo, Qt::MatchExactly);
        return trovate.isEmpty() ? nullptr : trovate.first();
    }

    // Selects the row the way a user does, with a click.
    static void Seleziona(DlgGestisciAddons *dlg, const QString &testo)
    {
        auto *lista = Figlio<QListWidget>(dlg, "filtersListWidget");
        QListWidgetItem *riga = Riga(dlg, testo);
        ASSERT_NE(riga, nullptr) << testo.toStdString();
        // The row is scrolled into view first, because visualItemRect() gives viewport coordinates
        // and a click outside the visible part would miss. The click goes to the viewport, which
        // is the widget that receives the mouse in an item view. The row's centre is away from its
        // check box, so selecting doesn't toggle it.
        lista->scrollToItem(riga);
        QTest::mouseClick(
            lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(riga).center());
        ASSERT_EQ(lista->currentItem(), riga);
    }

    static void Clicca(DlgGestisciAddons *dlg, const char *pulsante)
    {
        QTest::mouseClick(Figlio<QPushButton>(dlg, pulsante), Qt::LeftButton);
    }

    static void Ok(QDialog *dlg)
    {
        // The button is found by its standard role and not by its label, so the lookup doesn't
        // depend on the wording or the language.
        auto *box = Figlio<QDialogButtonBox>(dlg, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    static void Annulla(QDialog *dlg)
    {
        auto *box = Figlio<QDialogButtonBox>(dlg, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }

    // A copy of what the details pane shows at one moment. It doesn't follow the dialog, so after
    // an action that changes the pane it must be read again.
    struct Stato
    {
        QString titolo;
        QString messaggio;
        bool messaggioVisibile;
        bool esegui, debug, test;
    };

    static Stato Leggi(DlgGestisciAddons *dlg)
    {
        // The values are listed in the order of the fields of Stato, which is filled by position.
        // isVisible() is true only while the dialog itself is on screen, so this is to be called
        // from inside azione.
        auto *msg = Figlio<QLabel>(dlg, "msgLabel");
        return {Figlio<QGroupBox>(dlg, "detailsGroupBox")->title(),
                msg->text(),
                msg->isVisible(),
                Figlio<QPushButton>(dlg, "executeFilterButton")->isEnabled(),
                Figlio<QPushButton>(dlg, "debugFilterButton")->isEnabled(),
                Figlio<QPushButton>(dlg, "executeTestButton")->isEnabled()};
    }

    // Builds the rich text expected in the message label: the message with its special characters
    // escaped, followed by a link whose target is the message's help id. The caller adds the
    // surrounding span, which differs from case to case.
    static QString Msg(int id)
    {
        return AppMsg(id).GetText().toHtmlEscaped() + QStringLiteral(" (<a href='")
               + AppMsg(id).GetHelpId() + QStringLiteral("'>Help</a>)");
    }

    // The app "The app" (import.rows, no document type) installed; its path.
    QString AppImporta() { return App(QStringLiteral("app.js"), TestoAppImporta()); }
    QByteArray LeggiCatalogo() const
    {
        QFile cfg(Catalogo());
        // The marker stands for a catalogue that can't be opened. It keeps an absent file apart
        // from an empty one; tests that compare before and after first assert that they did not
        // start from the marker.
        return cfg.open(QIODevice::ReadOnly) ? cfg.readAll() : QByteArray("<none>");
    }

    // Reads the rows of the document in memory at each call, so calling it before and after a run
    // shows what an app has added. Duplicates stay in the list, which lets tests count the runs.
    QStringList Descrizioni(const KorDataWindow *kdw) const
    {
        const KDTabDati *tabella = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        QStringList testi;
        for (int i = 0; i < tabella->GetRighe().Count(); ++i)
            testi << tabella->GetRighe().At(i).CampoDatiGetString(1012);
        return testi;
    }

    // Qt replaces the X characters with a unique ending and deletes the folder with the fixture,
    // so each test has its own documents.
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/gestisci-XXXXXX")};
    WaitTool *precedenteAttesa = nullptr;
    Risposte risposte;
    ShellRegistrata shell;
    // Paths that a test has made immutable with chattr. Add a path only after the command
    // succeeded; TearDown lifts the flag from whatever is left here.
    QStringList immutabili;
};

QByteArray Intestazione(const char *id, const char *descrizione, const char *altro)
{
    // The text in altro goes straight before the last header line, so it has to be empty or end
    // with a newline; otherwise the two header lines would run together.
    return QByteArray("// @id = ") + id + "\n// @description = " + descrizione + "\n" + altro
           + "// @inputdatasource = none\n";
}

// The doubled backslashes reach the script as newline escapes. The app thus returns a heading
// line, Description, and one row, so each successful run adds exactly one row with the text
// Imported by app.
const QByteArray kCorpoImporta = "function exec() { return 'Description\\nImported by app\\n'; }\n";

QByteArray TestoAppImporta()
{
    return Intestazione(
               "test.app", "The app", "// @task = import.rows\n// @doctype = nodocument\n")
           + kCorpoImporta;
}

TEST_F(GestisciApps, an_empty_list_shows_nothing_and_disables_the_runs)
{
    // The expectations sit in a function that runs only if the dialog appears. Asserting the
    // result of Gestisci() is what stops the test from passing without having checked anything.
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Korvel Apps"));
        EXPECT_EQ(Figlio<QListWidget>(dlg, "filtersListWidget")->count(), 0);
        const Stato s = Leggi(dlg);
        EXPECT_EQ(s.titolo, QString());
        EXPECT_EQ(s.messaggio, QString());
        EXPECT_FALSE(s.messaggioVisibile);
        EXPECT_FALSE(s.esegui || s.debug || s.test);
        Annulla(dlg);
    }));
}

TEST_F(GestisciApps, system_modules_show_their_message_with_a_help_link)
{
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        auto *tipo = Figlio<QComboBox>(dlg, "appTypeComboBox");
        EXPECT_EQ(tipo->itemText(0), QStringLiteral("Apps"));
        tipo->setFocus();
        // On a closed combo box the Down key moves to the next entry without opening the list,
        // here from index 0, Apps, to index 1, System modules.
        QTest::keyClick(tipo, Qt::Key_Down);
        ASSERT_EQ(tipo->currentText(), QStringLiteral("System modules"));
        auto *lista = Figlio<QListWidget>(dlg, "filtersListWidget");
        const auto gruppi = dlg->GetCatalogo()->GetGroups();
        // The loop below pairs list rows with groups by position, so equal sizes are asserted
        // first; otherwise item(i) could be null. The same pairing demands that the rows keep the
        // iteration order of the groups.
        ASSERT_EQ(lista->count(), gruppi.size());
        ASSERT_GT(lista->count(), 0);
        int i = 0;
        for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it, ++i) {
            EXPECT_EQ(lista->item(i)->text(), it.value().description);
            EXPECT_EQ(lista->item(i)->checkState() == Qt::Checked, it.value().enabled);
        }
        Seleziona(dlg, lista->item(0)->text());
        const Stato s = Leggi(dlg);
        EXPECT_EQ(s.titolo, lista->item(0)->text());
        // For a system module the span closes right after the help link, while the doctype
        // messages of apps end with a line break inside the span.
        EXPECT_EQ(s.messaggio,
                  QStringLiteral("<span style='font-weight: normal;'>")
                      + Msg(AppMsg::ADDONS_INTERNAL_MODULE) + QStringLiteral("</span>"));
        EXPECT_TRUE(s.messaggioVisibile);
        EXPECT_FALSE(s.esegui || s.debug || s.test);
        // The link is drawn as a link: the label holds the link colour, and
        // none of the markup shows as text.
        auto *msg = Figlio<QLabel>(dlg, "msgLabel");
        // The label is painted into an image and its pixels are compared with the palette's link
        // colour. Smoothed glyph edges have blended colours, so the test asks for at least one
        // exact match and not for a number.
        const QImage immagine = msg->grab().toImage();
        const QColor link = msg->palette().color(QPalette::Link);
        int puntiLink = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                if (QColor(immagine.pixel(x, y)) == link)
                    ++puntiLink;
        EXPECT_GT(puntiLink, 0);
        // Shown literally on one line, the string would need at least the width of all its
        // characters, tags included. Rendered as rich text the tags take no room, so the label
        // asks for less.
        EXPECT_LT(msg->sizeHint().width(), msg->fontMetrics().horizontalAdvance(msg->text()));
        Annulla(dlg);
    }));
}

// One row of the doctype table. The name also becomes the last part of the test's name, so it must
// be unique and hold only letters, digits and underscores, for example
// GestisciApps/Doctype.decides_whether_the_app_can_run/no_doctype.
struct CasoDoctype
{
    const char *nome;
    const char *righeDoctype; // header lines
    int gruppo, numero;       // 0: no document
    bool eseguibile;
    int messaggio; // AppMsg id, -1 none
};

class Doctype : public GestisciApps, public ::testing::WithParamInterface<CasoDoctype>
{};

TEST_P(Doctype, decides_whether_the_app_can_run)
{
    const CasoDoctype &c = GetParam();
    App(QStringLiteral("app.js"),
        Intestazione("test.app", "The app", "// @task = import.rows\n") + c.righeDoctype
            + kCorpoImporta);
    if (c.gruppo != 0) {
        // The file is created as type 100/100 in each case with a document, and then its group and
        // number are overwritten in memory. This has to happen before the dialog opens, because
        // selecting the app compares its doctype with these values.
        KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doc.ac2"));
        ASSERT_NE(kdw, nullptr);
        // The file type the dialog reads, as the other file carries it.
        kdw->GetCartella()->GetParametri().tipoFileGruppo = c.gruppo;
        kdw->GetCartella()->GetParametri().tipoFileNumero = c.numero;
    }
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        Seleziona(dlg, QStringLiteral("The app"));
        const Stato s = Leggi(dlg);
        EXPECT_EQ(s.titolo, QStringLiteral("test.app"));
        EXPECT_EQ(s.esegui, c.eseguibile);
        EXPECT_EQ(s.debug, c.eseguibile);
        EXPECT_EQ(s.test, c.eseguibile);
        if (c.messaggio < 0) {
            EXPECT_EQ(s.messaggio, QString());
            EXPECT_FALSE(s.messaggioVisibile);
        } else {
            // The message and its help link are followed by a line break inside the span, and the
            // comparison is exact, so the break is part of the expected text.
            EXPECT_EQ(s.messaggio,
                      QStringLiteral("<span style='font-weight: normal;'>") + Msg(c.messaggio)
                          + QStringLiteral("<br></span>"));
            EXPECT_TRUE(s.messaggioVisibile);
        }
        Annulla(dlg);
    }));
}

// With 100.* the group must match and the number is free: file 100/110 fits, while 110/100 is
// refused although 100 appears as its number. With *.* the type is free but a document must be
// open, and nodocument runs without one. An app with no doctype line is refused even with a
// document open.
INSTANTIATE_TEST_SUITE_P(
    GestisciApps,
    Doctype,
    ::testing::Values(
        CasoDoctype{"nodocument_without_a_document", "// @doctype = nodocument\n", 0, 0, true, -1},
        CasoDoctype{"group_wildcard_fits", "// @doctype = 100.*\n", 100, 110, true, -1},
        CasoDoctype{"group_wildcard_other_group",
                    "// @doctype = 100.*\n",
                    110,
                    100,
                    false,
                    AppMsg::ADDONS_DOCTYPE_DIFFERENT},
        CasoDoctype{"any_type_needs_a_document",
                    "// @doctype = *.*\n",
                    0,
                    0,
                    false,
                    AppMsg::ADDONS_NOACTIVE_DOCUMENT},
        CasoDoctype{"any_type_with_a_document", "// @doctype = *.*\n", 100, 100, true, -1},
        CasoDoctype{"no_doctype", "", 100, 100, false, AppMsg::ADDONS_DOCTYPE_MISSING}),
    [](const auto &info) { return std::string(info.param.nome); });

// Without a doctype the buttons stay off, yet a double click runs the app.
TEST_F(GestisciApps, a_double_click_runs_an_app_without_doctype)
{
    // The header has no doctype line, which is the no_doctype case of the table above: selecting
    // the app leaves Execute disabled.
    App(QStringLiteral("app.js"),
        Intestazione("test.app", "The app", "// @task = import.rows\n") + kCorpoImporta);
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doc.ac2"));
    ASSERT_NE(kdw, nullptr);
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        Seleziona(dlg, QStringLiteral("The app"));
        EXPECT_FALSE(Leggi(dlg).esegui);
        auto *lista = Figlio<QListWidget>(dlg, "filtersListWidget");
        // The rectangle is taken after Seleziona() has scrolled to the row, so the point lies
        // inside the viewport.
        const QPoint punto = lista->visualItemRect(Riga(dlg, QStringLiteral("The app"))).center();
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        Annulla(dlg);
    }));
    EXPECT_TRUE(Descrizioni(kdw).contains(QStringLiteral("Imported by app")));
    EXPECT_EQ(risposte.critiche, QStringList());
}

// Execute runs the app on the document; Debug runs it under the debugger.
TEST_F(GestisciApps, execute_and_debug_run_the_app)
{
    App(QStringLiteral("app.js"),
        Intestazione("test.app", "The app", "// @task = import.rows\n// @doctype = 100.*\n")
            + kCorpoImporta);
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doc.ac2"));
    ASSERT_NE(kdw, nullptr);
    bool debugger = false;
    QTimer continua;
    // Plays the user in the debugger. The click on Debug doesn't return until the app has run, so
    // a timer started beforehand looks for another visible main window and presses its Continue
    // action from within the nested event loops.
    QObject::connect(&continua, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *principale = qobject_cast<QMainWindow *>(w);
            if (!principale || principale == finestra.get() || !principale->isVisible())
                continue;
            // The debugger's actions are its own, shown in its tool bars.
            for (QToolBar *barra : principale->findChildren<QToolBar *>())
                for (QAction *azione : barra->actions())
                    if (azione->text().remove(QLatin1Char('&')) == QLatin1String("Continue")
                        && azione->isEnabled()) {
                        debugger = true;
                        azione->trigger();
                    }
        }
    });
    continua.start(100);
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        Seleziona(dlg, QStringLiteral("The app"));
        Clicca(dlg, "executeFilterButton");
        // The two counts tell the runs apart: one row after Execute, a second after Debug, with
        // the first still there. The flag is still false between them, which shows that Execute
        // did not open the debugger.
        EXPECT_EQ(Descrizioni(kdw).count(QStringLiteral("Imported by app")), 1);
        EXPECT_FALSE(debugger);
        Clicca(dlg, "debugFilterButton");
        EXPECT_EQ(Descrizioni(kdw).count(QStringLiteral("Imported by app")), 2);
        EXPECT_TRUE(debugger);
        Annulla(dlg);
    }));
    EXPECT_EQ(risposte.critiche, QStringList());
}

TEST_F(GestisciApps, apply_adds_the_missing_properties_to_the_document)
{
    App(QStringLiteral("app.js"),
        Intestazione("test.app",
                     "The app",
                     "// @task = import.rows\n// @doctype = 100.*\n// @docproperties = a; b\n")
            + kCorpoImporta);
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doc.ac2"));
    ASSERT_NE(kdw, nullptr);
    KorCartella *doc = kdw->GetCartella();
    // The document already has one of the two properties the app asks for, so only b is left to
    // add. The modified flag is cleared so that finding it set later can be put down to the Apply
    // button alone.
    doc->GetParametri().ProprietaAddons = QStringLiteral("a");
    doc->SetModificata(false);
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        Seleziona(dlg, QStringLiteral("The app"));
        AppMsg richieste(AppMsg::ADDONS_PROPERTIES_REQUIRED);
        // The list of properties to add ends each name with a separator, hence the trailing
        // semicolon and space after a single name.
        richieste.Arg(QStringLiteral("b; "));
        Stato s = Leggi(dlg);
        EXPECT_EQ(s.messaggio,
                  QStringLiteral("<span style='font-weight: normal;'>") + richieste.GetText()
                      + QStringLiteral(" (<a href='") + richieste.GetHelpId()
                      + QStringLiteral("'>Help</a>)</span>"));
        EXPECT_FALSE(s.esegui);
        EXPECT_EQ(Figlio<QLabel>(dlg, "doctypeValueLabel")->text(),
                  QStringLiteral("Document type: 100.*"));
        EXPECT_EQ(Figlio<QLabel>(dlg, "docpropertiesValueLabel")->text(),
                  QStringLiteral("Document properties: a; b"));
        auto *applica = Figlio<QPushButton>(dlg, "docPropertiesButton");
        ASSERT_TRUE(applica->isVisible());
        QTest::mouseClick(applica, Qt::LeftButton);
        // The addition is appended to the old value as it stands: "a", a semicolon, then "b; "
        // gives "a;b; ". The trailing separator stays in the stored value.
        EXPECT_EQ(doc->GetParametri().ProprietaAddons, QStringLiteral("a;b; "));
        EXPECT_TRUE(doc->IsModificata());
        // The earlier snapshot doesn't change with the dialog, so the pane is read again. The app
        // becomes runnable without being selected a second time.
        s = Leggi(dlg);
        EXPECT_EQ(s.messaggio, QString());
        EXPECT_TRUE(s.esegui);
        EXPECT_FALSE(applica->isVisible());
        Annulla(dlg);
    }));
}

TEST_F(GestisciApps, cancel_keeps_the_catalogue_and_ok_writes_it)
{
    AppImporta();
    const QByteArray prima = LeggiCatalogo();
    // If the catalogue couldn't be read, the marker would equal itself later on and the comparison
    // after Cancel would prove nothing.
    ASSERT_NE(prima, QByteArray("<none>"));
    ASSERT_NE(Voce(QStringLiteral("The app")), nullptr);

    // Unticks the app with the keyboard. Both check states are asserted, so a Space that did
    // nothing can't pass for a change that was then cancelled or saved.
    const auto togli = [&](DlgGestisciAddons *dlg) {
        Seleziona(dlg, QStringLiteral("The app"));
        QListWidgetItem *riga = Riga(dlg, QStringLiteral("The app"));
        ASSERT_EQ(riga->checkState(), Qt::Checked);
        auto *lista = Figlio<QListWidget>(dlg, "filtersListWidget");
        QTest::keyClick(lista, Qt::Key_Space);
        ASSERT_EQ(riga->checkState(), Qt::Unchecked);
    };
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        togli(dlg);
        Annulla(dlg);
    }));
    EXPECT_EQ(LeggiCatalogo(), prima);
    EXPECT_NE(Voce(QStringLiteral("The app")), nullptr);

    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        togli(dlg);
        Ok(dlg);
    }));
    // A new library object is asked instead of the one the dialog edited, so the answer has to
    // come from what OK stored.
    EXPECT_FALSE(SystemAddonsLibrary().IsEnabled(abilitate.at(0)));
    // The menu was rebuilt on OK, before it is shown again.
    QStringList voci;
    for (QAction *a : MenuAppsBarra()->actions())
        voci << a->text();
    EXPECT_FALSE(voci.contains(QStringLiteral("The app"))) << voci.join('|').toStdString();
}

// With the apps folder unwritable, OK in the apps manager and in an app's
// details says why the catalogue was not saved and keeps the dialog open;
// the catalogue and the menu stay as they were.
TEST_F(GestisciApps, ok_with_an_unwritable_apps_folder_says_why_and_keeps_the_dialog_open)
{
    const QString percorso = AppImporta();
    const QByteArray prima = LeggiCatalogo();
    ASSERT_NE(prima, QByteArray("<none>"));
    const QString cartella = CartellaUtente();
    // Without write permission on the folder no file can be created or renamed in it, which is
    // what makes saving fail for an ordinary user.
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root writes into any folder: an immutable one refuses root too.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), cartella}) == 0)
        immutabili << cartella;
    // Runs however the test is left, also at a failed ASSERT. The flag comes off before the
    // permissions are given back, because an immutable folder refuses that change too, and the
    // path leaves the list so that TearDown doesn't handle it again.
    const auto ripristina = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), cartella});
        immutabili.removeAll(cartella);
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
    });

    bool apertoDopoOk = false;
    ASSERT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
        Seleziona(dlg, QStringLiteral("The app"));
        auto *lista = Figlio<QListWidget>(dlg, "filtersListWidget");
        QTest::keyClick(lista, Qt::Key_Space);
        ASSERT_EQ(Riga(dlg, QStringLiteral("The app"))->checkState(), Qt::Unchecked);
        Ok(dlg);
        // Read right after OK and kept for later: Annulla() then closes the dialog in any case, so
        // the state can't be asked for after Gestisci() returns.
        apertoDopoOk = dlg->isVisible();
        Annulla(dlg);
    }));
    EXPECT_TRUE(apertoDopoOk);
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(risposte.critiche.at(0).startsWith(
        QStringLiteral("The list of apps could not be saved: ") + Catalogo()))
        << risposte.critiche.at(0).toStdString();

    // Cleared so that the single message expected below belongs to the details dialog and not to
    // the apps manager.
    risposte.critiche.clear();
    apertoDopoOk = false;
    // Declared outside the call because the dialog works on this object by pointer, and the filter
    // it shows is looked up in it by path.
    SystemAddonsLibrary catalogo;
    ASSERT_TRUE(Modale<DlgDetailsAddon>(
        [&] {
            IDialoghiAddons::Get()->DettagliAddon(
                &catalogo, catalogo.TrovaFiltro(percorso), finestra.get());
        },
        [&](DlgDetailsAddon *dlg) {
            auto *box = Figlio<QCheckBox>(dlg, "disableCheckBox");
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            Ok(dlg);
            apertoDopoOk = dlg->isVisible();
            Annulla(dlg);
        }));
    EXPECT_TRUE(apertoDopoOk);
    EXPECT_EQ(risposte.critiche.size(), 1);

    // Checked after both refused saves, so neither dialog may have changed the file or the menu.
    EXPECT_EQ(LeggiCatalogo(), prima);
    EXPECT_NE(Voce(QStringLiteral("The app")), nullptr);
}

// The Datev group switched off in the system modules: the Apps menu of a
// double-entry file loses its Datev menu at its next opening, and gets it
// back when switched on.
TEST_F(GestisciApps, a_disabled_datev_group_leaves_the_apps_menu)
{
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Datev.ac2")), nullptr);
    ASSERT_TRUE(Voci().contains(QStringLiteral("Datev")));
    const auto cambia = [&](Qt::CheckState atteso) {
        // The inner function is run after cambia() has returned, so atteso is captured by value; a
        // reference to the parameter would dangle.
        return [&, atteso](DlgGestisciAddons *dlg) {
            auto *tipo = Figlio<QComboBox>(dlg, "appTypeComboBox");
            tipo->setFocus();
            QTest::keyClick(tipo, Qt::Key_Down);
            ASSERT_EQ(tipo->currentText(), QStringLiteral("System modules"));
            Seleziona(dlg, QStringLiteral("Datev"));
            QListWidgetItem *riga = Riga(dlg, QStringLiteral("Datev"));
            // The group must not be in the wanted state yet, since Space toggles: starting from
            // that state would end in the opposite one.
            ASSERT_NE(riga->checkState(), atteso);
            QTest::keyClick(Figlio<QListWidget>(dlg, "filtersListWidget"), Qt::Key_Space);
            ASSERT_EQ(riga->checkState(), atteso);
            Ok(dlg);
        };
    };
    ASSERT_TRUE(Gestisci(cambia(Qt::Unchecked)));
    // The library knows the group by its resource path, while the dialog lists it under its
    // description.
    EXPECT_FALSE(SystemAddonsLibrary().IsGroupEnabled(QStringLiteral(":/korvel/korapp/datev")));
    const QStringList voci = Voci();
    EXPECT_FALSE(voci.contains(QStringLiteral("Datev"))) << voci.join('|').toStdString();
    // Two neighbouring entries are looked for too, so a menu that came out empty or cut short
    // can't pass as one that lost just its Datev entry.
    EXPECT_TRUE(voci.contains(QStringLiteral("Labels")));
    EXPECT_TRUE(voci.contains(QStringLiteral("Italy")));

    ASSERT_TRUE(Gestisci(cambia(Qt::Checked)));
    EXPECT_TRUE(Voci().contains(QStringLiteral("Datev")));
}

// The logger of Test is null in an app run from the menu.
TEST_F(GestisciApps, the_test_logger_is_null_in_a_menu_run)
{
    // The script puts its finding in the description of the row it returns: "logger null" when the
    // logger is exactly null, otherwise "logger" and the type, such as "logger undefined" or
    // "logger object".
    App(QStringLiteral("app.js"),
        Intestazione("test.app", "The app", "// @task = import.rows\n// @doctype = 100.*\n")
            + "function exec() { return 'Description\\nlogger ' + "
              "(Korvel.Test.logger === null ? 'null' : typeof Korvel.Test.logger) + '\\n'; }\n");
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doc.ac2"));
    ASSERT_NE(kdw, nullptr);
    QAction *voce = Voce(QStringLiteral("The app"));
    ASSERT_NE(voce, nullptr);
    voce->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Descrizioni(kdw).contains(QStringLiteral("logger null")))
        << Descrizioni(kdw).join('|').toStdString();
}

// The slots that run a chosen script file remember it, also after a failure.
TEST_F(GestisciApps, a_chosen_script_runs_and_is_remembered)
{
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doc.ac2"));
    ASSERT_NE(kdw, nullptr);
    const QString buono = documenti.filePath(QStringLiteral("chosen.js"));
    // The script lies in the documents folder and has no doctype line. It is run because it was
    // picked as a file, not through the list of installed apps.
    Scrivi(buono, Intestazione("chosen.app", "Chosen", "// @task = import.rows\n") + kCorpoImporta);
    const QString rotto = documenti.filePath(QStringLiteral("broken.js"));
    Scrivi(rotto,
           Intestazione("broken.app", "Broken", "// @task = import.rows\n")
               + "function exec() { throw 'broken'; }\n");
    QMenu *menu = MenuAppsBarra();
    ASSERT_NE(menu, nullptr);

    impostazioni.ScriptExecutedLast.clear();
    // First round, a cancelled choice: the chooser is asked once, nothing runs and the remembered
    // script stays empty.
    risposte.daAprire = QString();
    // The slot is called by name through Qt's meta-object system. The call returns false if the
    // name isn't found, so a renamed slot fails here and not at compile time.
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "EseguiAddon"));
    EXPECT_TRUE(impostazioni.ScriptExecutedLast.isEmpty());
    ASSERT_EQ(risposte.scelte.size(), 1);
    EXPECT_TRUE(risposte.scelte.at(0).startsWith(QStringLiteral("Select script|")));
    EXPECT_TRUE(risposte.scelte.at(0).contains(QStringLiteral("*.js")))
        << risposte.scelte.at(0).toStdString();

    risposte.daAprire = buono;
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "EseguiAddon"));
    EXPECT_EQ(Descrizioni(kdw).count(QStringLiteral("Imported by app")), 1);
    EXPECT_EQ(impostazioni.ScriptExecutedLast, buono);

    risposte.daAprire = rotto;
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "EseguiAddon"));
    // The failed script replaces the good one as the last executed, so the user can correct it and
    // pick it again quickly.
    EXPECT_EQ(impostazioni.ScriptExecutedLast, rotto);
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(risposte.critiche.at(0).contains(QStringLiteral("broken")));
    // Entry 2 is the third request, made when the good script was still the last one run. Its path
    // is passed as the start folder; Qt's file dialog accepts a file path there and preselects
    // that file.
    EXPECT_EQ(risposte.scelte.at(2).section(QLatin1Char('|'), 1, 1), buono);
}

// The Test button: the expected file next to the test, result files with the
// time stamp, the messages of each way out.
class TestApp : public GestisciApps
{
protected:
    void SetUp() override
    {
        GestisciApps::SetUp();
        app = App(
            QStringLiteral("calc.js"),
            Intestazione("test.calc", "Calc", "// @task = app.command\n// @doctype = nodocument\n")
                + "function exec() {}\nfunction twice(x) { return 2 * x; }\n");
        // The three files belong together by name and folder: calc.js is tested by calc.test.js,
        // whose stored log is calc.test.expected.txt. The dialog gets none of these paths from the
        // test and has to derive them from the app.
        test = CartellaUtente() + QStringLiteral("/calc.test.js");
        // The logged pair is the input 2 and the result of twice(2), which is 4. The test on
        // differences changes that 4 in the expected log.
        Scrivi(test,
               "// @id = test.calc.test\n"
               "// @doctype = nodocument\n"
               "function exec() {\n"
               "  Korvel.include('calc.js');\n"
               "  Korvel.Test.logger.addTestBegin('twice');\n"
               "  Korvel.Test.logger.addKeyValue('2', twice(2));\n"
               "  Korvel.Test.logger.addTestEnd();\n"
               "}\n");
        atteso = CartellaUtente() + QStringLiteral("/calc.test.expected.txt");
    }

    // The log of a run, as a stored expected file holds it.
    QByteArray Log() const
    {
        // The test script is run directly, without the dialog, so the log it gives can serve as
        // expected file. The stream is flushed before the string is read, since it may still hold
        // text in its buffer.
        QString log;
        QTextStream flusso(&log);
        EXPECT_TRUE(RunScriptTest(test, &flusso)) << log.toStdString();
        flusso.flush();
        return log.toUtf8();
    }

    // Presses Test once; the texts of the boxes shown.
    QStringList PremiTest()
    {
        QStringList testi;
        EXPECT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
            Seleziona(dlg, QStringLiteral("Calc"));
            EXPECT_TRUE(Leggi(dlg).test);
            // Created just before the click and alive until the texts are copied: the click
            // returns only once every box it opened has been closed.
            ChiudiBox box;
            Clicca(dlg, "executeTestButton");
            testi = box.testi;
            Annulla(dlg);
        }));
        return testi;
    }

    // The time stamp in a result name begins with the year, so the 2 in the pattern lets results
    // in and keeps calc.test.expected.txt out. Sorted by name, the file ending in .diff.txt comes
    // before the one ending in .txt with the same stamp: index 0 is the differences, index 1 the
    // log.
    QStringList Risultati() const
    {
        return QDir(CartellaUtente())
            .entryList({QStringLiteral("calc.test.2*.txt")}, QDir::Files, QDir::Name);
    }

    QString app, test, atteso;
};

TEST_F(TestApp, a_missing_expected_file_writes_no_result)
{
    EXPECT_EQ(PremiTest(),
              QStringList{QStringLiteral("Test failed, File not found: %1").arg(atteso)});
    EXPECT_EQ(Risultati(), QStringList());
}

// A stored expected file that cannot be written to is still read.
TEST_F(TestApp, a_read_only_expected_file_passes)
{
    // The expected file is made from a real run, so the comparison finds no difference whatever
    // else the log contains.
    Scrivi(atteso, Log());
    QFile::setPermissions(atteso, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // Root writes any file: an immutable one refuses writing to root too.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), atteso}) == 0)
        immutabili << atteso;
    EXPECT_EQ(PremiTest(), QStringList{QStringLiteral("Test completed sucessfully")});
    const QStringList risultati = Risultati();
    ASSERT_EQ(risultati.size(), 2) << risultati.join('|').toStdString();
    EXPECT_TRUE(risultati.at(0).endsWith(QStringLiteral(".diff.txt")));
    QFile diff(CartellaUtente() + QLatin1Char('/') + risultati.at(0));
    ASSERT_TRUE(diff.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        diff.readAll().startsWith("Test summary\n------------\n\nTest succesfully completed\n"));
    // A passed test writes its two files but doesn't ask the file manager to show them.
    EXPECT_TRUE(shell.mostrati.isEmpty());
}

TEST_F(TestApp, differences_are_written_and_shown)
{
    // Only the expected side is altered, from 4 to 5. The run still gives 4, so exactly one line
    // differs.
    Scrivi(atteso, Log().replace("\\keyvalue{2}{4", "\\keyvalue{2}{5"));
    EXPECT_EQ(PremiTest(), QStringList{QStringLiteral("Test failed, differences found")});
    const QStringList risultati = Risultati();
    ASSERT_EQ(risultati.size(), 2);
    QFile diff(CartellaUtente() + QLatin1Char('/') + risultati.at(0));
    ASSERT_TRUE(diff.open(QIODevice::ReadOnly));
    const QByteArray testo = diff.readAll();
    EXPECT_TRUE(testo.contains("Differences:  1\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("\n13  - \\keyvalue{2}{5\n 13 + \\keyvalue{2}{4\n"))
        << testo.toStdString();
    // The failed comparison shows one item, the differences file and not the log, passed as a file
    // URL.
    ASSERT_EQ(shell.mostrati.size(), 1);
    EXPECT_EQ(shell.mostrati.at(0), QUrl::fromLocalFile(diff.fileName()).toString());
}

// A second test within the same second finds its result file and keeps it.
TEST_F(TestApp, a_second_run_in_the_same_second_overwrites_nothing)
{
    Scrivi(atteso, Log());
    // Two runs can't be forced into one second, so up to five attempts are made. The first attempt
    // that stayed within a second is checked and ends the test; the others prove nothing and are
    // dropped.
    for (int prova = 0; prova < 5; ++prova) {
        // Results of the earlier attempt are deleted, so that the number of files found below
        // belongs to this attempt alone.
        for (const QString &f : Risultati())
            QFile::remove(CartellaUtente() + QLatin1Char('/') + f);
        QStringList prima;
        QStringList seconda;
        QString secondoIniziale;
        EXPECT_TRUE(Gestisci([&](DlgGestisciAddons *dlg) {
            Seleziona(dlg, QStringLiteral("Calc"));
            ChiudiBox box;
            // Taken before the first click in the format of the result names, so it can be
            // compared with the stamp in the file name.
            secondoIniziale =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
            Clicca(dlg, "executeTestButton");
            prima = box.testi;
            // Cleared between the clicks so that each list holds the boxes of one run.
            box.testi.clear();
            Clicca(dlg, "executeTestButton");
            seconda = box.testi;
            Annulla(dlg);
        }));
        const QStringList risultati = Risultati();
        // Two runs with the same stamp leave one pair of files. A second boundary between them
        // gives two pairs, that is four files, and a boundary before the first run gives a stamp
        // other than the one noted.
        if (risultati.size() != 2 || !risultati.at(1).contains(secondoIniziale))
            continue; // the clock passed a second boundary; try again
        const QString risultato = CartellaUtente() + QLatin1Char('/') + risultati.at(1);
        EXPECT_EQ(prima, QStringList{QStringLiteral("Test completed sucessfully")});
        EXPECT_EQ(seconda,
                  QStringList({QStringLiteral("Test completed sucessfully"),
                               QStringLiteral("File already exists: %1, can't write test results")
                                   .arg(risultato)}));
        QFile file(risultato);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // One test block in the file means that the second run was not appended to the first.
        EXPECT_EQ(file.readAll().count("\\begin{test}{twice}"), 1);
        return;
    }
    FAIL() << "no two runs within one second";
}

// The details of an app: plain header texts, and "Disable everywhere".
class Dettagli : public GestisciApps
{
protected:
    // Runs the details dialog through its answerer; azione closes it.
    bool Mostra(AddonsLibrary *catalogo, IFilter *app, const std::function<void(QDialog *)> &azione)
    {
        // Either pointer may be null, and the tests below use that. The dialog is passed on as a
        // plain QDialog, which is enough for Ok(), Annulla() and the lookups by name.
        return Modale<DlgDetailsAddon>(
            [&] { IDialoghiAddons::Get()->DettagliAddon(catalogo, app, finestra.get()); },
            [&](DlgDetailsAddon *dlg) { azione(dlg); });
    }

    // Lists name and text of the value labels that are not hidden, in the fixed order below, so
    // one comparison checks which header fields appear and what they say. isHidden() looks at the
    // label's own state and doesn't depend on its parents being on screen.
    static QStringList Visibili(QDialog *dlg)
    {
        QStringList nomi;
        for (const char *nome : {"descriptionValueLabel",
                                 "doctypeValueLabel",
                                 "docpropertiesValueLabel",
                                 "taskValueLabel",
                                 "pathValueLabel",
                                 "uriValueLabel",
                                 "publisherValueLabel",
                                 "dateValueLabel"}) {
            auto *l = Figlio<QLabel>(dlg, nome);
            if (!l->isHidden())
                nomi << QString::fromLatin1(nome) + QLatin1Char('=') + l->text();
        }
        return nomi;
    }
};

TEST_F(Dettagli, an_app_with_only_an_id_shows_id_and_path)
{
    const QString percorso =
        App(QStringLiteral("solo.js"), "// @id = only.id\nfunction exec() {}\n");
    // Created after the app was installed, so that the lookup by path finds it, and kept until the
    // dialog has closed.
    SystemAddonsLibrary catalogo;
    IFilter *app = catalogo.TrovaFiltro(percorso);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(Mostra(&catalogo, app, [&](QDialog *dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("App Details"));
        // The header has no description, so the heading falls back to the id, and the description
        // label is hidden.
        EXPECT_EQ(Figlio<QLabel>(dlg, "addonLabel")->text(), QStringLiteral("only.id"));
        EXPECT_EQ(Visibili(dlg), QStringList{QStringLiteral("pathValueLabel=") + percorso});
        EXPECT_TRUE(Figlio<QCheckBox>(dlg, "disableCheckBox")->isEnabled());
        EXPECT_FALSE(Figlio<QCheckBox>(dlg, "disableCheckBox")->isChecked());
        Annulla(dlg);
    }));
}

// Markup in a header shows as written.
TEST_F(Dettagli, header_texts_show_as_plain_text)
{
    const QString percorso =
        App(QStringLiteral("html.js"),
            "// @id = html.app\n// @description = <b>Bold</b> <img src='x'>\n// @doctype = 100.*\n"
            "// @docproperties =\n// @task = import.rows\n// @publisher = <i>Me</i>\n"
            "// @pubdate = 2026-01-02\nfunction exec() {}\n");
    SystemAddonsLibrary catalogo;
    IFilter *app = catalogo.TrovaFiltro(percorso);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(Mostra(&catalogo, app, [&](QDialog *dlg) {
        // The header names docproperties without a value: its label is shown with an empty text,
        // whereas a field that the header doesn't have at all is hidden, as the URI is here.
        EXPECT_EQ(Visibili(dlg),
                  QStringList({"descriptionValueLabel=<b>Bold</b> <img src='x'>",
                               "doctypeValueLabel=100.*",
                               "docpropertiesValueLabel=",
                               "taskValueLabel=import.rows",
                               QStringLiteral("pathValueLabel=") + percorso,
                               "publisherValueLabel=<i>Me</i>",
                               "dateValueLabel=2026-01-02"}));
        // Laid out as the written text, tags included.
        auto *descrizione = Figlio<QLabel>(dlg, "descriptionValueLabel");
        // With word wrap off the size hint is the width of a single line, which can be compared
        // with the width of the raw text. If the tags were interpreted they would take no room and
        // the label would be narrower.
        descrizione->setWordWrap(false);
        EXPECT_GE(descrizione->sizeHint().width(),
                  descrizione->fontMetrics().horizontalAdvance(descrizione->text()));
        Annulla(dlg);
    }));
}

TEST_F(Dettagli, disable_everywhere_is_written_on_ok_only)
{
    const QString percorso =
        App(QStringLiteral("app.js"), "// @id = the.app\nfunction exec() {}\n");
    {
        // Starts from an app that is already disabled in the stored catalogue. The block ends the
        // library's life before the dialogs are tried, and each later step builds its own.
        SystemAddonsLibrary catalogo;
        catalogo.SetEnabled(percorso, false);
        ASSERT_TRUE(catalogo.Save());
    }
    QFile cfg(Catalogo());
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QByteArray prima = cfg.readAll();
    cfg.close();

    // Removes the tick and leaves by OK or Cancel. The box must be ticked at the start, so the
    // second use also confirms that the cancelled first one left the app disabled.
    const auto untick = [&](QDialog *dlg, bool ok) {
        auto *box = Figlio<QCheckBox>(dlg, "disableCheckBox");
        EXPECT_TRUE(box->isChecked());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_FALSE(box->isChecked());
        ok ? Ok(dlg) : Annulla(dlg);
    };
    {
        SystemAddonsLibrary catalogo;
        ASSERT_TRUE(Mostra(
            &catalogo, catalogo.TrovaFiltro(percorso), [&](QDialog *dlg) { untick(dlg, false); }));
    }
    // The file is opened anew for each reading, so it is read from the start and with its present
    // content.
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cfg.readAll(), prima);
    cfg.close();
    {
        SystemAddonsLibrary catalogo;
        ASSERT_TRUE(Mostra(
            &catalogo, catalogo.TrovaFiltro(percorso), [&](QDialog *dlg) { untick(dlg, true); }));
    }
    EXPECT_TRUE(SystemAddonsLibrary().IsEnabled(percorso));

    // No catalogue: the box is offered unticked and OK writes nothing.
    ScriptFilter app(percorso);
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QByteArray dopo = cfg.readAll();
    cfg.close();
    // The box can be ticked although there is nowhere to store the choice; OK must then close the
    // dialog and leave the catalogue byte for byte as it was.
    ASSERT_TRUE(Mostra(nullptr, &app, [&](QDialog *dlg) {
        auto *box = Figlio<QCheckBox>(dlg, "disableCheckBox");
        EXPECT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_TRUE(box->isChecked());
        Ok(dlg);
    }));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cfg.readAll(), dopo);
    cfg.close();
    // No app: the box stays off.
    ASSERT_TRUE(Mostra(nullptr, nullptr, [&](QDialog *dlg) {
        EXPECT_FALSE(Figlio<QCheckBox>(dlg, "disableCheckBox")->isEnabled());
        EXPECT_EQ(Visibili(dlg), QStringList());
        Annulla(dlg);
    }));
}

} // namespace
