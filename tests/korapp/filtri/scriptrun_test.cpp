/*
 * Runs small script apps through ScriptFilter and checks the text that comes back, be it a result
 * or an error. The first fixture writes the apps into a folder emptied for each test and puts its
 * own WaitTool in place of the global one; its Esegui folds success and failure into one string,
 * so a single comparison covers both. A fixture derived from it drives the Korvel root object
 * directly on a QScriptEngine, without the filter. The last test reads table cells as text through
 * CellText. Some tests depend on real time and loop for seconds until a limit or a cancel stops
 * them.
 */
#include "base/file/fileproviderkorvel.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Apps written to a folder of their own, run from their files.
class Esecuzione : public ::testing::Test
{
protected:
    Esecuzione()
    {
        cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("esecuzione"));
        // Emptied before it is created, so an include file left over from an earlier test cannot
        // turn up where a test expects it to be missing.
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
        // The old instance is read before it is replaced; the destructor needs it to put the
        // global back.
        precedente = WaitTool::Instance();
        WaitTool::SetInstance(&attesa);
    }
    ~Esecuzione() override
    {
        // Must happen here, while attesa still exists: members are destroyed after this body, and
        // the global pointer would otherwise point to a dead object.
        WaitTool::SetInstance(precedente);
        QDir(cartella).removeRecursively();
    }

    // The name may hold a folder, as in "lib/a.js"; the folder is made first because opening a
    // file does not create it. The file closes on return, so its content is on disk before an app
    // reads it.
    QString Scrivi(const QString &nome, const QString &testo) const
    {
        const QString percorso = QDir(cartella).filePath(nome);
        QDir().mkpath(QFileInfo(percorso).path());
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo.toUtf8());
        return percorso;
    }

    // Writes the app, runs it with the input; the error text, or "ok:" and the result.
    QString Esegui(const QString &testo, const QString &inData = QString(), bool debug = false)
    {
        // Each call overwrites the same app.js, while the other files of the folder stay and can
        // be included by later runs of the test.
        ScriptFilter filtro(Scrivi(QStringLiteral("app.js"), testo));
        filtro.SetDebug(debug);
        FilterContext contesto(inData, nullptr, QString(), -1, QString());
        const bool riuscito = filtro.Esegui(contesto);
        // Checked on each run: success goes with an empty error text and failure with a filled
        // one.
        EXPECT_EQ(riuscito, filtro.GetErrorMsg().isEmpty()) << filtro.GetErrorMsg().toStdString();
        // The prefix keeps a script that returns an error-like text apart from a run that failed.
        return riuscito ? QStringLiteral("ok:") + contesto.outData : filtro.GetErrorMsg();
    }

    QString cartella;
    WaitTool attesa;
    WaitTool *precedente = nullptr;
};

struct CasoEsecuzione
{
    const char *nome;
    const char *script;
    const char *atteso; // the whole text, or "~" and a part of it
};

class EsecuzioneCasi : public Esecuzione, public ::testing::WithParamInterface<CasoEsecuzione>
{};

TEST_P(EsecuzioneCasi, gives_the_result_or_the_error)
{
    const QString risultato =
        Esegui(QString::fromUtf8(GetParam().script), QStringLiteral("Testo di prova"));
    const QString atteso = QString::fromUtf8(GetParam().atteso);
    // With "~test.xxxx" the text "test.xxxx" may stand anywhere in the result; this suits messages
    // whose remaining words come from the script engine.
    if (atteso.startsWith(QLatin1Char('~')))
        EXPECT_TRUE(risultato.contains(atteso.mid(1))) << risultato.toStdString();
    else
        EXPECT_EQ(risultato, atteso);
}

