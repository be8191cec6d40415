/*
 * Checks a JSON reader that refuses objects with a repeated member name. PrimoMembroRipetuto scans
 * the raw bytes and returns where the repetition starts, or -1; DaTesto turns such a hit into a
 * parse error and otherwise has to match QJsonDocument::fromJson, errors included.
 */
#include "system/jsonsicuro.h"

#include "system/xmltojson.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(JsonSicuro, RepeatedMemberNamesAreFoundWithinTheirObjectOnly)
{
    const struct
    {
        const char *json;
        int offset; // of the repeated name, -1 for none
    } cases[] = {
        {R"({"a":1,"a":2})", 7},
        {R"({"a":1,"b":{"a":2}})", -1},
        {R"({"x":{"a":1,"b":2,"a":3}})", 18},
        {R"([{"a":1},{"a":2}])", -1},
        {R"({"a":"a","b":"a"})", -1},
        {R"({"a":["a","a"],"b":1})", -1},
        {R"({"a":1,"\u0061":2})", 7},
        {R"({"\u00e9":1,"é":2})", 12},
        {R"({"a\"b":1,"a\"b":2})", 10},
        {R"({"a\\":1,"a":2})", -1},
        {R"({"":1,"":2})", 6},
        {R"({"a":{"b":1},"c":2,"a":3})", 19},
        // Text that is no JSON is left to the parser.
        {R"({"a":1,"a)", -1},
        {"", -1},
        {"}}]]", -1},
    };
    for (const auto &c : cases) {
        const QByteArray json(c.json);
        EXPECT_EQ(JsonSicuro::PrimoMembroRipetuto(json), c.offset) << c.json;
        QJsonParseError errore;
        const QJsonDocument letto = JsonSicuro::DaTesto(json, &errore);
        if (c.offset >= 0) {
            EXPECT_TRUE(letto.isNull()) << c.json;
            EXPECT_EQ(errore.error, QJsonParseError::IllegalValue) << c.json;
            EXPECT_EQ(errore.offset, c.offset) << c.json;
        } else {
            QJsonParseError atteso;
            EXPECT_EQ(letto, QJsonDocument::fromJson(json, &atteso)) << c.json;
            EXPECT_EQ(errore.error, atteso.error) << c.json;
        }
    }
}

TEST(JsonSicuro, DeepAndLongTextIsScannedInOnePass)
{
    // Many members and deep nesting: a quadratic scan would take minutes.
    QByteArray membri = "{";
    for (int i = 0; i < 200000; ++i)
        membri += "\"m" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
    membri += "\"m7\":0}";
    // The name "m7" first appears near the start, so early names must still be known after 200000
    // members.
    EXPECT_EQ(JsonSicuro::PrimoMembroRipetuto(membri), membri.lastIndexOf("\"m7\""));
    // Every level holds one "a" of its own, so nothing repeats.
    const QByteArray profondo = QByteArray("{\"a\":").repeated(100000) + "1"
                                + QByteArray("}").repeated(100000);
    EXPECT_EQ(JsonSicuro::PrimoMembroRipetuto(profondo), -1);
}

} // namespace
