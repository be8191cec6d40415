// The main window's "&Apps" menu on the offscreen platform, over double-entry
// and income-and-expense files saved with the file writer, with apps in a
// temporary user catalogue: listing, import runs with undo, exports; the
// script files run from the Tools menu.
#include "ui/korapp/apps/menuaddons.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/idialoghi.h"
#include "base/services/idialoghiscript.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/importa_parametri.h"
#include "korapp/contbase/selection/importamov_parametri.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QQuickView>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using journaltest::AmbienteFile;

// Answers Yes, records the critical boxes.
class Risposte : public appstest::RisposteSi
{
public:
    // The open-file box of an import: the folder it starts in, the answer.
    bool
    getFile(const QString &, QString &nomeFile, const QString &, const QString &cartella) override
    {
        // The folder is noted before the answer is given, so a cancelled box still counts as one
        // opened. An empty fileScelto answers as Cancel, which is the state a test starts in until
        // it sets a path.
        cartelleFile << cartella;
        nomeFile = fileScelto;
        return !fileScelto.isEmpty();
    }
    // The script chooser: where it starts, the answer (the app script or
    // the JavaScript file, whichever the test set).
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        // The same call is kept twice: joined by '|' so that a test can compare the whole call or
        // its beginning as one string, and as a list so that it can check title, folder and filter
        // one by one.
        sceltaScript << titolo + QLatin1Char('|') + cartella + QLatin1Char('|') + filtro;
        scelte << QStringList{titolo, cartella, filtro};
        // scriptScelto wins when both answers are set. With both empty the returned name is empty,
        // which the callers take as Cancel.
        return scriptScelto.isEmpty() ? daAprire : scriptScelto;
    }
    QString fileScelto;
    QStringList cartelleFile;
    QString scriptScelto;
    QStringList sceltaScript;
    QString daAprire;
    QList<QStringList> scelte;
    // Runs as a critical box opens, before it is recorded.
    void critical(const QString &testo) override
    {
        // An empty std::function throws when called, hence the check: a test that sets no hook
        // only gets the box recorded.
        if (allaCritica)
            allaCritica();
        appstest::RisposteSi::critical(testo);
    }
    std::function<void()> allaCritica;
};

// Accepts the options of the accounting imports as proposed, records which
// were asked.
class OpzioniConta : public DialoghiContaNulli
{
public:
    // The parameters come in by reference, so an account filled in here goes back to the importer.
    // Only an empty destination is replaced: the simple_transactions case gets its 1020 this way,
    // while an account already proposed is kept.
    bool ImportaMovimenti(
        ContBase *, ImportaMov_Parametri &parametri, bool, bool, bool, QWidget *) override
    {
        chiesti << QStringLiteral("transactions");
        if (parametri.csContoDestinazione.isEmpty())
            parametri.csContoDestinazione = contoEstratto;
        return true;
    }
    bool DlgImportaConti(ContBase *, ImportaConti_Parametri &, bool categorie, QWidget *) override
    {
        // Accounts and categories share one dialog, so the flag is the only thing that tells which
        // of the two imports asked.
        chiesti << (categorie ? QStringLiteral("categories") : QStringLiteral("accounts"));
        return true;
    }
    // The rates as new rows (the new file has no rate to replace).
    bool DlgImportaCambi(ContBase *,
                         ImportaCambi_Parametri &parametri,
                         const QStringList &,
                         QWidget *) override
    {
        chiesti << QStringLiteral("rates");
        parametri.opSostCambi = false;
        parametri.opAddRighe = true;
        return true;
    }
    bool DlgImportaCodIva(ContBase *, ImportaCodIva_Parametri &, QWidget *) override
    {
        chiesti << QStringLiteral("vat");
        return true;
    }
    // One entry for each dialog opened, in order. Comparing the whole list with a single name
    // therefore also fails when a dialog opens twice or a second kind follows.
    QStringList chiesti;
    QString contoEstratto;
};

// The save box: the given file, without showing it.
class Salvataggio : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(QString &nomeFile,
                           bool &visualizza,
                           const QString &filtro,
                           const QString &cartella,
                           QWidget *) override
    {
        // The proposals must be copied before nomeFile is overwritten below, since it is both the
        // proposed name and the answer. Because this box always accepts, a proposto still empty
        // after a run means that the box was not opened.
        cartellaProposta = cartella;
        proposto = nomeFile;
        filtroVisto = filtro;
        nomeFile = destinazione;
        visualizza = false;
        return true;
    }
    QString destinazione;
    QString proposto;
    QString filtroVisto;
    QString cartellaProposta;
};

// The names of the temporary files present now. Tests take the list before a run and compare it
// afterwards, so files left by something else do not matter as long as they are there both times.
QStringList FileTemporanei()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("kortemp*")}, QDir::Files);
}

// Drives the real main window with the boxes replaced by recorders. The fakes are members
// registered by raw pointer, so they must stay registered only while the fixture lives; a test
// steers them by setting their answers before Esegui and reads their records after it.
class MenuApps : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        IDialoghiConta::Set(&opzioni);
        // The save box is registered inside the callback handed to Avvia and not beforehand, while
        // the accounting dialogs are already in place when Avvia is called.
        Avvia(&risposte, [this] { IDialoghiTabelle::Set(&salvataggio); });
    }
    void TearDown() override
    {
        // The base goes first, while both fakes can still be called; the pointers are cleared
        // after it. Each test has its own fixture object, so a pointer left set would outlive the
        // fake it refers to.
        appstest::FinestraApps::TearDown();
        IDialoghiTabelle::Set(nullptr);
        IDialoghiConta::Set(nullptr);
    }

    // A saved file of the type, opened in the main window on its Transactions.
    KorDataWindow *Apri(const TipoFileApp &tipo, const QString &nome)
    {
        // The callback fills the new document before it is shown. The table is looked up first
        // because not every file type has to have one. The row gives the Transactions a known
        // starting content, so the tests can tell appended rows from replaced ones.
        return ApriNuovo(tipo, documenti.filePath(nome), [](KorCartella *doc) {
            if (doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI))
                AmbienteFile::Aggiungi(
                    doc, ContBase::ID_TAB_MOVIMENTI, {{1010, "20240105"}, {1012, "Sale"}});
        });
    }

    // The values of a column, by its XML name, of every row.
    static QStringList Colonna(const KDTabDati *tabella, const QString &nomeXml)
    {
        // The column number is looked up once for the table and then used for each row. The texts
        // come in row order, so two results can be compared directly to see that an undo restored
        // both values and order.
        const int ncd = tabella->TrovaNcdDaNomeXml(nomeXml);
        QStringList testi;
        for (int i = 0; i < tabella->GetRighe().Count(); ++i)
            testi << tabella->GetRighe().At(i).CampoDatiGetString(ncd);
        return testi;
    }

    // The entry of the Tools menu as the user finds it.
    QAction *VoceStrumenti(const QString &testo) const
    {
        // The signal has to be sent by hand, as the menu is never really opened here and its
        // entries follow the settings at that moment. The text must match exactly, ampersands
        // included. Callers ask again for each use and do not keep the action, since the next
        // signal may change the entries.
        QMenu *strumenti = finestra->GetToolsMenu();
        emit strumenti->aboutToShow();
        for (QAction *a : strumenti->actions())
            if (a->text() == testo)
                return a;
        return nullptr;
    }

    // The six X are replaced by random characters, and the folder is deleted with the fixture, so
    // tests can reuse file names such as Esporta.ac2 without meeting each other's files.
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/apps-XXXXXX")};
    Risposte risposte;
    OpzioniConta opzioni;
    Salvataggio salvataggio;
};