const CasoEsecuzione kEsecuzioni[] = {
    {"input_back", "// @id = a\nfunction exec( inData) { return inData;};", "ok:Testo di prova"},
    {"own_result", "// @id = a\nfunction exec( inData) { return \"I'm lucky\";};", "ok:I'm lucky"},
    {"nothing_returned", "// @id = a\nfunction exec() {}", "ok:undefined"},
    {"exception_names_the_expression",
     "// @id = a\nfunction exec( inData) { var test = []; return test.xxxx();};",
     "~test.xxxx"},
    {"exception_has_its_line",
     "// @id = a\n\nfunction exec() { throw 'x'; }",
     "Script exception: x. Line: 3"},
    {"error_result",
     "// @id = a\nfunction exec() { return '@Error: Errore xyz  '; }",
     "Script exception: Errore xyz."},
    {"thrown_error",
     "// @id = a\nfunction exec() { throw new Error('Errore xyz'); }",
     "~Errore xyz"},
    {"newer_api",
     "// @api = 9.1 \n// @id = a\nfunction exec() { return 'ran'; }",
     "Script requires API version 9.1.\nApplication API Version is 1.0."},
    {"older_api", "// @api = 0.9 \n// @id = a\nfunction exec() { return 'ran'; }", "ok:ran"},
    {"empty_api", "// @api = \n// @id = a\nfunction exec() { return 'ran'; }", "ok:ran"},
    {"no_exec", "// @id = a\nvar a = 1;", "Function 'exec(string)' not found"},
    {"root_object",
     "function exec() { return typeof Korvel + ',' + typeof Korvel.document + ',' + "
     "Korvel.compareVersion('1.10', '1.9'); }",
     "ok:object,undefined,1"},
    {"time_limit_zero_ends_first",
     "// @timeout = soon\nfunction exec() { var f = Date.now() + 5; while (Date.now() < f) {} "
     "return 'done'; }",
     "ok:done"},
};

// The field nome becomes the test's name, so it must be unique in the table and hold only letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Casi,
                         EsecuzioneCasi,
                         ::testing::ValuesIn(kEsecuzioni),
                         korvel::NomiCasi(&CasoEsecuzione::nome));

TEST_F(Esecuzione, includes_once_nested_in_folders_and_missing)
{
    // The counter shows how often the file ran: a second run would find n as a number and make it
    // 2, so the expected 1 proves that a file including itself runs once.
    Scrivi(QStringLiteral("self.js"),
           QStringLiteral("// @includejs = self.js\nvar n = (typeof n == 'number' ? n : 0) + 1;"));
    // These two include each other; the run must end, with both variables set.
    Scrivi(QStringLiteral("ping.js"), QStringLiteral("// @includejs = pong.js\nvar ping = 1;"));
    Scrivi(QStringLiteral("pong.js"), QStringLiteral("// @includejs = ping.js\nvar pong = 1;"));
    // Names b.js without its folder, so it is found only if the path is taken relative to the
    // including file and not to the app.
    Scrivi(QStringLiteral("lib/a.js"), QStringLiteral("// @includejs = b.js\nvar a = 'a';"));
    Scrivi(QStringLiteral("lib/b.js"), QStringLiteral("var b = 'b';"));
    // The third directive has no equals sign and must work like the other two.
    EXPECT_EQ(Esegui(QStringLiteral("// @id = x\n// @includejs = self.js\n// @includejs = ping.js\n"
                                    "// @includejs lib/a.js\n"
                                    "function exec() { return [n, ping, pong, a, b].join(); }")),
              "ok:1,1,1,a,b");
    const QString mancante =
        Esegui(QStringLiteral("// @id = x\n// @includejs = none.js\nfunction exec() {}"));
    EXPECT_EQ(mancante, "File not found: none.js (File not found)");
    // The file does not exist yet at this point. It is written only afterwards, so the same app
    // first fails on a missing file and then on an exception that names the include file.
    const QString rotto =
        Esegui(QStringLiteral("// @id = x\n// @includejs = lib/broken.js\nfunction exec() {}"));
    EXPECT_EQ(rotto, "File not found: lib/broken.js (File not found)");
    Scrivi(QStringLiteral("lib/broken.js"), QStringLiteral("throw 'no';"));
    EXPECT_TRUE(
        Esegui(QStringLiteral("// @id = x\n// @includejs = lib/broken.js\nfunction exec() {}"))
            .startsWith(QLatin1String("Script exception: lib/broken.js (")));
}

