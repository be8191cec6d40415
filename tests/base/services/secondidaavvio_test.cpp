/*
 * Checks that the seconds since program start are not negative and stay below one hour.
 */
#include "base/services/secondidaavvio.h"

#include <gtest/gtest.h>

TEST(SecondiDaAvvio, CountsFromProgramStart)
{
    const int seconds = SecondiDaAvvio();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 3600);
}
