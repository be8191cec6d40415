// The main window on the offscreen platform over double-entry documents saved
// with the file writer: menus, actions and their enabled states, opening
// documents, following the active window, zoom, the status bar, progress,
// the network checks against a loopback portal and the resource compiler.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/portal/korvelportal.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "cloud/filedownloader.h"
#include "korapp/contbase/contbase.h"
#include "system/cdate.h"
#include "tests/base/portal/loopbackserver.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/httpserver/serverprova.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSslConfiguration>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using journaltest::AmbienteFile;

// Records the questions and answers them from the test's settings.
class DialoghiCopione : public DialoghiNulli
{
public:
    // Stores the extra text first, then a line feed, then the message text, so a test can check
    // the extra text with startsWith or by taking the first line. The answer is the value of ok.
    bool questionMsgTesto(const TextMsgBase &item, const QString &testoExtra) override
    {
        domande.append(testoExtra + QLatin1Char('\n') + item.GetTextProgramma());
        return ok;
    }
    bool questionOkCancel(const QString &testo) override
    {
        domande.append(testo);
        return ok;
    }
    // Answers Cancel whatever buttons are offered; ok has no influence here.
    QMessageBox::StandardButton question(const QString &testo,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        domande.append(testo);
        return QMessageBox::Cancel;
    }
    // Answers No, so a document asked about this way is not saved by the script.
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        domande.append(item.GetTextProgramma());
        return QMessageBox::No;
    }
    void informationMsg(const TextMsgBase &item) override
    {
        informazioni.append(item.GetTextProgramma());
    }
    // Same layout as in questionMsgTesto: the first line is the extra text, which the compiler
    // tests cut out with section().
    void informationMsgTesto(const TextMsgBase &item, const QString &testoExtra) override
    {
        informazioni.append(testoExtra + QLatin1Char('\n') + item.GetTextProgramma());
    }
    void information(const QString &testo) override { informazioni.append(testo); }
    // Errors go into the same list as plain information, so a test tells them apart by their text
    // alone.
    void critical(const QString &testo) override { informazioni.append(testo); }
    QString getOpenFileName(const QString &, const QString &, const QString &) override
    {
        // The arguments are ignored. A test sets apri before it clicks Open.
        return apri;
    }
    QString getSaveFileName(const QString &, const QString &percorso, const QString &) override
    {
        // The starting path is recorded even when the answer is a cancel, so the size of
        // salvaChiesti tells how often Save had to ask for a name.
        salvaChiesti.append(percorso);
        return salva;
    }

    // Starts as a refusal: a test that wants a compile or an install to go ahead must set it to
    // true.
    bool ok = false;
    QString apri;               // the file the open chooser gives
    QString salva;              // the file the save chooser gives; empty cancels
    QStringList salvaChiesti;   // where the save chooser started
    QStringList domande;
    QStringList informazioni;
};

class PrincipaleCopione : public DialoghiPrincipaleNulli
{
public:
    QColor getColor(const QColor &, QWidget *) override { return colore; }
    // A default QColor is invalid, which is also what Qt's colour dialog returns when it is
    // cancelled.
    QColor colore;
};

// Returns the entries a user would see. The signal is emitted by hand because entries are shown,
// hidden or filled when the menu is about to open; reading actions() without it would give the
// state of the previous opening.
QStringList Voci(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList voci;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator() && a->isVisible())
            voci << a->text();
    }
    return voci;
}

// Unlike Voci this takes every action of the bar, hidden ones included, and keeps the mnemonic
// ampersands, so "&File" has to be written that way in the expectations.
QStringList TitoliBarra(QMenuBar *barra)
{
    QStringList titoli;
    for (QAction *a : barra->actions())
        titoli << a->text();
    return titoli;
}

// Processor time used by the whole process, all threads together, in seconds: 1 s and 500000000 ns
// give 1.5. Time spent asleep does not count, which lets a test tell sleeping from busy waiting.
double SecondiCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Base for the tests that need a shown main window. It holds the services the window refers to by
// address, so SetUp installs them in a fixed order and TearDown removes them only after the window
// is destroyed.
class Kor80Finestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Messages go to the pane, not to notices; any other box is closed as it comes.
        amb.msgMgr.SetMsgDisplay(false);
        // Keeps the program's own update and news requests out of the tests; those that want a
        // network check start it themselves.
        impostazioni.CheckForProgramUpdate = false;
        impostazioni.DownloadNews = false;
        impostazioni.Zoom = 100;
        impostazioni.MainWindowRect = QRect();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWaitTool(&attesa);
        // Settings and wait tool are installed by now, so the constructor and initMainWindow find
        // them.
        finestra = std::make_unique<kor80>();
        // Has to follow the construction: kor80 installs its own dialogs when it is built, and
        // would replace the script if this came first. It also precedes initMainWindow, so
        // questions asked from there on reach the script.
        ToolMgr::SetDialoghi(&copione);
        IDialoghiPrincipale::Set(&principale);
        finestra->initMainWindow();
        finestra->resize(1100, 800);
        finestra->show();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a
        // window that was never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    }
    void TearDown() override
    {
        // The window goes first, while settings, dialogs and wait tool are still installed,
        // because its destructor uses the services and writes the settings.
        finestra.reset();
        // Objects released with deleteLater during the destruction are deleted now rather than in
        // the next test, where the services they know would be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        IDialoghiPrincipale::Set(nullptr);
        // From here on the services point away from this fixture's members, which are destroyed
        // next.
        ToolMgr::SetDialoghi(&amb.dialoghi);
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // A double-entry document with two accounts and one transaction, saved.
    QString Scrivi(const QString &nome, const std::function<void(KorCartella *)> &prepara = {})
    {
        // Returns the path of the finished file, or an empty string when creating, saving or
        // copying fails. The document itself is released before returning, so the tests open the
        // file afresh.
        KorCartella *doc = amb.Nuovo();
        if (!doc)
            return QString();
        // Runs before the accounts and the sale are added and before Ricalcola, so rows added here
        // are part of the saved totals.
        if (prepara)
            prepara(doc);
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}});
        AmbienteFile::Aggiungi(doc,
                               ContBase::ID_TAB_MOVIMENTI,
                               {{1010, "20240105"},
                                {1012, "Sale"},
                                {1350, "1000"},
                                {1351, "3000"},
                                {1352, "100.00"}});
        // Stores computed balances in the file. With the one sale of 100.00, account 1000 reads
        // "100.00" as soon as the file is opened, which later tests take as their starting value.
        doc->GetApplicazione()->Ricalcola();
        // The result is kept in a variable so that the document is released in the failure case
        // too.
        const bool salvato = amb.Salva(doc, nome);
        amb.mgr.RilasciaCartella(doc, false);
        // Outside the temporary folder, whose files open as untitled copies.
        const QString percorso = documenti.filePath(nome);
        // QFile::copy refuses to overwrite, so a file of the same name has to go first.
        QFile::remove(percorso);
        // The condition of the ?: is the whole && expression: nothing is copied when the save
        // failed, and the path is returned only when both steps succeeded.
        return salvato && QFile::copy(amb.Percorso(nome), percorso) ? percorso : QString();
    }
    QList<KorDataWindow *> Finestre() const
    {
        // Asked anew on each call, so it reflects windows opened or closed in the meantime. Tests
        // rely on the order of opening: at(0) is the first document opened, at(1) the second.
        return finestra->GetWindowManager()->korWindowList();
    }
    QAction *A(const char *testo) const
    {
        // Looks the action up by its text with the ampersand, such as "&Close". Texts that follow
        // the state are matched as they stand at that moment, for example "No undo" when there is
        // nothing to undo. A missing action adds a failure that names the text, and null is
        // returned.
        QAction *azione = finestra->Azione(QString::fromUtf8(testo));
        EXPECT_NE(azione, nullptr) << testo;
        return azione;
    }
    QStatusBar *Stato() const { return finestra->statusBar(); }

    // Declared first and so destroyed last: the document manager and messages in it outlive the
    // other members.
    AmbienteFile amb;
    // Lies below the working directory on purpose. A file in the system's temporary folder would
    // open as an untitled copy and Ctrl+S would ask for a name.
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/kor80-XXXXXX")};
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    DialoghiCopione copione;
    PrincipaleCopione principale;
    korvel::GuidaModale guida;
    std::unique_ptr<kor80> finestra;
};

TEST_F(Kor80Finestra, without_a_document_window_the_menus_hold_only_the_program_commands)
{
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Korvel"));
    EXPECT_EQ(TitoliBarra(finestra->menuBar()),
              (QStringList{"&File", "&Tools", "&Window", "&Help"}));
    // The complete list, in order. Document entries such as "Page set&up..." must be absent or
    // hidden here, since Voci skips invisible actions.
    EXPECT_EQ(Voci(finestra->GetFileMenu()),
              (QStringList{"&New...",
                           "&Open...",
                           "&Close",
                           "Close &all",
                           "&Save",
                           "Save &as...",
                           "Sa&ve all",
                           "Recent files",
                           "&Favorite files",
                           "E&xit"}));
    EXPECT_EQ(Voci(finestra->GetToolsMenu()), QStringList{"&Program options..."});
    // The setting is changed without any notice to the window. Voci emits aboutToShow again, and
    // the entry must follow the setting at that moment.
    impostazioni.RecentUsedFileList = false;
    EXPECT_FALSE(Voci(finestra->GetFileMenu()).contains(QStringLiteral("Recent files")));
    EXPECT_FALSE(A("Cut")->isEnabled());
    EXPECT_FALSE(A("&Close")->isEnabled());
    EXPECT_FALSE(A("No undo")->isEnabled());
    EXPECT_FALSE(A("No redo")->isEnabled());
    EXPECT_TRUE(A("&Program options...")->isEnabled());

    // Only the start page: close commands on, document commands off.
    finestra->showStartPageWindow(false);
    // Lets the activation of the new sub-window reach the main window, which then updates its
    // actions.
    QCoreApplication::processEvents();
    EXPECT_TRUE(A("&Close")->isEnabled());
    EXPECT_TRUE(A("Close &all")->isEnabled());
    for (const char *documento : {"Cut", "Copy", "&Print...", "File &info", "Zoom +", "Find..."})
        EXPECT_FALSE(A(documento)->isEnabled()) << documento;
    EXPECT_FALSE(finestra->GetZoomSlider()->isEnabled());
    // The start page shown twice is one sub-window; closed, a new one comes.
    QMdiSubWindow *pagina = finestra->GetStartPage();
    finestra->showStartPageWindow(true);
    // Comparing the pointers shows that the second call reused the sub-window instead of replacing
    // it.
    EXPECT_EQ(finestra->GetStartPage(), pagina);
    // The visibility of the entry is brought up to date when the menu is about to open, so the
    // signal comes before each of the two checks.
    emit finestra->GetWindowMenu()->aboutToShow();
    EXPECT_FALSE(A("&Start page")->isVisible());
    pagina->close();
    // close() only posts the deletion. GetStartPage is expected to give null once the sub-window
    // is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finestra->GetStartPage(), nullptr);
    emit finestra->GetWindowMenu()->aboutToShow();
    EXPECT_TRUE(A("&Start page")->isVisible());
}

