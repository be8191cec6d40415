/*
 * Checks how a script's comment header is read into attributes, how its encodings, messages and
 * run context behave, and how scripts load from plain files and from packages built with Qt's rcc.
 * The header cases form a table: each row pairs a script text with a reader that turns the result
 * into a string, and one parameterised test compares the strings. The package tests share files
 * that are built once per suite and kept as static paths. They open those files by path and look
 * for the mounted contents in Qt's resource system, so the lifetime of each filter object matters
 * there.
 */
#include "korapp/filtri/scriptfilter.h"

#include "base/file/fileproviderkorvel.h"
#include "base/services/waittool.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/scriptmsg.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QScriptEngine>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Creates missing parent folders first, because opening a file for writing does not make them. A
// failed ASSERT_TRUE leaves just this helper, so the failure is recorded while the calling code
// goes on. WriteOnly truncates a file that is already there.
void Scrivi(const QString &nome, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(nome).path());
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << nome.toStdString();
    file.write(dati);
}

// --- Attribute header ---

struct CasoHeader
{
    // Becomes part of the test's name, so it has to be unique within the table.
    const char *nome;
    const char *script;
    // Reduces whatever a row looks at, be it a number, a text or a list, to one QString, so that a
    // single comparison serves every row.
    std::function<QString(const ScriptFilter &)> leggi;
    const char *atteso;
};

QString Numero(int n)
{
    return QString::number(n);
}

// Joins the code returned by VerificaDocType and the entries it put in the list. For
// "100.*;;110.100" the row expects "0 100.0.100 110.100.100": code 0, then two entries. The empty
// item between the semicolons adds nothing, and the star shows up as number 0.
QString Tipi(const ScriptFilter &f)
{
    QList<TipoFileApp> tipi;
    // This call also fills tipi, so it has to come before the loop that reads the list.
    QStringList testi{QString::number(f.VerificaDocType(tipi))};
    for (const TipoFileApp &t : tipi)
        testi << QStringLiteral("%1.%2.%3").arg(t.gruppo).arg(t.numero).arg(t.versione);
    return testi.join(QLatin1Char(' '));
}

class Header : public ::testing::TestWithParam<CasoHeader>
{
protected:
    // The user-interface language is German for these cases.
    Header() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~Header() override { QLocale::setDefault(m_locale); }
    // Constructed before the constructor's body runs, so it holds the default locale from before
    // the switch to German. The default is shared by the whole process; putting it back keeps
    // German out of the tests that follow.
    QLocale m_locale;
};

// The two-argument constructor takes the script's text, so no file is needed here. The package
// tests use the one-argument form, which takes a path.
TEST_P(Header, reads_the_attribute_without_running_the_script)
{
    const ScriptFilter filtro(QString::fromUtf8(GetParam().script), QStringLiteral("app.js"));
    EXPECT_EQ(GetParam().leggi(filtro), QString::fromUtf8(GetParam().atteso));
}

// Tasks are compared as numbers: import.transactions gives 32, and a header without a task gives
// 65536, the flag that the TaskNames test knows as app.command.
const auto kTask = [](const ScriptFilter &f) {
    return Numero(f.GetTask());
};
const auto kDescrizione = [](const ScriptFilter &f) {
    return f.GetDescrizione();
};
// The rows expect 2000 when the attribute is absent, the number itself when it parses, -1
// included, and 0 when the text is not a number.
const auto kTimeout = [](const ScriptFilter &f) {
    return Numero(f.GetTimeout());
};
const auto kId = [](const ScriptFilter &f) {
    return f.GetId();
};

