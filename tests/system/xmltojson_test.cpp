#include "system/xmltojson.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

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

TEST(XmlToJson, MalformedXmlGivesEmptyRootAndError)
{
    XmlToJson converter;
    EXPECT_EQ(converter.xmlToJson(S("<r><c></r>"), QJsonDocument::Compact), S(R"({"":{}})"));
    EXPECT_FALSE(converter.ErrorMessage().isEmpty());
    EXPECT_EQ(converter.ErrorLine(), 1);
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
    };
    for (const JsonCase &c : cases)
        EXPECT_EQ(XmlToJson::jsonToXml(S(c.json)), S(c.xml)) << c.json;
}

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
    ASSERT_TRUE(converter.ErrorMessage().isEmpty());
    EXPECT_EQ(XmlToJson::jsonToXml(json), xml) << qPrintable(XmlToJson::jsonToXml(json));
    EXPECT_EQ(converter.xmlToJson(XmlToJson::jsonToXml(json)), json);

    const QString twoAttributes = S("<r a=\"1\" b=\"2\"><c d=\"3\" e=\"\"/></r>");
    const QString twoJson = converter.xmlToJson(twoAttributes);
    EXPECT_EQ(converter.xmlToJson(XmlToJson::jsonToXml(twoJson)), twoJson);
}

} // namespace