// A complete app: the header lines tell the catalogue what it is, and the function returns
// tab-separated text, a heading line and two rows. The backslashes are doubled so that the escapes
// reach the script as written and JavaScript turns them into tabs and line ends. With the data
// source set to none, no file is asked for.
const QByteArray kImporta =
    "// @id = test.import\n"
    "// @description = Import two rows\n"
    "// @task = import.rows\n"
    "// @doctype = 100.*\n"
    "// @inputdatasource = none\n"
    "function exec(inData) {\n"
    "  return 'Description\\tDoc\\nImported one\\t7\\nImported two\\t8\\n';\n"
    "}\n";

TEST_F(MenuApps, an_import_app_is_offered_for_its_file_type_and_its_rows_land_with_one_undo_step)
{
    App(QStringLiteral("import.js"), kImporta);
    const QStringList primaTemp = FileTemporanei();
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2"));
    ASSERT_NE(kdw, nullptr);
    EXPECT_TRUE(Voci().contains(QStringLiteral("Import two rows")))
        << Voci().join('|').toStdString();

    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // Taken before the run and used twice: with the two new names added it is the expected result
    // of the import, and unchanged it is the expected result of the undo.
    const QStringList prima = Descrizioni(movimenti);
    Esegui(QStringLiteral("Import two rows"));
    // Compared with an empty list instead of calling isEmpty, so a failure prints the text of the
    // unexpected boxes.
    EXPECT_EQ(risposte.critiche, QStringList());
    ASSERT_EQ(risposte.domande.size(), 1);
    EXPECT_TRUE(risposte.domande.at(0).startsWith(QStringLiteral("Import rows in table ")));
    const QStringList importate = prima + QStringList{"Imported one", "Imported two"};
    EXPECT_EQ(Descrizioni(movimenti), importate);
    EXPECT_EQ(FileTemporanei(), primaTemp);

    // Reading the saved copy back shows that the rows are in the file and not only in the open
    // table. This has to happen before the undo below takes them out of the document.
    ASSERT_TRUE(amb.Salva(doc, QStringLiteral("Riletto.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("Riletto.ac2"));
    ASSERT_NE(riletto, nullptr);
    EXPECT_EQ(Descrizioni(riletto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)), importate);
    amb.mgr.RilasciaCartella(riletto, false);

    // A single undo must remove both rows. Had each row been its own step, "Imported one" would
    // still be there.
    Annulla(kdw, ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(Descrizioni(movimenti), prima);
}

// Tells the engine it runs on: only the JavaScript root has retValue.
const QByteArray kImportaJs =
    "// @id = test.js.import\n"
    "// @task = import.rows\n"
    "// @inputdatasource = none\n"
    "function exec(inData) {\n"
    "  var motore = typeof Korvel.retValue === 'string' ? 'JavaScript' : 'QtScript';\n"
    "  var righe = Korvel.document.table('Transactions').rowCount;\n"
    "  return 'Description\\tDoc\\nFrom ' + motore + ' after ' + righe + ' rows\\t9\\n';\n"
    "}\n";

TEST_F(MenuApps, a_js_file_chosen_from_the_menu_runs_on_the_javascript_engine)
{
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);

    // Cancelled: nothing runs, nothing is remembered.
    impostazioni.ScriptExecutedLast = QStringLiteral("/start");
    // daAprire is still empty, so the chooser answers as cancelled. The made-up "/start" then
    // serves two checks: it is the folder the chooser was given, and it must be unchanged
    // afterwards.
    Esegui(QStringLiteral("Run JavaScript file..."));
    ASSERT_EQ(risposte.scelte.size(), 1);
    EXPECT_EQ(risposte.scelte.at(0).at(0), "Select js");
    EXPECT_EQ(risposte.scelte.at(0).at(1), "/start");
    EXPECT_TRUE(risposte.scelte.at(0).at(2).contains(QLatin1String("*.js")))
        << risposte.scelte.at(0).at(2).toStdString();
    EXPECT_EQ(Descrizioni(movimenti), prima);
    EXPECT_EQ(impostazioni.ScriptExecutedLast, "/start");

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("importa.js"));
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kImportaJs);
    // The file must be closed before the run: written bytes may still sit in QFile's buffer, and
    // the engine would read an incomplete script.
    file.close();
    // This script has neither a description nor a document type in its header. It is chosen by
    // path and not listed by the menu, and it runs all the same.
    risposte.daAprire = percorso;
    Esegui(QStringLiteral("Run JavaScript file..."));
    EXPECT_EQ(risposte.critiche, QStringList());
    // The script counts the rows before its own row is added, so the number is the old size: with
    // 3 rows at the start the new text would be "From JavaScript after 3 rows".
    EXPECT_EQ(Descrizioni(movimenti),
              prima
                  + QStringList{QStringLiteral("From JavaScript after %1 rows").arg(prima.size())});
    // The path of the file itself is remembered, not its folder.
    EXPECT_EQ(impostazioni.ScriptExecutedLast, percorso);
}