// The rows fix the parsing rules. Values are trimmed but keep their case: "Import.transactions"
// gives 1 instead of 32. A name must match as a whole, so "@tasks" leaves the task at its default.
// With German set, "@description.de" wins over the plain attribute, and without it the plain one
// is used, not the ".zz" one. Of two equal names the first counts. A blank value ends with its
// line: "@api = " stays empty and does not swallow the "@id" below it. The marker may also follow
// code on the same line.
const CasoHeader kHeader[] = {
    {"task_with_trailing_blanks", "// @task = import.transactions   \n", kTask, "32"},
    {"task_capitalised", "// @task = Import.transactions\n", kTask, "1"},
    {"task_import_file_is_never_parsed", "// @task = import.file\n", kTask, "1"},
    {"task_longer_name_is_not_task", "// @tasks = export.file\n", kTask, "65536"},
    {"description_in_the_language",
     "// @description = xxx \n// @description.zz = ttt\n// @description.de = aaa \n",
     kDescrizione,
     "aaa"},
    {"description_without_the_language",
     "// @description = xxx \n// @description.zz = ttt\n",
     kDescrizione,
     "xxx"},
    {"file_filter_in_the_language",
     "// @inputfilefilter.de = bbb \n// @inputfilefilter = yyy \n",
     [](const ScriptFilter &f) { return f.GetInputFileFilter(); },
     "bbb"},
    {"defaults",
     "// @id = x\n",
     [](const ScriptFilter &f) {
         // These defaults, 2, 0 and 1 for the formats and the data source, differ from the 3, 1
         // and 0 of the next row, so that row cannot pass on defaults alone.
         return QStringLiteral("%1 %2 %3 %4")
             .arg(f.GetOutputFormat())
             .arg(f.GetInputFormat())
             .arg(f.GetInputDataSource())
             .arg(f.GetTask());
     },
     "2 0 1 65536"},
    {"mapped_values",
     "// @outputformat = transactions.simple\n// @inputformat = ac2\n"
     "// @inputdatasource = none\n",
     [](const ScriptFilter &f) {
         return QStringLiteral("%1 %2 %3")
             .arg(f.GetOutputFormat())
             .arg(f.GetInputFormat())
             .arg(f.GetInputDataSource());
     },
     "3 1 0"},
    {"timeout_not_a_number", "// @timeout = soon\n", kTimeout, "0"},
    {"timeout_none", "// @timeout = -1\n", kTimeout, "-1"},
    {"timeout_missing", "// @id = x\n", kTimeout, "2000"},
    {"export_name_without_date",
     "// @exportfilename = Datev\n",
     [](const ScriptFilter &f) { return f.GetExportFileName(); },
     "Datev"},
    {"doctype_star", "// @doctype = *\n", Tipi, "0"},
    {"doctype_without_equals", "// @doctype \n", Tipi, "0"},
    {"doctype_missing", "// @id = x\n", Tipi, "2"},
    {"doctype_nodocument", "// @doctype = nodocument\n", Tipi, "1"},
    {"doctype_list", "// @doctype = 100.*;;110.100\n", Tipi, "0 100.0.100 110.100.100"},
    {"doctype_star_empties_the_list", "// @doctype = 100.*;*.*;110.100\n", Tipi, "0"},
    {"two_ids_first_wins", "// @id = first\n// @id = second\n", kId, "first"},
    {"code_before_the_marker", "var a = 1; //@id= inline \n", kId, "inline"},
    {"blank_value_is_empty",
     "// @api = \n// @id = x\n",
     [](const ScriptFilter &f) { return f.GetApiVersion() + QLatin1Char('|') + f.GetId(); },
     "|x"},
    {"includes_with_and_without_equals",
     "// @includejs = a.js\n// @includejs b.js\n// @includejs =\n",
     [](const ScriptFilter &f) {
         // The equals sign is optional before a value, and one with nothing behind it still adds
         // an empty entry, hence the closing bar in "a.js|b.js|".
         return f.GetAttributoList(QStringLiteral("includejs")).join('|');
     },
     "a.js|b.js|"},
    {"doc_properties_keep_empty_items",
     "// @docproperties = a;;b \n",
     [](const ScriptFilter &f) {
         // Sorting makes the result independent of the container's order. The empty item of "a;;b"
         // is kept and sorts first, which gives "|a|b".
         QStringList voci = f.GetDocProperties().values();
         voci.sort();
         return voci.join('|');
     },
     "|a|b"},
    {"empty_name_never_matches",
     "// @ = x\n",
     [](const ScriptFilter &f) {
         // A false result prints as 0 and the attribute adds an empty text. "0" therefore means
         // that an empty name finds nothing, even though the header has the line "@ = x".
         return QString::number(f.HasAttributo(QString())) + f.GetAttributo(QString());
     },
     "0"},
    {"info_list_without_date",
     "// @id = x\n",
     [](const ScriptFilter &f) { return f.GetInfoList().join('|'); },
     "Publication date: "},
};

