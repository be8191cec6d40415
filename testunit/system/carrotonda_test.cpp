/*
 * Checks that rounding rules are equal only when number and mode both agree, and that != gives the
 * opposite of ==.
 */
#include "testunit/system/carrotonda_test.h"

#include "system/carrotonda.h"

#include <QtTest/QTest>

void TestCArrotonda::compare()
{
    const CArrotonda arrontonda1(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    const CArrotonda arrontonda2(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    // Differs from the first only in the number, arrontonda4 only in the mode.
    const CArrotonda arrontonda3(0, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    const CArrotonda arrontonda4(2, CArrotonda::ARROT_HALF_UP);

    QCOMPARE(arrontonda1 == arrontonda2, true);
    QCOMPARE(arrontonda1 != arrontonda2, false);
    QCOMPARE(arrontonda1 == arrontonda3, false);
    QCOMPARE(arrontonda1 != arrontonda3, true);
    QCOMPARE(arrontonda1 == arrontonda4, false);
    QCOMPARE(arrontonda1 != arrontonda4, true);
}
