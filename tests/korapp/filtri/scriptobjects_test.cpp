#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tabellecartella.h"
#include "base/services/korscript.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/leggifilescript.h"
#include "korapp/filtri/scriptobjects_doccontabase.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QScriptValue>
#include <QTextCodec>

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The ":/" prefix is Qt's resource system: the library is read from data built into the program,
// not from the disk.
const QString kLibreria = QStringLiteral(":/korvel/korapp/contbase/budgetfunctions.js");

// The safe engine of the budget formulas with its root object.
class Script : public ::testing::Test
{
protected:
    // The Korvel object takes the engine's address, so engine must stay declared before korvel:
    // members are built in declaration order.
    Script()
        : korvel(new ScriptObjects::Korvel(&engine))
    {}

    // The result as text; an uncaught exception gives "error: " and its text.
    QString Valuta(const QString &script)
    {
        // When a script throws, evaluate() returns the thrown value itself, so one variable serves
        // both outcomes.
        const QScriptValue risultato = engine.evaluate(script);
        // Without clearing, the exception would still be pending at the next call. Tests call
        // Valuta several times on one engine, and the value already held remains usable for the
        // message.
        if (engine.hasUncaughtException()) {
            engine.clearExceptions();
            return QStringLiteral("error: ") + risultato.toString();
        }
        return risultato.toString();
    }

    KorScript engine;
    ScriptObjects::Korvel *korvel;
};

// --- Korvel.Converter and Korvel.SDecimal ---

struct CasoValore
{
    // Becomes part of the test's name through NomiCasi, so it must be unique in the suite and keep
    // to letters, digits and underscores.
    const char *nome;
    // The value of the last statement is what gets compared, so a script may declare variables
    // first.
    const char *script;
    const char *atteso;
};

// GoogleTest builds a new fixture object for each case, so every script starts on its own engine
// and no global variable passes from one case to the next.
class Valori : public Script, public ::testing::WithParamInterface<CasoValore>
{};

TEST_P(Valori, evaluate_to)
{
    const CasoValore &c = GetParam();
    EXPECT_EQ(Valuta(QString::fromUtf8(c.script)), QString::fromUtf8(c.atteso));
}

// The argument is a string literal joined to its neighbours by the compiler, which is why
// "'2015-03-12', '14:30'" can carry two script arguments in one macro argument. The null test
// comes first because getFullYear() on null would throw. getMonth() counts from 0, hence the + 1,
// and nothing is padded: 12 March 2015 at midnight reads "2015-3-12 0:0".
#define DATA_DI(x)                                                                                 \
    "var d = Korvel.Converter.toDate(" x ");"                                                      \
    "d === null ? 'null' : d.getFullYear() + '-' + (d.getMonth() + 1) + '-' + d.getDate() + ' ' "  \
    "+ d.getHours() + ':' + d.getMinutes()"

