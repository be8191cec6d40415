/*
 * Runs expressions on Korvel.Converter through QtScript and through the JavaScript engine and
 * demands the same text from both. Motori builds the two engines with that object in place, and
 * its Qs and Js turn an outcome into a string, so that one expected value serves for both. The
 * first test walks a table of expressions; the other two hand a text over as the global testo and
 * convert it from JSON to XML or from MT940 to rows. Each test creates its StrumentiProgramma
 * before the engines, and the MT940 test reads the messages collected there.
 */
#include "base/services/msgmgr.h"
#include "korapp/filtri/scriptapi_dataconvertion.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "system/cstringnumero.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QJSEngine>
#include <QScriptEngine>

#include <gtest/gtest.h>

namespace {

// Both engines see the same Korvel.Converter.
class Motori
{
public:
    Motori()
    {
        // The pointer is not kept: constructing the object with the engine is what puts Korvel
        // among the QtScript globals. The JavaScript side builds its root by hand, with Converter
        // as the one member.
        new ScriptObjects::Korvel(&qs);
        QJSValue radice = js.newObject();
        radice.setProperty(QStringLiteral("Converter"),
                           js.newQObject(new ScriptApi::DataConvertionFunctions(&js)));
        js.globalObject().setProperty(QStringLiteral("Korvel"), radice);
    }

    // Results are compared as strings, so the number 0 is expected as "0". An error gets a leading
    // '!', which no expected text here has, so it cannot pass for a result.
    QString Qs(const QString &espressione)
    {
        const QScriptValue v = qs.evaluate(espressione);
        // evaluate() clears the exception state of the previous call, so a failed expression does
        // not mark the ones after it.
        return qs.hasUncaughtException() ? QStringLiteral("!") + v.toString() : v.toString();
    }
    QString Js(const QString &espressione)
    {
        const QJSValue v = js.evaluate(espressione);
        // An error comes back as the value of evaluate(). isError() recognises Error objects only,
        // so a thrown plain string would come through without the mark.
        return v.isError() ? QStringLiteral("!") + v.toString() : v.toString();
    }

