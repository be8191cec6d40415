/*
 * Checks a decimal number type of 34 significant digits, mainly through its texts: a value is
 * parsed, an operation applied and the printed result compared, because the text also shows
 * trailing zeros, which comparison by value ignores. Rounding is covered for the four modes of
 * CArrotonda, in one step or, for the compatibility modes, in two. Invalid text becomes NaN and
 * raises a Qt warning, which WarningCatcher counts. The last tests parse and round in several
 * threads at once.
 */
#include "system/cdecimal.h"

#include "tests/support/casename.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

CDecimal D(const char *text)
{
    return CDecimal(QString::fromUtf8(text));
}

// Zero prints as an empty text unless zeroAsText is set, so an expected "" can stand for zero, NaN
// or infinity.
std::string Text(const CDecimal &value, bool zeroAsText = false)
{
    return value.GetAsQString(zeroAsText).toStdString();
}

std::string Text(const CDecimal &value, const CArrotonda &rule, bool zeroAsText = false)
{
    return value.GetAsQString(rule, zeroAsText).toStdString();
}

// Collects qWarning texts while alive; the handler may be called from any thread.
class WarningCatcher
{
public:
    WarningCatcher()
    {
        // Set before the handler is installed, because a message may arrive at once from another
        // thread. Only one catcher may live at a time, as they all share this pointer.
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningCatcher::Handler);
    }
    ~WarningCatcher()
    {
        // The old handler goes back first, so that new messages no longer come here once the
        // pointer is null.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    int Count() const { return m_count.load(); }
    QStringList Messages() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

private:
    static void Handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        WarningCatcher *self = s_current;
        // Nothing is passed on to the previous handler, so messages other than warnings are
        // dropped while a catcher lives.
        if (!self || type != QtWarningMsg)
            return;
        ++self->m_count;
        std::lock_guard<std::mutex> lock(self->m_mutex);
        // The count goes on past the ten texts kept here; the first thread test alone causes 20000
        // warnings.
        if (self->m_messages.size() < 10)
            self->m_messages.append(message);
    }

    // Static because a Qt message handler is a plain function without a user pointer.
    static inline WarningCatcher *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::atomic<int> m_count{0};
    mutable std::mutex m_mutex;
    QStringList m_messages;
};

constexpr int kModes[] = {
    CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4,
    CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4,
    CArrotonda::ARROT_HALF_EVEN,
    CArrotonda::ARROT_HALF_UP,
};

} // namespace

// Expected texts for two decimals; each V4 column is a compatibility mode and stands before its
// plain twin.
struct RoundingCase
{
    const char *value;
    const char *halfUpV4;
    const char *halfUp;
    const char *halfEvenV4;
    const char *halfEven;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// RoundingCase; otherwise failure output falls back to raw bytes.
void PrintTo(const RoundingCase &c, std::ostream *os)
{
    *os << c.value;
}

class CDecimalRoundingTable : public ::testing::TestWithParam<RoundingCase>
{};

TEST_P(CDecimalRoundingTable, TwoDecimalsInEveryMode)
{
    const RoundingCase &c = GetParam();
    const CDecimal value = D(c.value);
    EXPECT_EQ(Text(value, CArrotonda(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)), c.halfUpV4);
    EXPECT_EQ(Text(value, CArrotonda(2, CArrotonda::ARROT_HALF_UP)), c.halfUp);
    EXPECT_EQ(Text(value, CArrotonda(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)),
              c.halfEvenV4);
    EXPECT_EQ(Text(value, CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)), c.halfEven);
    EXPECT_EQ(Text(value.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP))), c.halfUp);
}

constexpr RoundingCase kRoundingCases[] = {
    {"123.46", "123.46", "123.46", "123.46", "123.46"},
    {"123.475", "123.48", "123.48", "123.48", "123.48"},
    {"-123.475", "-123.48", "-123.48", "-123.48", "-123.48"},
    {"123.465", "123.47", "123.47", "123.46", "123.46"},
    {"-123.465", "-123.47", "-123.47", "-123.46", "-123.46"},
    {"123.4749999999999999999999999", "123.48", "123.47", "123.48", "123.47"},
    {"123.4649999999999999999999999", "123.47", "123.46", "123.46", "123.46"},
};
INSTANTIATE_TEST_SUITE_P(Values, CDecimalRoundingTable, ::testing::ValuesIn(kRoundingCases),
                         korvel::NomiValori());