// Malformed or impossible dates, such as 30 February, must give null and not roll over to a
// neighbouring day. The abs result goes through Number() so that its count of decimals does not
// matter, while the next case fixes that it is text. typeof gives "undefined" for an undeclared
// name instead of throwing, so it can prove absence. In the IO case, read() runs before
// errorString is fetched, since script operands are evaluated from left to right.
INSTANTIATE_TEST_SUITE_P(
    ScriptObjects,
    Valori,
    ::testing::Values(
        CasoValore{"toDate_yyyymmdd", DATA_DI("'20150312'"), "2015-3-12 0:0"},
        CasoValore{"toDate_iso", DATA_DI("'2015-03-12'"), "2015-3-12 0:0"},
        CasoValore{"toDate_with_time", DATA_DI("'2015-03-12', '14:30'"), "2015-3-12 14:30"},
        CasoValore{"toDate_seven_digits", DATA_DI("'2015312'"), "null"},
        CasoValore{"toDate_local_form", DATA_DI("'12.03.2015'"), "null"},
        CasoValore{"toDate_invalid_day", DATA_DI("'20150230'"), "null"},
        CasoValore{"toDate_empty", DATA_DI("''"), "null"},
        CasoValore{"sign_negative", "Korvel.SDecimal.sign('-5.00')", "-1"},
        CasoValore{"sign_zero", "Korvel.SDecimal.sign('0.00')", "0"},
        CasoValore{"sign_empty", "Korvel.SDecimal.sign('')", "0"},
        CasoValore{"sign_positive", "Korvel.SDecimal.sign('0.01')", "1"},
        CasoValore{"abs_negative", "Number(Korvel.SDecimal.abs('-5.25'))", "5.25"},
        CasoValore{"abs_is_text", "typeof Korvel.SDecimal.abs('-5')", "string"},
        // Only the root object's own members reach the scripts.
        // A file no dialog of the run returned stays closed.
        CasoValore{"IO_needs_a_dialog",
                   "var f = Korvel.IO.getLocalFile('/etc/passwd'); f.read() + '|' + f.errorString",
                   "|not allowed to read file"},
        CasoValore{"no_deleteLater", "typeof Korvel.deleteLater", "undefined"},
        CasoValore{"no_objectName", "typeof Korvel.objectName", "undefined"},
        CasoValore{"no_child_objects", "typeof Korvel.Converter.parent", "undefined"},
        CasoValore{"no_previousYear", "typeof previousYear", "undefined"},
        CasoValore{"no_print", "typeof print", "undefined"},
        CasoValore{"no_document_by_default", "typeof Korvel.document", "undefined"},
        CasoValore{"no_Qt_namespace", "typeof Qt", "undefined"},
        CasoValore{"no_findChild", "typeof Korvel.findChild", "undefined"},
        CasoValore{"no_findChildren", "typeof Korvel.findChildren", "undefined"},
        CasoValore{
            "no_findChildren_on_members", "typeof Korvel.Converter.findChildren", "undefined"}),
    korvel::NomiCasi(&CasoValore::nome));

// The two line breaks put the throw on the third line. The function receives just the error value,
// so both the text and the line must be obtainable from that value, without the engine.
TEST(JsScriptMsg, names_the_error_and_its_line)
{
    KorScript engine;
    const QScriptValue errore = engine.evaluate(QStringLiteral("1;\n\nthrow new Error('x');"));
    EXPECT_EQ(JsScriptMsg::ERROR_SCRIPT_ENGINE(errore), "Error: x line 3");
}

// --- The built-in library ---

class Libreria : public Script
{
protected:
    // EXPECT is used because the ASSERT macros contain a return statement, which a constructor
    // does not allow. In the recorder, each result field holds its own letters, so the returned
    // text shows which field a library function picked. testo() writes a Date without padding but
    // leaves text alone: "2015-1-1" in chiamata means a Date arrived, "2015-01-01" means the
    // caller's text was passed through.
    Libreria()
    {
        EXPECT_TRUE(korvel->CaricaScript(kLibreria));
        // A document object that records its calls.
        Valuta(QStringLiteral(
            "function testo(v) { return v instanceof Date ? v.getFullYear() + '-' + "
            "(v.getMonth() + 1) + '-' + v.getDate() : String(v); }"
            "var chiamata = '';"
            "Korvel.document = {"
            " budgetBalance: function(a, s, e, x) {"
            "  chiamata = [a, testo(s), testo(e), testo(x)].join('|');"
            "  return {balance: 'B', opening: 'O', total: 'T', credit: 'C', debit: 'D',"
            "   balanceCurrency: 'BC', openingCurrency: 'OC', totalCurrency: 'TC'}; },"
            " budgetInterest: function(a, i, s, e, x) {"
            "  chiamata = [a, i, testo(s), testo(e), testo(x)].join('|'); return 'I'; },"
            " budgetExchangeDifference: function(a, d, r) {"
            "  chiamata = [a, testo(d), r].join('|'); return 'X'; } };"));
    }

    // Supplies the global row that the library functions consult for their date; columns other
    // than 'Date' give empty text. The date is pasted between single quotes without escaping, so
    // it must not contain a quote.
    void Data(const QString &data)
    {
        Valuta(
            QStringLiteral("var row = { value: function(c) { return c == 'Date' ? '%1' : ''; } };")
                .arg(data));
    }
};

