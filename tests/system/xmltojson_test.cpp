/*
 * Checks the mapping between XML and JSON in both directions, first on exact texts and then by
 * round trips. In the JSON, child elements are grouped by name into arrays, while attributes and
 * text go into the members #attributes and #text. xmlToJson runs on a converter object that holds
 * the message and position of its latest error, so it is queried after the call; jsonToXml is
 * static and answers input it can't use with a bare declaration. Further tests cover the limits on
 * nesting and attributes, running cost, and names or characters that XML can't hold.
 */
#include "system/xmltojson.h"

#include "tests/support/costocrescita.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

struct XmlCase
{
    const char *xml;
    const char *json; // compact
};

// Children are put in an array even when there is just one, while the root is a plain object.
// QJsonObject sorts its keys, so the attributes b and a come out as a, b, and the compact text can
// be compared exactly. With text on both sides of a child, the last piece wins: one and two give
// two. A namespace prefix stays in the name, but its declaration isn't listed as an attribute.
TEST(XmlToJson, XmlToCompactJson)
{
    const XmlCase cases[] = {
        {"<r/>", R"({"r":{}})"},
        {"<r><c/></r>", R"({"r":{"c":[{}]}})"},
        {"<r b=\"2\" a=\"1\">text</r>",
         R"({"r":{"#attributes":{"a":"1","b":"2"},"#text":"text"}})"},
        {"<r><z>1</z><a/><z>2</z></r>", R"({"r":{"a":[{}],"z":[{"#text":"1"},{"#text":"2"}]}})"},
        {"<r>one<c/>two</r>", R"({"r":{"#text":"two","c":[{}]}})"},
        {"<r><![CDATA[<raw>]]></r>", R"({"r":{"#text":"<raw>"}})"},
        {"<p:r xmlns:p=\"urn:x\"><p:c/></p:r>", R"({"p:r":{"p:c":[{}]}})"},
    };
    for (const XmlCase &c : cases) {
        XmlToJson converter;
        EXPECT_EQ(converter.xmlToJson(S(c.xml), QJsonDocument::Compact), S(c.json)) << c.xml;
        EXPECT_TRUE(converter.ErrorMessage().isEmpty()) << c.xml;
    }
}

// A failed parse still gives valid JSON: one member with an empty name and an empty object.
// Callers have to look at ErrorMessage to tell this from a real result.
TEST(XmlToJson, MalformedXmlGivesEmptyRootAndError)
{
    XmlToJson converter;
    EXPECT_EQ(converter.xmlToJson(S("<r><c></r>"), QJsonDocument::Compact), S(R"({"":{}})"));
    EXPECT_FALSE(converter.ErrorMessage().isEmpty());
    EXPECT_EQ(converter.ErrorLine(), 1);
    // Just a positive column is required, since where exactly the mismatch is reported is up to
    // the parser.
    EXPECT_GT(converter.ErrorColumn(), 0);

    // The next call starts clean.
    EXPECT_EQ(converter.xmlToJson(S("<r/>"), QJsonDocument::Compact), S(R"({"r":{}})"));
    EXPECT_TRUE(converter.ErrorMessage().isEmpty());
    EXPECT_EQ(converter.ErrorLine(), 0);
}

struct JsonCase
{
    const char *json;
    const char *xml;
};

// Top-level members become elements in key order, so a comes before b. True and false turn into 1
// and 0, and null into an empty element. A leading # on an attribute name is dropped, so #id
// becomes id. An array member repeats its element once per item, but an array directly inside an
// array gets an element named array, and an array under the root name is placed inside one root
// element.
TEST(XmlToJson, JsonToXml)
{
    const JsonCase cases[] = {
        {R"({"b":{},"a":{}})", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a/>\n<b/>\n"},
        {R"({"r":{"ok":true,"no":false,"n":2.5,"s":"t","z":null}})",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<r>\n <n>2.5</n>\n <no>0</no>\n <ok>1</ok>\n <s>t</s>\n <z/>\n</r>\n"},
        {R"({"r":{"#attributes":{"#id":"7"},"#text":"x"}})",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r id=\"7\">x</r>\n"},
        {R"({"r":{"c":[1,[2],{"d":"e"}]}})",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<r>\n <c>1</c>\n <c>\n  <array>2</array>\n </c>\n <c>\n  <d>e</d>\n </c>\n</r>\n"},
        {R"({"r":["a","b"]})",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>\n <r>a</r>\n <r>b</r>\n</r>\n"},
        {R"(["not","an","object"])", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"},
        {"not json", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"},
        // A member name repeated within an object is refused as text that is no JSON.
        {R"({"r":{"a":{"x":1},"a":{"y":2}}})", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"},
        {R"({"r":1,"r":2})", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"},
    };
    for (const JsonCase &c : cases)
        EXPECT_EQ(XmlToJson::jsonToXml(S(c.json)), S(c.xml)) << c.json;
    // The same name in objects of one array is no repetition.
    EXPECT_TRUE(XmlToJson::jsonToXml(S(R"({"r":[{"a":1},{"a":2}]})")).contains(S("<a>2</a>")));
}

// Called directly, JsonValueToXml has no member name to repeat for the items, so each becomes an
// element named value. This differs from the name jsonToXml gives to nested arrays.
TEST(XmlToJson, JsonValueToXmlNamesNestedArrayItemsValue)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    document.appendChild(element);
    XmlToJson::JsonValueToXml(QJsonArray{1, 2}, element);
    EXPECT_EQ(document.toString(-1), S("<e><value>1</value><value>2</value></e>"));
}

TEST(XmlToJson, JsonValueToString)
{
    struct Case
    {
        QJsonValue value;
        const char *expected;
    };
    // Numbers are cut to six significant digits: 1234567 becomes 1.23457e+06, so the text isn't an
    // exact copy of the value. Booleans are spelled out here, unlike the 1 and 0 that jsonToXml
    // writes. Arrays and objects use the indented layout, with a line break at the end.
    const Case cases[] = {
        {QJsonValue(S("as is")), "as is"},
        {QJsonValue(true), "true"},
        {QJsonValue(false), "false"},
        {QJsonValue(3.0), "3"},
        {QJsonValue(0.1), "0.1"},
        {QJsonValue(1234567.0), "1.23457e+06"},
        {QJsonValue(0.0000123), "1.23e-05"},
        {QJsonValue(QJsonValue::Null), "null"},
        {QJsonValue(QJsonValue::Undefined), "undefined"},
        {QJsonValue(QJsonArray{1}), "[\n    1\n]\n"},
        {QJsonValue(QJsonObject{{S("k"), S("v")}}), "{\n    \"k\": \"v\"\n}\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlToJson::JsonValueToString(c.value), S(c.expected)) << c.expected;
}

TEST(XmlToJson, XmlJsonXmlRoundTrip)
{
    // Child names in sorted order, as the mapping gives them back; one attribute per
    // element, since the DOM writes several in no fixed order.
    const QString xml =
        S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
          "<statement account=\"CH93\">\n"
          " <entry id=\"1\">\n  <amount>12.50</amount>\n  <text>Café</text>\n </entry>\n"
          " <entry id=\"2\">\n  <amount>-3</amount>\n </entry>\n"
          " <owner>Anna &amp; Co</owner>\n"
          "</statement>\n");
    XmlToJson converter;
    const QString json = converter.xmlToJson(xml);
    // Without this check a refused input would be compared as an empty root, and the differences
    // below would hide the real cause.
    ASSERT_TRUE(converter.ErrorMessage().isEmpty());
    EXPECT_EQ(XmlToJson::jsonToXml(json), xml) << qPrintable(XmlToJson::jsonToXml(json));
    EXPECT_EQ(converter.xmlToJson(XmlToJson::jsonToXml(json)), json);

    // With two attributes on an element the XML text may vary in order, so the comparison is made
    // on the JSON, where the keys are sorted.
    const QString twoAttributes = S("<r a=\"1\" b=\"2\"><c d=\"3\" e=\"\"/></r>");
    const QString twoJson = converter.xmlToJson(twoAttributes);
    EXPECT_EQ(converter.xmlToJson(XmlToJson::jsonToXml(twoJson)), twoJson);
}

QString Ripeti(const char *parte, int volte)
{
    return S(parte).repeated(volte);
}

// Each level takes seven characters, three to open and four to close. Two levels give two opening
// tags followed by two closing ones, all on one line, which keeps the expected error column easy
// to work out.
QString Annidato(int livelli)
{
    return Ripeti("<a>", livelli) + Ripeti("</a>", livelli);
}

// Nesting past the limit is refused before the parser builds a tree; comments,
// CDATA, instructions, declarations and quoted values do not count as tags.
TEST(XmlToJson, NestingPastTheLimitIsRefused)
{
    const int limite = XmlToJson::kMaxLivelli;
    struct Caso
    {
        const char *nome;
        QString xml;
        bool accettato;
    };
    // Three inputs sit around or far past the limit; 8200 levels make 57400 characters. The others
    // stay shallow or at the limit but repeat pieces that are easy to miscount, such as a slash or
    // an angle bracket inside quotes, or a comment in the doctype holding its closing characters.
    // A piece counted wrongly once adds up with each repeat.
    const Caso casi[] = {
        {"at the limit", Annidato(limite), true},
        {"one past", Annidato(limite + 1), false},
        {"57 KB", Annidato(8200), false},
        {"empty elements",
         S("<r>") + Ripeti("<a/>", 1000) + Ripeti("<b x='/'/>", 1000) + S("</r>"),
         true},
        {"markup in text",
         S("<r>") + Ripeti("<!-- <a> --><![CDATA[<a>]]><?p <a>?><b x=\"a>\" y='/>'/>", 300)
             + S("</r>"),
         true},
        {"doctype", S("<!DOCTYPE r [<!ENTITY e \"<a>\"><!-- ]> -->]>") + Annidato(limite), true},
        {"siblings", S("<r>") + Ripeti("<a><b/></a>", 2000) + S("</r>"), true},
    };
    for (const Caso &c : casi) {
        XmlToJson converter;
        const QString json = converter.xmlToJson(c.xml, QJsonDocument::Compact);
        if (c.accettato) {
            EXPECT_TRUE(converter.ErrorMessage().isEmpty())
                << c.nome << ": " << converter.ErrorMessage().toStdString();
            // An empty message alone isn't enough: the result must also differ from the empty root
            // that stands for a refusal.
            EXPECT_NE(json, S(R"({"":{}})")) << c.nome;
        } else {
            EXPECT_EQ(json, S(R"({"":{}})")) << c.nome;
            EXPECT_TRUE(converter.ErrorMessage().contains(QString::number(limite)))
                << c.nome << ": " << converter.ErrorMessage().toStdString();
            EXPECT_EQ(converter.ErrorLine(), 1) << c.nome;
            // Opening tags are three characters wide, so the first one too many starts right after
            // the allowed ones. With a limit of 2 that would be column 7. The same column is
            // expected for 8200 levels, because the scan reports the first tag past the limit and
            // not the deepest.
            EXPECT_EQ(converter.ErrorColumn(), 3 * limite + 1) << c.nome;
        }
    }
}

TEST(XmlToJson, AttributesPastTheLimitAreRefused)
{
    const auto elemento = [](int attributi) {
        QString xml = S("<r\n");
        for (int i = 0; i < attributi; ++i)
            xml += QStringLiteral(" a%1=\"=\"").arg(i);
        return xml + S("/>");
    };
    XmlToJson converter;
    converter.xmlToJson(elemento(XmlToJson::kMaxAttributi));
    EXPECT_TRUE(converter.ErrorMessage().isEmpty()) << converter.ErrorMessage().toStdString();
    EXPECT_EQ(converter.xmlToJson(elemento(XmlToJson::kMaxAttributi + 1)),
              S("{\n    \"\": {\n    }\n}\n"));
    EXPECT_TRUE(converter.ErrorMessage().contains(QString::number(XmlToJson::kMaxAttributi)))
        << converter.ErrorMessage().toStdString();
    EXPECT_EQ(converter.ErrorLine(), 1);
    EXPECT_EQ(converter.ErrorColumn(), 1);
}

// Ten times the input may take at most twenty times as long: indentation of
// deep elements, many attributes and refused nesting all grow linearly.
TEST(XmlToJson, CostGrowsLinearly)
{
    struct Caso
    {
        const char *nome;
        std::function<QString(int)> xml;
        int piccolo;
    };
    // Each generator scales with n while staying within one kind of load. The chains keep their
    // depth of 100 and grow in number, from 3 to 30. The elements keep 500 attributes each, 2000
    // in total against 20000. The refused nesting goes from 6000 to 60000 levels, so even the scan
    // that turns input away must be linear.
    const Caso casi[] = {
        {"deep chains, indented",
         [](int n) { return S("<r>") + Annidato(100).repeated(n) + S("</r>"); },
         3},
        {"attributes",
         [](int n) {
             QString riga = S("<e");
             for (int i = 0; i < 500; ++i)
                 riga += QStringLiteral(" a%1='v'").arg(i);
             return S("<r>") + (riga + S("/>")).repeated(n) + S("</r>");
         },
         4},
        {"refused nesting", [](int n) { return Annidato(3000 * n); }, 2},
    };
    for (const Caso &c : casi) {
        const QString piccolo = c.xml(c.piccolo);
        const QString grande = c.xml(10 * c.piccolo);
        QString json;
        // In CPU time, the runs in turn: linear is 10, quadratic 100.
        const double rapporto =
            korvel::RapportoCosti([&] { json = XmlToJson().xmlToJson(piccolo); },
                                  [&] { json = XmlToJson().xmlToJson(grande); });
        EXPECT_LT(rapporto, korvel::LimiteLineare) << c.nome;
    }
}

// Names that are no XML names come out escaped, so the XML stays well-formed
// and reads back to the same member names.
TEST(XmlToJson, MemberNamesThatAreNoXmlNamesRoundTrip)
{
    // The list mixes misplaced colons, bad first characters, markup characters, and names that
    // already look escaped. The last kind must be escaped too, or _x0041_ would come back as a
    // single letter.
    const QString nomi[] = {S(""),    S(":"),       S("1a"),      S("a b"),      S("a:"),
                            S(":a"),  S("a:b:c"),   S("-x"),      S(".x"),       S("_x0041_"),
                            S("_x_"), S("_x"),      S("x_x1"),    S("a<b>&'\""), S("é1"),
                            S("😀"),   S("\u00b7a"), S("a\u0301"), S("p:c"),      S("ok")};
    for (const QString &nome : nomi) {
        // The same name is used for the root, a child and an attribute, since each is written at a
        // different place in the XML.
        QJsonObject membri;
        membri.insert(nome, QJsonObject());
        membri.insert(S("#attributes"), QJsonObject{{nome, S("v")}});
        const QJsonObject radice{{nome, membri}};
        const QString xml = XmlToJson::jsonToXml(QString::fromUtf8(QJsonDocument(radice).toJson()));
        QDomDocument document;
        QString errore;
        // Namespace processing is switched on, so a wrongly placed colon matters and not just the
        // characters used.
        ASSERT_TRUE(document.setContent(xml, true, &errore))
            << nome.toStdString() << ": " << errore.toStdString() << "\n"
            << xml.toStdString();

        XmlToJson converter;
        const QJsonObject indietro =
            QJsonDocument::fromJson(converter.xmlToJson(xml).toUtf8()).object();
        ASSERT_TRUE(converter.ErrorMessage().isEmpty()) << nome.toStdString();
        ASSERT_EQ(indietro.keys(), QStringList{nome});
        const QJsonObject interno = indietro.value(nome).toObject();
        QStringList attese{S("#attributes"), nome};
        // QJsonObject returns its keys sorted, and where the name falls relative to #attributes
        // depends on the name.
        attese.sort();
        EXPECT_EQ(interno.keys(), attese) << nome.toStdString();
        EXPECT_EQ(interno.value(S("#attributes")).toObject().keys(), QStringList{nome})
            << nome.toStdString();
    }
    // Valid names stay as they are.
    EXPECT_EQ(XmlToJson::jsonToXml(S(R"({"p:c":{"a.b-1":"x"}})")),
              S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<p:c>\n <a.b-1>x</a.b-1>\n</p:c>\n"));
}

TEST(XmlToJson, TextXmlCannotHoldBecomesReplacementCharacter)
{
    // In the raw string the escapes are left for the JSON parser, which turns them into a control
    // character, a noncharacter and a lone surrogate. Each is replaced by one U+FFFD, so this
    // direction loses the original character and can't be reversed.
    const QString xml = XmlToJson::jsonToXml(
        S(R"({"r":{"#attributes":{"a":"\u0001"},"#text":"x\uffffy","c":"\ud800"}})"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(xml)) << xml.toStdString();
    const QDomElement r = document.documentElement();
    const QChar fffd(QChar::ReplacementCharacter);
    EXPECT_EQ(r.attribute(S("a")), QString(fffd));
    // The text is written ahead of the child elements, so it is the first child of r. The letters
    // around the replaced character must stay.
    EXPECT_EQ(r.firstChild().nodeValue(), S("x") + fffd + S("y"));
    EXPECT_EQ(r.firstChildElement(S("c")).text(), QString(fffd));
}

} // namespace