TEST(CDecimalRounding, HalfAtZeroAndTwelveDecimals)
{
    const CDecimal half = D("6.5");
    EXPECT_EQ(Text(half, CArrotonda(0, CArrotonda::ARROT_HALF_UP)), "7");
    EXPECT_EQ(Text(half, CArrotonda(0, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)), "7");
    EXPECT_EQ(Text(half, CArrotonda(0, CArrotonda::ARROT_HALF_EVEN)), "6");
    EXPECT_EQ(Text(half, CArrotonda(0, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)), "6");
    // The carry runs through all the nines into the unit digit, and the zeros behind the point are
    // still printed.
    const CDecimal nearlyTwo = D("-1.9999999999999999999999999999999995");
    for (int mode : kModes) {
        EXPECT_EQ(Text(half, CArrotonda(12, mode)), "6.500000000000") << mode;
        EXPECT_EQ(Text(nearlyTwo, CArrotonda(12, mode)), "-2.000000000000") << mode;
    }
}

TEST(CDecimalRounding, TiesGoToTheRightNeighbour)
{
    EXPECT_EQ(Text(D("12.455"), CArrotonda(2, CArrotonda::ARROT_HALF_UP)), "12.46");
    EXPECT_EQ(Text(D("12.465"), CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)), "12.46");
    // Half up moves away from zero, so the negative tie goes to -1 and not to 0.
    EXPECT_EQ(Text(D("-0.5"), CArrotonda(0, CArrotonda::ARROT_HALF_UP), true), "-1");
}

TEST(CDecimalRounding, KeepsExactlyTheRuleDecimals)
{
    // The index is the number of decimals. Zeros made by a carry are kept: with one decimal
    // 12.98... becomes 13.0, not 13.
    const char *expected[] = {"13",
                              "13.0",
                              "12.99",
                              "12.988",
                              "12.9877",
                              "12.98765",
                              "12.987654",
                              "12.9876542",
                              "12.98765421"};
    const CDecimal value = D("12.98765421");
    for (int decimals = 0; decimals <= 8; ++decimals) {
        EXPECT_EQ(Text(value.Arrotonda(CArrotonda(decimals, CArrotonda::ARROT_HALF_UP))),
                  expected[decimals])
            << decimals;
    }
}

TEST(CDecimalRounding, DecimalsOutsideTheTableRoundToUnits)
{
    // Rules with fewer than 0 or more than 33 decimals act like zero decimals instead of failing:
    // 12.5 gives 13 half up and 12 half even.
    for (int decimals : {-3, -1, 34, 40}) {
        for (int mode : kModes) {
            const std::string expected =
                CArrotonda::StandardMode(mode) == CArrotonda::ARROT_HALF_UP ? "13" : "12";
            EXPECT_EQ(Text(D("12.5"), CArrotonda(decimals, mode)), expected)
                << decimals << " " << mode;
        }
        EXPECT_EQ(Text(CDecimal(), CArrotonda(decimals, CArrotonda::ARROT_HALF_UP), true), "0");
    }
}

TEST(CDecimalRounding, CompatibilityModesAtThirtyTwoAndThirtyThreeDecimalsRoundInOneStep)
{
    // Within half a unit of the place decimals + 2 from a tie: a two-step
    // rounding would move onto the tie, the one-step rounding keeps the lower
    // neighbour, as the plain twin does.
    const CDecimal at32 = D("0.000000000000000000000000000000124999");
    const CDecimal at33 = D("0.0000000000000000000000000000001234999");
    for (int mode : kModes) {
        EXPECT_EQ(Text(at32, CArrotonda(32, mode)), "1.2E-31") << mode;
        EXPECT_EQ(Text(at33, CArrotonda(33, mode)), "1.23E-31") << mode;
    }
    // A 34-decimal intermediate would not even fit the 34 digits of this value.
    EXPECT_EQ(Text(D("1.5"), CArrotonda(33, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)),
              "1.500000000000000000000000000000000");
    EXPECT_EQ(Text(D("0.000000000000000000000000000000125"),
                   CArrotonda(32, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)),
              "1.3E-31");
    // At 31 decimals the two steps still apply.
    EXPECT_EQ(Text(D("0.00000000000000000000000000000124999"),
                   CArrotonda(31, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)),
              "1.3E-30");
}