struct CasoPeriodo
{
    // Compared with its case: "MC" selects a period, "mc" does not.
    const char *codice;
    // The reference date from which the period is counted, as yyyymmdd or yyyy-mm-dd; other forms
    // and empty text yield no period.
    const char *data;
    const char *periodo; // start|end, or "undefined"
};

// Inherits the loaded library and testo() from Libreria; the row object is not needed, because the
// date is passed as an argument.
class Periodi : public Libreria, public ::testing::WithParamInterface<CasoPeriodo>
{};

// budgetGetPeriod takes the date first and the code second, the reverse of the field order in
// CasoPeriodo. The undefined check must precede the property reads, which would throw on
// undefined.
TEST_P(Periodi, of_a_code_from_a_date)
{
    const CasoPeriodo &c = GetParam();
    EXPECT_EQ(Valuta(QStringLiteral("var p = budgetGetPeriod('%1', '%2');"
                                    "p === undefined ? 'undefined' : testo(p.startDate) + '|' + "
                                    "testo(p.endDate)")
                         .arg(QString::fromUtf8(c.data), QString::fromUtf8(c.codice))),
              QString::fromUtf8(c.periodo));
}

// The cases sit on the calendar's edges. From 15 January 2015, "MP" must step back over the year
// to 1-31 December 2014; from 12 March 2015, "QP" gives October to December 2014. February ends on
// the 28th in 2015 and on the 29th in 2016. A date in place of a code gives undefined, which lets
// callers tell the two apart.
INSTANTIATE_TEST_SUITE_P(Library,
                         Periodi,
                         ::testing::Values(CasoPeriodo{"MC", "2015-03-12", "2015-3-1|2015-3-31"},
                                           CasoPeriodo{"MP", "2015-03-12", "2015-2-1|2015-2-28"},
                                           CasoPeriodo{"QC", "2015-03-12", "2015-1-1|2015-3-31"},
                                           CasoPeriodo{"QP", "2015-03-12", "2014-10-1|2014-12-31"},
                                           CasoPeriodo{"YC", "2015-03-12", "2015-1-1|2015-12-31"},
                                           CasoPeriodo{"YP", "2015-03-12", "2014-1-1|2014-12-31"},
                                           CasoPeriodo{"MP", "20150115", "2014-12-1|2014-12-31"},
                                           CasoPeriodo{"QC", "20151231", "2015-10-1|2015-12-31"},
                                           CasoPeriodo{"MC", "20160210", "2016-2-1|2016-2-29"},
                                           CasoPeriodo{"mc", "20150115", "undefined"},
                                           CasoPeriodo{"2015-01-01", "20150115", "undefined"},
                                           CasoPeriodo{"MC", "", "undefined"},
                                           CasoPeriodo{"MC", "15.1.2015", "undefined"}),
                         [](const ::testing::TestParamInfo<CasoPeriodo> &info) {
                             // CasoPeriodo has no name field, so the name is made from code and
                             // date. GoogleTest wants unique names without the hyphens and dots
                             // these dates contain, so the index and the raw text go through
                             // NomeCaso.
                             return korvel::NomeCaso(info.index,
                                                     QString::fromUtf8(info.param.codice)
                                                         + QLatin1Char('_')
                                                         + QString::fromUtf8(info.param.data));
                         });

struct CasoChiamata
{
    const char *nome;
    // Must be set even where the script does not use it, because the test body calls Data for
    // every case.
    const char *data; // of the row
    const char *script;
    const char *risultato;
    // Arguments joined by '|', as the recorder saw them; empty when the function must work without
    // calling the document.
    const char *chiamata; // the document call
};

// Builds on the recorder of Libreria, whose chiamata starts empty for each case, so text found
// there comes from this case's script.
class Chiamate : public Libreria, public ::testing::WithParamInterface<CasoChiamata>
{};