TEST_F(Kor80Finestra, a_document_window_brings_its_caption_menus_actions_and_window_entry)
{
    const QString ledger = Scrivi(QStringLiteral("Ledger.ac2"));
    const QString altro = Scrivi(QStringLiteral("Other.ac2"));
    ASSERT_TRUE(finestra->open(ledger));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Korvel - [Ledger.ac2]"));
    KorDataWindow *kdw = Finestre().value(0);
    ASSERT_NE(kdw, nullptr);

    // Builds the expected menu bar from the window itself: File, its view menus, Tools, its other
    // menus, Window and Help. The test thus fixes the places where the menus are inserted, not the
    // titles a given document type brings.
    QStringList attesi{"&File"};
    for (QMenu *menu : kdw->ListaMenuVista())
        attesi << menu->title();
    attesi << "&Tools";
    for (QMenu *menu : kdw->ListaMenu())
        attesi << menu->title();
    attesi << "&Window" << "&Help";
    EXPECT_EQ(TitoliBarra(finestra->menuBar()), attesi);
    // Four titles are there without a document. More than four proves that the window brought
    // menus of its own; with two empty lists the comparison above would pass without testing
    // anything.
    EXPECT_GT(attesi.size(), 4);
    EXPECT_EQ(Voci(finestra->GetToolsMenu()),
              (QStringList{"File &info",
                           "Add ne&w functionalities...",
                           "&Create file copy...",
                           "C&onvert to new file...",
                           "Merge &file...",
                           "&Program options..."}));
    // Checked for single entries rather than as a whole.
    const QStringList file = Voci(finestra->GetFileMenu());
    for (const char *voce : {"&File and accounting properties...",
                             "Page set&up...",
                             "Send file via &Email...",
                             "&Open file location"})
        EXPECT_TRUE(file.contains(QLatin1String(voce))) << voce;

    for (const char *documento : {"Cut", "Copy", "Paste", "&Print...", "File &info", "Zoom +"})
        EXPECT_TRUE(A(documento)->isEnabled()) << documento;
    EXPECT_TRUE(A("&Open file location")->isEnabled());
    EXPECT_TRUE(A("Save &as...")->isEnabled());
    // Just opened, the document is unmodified: there is nothing to save under its own name, while
    // Save as is available.
    EXPECT_FALSE(A("&Save")->isEnabled());

    // An operation disables the document commands and zoom; the undo text stays.
    attesa.Inizia(QStringLiteral("Sorting"), 1);
    EXPECT_FALSE(A("Cut")->isEnabled());
    EXPECT_FALSE(A("Zoom +")->isEnabled());
    EXPECT_FALSE(finestra->GetZoomEditor()->isEnabled());
    // Opening the folder and closing do not belong to the commands that an operation blocks, so
    // they stay enabled between Inizia and Fine.
    EXPECT_TRUE(A("&Open file location")->isEnabled());
    EXPECT_TRUE(A("&Close")->isEnabled());
    attesa.Fine();
    EXPECT_TRUE(A("Cut")->isEnabled());

    // A modified document enables Save.
    kdw->GetCartella()->SetModificata(true);
    // Setting the flag on the document does not by itself tell the main window; it looks again on
    // this signal, which the test emits in place of an edit.
    emit kdw->cartellaModified();
    EXPECT_TRUE(A("&Save")->isEnabled());
    // Leaves no modified document behind, so the later steps and the teardown raise no question
    // about saving.
    kdw->GetCartella()->SetModificata(false);

    // Each window brings one entry to the Window menu and the tool bar's list, one group.
    ASSERT_TRUE(finestra->open(altro));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Korvel - [Other.ac2]"));
    ASSERT_EQ(Finestre().size(), 2);
    QActionGroup *gruppo = finestra->GetWindowActionGroup();
    EXPECT_TRUE(gruppo->isExclusive());
    for (KorDataWindow *f : Finestre()) {
        // One and the same QAction sits in the group and in both menus. Triggering it in one place
        // therefore moves the check mark in all of them, and the exclusive group unchecks the
        // other window's entry.
        EXPECT_TRUE(gruppo->actions().contains(f->GetAzioneFinestra()));
        EXPECT_TRUE(finestra->GetWindowMenu()->actions().contains(f->GetAzioneFinestra()));
        EXPECT_TRUE(finestra->GetWindowListMenu()->actions().contains(f->GetAzioneFinestra()));
    }
    // The second document is active after its opening, so going to index 0 has to change both the
    // caption and the manager's current window.
    Finestre().at(0)->GetAzioneFinestra()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Korvel - [Ledger.ac2]"));
    EXPECT_EQ(finestra->GetWindowManager()->currentKorWindow(), Finestre().at(0));
}

TEST_F(Kor80Finestra, zoom_follows_its_buttons_editor_slider_and_ctrl_0)
{
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Zoom.ac2"))));
    struct Caso
    {
        int prima;
        const char *gesto; // an action text, "editor:<text>" or "slider:<value>"
        int dopo;
    };
    // The buttons go to the next step of a fixed scale, not by a fixed amount: 95 goes up to 100,
    // 100 up to 120, 110 down to 100, 100 down to 80. At 20 the minus button changes nothing, and
    // a typed 500 is held at 400. A slider value is a position: 180 stands for 400 %.
    const Caso casi[] = {
        {95, "Zoom +", 100},
        {100, "Zoom +", 120},
        {110, "Zoom -", 100},
        {100, "Zoom -", 80},
        {20, "Zoom -", 20},
        {100, "editor:500", 400},
        {100, "slider:180", 400},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.gesto);
        impostazioni.Zoom = c.prima;
        // The zoom was written straight into the settings, so the signal is needed for editor and
        // slider to show the starting value before the gesture is made.
        emit impostazioni.ImpostazioniChanged();
        const QString gesto = QString::fromUtf8(c.gesto);
        if (gesto.startsWith(QLatin1String("editor:"))) {
            QLineEdit *editor = finestra->GetZoomEditor();
            editor->setFocus();
            // With the old text selected the typed digits replace it. Without this, 500 would be
            // added to the number already there.
            editor->selectAll();
            // Both prefixes are seven characters long, so mid(7) leaves the value: "editor:500"
            // gives "500", "slider:180" gives "180".
            QTest::keyClicks(editor, gesto.mid(7));
            QTest::keyClick(editor, Qt::Key_Return);
        } else if (gesto.startsWith(QLatin1String("slider:"))) {
            finestra->GetZoomSlider()->setValue(gesto.mid(7).toInt());
        } else {
            A(c.gesto)->trigger();
        }
        EXPECT_EQ(impostazioni.Zoom, c.dopo);
        // The percent sign and blanks are removed before comparing, so only the number matters and
        // not how it is laid out.
        EXPECT_EQ(finestra->GetZoomEditor()->text().remove(QLatin1Char('%')).trimmed(),
                  QString::number(c.dopo));
    }
    impostazioni.Zoom = 110;
    emit impostazioni.ImpostazioniChanged();
    // The slider's positions are not percentages: 110 % is position 102, just as position 180 gave
    // 400 % above.
    EXPECT_EQ(finestra->GetZoomSlider()->value(), 102);

    // Ctrl+0 anywhere gives 100 %, and the key still reaches its widget.
    TabDatiView *pagina = Finestre().value(0)->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    QWidget *bersaglio = pagina->GetTableView();
    bersaglio->setFocus();
    // Counts presses of the 0 key that arrive at the table. Returning false passes the event on,
    // so the filter observes without changing what happens.
    struct Contatore : QObject
    {
        int tasti = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_0)
                ++tasti;
            return false;
        }
    } contatore;
    bersaglio->installEventFilter(&contatore);
    // Written without the signal, so the 100 found afterwards can only come from the key.
    impostazioni.Zoom = 150;
    QTest::keyClick(bersaglio, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(impostazioni.Zoom, 100);
    // Exactly one: zero would mean that the zoom command swallowed the key, two that it was
    // delivered again.
    EXPECT_EQ(contatore.tasti, 1);
}

TEST_F(Kor80Finestra, a_message_with_warning_messages_off_stays_4000_ms_in_the_status_bar)
{
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Messaggi.ac2"))));
    // The action and the message manager are tied in both directions: unchecking it turns the
    // display off, and turning the display on in the manager checks it again.
    A("Warnin&g messages")->setChecked(false);
    EXPECT_FALSE(amb.msgMgr.IsMsgDisplay());
    amb.msgMgr.SetMsgDisplay(true);
    EXPECT_TRUE(A("Warnin&g messages")->isChecked());
    A("Warnin&g messages")->setChecked(false);

    QElapsedTimer tempo;
    // Started before the message is added, so the time measured at the end is never shorter than
    // the time the message was shown.
    tempo.start();
    amb.msgMgr.AggiungiMsgTesto(QStringLiteral("Account 9999 not found"));
    EXPECT_TRUE(Stato()->currentMessage().contains(QLatin1String("Account 9999 not found")));
    // An information update meanwhile leaves it in place.
    emit Finestre().value(0)->currentChanged();
    QTest::qWait(3000);
    // On a slow machine the wait can last much longer than 3000 ms. Then the message may rightly
    // be gone, so the check is skipped rather than failed.
    if (tempo.elapsed() < 3900) {
        EXPECT_TRUE(Stato()->currentMessage().contains(QLatin1String("Account 9999 not found")));
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Stato()->currentMessage().contains(QLatin1String("Account 9999")); },
        3000));
    // Ten milliseconds less than 4000, to allow for the rounding of timers.
    EXPECT_GE(tempo.elapsed(), 3990);
}

