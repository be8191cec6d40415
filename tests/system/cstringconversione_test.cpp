#include "system/cstringconversione.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

struct EscapeCase
{
    const char *text;
    const char *expected;
};

} // namespace

TEST(CStringConversione, StringToXMLText)
{
    const EscapeCase cases[] = {
        {"&<>\"'", "&amp;&lt;&gt;&quot;'"},
        {"", ""},
        {"a & b", "a &amp; b"},
        {"àè\n", "àè\n"},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(CStringConversione::StringToXMLText(U(c.text)), U(c.expected)) << c.text;
}

TEST(CStringConversione, StringToXMLAttributeText)
{
    const EscapeCase cases[] = {
        {"&<>\"'", "&amp;&lt;&gt;&quot;&apos;"},
        {"", ""},
        {"it's", "it&apos;s"},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(CStringConversione::StringToXMLAttributeText(U(c.text)), U(c.expected)) << c.text;
}

TEST(CStringConversione, StringToHTMLTextMakesBlankRunsNonBreaking)
{
    const EscapeCase cases[] = {
        {"Test  string", "Test &nbsp;string"},
        {"Test    string", "Test &nbsp; &nbsp;string"},
        {" ", "&nbsp;"},
        {"   Test string", "&nbsp; &nbsp;Test string"},
        {"Test string   ", "Test string &nbsp;&nbsp;"},
        {"<&  >", "&lt;&amp; &nbsp;&gt;"},
        {"", ""},
        {"a\tb", "a\tb"},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(CStringConversione::StringToHTMLText(U(c.text)), U(c.expected)) << c.text;
}

TEST(CStringConversione, StringToHTMLTextPlainBlanks)
{
    const EscapeCase cases[] = {
        {"a\tb\nc", "a b c"},
        {"a  b", "a  b"},
        {"\ta ", "&nbsp;a&nbsp;"},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(CStringConversione::StringToHTMLText(U(c.text), true), U(c.expected)) << c.text;
}

TEST(CStringConversione, HTMLTextToStringRendersPlainText)
{
    EXPECT_EQ(CStringConversione::HTMLTextToString(U("<p>a &amp; <b>b</b></p>")), U("a & b"));
    // The text document's plain text turns non-breaking blanks into plain ones.
    EXPECT_EQ(CStringConversione::HTMLTextToString(U("x&nbsp;y")), U("x y"));
    EXPECT_EQ(CStringConversione::HTMLTextToString(QString()), QString());
}

TEST(CStringConversione, StringToJSONTextEscapesQuotesBackslashesAndControls)
{
    const EscapeCase cases[] = {
        {"a\"b", "a\\\"b"},
        {"a\\b", "a\\\\b"},
        {"line1\nline2", "line1\\nline2"},
        {"\r\t\b\f", "\\r\\t\\b\\f"},
        {"\x01\x1f", "\\u0001\\u001f"},
        {"àé/€", "àé/€"},
        {"", ""},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(CStringConversione::StringToJSONText(U(c.text)), U(c.expected)) << c.text;
}

TEST(CStringConversione, StringToJSONTextGivesValidJsonForEveryControlCharacter)
{
    QString text = U("q\"b\\");
    for (ushort code = 1; code < 0x20; ++code)
        text += QChar(code);
    const QByteArray json = "[\"" + CStringConversione::StringToJSONText(text).toUtf8() + "\"]";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    EXPECT_EQ(document.array().at(0).toString(), text);
}

TEST(CStringConversione, StringToLatexTextTable)
{
    const EscapeCase cases[] = {
        {"#", "\\#"},
        {"$", "\\$"},
        {"%", "\\%"},
        {"^", "\\^{}"},
        {"&", "\\&"},
        {"_", "\\_"},
        {"{", "\\{"},
        {"}", "\\}"},
        {"~", "\\~{}"},
        {"\\", "\\textbackslash{}"},
        {"\t", "\\RightArrowBar"},
        {"\n", "\\P"},
        {"a\r\nb", "a\\Pb"},
        {"", ""},
        {"50% of $x_1", "50\\% of \\$x\\_1"},
        {"àé<>", "àé<>"},
    };
    for (const EscapeCase &c : cases)
        EXPECT_EQ(CStringConversione::StringToLatexText(U(c.text)), U(c.expected)) << c.text;
}