// The order matters: the row must exist before the script runs, and chiamata is read last from the
// same engine, after the script has filled it.
TEST_P(Chiamate, reach_the_document_object)
{
    const CasoChiamata &c = GetParam();
    Data(QString::fromUtf8(c.data));
    EXPECT_EQ(Valuta(QString::fromUtf8(c.script)), QString::fromUtf8(c.risultato));
    EXPECT_EQ(Valuta(QStringLiteral("chiamata")), QString::fromUtf8(c.chiamata));
}

// With a code as second argument, the period is worked out from the row's date and a given end
// date is dropped: 'MC' on 20150210 gives 1 to 28 February despite '20991231'. Anything that is
// not a code passes through unchanged, and an omitted start stays undefined instead of taking the
// row's date. The exchange difference receives the row's date as raw text, "20150210". In the
// debit and credit cases typeof binds tighter than +, so "number0" is the type followed by the
// value 0.
INSTANTIATE_TEST_SUITE_P(
    Library,
    Chiamate,
    ::testing::Values(CasoChiamata{"balance_previous_month",
                                   "2015-01-15",
                                   "budgetBalance('1000', 'MP')",
                                   "B",
                                   "1000|2014-12-1|2014-12-31|undefined"},
                      CasoChiamata{"total_previous_quarter",
                                   "20150210",
                                   "budgetTotal('1000', 'QP')",
                                   "T",
                                   "1000|2014-10-1|2014-12-31|undefined"},
                      CasoChiamata{"code_ignores_end_date",
                                   "20150210",
                                   "budgetOpening('1000', 'MC', '20991231')",
                                   "O",
                                   "1000|2015-2-1|2015-2-28|undefined"},
                      CasoChiamata{"two_date_texts_unchanged",
                                   "20150210",
                                   "budgetCredit('1000', '2015-01-01', '2015-06-30')",
                                   "C",
                                   "1000|2015-01-01|2015-06-30|undefined"},
                      CasoChiamata{"account_alone",
                                   "20150210",
                                   "budgetDebit('1000')",
                                   "D",
                                   "1000|undefined|undefined|undefined"},
                      CasoChiamata{"lower_case_code_is_a_date",
                                   "20150210",
                                   "budgetBalance('1000', 'mc')",
                                   "B",
                                   "1000|mc|undefined|undefined"},
                      CasoChiamata{"extra_parameter_passed_on",
                                   "20150210",
                                   "budgetBalanceCurrency('1000', 'YC', '', 'x')",
                                   "BC",
                                   "1000|2015-1-1|2015-12-31|x"},
                      CasoChiamata{"opening_currency",
                                   "20150210",
                                   "budgetOpeningCurrency('1000', 'YP')",
                                   "OC",
                                   "1000|2014-1-1|2014-12-31|undefined"},
                      CasoChiamata{"total_currency",
                                   "20150210",
                                   "budgetTotalCurrency('1000', 'QC')",
                                   "TC",
                                   "1000|2015-1-1|2015-3-31|undefined"},
                      CasoChiamata{"interest_over_a_period",
                                   "20150210",
                                   "budgetInterest('1000', 5, 'YP')",
                                   "I",
                                   "1000|5|2014-1-1|2014-12-31|undefined"},
                      CasoChiamata{"exchange_difference_at_the_row_date",
                                   "20150210",
                                   "budgetExchangeDifference('1000', '1.2')",
                                   "X",
                                   "1000|20150210|1.2"},
                      CasoChiamata{"debit_of_a_negative_amount",
                                   "20150210",
                                   "typeof debit('-5') + debit('-5')",
                                   "number0",
                                   ""},
                      CasoChiamata{"debit_of_a_positive_amount", "20150210", "debit('5')", "5", ""},
                      CasoChiamata{"credit_of_a_negative_amount",
                                   "20150210",
                                   "typeof credit('-5') + Number(credit('-5'))",
                                   "string5",
                                   ""},
                      CasoChiamata{"credit_of_a_positive_amount",
                                   "20150210",
                                   "typeof credit('5') + credit('5')",
                                   "number0",
                                   ""}),
    korvel::NomiCasi(&CasoChiamata::nome));

