/*
 * Checks the parsing of CSS transform and transform-origin texts into Qt matrices and points.
 * Tables pair a text with the expected matrix, point or warning, and the parameterised tests run
 * each row through parse, state queries and result. Percentages need a reference size, so a parsed
 * object may stay unresolved until Resolve supplies one; asking for its value before then yields a
 * warning. Warnings are part of the contract, so tests create a collector before the calls they
 * watch and count the messages exactly.
 */
#include "base/reportstyle/csstransform.h"
#include "base/reportstyle/csstransformorigin.h"
#include "base/reportstyle/reportunits.h"
#include "warnings.h"

#include <QString>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include "tests/support/casename.h"

using Report::CssTransform;
using Report::CssTransformOrigin;
using Report::MM_TO_POINTS;

namespace {

// Points per millimetre, since results are in points while many inputs are in mm.
constexpr double k = MM_TO_POINTS;

QTransform Rotation(double degrees)
{
    return QTransform().rotate(degrees);
}

// Takes factors, not angles: the factor is the tangent of the skew angle, so 45 degrees is 1 and
// -45 degrees is -1.
QTransform Shear(double sh, double sv)
{
    return QTransform().shear(sh, sv);
}

// Compares all nine elements with a tolerance, because unit and angle conversion leave rounding
// errors. The last three would reveal a matrix that is no longer affine. The text and element
// number in the message identify the failing row.
void ExpectSameMatrix(const QTransform &actual, const QTransform &expected, const char *text)
{
    const double a[] = {actual.m11(),
                        actual.m12(),
                        actual.m21(),
                        actual.m22(),
                        actual.dx(),
                        actual.dy(),
                        actual.m13(),
                        actual.m23(),
                        actual.m33()};
    const double e[] = {expected.m11(),
                        expected.m12(),
                        expected.m21(),
                        expected.m22(),
                        expected.dx(),
                        expected.dy(),
                        expected.m13(),
                        expected.m23(),
                        expected.m33()};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a[i], e[i], 1e-9) << text << " element " << i;
}

struct TransformCase
{
    const char *text;
    QTransform expected;
    // Expected answer of IsIdentity(), kept apart from the matrix because functions such as
    // translate(0,0) are valid yet change nothing.
    bool identity;
};

class TransformParse : public ::testing::TestWithParam<TransformCase>
{};

TEST_P(TransformParse, BuildsMatrixInOrder)
{
    const TransformCase &c = GetParam();
    // Installed before parsing so that it also catches what Matrix() might report. A well-formed
    // absolute text must pass through every step silently.
    ReportStyleWarnings warnings;
    const QString text = QString::fromUtf8(c.text);
    const CssTransform transform(&text);
    EXPECT_TRUE(transform.Valid()) << c.text;
    EXPECT_TRUE(transform.IsResolved()) << c.text;
    ExpectSameMatrix(transform.Matrix(), c.expected, c.text);
    EXPECT_EQ(transform.IsIdentity(), c.identity) << c.text;
    EXPECT_TRUE(warnings.Messages().isEmpty()) << c.text;
}

// A later function works in the coordinates left by the earlier ones. After scale(0.9, 1.1) a
// shift of 2mm, -1.5mm becomes 1.8mm, -1.65mm, while the reverse order keeps the full shift.
// Shifts simply add up: 30mm and -20mm give 10mm. Bare lengths are points. Bare angles are
// radians, so 1.5707963267948966 is 90 degrees; 200grad is 180 degrees and -0.4turns is -144
// degrees.
const TransformCase kTransformCases[] = {
    {"matrix(1.2,-2.3,-3.4,4.5,-5.6,6.7)", QTransform(1.2, -2.3, -3.4, 4.5, -5.6, 6.7), false},
    {"matrix(1,0,0,1,10.2mm,-5.9mm)", QTransform(1, 0, 0, 1, 10.2 * k, -5.9 * k), false},
    {"translate(30mm,-12.5mm) translate(-20mm, 4mm)",
     QTransform::fromTranslate(10 * k, -8.5 * k),
     false},
    {"translateX(3pt) translateY(4)", QTransform::fromTranslate(3, 4), false},
    {"scale(0.9, 1.1) translate(2mm, -1.5mm)",
     QTransform(0.9, 0, 0, 1.1, 2 * 0.9 * k, -1.5 * 1.1 * k),
     false},
    {"translate(2mm, -1.5mm) scale(0.9, 1.1)", QTransform(0.9, 0, 0, 1.1, 2 * k, -1.5 * k), false},
    {"scaleX(2) scaleY(3)", QTransform::fromScale(2, 3), false},
    {"rotate(30deg) rotate(-60deg)", Rotation(-30), false},
    {"rotate(200grad)", Rotation(180), false},
    {"rotate(-0.4turns)", Rotation(-144), false},
    {"rotate(1.5707963267948966)", Rotation(90), false},
    {"skewX(45deg)", Shear(1, 0), false},
    {"skewX(50grad)", Shear(1, 0), false},
    {"skewX(0.125turns)", Shear(1, 0), false},
    {"skewX(0.785398163397448rad)", Shear(1, 0), false},
    {"skewY(45deg)", Shear(0, 1), false},
    {"skew(45deg, -45deg)", Shear(1, -1), false},
    {"translate(0,0)", QTransform(), true},
    {"translateX(0.00)", QTransform(), true},
    {"scale(1,1)", QTransform(), true},
    {"skew(0, 0)", QTransform(), true},
    {"rotate(0deg)", QTransform(), true},
};

