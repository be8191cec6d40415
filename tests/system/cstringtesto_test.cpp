/*
 * Pins the text helpers: collation and natural order, search and replace, tokens, character
 * filters, identifier names and the reversible hex coding. Comparisons are checked by sign only,
 * and the in-line equality and order are held against QString's own operators. Tests run on the
 * default locale; the one that changes it puts it back at its end. Only the identifier names
 * depend on the shared settings, through the filler character, and therefore use the fixture.
 */
#include "system/cstringtesto.h"

#include "tests/system/fixedinternationalsettings.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <utility>
#include <vector>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The comparisons promise a sign, not a size, so results are reduced to -1, 0 or 1 before they are
// checked.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

struct CompareCase
{
    const char *a;
    const char *b;
    bool caseSensitive;
    int expected; // sign of the result
};

} // namespace

TEST(CStringTesto, CompareStringFollowsLocaleCollation)
{
    // Letters decide before accents and accents before case: "A" comes before "à" although "a"
    // comes before "A". This holds for a linguistic default locale; the C locale orders by code,
    // as the next test shows.
    const CompareCase cases[] = {
        {"", "", true, 0},
        {"", " ", true, -1},
        {"X", "", true, 1},
        {"a", "A", true, -1},
        {"A", "b", true, -1},
        {"a", "à", true, -1},
        {"à", "b", true, -1},
        {"A", "à", true, -1},
        {"9", "a", true, -1},
        {"1", "A", true, -1},
        {"a", "A", false, 0},
        {"abc", "ABC", false, 0},
        {"abc", "ABD", false, -1},
        {"Zeta", "alpha", false, 1},
        {"same", "same", true, 0},
    };
    for (const CompareCase &c : cases)
        EXPECT_EQ(Sign(CStringTesto::compareString(U(c.a), U(c.b), c.caseSensitive)), c.expected)
            << c.a << " / " << c.b << " cs=" << c.caseSensitive;
}

// The order follows the default locale set after the first comparison, as the
// sort keys do.
TEST(CStringTesto, CompareStringFollowsALocaleSetAfterItsFirstUse)
{
    // Keeps the current default for the last line of the test. The checks are EXPECTs, so a failed
    // one does not skip that restore.
    const QLocale prima;
    QLocale::setDefault(QLocale::c());
    // By character code "A" (65) comes before "a" (97), so the result is positive.
    EXPECT_EQ(Sign(CStringTesto::compareString(U("a"), U("A"), true)), 1);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(Sign(CStringTesto::compareString(U("a"), U("A"), true)), -1);
    // Going back to the first locale shows that the comparison follows each change, not just the
    // first one.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Sign(CStringTesto::compareString(U("a"), U("A"), true)), 1);
    QLocale::setDefault(prima);
}

TEST(CStringTesto, CompareAlphaNumericReadsDigitRunsByValue)
{
    // A result of 0 does not mean equal texts: "item010" and "item10" tie because both runs are
    // worth 10. Code that needs a total order or an identity has to compare further.
    const CompareCase cases[] = {
        {"", "", true, 0},
        {"", "a", true, -1},
        {"a", "", true, 1},
        {"2chf", "20chf", true, -1},
        {"2USD", "2chf", true, 1},
        {"a222", "2222", true, 1},
        {"item9", "item10", true, -1},
        {"item010", "item10", true, 0},
        {"item10", "item10b", true, -1},
        {"Item10", "item10", false, 0},
        {"Item10", "item10", true, 1},
        {"x 2", "x 10", true, -1},
        {"a-1", "a-1", true, 0},
        // Runs beyond 32 bits: length without leading zeros, then digit by digit.
        {"n12345678901", "n9999999999", true, 1},
        {"n12345678901", "n12345678902", true, -1},
        {"n0000000000012345678901", "n12345678901", true, 0},
        {"n99999999999999999999999", "n100000000000000000000000", true, -1},
        {"0", "00", true, 0},
    };
    for (const CompareCase &c : cases)
        EXPECT_EQ(Sign(CStringTesto::compareStringAlphaNumeric(U(c.a), U(c.b), c.caseSensitive)),
                  c.expected)
            << c.a << " / " << c.b << " cs=" << c.caseSensitive;
}