TEST_F(MenuApps, not_offered_for_another_file_type)
{
    App(QStringLiteral("import.js"), kImporta);
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Cassa.ac2"));
    ASSERT_NE(kdw, nullptr);
    ASSERT_TRUE(Voci().contains(QStringLiteral("Import two rows")));
    // The file type the catalogue reads, as a 110.100 file carries it.
    kdw->GetCartella()->GetParametri().tipoFileGruppo = 110;
    // The app declares 100.*, which group 110 does not match. The assertion before the change
    // shows that the app was listed, so its absence now can only come from the file type.
    EXPECT_FALSE(Voci().contains(QStringLiteral("Import two rows")));
}

// A failing app says why; an app whose target table is missing says that.
TEST_F(MenuApps, failures_are_shown_and_leave_no_temporary_file)
{
    App(QStringLiteral("fails.js"),
        "// @id = test.fails\n// @description = Fails\n// @task = import.rows\n"
        "// @doctype = 100.*\n// @inputdatasource = none\n"
        "function exec() { throw 'broken'; }\n");
    const QStringList primaTemp = FileTemporanei();
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Errori.ac2"));
    ASSERT_NE(kdw, nullptr);
    Esegui(QStringLiteral("Fails"));
    // An ASSERT and not an EXPECT, because the next line takes the first element and must not be
    // reached with an empty list.
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(risposte.critiche.at(0).contains(QStringLiteral("broken")))
        << risposte.critiche.at(0).toStdString();
    EXPECT_EQ(FileTemporanei(), primaTemp);

    // A result for a table the document does not have.
    const QString notable = App(QStringLiteral("notable.js"),
                                "// @id = test.notable\n// @task = import.rows\n"
                                "function exec() { return 'Description\\nx\\n'; }\n");
    // This part skips the menu and the run: the context is given the output text as if the script
    // had returned it, along with a table name that the document does not have. Only the step that
    // brings a result into the document is exercised.
    ScriptFilter filtro(notable);
    FilterContext contesto(kdw->GetCartella(), QStringLiteral("Missing"));
    contesto.outData = QStringLiteral("Description\nx\n");
    // A missing table is not reported through the return value, which is still true. It goes to
    // the message list, so a caller that looks only at the result does not learn of it.
    EXPECT_TRUE(FilterTools::ImportaRisultato(&filtro, contesto));
    QStringList messaggi;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi())
        messaggi << amb.msgMgr.GetMessaggio(id).testo;
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Table not found: Missing")))
        << messaggi.join('|').toStdString();
    // The table is looked for before the user is asked, so no confirmation appears for an import
    // that has nowhere to go.
    EXPECT_TRUE(risposte.domande.isEmpty());
    EXPECT_EQ(FileTemporanei(), primaTemp);
}

struct CasoEsportazione
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores. That is why it is kept apart from codifica, whose "utf-8" has a hyphen.
    const char *nome;
    const char *codifica;
    QByteArray attesi;
};

// Takes the window and the fakes from MenuApps and only adds the parameter, so SetUp and TearDown
// run anew for each encoding.
class Esportazione : public MenuApps, public ::testing::WithParamInterface<CasoEsportazione>
{};

TEST_P(Esportazione, writes_the_encoded_bytes)
{
    // The header is put together at run time to insert the encoding under test. The accented
    // letters are written as JavaScript escapes, so the script file itself is plain ASCII and the
    // result does not depend on how the script is read.
    App(QStringLiteral("export.js"),
        QByteArray("// @id = test.export\n// @description = Export: a/b\n// @task = export.file\n"
                   "// @doctype = 100.*\n// @exportfiletype = txt\n// @outputencoding = ")
            + GetParam().codifica + "\nfunction exec() { return '\\u00e0\\u00e9x'; }\n");
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Esporta.ac2")), nullptr);
    salvataggio.destinazione = documenti.filePath(QStringLiteral("out.txt"));
    Esegui(QStringLiteral("Export: a/b"));
    // The proposed name comes from the description, with the characters unfit for a file name
    // replaced by hyphens: "Export: a/b" gives "Export- a-b", and the export file type adds
    // ".txt". The filter on the next line is built from that same type.
    EXPECT_EQ(salvataggio.proposto, QStringLiteral("Export- a-b.txt"));
    EXPECT_EQ(salvataggio.filtroVisto, QStringLiteral("Txt (*.txt)"));
    const QString atteso = documenti.filePath(QStringLiteral("expected.txt"));
    QFile file(atteso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().attesi);
    file.close();
    // The files are compared byte by byte, so a byte order mark or a changed line end would fail
    // too. A missing output file also fails, as cmp then returns a value other than 0.
    EXPECT_EQ(QProcess::execute(QStringLiteral("cmp"), {atteso, salvataggio.destinazione}), 0);
    EXPECT_TRUE(risposte.critiche.isEmpty());
}

// The same three characters take 3 bytes in Latin-1 and 5 in UTF-8. A hexadecimal escape in C++
// goes on for as long as hexadecimal digits follow; the text ends in x, which is not one, so each
// escape stops where it should. A letter from a to f in that place would be absorbed into the
// escape.
INSTANTIATE_TEST_SUITE_P(MenuApps,
                         Esportazione,
                         ::testing::Values(CasoEsportazione{"latin1", "latin1", "\xe0\xe9x"},
                                           CasoEsportazione{"utf8", "utf-8", "\xc3\xa0\xc3\xa9x"}),
                         [](const auto &info) { return std::string(info.param.nome); });

