// The test logger of both engines, the object Test of the root, and the test
// runner over real test files.
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jsscripts_scripttest.h"
#include "korapp/filtri/runscripttest.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_scripttest.h"
#include "system/impostazioniinternazionali.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The lines a script writes through Korvel.Test.logger of a root object with
// a double-entry document.
class LoggerScript : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration: the engine before the root object that
    // needs it, and the text before the stream and the logger that write to it. Document and
    // logger are set here, before a script can ask for them.
    LoggerScript()
        : doc(contbasetest::T(100, 100))
        , korvel(new ScriptObjects::Korvel(&engine))
        , logger(&flusso)
    {
        korvel->setDocument(doc.cartella.get());
        korvel->setTestLogger(&logger);
    }

    // Runs the script with l standing for the logger and returns only the lines this call wrote,
    // since the text is emptied at the end. An exception in the script fails the test but still
    // returns what was logged before it.
    QStringList Righe(const QString &script)
    {
        engine.evaluate(QStringLiteral("var l = Korvel.Test.logger;\n") + script);
        EXPECT_FALSE(engine.hasUncaughtException())
            << engine.uncaughtException().toString().toStdString();
        flusso.flush();
        // A text that ends with a line break splits into one empty entry too many, "a\n" into "a"
        // and "". Only that one is dropped, so real blank lines at the end still show.
        QStringList righe = testo.split(QLatin1Char('\n'));
        if (!righe.isEmpty() && righe.last().isEmpty())
            righe.removeLast();
        testo.clear();
        return righe;
    }

    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc;
    QScriptEngine engine;
    ScriptObjects::Korvel *korvel;
    QString testo;
    QTextStream flusso{&testo};
    ScriptObjects::ScriptTestLogger logger;
};

struct CasoRighe
{
    const char *nome;
    const char *script;
    // The complete output in order, so an extra line fails the case as much as a missing one.
    QStringList righe;
};

class RigheLogger : public LoggerScript, public ::testing::WithParamInterface<CasoRighe>
{};

TEST_P(RigheLogger, writes_the_lines_of_the_operation)
{
    // The elapsed line is cut to its first 25 characters, which reach up to and including the
    // opening brace, and closed with "T}". A time such as 00:00:00.001 thus becomes T and can be
    // compared.
    QStringList righe = Righe(QString::fromUtf8(GetParam().script));
    // Elapsed times vary: keep their form only.
    for (QString &riga : righe)
        if (riga.startsWith(QLatin1String("%%info_test_time_elapsed{")))
            riga = riga.left(25) + QStringLiteral("T}");
    EXPECT_EQ(righe, GetParam().righe);
}