TEST(CDecimalRounding, NearestStep)
{
    struct Case
    {
        const char *step;
        const char *expected;
    };
    // The value is divided by the step, the quotient rounded to whole units and multiplied back:
    // 1234.1234567 / 0.05 is 24682.469..., and 24682 * 0.05 = 1234.10. The sign of the step
    // cancels out, and the printed decimals come from the step.
    const Case cases[] = {
        {"0.0001", "1234.1235"},
        {"0.001", "1234.123"},
        {"0.01", "1234.12"},
        {"0.1", "1234.1"},
        {"1", "1234"},
        {"10", "1230"},
        {"100", "1200"},
        {"1000", "1000"},
        {"0.05", "1234.10"},
        {"-0.05", "1234.10"},
    };
    const CDecimal value = D("1234.1234567");
    const CArrotonda rule(2, CArrotonda::ARROT_HALF_UP);
    for (const Case &c : cases)
        EXPECT_EQ(Text(value.ArrotondaNearest(D(c.step), rule)), c.expected) << c.step;
    EXPECT_EQ(Text(D("-1234.1234567").ArrotondaNearest(D("0.05"), rule)), "-1234.10");
    // A zero step cannot divide the value, so the value comes back unrounded.
    EXPECT_EQ(Text(value.ArrotondaNearest(CDecimal(), rule)), "1234.1234567");
    // Only the rule's mode counts: the quotient 2.5 is a tie at whole units.
    EXPECT_EQ(
        Text(D("0.625").ArrotondaNearest(D("0.25"), CArrotonda(5, CArrotonda::ARROT_HALF_EVEN))),
        "0.50");
    EXPECT_EQ(
        Text(D("0.625").ArrotondaNearest(D("0.25"), CArrotonda(5, CArrotonda::ARROT_HALF_UP))),
        "0.75");
}

