#include "base/table/parserrighe.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

struct ParserCase
{
    const char *nome;
    int tipo;
    bool numerico;
    bool parola;
    bool inverti;
    const char *confronto;
    const char *valore;
    bool atteso;
};

class ParserRigheCondizione : public ::testing::TestWithParam<ParserCase>
{};

TEST_P(ParserRigheCondizione, TestsOneValue)
{
    const ParserCase &c = GetParam();
    ParserRighe p;
    p.tipoConfronto = c.tipo;
    p.confrontoNumerico = c.numerico;
    p.findWord = c.parola;
    p.invertResult = c.inverti;
    p.testoConfronto = QString::fromUtf8(c.confronto);
    EXPECT_EQ(p.CondizioneVera(QString::fromUtf8(c.valore)), c.atteso);
}

// clang-format off
constexpr ParserCase kCasi[] = {
    {"text_equal_10",               1, false, false, false, "10",  "10",          true},
    {"text_equal_10_0_differs",     1, false, false, false, "10",  "10.0",        false},
    {"numeric_equal_10_00",         1, true,  false, false, "10",  "10.00",       true},
    {"numeric_empty_is_zero",       9, true,  false, false, "",    "",            true},
    {"numeric_0_is_zero",           9, true,  false, false, "",    "0",           true},
    {"numeric_0_00_is_zero",        9, true,  false, false, "",    "0.00",        true},
    {"numeric_0_01_not_zero",       9, true,  false, false, "",    "0.01",        false},
    {"word_between_spaces",         7, false, true,  false, "tax", "sales tax due", true},
    {"word_between_tabs",           7, false, true,  false, "tax", "a\ttax\tb",   true},
    {"word_inside_longer_word",     7, false, true,  false, "tax", "taxes",       false},
    {"contains_inside_word",        7, false, false, false, "tax", "taxes",       true},
    {"a10_greater_than_a9",         3, false, false, false, "a9",  "a10",         true},
    {"case_sensitive_by_default",   1, false, false, false, "abc", "ABC",         false},
    {"kind_13_inverted_rejects",   13, false, false, true,  "",    "x",           false},
    {"kind_0_inverted_accepts",     0, false, false, true,  "",    "x",           true},
    {"unknown_kind_false",         14, false, false, false, "",    "x",           false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casi, ParserRigheCondizione, ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&ParserCase::nome));

TEST(ParserRighe, DefaultsMatchTheUnsavedCondition)
{
    const ParserRighe p;
    EXPECT_TRUE(p.descrizione.isEmpty() && p.testoConfronto.isEmpty());
    EXPECT_EQ(p.campoChiave, 0);
    EXPECT_EQ(p.tipoConfronto, 0);
    EXPECT_FALSE(p.invertResult || p.findCaseInsenstive || p.findWord || p.confrontoNumerico
                 || p.tutteLeRighe);
    EXPECT_FALSE(p.CondizioneVera(QString()));
}

} // namespace