// Rules the cases fix: texts are escaped for LaTeX, so "a_b" becomes "a\_b" and "50%" becomes
// "50\%". A comment goes on its own line before the entry. Line breaks inside a value turn into a
// single blank, and an empty value of addInfo gets no braces. A second addTestEnd without a begin
// still writes the end line, but no elapsed time. An object of the wrong kind gives a fatalerror
// line and no script exception, and its comment is still written first.
INSTANTIATE_TEST_SUITE_P(
    ScriptTestLogger,
    RigheLogger,
    ::testing::Values(
        CasoRighe{"info_line_break_becomes_a_blank",
                  "l.addInfo('k\\ne', 'one\\r\\ntwo', '', 'three')",
                  {"%%k e{one two}{three}"}},
        CasoRighe{"test_end_pairs_with_its_begin",
                  "l.addTestBegin('a_b', '50%'); l.addTestEnd(); l.addTestEnd()",
                  {"%50\\%",
                   "\\begin{test}{a\\_b}",
                   "%%info_test_time_elapsed{T}",
                   "\\end{test}",
                   "\\end{test}"}},
        CasoRighe{"key_value_has_no_closing_brace",
                  "l.addKeyValue('k', 'v&w'); l.addKeyValue('x', 'y', 'c')",
                  {"\\keyvalue{k}{v\\&w", "%c", "\\keyvalue{x}{y"}},
        CasoRighe{"sections_and_comment",
                  "l.addSection('s'); l.addSubSection('t'); l.addSubSubSection('u');"
                  "l.addComment('a\\nb#')",
                  {"\\section{s}", "\\subsection{t}", "\\subsubsection{u}", "%a b#"}},
        CasoRighe{"a_row_is_no_table",
                  "l.addTable('t', Korvel.document.table('Transactions').row(0), [], 'c')",
                  {"%c", "\\fatalerror{Invalid table object}"}},
        CasoRighe{"a_text_is_no_report",
                  "l.addReport('r', 'text')",
                  {"\\fatalerror{Invalid table object}"}},
        CasoRighe{"a_report_document_becomes_a_report_value",
                  "var d = Korvel.Report.newReport('Title');"
                  "d.getHeader().addParagraph('Head');"
                  "d.addParagraph('Accounts & balances');"
                  "var r = d.addTable().addRow(); r.addCell('1000'); r.addCell('5.00');"
                  "d.addText('today').excludeFromTest();"
                  "l.addReport('R_1', d, 'c')",
                  {"%c",
                   "\\begin{reportvalue}{R\\_1}",
                   "Head \\\\",
                   "Accounts \\& balances \\\\",
                   "\\begin{tabular}{ l  l }",
                   "1000  & 5.00 \\\\",
                   "\\end{tabular}",
                   "\\excltest{today} ",
                   "\\end{reportvalue}"}},
        CasoRighe{"an_element_that_is_no_document_is_no_report",
                  "l.addReport('r', Korvel.Report.newReport('T').addParagraph('p'))",
                  {"\\fatalerror{Invalid table object}"}},
        CasoRighe{"a_table_becomes_a_table_value",
                  "l.addTable('T_1', Korvel.document.table('Accounts'), ['Account'])",
                  {"\\begin{tablevalue}{T\\_1}{ l }", "Account\\\\", "\\\\", "\\end{tablevalue}"}}),
    [](const auto &info) { return std::string(info.param.nome); });

// 3723004 ms are 1 hour (3600000), 2 minutes (120000), 3 seconds (3000) and 4 ms, hence
// 01:02:03.004.
TEST(ScriptTestLog, elapsed_time_and_trailer_once)
{
    EXPECT_EQ(ScriptObjects::ScriptTestLogger::formatElapsed(3723004),
              QStringLiteral("01:02:03.004"));
    QString testo;
    QTextStream flusso(&testo);
    {
        // The inner block destroys the logger before the text is checked. The trailer must come
        // from endDocument alone and not a second time from the destructor, and a line added after
        // the end must be dropped.
        ScriptObjects::ScriptTestLogger logger(&flusso);
        logger.endDocument();
        logger.addComment(QStringLiteral("after the end"));
    }
    EXPECT_TRUE(testo.endsWith(QStringLiteral("}\n\\end{document}\n"))) << testo.toStdString();
    EXPECT_EQ(testo.count(QStringLiteral("\\end{document}")), 1);
    EXPECT_FALSE(testo.contains(QStringLiteral("after the end")));
}

// Without a run's logger, Test.logger is null on QtScript.
TEST(ScriptTest, logger_is_null_without_a_test_run)
{
    QScriptEngine engine;
    auto *korvel = new ScriptObjects::Korvel(&engine);
    korvel->setTestLogger(nullptr);
    // The strict comparison matters: undefined would fail here, although a JavaScript run without
    // a logger gives just that.
    EXPECT_EQ(engine.evaluate(QStringLiteral("Korvel.Test.logger === null")).toBool(), true);
}