// Data is not called here, so row does not exist and the date lookup has to surface as a script
// exception, which Valuta turns into text.
TEST_F(Libreria, without_a_row_the_balance_functions_fail)
{
    Valuta(QStringLiteral("delete row;"));
    EXPECT_TRUE(
        Valuta(QStringLiteral("budgetBalance('1000', 'MC')")).startsWith("error: ReferenceError"));
    EXPECT_TRUE(Valuta(QStringLiteral("budgetExchangeDifference('1000')"))
                    .startsWith("error: ReferenceError"));
    // The trailing 'ok' is reached only if exec() exists and does not throw, even with no row
    // present.
    EXPECT_EQ(Valuta(QStringLiteral("exec(); 'ok'")), "ok");
}

// Uses a file that exists and holds a valid script, so that the refusal can be blamed on its
// location alone.
TEST_F(Script, the_loader_reads_built_in_scripts_only)
{
    const QString percorso =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("sentinel.js"));
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("var sentinella = 1;");
    // Closing flushes the text to disk before the loader is given the path.
    file.close();
    EXPECT_FALSE(korvel->CaricaScript(percorso));
    // A path with the resource prefix but no resource behind it must report failure too.
    EXPECT_FALSE(korvel->CaricaScript(QStringLiteral(":/korvel/nothing.js")));
    // The variable would exist had the text been evaluated, so this checks the effect and not just
    // the return value.
    EXPECT_EQ(Valuta(QStringLiteral("typeof sentinella")), "undefined");
    // The same Korvel object must still load a valid library after two refusals.
    EXPECT_TRUE(korvel->CaricaScript(kLibreria));
    EXPECT_EQ(Valuta(QStringLiteral("typeof budgetGetPeriod")), "function");
    QFile::remove(percorso);
}

// --- Table and Row ---

TEST_F(Script, a_table_gives_its_rows_by_column_name)
{
    // The number 1010 is the link between the two halves: the column "Date" carries it and the row
    // stores its text under it. value('Date') therefore has to go from the name to 1010 and from
    // there to the row's data.
    Vista colonne;
    TipoColonna data(QStringLiteral("Date"), 1010, TipoDefCampo());
    data.SetNomeCampoXML(QStringLiteral("Date"));
    colonne.AggiungiColonna(data);
    RigaList righe;
    TipoRiga riga;
    riga.CampoDatiSetString(1010, QStringLiteral("20150131"));
    righe.AppendRiga(riga, true);
    auto *tabella = new ScriptObjects::Table(nullptr, QStringLiteral("t"), colonne, righe, &engine);
    // QtOwnership keeps the script engine's garbage collector from deleting the table, which the
    // test goes on using through its C++ pointer. The options come from Korvel, so this object is
    // wrapped with the settings Korvel publishes.
    engine.globalObject().setProperty(QStringLiteral("t"),
                                      engine.newQObject(tabella,
                                                        QScriptEngine::QtOwnership,
                                                        ScriptObjects::Korvel::OpzioniOggetti()));
    EXPECT_EQ(Valuta(QStringLiteral("t.row(0).value('Date')")), "20150131");
    // Column names are matched with their case. An unknown column, like a row index past the end,
    // gives undefined and throws nothing.
    EXPECT_EQ(Valuta(QStringLiteral("typeof t.row(0).value('date')")), "undefined");
    EXPECT_EQ(Valuta(QStringLiteral("typeof t.row(0).value('Other')")), "undefined");
    EXPECT_EQ(Valuta(QStringLiteral("typeof t.row(1)")), "undefined");
    // The table was created as "t" but reports its name as "T"; the 1 is the row count, joined on
    // as text.
    EXPECT_EQ(Valuta(QStringLiteral("t.name + t.rowCount")), "T1");
    riga.CampoDatiSetString(1010, QStringLiteral("20150228"));
    // Valid indexes run from 0 to the row count less one. With one row, both 1 and -1 must be
    // refused, and the read that follows shows the replacement in row 0, fetched anew through the
    // script.
    EXPECT_TRUE(tabella->SetRiga(0, riga));
    EXPECT_FALSE(tabella->SetRiga(1, riga));
    EXPECT_FALSE(tabella->SetRiga(-1, riga));
    EXPECT_EQ(Valuta(QStringLiteral("t.row(0).value('Date')")), "20150228");
}

