/*
 * Checks CDecimal against fixed expected results. Qt Test runs each private slot as one test
 * function, and each slot builds its own numbers, so no state passes from one to the next. Two
 * kinds of check are used: QVERIFY with == compares values, while QCOMPARE on GetAsQString also
 * pins the text, with its sign and trailing zeros. Both macros leave the function on the first
 * failure, so later checks of that slot do not run. Ties are built from text because a double
 * cannot hold a number such as 12.455 exactly.
 */
#include "testunit/system/cdecimal_test.h"

#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "testunit/testtostring.h"

#include <QtTest/QTest>

void TestCDecimal::arrotonda()
{
    CDecimal dec1;
    dec1.SetFromString("12.98765421");
    // Arrotonda returns the rounded value and must leave dec1 as it is. If it changed dec1, this
    // call would turn it into 13 and the checks with more decimals below would fail.
    QVERIFY(dec1.Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP)) == CDecimal("13"));
    // The carry runs into the integer part: in 12.98765421 the second decimal is 8, so 12.9 goes
    // up to 13.0, which must equal 13.
    QVERIFY(dec1.Arrotonda(CArrotonda(1, CArrotonda::ARROT_HALF_UP)) == CDecimal("13"));
    QVERIFY(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.99"));
    QVERIFY(dec1.Arrotonda(CArrotonda(3, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.988"));
    QVERIFY(dec1.Arrotonda(CArrotonda(4, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.9877"));
    QVERIFY(dec1.Arrotonda(CArrotonda(5, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.98765"));
    QVERIFY(dec1.Arrotonda(CArrotonda(6, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.987654"));
    QVERIFY(dec1.Arrotonda(CArrotonda(7, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.9876542"));
    QVERIFY(dec1.Arrotonda(CArrotonda(8, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.98765421"));

    // An exact half between 12.45 and 12.46. Half up takes the larger; half even takes the one
    // whose last digit is even, here also 12.46, so this value does not tell the two modes apart.
    dec1.SetFromString("12.455");
    QVERIFY(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP)) == CDecimal("12.46"));
    QVERIFY(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)) == CDecimal("12.46"));
    // Here the lower neighbour is the even one, so half even stays at 12.46 where half up would
    // give 12.47.
    dec1.SetFromString("12.465");
    QVERIFY(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)) == CDecimal("12.46"));

    // A zero gives an empty text unless the flag asks for it, and the minus sign of "-0" must not
    // show. With a rounding the zero has its decimals, "0.00"; without one it is a bare "0". The
    // == of QString treats null and empty as equal, so these checks accept either.
    dec1.SetFromString("-0");
    QVERIFY(dec1.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP)) == QString());
    QVERIFY(dec1.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true) == QString("0.00"));
    QVERIFY(dec1.GetAsQString() == QString());
    QVERIFY(dec1.GetAsQString(true) == QString("0"));
}

void TestCDecimal::arrotondaNearest()
{
    // The second argument of ArrotondaNearest is a rounding to four decimals, the same for all the
    // steps, so the step alone makes the results differ.
    const CArrotonda arrot(4, CArrotonda::ARROT_HALF_UP);
    CDecimal dec1;
    dec1.SetFromString("1234.1234567");
    QVERIFY(dec1.ArrotondaNearest(CDecimal("0.0001"), arrot) == CDecimal("1234.1235"));
    // The result is the multiple of the step nearest to the value: 1234.1234567 holds 1234123.4567
    // steps of 0.001, which gives 1234123 steps, or 1234.123.
    QVERIFY(dec1.ArrotondaNearest(CDecimal("0.001"), arrot) == CDecimal("1234.1230"));
    QVERIFY(dec1.ArrotondaNearest(CDecimal("0.01"), arrot) == CDecimal("1234.1200"));
    QVERIFY(dec1.ArrotondaNearest(CDecimal("0.1"), arrot) == CDecimal("1234.1000"));
    QVERIFY(dec1.ArrotondaNearest(CDecimal("1"), arrot) == CDecimal("1234.0000"));
    // Steps above 1 round the integer digits: 123.4 tens become 123 tens, or 1230.
    QVERIFY(dec1.ArrotondaNearest(CDecimal("10"), arrot) == CDecimal("1230.0000"));
    QVERIFY(dec1.ArrotondaNearest(CDecimal("100"), arrot) == CDecimal("1200.0000"));
    QVERIFY(dec1.ArrotondaNearest(CDecimal("1000"), arrot) == CDecimal("1000.0000"));
    // The neighbours on a step of 0.05 are 1234.10 and 1234.15. The value is about 0.0235 from the
    // first and 0.0265 from the second, so it goes down.
    QVERIFY(dec1.ArrotondaNearest(CDecimal("0.05"), arrot) == CDecimal("1234.1000"));
    // A negative step acts as its absolute value.
    QVERIFY(dec1.ArrotondaNearest(CDecimal("-0.05"), arrot) == CDecimal("1234.1000"));
    // With both signs negative the magnitude is the same as for the positive value; the sign of
    // the value is kept and that of the step has no effect.
    dec1.SetFromString("-1234.1234567");
    QVERIFY(dec1.ArrotondaNearest(CDecimal("-0.05"), arrot) == CDecimal("-1234.1000"));
}

// The expressions are kept as written: they are the names of the checks in
// the results.
// clang-format off
void TestCDecimal::comparators()
{
    QVERIFY(CDecimal(1) < CDecimal(1.75));
    QVERIFY(CDecimal(1) > CDecimal(-1.75));
    // The literal -0 is the int 0, so this compares with a plain zero. A negative zero has to come
    // from text, as in arrotonda().
    QVERIFY(CDecimal(1) != CDecimal(-0));
    QVERIFY(CDecimal(1) >= CDecimal(-0));
    QVERIFY(CDecimal(1) <= CDecimal(1.75));
    // The two sides come from a double and from an int, and must be equal whichever type the
    // number was built from.
    QVERIFY(CDecimal(1.00) == CDecimal(1));
    QVERIFY(CDecimal(1.75) == CDecimal(1.750000));
    QVERIFY(CDecimal(4568.45) >= CDecimal(4568.45));
    QVERIFY(CDecimal(-34) <= CDecimal(-34.000));
    // 0.6666 has no exact binary form, but both sides start from the same double and so must be
    // equal. A strict comparison of equal values has to be false.
    QVERIFY(!( CDecimal(0.6666) > CDecimal(0.6666)));
    QVERIFY(!( CDecimal(2) < CDecimal(2)));
}
// clang-format on

void TestCDecimal::importo()
{
    // The value is set again before each check: the results do not add up.
    CDecimal dec1;
    dec1.SetFromString("12.0");
    // ImportoAddiziona and ImportoSottrai take the amount as text and change dec1 itself, unlike
    // Arrotonda, which returns a new value.
    dec1.ImportoAddiziona(QString("1.99"));
    QVERIFY(dec1 == CDecimal("13.99"));
    dec1.SetFromString("12.0");
    dec1.ImportoSottrai(QString("1.99"));
    QVERIFY(dec1 == CDecimal("10.01"));
    // The sign inside the text counts: adding "-1.99" to 12.0 is the same as subtracting "1.99",
    // and gives 10.01.
    dec1.SetFromString("12.0");
    dec1.ImportoAddiziona(QString("-1.99"));
    QVERIFY(dec1 == CDecimal("10.01"));
    dec1.SetFromString("12.0");
    dec1.ImportoSottrai(QString("-1.99"));
    QVERIFY(dec1 == CDecimal("13.99"));
    dec1.SetFromString("-12.0");
    dec1.ImportoAddiziona(QString("1.99"));
    QVERIFY(dec1 == CDecimal("-10.01"));
    dec1.SetFromString("-12.0");
    dec1.ImportoSottrai(QString("1.99"));
    QVERIFY(dec1 == CDecimal("-13.99"));
    dec1.SetFromString("-12.0");
    dec1.ImportoAddiziona(QString("-1.99"));
    QVERIFY(dec1 == CDecimal("-13.99"));
    // Last of the eight combinations of value sign, amount sign and operation: -12.0 - (-1.99) =
    // -10.01.
    dec1.SetFromString("-12.0");
    dec1.ImportoSottrai(QString("-1.99"));
    QVERIFY(dec1 == CDecimal("-10.01"));
}

void TestCDecimal::mathOperators()
{
    // A number built from a double shows six decimals in its text, and Abs keeps them. A change in
    // how doubles are converted would therefore break these texts even if the values stayed equal.
    QCOMPARE(CDecimal(-2.33).Abs().GetAsQString(), QString("2.330000"));
    QCOMPARE(CDecimal(2.33).Abs().GetAsQString(), QString("2.330000"));
    // The int operand adds no decimals, so the product keeps the six of 48.75, as do the sum and
    // the difference below.
    QCOMPARE((CDecimal(-2) * CDecimal(48.75)).GetAsQString(), QString("-97.500000"));
    QCOMPARE((CDecimal(-2) + CDecimal(48.75)).GetAsQString(), QString("46.750000"));
    QCOMPARE((CDecimal(-2) - CDecimal(48.75)).GetAsQString(), QString("-50.750000"));
    // 34 significant digits, the last one rounded.
    QCOMPARE((CDecimal(-2) / CDecimal(48.75)).GetAsQString(),
             QString("-0.04102564102564102564102564102564103"));
    // The remainder takes the sign of the dividend.
    QCOMPARE((CDecimal("10.13") % CDecimal(3)).GetAsQString(), QString("1.13"));
    // -10.13 is -3 times 3 with -1.13 left over. Both operands are free of six-decimal padding,
    // since one comes from text and the other from an int.
    QCOMPARE((CDecimal("-10.13") % CDecimal(3)).GetAsQString(), QString("-1.13"));
}

void TestCDecimal::getSetToFromXXX()
{
    CDecimal dec;
    for (int i = -1010; i < 1010; ++i) {
        dec = CDecimal(i);
        QCOMPARE(dec.GetAsLong(), i);
    }
    // QCOMPARE on doubles allows a relative difference of about one part in 10^12. At d = 0 that
    // leaves no room, so the zero of this loop must come back exactly.
    for (double d = -1010.0; d < 1010; d += 1) {
        dec.SetFromDouble(d);
        QCOMPARE(dec.GetAsDouble(), d);
    }
    // The same range with a fractional part; the steps run through -0.9258 to 0.0742, so both
    // signs are covered and no value is zero.
    for (double d = -1010.9258; d < 1010; d += 1) {
        dec.SetFromDouble(d);
        QCOMPARE(dec.GetAsDouble(), d);
    }

    // Decimals written in the text of a zero do not count: "-0.00" is still empty without the
    // flag, and "0.00" with it is "0". For the non-zero values that follow, the flag adds nothing
    // to the text.
    dec.SetFromString("-0.00");
    QCOMPARE(dec.GetAsQString(false), QString());
    dec.SetFromString("0.00");
    QCOMPARE(dec.GetAsQString(true), QString("0"));
    dec.SetFromString("-1.01");
    QCOMPARE(dec.GetAsQString(true), QString("-1.01"));
    dec.SetFromString("0.99");
    QCOMPARE(dec.GetAsQString(true), QString("0.99"));
    dec.SetFromString("-3.33333");
    QCOMPARE(dec.GetAsQString(true), QString("-3.33333"));
    // 36 significant digits are rounded to 34 when the text is read.
    dec.SetFromString("1.23456789012345678901234567890123456");
    QCOMPARE(dec.GetAsQString(true), QString("1.234567890123456789012345678901235"));
    // The negative number must round to the same digits as the positive one: the dropped 56 raises
    // the last kept 4 to 5.
    dec.SetFromString("-1.23456789012345678901234567890123456");
    QCOMPARE(dec.GetAsQString(true), QString("-1.234567890123456789012345678901235"));

    // The valid texts use a point for the decimals and a minus in front. A comma, an apostrophe, a
    // minus between digits or a minus at the end makes the text invalid.
    QCOMPARE(CDecimal::IsStringNumberValid(QString("1.0")), true);
    QCOMPARE(CDecimal::IsStringNumberValid(QString("-1.0")), true);
    QCOMPARE(CDecimal::IsStringNumberValid(QString("-1,0")), false);
    QCOMPARE(CDecimal::IsStringNumberValid(QString("-1-0")), false);
    QCOMPARE(CDecimal::IsStringNumberValid(QString("-1'0")), false);
    QCOMPARE(CDecimal::IsStringNumberValid(QString("10-")), false);
}

// clang-format off
void TestCDecimal::getAsCStringArrotonda()
{
    // Each number below goes through these four roundings to two decimals, so a difference between
    // the texts comes from the mode alone.
    const CArrotonda arrotHalfUp2dV4(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    const CArrotonda arrotHalfUp2d(2, CArrotonda::ARROT_HALF_UP);
    const CArrotonda arrotHalfEven2dV4(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    const CArrotonda arrotHalfEven2d(2, CArrotonda::ARROT_HALF_EVEN);
    CDecimal dec1;

    dec1.SetFromString("123.46");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("123.46"));

    // A half after an odd 7: half up and half even both go to 123.48.
    dec1.SetFromString("123.475");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("123.48"));

    // Half up goes away from zero, so -123.475 becomes -123.48 and not -123.47.
    dec1.SetFromString("-123.475");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("-123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("-123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("-123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("-123.48"));

    // A half after an even 6 separates the modes: up gives 123.47, even stays at 123.46.
    dec1.SetFromString("123.465");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("123.47"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("123.47"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("123.46"));

    dec1.SetFromString("-123.465");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("-123.47"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("-123.47"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("-123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("-123.46"));

    dec1.SetFromString("0");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString());
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString());
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString());
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString());
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, true), QString("0.00"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, true), QString("0.00"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, true), QString("0.00"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, true), QString("0.00"));

    // Just below a half: the compatibility modes first round to four
    // decimals half even, which makes it the half.
    dec1.SetFromString("123.4749999999999999999999999");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("123.47"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("123.48"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("123.47"));

    // Four decimals first make this 123.4650, again a half: compatible half up gives 123.47,
    // compatible half even keeps the even 6. The plain modes see a value below the half and give
    // 123.46.
    dec1.SetFromString("123.4649999999999999999999999");
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2dV4, false), QString("123.47"));
    QCOMPARE(dec1.GetAsQString( arrotHalfUp2d, false), QString("123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2dV4, false), QString("123.46"));
    QCOMPARE(dec1.GetAsQString( arrotHalfEven2d, false), QString("123.46"));

    dec1.SetFromString("6.5");
    QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_UP)), QString("7"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)), QString("7"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_EVEN)), QString("6"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)), QString("6"));

    // Missing decimals are filled with zeros up to the number asked for.
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP)), QString("6.500000000000"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)),
             QString("6.500000000000"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN)), QString("6.500000000000"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)),
             QString("6.500000000000"));

    // 35 significant digits: already -2 once the text is read.
    dec1.SetFromString("-1.9999999999999999999999999999999995");
    // The digit dropped on reading is a 5 after a 9, and the carry runs through all the nines. The
    // modes then have nothing left to round and must agree.
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP)), QString("-2.000000000000"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)),
             QString("-2.000000000000"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN)), QString("-2.000000000000"));
    QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)),
             QString("-2.000000000000"));
}
// clang-format on
