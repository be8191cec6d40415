#include "system/cprogrversionnum.h"

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {

struct ParseCase
{
    const char *testo;
    int major, sub, minor, build;
    const char *versione;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.testo << '"';
}

class CProgrVersionNumParse : public ::testing::TestWithParam<ParseCase>
{};

TEST_P(CProgrVersionNumParse, PartsAndText)
{
    const ParseCase &c = GetParam();
    const CProgrVersionNum v(QString::fromUtf8(c.testo));
    EXPECT_EQ(v.Major(), c.major) << c.testo;
    EXPECT_EQ(v.Sub(), c.sub) << c.testo;
    EXPECT_EQ(v.Minor(), c.minor) << c.testo;
    EXPECT_EQ(v.Build(), c.build) << c.testo;
    EXPECT_EQ(v.GetVersionString(), QString::fromUtf8(c.versione)) << c.testo;
    EXPECT_EQ(v.IsValid(), c.major != 0) << c.testo;
}

constexpr ParseCase kParseCases[] = {
    {"8.0.7", 8, 0, 7, 0, "8.0.7"},
    {"4.90.07.122", 4, 90, 7, 122, "4.90.7.122"},
    {"7.0.02", 7, 0, 2, 0, "7.0.2"},
    {"8..0.7", 8, 0, 7, 0, "8.0.7"},
    {"  9.1  ", 9, 1, 0, 0, "9.1.0"},
    {".9.1.", 9, 1, 0, 0, "9.1.0"},
    {"9", 9, 0, 0, 0, "9.0.0"},
    {"1.2.3.4.5.6", 1, 2, 3, 4, "1.2.3.4"},
    {"8.x.7", 8, 0, 7, 0, "8.0.7"},
    {"8.0.7-beta", 8, 0, 0, 0, "8.0.0"},
    {"8.0.7.0", 8, 0, 7, 0, "8.0.7"},
    {"8.0.7.-3", 8, 0, 7, -3, "8.0.7"},
    {"", 0, 0, 0, 0, ""},
    {"...", 0, 0, 0, 0, ""},
    {"abc", 0, 0, 0, 0, ""},
    {"0.5.1", 0, 5, 1, 0, ""},
    {"99999999999.1", 0, 1, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Testi, CProgrVersionNumParse, ::testing::ValuesIn(kParseCases),
                         korvel::NomiValori());

TEST(CProgrVersionNum, DefaultIsInvalidAndEmpty)
{
    const CProgrVersionNum v;
    EXPECT_FALSE(v.IsValid());
    EXPECT_TRUE(v.GetVersionString().isEmpty());
    EXPECT_EQ(v.GetNumero(), 0);
    EXPECT_EQ(v, CProgrVersionNum(QString()));
}

struct OrdineCase
{
    const char *a;
    const char *b;
    int confronto;
};

void PrintTo(const OrdineCase &c, std::ostream *os)
{
    *os << '"' << c.a << "\" vs \"" << c.b << '"';
}

class CProgrVersionNumOrdine : public ::testing::TestWithParam<OrdineCase>
{};

TEST_P(CProgrVersionNumOrdine, AllOperatorsAgreeWithConfronta)
{
    const OrdineCase &c = GetParam();
    const CProgrVersionNum a(QString::fromUtf8(c.a));
    const CProgrVersionNum b(QString::fromUtf8(c.b));
    EXPECT_EQ(a.Confronta(b), c.confronto) << c.a << " vs " << c.b;
    EXPECT_EQ(b.Confronta(a), -c.confronto) << c.a << " vs " << c.b;
    EXPECT_EQ(a < b, c.confronto < 0);
    EXPECT_EQ(a <= b, c.confronto <= 0);
    EXPECT_EQ(a > b, c.confronto > 0);
    EXPECT_EQ(a >= b, c.confronto >= 0);
    EXPECT_EQ(a == b, c.confronto == 0);
    EXPECT_EQ(a != b, c.confronto != 0);
}

constexpr OrdineCase kOrdineCases[] = {
    {"4.90.07.122", "7.0.02", -1},
    {"8.0.7", "8.0.7.1", -1},
    {"8.0.7", "8.0.07", 0},
    {"8.0.7", "8..0.7", 0},
    {"8.1", "8.0.99", 1},
    {"10.0", "9.9.9.9", 1}, // numeric, not text, order
    {"8.0.10", "8.0.9", 1},
    {"", "0.0.0.0", 0},
    {"", "1", -1},
    {"8.0.7.2", "8.0.7.10", -1},
};
INSTANTIATE_TEST_SUITE_P(Coppie, CProgrVersionNumOrdine, ::testing::ValuesIn(kOrdineCases),
                         korvel::NomiValori());

TEST(CProgrVersionNum, Numero)
{
    EXPECT_EQ(CProgrVersionNum(QStringLiteral("8.0.7")).GetNumero(), 80007);
    EXPECT_EQ(CProgrVersionNum(QStringLiteral("4.90.07.122")).GetNumero(), 49007);
    EXPECT_EQ(CProgrVersionNum(QStringLiteral("7.12.31")).GetNumero(), 71231);
}

} // namespace