TEST_F(Kor80Finestra, an_operation_under_2_s_leaves_its_done_text_without_the_bar)
{
    attesa.Inizia(QStringLiteral("Sorting"), 1);
    // Long enough for a bar that appears at once to show up, and well below the 2 s from which one
    // is due.
    QTest::qWait(300);
    EXPECT_FALSE(finestra->GetProgressWidget()->isVisible());
    attesa.Fine();
    EXPECT_FALSE(finestra->GetProgressWidget()->isVisible());
    EXPECT_EQ(Stato()->currentMessage(), QStringLiteral("'Sorting' done."));

    // One that lasts shows the bar; cancelled, it says so.
    QTest::qWait(4100);
    qint64 adesso = 0;
    // Replaces the wait tool's clock with a variable. Setting it to 2500 makes the operation look
    // 2.5 s old without waiting, past the 2 s limit. The clock is a local reference, so the wait
    // tool must not read it after the test body ends.
    attesa.SetOrologio([&adesso] { return adesso; });
    attesa.Inizia(QStringLiteral("Importing"), 10);
    adesso = 2500;
    // The event loop has to turn for the window to notice the elapsed time and show the bar.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->GetProgressWidget()->isVisible(); }, 2000));
    attesa.Cancel();
    // Fine is called after a cancel as well. It ends the operation, and the cancelled state
    // selects "canceled." instead of "done.".
    attesa.Fine();
    EXPECT_FALSE(finestra->GetProgressWidget()->isVisible());
    EXPECT_EQ(Stato()->currentMessage(), QStringLiteral("'Importing' canceled."));
}

// Tools > Convert to new file...: the file types of the list show whole.
TEST_F(Kor80Finestra, convert_to_new_file_lists_the_file_types_whole)
{
    // The kinds of windows are kept in a registry shared by the process. The guard empties it
    // again, also when an ASSERT leaves the test early, so other tests start without them.
    RegistraFinestreApplicazioni();
    const auto registro = qScopeGuard([] { KDWindowMangager::AzzeraRegistro(); });
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Converti.ac2"))));
    // The list to be measured is a real widget, so a real implementation answers here. It is
    // declared before the guard that restores the earlier one; locals go in reverse order, so the
    // pointer is put back before this object dies.
    DialoghiTabelleFinestra reali;
    IDialoghiTabelle *prima = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&reali);
    const auto ripristina = qScopeGuard([prima] { IDialoghiTabelle::Set(prima); });
    QStringList tagliati;
    int righe = 0;
    // The step is queued now and runs when the modal dialog opens during the trigger below. It
    // measures the list and then presses Cancel, which lets trigger() return.
    guida.Aggiungi([&](QWidget *d) {
        auto *vista = d->findChild<QListView *>(QStringLiteral("valuesListView"));
        ASSERT_NE(vista, nullptr);
        const QFontMetrics metrica = vista->fontMetrics();
        righe = vista->model()->rowCount();
        for (int r = 0; r < righe; ++r) {
            const QString testo = vista->model()->index(r, vista->modelColumn()).data().toString();
            // A text counts as cut when it is wider than the visible part of the list less 4
            // pixels. In a viewport of 300 pixels that means wider than 296.
            if (metrica.horizontalAdvance(testo) > vista->viewport()->width() - 4)
                tagliati << testo;
        }
        korvel::GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    A("C&onvert to new file...")->trigger();
    // Together with the row count this keeps the last check from passing for nothing: without a
    // dialog, or with an empty list, no text could be cut.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_GE(righe, 6);
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join('|').toStdString();
}

TEST_F(Kor80Finestra, open_dispatches_by_the_case_sensitive_suffix_and_follows_links)
{
    const QString documento = Scrivi(QStringLiteral("Ledger.ac2"));
    QTemporaryDir altrove(QDir::currentPath() + QStringLiteral("/kor80-XXXXXX"));
    const QString risorsa = altrove.filePath(QStringLiteral("report.qrc"));
    const QString app = altrove.filePath(QStringLiteral("tool.xkpa"));
    // A document under a name ending in ".QRC". The suffix is compared with case, so this is not
    // taken for a resource file and has to open as a document.
    const QString maiuscolo = altrove.filePath(QStringLiteral("Ledger.QRC"));
    // Empty files are enough: ok is false, so the script refuses and their content is never used.
    for (const QString &f : {risorsa, app}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::copy(documento, maiuscolo));

    finestra->open(risorsa);
    finestra->open(app);
    ASSERT_EQ(copione.domande.size(), 2);
    // The question's own line comes first in the recorded text and the message follows it, hence
    // startsWith and not equality.
    EXPECT_TRUE(copione.domande[0].startsWith(
        QLatin1String("Do you want to compile the resource file 'report.qrc'?")));
    // Asked with the file's URL, not its path.
    EXPECT_EQ(copione.domande[1],
              QStringLiteral("Do you want to install the app '%1'?")
                  .arg(QUrl::fromLocalFile(app).toString()));
    EXPECT_TRUE(Finestre().isEmpty());

    EXPECT_TRUE(finestra->open(maiuscolo));
    // No further question was asked for the upper-case suffix.
    EXPECT_EQ(copione.domande.size(), 2);
    EXPECT_EQ(Finestre().size(), 1);

    // A link opens its target, whose folder is remembered.
    const QString link = altrove.filePath(QStringLiteral("link.ac2"));
    ASSERT_TRUE(QFile::link(documento, link));
    // Emptied so that the folder found afterwards must come from opening the link.
    impostazioni.OpenFileLastDirectory.clear();
    EXPECT_TRUE(finestra->open(link));
    EXPECT_EQ(Finestre().size(), 2);
    // The folder of the target with a closing slash, not the folder in which the link lies.
    EXPECT_EQ(impostazioni.OpenFileLastDirectory, QFileInfo(documento).absolutePath() + '/');
    // The document carries the target's name, so saving writes to the real file and not over the
    // link.
    EXPECT_EQ(Finestre().at(1)->GetCartella()->GetNomeFile(), documento);
}

TEST_F(Kor80Finestra, cancel_on_an_unsaved_document_keeps_every_window_and_no_maximized_flag)
{
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Uno.ac2"))));
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Due.ac2"))));
    // Only the first document is modified. The second could close without a question, yet it must
    // stay when the answer for the first is Cancel: no window may go before the whole close is
    // settled.
    Finestre().at(0)->GetCartella()->SetModificata(true);
    impostazioni.MainWindowMassimizzata = true;
    EXPECT_FALSE(finestra->close());
    EXPECT_EQ(copione.domande.size(), 1);
    EXPECT_EQ(Finestre().size(), 2);
    EXPECT_TRUE(finestra->isVisible());
    // Set to true before, although the window is not maximized. A refused close leaves it as it
    // was; the successful one below stores the real state, false.
    EXPECT_TRUE(impostazioni.MainWindowMassimizzata);
    Finestre().at(0)->GetCartella()->SetModificata(false);
    EXPECT_TRUE(finestra->close());
    // Delivers the posted deletions, so that the list of document windows is really empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Finestre().isEmpty());
    EXPECT_FALSE(impostazioni.MainWindowMassimizzata);
}

// The developer options switched in the program options: Ctrl+3 follows them,
// and a shortcut made again replaces the earlier one instead of clashing with it.
TEST_F(Kor80Finestra, ctrl_3_follows_the_developer_options_each_time_they_are_changed)
{
    // Stands for the two dialogs involved. SceltaLista notes that the task list was asked for and
    // cancels it; ImpostazioniProgramma writes the options of the current step into the settings
    // and reports that they were accepted.
    struct Opzioni : DialoghiTabelleNulli
    {
        bool SceltaLista(const QString &titolo, const QString &, const QList<QPair<QString, QString>> &, bool,
                         QStringList &) override
        {
            liste << titolo;
            return false;
        }
        bool ImpostazioniProgramma(ImpostazioniBase &i, bool, QWidget *) override
        {
            i.EnableDeveloperOptions = sviluppatore;
            i.EnableScreenshot = screenshot;
            return true;
        }
        bool sviluppatore = false;
        bool screenshot = false;
        QStringList liste;
    } opzioni;
    IDialoghiTabelle::Set(&opzioni);
    const auto ripristina = qScopeGuard([] { IDialoghiTabelle::Set(nullptr); });
    // Key shortcuts act in the active window, so the window is activated before each press.
    auto ctrl3 = [this] {
        QApplication::setActiveWindow(finestra.get());
        QTest::keyClick(finestra.get(), Qt::Key_3, Qt::ControlModifier);
    };
    // The number in liste is a running total, not a count for the step, since the list of titles
    // is never cleared.
    struct Passo
    {
        const char *nome;
        bool sviluppatore;
        bool screenshot;
        bool paginaSviluppatori;
        int liste; // task lists asked so far
    };
    // Followed through: the first step gives one list, the same options again a second. Two
    // shortcuts left on the same key would be ambiguous and give none. Turning off either option
    // leaves the total at 2, and turning both on again makes it 3.
    const Passo passi[] = {
        {"both on", true, true, false, 1},
        {"both on again", true, true, true, 2},
        {"screenshots off", true, false, true, 2},
        {"developer options off", false, true, false, 2},
        {"both on once more", true, true, false, 3},
    };
    impostazioni.EnableDeveloperOptions = false;
    QAction *opzioniProgramma = A("&Program options...");
    ASSERT_NE(opzioniProgramma, nullptr);
    // Both options are still false in the script, so this settles the starting state: Ctrl+3 asks
    // for nothing.
    opzioniProgramma->trigger();
    ctrl3();
    EXPECT_TRUE(opzioni.liste.isEmpty());
    // The shortcuts of the window without the one for Ctrl+3. The steps compare against this
    // number, so it is taken after the options were switched off.
    const int altre = finestra->findChildren<QShortcut *>().size();
    for (const Passo &passo : passi) {
        SCOPED_TRACE(passo.nome);
        opzioni.sviluppatore = passo.sviluppatore;
        opzioni.screenshot = passo.screenshot;
        // The developer page is opened by its link, the options by their menu entry.
        if (passo.paginaSviluppatori)
            ASSERT_TRUE(QMetaObject::invokeMethod(finestra.get(), "openDevelopperTab"));
        else
            opzioniProgramma->trigger();
        ctrl3();
        EXPECT_EQ(opzioni.liste.size(), passo.liste);
        // One shortcut more when both options are on and none otherwise, so each change has to
        // remove the earlier one and not merely disable it.
        EXPECT_EQ(finestra->findChildren<QShortcut *>().size(),
                  altre + (passo.sviluppatore && passo.screenshot ? 1 : 0));
    }
    EXPECT_EQ(opzioni.liste.value(0), QStringLiteral("Choose task"));
}

TEST_F(Kor80Finestra, mark_colours_apply_to_the_page_and_more_colors_cancelled_changes_nothing)
{
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Colori.ac2"))));
    QAction *evidenzia = finestra->Azione(QStringLiteral("Set highlight color"));
    ASSERT_NE(evidenzia, nullptr);
    QAction *giallo = nullptr;
    QAction *altri = nullptr;
    // The entries are found by their text. The loop runs to the end, so both are picked up in one
    // pass whatever their order.
    for (QAction *a : evidenzia->menu()->actions()) {
        if (a->text() == QLatin1String("Yellow"))
            giallo = a;
        if (a->text() == QLatin1String("More colors..."))
            altri = a;
    }
    ASSERT_NE(giallo, nullptr);
    ASSERT_NE(altri, nullptr);
    EXPECT_EQ(giallo->property("color").toString(), QStringLiteral("#ffff00"));
    giallo->trigger();
    EXPECT_EQ(evidenzia->property("color").toString(), QStringLiteral("#ffff00"));
    // An invalid colour is the cancelled chooser: the action keeps the yellow set before.
    principale.colore = QColor();
    altri->trigger();
    EXPECT_EQ(evidenzia->property("color").toString(), QStringLiteral("#ffff00"));
    // A valid colour from the chooser is taken over, which also shows that the entry does work and
    // that the cancel above was the reason for no change.
    principale.colore = QColor(Qt::blue);
    altri->trigger();
    EXPECT_EQ(evidenzia->property("color").toString(), QStringLiteral("#0000ff"));
}

// The entry of a menu of the menu bar clicked as a user does: the menu's
// title, then the entry in the menu that opens.
void ClicMenu(kor80 *finestra, const QString &menu, const QString &voce)
{
    // An ASSERT in this helper ends the helper, not the test that calls it, so callers check
    // afterwards that the command had its effect.
    QMenuBar *barra = finestra->menuBar();
    QAction *titolo = nullptr;
    for (QAction *a : barra->actions()) {
        if (a->text() == menu)
            titolo = a;
    }
    ASSERT_NE(titolo, nullptr) << menu.toStdString();
    // A real click at the centre of the title, so a title that is hidden or covered would not open
    // its menu, unlike with a triggered action.
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->actionGeometry(titolo).center());
    QMenu *aperto = titolo->menu();
    // The menu has to be on screen before its entries are looked up and clicked: entries may be
    // adjusted as it opens, and their positions are known once it is laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return aperto->isVisible(); }, 2000)) << menu.toStdString();
    QAction *entrata = nullptr;
    for (QAction *a : aperto->actions()) {
        if (a->text() == voce)
            entrata = a;
    }
    ASSERT_NE(entrata, nullptr) << voce.toStdString();
    // A click on a disabled entry would do nothing and fail later with a less clear reason.
    ASSERT_TRUE(entrata->isEnabled()) << voce.toStdString();
    QTest::mouseClick(aperto, Qt::LeftButton, Qt::NoModifier, aperto->actionGeometry(entrata).center());
    QCoreApplication::processEvents();
}