TEST(CDecimalConstruction, FromDouble)
{
    struct Case
    {
        double value;
        const char *expected;
    };
    // In general a double is taken with six decimals, so 1.23456789 becomes 1.234568 and 0.0000001
    // becomes zero. Some whole numbers get a short form instead: 7.0 prints as 7, but 8.0 as
    // 8.000000. The loop below holds further numbers with the short form.
    const Case cases[] = {
        {1.75, "1.750000"},
        {8.0, "8.000000"},
        {7.0, "7"},
        {-97.5, "-97.500000"},
        {1.23456789, "1.234568"},
        {0.0000001, ""},
        {-0.0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Text(CDecimal(c.value)), c.expected) << c.value;
    for (int exact : {1, 2, 3, 4, 5, 6, 7, 10, 100, 1000}) {
        EXPECT_EQ(Text(CDecimal(double(exact))), std::to_string(exact));
        EXPECT_EQ(Text(CDecimal(double(-exact))), std::to_string(-exact));
    }
    CDecimal value;
    value.SetFromDouble(2.5);
    EXPECT_EQ(Text(value), "2.500000");
    EXPECT_TRUE(CDecimal(0.0).IsZero());
}

TEST(CDecimalConstruction, FromIntAndConstants)
{
    EXPECT_EQ(Text(CDecimal(12345)), "12345");
    EXPECT_EQ(Text(CDecimal(-7)), "-7");
    // INT_MIN has no positive counterpart in int, so the conversion cannot simply negate it as an
    // int.
    EXPECT_EQ(Text(CDecimal(INT_MIN)), "-2147483648");
    EXPECT_EQ(Text(CDecimal(0), true), "0");
    CDecimal value = D("5.25");
    // The two decimals of 5.25 must go as well, or the text would be 1.00.
    value.SetOne();
    EXPECT_EQ(Text(value), "1");
    value.SetZero();
    EXPECT_TRUE(value.IsZero());
    EXPECT_EQ(Text(value + D("1.5")), "1.5");
}

TEST(CDecimalConstruction, ParsingRoundsToThirtyFourDigits)
{
    // 36 digits are given and 34 kept, so the final 123456 becomes 1235. Trailing zeros belong to
    // the value and survive parsing, as 2.330000 shows.
    EXPECT_EQ(Text(D("1.23456789012345678901234567890123456")),
              "1.234567890123456789012345678901235");
    EXPECT_EQ(Text(D("2.330000")), "2.330000");
    EXPECT_EQ(Text(D("1.00")), "1.00");
    EXPECT_EQ(Text(D("+5")), "5");
    EXPECT_EQ(Text(D("1e3")), "1E+3");
    // Longer than any short-text buffer.
    EXPECT_EQ(Text(CDecimal(QString(150, QLatin1Char('1')))),
              "1.111111111111111111111111111111111E+149");
    // The bad character is the last of 151, so the check must reach the end of a long text.
    EXPECT_TRUE(CDecimal(QString(150, QLatin1Char('1')) + QStringLiteral(",")).IsNaN());
}

TEST(CDecimalConstruction, InvalidTextGivesNaNAndWarns)
{
    WarningCatcher warnings;
    const CDecimal invalid = D("12,5");
    EXPECT_TRUE(invalid.IsNaN());
    EXPECT_EQ(Text(invalid, true), "");
    EXPECT_EQ(Text(invalid, CArrotonda(2, CArrotonda::ARROT_HALF_UP), true), "");
    EXPECT_EQ(Text(invalid + CDecimal(1), true), "");
    // These comparisons with NaN are all false, even with itself, so bad input must be detected
    // with IsNaN. GetSign gives 1 and the conversions give 0, which do not tell NaN from a real
    // number.
    EXPECT_FALSE(invalid == invalid);
    EXPECT_FALSE(invalid == CDecimal());
    EXPECT_FALSE(invalid < CDecimal(1));
    EXPECT_FALSE(invalid > CDecimal(1));
    EXPECT_FALSE(invalid <= CDecimal(1));
    EXPECT_EQ(invalid.GetSign(), 1);
    EXPECT_EQ(invalid.GetAsLong(), 0);
    EXPECT_EQ(invalid.GetAsDouble(), 0.0);
    // Only the parse warns; the sum, the comparisons and the conversions on the NaN are silent.
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings.Messages().value(0), QStringLiteral("CDecimal invalid syntax: 12,5"));

    // A null QString means zero without a warning, while the empty byte text below is a syntax
    // error.
    EXPECT_TRUE(CDecimal(QString()).IsZero());
    EXPECT_TRUE(CDecimal(QString::fromUtf8("1\xe2\x82\xac")).IsNaN());
    CDecimal bytes;
    bytes.SetFromString("");
    EXPECT_TRUE(bytes.IsNaN());
    bytes.SetFromString(QByteArray("-3.25"));
    EXPECT_EQ(Text(bytes), "-3.25");
    EXPECT_EQ(warnings.Count(), 3);
}

TEST(CDecimalConstruction, StringNumberValidity)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    // Infinity and NaN are valid syntax, so a true result does not promise a finite number.
    // Blanks, a decimal comma and group marks are refused.
    const Case cases[] = {
        {"1.0", true},
        {"-1.0", true},
        {"1E-7", true},
        {"Inf", true},
        {"nan", true},
        {"-1,0", false},
        {"-1-0", false},
        {"-1'0", false},
        {"10-", false},
        {"", false},
        {" 1", false},
        {"1 000", false},
        {"1.2.3", false},
    };
    WarningCatcher warnings;
    for (const Case &c : cases)
        EXPECT_EQ(CDecimal::IsStringNumberValid(QString::fromUtf8(c.text)), c.valid) << c.text;
    // Asking is silent, unlike building a CDecimal from the same text.
    EXPECT_EQ(warnings.Count(), 0);
}