// A target that cannot be written: the box says so and nothing is written.
// An app stopped by its time limit: its box says why and the status bar,
// even while the box is open, says it was stopped, not done; an app that
// ends well says done.
TEST_F(MenuApps, the_status_bar_says_an_app_was_stopped_by_its_time_limit)
{
    WaitTool::SetInstance(&attesa);
    // The guard clears the instance on every way out, including the early return of a failed
    // ASSERT, so the next test does not start with this one's.
    const auto ripristina = qScopeGuard([] { WaitTool::SetInstance(nullptr); });
    // The loop has no exit of its own, so the run can end only through the limit declared in the
    // header.
    App(QStringLiteral("endless.js"),
        "// @id = test.endless\n// @description = Endless\n// @task = app.command\n"
        "// @doctype = 100.*\n// @timeout = 300\n"
        "function exec() { while (true) {} }\n");
    App(QStringLiteral("quick.js"),
        "// @id = test.quick\n// @description = Quick\n// @task = app.command\n"
        "// @doctype = 100.*\nfunction exec() { return ''; }\n");
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Tempo.ac2"));
    ASSERT_NE(kdw, nullptr);
    QStatusBar *stato = finestra->statusBar();
    QString statoAllaCritica;
    // Called while Esegui is still running and the box is open, the one moment at which a "done"
    // shown too early could be seen. After the box is closed only the final text is left to read.
    risposte.allaCritica = [&] {
        statoAllaCritica = stato->currentMessage();
    };
    // An earlier status text is held for 4 s.
    QTest::qWait(4100);
    Esegui(QStringLiteral("Endless"));
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(risposte.critiche.at(0).contains(QStringLiteral("timeout")))
        << risposte.critiche.at(0).toStdString();
    EXPECT_FALSE(statoAllaCritica.contains(QStringLiteral("done")))
        << statoAllaCritica.toStdString();
    // Read once the box is closed: the text must name the app and the reason, and must not have
    // been replaced by the message of a normal end.
    EXPECT_EQ(stato->currentMessage(), QStringLiteral("'Endless' stopped by its time limit."));

    // The text about the stopped app is held for 4 s as well. Without this wait it could still be
    // on the bar when Quick ends, and hide its message. qWait handles events meanwhile, so the
    // bar's timer keeps running.
    QTest::qWait(4100);
    Esegui(QStringLiteral("Quick"));
    // Still the one box from Endless: an app that ends well opens none.
    EXPECT_EQ(risposte.critiche.size(), 1);
    EXPECT_EQ(stato->currentMessage(), QStringLiteral("'Quick' done."));
}

TEST_F(MenuApps, an_export_that_cannot_be_written_says_so)
{
    App(QStringLiteral("export.js"),
        "// @id = test.export\n// @description = Export\n// @task = export.file\n"
        "// @doctype = 100.*\n// @exportfiletype = txt\n"
        "function exec() { return 'new'; }\n");
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Esporta.ac2")), nullptr);
    // Neither of the two folders exists, so the file cannot be created, whatever rights the test
    // runs with.
    salvataggio.destinazione = documenti.filePath(QStringLiteral("missing/folder/out.txt"));
    Esegui(QStringLiteral("Export"));
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(
        risposte.critiche.at(0).startsWith(QStringLiteral("Error: saving to disk not possible")))
        << risposte.critiche.at(0).toStdString();
    EXPECT_FALSE(QFile::exists(salvataggio.destinazione));
}

// The runner's quiet ends: nothing shown, nothing imported or written.
TEST_F(MenuApps, quiet_ends_of_the_runs)
{
    // A result that begins with "@Cancel" is taken as a cancelled run, not as text to export.
    App(QStringLiteral("cancel.js"),
        "// @id = test.cancel\n// @description = Export cancelled\n// @task = export.file\n"
        "// @doctype = 100.*\n// @exportfiletype = txt\n"
        "function exec() { return '@Cancel by the user'; }\n");
    App(QStringLiteral("empty.js"),
        "// @id = test.empty\n// @description = Empty import\n// @task = import.rows\n"
        "// @doctype = 100.*\n// @inputdatasource = none\nfunction exec() { return ''; }\n");
    App(QStringLiteral("ask.js"),
        "// @id = test.ask\n// @description = Asks a file\n// @task = import.rows\n"
        "// @doctype = 100.*\nfunction exec(inData) { return 'Description\\nx\\n'; }\n");
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Quiete.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);
    const QStringList primaTemp = FileTemporanei();

    salvataggio.destinazione = documenti.filePath(QStringLiteral("cancel.txt"));
    Esegui(QStringLiteral("Export cancelled"));
    // The save box always notes the name it is offered. An empty one therefore shows that the
    // script runs first and that a cancelled result ends the export before any file is asked for.
    EXPECT_TRUE(salvataggio.proposto.isEmpty());
    EXPECT_FALSE(QFile::exists(salvataggio.destinazione));

    Esegui(QStringLiteral("Empty import"));
    // An empty result ends the import before the confirmation, so the user is not asked about zero
    // rows.
    EXPECT_TRUE(risposte.domande.isEmpty());

    // No file chosen: the app does not run.
    Esegui(QStringLiteral("Asks a file"));
    // This header has no data source line, so a file is asked for, and the fake cancels because
    // fileScelto is empty. The script would have returned a row, so the missing confirmation shows
    // that it did not run.
    EXPECT_EQ(risposte.cartelleFile.size(), 1);
    EXPECT_TRUE(risposte.domande.isEmpty());

    // A table that takes no new rows: asked, nothing added.
    const QString ingresso = documenti.filePath(QStringLiteral("in.txt"));
    QFile file(ingresso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is of no account, as the script ignores its input; the file only has to exist.
    file.write("x");
    file.close();
    risposte.fileScelto = ingresso;
    // The lock takes effect after the confirmation: the question below is counted once, although
    // no row is added.
    movimenti->SetSolaLettura(true);
    Esegui(QStringLiteral("Asks a file"));
    EXPECT_EQ(risposte.domande.size(), 1);

    EXPECT_EQ(Descrizioni(movimenti), prima);
    EXPECT_EQ(risposte.critiche, QStringList());
    EXPECT_EQ(FileTemporanei(), primaTemp);
}