// The JavaScript face on a bare engine: undefined without a logger; the run's
// logger is written through and stays its owner's.
TEST(JsScriptTest, logger_on_a_bare_engine)
{
    QString testo;
    QTextStream flusso(&testo);
    auto logger = std::make_unique<JsScripts::JsTestLogger>(&flusso);
    // Becomes null by itself when the logger is deleted, which is how the test notices an engine
    // that took the object over.
    QPointer<JsScripts::JsTestLogger> vivo(logger.get());
    {
        // The engine lives only in this block, so its destruction is part of what the logger has
        // to survive.
        QJSEngine engine;
        auto *test = new JsScripts::JsScriptTest(&engine);
        engine.globalObject().setProperty(QStringLiteral("Test"), engine.newQObject(test));
        // No logger has been set so far. The typeof of null is "object" as well, so this check
        // does not tell null from a real object.
        EXPECT_EQ(engine.evaluate(QStringLiteral("typeof Test.logger")).toString(),
                  QStringLiteral("object"));
        test->SetLogger(nullptr);
        EXPECT_TRUE(engine.evaluate(QStringLiteral("Test.logger === undefined")).toBool());
        test->SetLogger(logger.get());
        // The script ends with 1, so the result is an error only if one of the calls threw. The
        // plain object given to addTable is no table: it must leave a line in the log and let the
        // script go on.
        const QJSValue esito = engine.evaluate(
            QStringLiteral("Test.logger.addInfo('k', 'a\\nb'); Test.logger.addKeyValue('x', 'y');"
                           "Test.logger.addTable('t', {}); Test.logger.addTestBegin('b'); "
                           "Test.logger.addTestEnd();"
                           "1"));
        EXPECT_FALSE(esito.isError()) << esito.toString().toStdString();
        // Forces a collection while the logger is still reachable only through Test, in case the
        // engine counts it among its own objects.
        engine.collectGarbage();
    }
    // Tested after the engine is gone and before the text is read; a logger deleted by the engine
    // would stop the test here.
    ASSERT_TRUE(vivo);
    flusso.flush();
    const QStringList righe = testo.split(QLatin1Char('\n'));
    // The checks below go up to index 5, so six entries are needed.
    ASSERT_GE(righe.size(), 6);
    EXPECT_EQ(righe.mid(0, 4),
              QStringList({"%%k{a b}",
                           "\\keyvalue{x}{y",
                           "\\fatalerror{Invalid table object}",
                           "\\begin{test}{b}"}));
    // Only hours and minutes are fixed, as the seconds depend on the machine.
    EXPECT_TRUE(righe.at(4).startsWith(QStringLiteral("%%info_test_time_elapsed{00:00:")));
    EXPECT_EQ(righe.at(5), QStringLiteral("\\end{test}"));
}

// A JavaScript run shows the context's logger as Korvel.Test.logger, which
// the script cannot replace; a run without one has it undefined.
TEST(JsScriptTest, a_run_gives_its_logger_through_the_root)
{
    contdoppiatest::StrumentiProva strumenti;
    WaitTool attesa;
    // Kept to be put back at the end, because attesa is a local object and must not stay the
    // global instance.
    WaitTool *precedente = WaitTool::Instance();
    WaitTool::SetInstance(&attesa);
    QTemporaryDir cartella;
    const QString app = cartella.filePath(QStringLiteral("report.test.js"));
    QFile file(app);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script first tries to overwrite Korvel.Test and swallows an exception, whether or not
    // the assignment throws; the logger must still be there. It then logs a real report and, as
    // "p", a mere paragraph, which has to be refused. Without a logger it returns "none", which
    // the second run below relies on.
    file.write("// @id = js.test\n"
               "function exec() {\n"
               "  try { Korvel.Test = null; } catch (e) {}\n"
               "  var l = Korvel.Test.logger;\n"
               "  if (l === undefined) return 'none';\n"
               "  var d = Korvel.Report.newReport('T');\n"
               "  d.addTable().addRow().addCell('1000');\n"
               "  l.addReport('r', d);\n"
               "  l.addReport('p', d.addParagraph('x'));\n"
               "  return 'logged';\n"
               "}\n");
    // Closed at once so that the whole script is on disk before the filter reads it.
    file.close();
    QString testo;
    QTextStream flusso(&testo);
    JsScripts::JsTestLogger logger(&flusso);
    JsScriptFilter filtro(app);
    FilterContext contesto(nullptr, QString(), -1, QString());
    // The context gets the address of a local logger, which has to exist for as long as the run
    // lasts.
    contesto.jsTestLogger = &logger;
    ASSERT_TRUE(filtro.Esegui(contesto)) << filtro.GetErrorMsg().toStdString();
    EXPECT_EQ(contesto.outData, QStringLiteral("logged"));
    flusso.flush();
    // The blank entry before the end of the report comes from the second part of the script's
    // output to the document: a report's closing line is preceded by an empty one here. The last
    // empty entry is what split leaves after the final line break.
    EXPECT_EQ(testo.split(QLatin1Char('\n')),
              QStringList({"\\begin{reportvalue}{r}",
                           "\\begin{tabular}{ l }",
                           "1000 \\\\",
                           "\\end{tabular}",
                           "",
                           "\\end{reportvalue}",
                           "\\fatalerror{Invalid table object}",
                           ""}));

    // The same filter runs again with a context that has no logger. The answer "none" shows that
    // the logger belongs to the context and that the filter kept nothing from the first run.
    FilterContext senza(nullptr, QString(), -1, QString());
    ASSERT_TRUE(filtro.Esegui(senza)) << filtro.GetErrorMsg().toStdString();
    EXPECT_EQ(senza.outData, QStringLiteral("none"));
    WaitTool::SetInstance(precedente);
}