// Gives the messages whose text contains parte, as text, a bar and the extra text. A message
// "saved" with the extra text "a.ac2" would come back as "saved|a.ac2", so a single comparison
// covers both.
QStringList TestiMessaggi(const AmbienteFile &amb, const QString &parte)
{
    QStringList testi;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi()) {
        const MsgItem m = amb.msgMgr.GetMessaggio(id);
        if (m.testo.contains(parte))
            testi << m.testo + QLatin1Char('|') + m.testoExtra;
    }
    return testi;
}

TEST_F(Kor80Finestra, a_file_opened_from_the_temporary_folder_says_once_why_save_asks_for_a_name)
{
    KorCartella *doc = amb.Nuovo();
    ASSERT_NE(doc, nullptr);
    // Written into the environment's folder and opened from there. Scrivi would copy the file out
    // of the temporary folder and miss the case under test.
    ASSERT_TRUE(amb.Salva(doc, QStringLiteral("Allegato.ac2")));
    amb.mgr.RilasciaCartella(doc, false);
    const QString allegato = amb.Percorso(QStringLiteral("Allegato.ac2"));
    // Checks the premise. cleanPath removes doubled or trailing slashes, and the added slash keeps
    // a folder whose name merely begins like the temporary one from matching.
    ASSERT_TRUE(QDir::cleanPath(allegato).startsWith(QDir::cleanPath(QDir::tempPath()) + '/'))
        << allegato.toStdString();
    const QString testo = QStringLiteral("opened from the temporary folder");

    copione.apri = allegato;
    ClicMenu(finestra.get(), QStringLiteral("&File"), QStringLiteral("&Open..."));
    ASSERT_EQ(Finestre().size(), 1);
    // Compares the whole list, so a repeated message would fail as well as a missing one. The
    // extra text is the path of the file.
    EXPECT_EQ(TestiMessaggi(amb, testo),
              QStringList{QStringLiteral(
                              "opened from the temporary folder: save it elsewhere to keep it|")
                          + allegato});
    // Save asks for a name: the untitled rule stays.
    QApplication::setActiveWindow(finestra.get());
    Finestre().at(0)->currentTabDatiView()->GetTableView()->setFocus();
    QTest::keyClick(Finestre().at(0)->currentTabDatiView()->GetTableView(), Qt::Key_S, Qt::ControlModifier);
    // salva is empty, so the chooser was asked once and cancelled. The document stays open and
    // unsaved.
    EXPECT_EQ(copione.salvaChiesti.size(), 1);
    // A file from elsewhere says nothing.
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Altrove.ac2"))));
    // The count is still one, left from the first file, so the second brought no such message.
    EXPECT_EQ(TestiMessaggi(amb, testo).size(), 1);
}

TEST_F(Kor80Finestra, edits_and_nameless_operations_leave_no_empty_done_text)
{
    ASSERT_TRUE(finestra->open(Scrivi(QStringLiteral("Stato.ac2"))));
    KorDataWindow *kdw = Finestre().value(0);
    ASSERT_NE(kdw, nullptr);
    TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    QApplication::setActiveWindow(finestra.get());
    vista->setFocus();
    // GetPosByNcd turns the column's number into its position in the current view, since columns
    // can stand in a different order in each view.
    vista->setCurrentIndex(
        vista->model()->index(0, pagina->GetModello()->GetVista().GetPosByNcd(1012)));
    // The first key goes to the table and opens the editor, which then has the focus and takes the
    // rest: "S" and "ale X" make "Sale X".
    QTest::keyClicks(vista, QStringLiteral("S"));
    auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("ale X"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(0).CampoDatiGetRef(1012),
              QStringLiteral("Sale X"));
    // A done text around an empty operation name would begin with two quotes, as in "'' done.".
    EXPECT_FALSE(Stato()->currentMessage().startsWith(QLatin1String("''")))
        << Stato()->currentMessage().toStdString();

    // Waits until an earlier text has run out, so that the next check sees what the nameless
    // operation leaves.
    QTest::qWait(4100);
    attesa.Inizia(QString(), 1);
    attesa.Fine();
    EXPECT_FALSE(Stato()->currentMessage().contains(QLatin1String("''")))
        << Stato()->currentMessage().toStdString();
}

