/*
 * Pins HashCalcola's results to fixed values: printable hashes per method code, a chainable
 * CRC-32, the handling of method codes and the byte order of the hashed text. The hash table runs
 * as a parameterized suite, one test per row, while the other tables are looped over inside a
 * single test. Changing an expected value means that hashes already computed elsewhere would no
 * longer match.
 */
#include "system/hashcalcola.h"

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {

const char kTesto[] = "1234567890abcdefghilmno";

struct HashCase
{
    const char *testo; // UTF-8
    int metodo;
    const char *atteso;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HashCase; otherwise a failing parameter is printed as raw bytes.
void PrintTo(const HashCase &c, std::ostream *os)
{
    *os << '"' << c.testo << "\" method " << c.metodo;
}

class HashCalcolaHashString : public ::testing::TestWithParam<HashCase>
{};

TEST_P(HashCalcolaHashString, PrintableForm)
{
    const HashCase &c = GetParam();
    EXPECT_EQ(HashCalcola::HashString(QString::fromUtf8(c.testo), c.metodo),
              QString::fromUtf8(c.atteso))
        << c.testo << " method " << c.metodo;
}

// Codes 0 and 1 give the same hash. Codes 1 and 2 print lowercase hex, codes 4 and 8 Base64
// without the closing "=": 32 bytes make 43 characters instead of 44. An empty text gives an empty
// result, not the hash of zero bytes.
constexpr HashCase kHashCases[] = {
    {kTesto, 0, "df06bf284bbecd0f50b027c2db47a7fe"},
    {kTesto, 1, "df06bf284bbecd0f50b027c2db47a7fe"},
    {kTesto, 2, "8cc6f63eb42c5092defff0c9e7824701ffc29358"},
    {kTesto, 4, "hZTSX8m0Ua5Hy0cikHJdeSYCEKPEFCCHZYfx4+UUWY4"},
    {kTesto, 8, "v7rqRafO9sJe6ukCYEixW416wkwTXVK8dlGwG+214Ic"},
    // Characters beyond Latin-1 hash as their UTF-16 units; standard Base64 alphabet.
    {"é€x", 1, "5be111d62ffae94f41b53804e3b43deb"},
    {"é€x", 2, "deb600c1e6098d9266e970e482e011b8e7719b23"},
    {"é€x", 4, "ggt+HZEzJiYBgLemHmbTFs+Yv/KDug7EYOKwV5LHnyY"},
    {"", 0, ""},
    {"", 1, ""},
    {"", 2, ""},
    {"", 4, ""},
    {"", 8, ""},
};
INSTANTIATE_TEST_SUITE_P(Vettori, HashCalcolaHashString, ::testing::ValuesIn(kHashCases),
                         korvel::NomiValori());

TEST(HashCalcola, HashStringKeepsNullness)
{
    // A null text stays null and an empty one stays empty; comparing with EXPECT_EQ wouldn't show
    // the difference, since QString treats both as equal.
    EXPECT_TRUE(HashCalcola::HashString(QString(), 4).isNull());
    EXPECT_FALSE(HashCalcola::HashString(QStringLiteral(""), 4).isNull());
}

TEST(HashCalcola, Crc32)
{
    const struct
    {
        const char *testo;
        quint32 seed;
        quint32 atteso;
    } cases[] = {
        {kTesto, 0, 3666174106u},
        {kTesto, 0xFFFFFFFFu, 3666174106u}, // 0 stands for the usual start value
        {"", 0, 0},
        {"", 0x12345678u, 0},
        {"abc", 0x12345678u, 1574088525u},
        // é is Latin-1 0xE9; € lies beyond Latin-1 and counts as byte 0.
        {"aé€z", 0, 1271055240u},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HashCalcola::Crc32(QString::fromUtf8(c.testo), c.seed), c.atteso) << c.testo;
}

TEST(HashCalcola, Crc32ChainsOverPieces)
{
    // The result of one piece is the seed of the next, and the total equals the value for the
    // whole of kTesto above.
    const quint32 prima = HashCalcola::Crc32(QStringLiteral("1234567890"), 0);
    EXPECT_EQ(HashCalcola::Crc32(QStringLiteral("abcdefghilmno"), prima), 3666174106u);
}

TEST(HashCalcola, MethodCodes)
{
    // Three functions treat the same code differently. Normalizing keeps 8 and turns the other
    // listed codes into 4, even the valid 1 and 2. Validation stores 1 for code 0, stores nothing
    // for 3, and stores 4 for 11 although it returns false. The name of a code without one is its
    // number, or "4" when the code is out of range.
    const struct
    {
        int codice;
        int normalizzato;
        bool valido;
        int memorizzato; // -99: left unchanged
        const char *nome;
    } cases[] = {
        {0, 4, true, 1, "Md5"},
        {1, 4, true, 1, "Md5"},
        {2, 4, true, 2, "Sha1"},
        {3, 4, false, -99, "3"},
        {4, 4, true, 4, "Sha2-256"},
        {5, 4, false, -99, "5"},
        {6, 4, false, -99, "6"},
        {7, 4, false, -99, "7"},
        {8, 8, true, 8, "Sha3-256"},
        {9, 4, false, -99, "9"},
        {10, 4, false, -99, "10"},
        {11, 4, false, 4, "4"},
        {-1, 4, false, 4, "4"},
        {1000, 4, false, 4, "4"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HashCalcola::NormalizeMethod(c.codice), c.normalizzato) << c.codice;
        // Set afresh for each row, so a value left over from the row before can't pass for an
        // untouched one.
        int out = -99;
        EXPECT_EQ(HashCalcola::IsValidMethod(c.codice, out), c.valido) << c.codice;
        EXPECT_EQ(out, c.memorizzato) << c.codice;
        EXPECT_EQ(HashCalcola::GetMethodName(c.codice), QString::fromUtf8(c.nome)) << c.codice;
    }
}

TEST(HashCalcola, DefaultAndNames)
{
    EXPECT_EQ(HashCalcola::MetodoDefault, 4);
    EXPECT_EQ(QString(HashCalcola::NomeSha2_384), QStringLiteral("Sha2-384"));
    EXPECT_EQ(QString(HashCalcola::NomeSha3_512), QStringLiteral("Sha3-512"));
    EXPECT_EQ(HashCalcola::MetodoSha2_384, 5);
    EXPECT_EQ(HashCalcola::MetodoSha3_512, 10);
}

TEST(HashCalcola, BytesUtf16AreLittleEndian)
{
    // "A" is U+0041, giving 41 00, and "€" is U+20AC, giving ac 20. No byte order mark comes
    // first.
    const QByteArray bytes = HashCalcola::BytesUtf16(QString::fromUtf8("A€"));
    EXPECT_EQ(bytes, QByteArray::fromHex("4100ac20"));
}

} // namespace