// ValuesIn turns each row of the array into a test of its own, and the pointer to the name field
// tells NomiCasi what to call it.
INSTANTIATE_TEST_SUITE_P(Casi,
                         Header,
                         ::testing::ValuesIn(kHeader),
                         korvel::NomiCasi(&CasoHeader::nome));

TEST(HeaderData, export_name_takes_the_date_and_info_the_publication_date)
{
    const ScriptFilter filtro(
        QStringLiteral("// @exportfilename = Datev<Date>\n// @pubdate = 2017-12-31\n"), QString());
    // The <Date> marker is replaced by the current day: on 31 December 2017 "Datev<Date>" would
    // begin with "Datev20171231". Just the beginning is compared, so anything after the date is
    // left open.
    EXPECT_TRUE(filtro.GetExportFileName().startsWith(
        QStringLiteral("Datev") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))))
        << filtro.GetExportFileName().toStdString();
    // The date is written in the short form of the system locale, which QLocale::setDefault does
    // not change. Without a publication date the label stays with nothing behind it, as the last
    // row of the table expects.
    EXPECT_EQ(filtro.GetInfoList(),
              QStringList{
                  QStringLiteral("Publication date: %1")
                      .arg(QLocale::system().toString(QDate(2017, 12, 31), QLocale::ShortFormat))});
    EXPECT_EQ(ScriptFilter::GetIncludeList(QStringLiteral("// @includejs x.js\n// @includejs=y\n")),
              (QStringList{"x.js", "y"}));
}

TEST(TaskNames, single_flags_masks_and_descriptions)
{
    EXPECT_EQ(IFilter::GetTaskName(256), "import.file");
    EXPECT_EQ(IFilter::GetTaskName(65536), "app.command");
    // 3 is two bits, 2 and 1, and a combined mask has no single name. 1 is a single bit but has no
    // name either, so both give an empty text.
    EXPECT_EQ(IFilter::GetTaskName(3), "");
    EXPECT_EQ(IFilter::GetTaskName(1), "");
    // The plural form splits the mask and joins the names with a comma. The order is part of the
    // expectation: import.rows stands before export.file, so the names are not sorted
    // alphabetically.
    EXPECT_EQ(IFilter::GetTaskNames(65536 | 512 | 4), "app.command, import.rows, export.file");
    EXPECT_EQ(
        IFilter::GetTaskDescriptions(65536 | 128 | 32768),
        "Application command, Import VAT Codes, Report script for customer payment reminders");
}

// Null pointers are valid arguments and sort before a real filter. Each pair is checked in both
// directions, because a sort needs an order that does not answer true both ways.
TEST(LessByDescription, nulls_first_then_by_description)
{
    const ScriptFilter a(QStringLiteral("// @description = Alpha\n"), QString());
    const ScriptFilter b(QStringLiteral("// @description = beta\n"), QString());
    EXPECT_TRUE(IFilter::LessByDescription(nullptr, &a));
    EXPECT_FALSE(IFilter::LessByDescription(&a, nullptr));
    EXPECT_TRUE(IFilter::LessByDescription(&a, &b));
    EXPECT_FALSE(IFilter::LessByDescription(&b, &a));
}

// --- Encodings ---