// The commands as a user reaches them: the menu bar, typing into cells and
// the shortcuts Ctrl+Z, F9, Shift+F9, Ctrl+F and Ctrl+S; the file read back.
TEST_F(Kor80Finestra, the_menu_bar_typing_and_shortcuts_reach_the_accounting_commands)
{
    RegistraFinestreApplicazioni();
    const auto registro = qScopeGuard([] { KDWindowMangager::AzzeraRegistro(); });
    // Counts the requests for the find dialog and cancels each one.
    struct Trova : DialoghiTabelleNulli
    {
        bool FindAndReplace(const StruFindReplace &, QWidget *) override
        {
            ++aperture;
            return false;
        }
        int aperture = 0;
    } trova;
    IDialoghiTabelle *primaTabelle = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&trova);
    const auto tabelle = qScopeGuard([primaTabelle] { IDialoghiTabelle::Set(primaTabelle); });

    const QString percorso = Scrivi(QStringLiteral("Tasti.ac2"));
    copione.apri = percorso;
    ClicMenu(finestra.get(), QStringLiteral("&File"), QStringLiteral("&Open..."));
    KorDataWindow *kdw = Finestre().value(0);
    ASSERT_NE(kdw, nullptr);
    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    KDTabDati *conti = doc->GetDataUnit(ContBase::ID_TAB_CONTI);
    // Looks the account up on each call, so it gives the balance as it is now. An empty string
    // means that account 1000 was not found.
    const auto saldo = [conti] {
        for (int i = 0; i < conti->GetRighe().Count(); ++i) {
            if (conti->GetRighe().At(i).CampoDatiGetRef(1011) == QLatin1String("1000"))
                return conti->GetRighe().At(i).CampoDatiGetRef(1025);
        }
        return QString();
    };
    ASSERT_EQ(saldo(), QStringLiteral("100.00"));
    TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    // Sets the active window and the focus before each key, because a menu, an editor or a dialog
    // may have held them since the last one.
    const auto tasto = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QApplication::setActiveWindow(finestra.get());
        vista->setFocus();
        QTest::keyClick(vista, k, m);
        QCoreApplication::processEvents();
    };

    // Typed into a cell.
    int riga = -1;
    // Stops at the first row described as "Sale": once riga is set the loop condition fails. It
    // stays -1 when there is none.
    for (int i = 0; i < movimenti->GetRighe().Count() && riga < 0; ++i)
        riga = movimenti->GetRighe().At(i).CampoDatiGetRef(1012) == QLatin1String("Sale") ? i : -1;
    ASSERT_GE(riga, 0);
    // Types into a cell as a user would. The first character opens the editor; it is then selected
    // and replaced by the full text, so "Refund" is not stored as "RRefund".
    const auto scrivi = [&](int ncd, const QString &testo) {
        QApplication::setActiveWindow(finestra.get());
        vista->setFocus();
        vista->setCurrentIndex(vista->model()->index(riga, pagina->GetModello()->GetVista().GetPosByNcd(ncd)));
        QTest::keyClicks(vista, testo.left(1));
        auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
        // Leaves this lambda only; the checks after each call notice that nothing was typed.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, testo);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    scrivi(1012, QStringLiteral("Refund"));
    EXPECT_EQ(movimenti->GetRighe().At(riga).CampoDatiGetRef(1012), QStringLiteral("Refund"));
    // Ctrl+Z gives the old text back.
    tasto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(movimenti->GetRighe().At(riga).CampoDatiGetRef(1012), QStringLiteral("Sale"));

    // F9 runs the recalculation of the totals; Shift+F9 the whole recheck,
    // which brings the balance to an amount changed behind the window.
    WaitTool::SetInstance(&attesa);
    const auto istanza = qScopeGuard([] { WaitTool::SetInstance(nullptr); });
    QStringList operazioni;
    QObject::connect(&attesa, &WaitTool::finished, finestra.get(), [&operazioni](const QString &testo) {
        operazioni << testo;
    });
    tasto(Qt::Key_F9);
    EXPECT_TRUE(operazioni.contains(QStringLiteral("Recalculate totals"))) << operazioni.join('|').toStdString();
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    // Changes the amount in the row itself, past the editor and without a recalculation. The
    // balance must therefore still read 100.00 until Shift+F9 brings it to 300.00.
    righe.At(riga).CampoDatiSetString(1352, QStringLiteral("300.00"));
    EXPECT_EQ(saldo(), QStringLiteral("100.00"));
    tasto(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(saldo(), QStringLiteral("300.00"));
    // The same amount typed in the normal way, so the change also passes through the window as an
    // edit.
    scrivi(1352, QStringLiteral("300.00"));

    // Ctrl+F asks for the find dialog.
    tasto(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(trova.aperture, 1);

    // Ctrl+S, once the window has told the main window of the change, saves:
    // read back, the file holds the typed amount.
    ASSERT_TRUE(QTest::qWaitFor([&] { return A("&Save")->isEnabled(); }, 2000));
    tasto(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(doc->IsModificata());
    // The document has a name of its own, so no chooser may appear.
    EXPECT_TRUE(copione.salvaChiesti.isEmpty());
    // A second copy read from the disk. The open document would show the amount even if nothing
    // had been written.
    KorCartella *riletto = amb.mgr.LeggiDaFile(percorso, QString(), false, true, false, false, false);
    ASSERT_NE(riletto, nullptr);
    KDTabDati *righeLette = riletto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(righeLette->GetRighe().At(riga).CampoDatiGetRef(1352), QStringLiteral("300.00"));
    amb.mgr.RilasciaCartella(riletto, false);
}

// A file of an earlier version keeps its exchange-rate columns with the
// amounts' two decimals. Opened from the menu, a rate typed into the
// transactions and into the budget keeps its digits through Ctrl+S, and the
// rates stored before are read as they were.
TEST_F(Kor80Finestra, a_rate_typed_into_a_file_of_an_earlier_version_keeps_its_decimals)
{
    RegistraFinestreApplicazioni();
    const auto registro = qScopeGuard([] { KDWindowMangager::AzzeraRegistro(); });
    const int tabelle[] = {ContBase::ID_TAB_MOVIMENTI, ContBase::ID_TAB_BUDGET};
    QString percorso;
    {
        ParametriNuovaCartella parametri(contbasetest::T(100, 120));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        parametri.tabBudget = true;
        KorCartella *doc = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(doc, nullptr);
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CAMBI, {{1010, "GBP"}, {1018, "EUR"}, {1013, "1"}, {1014, "1.2"}, {1015, "1.2"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Bank GBP"}, {1013, "1"}, {1050, "GBP"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1050, "EUR"}});
        // Each table gets two rows with a rate: "Sale", whose 1.1 is typed over later, and "Kept"
        // with six decimals, which nobody touches.
        for (int id : tabelle) {
            KDTabDati *tabella = doc->GetDataUnit(id);
            ASSERT_NE(tabella, nullptr) << id;
            AmbienteFile::Aggiungi(doc, id, {{1010, "20240105"}, {1012, "Sale"}, {1350, "1000"}, {1351, "3000"}, {1370, "GBP"}, {1371, "100.00"}, {1372, "1.1"}, {1373, "1"}});
            AmbienteFile::Aggiungi(doc, id, {{1010, "20240106"}, {1012, "Kept"}, {1350, "1000"}, {1351, "3000"}, {1370, "GBP"}, {1371, "100.00"}, {1372, "1.987654"}, {1373, "1"}});
            // The columns as the earlier version stored them.
            ListaViste viste = tabella->GetListaViste();
            // Reduces the two rate columns to two decimals and skips those a view does not have.
            // Column and field definition are taken out as copies, so each must be set back into
            // its owner: definition into column, column into view.
            const auto dueDecimali = [](Vista &vista) {
                for (int ncd : {1372, 1373}) {
                    if (!vista.NcdExist(ncd))
                        continue;
                    TipoColonna colonna = vista.GetColonnaByNcd(ncd);
                    TipoDefCampo def = colonna.GetDefCampo();
                    def.arrotondamento.SetDecimals(2);
                    colonna.SetDefCampo(def);
                    vista.SetColonna(colonna, true);
                }
            };
            // The editable fields are a view apart from the list, so they are treated as well;
            // left out, they would keep more decimals than the file is meant to have.
            dueDecimali(viste.CampiModificabili());
            for (int i = 0; i < viste.Count(); ++i)
                dueDecimali(viste.VistaAt(i));
            tabella->SetListaViste(viste);
        }
        const bool salvato = amb.Salva(doc, QStringLiteral("Rates.ac2"));
        // Released before the result is checked, so a failed save does not leave the document in
        // the manager.
        amb.mgr.RilasciaCartella(doc, false);
        ASSERT_TRUE(salvato);
        percorso = documenti.filePath(QStringLiteral("Rates.ac2"));
        QFile::remove(percorso);
        ASSERT_TRUE(QFile::copy(amb.Percorso(QStringLiteral("Rates.ac2")), percorso));
    }
    copione.apri = percorso;
    ClicMenu(finestra.get(), QStringLiteral("&File"), QStringLiteral("&Open..."));
    KorDataWindow *kdw = Finestre().value(0);
    ASSERT_NE(kdw, nullptr);
    KorCartella *doc = kdw->GetCartella();
    // A rate is typed with the decimal sign of the system, a point or a comma, while the stored
    // text is compared with a point.
    const QChar punto = QLocale::system().decimalPoint();
    // A rate's text without the zeros its decimals add.
    const auto tasso = [](QString testo) {
        if (testo.contains(QLatin1Char('.'))) {
            while (testo.endsWith(QLatin1Char('0')))
                testo.chop(1);
            if (testo.endsWith(QLatin1Char('.')))
                testo.chop(1);
        }
        return testo;
    };
    for (int id : tabelle) {
        SCOPED_TRACE(id);
        TabDatiView *pagina = kdw->ShowKorDataUnit(id);
        ASSERT_NE(pagina, nullptr);
        KorTableView *vista = pagina->GetTableView();
        const RigaList &righe = doc->GetDataUnit(id)->GetRighe();
        int riga = -1;
        for (int i = 0; i < righe.Count() && riga < 0; ++i)
            riga = righe.At(i).CampoDatiGetRef(1012) == QLatin1String("Sale") ? i : -1;
        ASSERT_GE(riga, 0);
        QApplication::setActiveWindow(finestra.get());
        vista->setFocus();
        vista->setCurrentIndex(vista->model()->index(riga, pagina->GetModello()->GetVista().GetPosByNcd(1372)));
        // F2 opens the editor without typing anything into it.
        QTest::keyClick(vista, Qt::Key_F2);
        QCoreApplication::processEvents();
        auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1") + punto + QStringLiteral("23456"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // Rounded to the column's two decimals the rate would read 1.23.
        EXPECT_EQ(tasso(righe.At(riga).CampoDatiGetRef(1372)), QStringLiteral("1.23456"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return A("&Save")->isEnabled(); }, 2000));
    QApplication::setActiveWindow(finestra.get());
    QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(doc->IsModificata());
    KorCartella *riletto = amb.mgr.LeggiDaFile(percorso, QString(), false, true, false, false, false);
    ASSERT_NE(riletto, nullptr);
    for (int id : tabelle) {
        SCOPED_TRACE(id);
        QStringList tassi;
        const RigaList &righe = riletto->GetDataUnit(id)->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            // Rows without a rate are left out; the rest are written as description and rate.
            if (!righe.At(i).CampoDatiGetRef(1372).isEmpty())
                tassi << righe.At(i).CampoDatiGetRef(1012) + QLatin1Char('=')
                             + tasso(righe.At(i).CampoDatiGetRef(1372));
        }
        // The order is that of the rows. The second entry shows that reading and saving again did
        // not shorten a rate that was never edited.
        EXPECT_EQ(tassi, (QStringList{QStringLiteral("Sale=1.23456"), QStringLiteral("Kept=1.987654")}));
    }
    amb.mgr.RilasciaCartella(riletto, false);
}

// The user types into the window while clients keep the web server busy
// with requests whose work opens progress levels: every round of a
// double-click on a cell, Ctrl+A, a word, Return and Ctrl+S stores the word
// and saves it to the file. Each action comes from the event loop, as the
// user's input does, so that it meets whatever the loop is running.
TEST_F(Kor80Finestra, typing_and_saving_while_the_web_server_answers_lose_nothing)
{
    RegistraFinestreApplicazioni();
    const auto registro = qScopeGuard([] { KDWindowMangager::AzzeraRegistro(); });
    WaitTool::SetInstance(&attesa);
    const auto istanza = qScopeGuard([] { WaitTool::SetInstance(nullptr); });
    // The scripts of the requests lie in the home folder.
    const QByteArray vecchiaCasa = qgetenv("HOME");
    // Set up before HOME is changed, so the old value comes back however the test ends. The path
    // is held as a copy, because the environment's own text is replaced.
    const auto casa = qScopeGuard([vecchiaCasa] { qputenv("HOME", vecchiaCasa); });
    qputenv("HOME", documenti.path().toUtf8());
    {
        // The script returns the number of rows of a table of the open document, so this request
        // reads the same document the user is typing into.
        QFile script(documenti.filePath(QStringLiteral("conta.js")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("// @id = web.count\n// @api = 1.0\n// @task = export.file\n"
                     "function exec(inData) { return 'rows ' + "
                     "Korvel.document.table('Accounts').rowCount; }\n");
    }

    const QString percorso = Scrivi(QStringLiteral("Typing.ac2"));
    copione.apri = percorso;
    ClicMenu(finestra.get(), QStringLiteral("&File"), QStringLiteral("&Open..."));
    KorDataWindow *kdw = Finestre().value(0);
    ASSERT_NE(kdw, nullptr);
    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    int riga = -1;
    for (int i = 0; i < movimenti->GetRighe().Count() && riga < 0; ++i)
        riga = movimenti->GetRighe().At(i).CampoDatiGetRef(1012) == QLatin1String("Sale") ? i : -1;
    ASSERT_GE(riga, 0);
    // Copied into the actions below. The rounds change the text of this cell and add or remove no
    // rows.
    const QModelIndex cella =
        vista->model()->index(riga, pagina->GetModello()->GetVista().GetPosByNcd(1012));

    ServerProva server;
    ASSERT_TRUE(server.InAscolto());
    const quint16 porta = server.Porta();
    // Covers lists, balances, whole tables, single cells and a script, all on the document being
    // edited except the first, which lists the documents.
    const QByteArray percorsi[] = {"/v1/docs",
                                   "/v1/doc/Typing.ac2/balance/1000",
                                   "/v1/doc/Typing.ac2/table/Accounts",
                                   "/v1/doc/Typing.ac2/table/Transactions/rowcount",
                                   "/v1/doc/Typing.ac2/infos",
                                   "/v1/doc/Typing.ac2/table/Transactions/row/1/column/Amount",
                                   "/v1/script?scriptfile=conta.js&ac2file=Typing.ac2"};
    // Written and read by the client threads and this one at the same time, hence atomic.
    std::atomic<bool> basta{false};
    std::atomic<int> risposte{0};
    std::atomic<int> sbagliate{0};
    std::atomic<int> finiti{0};
    std::vector<std::thread> clienti;
    for (int c = 0; c < 4; ++c) {
        // The captured number gives each client its own starting point: client 2 asks for paths 2,
        // 3, 4, 5, 6, 0, 1 and so on. The four thus mix different requests.
        clienti.emplace_back([&, c] {
            for (int i = c; !basta; ++i) {
                const QByteArray r = ServerProva::Richiesta(porta, percorsi[i % 7], 10000);
                // Any status other than 200 counts as wrong, so a refused or broken request is not
                // overlooked.
                ++(ClientiProva::Stato(r) == 200 ? risposte : sbagliate);
            }
            ++finiti;
        });
    }
    // The requests under way are answered from this thread's event loop.
    const auto ferma = [&] {
        basta = true;
        // Waits for the clients while turning the event loop. Joining at once would block this
        // thread, the one that answers, and a client waiting for its reply would never finish.
        while (finiti < int(clienti.size()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (std::thread &t : clienti) {
            // The function runs twice, once by name and once from the guard; the second time the
            // threads are already joined.
            if (t.joinable())
                t.join();
        }
    };
    // Declared after the server and the threads, so it runs before they are destroyed. A
    // std::thread destroyed while still joinable would end the whole program.
    const auto fermaClienti = qScopeGuard(ferma);

    // The user's actions, one per turn of the event loop, a few ms apart.
    std::deque<std::function<void()>> azioni;
    // Keys go to the focus widget, or to the window when none has it.
    const auto aFuoco = [this] {
        // Evaluated when a key is sent, not when it is queued: the cell editor does not exist yet
        // while the list of actions is being built.
        QWidget *fuoco = QApplication::focusWidget();
        return fuoco ? fuoco : static_cast<QWidget *>(finestra.get());
    };
    const auto tasto = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Key and modifiers are copied, because the action runs long after this call has returned.
        azioni.push_back([&aFuoco, k, m] { QTest::keyClick(aFuoco(), k, m); });
    };
    QStringList scritti;
    constexpr int kGiri = 8;
    // A round is ten actions for a word such as "load0": the double-click, Ctrl+A, five letters,
    // Return, Ctrl+S and the check. Eight rounds make 80, each with a different word, so a value
    // left from the round before cannot pass.
    for (int giro = 0; giro < kGiri; ++giro) {
        const QString parola = QStringLiteral("load%1").arg(giro);
        scritti << parola;
        // The double-click opens the editor on the cell; Ctrl+A then selects its text so that the
        // word replaces it.
        azioni.push_back([&, cella] {
            QApplication::setActiveWindow(finestra.get());
            vista->setFocus();
            vista->setCurrentIndex(cella);
            QTest::mouseDClick(vista->viewport(),
                               Qt::LeftButton,
                               Qt::NoModifier,
                               vista->visualRect(cella).center());
        });
        tasto(Qt::Key_A, Qt::ControlModifier);
        for (const QChar &c : parola)
            azioni.push_back([&aFuoco, c] { QTest::keyClicks(aFuoco(), QString(c)); });
        tasto(Qt::Key_Return);
        tasto(Qt::Key_S, Qt::ControlModifier);
        // What the window and the file hold once the round's input is in.
        azioni.push_back([&, parola] {
            // Checked in the rows and on the disk, so a failure tells whether the typing or the
            // saving lost the word.
            EXPECT_EQ(movimenti->GetRighe().At(riga).CampoDatiGetRef(1012), parola);
            KorCartella *riletto =
                amb.mgr.LeggiDaFile(percorso, QString(), false, true, false, false, false);
            ASSERT_NE(riletto, nullptr);
            EXPECT_EQ(riletto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
                          ->GetRighe()
                          .At(riga)
                          .CampoDatiGetRef(1012),
                      parola)
                << "on disk";
            amb.mgr.RilasciaCartella(riletto, false);
        });
    }
    // Answers given before the first action are not counted as load during the typing.
    const int primeRisposte = risposte;
    bool finite = false;
    // Runs one action and then arms a timer for the next. The following action thus waits for the
    // present one to return, even when that one turns the event loop itself, and the server gets
    // at least 8 ms between them.
    std::function<void()> prossima = [&] {
        if (azioni.empty()) {
            finite = true;
            return;
        }
        // Copied before it is removed from the queue, since the removal destroys the stored
        // function.
        const std::function<void()> azione = azioni.front();
        azioni.pop_front();
        azione();
        QTimer::singleShot(8, finestra.get(), prossima);
    };
    QTimer::singleShot(0, finestra.get(), prossima);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finite; }, 60000));
    // The counters are read after the clients have stopped, so they no longer change.
    ferma();
    // Shows that requests really were answered during the typing; without them the test would
    // prove nothing about a busy server.
    EXPECT_GT(risposte - primeRisposte, 50);
    EXPECT_EQ(sbagliate, 0);
    EXPECT_TRUE(copione.salvaChiesti.isEmpty());
}

// Ctrl+End on a long table: the last row is painted inside the document
// area, at the first window size, a larger one and after shrinking back.
TEST_F(Kor80Finestra, after_ctrl_end_the_last_row_is_painted_at_every_window_size)
{
    // The 80 rows are added before the sale of Scrivi, which makes the table longer than the
    // window is high at each of the sizes used.
    const QString percorso = Scrivi(QStringLiteral("Lungo.ac2"), [](KorCartella *d) {
        for (int i = 1; i <= 80; ++i)
            AmbienteFile::Aggiungi(d,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, "20240110"},
                                    {1012, QStringLiteral("Row %1").arg(i).toUtf8().constData()},
                                    {1350, "1000"},
                                    {1351, "3000"},
                                    {1352, "1.00"}});
    });
    finestra->resize(800, 550);
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->open(percorso));
    KorDataWindow *kdw = Finestre().value(0);
    ASSERT_NE(kdw, nullptr);
    TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    QMdiArea *area = finestra->findChild<QMdiArea *>();
    ASSERT_NE(area, nullptr);
    // The index of the last row holding data, counted from 0.
    const int ultima = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe() - 1;
    const int colonna = pagina->GetModello()->GetVista().GetPosByNcd(1012);
    // The third size repeats the first: after shrinking, the view must scroll again and not keep
    // the position that suited the larger window.
    for (const QSize dimensione : {QSize(800, 550), QSize(1100, 800), QSize(800, 550)}) {
        SCOPED_TRACE(dimensione.width());
        finestra->resize(dimensione);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(finestra.get());
        vista->setFocus();
        // Starts from the first row each time, so that Ctrl+End has to move and is not already
        // there.
        vista->setCurrentIndex(vista->model()->index(0, colonna));
        QTest::keyClick(vista, Qt::Key_End, Qt::ControlModifier);
        // Ctrl+End may also change the column. Going back to the description column brings the
        // cell measured below into view sideways as well.
        vista->setCurrentIndex(vista->model()->index(vista->currentIndex().row(), colonna));
        vista->scrollTo(vista->currentIndex());
        QCoreApplication::processEvents();
        // At least the last data row; a landing further down is accepted.
        ASSERT_GE(vista->currentIndex().row(), ultima);
        // The last row's description cell, where the document area shows it.
        const QRect cella = vista->visualRect(vista->model()->index(ultima, colonna));
        // Translated from the table's viewport to that of the document area, since a cell can be
        // visible within the table and still be cut off by the area around it.
        const QRect inArea(vista->viewport()->mapTo(area->viewport(), cella.topLeft()), cella.size());
        EXPECT_TRUE(area->viewport()->rect().contains(inArea))
            << inArea.y() << "+" << inArea.height() << " in " << area->viewport()->height();
        const QImage immagine = area->viewport()->grab().toImage();
        // Cut to the image, so that no pixel is read outside it when the cell lies partly beyond
        // the edge.
        const QRect visibile = inArea.intersected(immagine.rect());
        int scuri = 0;
        for (int x = visibile.left(); x <= visibile.right(); ++x)
            for (int y = visibile.top(); y <= visibile.bottom(); ++y)
                scuri += immagine.pixelColor(x, y).lightness() < 110 ? 1 : 0;
        // Counts dark pixels as a sign of painted text. A cell with the right place but no content
        // stays at about zero.
        EXPECT_GT(scuri, 10) << "the text of the last row is painted";
    }
}

// At the window's first size the start page's links show their whole texts.
TEST_F(Kor80Finestra, at_the_first_window_size_the_start_page_links_show_whole)
{
    finestra->resize(800, 550);
    finestra->showStartPageWindow(true);
    QCoreApplication::processEvents();
    QMdiSubWindow *sotto = finestra->GetStartPage();
    ASSERT_NE(sotto, nullptr);
    QWidget *pagina = sotto->widget();
    ASSERT_NE(pagina, nullptr);
    const QImage immagine = pagina->grab().toImage();
    for (const char *nome : {"openFileLabel", "createNewLabel"}) {
        auto *link = pagina->findChild<QLabel *>(QLatin1String(nome));
        ASSERT_NE(link, nullptr) << nome;
        QTextDocument documento;
        // The label holds HTML. The document reduces it to the visible words; measured with its
        // tags the text would be far too wide.
        documento.setHtml(link->text());
        const QString testo = documento.toPlainText();
        const QRect r(link->mapTo(pagina, QPoint(0, 0)), link->size());
        EXPECT_TRUE(immagine.rect().contains(r)) << nome;
        // The width is compared with the whole text, so a label cut short by the layout fails even
        // if it lies inside the page.
        EXPECT_GE(link->contentsRect().width(), link->fontMetrics().horizontalAdvance(testo))
            << nome << " " << testo.toStdString();
        EXPECT_GE(link->contentsRect().height(), link->fontMetrics().height()) << nome;
        EXPECT_TRUE(pagina->rect().contains(r)) << nome;
        // Its text is painted: dark pixels in its rectangle.
        int scuri = 0;
        const QRect dentro = r.intersected(immagine.rect());
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                scuri += immagine.pixelColor(x, y).lightness() < 140 ? 1 : 0;
        // The limit for dark is 140 here, higher than for the table, so text in a lighter link
        // colour counts too.
        EXPECT_GT(scuri, 10) << nome;
    }
}

// A long open shows its progress beside the row counter, not over it, and
// once the table is shown no opening text is left in the status bar.
TEST_F(Kor80Finestra, the_opening_text_keeps_off_the_row_counter_and_goes_with_the_open)
{
    const QString percorso = Scrivi(QStringLiteral("Apertura.ac2"));
    finestra->resize(800, 550);
    QCoreApplication::processEvents();
    qint64 adesso = 0;
    // Moves on by 5 s each time it is read, so even a short open looks long enough for the bar to
    // be shown.
    attesa.SetOrologio([&adesso] { return adesso += 5000; });
    QWidget *progresso = finestra->GetProgressWidget();
    QLabel *contatore = finestra->GetStatusLabel();
    ASSERT_TRUE(progresso && contatore);
    // Gives the counter a text and so a width before the open, so that there is something the bar
    // could cover.
    contatore->setText(QStringLiteral("Rows: 1/1"));
    bool mostrato = false;
    QStringList sovrapposti;
    // Called at every report of the wait tool. It notes that the bar was seen and, if the counter
    // is visible too, records both ranges when they overlap.
    const auto controlla = [&] {
        if (!progresso->isVisible())
            return;
        mostrato = true;
        // Both rectangles are brought into the coordinates of the main window, as the two widgets
        // may have different parents.
        const QRect a(progresso->mapTo(finestra.get(), QPoint(0, 0)), progresso->size());
        const QRect b(contatore->mapTo(finestra.get(), QPoint(0, 0)), contatore->size());
        if (contatore->isVisible() && a.intersects(b))
            sovrapposti << QStringLiteral("%1+%2 over %3+%4").arg(a.x()).arg(a.width()).arg(b.x()).arg(b.width());
    };
    // The connections are kept so they can be cut: the slot refers to locals of this test, while
    // the wait tool lives on into the teardown.
    const QMetaObject::Connection c1 = QObject::connect(&attesa, &WaitTool::stateChanged, finestra.get(), controlla);
    const QMetaObject::Connection c2 = QObject::connect(&attesa, &WaitTool::finished, finestra.get(), controlla);
    // The window's operations report to the program's wait tool, as in the program.
    WaitTool::SetInstance(&attesa);
    const bool aperto = finestra->open(percorso);
    // Reset before the result is checked, so a failed open does not leave the shared instance
    // pointing at this fixture.
    WaitTool::SetInstance(nullptr);
    ASSERT_TRUE(aperto);
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    // The earlier clock refers to a local variable, so one without references takes its place
    // before the test ends.
    attesa.SetOrologio([] { return qint64(0); });
    QCoreApplication::processEvents();
    // Without this the empty list of overlaps could simply mean that the bar never appeared.
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(sovrapposti, QStringList());
    EXPECT_FALSE(progresso->isVisible());
    const QString stato = Stato()->currentMessage();
    EXPECT_FALSE(stato.contains(QLatin1String("Opening file")) || stato.contains(QLatin1String("Reading file")))
        << stato.toStdString();
}

// The portal of the program settings is a loopback server.
class Kor80Rete : public Kor80Finestra
{
protected:
    void SetUp() override
    {
        // The server and its address come before the base SetUp, so the window is built with
        // settings that already name the loopback portal.
        ASSERT_TRUE(server.start());
        impostazioni.PortalSite = server.base();
        // The portal object is shared by the process and keeps the last version text; it is
        // removed here and in TearDown so that no test sees the text of another.
        KorvelPortal::Instance()->removeData(QStringLiteral("version"));
        log = std::make_unique<QSettings>(cartellaLog.filePath(QStringLiteral("run.log")),
                                          QSettings::IniFormat);
        // A log file of the test's own, in which the marker of a running check can be looked up.
        kor80::SetLogProcesso(log.get());
        Kor80Finestra::SetUp();
    }
    void TearDown() override
    {
        // The window goes before its log is taken away, since it may still write there while it
        // closes.
        Kor80Finestra::TearDown();
        kor80::SetLogProcesso(nullptr);
        KorvelPortal::Instance()->removeData(QStringLiteral("version"));
    }
    bool Marcatore() const
    {
        // True while the log holds the key set for the duration of a check.
        return log->contains(QLatin1String(Pr2App::CHIAVE_CHECKUPDATE));
    }
    static QStringList TestiBarra(QToolBar *barra)
    {
        QStringList testi;
        for (QAction *a : barra->actions()) {
            if (!a->isSeparator())
                testi << a->text();
        }
        return testi;
    }

    LoopbackServer server;
    QTemporaryDir cartellaLog;
    std::unique_ptr<QSettings> log;
};

TEST_F(Kor80Rete, the_updates_action_follows_the_portal_version_text)
{
    struct Caso
    {
        const char *testo;
        const char *azione; // empty: not on the tool bar
    };
    // One version newer than the program is named in the action. A text with two versions gives
    // the general wording. The version 8.0.7 and an empty text give no action, and as these cases
    // come last they also show that it is removed again.
    const Caso casi[] = {
        {"9.0.0", "Update 9.0.0 available"},
        {"8.0.7/9.1", "Updates available"},
        {"8.0.7", ""},
        {"", ""},
    };
    QToolBar *barra = finestra->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    ASSERT_NE(barra, nullptr);
    // The number of actions before any version is known; the cases compare against it.
    const int base = TestiBarra(barra).size();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        // Stored as if it had been received, so the action can be tested without a request.
        KorvelPortal::Instance()->saveData(QStringLiteral("version"), c.testo);
        finestra->updateUpdatesAction();
        const QStringList testi = TestiBarra(barra);
        if (*c.azione) {
            ASSERT_EQ(testi.size(), base + 1);
            EXPECT_EQ(testi.last(), QString::fromUtf8(c.azione));
        } else {
            EXPECT_EQ(testi.size(), base);
        }
    }
}