TEST(CStringTesto, FindTextWholeWordTestsOnlyFirstOccurrence)
{
    struct Case
    {
        const char *text;
        const char *search;
        bool caseSensitive;
        bool wholeWord;
        bool expected;
    };
    // A letter or digit next to the match makes it part of a word; brackets and underscores do
    // not, so "_Testo_" counts but "15" inside "150" does not. An empty search text is never
    // found.
    const Case cases[] = {
        {"", "a", true, false, false},
        {"abc", "", true, false, false},
        {"Testo 150 linee", "Testo", true, true, true},
        {"Testo 150 linee", "150", true, true, true},
        {"Testo 150 linee", "linee", true, true, true},
        {"Testo 150 linee", "test", true, false, false},
        {"Testo 150 linee", "test", false, false, true},
        {"Testo 150 linee", "Test", true, true, false},
        {"Testo 150 linee", "15", true, true, false},
        {"(Testo)", "Testo", true, true, true},
        {"_Testo_", "Testo", true, true, true},
        // The first occurrence is inside a word; the later whole word does not count.
        {"Testone Testo", "Testo", true, true, false},
        {"Testone Testo", "Testo", true, false, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringTesto::FindText(U(c.text), U(c.search), c.caseSensitive, c.wholeWord),
                  c.expected)
            << c.text << " / " << c.search;
}

TEST(CStringTesto, ReplaceTextRules)
{
    struct Case
    {
        const char *text;
        const char *search;
        const char *replacement;
        bool caseSensitive;
        bool wholeWord;
        const char *expected;
    };
    // Whole-word matching is stricter at the end than in FindText: in "dd.mmm.yy" the dot after
    // "mmm" prevents the replacement. It also goes on after a refused match, so "xddd ddd" becomes
    // "xddd dd". In "dddd mm" both places for "ddd" fail, one because of the letter behind it, the
    // other because of the letter before it.
    const Case cases[] = {
        {"", "a", "b", true, false, ""},
        {"abc", "", "x", true, false, "abc"},
        {"ab", "abc", "x", true, false, "ab"},
        {"a.b.c", ".", "::", true, false, "a::b::c"},
        {"Aa aA", "a", "x", true, false, "Ax xA"},
        {"Aa aA", "a", "x", false, false, "xx xx"},
        // The walk resumes after the replacement: no re-scan of inserted text.
        {"aaa", "a", "aa", true, false, "aaaaaa"},
        {"abab", "ab", "b", true, false, "bb"},
        // Whole words: not after a letter or digit, followed by a blank or the end.
        {"ddd dd-mm-yy", "ddd", "dd", false, true, "dd dd-mm-yy"},
        {"dd mmm yyyy", "mmm", "mm", false, true, "dd mm yyyy"},
        {"dd.mmm.yy", "mmm", "mm", false, true, "dd.mmm.yy"},
        {"dddd mm", "ddd", "dd", false, true, "dddd mm"},
        {"xddd ddd", "ddd", "dd", false, true, "xddd dd"},
        {"DDD dd", "ddd", "dd", false, true, "dd dd"},
        {"DDD dd", "ddd", "dd", true, true, "DDD dd"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringTesto::ReplaceText(
                      U(c.text), U(c.search), U(c.replacement), c.caseSensitive, c.wholeWord),
                  U(c.expected))
            << c.text << " / " << c.search;
}

TEST(CStringTesto, ReplaceFirstIsCaseSensitive)
{
    EXPECT_EQ(CStringTesto::ReplaceFirst(U("aAa"), U("A"), U("x")), U("axa"));
    EXPECT_EQ(CStringTesto::ReplaceFirst(U("aAa"), U("a"), U("x")), U("xAa"));
    EXPECT_EQ(CStringTesto::ReplaceFirst(U("abc"), U("z"), U("x")), U("abc"));
    // An empty search text changes nothing, rather than inserting at the start.
    EXPECT_EQ(CStringTesto::ReplaceFirst(U("abc"), QString(), U("x")), U("abc"));
    EXPECT_EQ(CStringTesto::ReplaceFirst(QString(), U("a"), U("x")), QString());
}

TEST(CStringTesto, GetTokenCountsEmptyParts)
{
    struct Case
    {
        const char *text;
        int index;
        const char *expected;
    };
    // Indexes start at 0. A part that is empty and an index out of range both give an empty text,
    // so the caller cannot tell them apart.
    const Case cases[] = {
        {"a;;b", 0, "a"},
        {"a;;b", 1, ""},
        {"a;;b", 2, "b"},
        {"a;;b", 3, ""},
        {"a;;b", -1, ""},
        {"", 0, ""},
        {"abc", 0, "abc"},
        {";x", 1, "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringTesto::GetToken(U(c.text), c.index, QLatin1Char(';')), U(c.expected))
            << c.text << " @" << c.index;
}

TEST(CStringTesto, SmallTextHelpers)
{
    EXPECT_EQ(CStringTesto::QuoteText(U("ab"), QLatin1Char('"')), U("\"ab\""));
    // A quote character inside the text is neither doubled nor escaped, so the result cannot
    // always be split again.
    EXPECT_EQ(CStringTesto::QuoteText(U("a\"b"), QLatin1Char('"')), U("\"a\"b\""));
    EXPECT_EQ(CStringTesto::QuoteText(QString(), QLatin1Char('\'')), QString());
    // An empty text stays empty unless the flag asks for the bare pair of quotes.
    EXPECT_EQ(CStringTesto::QuoteText(QString(), QLatin1Char('\''), true), U("''"));

    // Order and repeats are kept and case counts: "C" goes because only "c" is in the list.
    EXPECT_EQ(CStringTesto::KeepChars(U("a1b2C3c"), U("abc123")), U("a1b23c"));
    // The literal is split because a hex escape takes all hex digits that follow; "\x1fd" would be
    // one character. The delete character 0x7f is not removed.
    EXPECT_EQ(CStringTesto::RemoveControlChars(U("a\tb\nc\x1f"
                                                 "d\x7f")),
              U("abcd\x7f"));

    EXPECT_TRUE(CStringTesto::NotEmpty(U(" ")));
    EXPECT_FALSE(CStringTesto::NotEmpty(QString()));

    // An empty text contains nothing that is no digit and passes, so callers that need a number
    // have to test for emptiness as well.
    EXPECT_TRUE(CStringTesto::IsDigitsOnly(QString()));
    EXPECT_TRUE(CStringTesto::IsDigitsOnly(U("0123")));
    EXPECT_FALSE(CStringTesto::IsDigitsOnly(U("12a")));
    EXPECT_FALSE(CStringTesto::IsDigitsOnly(U("-1")));
    EXPECT_FALSE(CStringTesto::IsDigitsOnly(U("1 ")));

    EXPECT_TRUE(CStringTesto::IsPrintableAscii(QString()));
    // The accepted range is 0x20 to 0x7e; 0x1f and 0x7f below sit just outside its two ends.
    EXPECT_TRUE(CStringTesto::IsPrintableAscii(U(" A~1.00")));
    EXPECT_FALSE(CStringTesto::IsPrintableAscii(U("a\tb")));
    EXPECT_FALSE(CStringTesto::IsPrintableAscii(U("\x1f")));
    EXPECT_FALSE(CStringTesto::IsPrintableAscii(U("\x7f")));
    EXPECT_FALSE(CStringTesto::IsPrintableAscii(QStringLiteral("caf\u00e9")));
}

// The in-line equality answers as QString's: lengths on either side of the
// texts compared unit by unit, the same text, null and empty, a difference at
// the first or last unit, characters beyond Latin-1.
TEST(CStringTesto, UgualiAnswersAsQStringEquality)
{
    // Sixteen units, past the short lengths. It is paired below with an equal text in other
    // storage, so equality cannot come from the pointer, and with one that differs only in its
    // last unit.
    const QString lungo = U("0123456789abcdef");
    const std::vector<std::pair<QString, QString>> coppie = {
        {QString(), QString()},
        {QString(), U("")},
        {QString(), U("C")},
        {U("CHF"), U("CHF")},
        {U("CHF"), U("EUR")},
        {U("CHF"), U("CHG")},
        {U("CHF"), U("DHF")},
        {U("CHF"), U("CH")},
        {U("12345678"), U("12345678")},
        {U("12345678"), U("12345679")},
        {U("123456789"), U("123456789")},
        {U("123456789"), U("023456789")},
        {lungo, QString(lungo.constData(), lungo.size())},
        {lungo, lungo.left(15) + U("g")},
        {U("€1"), U("€1")},
        {U("€1"), U("€2")},
        {U("café"), U("cafe")},
    };
    for (const auto &[a, b] : coppie) {
        EXPECT_EQ(CStringTesto::Uguali(a, b), a == b)
            << a.toStdString() << " / " << b.toStdString();
        // Both orders are checked, since a shorter text on either side must not be read past its
        // end.
        EXPECT_EQ(CStringTesto::Uguali(b, a), b == a)
            << b.toStdString() << " / " << a.toStdString();
        EXPECT_TRUE(CStringTesto::Uguali(a, a));
    }
}

// The in-line order answers as QString's: a prefix first, a difference at
// the first or last unit or in any place of the units compared four at a
// time, dates, units above the surrogates against a character written as a
// surrogate pair, the same text.
TEST(CStringTesto, MinoreOrdersAsQString)
{
    // Ten units, so a comparison by fours has two full groups and a rest of two.
    const QString data = U("2024-03-15");
    // Order is by unsigned 16-bit unit. 0x8000 must come after 0x7fff, which a signed comparison
    // would reverse, and 0x0100 after 0x00ff, although its low byte is smaller. In "abcdexgh" the
    // first difference lies inside the second group of four and must win over what follows.
    const std::vector<std::pair<QString, QString>> coppie = {
        {QString(), QString()},
        {QString(), U("")},
        {QString(), U("a")},
        {U("ab"), U("abc")},
        {U("abc"), U("abd")},
        {U("abc"), U("bbc")},
        {data, U("2024-01-01")},
        {data, U("2024-12-31")},
        {data, QString(data.constData(), data.size())},
        {data, data},
        {U("2024-03-15"), U("2024-03-1")},
        {U("ï¿¿"), U("ð")},
        {U("î"), U("ð")},
        {U("café"), U("cafe")},
        {U("20150102"), U("20150101")},
        {U("20150102"), U("20160102")},
        {U("abcdefgh"), U("abcdefgi")},
        {U("abcdefghij"), U("abcdefgh")},
        {U("abcdefghij"), U("abcdefghik")},
        {U("abcdexgh"), U("abcdefgh")},
        // Units whose high bits differ after equal low ones, in each place
        // of a group of four.
        {QString::fromUtf16(u"abcd\u8000fgh"), QString::fromUtf16(u"abcd\u7fffgh")},
        {QString::fromUtf16(u"ab\u0100d"), QString::fromUtf16(u"ab\u00ffd")},
        {QString::fromUtf16(u"abc\uffff"), QString::fromUtf16(u"abc\u0001")},
        {QString::fromUtf16(u"\u0101bcd"), QString::fromUtf16(u"\u0201bcd")},
        {QString::fromUtf16(u"a\u0101cd"), QString::fromUtf16(u"a\u0201cd")},
    };
    for (const auto &[a, b] : coppie) {
        // The order is strict, so for equal texts both directions have to be false.
        EXPECT_EQ(CStringTesto::Minore(a, b), a < b) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(CStringTesto::Minore(b, a), b < a) << b.toStdString() << " / " << a.toStdString();
    }
}

TEST(CStringTesto, SetLengthCutsOrFills)
{
    struct Case
    {
        const char *text;
        int length;
        const char *expected;
    };
    // A negative length means no change, while 0 empties the text.
    const Case cases[] = {
        {"ab", 5, "ab___"},
        {"abcdef", 3, "abc"},
        {"abc", 3, "abc"},
        {"abc", -1, "abc"},
        {"abc", 0, ""},
        {"", 2, "__"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringTesto::SetLength(U(c.text), c.length, QLatin1Char('_')), U(c.expected))
            << c.text << " to " << c.length;
}

TEST(CStringTesto, GetCamelCasedString)
{
    struct Case
    {
        const char *text;
        bool lowerRest;
        const char *expected;
    };
    // A letter is raised at the start and after a blank, a semicolon or a digit ("1a" gives "1A"),
    // but not after an underscore ("qu_a" gives "Qu_a"). The other letters keep their case unless
    // lowerRest is set. "ß" inside a word is not expanded.
    const Case cases[] = {
        {"apertura dopo;qu_a", false, "Apertura Dopo;Qu_a"},
        {"APERTURA DOPO;qu_a", false, "APERTURA DOPO;Qu_a"},
        {"APERTURA DOPO;qu_a", true, "Apertura Dopo;Qu_a"},
        {"", false, ""},
        {"straße 1a", false, "Straße 1A"},
        {"été", true, "Été"},
        {"ÀÉ öß", true, "Àé Öß"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringTesto::GetCamelCasedString(U(c.text), c.lowerRest), U(c.expected))
            << c.text;
}

class CStringTestoIdName : public FixedInternationalSettings
{};

TEST_F(CStringTestoIdName, GetValidIdNameFromCaptions)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // Word starts are raised and blanks dropped, while other marks may leave a filler: two dots
    // give one, three give two, and a mark at the end gives none. Different captions can meet in
    // one name, as "a.b" and "a..b" do, so uniqueness is up to the caller.
    const Case cases[] = {
        {"total amount", "TotalAmount"},
        {"net (EUR)", "Net_EUR"},
        {"a.b", "A_B"},
        {"a..b", "A_B"},
        {"a...b", "A__B"},
        {"€uro", "Uro"},
        {"a - b", "A_B"},
        {"rate %", "Rate"},
        {"§ 12 note", "_12Note"},
        {"°C", "_C"},
        {"  x", "X"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringTesto::GetValidIdName(U(c.text)), U(c.expected)) << c.text;
}

TEST_F(CStringTestoIdName, GetValidIdNameUsesSharedFiller)
{
    // The filler is read from the settings at the time of the call; until here the fixture's "_"
    // was in force.
    Settings().SetFiller(QLatin1Char('x'));
    EXPECT_EQ(CStringTesto::GetValidIdName(U("a.b")), U("AxB"));
}

TEST(CStringTesto, CodificaTestoRoundTrip)
{
    // Each unit is added to a key unit and written as four hex digits, the key starting over when
    // it is used up: 0x41 + 1 = 0x42 and 0x42 + 1 = 0x43. With an empty key, text passes unchanged
    // both ways.
    EXPECT_EQ(CStringTesto::CodificaTesto(U("AB"), U("\x01")), U("00420043"));
    EXPECT_EQ(CStringTesto::CodificaTesto(U("abc"), QString()), U("abc"));
    EXPECT_EQ(CStringTesto::DecodificaTesto(U("abc"), QString()), U("abc"));
    // A sum beyond 16 bits wraps modulo 65535.
    EXPECT_EQ(CStringTesto::CodificaTesto(QString(QChar(0xFFF0)), QString(QChar(0x20))), U("0011"));

    // 0xFFF0 makes the sum wrap: with the key "k" (107), 65520 + 107 = 65627, less 65535 leaves
    // 92. Decoding gets 92 - 107 = -15 and has to add 65535 to reach 65520 again.
    const QString texts[] = {
        U("Hello, world"), U("àèìòù €"), U("\t\n"), QString(QChar(0xFFF0)), QString()};
    // One key is shorter than most texts, one longer, and one has a unit beyond Latin-1.
    const QString keys[] = {U("k"), U("a longer key than the text itself"), U("€uro")};
    for (const QString &text : texts) {
        for (const QString &key : keys) {
            const QString coded = CStringTesto::CodificaTesto(text, key);
            EXPECT_EQ(coded.size(), text.size() * 4);
            EXPECT_EQ(CStringTesto::DecodificaTesto(coded, key), text) << text.toStdString();
        }
    }
}

TEST(CStringTesto, DecodificaTestoStopsAtMalformedGroup)
{
    const QString key = U("k");
    const QString coded = CStringTesto::CodificaTesto(U("ab"), key);
    // An incomplete group at the end is dropped, and what was decoded before it is kept.
    EXPECT_EQ(CStringTesto::DecodificaTesto(coded + U("zz"), key), U("ab"));
    // A bad group in the middle ends the decoding: the valid group for "b" behind it is not read,
    // as there is no attempt to pick up again.
    EXPECT_EQ(CStringTesto::DecodificaTesto(coded.left(4) + U("00G0") + coded.mid(4), key), U("a"));
}