// The runner on test files: the header, what the test logs and the trailer;
// a failing test ends with its error; the locale settings come back.
class Runner : public ::testing::Test
{
protected:
    // The shared locale settings may already exist when the test starts. They are created only if
    // missing, and globali records it, so the destructor frees just what this fixture made.
    Runner()
    {
        precedente = WaitTool::Instance();
        WaitTool::SetInstance(&attesa);
        if (!ImpostazioniInternazionali::Shared()) {
            InitSystemGlobals();
            globali = true;
        }
    }
    // The WaitTool goes back first, while attesa still exists; globals that were there before the
    // test are left alone.
    ~Runner() override
    {
        WaitTool::SetInstance(precedente);
        if (globali)
            FreeSystemGlobals();
    }

    QString Scrivi(const QString &nome, const QByteArray &testo)
    {
        const QString percorso = cartella.filePath(nome);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        return percorso;
    }

    // Adds to the given log and does not empty it, so a test that runs twice with the same string
    // has to clear it in between. The result is that of the runner itself.
    bool Esegui(const QString &percorso, QString &log)
    {
        QTextStream flusso(&log);
        const bool riuscito = RunScriptTest(percorso, &flusso);
        flusso.flush();
        return riuscito;
    }

    contdoppiatest::StrumentiProva strumenti;
    QTemporaryDir cartella;
    WaitTool attesa;
    WaitTool *precedente = nullptr;
    bool globali = false;
};