INSTANTIATE_TEST_SUITE_P(Texts, TransformParse, ::testing::ValuesIn(kTransformCases),
                         korvel::NomiCasi(&TransformCase::text));

struct MalformedCase
{
    const char *text;
    // Only the beginning is compared, so a row need not spell out any text that follows it.
    const char *warning; // start of the single warning; null for none
};

class TransformMalformed : public ::testing::TestWithParam<MalformedCase>
{};

TEST_P(TransformMalformed, IsNotValidAndWarns)
{
    const MalformedCase &c = GetParam();
    ReportStyleWarnings warnings;
    const QString text = QString::fromUtf8(c.text);
    const CssTransform transform(&text);
    EXPECT_FALSE(transform.Valid()) << c.text;
    // Holds for the inherit row as well: that word alone does not make a transform report
    // inheritance.
    EXPECT_FALSE(transform.Inherit()) << c.text;
    // Null marks texts that give no transform but are no error either, so silence is required and
    // there is no message to compare.
    if (!c.warning) {
        EXPECT_TRUE(warnings.Messages().isEmpty()) << c.text;
        return;
    }
    // Exactly one message, even where more could be wrong. The assertion also protects the at(0)
    // below from an empty list.
    ASSERT_EQ(warnings.Messages().size(), 1) << c.text;
    EXPECT_TRUE(warnings.Messages().at(0).startsWith(QLatin1String(c.warning)))
        << qPrintable(warnings.Messages().at(0));
}

