/*
 * Drives ScriptFilter and its subclass JsScriptFilter through scripts written in the code or read
 * from the test folder, and compares results, messages and header attributes. The helpers at the
 * top build script texts and create the filter of the engine chosen by a bool. A run takes inData
 * from a FilterContext; Esegui then fills outData, or returns false and leaves the reason in
 * GetErrorMsg. Output left by one engine could pass for the other's, so outData is cleared or the
 * context made anew where that matters.
 */
#include "testunit/korapp/filtri/scriptfilter_test.h"

#include "base/services/languagedll.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/impostazioniinternazionali.h"
#include "system/langmodule.h"
#include "testunit/testsuite.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest/QTest>

#include <initializer_list>
#include <memory>

namespace {

// Latin-1 maps each byte to one character, so the \xE9 style escapes in the constants below arrive
// as accented letters. Qt's plain conversion from char pointers expects UTF-8, where those bytes
// are malformed.
QString uText(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// "Testo éüè", "Description éäè" and "Text éäè".
const char *const kTesto = "Testo \xE9\xFC\xE8";
// A hex escape swallows every hex digit that follows it. Here each one is followed by a backslash
// or the closing quote; a letter from a to f straight after one would become part of the escape.
const char *const kDescrizione = "Description \xE9\xE4\xE8";
const char *const kTestoIncluso = "Text \xE9\xE4\xE8";

// The lines of an in-memory script, each followed by a line end.
QString Script(std::initializer_list<const char *> righe)
{
    // Blanks at the end of a line are kept: {"// @api = 0.9 ", "function exec() {}"} gives "//
    // @api = 0.9 \nfunction exec() {}\n", so the header parser has to cope with them.
    QString testo;
    QTextStream stream(&testo);
    for (const char *riga : righe)
        stream << uText(riga) << "\n";
    stream.flush();
    return testo;
}

// Callers append "unittest/..." without a separator, so the folder must come with its closing
// slash.
QString BaseTestDir()
{
    return TestSuite::UnitTest()->GetTestDir();
}

// Only labels messages, so that a failure inside a loop over both engines tells which one it was.
QString Motore(bool js)
{
    return js ? QStringLiteral("JsScriptFilter") : QStringLiteral("ScriptFilter");
}

// A filter of either engine over a script text and the empty folder.
std::unique_ptr<ScriptFilter> DaTesto(bool js, const QString &testo)
{
    if (js)
        return std::make_unique<JsScriptFilter>(testo, QString());
    return std::make_unique<ScriptFilter>(testo, QString());
}

// The one-argument constructors take a path, while the two-argument ones in DaTesto take the
// script text itself. Mixing them up still compiles, since both are strings.
std::unique_ptr<ScriptFilter> DaFile(bool js, const QString &file)
{
    if (js)
        return std::make_unique<JsScriptFilter>(file);
    return std::make_unique<ScriptFilter>(file);
}

// QVERIFY2 wants a char pointer, and a QByteArray converts to one. The temporary lives until the
// end of the full expression, so it can be passed straight to the macro.
QByteArray Errore(const ScriptFilter &filtro)
{
    return filtro.GetErrorMsg().toLatin1();
}

// Runs the script file with both filters: each must succeed and return
// "Text éäè". Check QTest::currentTestFailed() after it.
void EseguiFileSuEntrambi(const QString &nome)
{
    const QString scriptFileName = BaseTestDir() + nome;
    for (const bool js : {false, true}) {
        // A new context for each engine: with a shared one, the text written by the first run
        // would satisfy the comparison after the second.
        FilterContext filterContext(nullptr, QString(), -1, QString());
        // The QtTest macros return from the function they stand in, here the helper, so after a
        // failure the calling test function carries on unless it asks.
        QVERIFY(QFile::exists(scriptFileName));
        const std::unique_ptr<ScriptFilter> script = DaFile(js, scriptFileName);
        QVERIFY2(script->Esegui(filterContext),
                 Errore(*script) + " (" + Motore(js).toLatin1() + ")");
        QCOMPARE(filterContext.outData, uText(kTestoIncluso));
    }
}

} // namespace

// Four headers are tried on both engines: an older version, the current one, a newer one and none
// at all. Only the newer one may be refused. One context serves all runs, as just the return value
// and the message are looked at.
void TestScriptFilter::testApiVersion()
{
    FilterContext filterContext(nullptr, QString(), -1, QString());
    const QString exec = QStringLiteral("function exec() {}\n");
    const QString api = QString::fromLatin1(ScriptFilter::kApiVersion);

    ScriptFilter script1(Script({"// @api = 0.9 ", "function exec() {}"}), QString());
    QVERIFY2(script1.Esegui(filterContext), Errore(script1));
    JsScriptFilter scriptJs1(Script({"// @api = 0.9 ", "function exec() {}"}), QString());
    QVERIFY2(scriptJs1.Esegui(filterContext), Errore(scriptJs1));

    // Built from the constant, so this case still tests the equal version after kApiVersion is
    // raised.
    const QString attuale = QStringLiteral("// @api = ") + api + QStringLiteral("\n") + exec;
    ScriptFilter script2(attuale, QString());
    QVERIFY2(script2.Esegui(filterContext), Errore(script2));
    JsScriptFilter scriptJs2(attuale, QString());
    QVERIFY2(scriptJs2.Esegui(filterContext), Errore(scriptJs2));

    // The application's 1.0 is written out here, so this text has to change together with
    // kApiVersion. Both lines are compared exactly, line break included.
    const QString rifiuto = QStringLiteral("Script requires API version 9.1.\n"
                                           "Application API Version is 1.0.");
    ScriptFilter script3(Script({"// @api = 9.1 ", "function exec() {}"}), QString());
    QVERIFY(!script3.Esegui(filterContext));
    QCOMPARE(script3.GetErrorMsg(), rifiuto);
    JsScriptFilter scriptJs3(Script({"// @api = 9.1 ", "function exec() {}"}), QString());
    QVERIFY(!scriptJs3.Esegui(filterContext));
    QCOMPARE(scriptJs3.GetErrorMsg(), rifiuto);

    ScriptFilter script4(exec, QString());
    QVERIFY2(script4.Esegui(filterContext), Errore(script4));
    JsScriptFilter scriptJs4(exec, QString());
    QVERIFY2(scriptJs4.Esegui(filterContext), Errore(scriptJs4));

    // Refused before anything runs: code that never ends would otherwise be
    // stopped by the time limit, with that message instead.
    for (const bool js : {false, true}) {
        const std::unique_ptr<ScriptFilter> infinito =
            DaTesto(js, Script({"// @api = 9.1", "while (true) {;}", "function exec() {}"}));
        QVERIFY(!infinito->Esegui(filterContext));
        QCOMPARE(infinito->GetErrorMsg(), rifiuto);
    }
}

void TestScriptFilter::testCodificaOutput()
{
    // The accented letters tell the encodings apart: "Testo éüè" takes 9 bytes in Latin-1 and 12
    // in UTF-8, so a wrong choice cannot give equal arrays. No run is needed, the header alone
    // decides.
    const QString testo = uText(kTesto);
    const QByteArray testoUtf8 = testo.toUtf8();
    const QByteArray testoLatin1 = testo.toLatin1();

    ScriptFilter scriptLatin1(QStringLiteral("// @outputencoding = latin1"), QString());
    QCOMPARE(scriptLatin1.Codifica(testo), testoLatin1);
    ScriptFilter scriptUtf8(QStringLiteral("// @outputencoding = utf-8"), QString());
    QCOMPARE(scriptUtf8.Codifica(testo), testoUtf8);
    // Braces are needed here: with parentheses, ScriptFilter x(QString(), QString()) would declare
    // a function instead of an object. An empty script has no encoding attribute and must fall
    // back to UTF-8 for output.
    ScriptFilter scriptDefault{QString(), QString()};
    QCOMPARE(scriptDefault.Codifica(testo), testoUtf8);

    JsScriptFilter jsScriptLatin1(QStringLiteral("// @outputencoding = latin1"), QString());
    QCOMPARE(jsScriptLatin1.Codifica(testo), testoLatin1);
    JsScriptFilter jsScriptUtf8(QStringLiteral("// @outputencoding = utf-8"), QString());
    QCOMPARE(jsScriptUtf8.Codifica(testo), testoUtf8);
    JsScriptFilter jsScriptDefault{QString(), QString()};
    QCOMPARE(jsScriptDefault.Codifica(testo), testoUtf8);
}

// The description attribute contains accented letters, so it compares equal only if the bytes of
// the script file were decoded correctly. The package and the plain file must give the same text,
// without any run.
void TestScriptFilter::testCodificaScript()
{
    const QString baseTestDir = BaseTestDir();
    const QString scriptFileNameRcc =
        baseTestDir + QStringLiteral("unittest/scripts/korvel.test.script.include.rcc");
    QVERIFY(QFile::exists(scriptFileNameRcc));
    ScriptFilter scriptRcc(scriptFileNameRcc);
    QCOMPARE(scriptRcc.GetDescrizione(), uText(kDescrizione));
    QVERIFY(QFile::exists(scriptFileNameRcc));
    JsScriptFilter jsScriptRcc(scriptFileNameRcc);
    QCOMPARE(jsScriptRcc.GetDescrizione(), uText(kDescrizione));

    const QString scriptFileNameJs =
        baseTestDir + QStringLiteral("unittest/scripts/korvel.test.script.include.js");
    QVERIFY(QFile::exists(scriptFileNameJs));
    ScriptFilter scriptJs(scriptFileNameJs);
    QCOMPARE(scriptJs.GetDescrizione(), uText(kDescrizione));
    QVERIFY(QFile::exists(scriptFileNameJs));
    JsScriptFilter jsScriptJs(scriptFileNameJs);
    QCOMPARE(jsScriptJs.GetDescrizione(), uText(kDescrizione));
}

void TestScriptFilter::testDecodificaInput()
{
    const QString testo = uText(kTesto);
    const QByteArray testoUtf8 = testo.toUtf8();
    const QByteArray testoLatin1 = testo.toLatin1();

    ScriptFilter scriptUtf8(QStringLiteral("// @inputencoding = utf-8"), QString());
    QCOMPARE(scriptUtf8.Decodifica(&testoUtf8), testo);
    JsScriptFilter jsScriptUtf8(QStringLiteral("// @inputencoding = utf-8"), QString());
    QCOMPARE(jsScriptUtf8.Decodifica(&testoUtf8), testo);
    // A filter without the attribute is given both encodings and must recognise each from the
    // bytes.
    ScriptFilter scriptDefault{QString(), QString()};
    // The bytes E9 FC E8 cannot pass as UTF-8: E9 opens a three-byte sequence, and FC is not a
    // valid continuation byte. That makes the Latin-1 reading the one possible here.
    QCOMPARE(scriptDefault.Decodifica(&testoLatin1), testo);
    JsScriptFilter jsScriptDefault{QString(), QString()};
    QCOMPARE(jsScriptDefault.Decodifica(&testoLatin1), testo);
    ScriptFilter scriptLatin1(QStringLiteral("// @inputencoding = latin1"), QString());
    QCOMPARE(scriptLatin1.Decodifica(&testoLatin1), testo);
    // The same object has decoded Latin-1 just before, so this also shows that an earlier guess
    // does not stick to the filter.
    QCOMPARE(scriptDefault.Decodifica(&testoUtf8), testo);
    JsScriptFilter jsScriptLatin1(QStringLiteral("// @inputencoding = latin1"), QString());
    QCOMPARE(jsScriptLatin1.Decodifica(&testoLatin1), testo);
    QCOMPARE(jsScriptDefault.Decodifica(&testoUtf8), testo);
}

void TestScriptFilter::testEsegui()
{
    FilterContext filterContext(nullptr, QString(), -1, QString());
    // exec receives inData as its argument, and what it returns ends up in outData. The first
    // script hands the input back, the second ignores it.
    filterContext.inData = QStringLiteral("Testo di prova");
    QString script =
        Script({"// @id = korvel.filter.import.ubs", "function exec( inData) { return inData;};"});
    QVERIFY(ScriptFilter(script, "").Esegui(filterContext));
    QCOMPARE(filterContext.outData, filterContext.inData);
    // Without this the second engine could write nothing and still pass, because the first one has
    // already left the expected text.
    filterContext.outData.clear();
    QVERIFY(JsScriptFilter(script, "").Esegui(filterContext));
    QCOMPARE(filterContext.outData, filterContext.inData);

    script = Script(
        {"// @id = korvel.filter.import.ubs", "function exec( inData) { return \"I'm lucky\";}"});
    // No clearing is needed before this run: outData still holds "Testo di prova", which differs
    // from the text expected now.
    QVERIFY(ScriptFilter(script, "").Esegui(filterContext));
    QCOMPARE(filterContext.outData, QStringLiteral("I'm lucky"));
    filterContext.outData.clear();
    QVERIFY(JsScriptFilter(script, "").Esegui(filterContext));
    QCOMPARE(filterContext.outData, QStringLiteral("I'm lucky"));
}

// A run can fail in three ways, all of which must make Esegui return false: an error raised by the
// engine itself, a returned string that begins with "@Error:", and an exception thrown by the
// script.
void TestScriptFilter::testEseguiErrori()
{
    struct Caso
    {
        const char *exec;
        // Part of the expected message, kept per engine because the wording differs: for the call
        // of a missing function one text is looked up as "test.xxxx", the other as just "xxxx".
        const char *messaggioScript; // on QtScript
        const char *messaggioJs;
    };
    const Caso casi[] = {
        {"function exec( inData) { var test = []; return test.xxxx();};", "test.xxxx", "xxxx"},
        {"function exec( inData) { return \"@Error: Errore xyz\";};", "Errore xyz", "Errore xyz"},
        {"function exec( inData) { throw new Error(\"Errore xyz\");};", "Errore xyz", "Errore xyz"},
    };
    for (const Caso &caso : casi) {
        for (const bool js : {false, true}) {
            FilterContext filterContext(nullptr, QString(), -1, QString());
            filterContext.inData = QStringLiteral("Testo di prova");
            const std::unique_ptr<ScriptFilter> scriptFilter =
                DaTesto(js, Script({"// @id = korvel.filter.import.ubs", caso.exec}));
            QVERIFY2(!scriptFilter->Esegui(filterContext), caso.exec);
            const QString atteso = uText(js ? caso.messaggioJs : caso.messaggioScript);
            const QString messaggio = scriptFilter->GetErrorMsg();
            // Searched for rather than compared, so whatever else an engine puts around the text
            // does not matter.
            QVERIFY2(messaggio.contains(atteso),
                     (Motore(js) + QStringLiteral(": ") + messaggio).toLatin1());
        }
    }
}

void TestScriptFilter::testEseguiRcc()
{
    const QString scriptFileName =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.include.rcc");
    QVERIFY(QFile::exists(scriptFileName));
    {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        ScriptFilter script(scriptFileName);
        QVERIFY2(script.Esegui(filterContext), Errore(script));
        QCOMPARE(filterContext.outData, uText(kTestoIncluso));
    }
    {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        JsScriptFilter jsScript(scriptFileName);
        QVERIFY2(jsScript.Esegui(filterContext), Errore(jsScript));
        QCOMPARE(filterContext.outData, uText(kTestoIncluso));
    }

    // A package cut in half and a package without main.js are not mounted
    // or not run: the filter says which file, and a run fails at once.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // The damaged copy has the same file name as the intact package but another folder, so the
    // message compared below must carry the full path to match.
    const QString meta = cartella.filePath(QStringLiteral("korvel.test.script.include.rcc"));
    {
        // The block closes both files before a filter opens the copy; otherwise the written half
        // could still sit in the buffer of QFile and not on disk.
        QFile intero(scriptFileName);
        QVERIFY(intero.open(QIODevice::ReadOnly));
        const QByteArray byte = intero.readAll();
        QFile tagliato(meta);
        QVERIFY(tagliato.open(QIODevice::WriteOnly));
        // QFile::write returns qint64 and QCOMPARE wants both sides of one type, hence the cast.
        // It also catches a short write, which would alter the case being tested.
        QCOMPARE(tagliato.write(byte.left(byte.size() / 2)), qint64(byte.size() / 2));
    }
    // This package holds scripts under other names, which testResourceRccFiles opens by their
    // inner path. Opened by its own path it has no script to offer.
    const QString senzaMain =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.resources.rcc");
    for (const QString &pacchetto : {meta, senzaMain}) {
        for (const bool js : {false, true}) {
            FilterContext filterContext(nullptr, QString(), -1, QString());
            const std::unique_ptr<ScriptFilter> rotto = DaFile(js, pacchetto);
            // The filter is already invalid after construction, with its message set, before any
            // run is tried. Esegui must then return false and leave the output untouched.
            QVERIFY(!rotto->IsValid());
            QCOMPARE(rotto->GetErrorMsg(), QStringLiteral("File not found: ") + pacchetto);
            QVERIFY(!rotto->Esegui(filterContext));
            QVERIFY(filterContext.outData.isEmpty());
        }
    }
}

void TestScriptFilter::testIncludiJs()
{
    EseguiFileSuEntrambi(QStringLiteral("unittest/scripts/korvel.test.script.include.js"));
    if (QTest::currentTestFailed())
        return;

    // A missing include fails the run with its name, before exec.
    const QString mancante =
        BaseTestDir() + QStringLiteral("unittest/scripts/korvel.test.script.include.missing.js");
    QVERIFY(QFile::exists(mancante));
    for (const bool js : {false, true}) {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        const std::unique_ptr<ScriptFilter> script = DaFile(js, mancante);
        // The filter is valid although its include is missing, because includes are resolved by
        // the run and not by the constructor.
        QVERIFY2(script->IsValid(), Errore(*script));
        QVERIFY(!script->Esegui(filterContext));
        const QString messaggio = script->GetErrorMsg();
        // The message is checked in two parts, its beginning and the file name, which leaves open
        // how the folder between them is written.
        QVERIFY2(messaggio.startsWith(QStringLiteral("File not found: ")), messaggio.toLatin1());
        QVERIFY2(messaggio.contains(QStringLiteral("korvel.test.script.include.absent.js")),
                 messaggio.toLatin1());
        QVERIFY(filterContext.outData.isEmpty());
    }
}

void TestScriptFilter::testMetodoIncludiJs()
{
    // Nothing follows the helper, so currentTestFailed need not be asked here or in the next
    // function.
    EseguiFileSuEntrambi(QStringLiteral("unittest/scripts/korvel.test.script.method.include.js"));
}

void TestScriptFilter::testMetodoIncludiJs2()
{
    EseguiFileSuEntrambi(QStringLiteral("unittest/scripts/korvel.test.script.method.include2.js"));
}

void TestScriptFilter::testParametriDefault()
{
    // An empty script shows the value each getter falls back to when the header has no such
    // attribute. Texts are empty, while formats, data source and task have real defaults.
    ScriptFilter scriptFilter{QString(), QString()};
    QCOMPARE(scriptFilter.GetApiVersion(), QString());
    QCOMPARE(scriptFilter.GetId(), QString());
    QCOMPARE(scriptFilter.GetDescrizione(), QString());
    // The getters return int, and QCOMPARE does not accept an enumerator against an int, hence the
    // casts here and below.
    QCOMPARE(scriptFilter.GetInputDataSource(), int(IFilter::INPUT_SOURCE_OPEN_FILE_DIALOG));
    QCOMPARE(scriptFilter.GetInputFileFilter(), QString());
    QCOMPARE(scriptFilter.GetInputFilePath(), QString());
    QCOMPARE(scriptFilter.GetInputFormat(), int(IFilter::INPUT_FORMAT_TEXT));
    QCOMPARE(scriptFilter.GetOutputFormat(), int(IFilter::OUTPUT_FORMAT_TABLE_HEADERS));
    QCOMPARE(scriptFilter.GetTask(), int(IFilter::TASK_APP_COMMAND));
    QCOMPARE(scriptFilter.GetExportFileName(), QString());
    QCOMPARE(scriptFilter.GetExportFileType(), QString());
}

void TestScriptFilter::testParametriDefiniti()
{
    // Several values end in blanks that must be trimmed, such as "Import filter " read as "Import
    // filter". Inner blanks and the double semicolon of the file filter must survive.
    const QString script =
        Script({"// @id = korvel.filter.import.ubs",
                "// @api = 1.3",
                "// @publisher = Trevasco SA ",
                "// @pubdate = 2013-11-22",
                "// @description = Import filter ",
                "// @task = import.transactions   ",
                "// @outputformat = transactions.simple",
                "// @inputdatasource = openfiledialog  ",
                "// @inputfilepath = http://www.example.org/data/company.ac2  ",
                "// @inputfilefilter = Text files (*.txt *.csv);;All files (*.*) ",
                "// @inputformat = text ",
                "// @exportfilename = Datev<Date>",
                "// @exportfiletype = txt",
                ""});
    ScriptFilter scriptFilter(script, QString());
    QCOMPARE(scriptFilter.GetId(), QStringLiteral("korvel.filter.import.ubs"));
    // The version is returned as written. It is above the application's 1.0, which does not matter
    // here: the check belongs to Esegui, and this function never runs the script.
    QCOMPARE(scriptFilter.GetApiVersion(), QStringLiteral("1.3"));
    QCOMPARE(scriptFilter.GetDescrizione(), QStringLiteral("Import filter"));
    QCOMPARE(scriptFilter.GetInputDataSource(), int(IFilter::INPUT_SOURCE_OPEN_FILE_DIALOG));
    QCOMPARE(scriptFilter.GetInputFileFilter(),
             QStringLiteral("Text files (*.txt *.csv);;All files (*.*)"));
    QCOMPARE(scriptFilter.GetInputFilePath(),
             QStringLiteral("http://www.example.org/data/company.ac2"));
    QCOMPARE(scriptFilter.GetInputFormat(), int(IFilter::INPUT_FORMAT_TEXT));
    QCOMPARE(scriptFilter.GetOutputFormat(), int(IFilter::OUTPUT_FORMAT_TRANSACTION_SIMPLE));
    QCOMPARE(scriptFilter.GetTask(), int(IFilter::TASK_IMPORT_TRANSACTIONS));
    // The <Date> mark in the name is replaced by the current day: on 22 November 2013
    // "Datev<Date>" would begin with "Datev20131122". Only the beginning is compared.
    QVERIFY(scriptFilter.GetExportFileName().startsWith(
        "Datev" + QDateTime::currentDateTime().toString("yyyyMMdd")));
    QCOMPARE(scriptFilter.GetExportFileType(), QStringLiteral("txt"));
}

void TestScriptFilter::testParametriLocale()
{
    // The program's language is set to German for this function, whatever
    // the machine's is; the module and the default locale come back after.
    LanguageDll *lingue = LanguageDll::Instance();
    LangModule *modulo = lingue->GetLangModuleProgramma();
    // A default-constructed QLocale takes over the current default, so this copy has to be made
    // before setDefault is called below.
    const QLocale locale;
    // A guard rather than closing lines, because a failing QCOMPARE returns at once and the German
    // language would stay on for later tests. The captures are by value, so they keep the state
    // found at the start.
    const auto ripristino = qScopeGuard([lingue, modulo, locale] {
        lingue->ImpostaLangModuleProgramma(modulo);
        QLocale::setDefault(locale);
    });
    lingue->SetLinguaProgramma(QStringLiteral("de"));
    // Both sources are set to German, so the code below comes out as "de" whichever of the two it
    // is taken from.
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));

    // The code as the filter takes it: from the program's language module,
    // else from the default locale.
    const LangModule *programma = lingue->GetLangModuleProgramma();
    // A module equal to the default one does not count as a choice of language. The name is cut to
    // two letters, so "de_CH" becomes "de".
    const QString lang = programma && programma != lingue->GetLangModuleDefault()
                             ? programma->Locale().name().left(2)
                             : QLocale().name().left(2);
    QCOMPARE(lang, QStringLiteral("de"));

    // The localised line comes after the plain one for the description and before it for the file
    // filter, so it must win by its suffix and not by its position. The suffix zz matches no
    // language in use here.
    QString script = Script({"// @description = xxx ",
                             "// @description.zz = ttt",
                             "// @description.%lang = aaa ",
                             "// @inputfilefilter.%lang = bbb ",
                             "// @inputfilefilter = yyy "});
    script.replace(QStringLiteral("%lang"), lang);
    ScriptFilter scriptFilter(script, QString());
    QCOMPARE(scriptFilter.GetDescrizione(), QStringLiteral("aaa"));
    QCOMPARE(scriptFilter.GetInputFileFilter(), QStringLiteral("bbb"));
    // Another language's attribute has no effect.
    ScriptFilter altraLingua(Script({"// @description.it = iii", "// @description = xxx "}),
                             QString());
    QCOMPARE(altraLingua.GetDescrizione(), QStringLiteral("xxx"));
}

