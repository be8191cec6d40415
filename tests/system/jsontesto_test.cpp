/*
 * Holds JsonTesto to the output of Qt's own compact writer, which serves as the reference
 * throughout. Fixed and random objects are written both ways and compared as text. Further tests
 * cover the shortcuts: inserting JSON that was written beforehand, merging written members into an
 * object, and building an object straight from texts. Each shortcut must give what the ordinary
 * route through QJsonObject gives.
 */
#include "system/jsontesto.h"

#include <QJsonDocument>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// The reference text: whatever Qt writes counts as right, so the tests need no hand-written JSON
// for most cases.
QString DiQt(const QJsonObject &oggetto)
{
    return QString::fromUtf8(QJsonDocument(oggetto).toJson(QJsonDocument::Compact));
}

// Builds a string from single UTF-16 units, which allows unpaired surrogates that decoding from
// UTF-8 would not produce.
QString Da(std::initializer_list<ushort> unita)
{
    QString s;
    for (ushort u : unita)
        s += QChar(u);
    return s;
}

TEST(JsonTesto, writes_what_qt_writes_for_every_kind_of_value)
{
    const QJsonObject vuoto;
    // Each row aims at one group of special cases: null and empty values, numbers past 2^53 where
    // a double no longer holds every integer, values that JSON can't express such as infinity, the
    // escapes, keys that need escaping themselves, and broken surrogates.
    const QJsonObject oggetti[] = {
        vuoto,
        {{"a", QString()}, {"b", QJsonArray()}, {"c", QJsonObject()}, {"d", QJsonValue()}},
        {{"t", true}, {"f", false}, {"n", QJsonValue::Null}},
        {{"int", 2}, {"neg", -7}, {"big", qint64(1) << 60}, {"max", std::numeric_limits<qint64>::max()}},
        {{"d", 0.1}, {"e", 1e21}, {"s", 1e-7}, {"z", -0.0}, {"h", 123456789.125}},
        {{"inf", std::numeric_limits<double>::infinity()}, {"nan", std::numeric_limits<double>::quiet_NaN()}},
        {{"quote", "say \"hi\""}, {"back", "a\\b"}, {"slash", "a/b"}, {"ctl", Da({0x8, 0xc, 0xa, 0xd, 0x9, 0x1, 0x1f, 0x7f})}},
        {{"\"key\"", "x"}, {"k\n", 1}, {QString::fromUtf8("\xc3\xa4rger"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac")}},
        // A pair of surrogates, a lone high and a lone low one, a reversed pair, non-characters.
        {{"pair", Da({0xd83d, 0xde00})}, {"high", Da({0x41, 0xd800, 0x42})}, {"low", Da({0xdc00})},
         {"end", Da({0x41, 0xdbff})}, {"reversed", Da({0xdc00, 0xd800})}, {"nc", Da({0xfffe, 0xffff, 0xfdd0})}},
        {{"nested", QJsonArray{1, "two", QJsonArray{}, QJsonObject{{"x", QJsonArray{QJsonObject{}}}}, QJsonValue()}}},
    };
    for (const QJsonObject &o : oggetti) {
        EXPECT_EQ(JsonTesto::Compatto(o).toStdString(), DiQt(o).toStdString());
        // The same object twice in an array also checks the array overload and the comma between
        // elements.
        EXPECT_EQ(JsonTesto::Compatto(QJsonArray{o, o}), QString::fromUtf8(QJsonDocument(QJsonArray{o, o}).toJson(QJsonDocument::Compact)));
    }
}

TEST(JsonTesto, a_member_written_beforehand_takes_the_place_of_its_value)
{
    const QJsonArray voci{QJsonObject{{"a", "1"}}, QJsonObject{{"b", "x\"y"}}};
    const QJsonObject oggetto{{"z", 1}, {"items", voci}, {"a", "\u00e9"}};
    const QString testoVoci = JsonTesto::Compatto(voci);
    // The text given for "items" goes in as it is, without being escaped or written again, so it
    // must already be valid JSON for that member.
    EXPECT_EQ(JsonTesto::Compatto(oggetto, QStringLiteral("items"), testoVoci), DiQt(oggetto));
    // A member not in the object adds nothing.
    EXPECT_EQ(JsonTesto::Compatto(oggetto, QStringLiteral("none"), testoVoci), DiQt(oggetto));
    QString elementi;
    // Valore writes one value without any frame. Joining the pieces with commas inside brackets
    // has to rebuild the whole array. The test for an empty string finds the first element
    // reliably because a value never writes zero characters.
    for (const QJsonValue &v : QJsonArray{1, "a", QJsonValue(), voci, oggetto})
        elementi += (elementi.isEmpty() ? QString() : QStringLiteral(",")) + JsonTesto::Valore(v);
    EXPECT_EQ(QLatin1Char('[') + elementi + QLatin1Char(']'),
              QString::fromUtf8(QJsonDocument(QJsonArray{1, "a", QJsonValue(), voci, oggetto}).toJson(QJsonDocument::Compact)));
    const QJsonObject esterno{{"Invoice\"Document", oggetto}};
    // The key is escaped here, but the value is taken as finished JSON; escaping it too would turn
    // the inner object into a string.
    EXPECT_EQ(JsonTesto::Oggetto(QStringLiteral("Invoice\"Document"), DiQt(oggetto)), DiQt(esterno));
}

TEST(JsonTesto, members_written_in_merge_with_the_object_where_their_keys_sort)
{
    // Keys sort by character code, so "ä" (0xE4) stands behind every plain letter, "z" (0x7A)
    // included.
    const QJsonObject oggetto{{"b", "1"}, {"d", QJsonArray{2}}, {"f", QJsonObject{{"x", 3}}}, {"\u00e4", true}};
    const struct
    {
        const char *nome;
        QJsonObject da;
        // Each list below is in ascending key order, like the object it merges with. The text of a
        // member is finished JSON, so a string brings its own quotes; a third value of true leaves
        // the key out of the result.
        std::vector<JsonTesto::MembroScritto> membri;
        QJsonObject atteso;
    } casi[] = {
        {"nothing", oggetto, {}, oggetto},
        {"before the first, between, after the last",
         oggetto,
         {{"a", "\"n\""}, {"c", "[]"}, {"z", "{}"}},
         [&] {
             QJsonObject o = oggetto;
             o.insert("a", "n");
             o.insert("c", QJsonArray());
             o.insert("z", QJsonObject());
             return o;
         }()},
        {"in place of the first and the last",
         oggetto,
         {{"b", "\"2\""}, {"\u00e4", "false"}},
         [&] {
             QJsonObject o = oggetto;
             o.insert("b", "2");
             o.insert("\u00e4", false);
             return o;
         }()},
        {"left out, or not there to leave out",
         oggetto,
         {{"c", QString(), true}, {"d", QString(), true}, {"f", QString(), true}},
         [&] {
             QJsonObject o = oggetto;
             o.remove("d");
             o.remove("f");
             return o;
         }()},
        {"into an empty object", QJsonObject(), {{"k", "1"}, {"l", QString(), true}}, QJsonObject{{"k", 1}}},
    };
    for (const auto &c : casi) {
        // The "<" must still be there afterwards: the function appends to the text and doesn't
        // replace it.
        QString testo = QStringLiteral("<");
        JsonTesto::AggiungiCompatto(testo, c.da, c.membri);
        EXPECT_EQ(testo, QLatin1Char('<') + DiQt(c.atteso)) << c.nome;
    }
    // Stringa adds the surrounding quotes itself and escapes the inner quote and the line feed.
    EXPECT_EQ(JsonTesto::Stringa(Da({0x61, 0x22, 0xa})), QStringLiteral("\"a\\\"\\n\""));
}

// Random objects over the characters that matter to the escapes.
TEST(JsonTesto, writes_what_qt_writes_for_random_objects)
{
    // A fixed seed gives the same objects on each run, so the index printed on failure leads back
    // to the same object.
    QRandomGenerator caso(104);
    // The units sit on the edges where writing changes: control characters, quote and backslash,
    // the steps from one to two and from two to three UTF-8 bytes (0x7f/0x80, 0x7ff/0x800), and
    // both ends of the surrogate ranges.
    const ushort alfabeto[] = {0x0, 0x9, 0x1b, 0x20, 0x22, 0x2f, 0x41, 0x5c, 0x7f, 0x80, 0xe4, 0x7ff, 0x800,
                               0x20ac, 0xd800, 0xdbff, 0xdc00, 0xdfff, 0xe000, 0xfffd, 0xffff};
    auto stringa = [&] {
        QString s;
        // The bound is exclusive, so strings have 0 to 7 units. Empty and repeated keys can occur;
        // a repeated one replaces the earlier member.
        const int n = caso.bounded(8);
        for (int i = 0; i < n; ++i)
            s += QChar(alfabeto[caso.bounded(int(std::size(alfabeto)))]);
        return s;
    };
    // Needs std::function because the lambda calls itself through this name.
    std::function<QJsonValue(int)> valore = [&](int livello) -> QJsonValue {
        // Past level 2 only the four plain kinds can be drawn, which ends the recursion:
        // containers occur at levels 0 to 2, and level 3 holds plain values.
        switch (caso.bounded(livello > 2 ? 4 : 6)) {
        case 0:
            return stringa();
        case 1:
            return caso.bounded(2) == 1;
        case 2:
            return caso.generateDouble() * 1e6 - 5e5;
        case 3:
            return int(caso.bounded(100000)) - 50000;
        case 4: {
            QJsonArray a;
            for (int i = caso.bounded(4); i > 0; --i)
                a.append(valore(livello + 1));
            return a;
        }
        default: {
            QJsonObject o;
            for (int i = caso.bounded(4); i > 0; --i)
                o.insert(stringa(), valore(livello + 1));
            return o;
        }
        }
    };
    for (int i = 0; i < 2000; ++i) {
        QJsonObject o;
        for (int k = caso.bounded(5); k > 0; --k)
            o.insert(stringa(), valore(0));
        // Stops at the first difference instead of reporting up to 2000 of them.
        ASSERT_EQ(JsonTesto::Compatto(o), DiQt(o)) << i;
    }
}

// An object of texts read from its text holds what inserting its members one
// by one gives, whatever the characters, a lone surrogate too.
TEST(JsonTesto, an_object_of_texts_holds_what_inserting_its_members_gives)
{
    const QString testi[] = {QString(),
                             QStringLiteral("plain"),
                             QStringLiteral("say \"hi\" a\\b a/b"),
                             Da({0x0, 0x8, 0xc, 0xa, 0xd, 0x9, 0x1, 0x1f, 0x7f}),
                             QString::fromUtf8("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac"),
                             Da({0xd83d, 0xde00}),
                             Da({0x41, 0xd800, 0x42}),
                             Da({0xdc00}),
                             Da({0xfffe, 0xffff, 0xfdd0})};
    for (const QString &testo : testi) {
        // The members are deliberately out of order, "b" before "a", and the last one carries the
        // special characters in its key as well.
        const std::vector<JsonTesto::MembroTesto> membri = {{QStringLiteral("b"), testo},
                                                            {QStringLiteral("a"), QStringLiteral("x")},
                                                            {QStringLiteral("k") + testo, QStringLiteral("y")}};
        QJsonObject atteso;
        for (const JsonTesto::MembroTesto &m : membri)
            atteso.insert(m.chiave, m.testo);
        EXPECT_EQ(JsonTesto::OggettoDiTesti(membri), atteso) << DiQt(atteso).toStdString();
        // The copy is taken before the insertion below, so the inner object holds just the three
        // members and not itself.
        QJsonObject interno = atteso;
        atteso.insert(QStringLiteral("inner") + testo, interno);
        EXPECT_EQ(JsonTesto::OggettoDiTesti(membri, QStringLiteral("inner") + testo, membri), atteso)
            << DiQt(atteso).toStdString();
        // Equal objects aren't enough: the text Qt writes from them must match too.
        EXPECT_EQ(DiQt(JsonTesto::OggettoDiTesti(membri, QStringLiteral("inner") + testo, membri)), DiQt(atteso));
    }
    EXPECT_EQ(JsonTesto::OggettoDiTesti({}), QJsonObject());
    // With a name but no inner members the nested object is still written, as an empty one.
    EXPECT_EQ(JsonTesto::OggettoDiTesti({}, QStringLiteral("inner")), (QJsonObject{{"inner", QJsonObject()}}));
}

} // namespace