TEST_F(Esecuzione, endless_loops_are_aborted_by_timeout)
{
    // The first script hangs while its top level is evaluated, the second inside exec; both use
    // the default limit. The third sets the limit to 0.
    for (const char *script : {"// @id = x\nwhile (true) {}",
                               "// @id = x\nfunction exec() { while (true) {} }",
                               "// @timeout = 0\nfunction exec() { while (true) {} }"}) {
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_EQ(Esegui(QString::fromLatin1(script)), "Script aborted by timeout") << script;
        // Only the scripts with the default limit carry "@id", and they must get at least 2
        // seconds before the abort. The limit of 0 has no lower bound to check.
        if (QString::fromLatin1(script).contains(QLatin1String("@id"))) {
            EXPECT_GE(tempo.elapsed(), 2000) << script;
        }
        // A wide bound, there to catch an abort that comes far too late without failing on a slow
        // machine.
        EXPECT_LT(tempo.elapsed(), 60000) << script;
    }
}

TEST_F(Esecuzione, no_limit_lets_a_long_script_end)
{
    // A limit of -1 means none: the script keeps busy for 4 seconds by its own clock and still
    // returns its result.
    EXPECT_EQ(
        Esegui(QStringLiteral("// @timeout = -1\nfunction exec() { var f = Date.now() + 4000; "
                              "while (Date.now() < f) {} return 'end'; }")),
        "ok:end");
}

TEST_F(Esecuzione, cancel_aborts_the_script)
{
    // The timer can fire only if events are handled while the script loops, since Esegui does not
    // return before the script ends. The script has no time limit, so the cancel is what ends it.
    QTimer::singleShot(300, &attesa, &WaitTool::Cancel);
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_EQ(Esegui(QStringLiteral("// @timeout = -1\nfunction exec() { while (true) {} }")),
              "Script aborted by user");
    // The cancel comes after 300 ms, yet the script is not stopped before 2 seconds have passed.
    EXPECT_GE(tempo.elapsed(), 2000);
    EXPECT_LT(tempo.elapsed(), 60000);
    // An aborted run must also end the wait it began.
    EXPECT_FALSE(attesa.IsActive());
}

TEST_F(Esecuzione, the_debugger_opens_before_the_first_statement)
{
    // Declared before the timer and therefore destroyed after it, as the timer's function writes
    // to it by reference.
    bool aperto = false;
    QTimer continua;
    // Esegui blocks while the debugger is open, so this function has to press the button from
    // inside the event loop. It looks through the visible main windows for an enabled "Continue",
    // comparing without the "&" of the shortcut, and repeats every 200 ms because the moment of
    // opening is not known.
    QObject::connect(&continua, &QTimer::timeout, [&] {
        for (QWidget *finestra : QApplication::topLevelWidgets()) {
            auto *principale = qobject_cast<QMainWindow *>(finestra);
            if (!principale || !principale->isVisible())
                continue;
            for (QToolBar *barra : principale->findChildren<QToolBar *>()) {
                for (QAction *azione : barra->actions()) {
                    if (azione->text().remove(QLatin1Char('&')) == QLatin1String("Continue")
                        && azione->isEnabled()) {
                        // Once true it stays true, even if a later tick finds another window.
                        aperto = aperto || principale->isModal();
                        azione->trigger();
                    }
                }
            }
        }
    });
    continua.start(200);
    // No time limit while debugging.
    EXPECT_EQ(Esegui(QStringLiteral("// @timeout = 0\nfunction exec() { var f = Date.now() + 700; "
                                    "while (Date.now() < f) {} return 'ok'; }"),
                     QString(),
                     true),
              "ok:ok");
    // The script's result alone would not show that the window had appeared.
    EXPECT_TRUE(aperto);
}

TEST_F(Esecuzione, a_run_off_the_gui_thread_is_refused)
{
    ScriptFilter filtro(
        Scrivi(QStringLiteral("app.js"), QStringLiteral("function exec() { return 1; }")));
    // Starts as true, so that the false expected below can only come from the run.
    bool riuscito = true;
    std::unique_ptr<QThread> lavoro(QThread::create([&] {
        FilterContext contesto;
        riuscito = filtro.Esegui(contesto);
    }));
    lavoro->start();
    // The result and the error text are read only once the worker has ended; wait also orders its
    // writes before these reads.
    ASSERT_TRUE(lavoro->wait(60000));
    EXPECT_FALSE(riuscito);
    EXPECT_EQ(filtro.GetErrorMsg(), "Apps run only on the program's main thread");
}

