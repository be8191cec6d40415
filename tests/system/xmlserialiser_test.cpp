/*
 * Runs the XmlSerialiser writers and readers over small documents, some built through the DOM and
 * some parsed from literals. Writers append a named child to the element they are given;
 * WriteDocToString or WriteDoc then turns the document into text or UTF-8 bytes. Readers look up a
 * child by name and put the result in a variable passed by reference, which stays as it was when
 * the child is missing. Read cases therefore load that variable first, so that an untouched value
 * and an empty one can be told apart. Round trips join the two halves by parsing what was written.
 */
#include "system/xmlserialiser.h"

#include "system/cdecimal.h"
#include "tests/support/qstringprinter.h"

#include <QByteArray>
#include <QDomDocument>

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The check is an EXPECT because ASSERT_TRUE can't be used in a function that returns a value.
// After a parse error the test goes on with whatever document is left, so later failures may
// follow from this one.
QDomDocument Parse(const char *xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(U(xml))) << xml;
    return doc;
}

int Conta(const QString &testo, const char *parte)
{
    return testo.count(U(parte));
}
} // namespace

// The parameter is the text put in front of the same body, so the output can be compared across
// inputs with and without a declaration of their own.
class XmlSerialiserDichiarazione : public ::testing::TestWithParam<const char *>
{};

TEST_P(XmlSerialiserDichiarazione, documents_get_exactly_one_declaration)
{
    const QString corpo =
        U("<string><value1>Testo &lt;éüè&gt;</value1><value2></value2><value3/></string>");
    // The temporary byte array lives until the end of the full expression, so the pointer from
    // constData stays valid while Parse runs.
    const QDomDocument doc = Parse((QString::fromUtf8(GetParam()) + corpo).toUtf8().constData());

    const QString testo = XmlSerialiser::WriteDocToString(doc);
    EXPECT_EQ(Conta(testo, "<?xml"), 1) << testo.toStdString();
    // The counted text ends both the opening and the closing tag, so a single value1 element gives
    // 2. A body written twice would give 4.
    EXPECT_EQ(Conta(testo, "value1>"), 2);
    // Decoding the bytes as UTF-8 and finding the accented letters again proves the encoding as
    // well as the declaration count.
    const QString daByte = QString::fromUtf8(XmlSerialiser::WriteDoc(doc));
    EXPECT_EQ(Conta(daByte, "<?xml"), 1) << daByte.toStdString();
    EXPECT_EQ(Conta(daByte, "value1>"), 2);
    EXPECT_TRUE(daByte.contains(U("éüè")));
}

INSTANTIATE_TEST_SUITE_P(Dichiarazioni,
                         XmlSerialiserDichiarazione,
                         ::testing::Values("",
                                           "<?xml version=\"1.0\" ?>",
                                           "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"),
                         korvel::NomiValori());

// Pins the exact output for a document that has no declaration: one is put in front, with no line
// break before the root element. Both output functions must agree on it.
TEST(XmlSerialiser, added_declaration_is_the_fixed_text)
{
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("a")));
    EXPECT_EQ(XmlSerialiser::WriteDocToString(doc), U("<?xml version=\"1.0\" ?><a/>\n"));
    EXPECT_EQ(XmlSerialiser::WriteDoc(doc), QByteArray("<?xml version=\"1.0\" ?><a/>\n"));
    // Another processing instruction first is not a declaration.
    QDomDocument pi;
    pi.appendChild(pi.createProcessingInstruction(QStringLiteral("style"), QStringLiteral("x")));
    pi.appendChild(pi.createElement(QStringLiteral("a")));
    EXPECT_TRUE(
        XmlSerialiser::WriteDocToString(pi).startsWith(U("<?xml version=\"1.0\" ?><?style")));
}