// What the menu lists: a disabled app is not shown but still brings the
// separator; two apps of one description both; without a document only the
// apps that need none, which stay with one.
TEST_F(MenuApps, the_menu_lists_the_enabled_apps_of_the_document)
{
    QMenu *menu = MenuAppsBarra();
    ASSERT_NE(menu, nullptr);
    // Sends the signal before counting, because the separators, like the app entries, are worked
    // out as the menu opens. A count without it would describe the previous opening.
    auto separatori = [menu] {
        emit menu->aboutToShow();
        int n = 0;
        for (QAction *a : menu->actions())
            n += a->isSeparator() ? 1 : 0;
        return n;
    };
    // The menu's own entries follow the apps.
    const QStringList fisse = {QStringLiteral("Run &QML file..."),
                               QStringLiteral("Run JavaScript file..."),
                               QStringLiteral("&Manage Apps...")};
    // The full list is compared here, so this also shows that no app is listed at the start. The
    // later checks put their apps in front of the same three entries.
    EXPECT_EQ(Voci(), fisse);
    EXPECT_EQ(separatori(), 0);

    // In the user folder, not enabled in its catalogue.
    QFile spento(cataloghi.filePath(QString::number(Pr2App::PATH_APPS_UTENTE))
                 + QStringLiteral("/off.js"));
    // Written straight into the user catalogue's folder and not through App, so the file is there
    // without being enabled.
    ASSERT_TRUE(spento.open(QIODevice::WriteOnly));
    spento.write("// @id = test.off\n// @description = Off\n// @task = app.command\n"
                 "// @doctype = nodocument\nfunction exec() { return ''; }\n");
    spento.close();
    EXPECT_EQ(Voci(), fisse);
    EXPECT_EQ(separatori(), 1);

    App(QStringLiteral("nodoc.js"),
        "// @id = test.nodoc\n// @description = Without a document\n// @task = app.command\n"
        "// @doctype = nodocument\nfunction exec() { return ''; }\n");
    App(QStringLiteral("one.js"),
        "// @id = test.one\n// @description = Same\n// @task = app.command\n"
        "// @doctype = 100.*\nfunction exec() { return ''; }\n");
    App(QStringLiteral("two.js"),
        "// @id = test.two\n// @description = Same\n// @task = app.command\n"
        "// @doctype = 100.*\nfunction exec() { return ''; }\n");
    // The two apps called "Same" are enabled as well, but they declare 100.* and no document is
    // open, so only the one marked nodocument appears.
    EXPECT_EQ(Voci(), QStringList{"Without a document"} + fisse);

    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Elenco.ac2")), nullptr);
    // The two apps differ in their id and share only the description. A menu that used the
    // description as a key would show one of them.
    EXPECT_EQ(Voci().count(QStringLiteral("Same")), 2) << Voci().join('|').toStdString();
    EXPECT_TRUE(Voci().contains(QStringLiteral("Without a document")));
    EXPECT_FALSE(Voci().contains(QStringLiteral("Off")));
}

// A resource folder's menu lists its apps by description, though none is
// enabled, and runs the chosen one on its window.
TEST_F(MenuApps, a_resource_menu_lists_its_apps_unenabled_and_runs_them)
{
    QTemporaryDir risorse;
    // The file is closed, and so written out, when the local QFile is destroyed at the end of the
    // lambda. A failed ASSERT in here leaves only the lambda, not the test.
    auto scrivi = [&](const QString &nome, const QByteArray &testo) {
        QFile file(risorse.filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    };
    scrivi(QStringLiteral("b.js"), kImporta);
    // Declared for 110.* and still expected in the menu of a 100.100 file: a resource menu does
    // not filter by document type, unlike the Apps menu. It is also written after b.js but listed
    // before it, so the order does not follow the writing of the files.
    scrivi(QStringLiteral("a.js"),
           "// @id = test.other\n// @description = Another app\n// @task = app.command\n"
           "// @doctype = 110.*\nfunction exec() { return ''; }\n");
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Risorse.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);

    MenuAddonsResource menu(QStringLiteral("Built-in"), risorse.path(), kdw, finestra.get());
    // The folder already holds two scripts, yet the menu is empty until aboutToShow fills it.
    EXPECT_TRUE(menu.IsEmpty());
    emit menu.aboutToShow();
    QStringList voci;
    for (QAction *a : menu.actions())
        voci << a->text();
    ASSERT_EQ(voci, (QStringList{"Another app", "Import two rows"}));
    // Position 1 is "Import two rows"; the ASSERT on the exact list above guarantees that it
    // exists.
    menu.actions().at(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Descrizioni(movimenti), (prima + QStringList{"Imported one", "Imported two"}));
}