// --- The accounting document object ---

struct CasoData
{
    const char *nome;
    const char *script;
    // Expected as yyyymmdd; empty text stands for a value that cannot be converted.
    const char *data;
};

// Takes the engine from Script only to turn script values into variants; the conversion under test
// is a static function and needs no document.
class Date : public Script, public ::testing::WithParamInterface<CasoData>
{};

// toVariant() carries the script type over: a Date becomes a date-time variant, quoted text a
// string, a bare number a double. ConvertiData is thus tested on the kinds of value that a script
// call can hand it.
TEST_P(Date, convert_to_internal_dates)
{
    const CasoData &c = GetParam();
    EXPECT_EQ(
        ScriptObjects::DocContaBase::ConvertiData(
            engine.evaluate(QString::fromUtf8(c.script)).toVariant()),
        QString::fromUtf8(c.data));
}

// Script months count from 0, so new Date(2020, 3, 1) is 1 April. The digits 20200401 are accepted
// as text but refused as a number, and the local day-first form is refused as well.
INSTANTIATE_TEST_SUITE_P(
    ScriptObjects,
    Date,
    ::testing::Values(CasoData{"script_date", "new Date(2020, 3, 1)", "20200401"},
                      CasoData{"iso_text", "'2020-04-01'", "20200401"},
                      CasoData{"internal_text", "'20200401'", "20200401"},
                      CasoData{"local_text", "'1.4.2020'", ""},
                      CasoData{"number", "20200401", ""},
                      CasoData{"undefined", "undefined", ""},
                      CasoData{"object", "({})", ""}),
    korvel::NomiCasi(&CasoData::nome));

TEST_F(Script, an_accounting_document_gets_its_balance_object)
{
    // Declared before the document so that it is destroyed after it.
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    QObject *documento = korvel->setDocument(doc.cartella.get());
    // The cast shows that an accounting document gets the DocContaBase kind of object; ASSERT
    // stops here because the script checks below would have nothing to call.
    ASSERT_NE(qobject_cast<ScriptObjects::DocContaBase *>(documento), nullptr);
    // The keys come out in alphabetical order, so one comparison covers the whole set: an added,
    // dropped or renamed key changes the text. Scripts read these names directly, and the library
    // relies on some of them.
    EXPECT_EQ(Valuta(QStringLiteral(
                  "Object.keys(Korvel.document.budgetBalance('1000', '2015-01-01')).join(',')")),
              "amount,amountCurrency,bClass,balance,balanceCurrency,credit,creditCurrency,debit,"
              "debitCurrency,opening,openingCurrency,rowCount,total,totalCurrency");
    // Amounts reach scripts as text, not as numbers, so their decimals do not pass through
    // floating point.
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.budgetInterest('1000', 5)")), "string");
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.budgetExchangeDifference('1000')")),
              "string");
    // previousYear belongs to the document object; the Valori cases check that it is not a global
    // function.
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.previousYear")), "function");
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.deleteLater")), "undefined");
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.findChildren")), "undefined");
    // Passing null takes the property away altogether: typeof gives "undefined", where a property
    // left at null would give "object".
    EXPECT_EQ(korvel->setDocument(nullptr), nullptr);
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document")), "undefined");
}