// True is written as the text 1 and false as an element without content. The bool reader relies on
// this, since it takes an empty element as false.
TEST(XmlSerialiser, elements_are_appended_in_call_order)
{
    QDomDocument doc;
    QDomElement rec = doc.createElement(QStringLiteral("Rec"));
    doc.appendChild(rec);
    XmlSerialiser::StringToXml(QStringLiteral("nome"), U("a"), rec);
    XmlSerialiser::BoolToXml(QStringLiteral("attivo"), true, rec);
    XmlSerialiser::BoolToXml(QStringLiteral("spento"), false, rec);
    XmlSerialiser::liToXml(QStringLiteral("numero"), -34, rec);
    XmlSerialiser::StringToXml(QStringLiteral("vuoto"), QString(), rec);
    // An indent of -1 makes the DOM add no white space, so the order and content of the children
    // can be compared as one string.
    EXPECT_EQ(
        doc.toString(-1),
        U("<Rec><nome>a</nome><attivo>1</attivo><spento/><numero>-34</numero><vuoto/></Rec>"));
    // The empty elements have no child at all, not an empty text node.
    EXPECT_FALSE(rec.firstChildElement(QStringLiteral("spento")).hasChildNodes());
}

// A default QDomNode is null and has no document to create elements with. The writers then return
// a null element, and the reader treats the child as missing.
TEST(XmlSerialiser, writers_under_a_null_parent_create_nothing)
{
    EXPECT_TRUE(XmlSerialiser::CreateTextElement(U("a"), U("x"), QDomNode()).isNull());
    EXPECT_TRUE(XmlSerialiser::BoolToXml(U("a"), true, QDomNode()).isNull());
    EXPECT_TRUE(XmlSerialiser::liToXml(U("a"), 5, QDomNode()).isNull());
    // Starts as true because a reader that cleared its output on failure would leave false here.
    bool b = true;
    XmlSerialiser::XmlToBool(QDomNode(), U("a"), b);
    EXPECT_TRUE(b);
}

TEST(XmlSerialiser, text_reading)
{
    const QDomDocument doc =
        Parse("<string><value1>Testo &lt;éüè&gt;</value1><value2></value2><value3/></string>");
    const QDomElement r = doc.documentElement();
    struct Caso
    {
        const char *nome;
        const char *atteso;
    };
    // value2 and value3 exist but hold no text, so they overwrite the preset with an empty string.
    // valueX doesn't exist, so the preset xxx must survive.
    const Caso casi[] = {
        {"value1", "Testo <éüè>"}, {"value2", ""}, {"value3", ""}, {"valueX", "xxx"}};
    for (const Caso &c : casi) {
        QString v = U("xxx");
        XmlSerialiser::XmlToString(r, U(c.nome), v);
        EXPECT_EQ(v, U(c.atteso)) << c.nome;
    }
}

TEST(XmlSerialiser, text_round_trip)
{
    // The second text holds markup, quotes and an entity of its own: its ampersand must be escaped
    // on writing and undone just once on reading. The last one checks that padding around words is
    // kept.
    const char *testi[] = {"Testo 1", "<a href=\"x\">&amp; 100% l'été</a>", "", "  spazi  "};
    for (const char *t : testi) {
        QDomDocument doc;
        QDomElement r = doc.createElement(QStringLiteral("r"));
        doc.appendChild(r);
        XmlSerialiser::StringToXml(QStringLiteral("v"), U(t), r);
        const QDomDocument riletto = Parse(XmlSerialiser::WriteDoc(doc).constData());
        QString v = U("prima");
        XmlSerialiser::XmlToString(riletto.documentElement(), QStringLiteral("v"), v);
        EXPECT_EQ(v, U(t));
    }
}