void TestScriptFilter::testResourceRccFiles()
{
    const QString baseTestDir = BaseTestDir();
    QVERIFY(QFile::exists(baseTestDir + "unittest/scripts/korvel.test.script.resources.rcc"));

    // The path goes on past the package file as if that were a folder; the part after
    // "resources.rcc/" names the script inside it.
    QString scriptFileName = baseTestDir
                             + "unittest/scripts/korvel.test.script.resources.rcc/"
                               "korvel.test.script.resources.script1.js";
    ScriptFilter script(scriptFileName);
    QVERIFY2(script.IsValid(), Errore(script));
    QCOMPARE(script.GetId(), QStringLiteral("korvel.test.script.resources.script1.js"));
    JsScriptFilter jsScript(scriptFileName);
    QVERIFY2(jsScript.IsValid(), Errore(jsScript));
    QCOMPARE(jsScript.GetId(), QStringLiteral("korvel.test.script.resources.script1.js"));

    // The package stays mounted by the filters above while these mount it too.
    scriptFileName = baseTestDir
                     + "unittest/scripts/korvel.test.script.resources.rcc/"
                       "korvel.test.script.resources.script2.js";
    ScriptFilter script2(scriptFileName);
    QVERIFY2(script2.IsValid(), Errore(script2));
    QCOMPARE(script2.GetId(), QStringLiteral("korvel.test.script.resources.script2.js"));
    JsScriptFilter jsScript2(scriptFileName);
    QVERIFY2(jsScript2.IsValid(), Errore(jsScript2));
    QCOMPARE(jsScript2.GetId(), QStringLiteral("korvel.test.script.resources.script2.js"));

    // An inner path that climbs out of its package names no script: neither
    // a package beside it nor the mount root of another package in use.
    const QString include = baseTestDir + "unittest/scripts/korvel.test.script.include.rcc";
    // Kept alive until the end of the function, so that this package is in use while the paths
    // below try to reach into it.
    ScriptFilter altro(include);
    QVERIFY2(altro.IsValid(), Errore(altro));
    const QString pacchetto = baseTestDir + "unittest/scripts/korvel.test.script.resources.rcc";
    // The first path steps from the package to its neighbour on disk. The second uses the last
    // segment of the other package's mount root: for a root ending in "/abc" it is
    // "resources.rcc/../abc/main.js".
    for (const QString &fuori :
         {pacchetto + "/../korvel.test.script.include.rcc/main.js",
          pacchetto + "/../" + ScriptFilter::RadicePacchetto(include).section('/', -1)
              + "/main.js"}) {
        for (const bool js : {false, true}) {
            const std::unique_ptr<ScriptFilter> uscita = DaFile(js, fuori);
            QVERIFY2(!uscita->IsValid(), qPrintable(fuori));
            // An empty text shows that nothing was read, beyond the filter being invalid. The
            // message repeats the path as given, with its ".." still in it.
            QVERIFY(uscita->GetScriptText().isEmpty());
            QCOMPARE(uscita->GetErrorMsg(), QStringLiteral("File not found: ") + fuori);
        }
    }
}

