/*
 * Checks that a "." decimal point gives a comma as list separator, and that known currency digits
 * lie within 0 to 4.
 */
#include "platform/localeinfo.h"

#include <gtest/gtest.h>

TEST(PlatformLocaleInfo, ListSeparatorFollowsDecimalPoint)
{
    // The test main pins en_US, whose decimal point is ".".
    QChar separator;
    ASSERT_TRUE(PlatformLocaleInfo::ListSeparator(&separator));
    EXPECT_EQ(separator, QLatin1Char(','));
}

TEST(PlatformLocaleInfo, CurrencyDigitsInRangeWhenKnown)
{
    int digits = -1;
    if (PlatformLocaleInfo::CurrencyDigits(&digits)) {
        EXPECT_GE(digits, 0);
        EXPECT_LE(digits, 4);
    }
}