TEST(Encodings, output_and_input_follow_the_header)
{
    const QString testo = QStringLiteral("Testo \u00e9\u00fc\u00e8");
    const QByteArray latin1 = testo.toLatin1();
    const QByteArray utf8 = testo.toUtf8();
    const struct
    {
        const char *header;
        QByteArray codificato;
        QByteArray letto1;
        QByteArray letto2;
    } casi[] = {
        {"// @outputencoding = latin1\n", latin1, utf8, latin1},
        {"// @outputencoding = utf-8\n", utf8, utf8, latin1},
        {"// @id = x\n", utf8, utf8, latin1},
        {"// @encoding = no-such-codec\n", utf8, utf8, latin1},
    };
    for (const auto &caso : casi) {
        ScriptFilter filtro(QString::fromLatin1(caso.header), QString());
        // Text is written as UTF-8 when the header names no encoding or one that no codec answers
        // to, as the last two rows expect.
        EXPECT_EQ(filtro.Codifica(testo), caso.codificato) << caso.header;
        // Without an input encoding both forms decode.
        EXPECT_EQ(filtro.Decodifica(&caso.letto1), testo) << caso.header;
        // The Latin-1 bytes E9 FC E8 are not valid UTF-8, so reading them as UTF-8 would not give
        // the text back. The first row also shows that an output encoding does not decide how
        // input is read.
        EXPECT_EQ(filtro.Decodifica(&caso.letto2), testo) << caso.header;
    }
    ScriptFilter utf(QStringLiteral("// @inputencoding = utf-8\n"), QString());
    EXPECT_EQ(utf.Decodifica(&utf8), testo);
    ScriptFilter lat(QStringLiteral("// @inputencoding = latin1\n"), QString());
    EXPECT_EQ(lat.Decodifica(&latin1), testo);
    // A null byte array and a null pointer are both accepted and compare equal to an empty text.
    const QByteArray nullo;
    EXPECT_EQ(lat.Decodifica(&nullo), QString());
    EXPECT_EQ(lat.Decodifica(nullptr), QString());
}

// --- Messages ---

TEST(ScriptMessages, tables_flags_and_formats)
{
    // The user's abort is a message but not an error, unlike ids 1 to 10. Ids 11 and 19, the first
    // after the ranges looped over here, give an empty message, and 11 still has its context name.
    EXPECT_FALSE(ScriptMsg(ScriptMsg::SCRIPT_ABORTED_BY_USER).IsErrore());
    for (int id = 1; id <= 10; ++id)
        EXPECT_TRUE(ScriptMsg(id).IsErrore()) << id;
    for (int id = 0; id <= 18; ++id)
        EXPECT_TRUE(JsScriptMsg(id).IsErrore()) << id;
    EXPECT_TRUE(ScriptMsg(11).IsEmpty());
    EXPECT_TRUE(JsScriptMsg(19).IsEmpty());
    EXPECT_STREQ(ScriptMsg(11).GetContext(), "ScriptMsg");
    EXPECT_EQ(ScriptMsg(ScriptMsg::SECURITY_ERROR_QML_OUTSIDE_RESOURCE).GetHelpId(),
              "ScriptMsg::SECURITY_ERROR_QML_OUTSIDE_RESOURCE");
    TextMsgBase api = ScriptMsg(ScriptMsg::ERROR_SCRIPT_API_VERSION);
    // Each Arg call fills the next placeholder, so the order of the calls decides where a text
    // lands: "1.0" is the required version, "0.9" the application's.
    EXPECT_EQ(api.Arg("1.0").Arg("0.9").GetText(),
              "Script requires API version 1.0.\nApplication API Version is 0.9.");
    TextMsgBase riga = ScriptText(ScriptText::LINE_NUMBER);
    EXPECT_EQ(riga.ArgNumber(4).GetText(), "Line: 4");

    QScriptEngine engine;
    const QScriptValue errore = engine.evaluate(QStringLiteral("1;\n\n\nthrow new Error('x');"));
    // An empty file name selects the short form; with a name the text carries the file and the
    // line.
    EXPECT_EQ(JsScriptMsg::FromScriptError(errore, QString()).GetText(), "Error: x line 4");
    EXPECT_EQ(JsScriptMsg::FromScriptError(errore, QStringLiteral("a.js")).GetText(),
              "Error: x File:\"a.js\" Line: 4");
    // Not an Error: the placeholders stay.
    EXPECT_EQ(JsScriptMsg::FromScriptError(QScriptValue(3), QString()).GetText(), "%1 line %2");
}