// --- The root object ---

class Radice : public Esecuzione
{
protected:
    // Creating the object with the engine is enough for scripts to see the name Korvel. The
    // provider knows the folder but is not handed over here, so that a test can also check the
    // state without one.
    Radice()
        : korvel(new ScriptObjects::Korvel(&engine))
        , provider(QSharedPointer<FileProviderKorvel>::create())
    {
        provider->SetScriptPath(cartella);
    }

    // A failed evaluation returns the thrown value, so a thrown Error object reads "error: Error:
    // ...". The exception is cleared to let the next call start without it.
    QString Valuta(const QString &script)
    {
        const QScriptValue risultato = engine.evaluate(script);
        if (engine.hasUncaughtException()) {
            engine.clearExceptions();
            return QStringLiteral("error: ") + risultato.toString();
        }
        return risultato.toString();
    }

    QScriptEngine engine;
    ScriptObjects::Korvel *korvel;
    QSharedPointer<FileProviderKorvel> provider;
};

// Parts are compared as numbers, so 1.10 is above 1.9 and 2 is below 10. Missing parts count as
// zero: 1.0 equals 1.0.0.0. Outer blanks, an empty part and a part that is no number do not make a
// difference, so " 1..2 " equals "1.2.x".
TEST_F(Radice, compare_version)
{
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.compareVersion('1.0', '1.0.0.0')")), "0");
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.compareVersion('1.10', '1.9')")), "1");
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.compareVersion('2', '10')")), "-1");
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.compareVersion(' 1..2 ', '1.2.x')")), "0");
}

TEST_F(Radice, include_in_the_callers_scope_once_and_relative_to_its_folder)
{
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.include('a.js')")),
              "error: Error: FileProvider undefined");
    korvel->setFileProvider(provider);
    // Included twice below; count stays 1 because the second include does not run the file again.
    Scrivi(QStringLiteral("count.js"),
           QStringLiteral("var count = (typeof count == 'number' ? count : 0) + 1;"));
    // Asks for c.js by its bare name, which exists only in the folder sub, so the lookup must
    // start from the including file.
    Scrivi(QStringLiteral("sub/b.js"), QStringLiteral("Korvel.include('c.js');"));
    Scrivi(QStringLiteral("sub/c.js"), QStringLiteral("var fromC = 'c';"));
    // Included from within a function below: inner must be a number there and undefined outside,
    // which together give "numberundefined".
    Scrivi(QStringLiteral("local.js"), QStringLiteral("var inner = 1;"));
    EXPECT_EQ(
        Valuta(QStringLiteral("Korvel.include('count.js'); Korvel.include('count.js'); count")),
        "1");
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.include('sub/b.js'); fromC")), "c");
    // The caller needs a scope of its own (eval gives it one): the engine
    // keeps the declarations of a plain function's body in the global scope.
    EXPECT_EQ(Valuta(QStringLiteral("(function() { eval(''); Korvel.include('local.js'); "
                                    "return typeof inner; })() + typeof inner")),
              "numberundefined");
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.include('none.js')")), "error: Error: File not found");
    // What stands before the colon is taken as a protocol and not as part of a file name.
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.include('ftp:x')")),
              "error: Error: Protocol unknown 'ftp:x'");
}