// White space alone is dropped by the parser and some characters make the
// whole document unreadable: such values go out escaped and come back as typed.
TEST(XmlSerialiser, values_xml_would_lose_come_back_unchanged)
{
    // Made as a QChar because fromUtf8 on a plain char pointer stops at the first NUL, which would
    // cut the text short.
    const QChar nul(ushort(0));
    const QString testi[] = {
        U(" "),
        U("\n"),
        U("\t"),
        U("\r"),
        U(" \r\n "),
        QString(QChar(0x0B)),
        QString(QChar(0x00A0)),
        QString(QChar(0x2028)) + QChar(0x3000),
        QString(QChar(0xFFFE)),
        U("a") + QChar(0xFFFF) + U("b"),
        U("a") + nul + U("b"),
        U("\x01\x1f"),
        U("x") + QChar(0xD800),                 // high surrogate alone
        QChar(0xDC00) + U("x"),                 // low surrogate alone
        QString(QChar(0xDC00)) + QChar(0xD800), // pair in the wrong order
        U("\\u0041 and \\") + QChar(0x01),      // backslashes beside an escape
        U("\\u12"),
    };
    for (const QString &t : testi) {
        QDomDocument doc;
        QDomElement r = doc.createElement(QStringLiteral("r"));
        doc.appendChild(r);
        XmlSerialiser::StringToXml(QStringLiteral("v"), t, r);
        // A second element after the difficult one shows that the escaping stays within its own
        // element and that the rest of the document can still be read.
        XmlSerialiser::StringToXml(QStringLiteral("w"), U("after"), r);
        // Many of the values are invisible, so failures print their UTF-8 bytes in hex. Lone
        // surrogates have no UTF-8 form, so for them the hex is only a hint.
        const QString hex = QString::fromLatin1(t.toUtf8().toHex());
        for (const QString &xml : {XmlSerialiser::WriteDocToString(doc),
                                   QString::fromUtf8(XmlSerialiser::WriteDoc(doc))}) {
            QDomDocument riletto;
            // Stops the test at the first unreadable document, because the readers would have
            // nothing to work on.
            ASSERT_TRUE(riletto.setContent(xml)) << hex.toStdString();
            QString v = U("prima");
            QString w;
            XmlSerialiser::XmlToString(riletto.documentElement(), QStringLiteral("v"), v);
            XmlSerialiser::XmlToString(riletto.documentElement(), QStringLiteral("w"), w);
            EXPECT_EQ(v, t) << hex.toStdString();
            EXPECT_EQ(w, U("after"));
        }
    }
}

TEST(XmlSerialiser, texts_xml_carries_are_written_and_read_as_before)
{
    // Ordinary text, a surrogate pair and padding keep their plain form.
    QDomDocument doc;
    QDomElement r = doc.createElement(QStringLiteral("r"));
    doc.appendChild(r);
    // The text contains a sequence that looks like an escape, yet nothing in it needs escaping. It
    // must therefore go out unchanged and without an escape attribute, or existing plain texts
    // would change their form.
    XmlSerialiser::StringToXml(QStringLiteral("v"), U(" a\\u0020b 😀 "), r);
    EXPECT_EQ(XmlSerialiser::WriteDocToString(doc),
              U("<?xml version=\"1.0\" ?><r>\n <v> a\\u0020b 😀 </v>\n</r>\n"));

    // An element without the escape attribute reads its text as it stands.
    const QDomDocument vecchio = Parse("<r><v>\\u0020</v><w esc=\"0\">\\u0020</w></r>");
    // Both elements hold six characters, a backslash followed by u0020. Without the attribute, or
    // with esc set to 0, they must come back as those six characters and not as one space.
    for (const char *nome : {"v", "w"}) {
        QString v;
        XmlSerialiser::XmlToString(vecchio.documentElement(), U(nome), v);
        EXPECT_EQ(v, U("\\u0020")) << nome;
    }
}

TEST(XmlSerialiser, bool_reading)
{
    const QDomDocument doc = Parse("<int><value1>1</value1><value2></value2><value3/><value4>0</"
                                   "value4><value5>no</value5></int>");
    const QDomElement r = doc.documentElement();
    struct Caso
    {
        const char *nome;
        bool prima;
        bool atteso;
    };
    // Having content decides, not its meaning: 0 and no both read as true, while an empty element
    // reads as false. The missing valueX is tried with both presets, since one alone could match a
    // fixed result.
    const Caso casi[] = {{"value1", false, true},
                         {"value2", true, false},
                         {"value3", true, false},
                         {"value4", false, true},
                         {"value5", false, true},
                         {"valueX", true, true},
                         {"valueX", false, false}};
    for (const Caso &c : casi) {
        bool v = c.prima;
        XmlSerialiser::XmlToBool(r, U(c.nome), v);
        EXPECT_EQ(v, c.atteso) << c.nome;
    }
}