// --- Run context ---

TEST(FilterContext, defaults_and_copies)
{
    // The row number also seeds the selection: -1 leaves top and bottom at -1, and row 3 further
    // down gives 3 for both.
    const FilterContext vuoto(nullptr, QString(), -1, QString());
    EXPECT_EQ(vuoto.rowNr, -1);
    EXPECT_EQ(vuoto.selectionTop, -1);
    EXPECT_EQ(vuoto.selectionBottom, -1);
    EXPECT_EQ(vuoto.testLogger, nullptr);
    EXPECT_EQ(vuoto.jsTestLogger, nullptr);
    EXPECT_EQ(vuoto.inputDocument, nullptr);

    // Any QObject will do as logger, since just its address is compared.
    QObject logger;
    FilterContext primo(QStringLiteral("in"),
                        nullptr,
                        QStringLiteral("Accounts"),
                        3,
                        QStringLiteral("Description"));
    primo.testLogger = &logger;
    primo.outData = QStringLiteral("out");
    EXPECT_EQ(primo.selectionTop, 3);
    EXPECT_EQ(primo.selectionBottom, 3);
    FilterContext copia(primo);
    EXPECT_EQ(copia.testLogger, &logger);
    EXPECT_EQ(copia.inData, "in");
    EXPECT_EQ(copia.tableName, "Accounts");
    // The copy shares the logger's pointer but has its own output text, so this change must not
    // show in the original.
    copia.outData = QStringLiteral("changed");
    EXPECT_EQ(primo.outData, "out");
}

// --- Packages ---

class Pacchetti : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so rcc is not started again for each test. The
    // sources must be on disk before Compila is called, because rcc reads them through the .qrc
    // file. The tests share the results and must leave them unchanged.
    static void SetUpTestSuite()
    {
        s_cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("pacchetti"));
        // Clears what an earlier run may have left. QFile::copy does not overwrite, so an old
        // pkg.xkpa would otherwise keep its former contents.
        QDir(s_cartella).removeRecursively();
        const QString sorgente = s_cartella + QStringLiteral("/src");
        Scrivi(
            sorgente + QStringLiteral("/main.js"),
            QStringLiteral("// @id = pkg.main\n// @description = Description \u00e9\u00e4\u00e8\n"
                           "// @includejs = sub/lib.js\n"
                           "function exec(inData) { return fromLib + ':' + fromSub; }\n")
                .toUtf8());
        Scrivi(sorgente + QStringLiteral("/second.js"), "// @id = pkg.second\n");
        // lib.js names "other.js" without a folder although the file lies in sub, so the include
        // has to be resolved from the folder of the including script and not from the root.
        Scrivi(sorgente + QStringLiteral("/sub/lib.js"),
               "// @includejs = other.js\nvar fromLib = 'lib';\n");
        Scrivi(sorgente + QStringLiteral("/sub/other.js"), "var fromSub = 'sub';\n");
        Scrivi(sorgente + QStringLiteral("/pkg.qrc"),
               "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>"
               "<file>main.js</file><file>second.js</file><file>sub/lib.js</file>"
               "<file>sub/other.js</file></qresource></RCC>\n");
        s_rcc = Compila(sorgente + QStringLiteral("/pkg.qrc"), QStringLiteral("pkg.rcc"));

        const QString altra = s_cartella + QStringLiteral("/altra");
        // This package has a main.js too. The id tells the two apart, so reading the wrong one
        // would show.
        Scrivi(altra + QStringLiteral("/main.js"), "// @id = other.secret\n");
        Scrivi(altra + QStringLiteral("/altra.qrc"),
               "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource><file>main.js</file>"
               "</qresource></RCC>\n");
        s_altro = Compila(altra + QStringLiteral("/altra.qrc"), QStringLiteral("altra.rcc"));
        s_xkpa = s_cartella + QStringLiteral("/pkg.xkpa");
        QFile::copy(s_rcc, s_xkpa);
        Scrivi(s_cartella + QStringLiteral("/plain.js"),
               QStringLiteral("// @id = plain\n// @description = Description \u00e9\u00e4\u00e8\n")
                   .toUtf8());
        // Has the package extension but holds plain script text, for the case where the contents
        // decide how the file is read.
        Scrivi(s_cartella + QStringLiteral("/script.xkpa"), "// @id = not.a.package\n");
    }

    // Uses EXPECT_EQ because GoogleTest's fatal assertions do not compile in a function that
    // returns a value. The path is returned even when rcc fails, which is why the first package
    // test asserts that the file is there.
    static QString Compila(const QString &qrc, const QString &nome)
    {
        const QString rcc =
            QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
        const QString uscita = s_cartella + QLatin1Char('/') + nome;
        const korvel::EsitoProcesso esito =
            korvel::Esegui(rcc, {QStringLiteral("-binary"), qrc, QStringLiteral("-o"), uscita});
        EXPECT_EQ(esito.codice, 0) << esito.errori.toStdString();
        return uscita;
    }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static QString s_cartella;
    static QString s_rcc;
    static QString s_altro;
    static QString s_xkpa;
};

