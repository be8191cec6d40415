/*
 * Checks text escaping for HTML, XML and JSON on literals, and the conversion between JSON and XML
 * on pairs of data files. For each pair the input file is read, converted and compared as a whole
 * with the expected file, so blanks and line ends count too. The file helpers report failure
 * through their return value, and the tests have to check it.
 */
#include "testunit/system/cstringconversione_test.h"

#include "system/cstringconversione.h"
#include "system/xmltojson.h"
#include "testunit/testsuite.h"

#include <QFile>
#include <QHash>
#include <QtTest/QTest>

namespace {

// A file that cannot be opened gives an empty text, just like an empty file. It is opened without
// QIODevice::Text, so line ends stay as stored and must match those the converters write.
QString LeggiFileUtf8(const QString &nomeFile)
{
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// GetTestDir() must end with a separator, because the subfolder is appended directly. The result
// ends with '/' so that callers can append a file name.
QString CartellaDati()
{
    return TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/system/");
}

} // namespace

// Replaces the whole content of the file. An empty text writes 0 bytes and still counts as
// success, since only a negative result of write means an error.
bool TestXmlToJson::ScriviFileUtf8(const QString &nomeFile, const QString &testo)
{
    QFile file(nomeFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(testo.toUtf8()) >= 0;
}

void TestCStringConversione::StringToHTMLText()
{
    QCOMPARE(CStringConversione::StringToHTMLText(""), QString(""));
    QCOMPARE(CStringConversione::StringToHTMLText("Test string!"), QString("Test string!"));
    QCOMPARE(CStringConversione::StringToHTMLText("69000:7900.05"), QString("69000:7900.05"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test&string"), QString("Test&amp;string"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test<string"), QString("Test&lt;string"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test>string"), QString("Test&gt;string"));
    // Pairs of blanks from the left become a blank and "&nbsp;".
    QCOMPARE(CStringConversione::StringToHTMLText("Test  string"), QString("Test &nbsp;string"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test   string"), QString("Test &nbsp; string"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test    string"),
             QString("Test &nbsp; &nbsp;string"));
    // A blank at either end is always kept.
    QCOMPARE(CStringConversione::StringToHTMLText(" "), QString("&nbsp;"));
    QCOMPARE(CStringConversione::StringToHTMLText(" Test string"), QString("&nbsp;Test string"));
    QCOMPARE(CStringConversione::StringToHTMLText("  Test string"), QString("&nbsp; Test string"));
    QCOMPARE(CStringConversione::StringToHTMLText("   Test string"),
             QString("&nbsp; &nbsp;Test string"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test string "), QString("Test string&nbsp;"));
    QCOMPARE(CStringConversione::StringToHTMLText("Test string  "), QString("Test string &nbsp;"));
    // The first two blanks form a pair, " &nbsp;"; the third stands at the end and so becomes
    // "&nbsp;" as well.
    QCOMPARE(CStringConversione::StringToHTMLText("Test string   "),
             QString("Test string &nbsp;&nbsp;"));
    // The '&' of an entity just produced must not be escaped again: '<' gives "&lt;", not
    // "&amp;lt;".
    QCOMPARE(CStringConversione::StringToHTMLText("<&  >"), QString("&lt;&amp; &nbsp;&gt;"));
}

void TestCStringConversione::stringToXMLText()
{
    QCOMPARE(CStringConversione::StringToXMLText(""), QString(""));
    QCOMPARE(CStringConversione::StringToXMLText(" "), QString(" "));
    // The apostrophe is never escaped.
    QCOMPARE(CStringConversione::StringToXMLText(" ' "), QString(" ' "));
    QCOMPARE(CStringConversione::StringToXMLText("&<>\"'"), QString("&amp;&lt;&gt;&quot;'"));
}

void TestCStringConversione::stringToJSonText()
{
    QCOMPARE(CStringConversione::StringToJSONText(""), QString(""));
    QCOMPARE(CStringConversione::StringToJSONText(" "), QString(" "));
    QCOMPARE(CStringConversione::StringToJSONText("Test string!"), QString("Test string!"));
    QCOMPARE(CStringConversione::StringToJSONText("69000:7900.05,00"), QString("69000:7900.05,00"));
    QCOMPARE(CStringConversione::StringToJSONText("<>?&-_(){}[]#$"), QString("<>?&-_(){}[]#$"));
    QCOMPARE(CStringConversione::StringToJSONText("\\"), QString("\\\\"));
    QCOMPARE(CStringConversione::StringToJSONText("\""), QString("\\\""));
    QCOMPARE(CStringConversione::StringToJSONText(" \" \\ "), QString(" \\\" \\\\ "));
    // Four characters, a quote, two back-slashes and a quote, become eight: each gets one
    // back-slash in front.
    QCOMPARE(CStringConversione::StringToJSONText("\"\\\\\""), QString("\\\"\\\\\\\\\\\""));
    // Control characters are escaped so that the text stays valid JSON.
    QCOMPARE(CStringConversione::StringToJSONText("line1\nline2"), QString("line1\\nline2"));
}

void TestXmlToJson::jsonToXml()
{
    const QString cartella = CartellaDati();
    for (int caso = 1; caso <= 2; ++caso) {
        const QString forTest =
            LeggiFileUtf8(cartella + QStringLiteral("test_jsontoxml%1_input.txt").arg(caso));
        const QString expected = LeggiFileUtf8(
            cartella + QStringLiteral("test_jsontoxml%1_expectedresult.txt").arg(caso));
        XmlToJson xmlToJson;
        // A fixed seed fixes the order in which the writer emits attributes; Qt 5.15
        // takes 0 as its only fixed seed.
        qSetGlobalQHashSeed(0);
        const QString generated = xmlToJson.jsonToXml(forTest);
        // -1 returns to a random seed. This stands before the checks because a failing one leaves
        // the function and would keep the fixed seed for the tests that follow.
        qSetGlobalQHashSeed(-1);
        // Catches an input file that could not be read; otherwise an empty result could match an
        // empty expected text.
        QVERIFY(!forTest.isEmpty());
        QCOMPARE(generated, expected);
    }
}

void TestXmlToJson::xmlToJson()
{
    const QString cartella = CartellaDati();
    for (int caso = 1; caso <= 2; ++caso) {
        const QString forTest =
            LeggiFileUtf8(cartella + QStringLiteral("test_xmltojson%1_input.xml").arg(caso));
        // The expected file holds JSON in spite of its .xml ending, laid out as
        // QJsonDocument::Indented writes it.
        const QString expected = LeggiFileUtf8(
            cartella + QStringLiteral("test_xmltojson%1_expectedresult.xml").arg(caso));
        XmlToJson xmlToJson;
        const QString generated = xmlToJson.xmlToJson(forTest, QJsonDocument::Indented);
        QVERIFY(!forTest.isEmpty());
        QCOMPARE(generated, expected);
    }
}