// One accounting import: the file type to open, the script to generate, and where its effect is to
// be seen. The value in atteso must be absent from the column before the run and present after it,
// and the undo must restore the column.
struct CasoConta
{
    const char *nome;
    int gruppo;
    int numero;
    const char *task;
    const char *formato; // output format
    // Inserted between quotes in the script's source, so it needs doubled backslashes and must not
    // contain a single quote.
    const char *risultato;
    int tabella;
    const char *colonna;
    const char *atteso;
    const char *opzioni; // the options dialog asked
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// CasoConta. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoConta &caso, std::ostream *os)
{
    *os << caso.nome;
}

class ImportazioneConta : public MenuApps, public ::testing::WithParamInterface<CasoConta>
{};

// Each accounting import task, run from the menu on a saved file, goes through
// its importer with its options dialog; Undo takes the import back in one step.
TEST_P(ImportazioneConta, lands_through_the_accounting_importer_in_one_undo_step)
{
    const CasoConta &caso = GetParam();
    // Set for every case, but used only where the importer leaves the destination account empty.
    opzioni.contoEstratto = QStringLiteral("1020");
    // Starting with a QByteArray makes each + join text, since two plain C strings cannot be
    // added. An empty formato leaves the output format line out altogether, instead of writing it
    // without a value.
    App(QStringLiteral("conta.js"),
        QByteArray("// @id = test.conta\n// @description = Accounting import\n// @task = ")
            + caso.task + "\n// @doctype = " + QByteArray::number(caso.gruppo)
            + ".*\n// @inputdatasource = none\n"
            + (*caso.formato ? QByteArray("// @outputformat = ") + caso.formato + "\n" : "")
            + "function exec() { return '" + caso.risultato + "'; }\n");
    const QStringList primaTemp = FileTemporanei();
    KorDataWindow *kdw =
        Apri(contbasetest::T(caso.gruppo, caso.numero), QStringLiteral("Conta.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *tabella = kdw->GetCartella()->GetDataUnit(caso.tabella);
    ASSERT_NE(tabella, nullptr);
    const QString colonna = QString::fromLatin1(caso.colonna);
    const QStringList prima = Colonna(tabella, colonna);
    // A precondition of the case: if the new file already had the value, finding it after the run
    // would prove nothing.
    ASSERT_FALSE(prima.contains(QString::fromUtf8(caso.atteso)));

    Esegui(QStringLiteral("Accounting import"));
    EXPECT_EQ(risposte.critiche, QStringList());
    // Exactly one dialog, and the one that belongs to the task.
    EXPECT_EQ(opzioni.chiesti, QStringList{QString::fromLatin1(caso.opzioni)});
    // These tasks ask for their options instead of the yes or no confirmation that import.rows
    // opens.
    EXPECT_TRUE(risposte.domande.isEmpty());
    EXPECT_TRUE(Colonna(tabella, colonna).contains(QString::fromUtf8(caso.atteso)))
        << Colonna(tabella, colonna).join('|').toStdString();
    EXPECT_EQ(FileTemporanei(), primaTemp);

    // The undo goes through the table of the case, and the whole column is compared, so a row left
    // behind or put in another place is noticed.
    Annulla(kdw, caso.tabella);
    EXPECT_EQ(Colonna(tabella, colonna), prima);
}

INSTANTIATE_TEST_SUITE_P(
    MenuApps,
    ImportazioneConta,
    ::testing::Values(
        CasoConta{"accounts",
                  100,
                  100,
                  "import.accounts",
                  "",
                  "Account\\tDescription\\n1099\\tApp cash\\n",
                  ContBase::ID_TAB_CONTI,
                  "Account",
                  "1099",
                  "accounts"},
        CasoConta{"categories",
                  110,
                  100,
                  "import.categories",
                  "",
                  "Category\\tDescription\\n3999\\tApp income\\n",
                  ContBase::ID_TAB_CATEGORIE,
                  "Category",
                  "3999",
                  "categories"},
        CasoConta{"transactions",
                  100,
                  100,
                  "import.transactions",
                  "",
                  "Date\\tDescription\\tAccountDebit\\tAccountCredit\\tAmount\\n"
                  "2024-01-10\\tApp sale\\t1000\\t3000\\t10.00\\n",
                  ContBase::ID_TAB_MOVIMENTI,
                  "Description",
                  "App sale",
                  "transactions"},
        CasoConta{
            "simple_transactions",
            100,
            100,
            "import.transactions",
            "transactions.simple",
            "Date\\tDescription\\tIncome\\tExpenses\\n2024-01-11\\tApp statement\\t25.00\\t\\n",
            ContBase::ID_TAB_MOVIMENTI,
            "AccountDebit",
            "1020",
            "transactions"},
        CasoConta{"rates",
                  100,
                  120,
                  "import.exchangerates",
                  "",
                  "Currency\\tCurrencyReference\\tRate\\nZZZ\\tCHF\\t0.85\\n",
                  ContBase::ID_TAB_CAMBI,
                  "Currency",
                  "ZZZ",
                  "rates"},
        CasoConta{"vat_codes",
                  100,
                  110,
                  "import.vatcodes",
                  "",
                  "VatCode\\tDescription\\tVatRate\\nV99\\tApp VAT\\t7.70\\n",
                  ContBase::ID_TAB_CODICIIVA,
                  "VatCode",
                  "V99",
                  "vat"}),
    [](const auto &info) { return std::string(info.param.nome); });

// An app reading an accounting file: the chosen file is opened as the input
// document, closed after the run, and remembered for the next run.
TEST_F(MenuApps, an_ac2_input_is_opened_as_a_document_and_released_after_the_run)
{
    // With the input format ac2 the script receives a document and not text, and can ask it for
    // tables. It returns one row made from the description in the last row of the Transactions.
    App(QStringLiteral("da_file.js"),
        "// @id = test.ac2\n// @description = From a file\n// @task = import.rows\n"
        "// @doctype = 100.*\n// @inputformat = ac2\n// @inputfilefilter = Korvel (*.ac2)\n"
        "function exec(inData) {\n"
        "  var t = inData.table('Transactions');\n"
        "  return 'Description\\n' + t.value(t.rowCount - 1, 'Description') + ' copied\\n';\n"
        "}\n");
    KorCartella *sorgente = amb.Nuovo(contbasetest::T(100, 100));
    ASSERT_NE(sorgente, nullptr);
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_MOVIMENTI, {{1012, "From the source"}});
    ASSERT_TRUE(amb.Salva(sorgente, QStringLiteral("Sorgente.ac2")));
    // Released before the copy and the run, so the source is no longer open and does not count
    // among the documents compared below.
    amb.mgr.RilasciaCartella(sorgente, false);
    const QString percorsoSorgente = documenti.filePath(QStringLiteral("sub/Sorgente.ac2"));
    // QFile::copy does not create folders. The subfolder is needed because the last check tells
    // the file's folder from the document's.
    QDir().mkpath(QFileInfo(percorsoSorgente).absolutePath());
    ASSERT_TRUE(QFile::copy(amb.Percorso(QStringLiteral("Sorgente.ac2")), percorsoSorgente));

    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Destinazione.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // Counted after the target is open, so an equal number after the run means that the input
    // document was closed again.
    const int aperti = amb.mgr.GetNumeroCartelle();
    risposte.fileScelto = percorsoSorgente;
    Esegui(QStringLiteral("From a file"));
    EXPECT_EQ(risposte.critiche, QStringList());
    // The source's last row says "From the source" and the script adds " copied". Using value and
    // not at gives an empty text for an empty list, which fails the comparison instead of stopping
    // the program.
    EXPECT_EQ(Descrizioni(movimenti).value(Descrizioni(movimenti).size() - 1),
              QStringLiteral("From the source copied"));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    // The first run starts in the document's folder, the next in the file's.
    Esegui(QStringLiteral("From a file"));
    ASSERT_EQ(risposte.cartelleFile.size(), 2);
    // Compared as folders and not as text, so a trailing slash or another spelling of the same
    // path makes no difference.
    EXPECT_EQ(QDir(risposte.cartelleFile.at(0)), QDir(documenti.path()));
    EXPECT_EQ(QDir(risposte.cartelleFile.at(1)), QDir(QFileInfo(percorsoSorgente).absolutePath()));

    // A file that is not a document: nothing imported, no document left open.
    const QString rotto = documenti.filePath(QStringLiteral("Rotto.ac2"));
    QFile file(rotto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a document");
    file.close();
    // Counted again here, because the two runs above have each added a row.
    const int righe = movimenti->GetRighe().Count();
    risposte.fileScelto = rotto;
    Esegui(QStringLiteral("From a file"));
    EXPECT_EQ(movimenti->GetRighe().Count(), righe);
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
}

// A document not saved yet: the import and the export start in its default
// folder.
TEST_F(MenuApps, an_unsaved_document_offers_its_default_folder)
{
    // Returns nothing, so no rows are involved: all that matters in this test is where the box
    // starts.
    App(QStringLiteral("chiede.js"),
        "// @id = test.ask\n// @description = Asks a file\n// @task = import.rows\n"
        "// @doctype = 100.*\nfunction exec(inData) { return ''; }\n");
    App(QStringLiteral("export.js"),
        "// @id = test.export\n// @description = Export\n// @task = export.file\n"
        "// @doctype = 100.*\n// @exportfiletype = txt\nfunction exec() { return 'x'; }\n");
    KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 100));
    ASSERT_NE(nuovo, nullptr);
    // The condition the whole test rests on: with a file name, the folder of that file would be
    // offered.
    ASSERT_TRUE(nuovo->GetNomeFile().isEmpty());
    const QString predefinita = documenti.filePath(QStringLiteral("default"));
    nuovo->SetCartellaDefault(predefinita);
    ASSERT_NE(finestra->showKorCartella(nuovo), nullptr);
    // The test gives up its own hold once the window shows the document. The runs below still work
    // on it, so it stays open for the window.
    amb.mgr.RilasciaCartella(nuovo, false);
    QCoreApplication::processEvents();

    Esegui(QStringLiteral("Asks a file"));
    EXPECT_EQ(risposte.cartelleFile, QStringList{predefinita});
    salvataggio.destinazione = documenti.filePath(QStringLiteral("out.txt"));
    Esegui(QStringLiteral("Export"));
    EXPECT_EQ(salvataggio.cartellaProposta, predefinita);
}

// "Run script..." and "Debug script..." of the Tools menu, shown with the
// developer options: the chosen script runs by its task on the document and
// is the next start, also when it failed.
TEST_F(MenuApps, a_script_file_runs_from_the_tools_menu_and_is_remembered)
{
    // Checked before the option is turned on. The same window offers the entries afterwards
    // without being opened again, because the menu is brought up to date each time it is about to
    // show.
    EXPECT_EQ(VoceStrumenti(QStringLiteral("Run script...")), nullptr);
    impostazioni.EnableDeveloperOptions = true;
    const QString predefinito = impostazioni.ScriptExecutedLast;
    // The default start is the user's documents folder, until a script has been run.
    ASSERT_EQ(predefinito, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Script.ac2"));
    ASSERT_NE(kdw, nullptr);
    ASSERT_NE(VoceStrumenti(QStringLiteral("Debug script...")), nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);

    // Cancelled: nothing runs, nothing is stored.
    VoceStrumenti(QStringLiteral("Run script..."))->trigger();
    // scriptScelto and daAprire are both empty, so this first box is cancelled; it is recorded all
    // the same.
    ASSERT_EQ(risposte.sceltaScript.size(), 1);
    EXPECT_EQ(risposte.sceltaScript.at(0),
              QStringLiteral("Select script|") + predefinito
                  + QStringLiteral("|Script (*.js *.rcc *.xkpa )"));
    EXPECT_EQ(impostazioni.ScriptExecutedLast, predefinito);

    // Not in any catalogue.
    const QString script = documenti.filePath(QStringLiteral("loose.js"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kImporta);
    file.close();
    // From here on the chooser answers with this file, although no catalogue lists it. Its header
    // still decides what the run does, which is why the rows are imported.
    risposte.scriptScelto = script;
    VoceStrumenti(QStringLiteral("Run script..."))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte.critiche, QStringList());
    EXPECT_EQ(Descrizioni(movimenti), (prima + QStringList{"Imported one", "Imported two"}));
    EXPECT_EQ(impostazioni.ScriptExecutedLast, script);

    const QString guasto = documenti.filePath(QStringLiteral("broken.js"));
    QFile rotto(guasto);
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("// @id = test.broken\n// @task = app.command\nfunction exec() { throw 'no'; }\n");
    rotto.close();
    risposte.scriptScelto = guasto;
    VoceStrumenti(QStringLiteral("Run script..."))->trigger();
    // Three boxes so far: the cancelled one, loose.js and broken.js. The third is at position 2
    // and must start from loose.js, the last script run.
    ASSERT_EQ(risposte.sceltaScript.size(), 3);
    EXPECT_TRUE(risposte.sceltaScript.at(2).startsWith(QStringLiteral("Select script|") + script))
        << risposte.sceltaScript.at(2).toStdString();
    EXPECT_EQ(risposte.critiche.size(), 1);
    // The path is stored although the script failed, so the user can correct it and find it again
    // at once.
    EXPECT_EQ(impostazioni.ScriptExecutedLast, guasto);
}

// The debug run stops in the script debugger; once continued, the script's
// rows land as in a plain run.
TEST_F(MenuApps, a_debug_run_stops_in_the_debugger_first)
{
    impostazioni.EnableDeveloperOptions = true;
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Debug.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);
    const QString script = documenti.filePath(QStringLiteral("debug.js"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kImporta);
    file.close();
    risposte.scriptScelto = script;

    // The debugger's window, then its Continue.
    bool fermato = false;
    // The trigger below does not return while the debugger holds the script, so nothing after it
    // could press Continue. The timer keeps ticking in the debugger's own event loop and does it
    // from there.
    QTimer controllo;
    controllo.setInterval(50);
    QObject::connect(&controllo, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *debugger = qobject_cast<QMainWindow *>(w);
            if (!debugger || debugger == finestra.get() || !debugger->isVisible())
                continue;
            // Its actions sit on its tool bars and menus.
            QList<QWidget *> parti = debugger->findChildren<QWidget *>();
            // findChildren does not include the window itself, whose own actions have to be
            // searched too.
            parti << debugger;
            for (QWidget *parte : qAsConst(parti)) {
                for (QAction *a : parte->actions()) {
                    // text() returns a copy, so taking out the ampersand leaves the action as it
                    // is. An action that is still disabled is passed over, and the next tick looks
                    // again.
                    if (a->text().remove(QLatin1Char('&')) == QLatin1String("Continue")
                        && a->isEnabled()) {
                        fermato = true;
                        // Stopped before the trigger, since that may handle events and let another
                        // tick in. The return after it matters as well: continuing the script can
                        // close the debugger, and the widgets in the lists would then be gone.
                        controllo.stop();
                        a->trigger();
                        return;
                    }
                }
            }
        }
    });
    controllo.start();
    VoceStrumenti(QStringLiteral("Debug script..."))->trigger();
    // Needed for the case in which no debugger appeared: the timer would otherwise go on looking
    // at windows after the run.
    controllo.stop();
    QCoreApplication::processEvents();
    // Without this check the test would also pass if the script ran straight through, because the
    // rows are the same as in a plain run.
    EXPECT_TRUE(fermato);
    EXPECT_EQ(Descrizioni(movimenti), (prima + QStringList{"Imported one", "Imported two"}));
    EXPECT_EQ(impostazioni.ScriptExecutedLast, script);
}

} // namespace