QString Pacchetti::s_cartella;
QString Pacchetti::s_rcc;
QString Pacchetti::s_altro;
QString Pacchetti::s_xkpa;

TEST_F(Pacchetti, package_main_script_reads_like_the_plain_file)
{
    ASSERT_TRUE(QFileInfo(s_rcc).isFile());
    const ScriptFilter pacchetto(s_rcc);
    const ScriptFilter semplice(s_cartella + QStringLiteral("/plain.js"));
    EXPECT_TRUE(pacchetto.IsValid()) << pacchetto.GetErrorMsg().toStdString();
    EXPECT_EQ(pacchetto.GetDescrizione(), QStringLiteral("Description \u00e9\u00e4\u00e8"));
    EXPECT_EQ(pacchetto.GetDescrizione(), semplice.GetDescrizione());
    // For a package the script path is the root under which it is mounted; for a plain file it is
    // the folder the file lies in.
    EXPECT_EQ(pacchetto.GetScriptPath(), ScriptFilter::RadicePacchetto(s_rcc));
    EXPECT_EQ(semplice.GetScriptPath(), s_cartella);
}

TEST_F(Pacchetti, inner_scripts_and_the_xkpa_form)
{
    const struct
    {
        QString nome;
        QString id;
        QString radice;
    } casi[] = {
        {s_rcc + QStringLiteral("/main.js"),
         QStringLiteral("pkg.main"),
         ScriptFilter::RadicePacchetto(s_rcc)},
        {s_rcc + QStringLiteral("/second.js"),
         QStringLiteral("pkg.second"),
         ScriptFilter::RadicePacchetto(s_rcc)},
        {s_rcc + QStringLiteral("/missing.js"), QString(), ScriptFilter::RadicePacchetto(s_rcc)},
        {s_xkpa, QStringLiteral("pkg.main"), ScriptFilter::RadicePacchetto(s_xkpa)},
        {s_xkpa + QStringLiteral("/second.js"),
         QStringLiteral("pkg.second"),
         ScriptFilter::RadicePacchetto(s_xkpa)},
        // Not a compiled resource file: read as a script.
        {s_cartella + QStringLiteral("/script.xkpa"), QStringLiteral("not.a.package"), s_cartella},
    };
    for (const auto &caso : casi) {
        const ScriptFilter filtro(caso.nome);
        EXPECT_EQ(filtro.GetId(), caso.id) << caso.nome.toStdString();
        // An empty id marks the row whose script is missing, so one column serves both checks.
        // That filter still reports the root of its package.
        EXPECT_EQ(filtro.IsValid(), !caso.id.isEmpty()) << caso.nome.toStdString();
        EXPECT_EQ(filtro.GetScriptPath(), caso.radice) << caso.nome.toStdString();
    }
    const ScriptFilter mancante(s_rcc + QStringLiteral("/missing.js"));
    // The message quotes the path as the caller gave it, not the place where the package is
    // mounted.
    EXPECT_EQ(mancante.GetErrorMsg(), QStringLiteral("File not found: %1/missing.js").arg(s_rcc));
}