TEST(XmlSerialiser, long_and_int_reading)
{
    const QDomDocument doc =
        Parse("<long><value1>1204</value1><value2>-34</value2><value3></value3>"
              "<value4 /><value5>12abc</value5><value6>99999999999</value6></long>");
    const QDomElement r = doc.documentElement();
    struct Caso
    {
        const char *nome;
        int prima;
        int atteso;
    };
    // Text that isn't a whole number gives 0 rather than its leading digits, so 12abc doesn't
    // become 12. 99999999999 is above 2147483647 and must give 0 for long too, even where long has
    // 64 bits. The preset 7 shows that the 0 was really written.
    const Caso casi[] = {{"value1", 7, 1204},
                         {"value2", 7, -34},
                         {"value3", 7, 0},
                         {"value4", 7, 0},
                         {"value5", 7, 0},
                         {"value6", 7, 0},
                         {"valueX", 0, 0},
                         {"valueX", -234, -234}};
    for (const Caso &c : casi) {
        long l = c.prima;
        int i = c.prima;
        XmlSerialiser::XmlToli(r, U(c.nome), l);
        XmlSerialiser::XmlToi(r, U(c.nome), i);
        EXPECT_EQ(l, c.atteso) << c.nome;
        EXPECT_EQ(i, c.atteso) << c.nome;
    }
}

// The v inside nested comes first in document order but isn't a direct child, so a search through
// all descendants would wrongly return 1.
TEST(XmlSerialiser, only_the_first_direct_child_is_read)
{
    const QDomDocument doc =
        Parse("<r><nested><v>1</v></nested><v>first</v><v>second</v><extra>ignored</extra></r>");
    QString v;
    XmlSerialiser::XmlToString(doc.documentElement(), U("v"), v);
    EXPECT_EQ(v, U("first"));
}

TEST(XmlSerialiser, decimal_round_trip_and_reading)
{
    QDomDocument doc;
    QDomElement r = doc.createElement(QStringLiteral("d"));
    doc.appendChild(r);
    XmlSerialiser::DecimalToXml(QStringLiteral("value1"), CDecimal(U("1.25")), r);
    XmlSerialiser::DecimalToXml(QStringLiteral("value2"), CDecimal(U("-5.00")), r);
    XmlSerialiser::DecimalToXml(QStringLiteral("value5"), CDecimal(), r);
    // A default CDecimal is written as an element without content, and it reads back as 0 in the
    // table below.
    EXPECT_FALSE(r.firstChildElement(QStringLiteral("value5")).hasChildNodes());
    XmlSerialiser::StringToXml(QStringLiteral("value3"), QString(), r);
    // CreateTextElement stores the text as given, which lets exponent notation reach the reader
    // without passing through DecimalToXml.
    XmlSerialiser::CreateTextElement(QStringLiteral("value6"), U("1E+3"), r);

    const QDomDocument riletto = Parse(XmlSerialiser::WriteDoc(doc).constData());
    const QDomElement e = riletto.documentElement();
    struct Caso
    {
        const char *nome;
        const char *atteso;
    };
    const Caso casi[] = {{"value1", "1.25"},
                         {"value2", "-5"},
                         {"value3", "0"},
                         {"value5", "0"},
                         {"value6", "1000"},
                         {"valueX", "234.56"}};
    for (const Caso &c : casi) {
        CDecimal d(U("234.56"));
        XmlSerialiser::XmlToDecimal(e, U(c.nome), d);
        // The comparison is by value: the stored -5.00 equals -5, and 1E+3 equals 1000. The
        // written digits are checked separately at the end.
        EXPECT_EQ(d, CDecimal(U(c.atteso))) << c.nome;
        double x = 234.56;
        XmlSerialiser::XmlTod(e, U(c.nome), x);
        EXPECT_DOUBLE_EQ(x, U(c.atteso).toDouble()) << c.nome;
    }
    // The text keeps the value's own exponent.
    EXPECT_EQ(e.firstChildElement(QStringLiteral("value2")).text(), U("-5.00"));
}