// Two kinds of failure are told apart. An unknown or wrongly capitalised function, or a matrix
// with four values, is an invalid transformation. A known function with an unreadable number names
// the value at fault. Scale factors take no unit, so 2mm fails there. In the last row the blank in
// 30 deg is accepted, and the complaint concerns spin(2) alone.
const MalformedCase kMalformedCases[] = {
    {"", nullptr},
    {"none", nullptr},
    {"inherit", nullptr},
    {"matrix(1,0,0,1)", "CSS Transform: invalid transformation: matrix(1,0,0,1)"},
    {"matrix(1-,0,0,1,0,0)", "CSS Transform: invalid matrix value a: 1-"},
    {"matrix(1,.,0,1,0,0)", "CSS Transform: invalid matrix value b: ."},
    {"matrix(1,0,--,1,0,0)", "CSS Transform: invalid matrix value c: --"},
    {"matrix(1,0,0,1.1.1,0,0)", "CSS Transform: invalid matrix value d: 1.1.1"},
    {"matrix(1,0,0,1,-mm,0)", "CSS Transform: invalid matrix value dx: -mm"},
    {"matrix(1,0,0,1,0,.pt)", "CSS Transform: invalid matrix value dy: .pt"},
    {"translateX(.mm)", "CSS Transform: invalid translate value dx: .mm"},
    {"translate(-,1)", "CSS Transform: invalid translate value dx: -"},
    {"translateY(-)", "CSS Transform: invalid translate value dy: -"},
    {"translate(1,.)", "CSS Transform: invalid translate value dy: ."},
    {"rotate(.deg)", "CSS Transform: invalid rotate value angle: .deg"},
    {"scaleX(2x)", "CSS Transform: invalid scale x value: 2x"},
    {"scale(1.5.,1)", "CSS Transform: invalid scale x value: 1.5."},
    {"scaleY(-)", "CSS Transform: invalid scale y value: -"},
    {"scale(1,2mm)", "CSS Transform: invalid scale y value: 2mm"},
    {"skewX(-deg)", "CSS Transform: invalid skewX value angle: -deg"},
    {"skew(.,0)", "CSS Transform: invalid skewX value angle: ."},
    {"skewY(-)", "CSS Transform: invalid skewY value angle: -"},
    {"skew(0,.)", "CSS Transform: invalid skewY value angle: ."},
    {"Rotate(30deg)", "CSS Transform: invalid transformation: Rotate(30deg)"},
    {"rotate(30 deg) spin(2)", "CSS Transform: invalid transformation: spin(2)"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TransformMalformed, ::testing::ValuesIn(kMalformedCases),
                         korvel::NomiCasi(&MalformedCase::text));

TEST(Transform, FunctionsBeforeAFailureStayAndTheSearchStops)
{
    ReportStyleWarnings warnings;
    // The first function is good, the second is not, and the third would fail too. One warning
    // shows that parsing stopped at the second, and the matrix shows that the shift by 5, 6 was
    // already applied and is kept.
    const QString text = QStringLiteral("translate(5, 6) rotate(x) scale(2x, 2)");
    const CssTransform transform(&text);
    EXPECT_FALSE(transform.Valid());
    ExpectSameMatrix(transform.Matrix(), QTransform::fromTranslate(5, 6), "partial");
    ASSERT_EQ(warnings.Messages().size(), 1);
    // A letter as the angle makes the whole function unrecognised, so the message is the general
    // one and not the one about a rotate angle.
    EXPECT_TRUE(warnings.Messages().at(0).startsWith(
        QLatin1String("CSS Transform: invalid transformation:")));
}

TEST(Transform, PercentagesWaitForResolve)
{
    ReportStyleWarnings warnings;
    const QString text = QStringLiteral("translateX(50%)");
    CssTransform transform(&text);
    EXPECT_TRUE(transform.Valid());
    EXPECT_FALSE(transform.IsResolved());
    // Asking for the matrix too early gives the identity and triggers the warning counted next.
    // Parsing a percentage is no error in itself, since Valid() is already true.
    ExpectSameMatrix(transform.Matrix(), QTransform(), "unresolved");
    ASSERT_EQ(warnings.Messages().size(), 1);
    EXPECT_EQ(warnings.Messages().at(0), QLatin1String("CSS transformation is relative"));

    // The x percentage refers to the width: 50% of 200 is 100. The count stays at one, so neither
    // Resolve nor reading the resolved matrix warns.
    transform.Resolve(200, 100);
    EXPECT_TRUE(transform.IsResolved());
    ExpectSameMatrix(transform.Matrix(), QTransform::fromTranslate(100, 0), "resolved");
    EXPECT_EQ(warnings.Messages().size(), 1);

    // A second Resolve changes nothing.
    transform.Resolve(400, 400);
    ExpectSameMatrix(transform.Matrix(), QTransform::fromTranslate(100, 0), "resolved twice");

    const QString both = QStringLiteral("translate(10%, 20%) matrix(1,0,0,1,50%,50%)");
    CssTransform sized;
    // Passing a size while parsing does not settle the percentages; Resolve is still required
    // before the matrix is read.
    sized.ParseWithSize(&both, 100, 50);
    EXPECT_TRUE(sized.Valid());
    EXPECT_FALSE(sized.IsResolved());
    sized.Resolve(100, 50);
    // Horizontal parts refer to the width 100 and vertical ones to the height 50. The translate
    // gives 10 and 10, the matrix adds 50 and 25, and the sum is 60, 35.
    ExpectSameMatrix(sized.Matrix(), QTransform::fromTranslate(60, 35), "two percentages");
    EXPECT_EQ(warnings.Messages().size(), 1);
}

// No font is known here, so em and ex are accepted but not scaled: 2em counts as 2 and 3ex as 3.
TEST(Transform, FontRelativeLengthIsItsBareNumber)
{
    const QString text = QStringLiteral("translate(2em, 3ex)");
    const CssTransform transform(&text);
    EXPECT_TRUE(transform.Valid());
    ExpectSameMatrix(transform.Matrix(), QTransform::fromTranslate(2, 3), "em");
}

// A cleared transform is not valid, yet it still answers as a resolved identity. Valid() is
// therefore the way to tell it from a parsed translate(0,0).
TEST(Transform, ClearGivesEmptyIdentity)
{
    const QString text = QStringLiteral("rotate(1)");
    CssTransform transform(&text);
    transform.Clear();
    EXPECT_FALSE(transform.Valid());
    EXPECT_TRUE(transform.IsIdentity());
    EXPECT_TRUE(transform.IsResolved());
    EXPECT_TRUE(transform.Text().isEmpty());
}

struct OriginCase
{
    const char *text;
    // State before Resolve: false as soon as either coordinate is a percentage.
    bool absolute;
    double x; // after Resolve(100, 100)
    double y;
};

class OriginParse : public ::testing::TestWithParam<OriginCase>
{};

TEST_P(OriginParse, ReadsTwoLengths)
{
    const OriginCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    CssTransformOrigin origin(&text);
    EXPECT_TRUE(origin.Valid()) << c.text;
    EXPECT_EQ(origin.Absolute(), c.absolute) << c.text;
    {
        // The collector lives only in this block and starts after parsing. It shows that once
        // Resolve has run, reading the value no longer warns, even for rows that began relative.
        ReportStyleWarnings warnings;
        origin.Resolve(100, 100);
        EXPECT_TRUE(origin.Absolute());
        EXPECT_NEAR(origin.Value().x(), c.x, 1e-9) << c.text;
        EXPECT_NEAR(origin.Value().y(), c.y, 1e-9) << c.text;
        EXPECT_TRUE(warnings.Messages().isEmpty()) << c.text;
    }
}

// Comma or blanks may separate the two lengths. With the 100 by 100 reference, 10% becomes 10 and
// 21% becomes 21, while the absolute partner stays as written. The last row has no separator, and
// its digits are divided between the coordinates: 100 reads as 10 and 0.
const OriginCase kOriginCases[] = {
    {"0, 0", true, 0, 0},
    {"0.0, -0.0", true, 0, 0},
    {"-10mm, 4mm", true, -10 * k, 4 * k},
    {"10%, -5", false, 10, -5},
    {"5, 21%", false, 5, 21},
    {"  3pt   4pt  ", true, 3, 4},
    {"100", true, 10, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, OriginParse, ::testing::ValuesIn(kOriginCases),
                         korvel::NomiCasi(&OriginCase::text));

// IsNull() allows a small tolerance: the second text is close enough to zero to count as null, the
// third is just too far away.
TEST(TransformOrigin, NullAndRelativeWarning)
{
    ReportStyleWarnings warnings;
    const QString zero = QStringLiteral("0.0, -0.0");
    EXPECT_TRUE(CssTransformOrigin(&zero).IsNull());
    const QString near = QStringLiteral("0.0000000000001 0");
    EXPECT_TRUE(CssTransformOrigin(&near).IsNull());
    const QString off = QStringLiteral("0.00000000001 0");
    EXPECT_FALSE(CssTransformOrigin(&off).IsNull());

    const QString relative = QStringLiteral("10%, -5");
    const CssTransformOrigin origin(&relative);
    // Before Resolve the percentage coordinate reads as 0 while the absolute one is already right,
    // and the read leaves the one warning checked below.
    EXPECT_EQ(origin.Value(), QPointF(0, -5));
    ASSERT_EQ(warnings.Messages().size(), 1);
    EXPECT_EQ(warnings.Messages().at(0), QLatin1String("CSS transformation  origin is relative"));
}

// Wrong shape and unreadable values have separate messages. A lone digit cannot be split into two
// lengths and three numbers are too many, so both are syntax errors. Keywords pass as shape but
// not as values, and x is checked first, so left top complains about left only.
TEST(TransformOrigin, MalformedTextsWarn)
{
    const struct
    {
        const char *text;
        const char *warning;
    } cases[] = {
        {"5", "CSS Transform origin: invalid syntax: 5"},
        {"1 2 3", "CSS Transform origin: invalid syntax: 1 2 3"},
        {"left top", "CSS Transform origin: invalid origin value x: left"},
        {"5 top", "CSS Transform origin: invalid origin value y: top"},
        {"auto 5", "CSS Transform origin: invalid origin value x: auto"},
    };
    for (const auto &c : cases) {
        // One collector per row keeps the count at one and ends before the next begins, including
        // the one created after the loop.
        ReportStyleWarnings warnings;
        const QString text = QString::fromUtf8(c.text);
        const CssTransformOrigin origin(&text);
        EXPECT_FALSE(origin.Valid()) << c.text;
        // A failure yields the zero point as a whole: for 5 top the readable x of 5 is not kept.
        EXPECT_EQ(origin.Value(), QPointF()) << c.text;
        ASSERT_EQ(warnings.Messages().size(), 1) << c.text;
        EXPECT_EQ(warnings.Messages().at(0), QLatin1String(c.warning)) << c.text;
    }

    ReportStyleWarnings warnings;
    CssTransformOrigin empty;
    // A null string and a null pointer both mean that nothing was specified, so the origin stays
    // invalid without a warning.
    const QString blank;
    empty.Parse(&blank);
    empty.Parse(nullptr);
    EXPECT_FALSE(empty.Valid());
    EXPECT_TRUE(warnings.Messages().isEmpty());
}

} // namespace