TEST(CDecimalText, ZeroAsText)
{
    const CArrotonda twoDecimals(2, CArrotonda::ARROT_HALF_UP);
    for (const CDecimal &zero : {CDecimal(), D("-0.00")}) {
        EXPECT_EQ(Text(zero), "");
        EXPECT_EQ(Text(zero, true), "0");
        EXPECT_EQ(Text(zero, twoDecimals), "");
        EXPECT_EQ(Text(zero, twoDecimals, true), "0.00");
        EXPECT_EQ(Text(zero, CArrotonda(0, CArrotonda::ARROT_HALF_UP), true), "0");
    }
    // A value that only rounds to zero prints as 0 without sign or decimals, unlike an exact zero,
    // which prints as 0.00.
    EXPECT_EQ(Text(D("0.001"), twoDecimals, true), "0");
    EXPECT_EQ(Text(D("-0.001"), twoDecimals, true), "0");
    EXPECT_EQ(Text(D("0.001"), twoDecimals), "");
}

TEST(CDecimalText, ScientificForms)
{
    EXPECT_EQ(Text(CDecimal(1) * D("1E+3")), "1E+3");
    // Plain notation ends at six places: 0.000001 stays plain, while the next smaller power prints
    // as 1E-7.
    EXPECT_EQ(Text(D("0.0000001")), "1E-7");
    EXPECT_EQ(Text(D("0.000001")), "0.000001");
    EXPECT_EQ(Text(D("1.6") * D("-1") / CDecimal(39)), "-0.04102564102564102564102564102564103");
    const CDecimal infinite = CDecimal(1) / CDecimal(0);
    EXPECT_TRUE(infinite.IsInfinite());
    EXPECT_EQ(Text(infinite, true), "");
    EXPECT_TRUE((CDecimal(0) / CDecimal(0)).IsNaN());
    EXPECT_EQ(Text(CDecimal(2) / CDecimal(3)), "0.6666666666666666666666666666666667");
}