TEST_F(Kor80Rete, two_checks_keep_the_marker_until_both_have_ended)
{
    LoopbackServer::Answer versione;
    versione.body = "8.0.7";
    // The server keeps this answer back until releaseHeld, which holds the first check open while
    // the second one ends.
    versione.hold = true;
    server.setAnswer(QStringLiteral("/portal/version"), versione);
    // The same text as the answer to come, so no notice is due and no question is expected.
    impostazioni.LastNotifiedAppVersion = QStringLiteral("8.0.7");
    QMetaObject::invokeMethod(finestra.get(), "updateProgramVersionAtStartup");
    EXPECT_TRUE(Marcatore());
    // The catalogue list is missing: that check ends first.
    QMetaObject::invokeMethod(finestra.get(), "updateFiltersAtStartup");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.countFor(KorvelPortal::filtersListUrl().path()) == 1; }, 5000));
    // The request has been counted, but its reply still has to be handled. The pause lets the
    // second check end, after which the marker must still be there for the first.
    QTest::qWait(300);
    EXPECT_TRUE(Marcatore());
    // A check that failed stores no date.
    EXPECT_TRUE(impostazioni.DateLastFiltersUpdate.isEmpty());
    server.releaseHeld();
    // The marker goes with the last check still running, not with the first one that ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Marcatore(); }, 5000));
    // The same text as the last notice: no question, only the dates.
    EXPECT_TRUE(copione.domande.isEmpty());
    EXPECT_EQ(impostazioni.DateLastVersionUpdate, CDate::Oggi());
}