// The script object of a document the manager closes while another holder
// keeps it: it answers nothing, then and once the document is freed.
TEST_F(Script, the_document_object_of_a_closed_document_answers_nothing)
{
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100));
    KorCartMgr mgr;
    // After release() the fixture object no longer owns the document. From here its lifetime
    // depends on use counts, and each AddRef in this test needs a matching release.
    KorCartella *cartella = doc.cartella.release();
    cartella->AddRef();
    ASSERT_TRUE(mgr.AggiungiCartella(cartella));
    // A QPointer turns null by itself when its object is destroyed, so it can observe the
    // document's end without holding a use.
    const QPointer<KorCartella> vivo(cartella);
    ASSERT_NE(korvel->setDocument(cartella), nullptr);
    // Counts the keys of the result: some while the document is open, 0 once it is closed. An
    // empty object instead of an exception lets running scripts carry on.
    const QString saldo =
        QStringLiteral("Object.keys(Korvel.document.budgetBalance('1000', '2015-01-01')).length");
    const QString interesse = QStringLiteral("Korvel.document.budgetInterest('1000', 5)");
    // Proves that the script text works on the open document; without this, the later "0" could
    // have another cause.
    EXPECT_NE(Valuta(saldo), "0");

    cartella->AddRef(); // another holder
    // Closing succeeds although uses remain, and the object lives on. The script object must
    // therefore react to the closing itself, not merely to the deletion.
    ASSERT_TRUE(mgr.ChiudiCartella(cartella, false));
    ASSERT_FALSE(vivo.isNull());
    EXPECT_EQ(Valuta(saldo), "0");
    EXPECT_EQ(Valuta(interesse), "");
    // The two releases answer the two AddRef calls above, leaving the use taken by setDocument.
    mgr.RilasciaCartella(cartella, false);
    mgr.RilasciaCartella(cartella, false);
    // The script object holds the last use: the document goes with it.
    ASSERT_FALSE(vivo.isNull());
    EXPECT_EQ(Valuta(saldo), "0");
    // The global manager is exchanged for the local one just around setDocument(nullptr), which
    // gives up the last use, and is put back straight afterwards so that other tests find their
    // own. The const_cast is needed because the getter returns a pointer to const while the setter
    // takes a plain one.
    const KorCartMgr *precedente = ToolMgr::GetCartMgr();
    ToolMgr::SetCartMgr(&mgr);
    korvel->setDocument(nullptr);
    ToolMgr::SetCartMgr(const_cast<KorCartMgr *>(precedente));
    EXPECT_TRUE(vivo.isNull());
}

// --- Reading script files ---

class FileScript : public ::testing::Test
{
protected:
    // Builds two sibling folders: doc, which counts as the document's folder, and fuori, which
    // lies outside it. Leftovers of an interrupted run are removed first. The document is only
    // given a file name; conti.ac2 is never written, since its folder is all these tests need.
    FileScript()
        : doc(contbasetest::T(100, 100))
    {
        base = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("leggifilescript"));
        QDir(base).removeRecursively();
        QDir().mkpath(base + QStringLiteral("/doc/sub"));
        QDir().mkpath(base + QStringLiteral("/fuori"));
        doc.cartella->GetTipoFile().SetNomeFile(base + QStringLiteral("/doc/conti.ac2"));
    }
    ~FileScript() override { QDir(base).removeRecursively(); }

    // Paths are relative to base, and the folder must already exist. A failed ASSERT leaves only
    // this helper, not the calling test. The file is closed, and so flushed, when the local QFile
    // goes out of scope.
    void Scrivi(const QString &nome, const QByteArray &dati) const
    {
        QFile file(QDir(base).filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dati);
    }

    // Checks the return value against atteso and hands back the text, so a caller expecting a
    // refusal may ignore the result. EXPECT is required here, as ASSERT cannot be used in a
    // function that returns a value.
    QString Leggi(const QString &nome, bool atteso = true) const
    {
        QString testo;
        EXPECT_EQ(LeggiFileScript(doc.cartella.get(), nome, testo), atteso) << nome.toStdString();
        return testo;
    }

    contdoppiatest::DocumentoDoppia doc;
    QString base;
};

TEST_F(FileScript, reads_files_of_the_document_folder_in_their_encoding)
{
    Scrivi(QStringLiteral("doc/utf8.js"), QByteArray("\xEF\xBB\xBF") + "'\xC3\xA8'");
    Scrivi(QStringLiteral("doc/sub/dentro.js"), "'sub'");
    // The codec writes its byte-order mark first.
    Scrivi(QStringLiteral("doc/utf16.js"),
           QTextCodec::codecForName("UTF-16")->fromUnicode(QStringLiteral("'\u00e8'")));
    EXPECT_EQ(Leggi(QStringLiteral("utf8.js")), QStringLiteral("'\u00e8'"));
    EXPECT_EQ(Leggi(QStringLiteral("utf16.js")), QStringLiteral("'\u00e8'"));
    EXPECT_EQ(Leggi(QStringLiteral("sub/dentro.js")), "'sub'");
    // A ".." is acceptable as long as the path, once resolved, is still within the document's
    // folder.
    EXPECT_EQ(Leggi(QStringLiteral("sub/../sub/dentro.js")), "'sub'");
}

