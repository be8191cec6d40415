/*
 * Pins down the rounding rule as a pair of decimals and mode: both take part in equality, and the
 * default is zero decimals, half up. The compatibility modes are separate values that map to a
 * standard mode. Mode numbers without a meaning are accepted without an error.
 */
#include "system/carrotonda.h"

#include "system/langmodule.h"

#include <gtest/gtest.h>

TEST(CArrotonda, DefaultRuleAndEquality)
{
    const CArrotonda rule;
    EXPECT_EQ(rule.GetDecimals(), 0);
    EXPECT_EQ(rule.GetMode(), CArrotonda::ARROT_HALF_UP);
    EXPECT_TRUE(rule == CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    EXPECT_TRUE(rule != CArrotonda(0, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_TRUE(rule != CArrotonda(2, CArrotonda::ARROT_HALF_UP));
}

TEST(CArrotonda, ModeTexts)
{
    struct Case
    {
        int mode;
        const char *text;
    };
    // The last two rows are numbers without a text; they give an empty text, with and without a
    // language module.
    const Case cases[] = {
        {CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4, "Banking (compatible Version 4)"},
        {CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4, "Commercial/Arithmetic (compatible Version 4)"},
        {CArrotonda::ARROT_HALF_EVEN, "Banking (Half at even)"},
        {CArrotonda::ARROT_HALF_UP, "Commercial/Arithmetic (Half up)"},
        {-1, ""},
        {4, ""},
    };
    const LangModule english;
    for (const Case &c : cases) {
        EXPECT_EQ(CArrotonda::GetModeText(c.mode).toStdString(), c.text) << c.mode;
        EXPECT_EQ(CArrotonda::GetModeText(c.mode, &english).toStdString(), c.text) << c.mode;
    }
}

TEST(CArrotonda, StandardRoundingReplacesCompatibilityModes)
{
    struct Case
    {
        int mode;
        int standard;
        bool compatibility;
    };
    // Mode 7 is not known and passes through unchanged, so StandardMode does not validate its
    // input.
    const Case cases[] = {
        {CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4, CArrotonda::ARROT_HALF_EVEN, true},
        {CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4, CArrotonda::ARROT_HALF_UP, true},
        {CArrotonda::ARROT_HALF_EVEN, CArrotonda::ARROT_HALF_EVEN, false},
        {CArrotonda::ARROT_HALF_UP, CArrotonda::ARROT_HALF_UP, false},
        {7, 7, false},
    };
    for (const Case &c : cases) {
        const CArrotonda rule(3, c.mode);
        EXPECT_EQ(rule.IsCompatibilityV4(), c.compatibility) << c.mode;
        EXPECT_EQ(CArrotonda::StandardMode(c.mode), c.standard) << c.mode;
        // Only the mode is replaced; the 3 decimals must survive the conversion.
        EXPECT_EQ(rule.GetStandardRounding(), CArrotonda(3, c.standard)) << c.mode;
    }
}