TEST_F(Pacchetti, inner_path_stays_below_its_root)
{
    // Stays alive to the end of the test, which keeps the other package mounted. The refusals
    // below therefore cannot come from its main.js being absent.
    const ScriptFilter altro(s_altro);
    ASSERT_EQ(altro.GetId(), "other.secret");
    // A negative index counts from the end, so this is the last folder name of the other package's
    // root.
    const QString md5 = ScriptFilter::RadicePacchetto(s_altro).section(QLatin1Char('/'), -1);
    const QString nome = s_rcc + QStringLiteral("/../") + md5 + QStringLiteral("/main.js");
    const ScriptFilter fuori(nome);
    EXPECT_FALSE(fuori.IsValid());
    EXPECT_EQ(fuori.GetErrorMsg(), QStringLiteral("File not found: %1").arg(nome));

    // Nor do the locations of a run of the package reach the other one.
    const ScriptFilter filtro(s_rcc);
    FileProviderKorvel provider;
    provider.SetScriptPath(filtro.GetScriptPath());
    ASSERT_EQ(provider.GetHostPath(QStringLiteral("script")), filtro.GetScriptPath());
    // The caller owns the returned device. A script of the package itself must open first;
    // otherwise the null results below could mean that the provider reads nothing at all.
    std::unique_ptr<QIODevice> proprio(provider.GetDevice(QStringLiteral("second.js")));
    EXPECT_NE(proprio, nullptr) << provider.GetErrorString().toStdString();
    const QString relativo = QStringLiteral("../") + md5 + QStringLiteral("/main.js");
    EXPECT_EQ(provider.GetDevice(relativo), nullptr);
    EXPECT_EQ(provider.GetErrorString(), "Access denied");
    // The same target in absolute form. The refusal now quotes the path, whereas the relative form
    // gives the bare text.
    const QString assoluto = filtro.GetScriptPath() + QLatin1Char('/') + relativo;
    EXPECT_EQ(provider.GetDevice(assoluto), nullptr);
    EXPECT_EQ(provider.GetErrorString(), QStringLiteral("Access denied '%1'").arg(assoluto));
    const QString programma = QStringLiteral(":/korvel/korapp/filtri/scriptdataconv.js");
    // mid(1) drops the leading colon so that the resource path can be appended after climbing two
    // folders up from the package's root.
    EXPECT_EQ(
        provider.GetDevice(filtro.GetScriptPath() + QStringLiteral("/../..") + programma.mid(1)),
        nullptr);
}

TEST_F(Pacchetti, includes_resolve_inside_the_package_and_a_dead_filter_unmounts_it)
{
    // The root can be asked for before a filter exists and is still needed after the last one is
    // gone.
    const QString radice = ScriptFilter::RadicePacchetto(s_rcc);
    {
        // Held by pointer so that the original can be destroyed while its copy lives on.
        auto filtro = std::make_unique<ScriptFilter>(s_rcc);
        ScriptFilter copia(*filtro);
        FilterContext contesto;
        EXPECT_TRUE(filtro->Esegui(contesto)) << filtro->GetErrorMsg().toStdString();
        // "lib" comes from the included script and "sub" from the one that script includes, so
        // both levels must have been loaded.
        EXPECT_EQ(contesto.outData, "lib:sub");
        // The copy holds its own mount.
        filtro.reset();
        EXPECT_TRUE(QFile::exists(radice + QStringLiteral("/main.js")));
        EXPECT_TRUE(copia.Esegui(contesto)) << copia.GetErrorMsg().toStdString();
    }
    // The block's end destroyed the copy, the last holder of this mount, so the file must be gone
    // from the resource system.
    EXPECT_FALSE(QFile::exists(radice + QStringLiteral("/main.js")));
}

} // namespace