TEST_F(FileScript, refuses_what_leads_outside)
{
    // The target really exists and holds text, so a refusal cannot come from a missing file.
    Scrivi(QStringLiteral("fuori/x.js"), "99");
    // Both links lie inside doc but lead to fuori, one as a file and one as a folder on the way.
    // Comparing the written path with the folder would accept them; the links must be followed
    // before deciding.
    QFile::link(base + QStringLiteral("/fuori/x.js"), base + QStringLiteral("/doc/link.js"));
    QFile::link(base + QStringLiteral("/fuori"), base + QStringLiteral("/doc/cartella"));
    // Besides the routes out, the list covers a folder in place of a file, a missing file, an
    // empty name and a path with a "file:" prefix. In each case the call must return false and
    // leave the text empty.
    for (const QString &nome : {base + QStringLiteral("/fuori/x.js"),
                                QStringLiteral("../fuori/x.js"),
                                QStringLiteral("link.js"),
                                QStringLiteral("cartella/x.js"),
                                QStringLiteral("sub"),
                                QStringLiteral("missing.js"),
                                QString(),
                                QStringLiteral("file:../fuori/x.js")})
        EXPECT_TRUE(Leggi(nome, false).isEmpty());
}

TEST_F(FileScript, reads_the_user_extensions_folder)
{
    // A second permitted place, addressed by absolute path and separate from the document's
    // folder.
    const QString apps = Pr2App::GetPath(Pr2App::PATH_APPS_UTENTE);
    ASSERT_TRUE(QDir().mkpath(apps));
    const QString nome = QDir(apps).filePath(QStringLiteral("korvel_budget_test.js"));
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("'apps'");
    file.close();
    EXPECT_EQ(Leggi(nome), "'apps'");
    // Once the file name is cleared the document has no folder, yet the same path must still be
    // read: permission here does not depend on the document.
    doc.cartella->GetTipoFile().SetNomeFile(QString());
    EXPECT_EQ(Leggi(nome), "'apps'");
    // The fixture's destructor clears only base, so a file written to the extensions folder has to
    // be removed by the test.
    QFile::remove(nome);
}

TEST_F(FileScript, an_unsaved_document_has_no_folder)
{
    // The file exists and is named by its full path, so only the missing document folder can
    // explain the refusal.
    Scrivi(QStringLiteral("doc/a.js"), "1");
    doc.cartella->GetTipoFile().SetNomeFile(QString());
    Leggi(base + QStringLiteral("/doc/a.js"), false);
}

TEST_F(FileScript, documents_location_reads_the_attachment)
{
    // With the "documents:" prefix the text comes from a table inside the document, and no file is
    // written for this test.
    KDTabDati *documenti = TabelleCartella::AggiungiTabellaDocumenti(*doc.cartella, false);
    CampoMimeType campo;
    campo.SetContentType(CampoMimeType::CT_TEXT_JAVASCRIPT);
    campo.SetTesto(QStringLiteral("var a = 1;"));
    TipoRiga riga;
    // Column 100 holds the name that follows the prefix, and column 105 the attachment as JSON,
    // from which the reader must take out the plain script text.
    riga.CampoDatiSetString(100, QStringLiteral("_budget.js"));
    riga.CampoDatiSetString(105, campo.ToJson());
    documenti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    EXPECT_EQ(Leggi(QStringLiteral("documents:_budget.js")), "var a = 1;");
    // An unknown name is a failure, unlike the empty name below, which succeeds with empty text.
    Leggi(QStringLiteral("documents:other.js"), false);
    // The table's empty row answers for an empty row id.
    EXPECT_EQ(Leggi(QStringLiteral("documents:")), QString());
}

} // namespace