TEST_F(Kor80Rete, the_check_on_request_sleeps_while_it_waits_12_s)
{
    LoopbackServer::Answer versione;
    versione.body = "9.0.0";
    // Never released in this test, so the check can end only by its own time limit.
    versione.hold = true;
    server.setAnswer(QStringLiteral("/portal/version"), versione);
    // The waiting dialog is left alone, as a user who waits would.
    guida.Aggiungi([](QWidget *) {});
    bool mostrato = false;
    // Runs inside the call below, which turns its own event loop while it waits. At 4.5 s the
    // dialog should be up, since it is shown from 3 s on and the check gives up at 12 s.
    QTimer::singleShot(4500, [&] {
        auto *dialogo = finestra->findChild<QProgressDialog *>(QStringLiteral("versionCheck"));
        mostrato = dialogo && dialogo->isVisible();
    });
    const double cpu = SecondiCpu();
    QElapsedTimer tempo;
    tempo.start();
    QMetaObject::invokeMethod(finestra.get(), "updateProgramVersion");
    const qint64 trascorso = tempo.elapsed();
    // About 12 s of waiting may use less than 1 s of processor time; a loop that polls without
    // sleeping would use nearly all of it.
    EXPECT_LT(SecondiCpu() - cpu, 1.0);
    // A little below 12 s to allow for timer rounding; the upper limit leaves room for a slow
    // machine.
    EXPECT_GE(trascorso, 11900);
    EXPECT_LT(trascorso, 16000);
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(copione.informazioni,
              QStringList{"It was not possible to check the last available version. Check "
                          "your internet settings."});
    // Without an answer the date stays empty, so the check is not taken as done.
    EXPECT_TRUE(impostazioni.DateLastVersionUpdate.isEmpty());
}