    QScriptEngine qs;
    QJSEngine js;
};

// The expression is written against C, which the test binds to Korvel.Converter.
struct Caso
{
    const char *espressione;
    const char *atteso;
    // The expected text is an internal number shown in the local form.
    bool locale = false;
};

// The type of an argument matters: the text '20140214' is a date, the number 20140214 gives an
// empty text. Months in new Date() count from 0, so (2014, 1, 14) is in February. 1.005 with two
// decimals gives 1.01; rounding the double itself, which lies just below 1.005, would give 1.00.
const Caso kCasi[] = {
    {"C.toInternalDateFormat(new Date(2014, 1, 14))", "2014-02-14"},
    {"C.toInternalDateFormat('14.02.2014', 'dd.mm.yyyy')", "2014-02-14"},
    {"C.toInternalDateFormat(20140214)", ""},
    {"C.toLocaleDateFormat('2014-02-14') == C.toLocaleDateFormat('20140214')"
     " && C.toLocaleDateFormat('20140214') == C.toLocaleDateFormat('2014-02-14T10:00:00')"
     " && C.toLocaleDateFormat('20140214') != ''",
     "true"},
    {"C.toLocaleDateFormat(20140214)", ""},
    {"C.toInternalNumberFormat(0)", ""},
    {"C.toInternalNumberFormat(\"1'234,50\", ',')", "1234.50"},
    {"C.toInternalNumberFormat(-1234567.89)", "-1234567.89"},
    {"C.toInternalNumberFormat(null)", ""},
    // A number is read in the text form the script language gives it.
    {"C.toInternalNumberFormat(123456789012)", "123456789012"},
    {"C.toInternalNumberFormat(0.1 + 0.2)", "0.30000000000000004"},
    {"C.toInternalNumberFormat(0.000001)", "0.000001"},
    {"C.toInternalNumberFormat(-1e-7)", "-1E-7"},
    {"C.toInternalNumberFormat(1e21)", "1E+21"},
    {"C.toInternalNumberFormat(123e18)", "123000000000000000000"},
    {"C.toLocaleNumberFormat(0)", "0.00", true},
    {"C.toLocaleNumberFormat(0, 2, false)", ""},
    {"C.toLocaleNumberFormat(1234.5, 2)", "1234.50", true},
    {"C.toLocaleNumberFormat(1.005, 2)", "1.01", true},
    {"C.toLocaleNumberFormat(0.0000004)", "0.00", true},
    {"C.toLocaleNumberFormat('abc')", ""},
    {"C.toInternalTimeFormat('9:5')", "09:05:00"},
    {"C.toInternalTimeFormat('1430')", "14:30:00"},
    {"C.toInternalTimeFormat('')", ""},
    {"C.toLocaleTimeFormat('14:34:01')", "14:34"},
    {"C.toLocaleTimeFormat('14:34:01', 'hh:mm:ss')", "14:34:01"},
    {"C.toLocaleTimeFormat('00:00')", ""},
    {"C.naturalCompare('item2', 'item10') < 0", "true"},
    {"C.naturalCompare('a007', 'a7')", "0"},
    {"C.naturalCompare('', 'x')", "-1"},
    {"C.xmlToJson('<r><c/></r>', 0)", "{\"r\":{\"c\":[{}]}}"},
    {"C.xmlToJson('<r', 0)", "{\"\":{}}"},
    {"C.mt940ToArray('no statement here').length", "0"},
};

TEST(DataConvertion, both_engines_give_the_case_table)
{
    korvel::StrumentiProgramma<> strumenti;
    Motori motori;
    for (const Caso &caso : kCasi) {
        // The wrapping function supplies C as a parameter, so the engines shared by all rows get
        // no global of that name.
        const QString espressione = QStringLiteral("(function(C) { return %1; })(Korvel.Converter)")
                                        .arg(QString::fromUtf8(caso.espressione));
        QString atteso = QString::fromUtf8(caso.atteso);
        // The row holds the internal form, such as 1234.50. Converting it here keeps the table
        // independent of the separators in force.
        if (caso.locale)
            atteso = CStringNumero::ConvSNumToLocal(atteso);
        EXPECT_EQ(motori.Qs(espressione), atteso) << "QtScript: " << caso.espressione;
        EXPECT_EQ(motori.Js(espressione), atteso) << "JavaScript: " << caso.espressione;
    }
}

// Members come out sorted by name: n, m, k are written as k, m, n. An array becomes an element
// holding one child of the same name per item. Input that is no object, does not parse or repeats
// a name within one object gives the declaration alone, also when the repetition is nested or
// written with an escape.
TEST(DataConvertion, json_to_xml_writes_numbers_exactly_and_refuses_repeated_names)
{
    const QString dichiarazione = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    const struct
    {
        const char *json;
        const char *xml;
    } casi[] = {
        {R"({"a":1234567.89,"b":true,"c":null})", "<a>1234567.89</a>\n<b>1</b>\n<c/>\n"},
        {R"({"n":0.1,"m":-20,"k":1e300})", "<k>1e+300</k>\n<m>-20</m>\n<n>0.1</n>\n"},
        {R"({"a":{"#text":"x","#attributes":{"id":"5"}}})", "<a id=\"5\">x</a>\n"},
        {R"({"a":["x","y"]})", "<a>\n <a>x</a>\n <a>y</a>\n</a>\n"},
        {R"({"a":"t"})", "<a>t</a>\n"},
        {R"(["a"])", ""},
        {"not json", ""},
        {R"({"a":1,"a":2})", ""},
        {R"({"a":{"b":1,"c":[{"d":1,"d":2}]}})", ""},
        {R"({"a":1,"\u0061":2})", ""},
        // The same name in sibling objects is no repetition.
        {R"({"a":[{"d":1},{"d":2}]})",
         "<a>\n <a>\n  <d>1</d>\n </a>\n <a>\n  <d>2</d>\n </a>\n</a>\n"},
    };
    korvel::StrumentiProgramma<> strumenti;
    Motori motori;
    for (const auto &caso : casi) {
        motori.qs.globalObject().setProperty(QStringLiteral("testo"), QString::fromUtf8(caso.json));
        motori.js.globalObject().setProperty(QStringLiteral("testo"), QString::fromUtf8(caso.json));
        const QString atteso = dichiarazione + QString::fromUtf8(caso.xml);
        EXPECT_EQ(motori.Qs(QStringLiteral("Korvel.Converter.jsonToXml(testo)")), atteso)
            << caso.json;
        EXPECT_EQ(motori.Js(QStringLiteral("Korvel.Converter.jsonToXml(testo)")), atteso)
            << caso.json;
    }
}

// A row is the date, the description on one line with capitalised words, the description as
// written, and two amounts. The C entry fills the first amount and the D entry the second: D123,45
// ends up as "","123.45".
TEST(DataConvertion, mt940_gives_the_transactions_or_the_invalid_format_message)
{
    korvel::StrumentiProgramma<> strumenti;
    Motori motori;
    const QString estratto = QStringLiteral(":20:STARTUMSE\n:25:10020030/1234567\n:28C:00012/001\n"
                                            ":60F:C240301EUR1000,00\n"
                                            ":61:2403050305D123,45NTRFNONREF//BANK-0001\n"
                                            ":86:Invoice 17\nPaid in full\n"
                                            ":61:2403060306C23,45NMSCOWN-REF-9\n:86:Interest\n"
                                            ":62F:C240331EUR900,00\n");
    motori.qs.globalObject().setProperty(QStringLiteral("testo"), estratto);
    motori.js.globalObject().setProperty(QStringLiteral("testo"), estratto);
    // A plain string conversion would flatten the nested arrays; JSON keeps the rows and the empty
    // amounts apart.
    const QString espressione =
        QStringLiteral("JSON.stringify(Korvel.Converter.mt940ToArray(testo))");
    const QString atteso =
        QStringLiteral("[[\"2024-03-05\",\"Invoice 17 Paid In Full\",\"Invoice 17\\nPaid in "
                       "full\",\"\",\"123.45\"],"
                       "[\"2024-03-06\",\"Interest\",\"Interest\",\"23.45\",\"\"]]");
    EXPECT_EQ(motori.Qs(espressione), atteso);
    EXPECT_EQ(motori.Js(espressione), atteso);
    EXPECT_EQ(strumenti.msgMgr.Count(), 0);

    // Unusable input gives the script an empty array and reports through the message manager. Just
    // one engine runs it, hence the count of exactly 1.
    EXPECT_EQ(motori.Js(QStringLiteral("Korvel.Converter.mt940ToArray('x').length")),
              QStringLiteral("0"));
    ASSERT_EQ(strumenti.msgMgr.Count(), 1);
    EXPECT_TRUE(strumenti.msgMgr.GetTestoMessaggi().contains(QStringLiteral("Invalid file format")))
        << strumenti.msgMgr.GetTestoMessaggi().toStdString();
}

} // namespace