void TestScriptFilter::testResourceXkpaFiles()
{
    const QString baseTestDir = BaseTestDir();
    QString scriptFileName =
        baseTestDir + "unittest/scripts/korvel.test.script.resources.script.xkpa";
    QVERIFY(QFile::exists(scriptFileName));
    // The same extension is used for two kinds of file. This one yields a script when opened by
    // its own path, while the one below is a container whose scripts need an inner path.
    ScriptFilter script(scriptFileName);
    QVERIFY2(script.IsValid(), Errore(script));
    QCOMPARE(script.GetId(), QStringLiteral("korvel.test.script.resources.script.xkpa"));
    JsScriptFilter jsScript(scriptFileName);
    QVERIFY2(jsScript.IsValid(), Errore(jsScript));
    QCOMPARE(jsScript.GetId(), QStringLiteral("korvel.test.script.resources.script.xkpa"));

    // Checked first, so that the cases expected to be invalid below cannot pass merely because the
    // package is absent.
    QVERIFY(QFile::exists(baseTestDir + "unittest/scripts/korvel.test.script.resources.xkpa"));

    struct Caso
    {
        const char *percorso;
        const char *id; // empty: not valid
    };
    const Caso casi[] = {
        {"unittest/scripts/korvel.test.script.resources.xkpa/"
         "korvel.test.script.resources.script1.js",
         "korvel.test.script.resources.script1.js"},
        {"unittest/scripts/korvel.test.script.resources.xkpa/"
         "korvel.test.script.resources.script2.js",
         "korvel.test.script.resources.script2.js"},
        // No main.js with an id.
        {"unittest/scripts/korvel.test.script.resources.xkpa", ""},
        // Not in the package.
        {"unittest/scripts/korvel.test.script.resources.xkpa/"
         "korvel.test.script.resources.script3.js",
         ""},
    };
    for (const Caso &caso : casi) {
        for (const bool js : {false, true}) {
            const std::unique_ptr<ScriptFilter> filtro =
                DaFile(js, baseTestDir + QString::fromLatin1(caso.percorso));
            const QString id = QString::fromLatin1(caso.id);
            // One comparison serves both outcomes: a case with an id must be valid, one without
            // must not. For the latter the next check also demands that GetId stays empty.
            QVERIFY2(filtro->IsValid() == !id.isEmpty(),
                     (Motore(js) + QStringLiteral(" ") + caso.percorso).toLatin1());
            QCOMPARE(filtro->GetId(), id);
        }
    }
}