namespace {

// Picks the given file in the script's open dialog.
class SceltaQml : public IDialoghiScript
{
public:
    QString OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        titoli << titolo;
        cartelle << cartella;
        filtri << filtro;
        // Empty means that nothing was picked; the call is recorded in either case.
        return scelto;
    }
    QString scelto;
    QStringList titoli;
    QStringList cartelle;
    QStringList filtri;
};

// Answers the app's questions, noting what the status bar said while the
// box was open.
class DomandaApp : public IDialoghiScript
{
public:
    bool ShowQuestion(const QString &, const QString &domanda) override
    {
        domande << domanda;
        // An entry is added even without a status bar, so the two lists stay the same length and
        // their positions match.
        statoAllaDomanda << (stato ? stato->currentMessage() : QString());
        return true;
    }
    QStatusBar *stato = nullptr;
    QStringList domande;
    QStringList statoAllaDomanda;
};

// While an app's question is open the app has not ended: the status bar does
// not say it is done until it is.
TEST_F(MenuApps, the_status_bar_says_done_only_once_the_app_has_answered_and_ended)
{
    WaitTool::SetInstance(&attesa);
    const auto istanza = qScopeGuard([] { WaitTool::SetInstance(nullptr); });
    App(QStringLiteral("asking.js"),
        "// @id = test.asking\n// @description = Asking\n// @task = app.command\n"
        "// @doctype = 100.*\n"
        "function exec() { Korvel.Ui.showQuestion('Asking', 'Go on?'); return ''; }\n");
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Domanda.ac2"));
    ASSERT_NE(kdw, nullptr);
    DomandaApp domanda;
    domanda.stato = finestra->statusBar();
    IDialoghiScript::Set(&domanda);
    // Declared after domanda, so it runs first when the test ends: the pointer is cleared while
    // the object still exists.
    const auto ripristino = qScopeGuard([] { IDialoghiScript::Set(nullptr); });
    // The second pass starts after a run that has already said "done", so it shows that the
    // message of an earlier run is not left standing behind the new question.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        // An earlier status text is held for 4 s.
        QTest::qWait(4100);
        Esegui(QStringLiteral("Asking"));
        // One question for each pass. It also ensures that the list read on the next line has an
        // entry from this run.
        ASSERT_EQ(domanda.domande.size(), volta + 1);
        EXPECT_FALSE(domanda.statoAllaDomanda.last().contains(QStringLiteral("done")))
            << domanda.statoAllaDomanda.last().toStdString();
        EXPECT_EQ(domanda.stato->currentMessage(), QStringLiteral("'Asking' done."));
    }
}

