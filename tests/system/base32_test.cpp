/*
 * Checks Base32 in both directions: bytes to text and back, and typed text to its normal form.
 * Fixed vectors pin the bit order, while a sweep over lengths covers the partly filled last
 * character. The remaining cases separate the lenient text constructor from the strict checks and
 * the unchecked append.
 */
#include "system/base32.h"

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {

struct CodificaCase
{
    const char *hex;
    const char *atteso;
};

// GoogleTest finds this through the argument's namespace and shows the hex instead of a byte dump.
void PrintTo(const CodificaCase &c, std::ostream *os)
{
    *os << c.hex;
}

class Base32Codifica : public ::testing::TestWithParam<CodificaCase>
{};

TEST_P(Base32Codifica, KnownVectorsAndRoundTrip)
{
    const CodificaCase &c = GetParam();
    const QByteArray bytes = QByteArray::fromHex(c.hex);
    const Base32 b(bytes.constData(), bytes.size());
    EXPECT_EQ(b.toString(), QString::fromUtf8(c.atteso)) << c.hex;
    EXPECT_EQ(b.toByteArray(), bytes) << c.hex;
    EXPECT_EQ(Base32(b.toString()).toString(), b.toString()) << c.hex;
}

// Bits are taken from the low end of each byte: 0x66 is 01100110, its low five bits give 6, "G",
// and the remaining 011 gives 3, "D".
constexpr CodificaCase kCodificaCases[] = {
    {"C9769603AD", "JW5MZBUV"},
    {"C9769603", "JW5MZBA"},
    {"66", "GD"}, // RFC 4648 would give "MY======": the bit order differs
    {"00", "AA"},
    {"FF", "7H"},
    {"FFFFFFFFFF", "77777777"},
    {"00000000000000000000000000000000", "AAAAAAAAAAAAAAAAAAAAAAAAAA"},
};
INSTANTIATE_TEST_SUITE_P(Vettori, Base32Codifica, ::testing::ValuesIn(kCodificaCases),
                         korvel::NomiValori());

TEST(Base32, RoundTripEveryLength)
{
    QByteArray bytes;
    for (int n = 0; n <= 40; ++n) {
        const Base32 b(bytes.constData(), bytes.size());
        // Five bits per character, rounded up: 1 byte takes 2 characters, 5 bytes take 8.
        EXPECT_EQ(b.toString().size(), (n * 8 + 4) / 5) << n;
        EXPECT_EQ(b.toByteArray(), bytes) << n;
        // Appended after the checks, so each pass sees exactly n bytes, starting from none.
        bytes.append(static_cast<char>(n * 37 + 11));
    }
}

TEST(Base32, NoBytes)
{
    EXPECT_TRUE(Base32(nullptr, 5).toString().isEmpty());
    EXPECT_TRUE(Base32("abc", 0).toString().isEmpty());
    EXPECT_TRUE(Base32("abc", -1).toString().isEmpty());
    EXPECT_TRUE(Base32().isEmpty());
}

TEST(Base32, TypedText)
{
    const struct
    {
        const char *testo;
        const char *atteso;
    } cases[] = {
        {"JW5MZBUV", "JW5MZBUV"},
        {"jw5mzbuv", "JW5MZBUV"},
        {"JW5M-ZBUV", "JW5MZBUV"},
        {" jw5m zbuv\n", "JW5MZBUV"},
        {"10", "IO"},
        {"89", ""},
        {"é€A", "A"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Base32(QString::fromUtf8(c.testo)).toString(), QString::fromUtf8(c.atteso))
            << c.testo;
}

TEST(Base32, CharacterValues)
{
    const QString alfabeto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
    for (int v = 0; v < 32; ++v) {
        EXPECT_EQ(Base32::CarattereDiValore(v), alfabeto.at(v)) << v;
        EXPECT_EQ(Base32::ValoreDiCarattere(alfabeto.at(v)), v) << v;
    }
    EXPECT_EQ(Base32::CarattereDiValore(32), QLatin1Char(' '));
    EXPECT_EQ(Base32::CarattereDiValore(-1), QLatin1Char(' '));
    // Strict, unlike the text constructor: lower case, 0 and 1 have no value here.
    for (const char c : {'a', '0', '1', '8', '9', '=', ' '})
        EXPECT_EQ(Base32::ValoreDiCarattere(QLatin1Char(c)), -1) << c;
}

TEST(Base32, Valida)
{
    EXPECT_EQ(Base32::Valida(QStringLiteral("AB27")), QStringLiteral("AB27"));
    EXPECT_TRUE(Base32::Valida(QStringLiteral("AB1")).isEmpty());
    EXPECT_TRUE(Base32::Valida(QStringLiteral("ab")).isEmpty());
    EXPECT_TRUE(Base32::Valida(QString()).isEmpty());
}

// Each call changes the same object, so the expected texts build on one another and the order
// matters.
TEST(Base32, TextOperations)
{
    Base32 b(QStringLiteral("AB"));
    EXPECT_EQ(b.append(QStringLiteral("CD")), QStringLiteral("ABCD"));
    // One foreign character refuses the whole piece; the E is not added either.
    EXPECT_EQ(b.appendValida(QStringLiteral("E!")), QStringLiteral("ABCD"));
    EXPECT_EQ(b.appendValida(QStringLiteral("EF")), QStringLiteral("ABCDEF"));
    EXPECT_EQ(b.append(QLatin1Char('2')), QStringLiteral("ABCDEF2"));
    EXPECT_EQ(b.padTo(QLatin1Char('A'), 10), QStringLiteral("ABCDEF2AAA"));
    // A length already exceeded leaves the text as it is, without cutting it.
    EXPECT_EQ(b.padTo(QLatin1Char('A'), 4), QStringLiteral("ABCDEF2AAA"));
    EXPECT_EQ(b.mid(2, 3), QStringLiteral("CDE"));
    EXPECT_EQ(b.mid(8), QStringLiteral("AA"));
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(b.toString(), QStringLiteral("ABCDEF2AAA"));
}

TEST(Base32, DecodingRejectsForeignCharacters)
{
    Base32 b;
    b.append(QStringLiteral("AB!")); // unchecked append
    // One foreign character empties the whole result, though "AB" alone would decode.
    EXPECT_TRUE(b.toByteArray().isEmpty());
}

} // namespace