void TestScriptFilter::testTimeout()
{
    // Each case runs on both engines one after the other, so this function takes at least four
    // times the default limit plus 8 seconds.
    struct Caso
    {
        const char *inData;
        const char *script;
        bool riuscita;
        // For a stopped script this is the limit itself, which proves it was not cut off early;
        // for the last case it is the time the script loops by its own clock.
        int minimoMs;  // the run takes at least this long
        int massimoMs; // and ends well before the 60 s ceiling
    };
    // The first script loops while it is being loaded and never gets to define exec, the second
    // inside exec: the limit must cover both phases. The third can show that -1 lifts the limit
    // only while kTimeOutPredefinitoMs is below its 4000 ms. It returns nothing from exec and
    // still counts as a success.
    const Caso casi[] = {
        {"Timeout in script",
         "while (true) {;}",
         false,
         ScriptFilter::kTimeOutPredefinitoMs,
         30000},
        {"Timeout in exec()",
         "function exec( inData) { while (true) {;}}",
         false,
         ScriptFilter::kTimeOutPredefinitoMs,
         30000},
        {"Time out disabled, script self aborted after 4 s",
         "// @timeout = -1\n"
         "function exec( inData) { \n"
         "   var startTime = new Date();\n"
         "   while (true) {\n"
         "      var currentTime = new Date();\n"
         "      if ((currentTime - startTime) > 4000)\n"
         "         break;\n"
         "   }\n"
         "}",
         true,
         4000,
         30000},
    };
    for (const Caso &caso : casi) {
        for (const bool js : {false, true}) {
            FilterContext filterContext(nullptr, QString(), -1, QString());
            filterContext.inData = uText(caso.inData);
            const std::unique_ptr<ScriptFilter> filtro = DaTesto(js, uText(caso.script));
            // Started after the filter is built, so the measured time covers Esegui and nothing
            // else.
            QElapsedTimer tempo;
            tempo.start();
            const bool riuscita = filtro->Esegui(filterContext);
            const qint64 ms = tempo.elapsed();
            qInfo("%s, %s: %lld ms", caso.inData, qPrintable(Motore(js)), ms);
            QVERIFY2(riuscita == caso.riuscita,
                     (Motore(js) + QStringLiteral(" ") + caso.inData + QStringLiteral(": ")
                      + filtro->GetErrorMsg())
                         .toLatin1());
            // The exact message separates a stop by the limit from any other failure, which would
            // also make Esegui return false.
            if (!caso.riuscita)
                QCOMPARE(filtro->GetErrorMsg(), QStringLiteral("Script aborted by timeout"));
            QVERIFY2(ms >= caso.minimoMs && ms < caso.massimoMs, QByteArray::number(ms));
        }
    }
}

// QtTest calls this after each test function, failed ones included, so changed international
// settings do not reach the next one.
void TestScriptFilter::cleanup()
{
    if (ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared())
        impostazioni->SetFromSystem();
}