TEST(CDecimalText, IntegerLongAndDouble)
{
    struct Case
    {
        const char *text;
        const char *integer;
        int asLong;
    };
    // The integer text rounds ties away from zero, 12.5 to 13. GetAsLong rounds before it checks
    // the int range, so 2147483647.4 still fits, while one unit beyond either end gives 0. 1E+40
    // needs more than 34 digits as a plain integer and gives an empty text; 0.4 rounds to zero,
    // which prints empty too.
    const Case cases[] = {
        {"12.5", "13", 13},
        {"-12.5", "-13", -13},
        {"2147483647", "2147483647", INT_MAX},
        {"2147483647.4", "2147483647", INT_MAX},
        {"2147483648", "2147483648", 0},
        {"-2147483648", "-2147483648", INT_MIN},
        {"-2147483649", "-2147483649", 0},
        {"1E+40", "", 0},
        {"0.4", "", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(D(c.text).GetAsIntegerString().toStdString(), c.integer) << c.text;
        EXPECT_EQ(D(c.text).GetAsLong(), c.asLong) << c.text;
    }
    EXPECT_DOUBLE_EQ(D("1.75").GetAsDouble(), 1.75);
    EXPECT_DOUBLE_EQ(D("-1E+3").GetAsDouble(), -1000.0);
    EXPECT_DOUBLE_EQ(CDecimal().GetAsDouble(), 0.0);
}

TEST(CDecimalText, LibraryVersionComesFromTheLibrary)
{
    // Only the prefix is compared, so another version number does not break the test.
    EXPECT_TRUE(CDecimal::GetLibraryVersion().startsWith(QLatin1String("decNumber ")))
        << CDecimal::GetLibraryVersion().toStdString();
}

TEST(CDecimalArithmetic, Comparisons)
{
    EXPECT_TRUE(D("1.00") == CDecimal(1));
    EXPECT_TRUE(D("-34") == D("-34.000"));
    EXPECT_TRUE(CDecimal(1) != D("-0"));
    EXPECT_TRUE(CDecimal(1) >= D("-0"));
    EXPECT_TRUE(CDecimal(1) <= D("1.75"));
    EXPECT_TRUE(D("4568.45") >= D("4568.45"));
    EXPECT_FALSE(CDecimal(2) < CDecimal(2));
    EXPECT_FALSE(D("0.6666") > D("0.6666"));
    EXPECT_TRUE(D("-0.01") < CDecimal());
    EXPECT_TRUE(D("0") == D("-0.00"));
}

TEST(CDecimalArithmetic, RemainderHasTheSignOfTheDividend)
{
    // The quotient is cut towards zero: 10.13 / 3 gives 3 and leaves 10.13 - 9 = 1.13. The
    // divisor's sign has no influence.
    EXPECT_EQ(Text(D("10.13") % CDecimal(3)), "1.13");
    EXPECT_EQ(Text(D("-10.13") % CDecimal(3)), "-1.13");
    EXPECT_EQ(Text(D("10.13") % CDecimal(-3)), "1.13");
    EXPECT_TRUE((CDecimal(1) % CDecimal()).IsNaN());
}

TEST(CDecimalArithmetic, SignsAndNegation)
{
    EXPECT_EQ(Text(-D("2.50")), "-2.50");
    EXPECT_EQ(Text(-D("-2.50")), "2.50");
    EXPECT_EQ(Text(D("-2.50").Abs()), "2.50");
    const CDecimal zero = D("0.00");
    // Negating zero must give a zero of sign 0, yet its two decimals stay, so the sum prints as
    // 1.50.
    const CDecimal negated = -zero;
    EXPECT_TRUE(negated.IsZero());
    EXPECT_EQ(negated.GetSign(), 0);
    EXPECT_EQ(Text(negated + D("1.5")), "1.50");
    EXPECT_EQ(D("-0.5").GetSign(), -1);
    EXPECT_EQ(D("0.5").GetSign(), 1);
    EXPECT_EQ(D("-0").GetSign(), 0);
    EXPECT_EQ((CDecimal(-1) / CDecimal(0)).GetSign(), -1);
}

TEST(CDecimalArithmetic, CompoundAndBinaryOperators)
{
    CDecimal value = D("10.50");
    value += D("0.25");
    EXPECT_EQ(Text(value), "10.75");
    value -= CDecimal(1);
    EXPECT_EQ(Text(value), "9.75");
    value *= D("2");
    // The decimals of the factors add up, so 9.75 * 2 keeps two and prints as 19.50.
    EXPECT_EQ(Text(value), "19.50");
    value /= CDecimal(4);
    EXPECT_EQ(Text(value), "4.875");
    EXPECT_EQ(Text(CDecimal(1) - D("0.01") + D("0.01") * CDecimal(3)), "1.02");
}

TEST(CDecimalArithmetic, AmountTexts)
{
    CDecimal value(12.0);
    value.ImportoAddiziona(QStringLiteral("1.99"));
    // The 12.0 came from a double with six decimals, which the sum keeps; the comparison with
    // 13.99 ignores them.
    EXPECT_EQ(Text(value), "13.990000");
    EXPECT_TRUE(value == D("13.99"));

    value = CDecimal(12.0);
    value.ImportoSottrai(QStringLiteral("-1.99"));
    EXPECT_TRUE(value == D("13.99"));

    value = CDecimal(-12.0);
    value.ImportoAddiziona(QStringLiteral("1.99"));
    EXPECT_TRUE(value == D("-10.01"));

    // A null text leaves the amount alone instead of turning it into NaN.
    value.ImportoAddiziona(QString());
    value.ImportoSottrai(QString());
    EXPECT_TRUE(value == D("-10.01"));
}

// Amount texts added and subtracted in place must leave the very value (sign
// of zero and exponent included) of adding the parsed text, whichever road
// the text takes.
TEST(CDecimalArithmetic, AmountTextsGiveTheValueOfTheParsedText)
{
    const char *const starts[] = {
        "0", "-0.00", "12.5", "-3", "1E+3", "99999999999999999999999999999999.99"};
    // The rows run from short amounts through texts of 34 and 35 digits to invalid ones. The
    // 35-digit text is rounded while it is parsed, before the sum, and the in-place calls must
    // reproduce that. Invalid texts must lead to the same NaN.
    const char *const texts[] = {"0",
                                 "-0",
                                 "0.00",
                                 "-0.000",
                                 "1.99",
                                 "-1.99",
                                 "007.50",
                                 "12.5",
                                 "-12.50",
                                 "0.0000000001",
                                 "999999999",
                                 "-1234567.89",
                                 "000000000.5",
                                 "0.000000001",
                                 "1234567890",
                                 "-4294967.296",
                                 "1234567890123456789012345678901234",
                                 "-1234567890123456789012345678.901234",
                                 "12345678901234567890123456789012345",
                                 "1.",
                                 ".5",
                                 "-",
                                 "1e3",
                                 "+1",
                                 " 1",
                                 "abc"};
    WarningCatcher warnings;
    for (const char *start : starts) {
        for (const char *text : texts) {
            const QString t = QString::fromUtf8(text);
            CDecimal somma = D(start);
            somma.ImportoAddiziona(t);
            CDecimal attesaSomma = D(start);
            attesaSomma += CDecimal(t);
            // operator== would accept 1.0 for 1.00 and refuse two identical NaNs, so the raw bytes
            // are compared.
            EXPECT_EQ(std::memcmp(&somma, &attesaSomma, sizeof(CDecimal)), 0)
                << start << " + " << text;
            CDecimal differenza = D(start);
            differenza.ImportoSottrai(t);
            CDecimal attesaDifferenza = D(start);
            attesaDifferenza -= CDecimal(t);
            EXPECT_EQ(std::memcmp(&differenza, &attesaDifferenza, sizeof(CDecimal)), 0)
                << start << " - " << text;
        }
    }
}

TEST(CDecimalThreads, ParsesInTwoThreadsKeepTheirOwnValidity)
{
    constexpr int kIterations = 20000;
    // Must be in place before the threads start and outlive them, since both may report through
    // it.
    WarningCatcher warnings;
    std::atomic<int> wrongValid{0};
    std::atomic<int> wrongInvalid{0};
    std::thread validThread([&] {
        for (int i = 0; i < kIterations; ++i) {
            if (!CDecimal::IsStringNumberValid(QStringLiteral("1234.56")))
                ++wrongValid;
            if (CDecimal(QStringLiteral("-0.75")).IsNaN())
                ++wrongValid;
        }
    });
    std::thread invalidThread([&] {
        for (int i = 0; i < kIterations; ++i) {
            if (CDecimal::IsStringNumberValid(QStringLiteral("12,34")))
                ++wrongInvalid;
            if (!CDecimal(QStringLiteral("1-2")).IsNaN())
                ++wrongInvalid;
        }
    });
    validThread.join();
    invalidThread.join();
    EXPECT_EQ(wrongValid.load(), 0);
    EXPECT_EQ(wrongInvalid.load(), 0);
    // Only the constructor call with "1-2" warns, once per round; IsStringNumberValid is silent,
    // so the count is 20000 and not 40000.
    EXPECT_EQ(warnings.Count(), kIterations);
}

TEST(CDecimalThreads, RoundingTableIsReadyInEveryThread)
{
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread runs. The rules have
        // 1, 9, 17 and 25 decimals.
        threads.emplace_back([&wrong, t] {
            const CArrotonda rule(1 + t * 8, CArrotonda::ARROT_HALF_UP);
            const CDecimal rounded = D("0.5").Arrotonda(rule);
            // The text is "0." followed by the rule's decimals: with 9 it is 0.500000000, which
            // has 2 + 9 = 11 characters.
            if (rounded != D("0.5") || rounded.GetAsQString().size() != 2 + rule.GetDecimals())
                ++wrong;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