TEST_F(MenuApps, run_qml_shows_the_picked_view_and_remembers_it)
{
    const QString qml = QDir(documenti.path()).filePath(QStringLiteral("panel.qml"));
    QFile file(qml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick 2.0\nItem { width: 120; height: 40 }\n");
    file.close();
    SceltaQml scelta;
    scelta.scelto = qml;
    IDialoghiScript::Set(&scelta);
    const auto ripristino = qScopeGuard([] { IDialoghiScript::Set(nullptr); });
    impostazioni.ScriptExecutedLast = QStringLiteral("/earlier/view.qml");

    QString titoloVisto;
    // The view is open only while Esegui runs, so it has to be found and closed from a timer. Each
    // tick goes through the application's windows until a visible QQuickView turns up.
    auto *chiusura = new QTimer;
    QObject::connect(chiusura, &QTimer::timeout, [&] {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            auto *vista = qobject_cast<QQuickView *>(w);
            if (vista && vista->isVisible()) {
                // The title is read before closing, since it is what shows afterwards that the
                // view was really there.
                titoloVisto = vista->title();
                vista->close();
            }
        }
    });
    chiusura->start(50);
    Esegui(QStringLiteral("Run &QML file..."));
    // Deleted as soon as the run is over: the lambda refers to the local titoloVisto, and no tick
    // may come once that is gone.
    delete chiusura;
    // The window carries the file's name without its folder.
    EXPECT_EQ(titoloVisto, QStringLiteral("panel.qml"));
    EXPECT_EQ(scelta.titoli, QStringList{QStringLiteral("Select qml")});
    // The chooser starts at the script remembered last, whichever entry ran it: the QML and
    // JavaScript entries share the one setting.
    EXPECT_EQ(scelta.cartelle, QStringList{QStringLiteral("/earlier/view.qml")});
    ASSERT_EQ(scelta.filtri.size(), 1);
    EXPECT_TRUE(scelta.filtri.at(0).contains(QStringLiteral("*.qml"))) << scelta.filtri.at(0).toStdString();
    EXPECT_EQ(impostazioni.ScriptExecutedLast, qml);

    // Nothing picked: nothing shown, nothing remembered.
    scelta.scelto.clear();
    // A value different from the last one picked, so that a wrong write of either the old path or
    // an empty one would be seen.
    impostazioni.ScriptExecutedLast = QStringLiteral("/kept.qml");
    Esegui(QStringLiteral("Run &QML file..."));
    EXPECT_EQ(impostazioni.ScriptExecutedLast, QStringLiteral("/kept.qml"));
}

} // namespace