TEST_F(Kor80Rete, an_answer_before_3_s_closes_the_check_unseen)
{
    LoopbackServer::Answer versione;
    versione.body = "8.0.7";
    server.setAnswer(QStringLiteral("/portal/version"), versione);
    QElapsedTimer tempo;
    tempo.start();
    // The call returns when the check is over. An answer that is there at once must end it before
    // the 3 s at which the dialog would appear.
    QMetaObject::invokeMethod(finestra.get(), "updateProgramVersion");
    EXPECT_LT(tempo.elapsed(), 3000);
    EXPECT_EQ(copione.informazioni, QStringList{"The program is up to date."});
    // The version received is remembered, so the check at start will not announce the same one
    // again.
    EXPECT_EQ(impostazioni.LastNotifiedAppVersion, QStringLiteral("8.0.7"));
}

TEST_F(Kor80Rete, a_dropped_https_document_link_opens_and_an_http_one_is_refused)
{
    const QString documento = Scrivi(QStringLiteral("Ledger.ac2"));
    QFile file(documento);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LoopbackServer::Answer risposta;
    // The bytes of a real document, so that the downloaded file can be opened.
    risposta.body = file.readAll();

    // Plain http: nothing is fetched.
    server.setAnswer(QStringLiteral("/files/Ledger.ac2"), risposta);
    // A drop cannot be dragged on the offscreen platform: its links go in directly.
    const auto Lascia = [this](const QUrl &url) { finestra->dropUrls({url}); };
    Lascia(QUrl(server.base() + QStringLiteral("/files/Ledger.ac2")));
    // Gives a request the time to arrive, so that the count of 0 means it was never sent.
    QTest::qWait(300);
    EXPECT_EQ(server.countFor(QStringLiteral("/files/Ledger.ac2")), 0);
    EXPECT_TRUE(Finestre().isEmpty());
    EXPECT_TRUE(amb.msgMgr.GetTestoMessaggi().contains(QLatin1String("Only secure (https) links")));

    // Over TLS, trusting the test certificate.
    LoopbackServer tls;
    QFile cert(QStringLiteral(":/portaltest/testcert.pem"));
    QFile chiave(QStringLiteral(":/portaltest/testkey.pem"));
    ASSERT_TRUE(cert.open(QIODevice::ReadOnly));
    ASSERT_TRUE(chiave.open(QIODevice::ReadOnly));
    const QSslCertificate certificato(cert.readAll(), QSsl::Pem);
    tls.useTls(certificato, QSslKey(chiave.readAll(), QSsl::Rsa, QSsl::Pem));
    ASSERT_TRUE(tls.start());
    tls.setAnswer(QStringLiteral("/files/Ledger.ac2"), risposta);
    QSslConfiguration configurazione = QSslConfiguration::defaultConfiguration();
    // Only the test's own certificate is accepted as an authority, which makes the loopback server
    // pass the normal checks without turning them off.
    configurazione.setCaCertificates({certificato});
    // The downloader is shared by the process, so its default configuration is put back at the
    // end.
    FileDownloader::Instance()->setSslConfiguration(configurazione);
    Lascia(QUrl(tls.base() + QStringLiteral("/files/Ledger.ac2")));
    // The download runs in the background; the window appears once the file is complete.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Finestre().size() == 1; }, 10000))
        << copione.informazioni.join('\n').toStdString();
    ASSERT_EQ(Finestre().size(), 1);
    // Fetched into the window's own folder; a file there opens as an untitled copy.
    EXPECT_TRUE(QFileInfo::exists(finestra->GetCartellaDownload() + QStringLiteral("/Ledger.ac2")));
    EXPECT_EQ(tls.countFor(QStringLiteral("/files/Ledger.ac2")), 1);
    FileDownloader::Instance()->setSslConfiguration(QSslConfiguration::defaultConfiguration());
}

// The resource compiler: Debian's rcc, and a stand-in that never ends.
class Kor80Risorse : public Kor80Finestra
{
protected:
    void TearDown() override
    {
        // The window is destroyed first. The two values below belong to the class and not to a
        // window, so they are set back for the next test: an empty path and 0 ms stand for the
        // defaults.
        Kor80Finestra::TearDown();
        kor80::SetPercorsoCompilatore(QString());
        kor80::SetAttesaCompilatoreMs(0);
    }
    // Writes a resource file and the script it lists, and returns the path of the former. The
    // compiler finds main.js relative to the .qrc, so both lie in the same folder.
    QString Qrc()
    {
        QFile js(cartella.filePath(QStringLiteral("main.js")));
        EXPECT_TRUE(js.open(QIODevice::WriteOnly));
        js.write("// @id = report\n");
        // Closing flushes the text to the disk, where the separate compiler process has to find
        // it.
        js.close();
        QFile qrc(cartella.filePath(QStringLiteral("report.qrc")));
        EXPECT_TRUE(qrc.open(QIODevice::WriteOnly));
        qrc.write("<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>"
                  "<file>main.js</file></qresource></RCC>\n");
        return qrc.fileName();
    }

    QTemporaryDir cartella{QDir::currentPath() + QStringLiteral("/rcc-XXXXXX")};
};

TEST_F(Kor80Risorse, report_qrc_compiles_to_report_xkpa_with_debians_rcc)
{
    const QString qrc = Qrc();
    const QString xkpa = cartella.filePath(QStringLiteral("report.xkpa"));
    // No path was set, so this is the default compiler. The check names the missing file instead
    // of failing later on the absent result.
    ASSERT_TRUE(QFileInfo(kor80::PercorsoCompilatore()).isFile()) << kor80::PercorsoCompilatore().toStdString();
    // Agrees to the question whether to compile.
    copione.ok = true;
    finestra->open(qrc);
    ASSERT_TRUE(QFileInfo(xkpa).isFile());
    EXPECT_GT(QFileInfo(xkpa).size(), 0);
    // The extra text is the first line of the recorded information, and section() cuts it off at
    // the line feed.
    EXPECT_EQ(copione.informazioni.value(0).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Resources compiled to: %1").arg(xkpa));

    // An existing target and Cancel to the overwrite question: untouched.
    QFile vecchio(xkpa);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    // Three known bytes: any run of the compiler on this target would change them.
    vecchio.write("old");
    vecchio.close();
    copione.domande.clear();
    copione.informazioni.clear();
    int domande = 0;
    // Says yes to the first question, compiling, and no to the second, overwriting. One fixed
    // value of ok could not give both answers.
    struct Seconda : DialoghiCopione
    {
        int *n;
        bool questionMsgTesto(const TextMsgBase &item, const QString &extra) override
        {
            ++*n;
            // The count is tested first, so from the second question on the base is not called and
            // nothing more is recorded.
            return *n == 1 && DialoghiCopione::questionMsgTesto(item, extra);
        }
    } seconda;
    seconda.ok = true;
    seconda.n = &domande;
    ToolMgr::SetDialoghi(&seconda);
    finestra->open(qrc);
    // Put back at once, since seconda is a local and the window lives longer than it.
    ToolMgr::SetDialoghi(&copione);
    EXPECT_EQ(domande, 2);
    // Refusing to overwrite ends the command quietly: neither success nor an error is reported.
    EXPECT_TRUE(seconda.informazioni.isEmpty());
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), QByteArray("old"));
}

TEST_F(Kor80Risorse, a_compiler_error_shows_its_text_and_a_hanging_compiler_is_stopped)
{
    const QString qrc = Qrc();
    copione.ok = true;
    const QString errore = cartella.filePath(QStringLiteral("errore.sh"));
    QFile script(errore);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // A compiler that writes to its error output and fails. The shell's printf turns the octal
    // pairs into the two UTF-8 bytes of each accented letter, so the test also covers the decoding
    // of the text.
    script.write("#!/bin/sh\nprintf 'R\\303\\251sum\\303\\251 missing' >&2\nexit 1\n");
    script.close();
    // The program is started directly, so the script needs the right to execute.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    kor80::SetPercorsoCompilatore(errore);
    finestra->open(qrc);
    EXPECT_EQ(copione.informazioni.value(0).section(QLatin1Char('\n'), 0, 0),
              QString::fromUtf8("Error compiling resources: R\xc3\xa9sum\xc3\xa9 missing"));

    const QString appeso = cartella.filePath(QStringLiteral("appeso.sh"));
    QFile lento(appeso);
    ASSERT_TRUE(lento.open(QIODevice::WriteOnly));
    // exec replaces the shell by sleep, so stopping the started process stops the sleep itself and
    // leaves no child behind for 60 s.
    lento.write("#!/bin/sh\nexec sleep 60\n");
    lento.close();
    lento.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    kor80::SetPercorsoCompilatore(appeso);
    // Shortens the patience with the compiler to half a second, so the test need not wait for the
    // normal limit.
    kor80::SetAttesaCompilatoreMs(500);
    copione.informazioni.clear();
    QElapsedTimer tempo;
    tempo.start();
    finestra->open(qrc);
    // Far below the 60 s of the script, with ample room above the 500 ms: the return is due to the
    // stop and not to the script's end.
    EXPECT_LT(tempo.elapsed(), 5000);
    EXPECT_TRUE(copione.informazioni.value(0).contains(QLatin1String("was stopped")))
        << copione.informazioni.value(0).toStdString();

    // A path with no file behind it. This case has its own message, different from that of a
    // compiler which runs and fails.
    kor80::SetPercorsoCompilatore(cartella.filePath(QStringLiteral("missing-rcc")));
    copione.informazioni.clear();
    finestra->open(qrc);
    EXPECT_TRUE(copione.informazioni.value(0).startsWith(QLatin1String("QRC compiler not found: ")));
}

} // namespace