TEST_F(Radice, evaluates_texts_once_and_reports_missing_files)
{
    // The same text is passed twice and both calls succeed, but k ends as 1: the repeated text is
    // accepted without being run again.
    EXPECT_TRUE(korvel->evaluateText(QStringLiteral("var k = (typeof k == 'number' ? k : 0) + 1;"),
                                     QString()));
    EXPECT_TRUE(korvel->evaluateText(QStringLiteral("var k = (typeof k == 'number' ? k : 0) + 1;"),
                                     QString()));
    EXPECT_EQ(Valuta(QStringLiteral("k")), "1");
    EXPECT_TRUE(korvel->evaluateText(QString(), QString()));
    EXPECT_FALSE(korvel->evaluateText(QStringLiteral("throw 'x';"), QString()));
    // A failed evaluation leaves its exception in the engine. It is cleared so that the next check
    // reads the message of its own call.
    engine.clearExceptions();
    EXPECT_FALSE(korvel->evaluateFile(QDir(cartella).filePath(QStringLiteral("none.js"))));
    EXPECT_EQ(engine.uncaughtException().toString(),
              QStringLiteral("Error: File not found: %1")
                  .arg(QDir(cartella).filePath(QStringLiteral("none.js"))));
    engine.clearExceptions();
    // A null device is reported as a script exception with the given name, not as a crash.
    EXPECT_FALSE(korvel->evaluateDevice(nullptr, QStringLiteral("x.js")));
    EXPECT_EQ(engine.uncaughtException().toString(),
              "Error: Unable to open file: x.js, device is undefined");
    engine.clearExceptions();
}

TEST_F(Radice, document_follows_set_document)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    QSignalSpy cambiato(korvel, &ScriptObjects::Korvel::documentChanged);
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document")), "undefined");
    EXPECT_NE(korvel->setDocument(doc.cartella.get()), nullptr);
    EXPECT_EQ(cambiato.count(), 1);
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.budgetBalance")), "function");
    // Gives another object for the same document and leaves the current one in place; the signal
    // count of 2 further down confirms that this call sent no signal.
    QObject *altro = korvel->documentObject(doc.cartella.get());
    EXPECT_NE(altro, nullptr);
    EXPECT_NE(altro, korvel->GetDocumento());
    // Null takes the document away: scripts see undefined again and the change is signalled like
    // any other.
    EXPECT_EQ(korvel->setDocument(nullptr), nullptr);
    EXPECT_EQ(cambiato.count(), 2);
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document")), "undefined");
}

} // namespace

namespace {

TEST(CellText, gives_iso_dates_and_refuses_what_is_not_there)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    KDTabDati *movimenti = doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(movimenti, nullptr);
    const int data = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Date"));
    const int descrizione = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Description"));
    ASSERT_GE(data, 0);
    ASSERT_GE(descrizione, 0);
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    // The rows are appended after those the document may already have, so they sit at prima and
    // prima + 1.
    const int prima = righe.Count();
    // The first value is a full date and is read as 2015-01-31. The second lacks a digit: the cell
    // exists, so the call succeeds, but its text is empty.
    for (const char *valore : {"20150131", "2015013"}) {
        TipoRiga riga;
        riga.CampoDatiSetString(data, QString::fromLatin1(valore));
        riga.CampoDatiSetString(descrizione, QStringLiteral("Rent"));
        righe.AppendRiga(riga, true);
    }
    QString testo = QStringLiteral("stale");
    EXPECT_TRUE(ScriptObjects::CellText(movimenti, prima, QStringLiteral("Date"), testo));
    EXPECT_EQ(testo, "2015-01-31");
    EXPECT_TRUE(ScriptObjects::CellText(movimenti, prima + 1, data, testo));
    EXPECT_EQ(testo, "");
    EXPECT_TRUE(ScriptObjects::CellText(movimenti, prima, descrizione, testo));
    EXPECT_EQ(testo, "Rent");
    // Filled again to prove that a refused read empties the text and does not leave the old one.
    testo = QStringLiteral("stale");
    // One row past the end. The calls after it try a negative row, a list number the table is not
    // expected to have, and a null table.
    EXPECT_FALSE(ScriptObjects::CellText(movimenti, prima + 2, data, testo));
    EXPECT_EQ(testo, "");
    EXPECT_FALSE(ScriptObjects::CellText(movimenti, -1, data, testo));
    EXPECT_FALSE(ScriptObjects::CellText(movimenti, 999, prima, data, testo));
    EXPECT_FALSE(ScriptObjects::CellText(nullptr, 0, data, testo));
}

} // namespace