TEST_F(Runner, a_test_writes_header_lines_and_trailer)
{
    ImpostazioniInternazionali *internazionali = ImpostazioniInternazionali::Shared();
    ASSERT_NE(internazionali, nullptr);
    // Remembered to compare after the run, which must leave the shared settings as they were.
    const QString formato = internazionali->DateFormat();
    const QChar separatore = internazionali->ListSeparator();
    // exec returns nothing, which still counts as a passed test; only the logged lines matter.
    const QString test = Scrivi(QStringLiteral("app.test.js"),
                                "// @id = app.test\n"
                                "function exec() {\n"
                                "  Korvel.Test.logger.addTestBegin('one');\n"
                                "  Korvel.Test.logger.addKeyValue('dateformat', "
                                "    Korvel.Test.logger === null ? 'none' : 'set');\n"
                                "  Korvel.Test.logger.addTestEnd();\n"
                                "}\n");
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    ASSERT_NE(messaggi, nullptr);
    // Set before the connection is made, so that this call is not recorded and the run starts from
    // a known state.
    messaggi->SetMsgDisplay(true);
    QList<bool> visualizzazione;
    QObject::connect(messaggi, &MsgMgr::MsgDisplayChanged, [&](bool b) { visualizzazione << b; });
    QString log;
    ASSERT_TRUE(Esegui(test, log)) << log.toStdString();
    // The run switches the message display off once and then on again, with no further change in
    // between.
    EXPECT_EQ(visualizzazione, QList<bool>({false, true}));
    const QStringList righe = log.split(QLatin1Char('\n'));
    // The trailer is at index 22 and ends with a line break, which adds an empty entry 23, so a
    // complete log has at least 24.
    ASSERT_GE(righe.size(), 24) << log.toStdString();
    EXPECT_EQ(righe.at(0), QStringLiteral("%%info_test_name{%1}").arg(test));
    EXPECT_TRUE(righe.at(1).startsWith(QStringLiteral("%%info_test_app{Korvel80}{")));
    // Entries 2 and 3 are passed over without a check.
    EXPECT_TRUE(righe.at(4).startsWith(QStringLiteral("%%info_test_date{")));
    EXPECT_EQ(righe.mid(5, 12),
              QStringList({"\\documentclass{report}",
                           "\\usepackage{color}",
                           "\\usepackage{adjustbox}",
                           "\\begin{document}",
                           "\\newenvironment{tablevalue}[2]",
                           "   {\\textbf{Table: #1}\\\\\\begin{adjustbox}{max "
                           "width=\\textwidth}\\tabular{#2}}",
                           "   {\\endtabular\\end{adjustbox}}\\newenvironment{reportvalue}[1]{"
                           "\\textbf{Report: #1}\\\\}{\\\\}",
                           "\\newcommand{\\info}[2]{\\textit{#1: #2}\\\\}",
                           "\\newcommand{\\fatalerror}[1]{\\textbf{\\textcolor[rgb]{1,0,0}{Fatal "
                           "error: #1}}\\\\}",
                           "\\newcommand{\\keyvalue}[2]{\\textbf{Keyvalue: #1} #2\\\\}",
                           "\\newcommand{\\excltest}[1]{#1}}",
                           "%Begin test data"}));
    // Entry 19, between these lines and the end of the test, is not compared.
    EXPECT_EQ(righe.mid(17, 2), QStringList({"\\begin{test}{one}", "\\keyvalue{dateformat}{set"}));
    EXPECT_EQ(righe.at(20), QStringLiteral("\\end{test}"));
    // This time stands outside the test block, directly before the trailer.
    EXPECT_TRUE(righe.at(21).startsWith(QStringLiteral("%%info_test_time_elapsed{")));
    EXPECT_EQ(righe.at(22), QStringLiteral("\\end{document}"));
    EXPECT_EQ(internazionali->DateFormat(), formato);
    EXPECT_EQ(internazionali->ListSeparator(), separatore);
}

TEST_F(Runner, failures_end_with_their_message)
{
    QString log;
    const QString mancante = cartella.filePath(QStringLiteral("missing.test.js"));
    EXPECT_FALSE(Esegui(mancante, log));
    // Compared as a whole: a file that cannot be found gives this message alone, with neither
    // header nor trailer.
    EXPECT_EQ(log, QStringLiteral("Test failed, File not found: %1").arg(mancante));

    // Esegui would otherwise add the next log after the first message.
    log.clear();
    // A script that throws, unlike a missing file, fails after the log has been started, so its
    // message is followed by the closing lines.
    const QString test = Scrivi(QStringLiteral("throws.test.js"),
                                "// @id = throws.test\nfunction exec() { throw 'broken'; }\n");
    EXPECT_FALSE(Esegui(test, log));
    EXPECT_TRUE(log.contains(QStringLiteral("broken"))) << log.toStdString();
    // The error text, then directly the trailer.
    EXPECT_TRUE(
        log.contains(QRegularExpression(QStringLiteral("broken[^\\n]*%%info_test_time_elapsed"))))
        << log.toStdString();
    // Even after a failure the log ends as a complete document.
    EXPECT_TRUE(log.endsWith(QStringLiteral("\\end{document}\n")));
}

} // namespace
