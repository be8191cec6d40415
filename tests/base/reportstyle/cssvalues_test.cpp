/*
 * Feeds attribute texts to the style value classes and checks the flags, kinds and numbers they
 * read. Table rows pair a text with its expected outcome; the parameterised bodies turn the text
 * into an optional string with Text, hand its address to a constructor through Ptr, and compare
 * the result. A missing attribute travels as a null pointer, so it stays distinct from an empty
 * text all the way to the parser. The plain tests cover what a single construction cannot show:
 * parsing again over an old value, clearing, predicates, conversions and warnings.
 */
#include "base/reportstyle/cssalign.h"
#include "base/reportstyle/cssangle.h"
#include "base/reportstyle/cssbasevalue.h"
#include "base/reportstyle/cssborderstyle.h"
#include "base/reportstyle/cssborderwidth.h"
#include "base/reportstyle/cssbreak.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/cssdisplay.h"
#include "base/reportstyle/cssfillemptyarea.h"
#include "base/reportstyle/cssfontsize.h"
#include "base/reportstyle/cssfontstyle.h"
#include "base/reportstyle/cssfontweigth.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssoverflow.h"
#include "base/reportstyle/cssposition.h"
#include "base/reportstyle/cssstringlistvalue.h"
#include "base/reportstyle/cssstringvalue.h"
#include "base/reportstyle/csstextdecoration.h"
#include "base/reportstyle/cssvalign.h"
#include "warnings.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include "tests/support/casename.h"

namespace {

using namespace Report;

// Null stands for "attribute not set".
std::optional<QString> Text(const char *text)
{
    // Without this check fromUtf8 would turn null into an empty QString object, and the "not set"
    // rows would reach the parsers as empty text, which for CssBaseValue is valid while null is
    // not.
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// The result points into the optional, so the optional must outlive its use. That is why the tests
// hold Text's result in a named local: a temporary would be gone by the next statement, leaving
// the pointer dangling.
const QString *Ptr(const std::optional<QString> &text)
{
    return text ? &*text : nullptr;
}

// The quotes make an empty text show up as '' in a failure message, distinct from null. The null
// test must come first, since building a std::string from a null pointer is undefined.
std::string Show(const char *text)
{
    return text ? std::string("'") + text + "'" : std::string("null");
}

// --- value base ---

struct BaseCase
{
    const char *text;
    bool valid;
    bool inherit;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the same
// namespace as BaseCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const BaseCase &c, std::ostream *os)
{
    *os << Show(c.text);
}

class CssBaseValueParse : public ::testing::TestWithParam<BaseCase>
{};

TEST_P(CssBaseValueParse, AnyNonNullTextIsValid)
{
    const BaseCase &c = GetParam();
    const auto text = Text(c.text);
    const CssBaseValue value(Ptr(text));
    EXPECT_EQ(value.Valid(), c.valid) << Show(c.text);
    EXPECT_EQ(value.Inherit(), c.inherit) << Show(c.text);
}

// The keyword must match exactly: a capital letter or a leading space leaves ordinary text, which
// is valid but does not inherit.
const BaseCase kBaseCases[] = {
    {nullptr, false, false},
    {"", true, false},
    {"whatever", true, false},
    {"inherit", true, true},
    {"Inherit", true, false},
    {" inherit", true, false},
};

INSTANTIATE_TEST_SUITE_P(Base, CssBaseValueParse, ::testing::ValuesIn(kBaseCases),
                         korvel::NomiValori());

// One object goes through several texts in turn, so that flags or numbers left from an earlier
// parse would show. CssLength is used because it also carries a number and a kind that have to be
// reset.
TEST(CssBaseValue, ParseReplacesAndClearResets)
{
    const QString inherit = QStringLiteral("inherit");
    CssLength value(&inherit);
    ASSERT_TRUE(value.Inherit());
    const QString length = QStringLiteral("3mm");
    value.Parse(&length);
    EXPECT_FALSE(value.Inherit());
    EXPECT_TRUE(value.Absolute());
    value.Parse(nullptr);
    EXPECT_FALSE(value.Valid());
    EXPECT_EQ(value.Value(), 0.0);
    // Parsed again so that Clear has a real value to wipe; after the null parse above the object
    // is already empty and the checks below would pass without Clear doing anything.
    value.Parse(&length);
    value.Clear();
    EXPECT_FALSE(value.Valid());
    EXPECT_EQ(value.Value(), 0.0);
    EXPECT_EQ(value.Kind(), CssLength::KindAbsolute);
}

// --- lengths ---

struct LengthCase
{
    const char *text;
    bool valid;
    bool inherit;
    int kind;
    // The meaning follows the kind: points for an absolute length, a fraction for a percentage
    // (50% is 0.5), a multiple of the font size for em and ex, and 0 for auto and inherit.
    double value;
};

void PrintTo(const LengthCase &c, std::ostream *os)
{
    *os << Show(c.text);
}

constexpr int kAbs = CssLength::KindAbsolute;
constexpr int kPct = CssLength::KindPercentage;
constexpr int kRel = CssLength::KindRelativeToFont;
constexpr int kAuto = CssLength::KindAuto;

// The value class is the template argument, so one row layout serves plain lengths, font sizes and
// border widths. Kind and value are compared for rows that are not valid too, which pins what a
// failed parse leaves behind.
template<class T>
void ExpectLength(const LengthCase &c)
{
    const auto text = Text(c.text);
    const T value(Ptr(text));
    EXPECT_EQ(value.Valid(), c.valid) << Show(c.text);
    EXPECT_EQ(value.Inherit(), c.inherit) << Show(c.text);
    EXPECT_EQ(value.Kind(), c.kind) << Show(c.text);
    EXPECT_DOUBLE_EQ(value.Value(), c.value) << Show(c.text);
}

class CssLengthParse : public ::testing::TestWithParam<LengthCase>
{};

TEST_P(CssLengthParse, KindAndPoints)
{
    ExpectLength<CssLength>(GetParam());
}

// Metric units become points at 72 / 25.4 per millimetre: 12.50mm gives 12.5 * 72 / 25.4 = 35.433.
// A px counts as one point, as does a number with no unit or an unrecognised one, so "2MM" reads
// as 2. Spaces may stand before the number and before the unit, and text after the unit is
// ignored. The keywords are stricter: " auto" with its leading space is refused.
const LengthCase kLengthCases[] = {
    {"12pt", true, false, kAbs, 12},
    {"12px", true, false, kAbs, 12},
    {"12", true, false, kAbs, 12},
    {"50.0", true, false, kAbs, 50},
    {"12.", true, false, kAbs, 12},
    {"12.50mm", true, false, kAbs, 35.43307086614173},
    {"-2mm", true, false, kAbs, -5.669291338582678},
    {"1cm", true, false, kAbs, 28.34645669291339},
    {"2.54cm", true, false, kAbs, 72},
    {"1in", true, false, kAbs, 72},
    {"0.25in", true, false, kAbs, 18},
    {"2MM", true, false, kAbs, 2}, // units are case-sensitive
    {"3 pt", true, false, kAbs, 3},
    {"  3mm", true, false, kAbs, 3 * 72 / 25.4},
    {"4mm and more", true, false, kAbs, 4 * 72 / 25.4},
    {"50%", true, false, kPct, 0.5},
    {"10 %", true, false, kPct, 0.1},
    {"-25%", true, false, kPct, -0.25},
    {"0.5 em", true, false, kRel, 0.5},
    {"1.5em", true, false, kRel, 1.5},
    {"2ex", true, false, kRel, 2},
    {"auto", true, false, kAuto, 0},
    {"inherit", true, true, kAbs, 0},
    {"0", true, false, kAbs, 0},
    // Malformed: no digit before the point, signs, keywords in the wrong case, empty.
    {".5cm", false, false, kAbs, 0},
    {"+5pt", false, false, kAbs, 0},
    {"-", false, false, kAbs, 0},
    {"- 5pt", false, false, kAbs, 0},
    {"pt", false, false, kAbs, 0},
    {"Auto", false, false, kAbs, 0},
    {" auto", false, false, kAbs, 0},
    {"", false, false, kAbs, 0},
    {nullptr, false, false, kAbs, 0},
};

INSTANTIATE_TEST_SUITE_P(Lengths, CssLengthParse, ::testing::ValuesIn(kLengthCases),
                         korvel::NomiValori());

TEST(CssLength, KindPredicatesNeedValid)
{
    const QString pct = QStringLiteral("50%"), em = QStringLiteral("2em"),
                  autoText = QStringLiteral("auto"), pt = QStringLiteral("3pt");
    EXPECT_TRUE(CssLength(&pct).Percentage());
    // A plain length keeps percentages apart from em and ex. CssFontSize answers true for the same
    // text, as a later test shows, so the two classes are not interchangeable here.
    EXPECT_FALSE(CssLength(&pct).RelativeToFont());
    EXPECT_TRUE(CssLength(&em).RelativeToFont());
    EXPECT_TRUE(CssLength(&autoText).Auto());
    EXPECT_FALSE(CssLength(&autoText).Absolute());
    EXPECT_TRUE(CssLength(&pt).Absolute());
    EXPECT_FALSE(CssLength().Absolute()); // empty object: kind 0 but not valid
}

struct ToAbsoluteCase
{
    const char *text;
    bool fontSize; // parse as CssFontSize, where a percentage is font-relative too
    // The length, in points, that a percentage or a multiple is taken of: with 200, "50%" resolves
    // to 100.
    double reference;
    int kind;
    double value;
};

void PrintTo(const ToAbsoluteCase &c, std::ostream *os)
{
    *os << Show(c.text);
}

class CssLengthToAbsolute : public ::testing::TestWithParam<ToAbsoluteCase>
{};

// Resolving turns the kind into absolute as well as changing the number, so a resolved value can
// be read as points. Values that are already absolute, auto, inherited or not valid must come
// through with kind and number unchanged.
TEST_P(CssLengthToAbsolute, ResolvesRelativeValuesOnly)
{
    const ToAbsoluteCase &c = GetParam();
    const auto text = Text(c.text);
    CssFontSize size(Ptr(text));
    CssLength length(Ptr(text));
    // Both objects are built from the same text and the row picks one. The call then goes through
    // a CssLength reference even for a font size, so ToAbsolute has to give the right answer when
    // called through the base class.
    CssLength &value = c.fontSize ? size : length;
    value.ToAbsolute(c.reference);
    EXPECT_EQ(value.Kind(), c.kind) << Show(c.text);
    EXPECT_DOUBLE_EQ(value.Value(), c.value) << Show(c.text);
}

// The factor of "larger" is held in single precision, so the expected number is written as 10 *
// double(1.2f), about 12.0000005. A plain 12 would be too far off for EXPECT_DOUBLE_EQ, which
// allows just a few units in the last place.
const ToAbsoluteCase kToAbsoluteCases[] = {
    {"50%", false, 200, kAbs, 100},
    {"1.5em", false, 10, kAbs, 15},
    {"3mm", false, 200, kAbs, 3 * 72 / 25.4},
    {"auto", false, 200, kAuto, 0},
    {"inherit", false, 200, kAbs, 0},
    {".5%", false, 200, kAbs, 0}, // not valid: untouched
    {"160%", true, 10, kAbs, 16},
    {"larger", true, 10, kAbs, 10 * double(1.2f)},
    {"12pt", true, 10, kAbs, 12},
};

INSTANTIATE_TEST_SUITE_P(Lengths, CssLengthToAbsolute, ::testing::ValuesIn(kToAbsoluteCases),
                         korvel::NomiValori());

// --- font sizes and border widths ---

class CssFontSizeParse : public ::testing::TestWithParam<LengthCase>
{};

TEST_P(CssFontSizeParse, KeywordsLengthsAndPositiveOnly)
{
    ExpectLength<CssFontSize>(GetParam());
}

// The size keywords are fixed point sizes, while "smaller" and "larger" are multiples of the font
// size; their long decimals are the floats 0.85 and 1.2 widened to double. A size must be above
// zero to be valid, yet the refused value can still be read: "-3pt" leaves -3, and "auto" leaves
// KindAuto. Code that skips Valid would therefore pick up a negative size.
const LengthCase kFontSizeCases[] = {
    {"xx-small", true, false, kAbs, 5},
    {"x-small", true, false, kAbs, 7},
    {"small", true, false, kAbs, 9},
    {"medium", true, false, kAbs, 11},
    {"large", true, false, kAbs, 13},
    {"x-large", true, false, kAbs, 15},
    {"xx-large", true, false, kAbs, 17},
    {"smaller", true, false, kRel, 0.8500000238418579},
    {"larger", true, false, kRel, 1.2000000476837158},
    {"12pt", true, false, kAbs, 12},
    {"5mm", true, false, kAbs, 5 * 72 / 25.4},
    {"120%", true, false, kPct, 1.2},
    {"0.8em", true, false, kRel, 0.8},
    {"inherit", true, true, kAbs, 0},
    {"0", false, false, kAbs, 0},
    {"-3pt", false, false, kAbs, -3},
    {"auto", false, false, kAuto, 0},
    {"Large", false, false, kAbs, 0},
    {"", false, false, kAbs, 0},
    {nullptr, false, false, kAbs, 0},
};

INSTANTIATE_TEST_SUITE_P(FontSizes, CssFontSizeParse, ::testing::ValuesIn(kFontSizeCases),
                         korvel::NomiValori());

// For a font size a percentage refers to a font as em does, so RelativeToFont covers both.
TEST(CssFontSize, PercentageCountsAsRelativeEvenWhenNotValid)
{
    const QString pct = QStringLiteral("120%"), zeroPct = QStringLiteral("0%"),
                  em = QStringLiteral("1em"), pt = QStringLiteral("12pt");
    EXPECT_TRUE(CssFontSize(&pct).RelativeToFont());
    EXPECT_FALSE(CssLength(&pct).RelativeToFont());
    // Zero is not a valid size, but the text was still understood as a percentage and the
    // predicate says so. A true answer here is no proof of a usable value; Valid has to be asked
    // separately.
    const CssFontSize zero(&zeroPct);
    EXPECT_FALSE(zero.Valid());
    EXPECT_TRUE(zero.RelativeToFont());
    EXPECT_TRUE(CssFontSize(&em).RelativeToFont());
    EXPECT_FALSE(CssFontSize(&pt).RelativeToFont());
}

class CssBorderWidthParse : public ::testing::TestWithParam<LengthCase>
{};

// Border widths share the length syntax but have their own keywords: "medium" is 0.5 points here
// and 11 as a font size. Zero is accepted, whereas a font size refuses it.
TEST_P(CssBorderWidthParse, KeywordsThenLengths)
{
    ExpectLength<CssBorderWidth>(GetParam());
}

const LengthCase kBorderWidthCases[] = {
    {"thin", true, false, kAbs, 0.25},
    {"medium", true, false, kAbs, 0.5},
    {"thick", true, false, kAbs, 1},
    {"2mm", true, false, kAbs, 5.669291338582678},
    {"0", true, false, kAbs, 0},
    {"inherit", true, true, kAbs, 0},
    {"Thick", false, false, kAbs, 0},
    {"solid", false, false, kAbs, 0},
    {nullptr, false, false, kAbs, 0},
};

INSTANTIATE_TEST_SUITE_P(BorderWidths, CssBorderWidthParse, ::testing::ValuesIn(kBorderWidthCases),
                         korvel::NomiValori());

// --- angles ---

struct AngleCase
{
    const char *text;
    bool valid;
    // The unit as it was written. It does not describe the stored number, which is in radians
    // whatever the unit: "90deg" keeps UnitDegrees with a value of about 1.5708.
    int unit;
    double radians;
};

void PrintTo(const AngleCase &c, std::ostream *os)
{
    *os << Show(c.text);
}

class CssAngleParse : public ::testing::TestWithParam<AngleCase>
{};

TEST_P(CssAngleParse, HeldInRadians)
{
    const AngleCase &c = GetParam();
    const auto text = Text(c.text);
    const CssAngle angle(Ptr(text));
    EXPECT_EQ(angle.Valid(), c.valid) << Show(c.text);
    EXPECT_EQ(angle.Unit(), c.unit) << Show(c.text);
    // A tolerance is needed because several rows hold rounded decimals: 1.111111111111111grad
    // times pi / 200 comes close to one degree in radians but need not match it to the last bit.
    EXPECT_NEAR(angle.Value(), c.radians, 1e-12) << Show(c.text);
}

// A quarter turn is written in four units, all giving pi / 2. A number with no unit or an
// unrecognised one is taken as radians, so "45" is 45 radians and not 45 degrees. Unlike the
// lengths, "inherit" gives an angle that is not valid.
const AngleCase kAngleCases[] = {
    {"90deg", true, CssAngle::UnitDegrees, M_PI / 2},
    {"100grad", true, CssAngle::UnitGrads, M_PI / 2},
    {"1.570796326794897rad", true, CssAngle::UnitRadians, M_PI / 2},
    {"0.25turns", true, CssAngle::UnitTurns, M_PI / 2},
    {"-1deg", true, CssAngle::UnitDegrees, -0.017453292519943295},
    {"-1.111111111111111grad", true, CssAngle::UnitGrads, -0.0174532925199433},
    {"-0.002777777777778turns", true, CssAngle::UnitTurns, -0.0174532925199433},
    {"45", true, CssAngle::UnitRadians, 45},
    {"45x", true, CssAngle::UnitRadians, 45},
    {"inherit", false, CssAngle::UnitRadians, 0},
    {".5deg", false, CssAngle::UnitRadians, 0},
    {"", false, CssAngle::UnitRadians, 0},
    {nullptr, false, CssAngle::UnitRadians, 0},
};

INSTANTIATE_TEST_SUITE_P(Angles, CssAngleParse, ::testing::ValuesIn(kAngleCases),
                         korvel::NomiValori());

// --- colours ---

struct ColorCase
{
    const char *text;
    bool valid;
    const char *name; // ToString
    // Checked apart from the name because ToString leaves the alpha out: "#80ff0000" prints as
    // "#ff0000", and its 0x80 can be seen only through GetColor.
    int alpha;
};

void PrintTo(const ColorCase &c, std::ostream *os)
{
    *os << Show(c.text);
}

class CssColorParse : public ::testing::TestWithParam<ColorCase>
{};

TEST_P(CssColorParse, NamedColourForms)
{
    const ColorCase &c = GetParam();
    const auto text = Text(c.text);
    const CssColor color(Ptr(text));
    EXPECT_EQ(color.Valid(), c.valid) << Show(c.text);
    // Expected false for every row, including the text "inherit", which this class treats as an
    // unknown colour and not as a request to inherit.
    EXPECT_FALSE(color.Inherit()) << Show(c.text);
    // The name column must never be null, since a std::string is built from it. Rows for texts
    // that are no colour expect "#000000", the name of the fallback.
    EXPECT_EQ(color.ToString().toStdString(), std::string(c.name)) << Show(c.text);
    EXPECT_EQ(color.GetColor().alpha(), c.alpha) << Show(c.text);
}

// Names and hex digits are read without regard to case. Eight digits put the alpha first, and nine
// or twelve give three or four digits to each channel, so "#fff000000" is fff, 000, 000, which is
// red. "transparent" has the same name and alpha as a refused text, so Valid is what tells the two
// apart.
const ColorCase kColorCases[] = {
    {"red", true, "#ff0000", 255},
    {"RED", true, "#ff0000", 255},
    {"#FF0000", true, "#ff0000", 255},
    {"#f00", true, "#ff0000", 255},
    {"#00ff00", true, "#00ff00", 255},
    {"#80ff0000", true, "#ff0000", 0x80},
    {"#fff000000", true, "#ff0000", 255},
    {"#ffff00000000", true, "#ff0000", 255},
    {"grey", true, "#808080", 255},
    {"lightgoldenrodyellow", true, "#fafad2", 255},
    {"transparent", true, "#000000", 0},
    // Not colours: functional forms, keywords, bad digit counts, the empty text, null.
    {"rgb(255,0,0)", false, "#000000", 0},
    {"rgb(255, 0, 0)", false, "#000000", 0},
    {"inherit", false, "#000000", 0},
    {"#12345", false, "#000000", 0},
    {"#ggg", false, "#000000", 0},
    {"ff0000", false, "#000000", 0},
    {"nocolour", false, "#000000", 0},
    {"", false, "#000000", 0},
    {nullptr, false, "#000000", 0},
};

INSTANTIATE_TEST_SUITE_P(Colours, CssColorParse, ::testing::ValuesIn(kColorCases),
                         korvel::NomiValori());

TEST(CssColor, FromColourAndReparse)
{
    const CssColor blue(QColor(0, 0, 255));
    EXPECT_TRUE(blue.Valid());
    EXPECT_EQ(blue.ToString(), QStringLiteral("#0000ff"));
    EXPECT_FALSE(CssColor(QColor()).Valid());

    // Starts from a valid green so that the failed parse has something to overwrite; a refused
    // text must not leave the earlier colour in place.
    CssColor color(QColor(Qt::green));
    const QString bad = QStringLiteral("rgb(1,2,3)");
    color.Parse(&bad);
    EXPECT_FALSE(color.Valid());
    // This is a proper colour, black with alpha 0. It does not equal a default-constructed QColor,
    // which is an invalid one, so the comparison also pins that GetColor returns something usable
    // after a failure.
    EXPECT_EQ(color.GetColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(CssColor().GetColor(), QColor(0, 0, 0, 0));
}

// --- keywords ---

struct KeywordResult
{
    bool valid;
    bool inherit;
    // The class's own enumeration value cast to int, which lets classes with unrelated
    // enumerations share one table.
    int value;
};

// T needs a constructor from a string pointer, Valid, Inherit, and a Value that converts to int.
// CssBorderStyle is handled apart from this template.
template<class T>
KeywordResult ParseKeyword(const QString *text)
{
    const T value(text);
    return {value.Valid(), value.Inherit(), int(value.Value())};
}

// Template arguments are fixed at compile time while the rows are data, so this chain maps the
// name in a row to its class. A new keyword class needs a branch here before rows can name it, and
// the name must not be null because strcmp reads it.
KeywordResult ParseKeywordClass(const char *cls, const QString *text)
{
    if (!std::strcmp(cls, "display"))
        return ParseKeyword<CssDisplay>(text);
    if (!std::strcmp(cls, "overflow"))
        return ParseKeyword<CssOverflow>(text);
    if (!std::strcmp(cls, "decoration"))
        return ParseKeyword<CssTextDecoration>(text);
    if (!std::strcmp(cls, "fontstyle"))
        return ParseKeyword<CssFontStyle>(text);
    if (!std::strcmp(cls, "weight"))
        return ParseKeyword<CssFontWeigth>(text);
    if (!std::strcmp(cls, "align"))
        return ParseKeyword<CssAlign>(text);
    if (!std::strcmp(cls, "valign"))
        return ParseKeyword<CssVAlign>(text);
    if (!std::strcmp(cls, "break"))
        return ParseKeyword<CssBreak>(text);
    if (!std::strcmp(cls, "position"))
        return ParseKeyword<CssPosition>(text);
    if (!std::strcmp(cls, "borderstyle")) {
        const CssBorderStyle style(text);
        // The last field is a constant, so for border styles the rows check the two flags and
        // nothing about which style was recognised. Their value column has to stay 0.
        return {style.Valid(), style.Inherit(), 0};
    }
    // The failure must be recorded explicitly: the empty result returned below equals the outcome
    // expected of many rows (false, false, 0), so a misspelt class name could otherwise pass
    // unnoticed.
    ADD_FAILURE() << "unknown class " << cls;
    return {};
}

struct KeywordCase
{
    const char *cls;
    const char *text;
    bool valid;
    bool inherit;
    int value;
};

// The class name is printed as well, because the same text, such as "inherit" or "none", appears
// under several classes with different outcomes.
void PrintTo(const KeywordCase &c, std::ostream *os)
{
    *os << std::string(c.cls) + " " + Show(c.text);
}

class CssKeywordParse : public ::testing::TestWithParam<KeywordCase>
{};

TEST_P(CssKeywordParse, ValueAndFlags)
{
    const KeywordCase &c = GetParam();
    const auto text = Text(c.text);
    const KeywordResult r = ParseKeywordClass(c.cls, Ptr(text));
    EXPECT_EQ(r.valid, c.valid) << c.cls << " " << Show(c.text);
    EXPECT_EQ(r.inherit, c.inherit) << c.cls << " " << Show(c.text);
    EXPECT_EQ(r.value, c.value) << c.cls << " " << Show(c.text);
}

// The classes fall into two groups. Display, overflow, decoration, break and position accept an
// unknown word as valid and give their default, and they know "inherit". Font style, weight,
// border style, align and valign refuse unknown words, and "inherit" with them. The default is not
// always 0: display falls back to 1, block, even for null. For align and valign 0 means that no
// keyword matched, as "left" and "top" start at 1.
const KeywordCase kKeywordCases[] = {
    {"display", "none", true, false, 0},
    {"display", "block", true, false, 1},
    {"display", "inline", true, false, 2},
    {"display", "table", true, false, 1},
    {"display", "inherit", true, true, 1},
    {"display", "Inline", true, false, 1},
    {"display", nullptr, false, false, 1},
    {"overflow", "hidden", true, false, 1},
    {"overflow", "shrink", true, false, 2},
    {"overflow", "visible", true, false, 3},
    {"overflow", "scroll", true, false, 0},
    {"overflow", "inherit", true, true, 0},
    {"overflow", nullptr, false, false, 0},
    {"decoration", "none", true, false, 0},
    {"decoration", "underline", true, false, 1},
    {"decoration", "double-underline", true, false, 2},
    {"decoration", "double-strong-underline", true, false, 3},
    {"decoration", "line-through", true, false, 0},
    {"decoration", "inherit", true, true, 0},
    {"fontstyle", "normal", true, false, 0},
    {"fontstyle", "italic", true, false, 1},
    {"fontstyle", "oblique", false, false, 0},
    {"fontstyle", "inherit", false, false, 0},
    {"fontstyle", nullptr, false, false, 0},
    {"weight", "normal", true, false, 0},
    {"weight", "bold", true, false, 1},
    {"weight", "Bold", false, false, 0},
    {"weight", "700", false, false, 0},
    {"weight", "inherit", false, false, 0},
    {"borderstyle", "solid", true, false, 0},
    {"borderstyle", "dashed", true, false, 0},
    {"borderstyle", "dotted", true, false, 0},
    {"borderstyle", "double", true, false, 0},
    {"borderstyle", "double-strong", true, false, 0},
    {"borderstyle", "none", false, false, 0},
    {"borderstyle", "inherit", false, false, 0},
    {"borderstyle", nullptr, false, false, 0},
    {"align", "left", true, false, 1},
    {"align", "right", true, false, 2},
    {"align", "center", true, false, 3},
    {"align", "justify", false, false, 0},
    {"align", "inherit", false, false, 0},
    {"valign", "top", true, false, 1},
    {"valign", "bottom", true, false, 2},
    {"valign", "middle", true, false, 3},
    {"valign", "baseline", true, false, 4},
    {"valign", "baseline-lower", true, false, 5},
    {"valign", "center", false, false, 0},
    {"valign", "inherit", false, false, 0},
    {"break", "auto", true, false, 0},
    {"break", "always", true, false, 1},
    {"break", "avoid", true, false, 2},
    {"break", "inherit", true, true, 0},
    {"break", "sometimes", true, false, 0},
    {"break", nullptr, false, false, 0},
    {"position", "static", true, false, 0},
    {"position", "absolute", true, false, 1},
    {"position", "relative", true, false, 0},
    {"position", "inherit", true, true, 0},
    {"position", nullptr, false, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Keywords, CssKeywordParse, ::testing::ValuesIn(kKeywordCases),
                         korvel::NomiValori());

TEST(CssKeywords, Tests)
{
    const QString none = QStringLiteral("none"), hidden = QStringLiteral("hidden"),
                  underline = QStringLiteral("underline"), center = QStringLiteral("center"),
                  baseline = QStringLiteral("baseline"), avoid = QStringLiteral("avoid");
    EXPECT_TRUE(CssDisplay(&none).IsNone());
    EXPECT_TRUE(CssDisplay().IsBlock()); // value only: the empty object is a block
    EXPECT_TRUE(CssOverflow(&hidden).IsHidden());
    EXPECT_FALSE(CssOverflow(&hidden).IsShrink());
    EXPECT_TRUE(CssTextDecoration(&underline).IsUnderline());
    EXPECT_FALSE(CssTextDecoration().IsUnderline());
    EXPECT_TRUE(CssAlign(&center).IsCenter());
    EXPECT_FALSE(CssAlign(&center).IsLeft());
    EXPECT_TRUE(CssVAlign(&baseline).IsBaseline());
    EXPECT_TRUE(CssBreak().IsAuto()); // not valid counts as auto
    EXPECT_TRUE(CssBreak(&avoid).IsAvoid());
    EXPECT_FALSE(CssBreak(&avoid).IsAuto());
}

TEST(CssBreak, UnknownValueWarnsAndReadsAsAuto)
{
    // Set up before the parse, so that the message the constructor causes can be read from it
    // afterwards.
    ReportStyleWarnings warnings;
    const QString sometimes = QStringLiteral("sometimes");
    const CssBreak value(&sometimes);
    EXPECT_TRUE(value.Valid());
    EXPECT_TRUE(value.IsAuto());
    // An assertion and not an expectation, because at(0) below must not run on an empty list.
    ASSERT_EQ(warnings.Messages().size(), 1);
    EXPECT_TRUE(warnings.Messages().at(0).startsWith(
        QLatin1String("Report style: unknow page break value:")));
    EXPECT_TRUE(warnings.Messages().at(0).contains(sometimes));

    const QString inherit = QStringLiteral("inherit"), always = QStringLiteral("always");
    // Inherit, a known word and null are all silent. The collector still holds the first message,
    // so an unchanged count of 1 proves that none of the three added another.
    CssBreak quiet(&inherit);
    quiet.Parse(&always);
    quiet.Parse(nullptr);
    EXPECT_EQ(warnings.Messages().size(), 1);
}

// --- strings ---

TEST(CssStringValue, KeepsTextAsWritten)
{
    // The spaces at both ends are deliberate test data: the text has to come back untrimmed and
    // with its braces untouched.
    const QString text = QStringLiteral(" Pag. {page} "), inherit = QStringLiteral("inherit"),
                  empty;
    const CssStringValue value(&text);
    EXPECT_TRUE(value.Valid());
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_EQ(value.GetText(), text);

    // The keyword sets the flag and is not kept as content, so the value is valid while its text
    // is empty.
    const CssStringValue inherited(&inherit);
    EXPECT_TRUE(inherited.Valid());
    EXPECT_TRUE(inherited.Inherit());
    EXPECT_TRUE(inherited.GetText().isEmpty());
    EXPECT_TRUE(inherited.IsEmpty());

    // An empty text is valid and a null one is not, yet IsEmpty is true for both. Code that must
    // tell "set to nothing" from "not set" has to use Valid.
    const QString blank = QStringLiteral("");
    EXPECT_TRUE(CssStringValue(&blank).Valid());
    EXPECT_TRUE(CssStringValue(&blank).IsEmpty());
    EXPECT_FALSE(CssStringValue(nullptr).Valid());
    EXPECT_TRUE(CssStringValue(nullptr).IsEmpty());
}

TEST(CssStringListValue, WordsAndContains)
{
    // The double space and the trailing one must not produce empty words, so this text yields
    // exactly three entries.
    const QString text = QStringLiteral("a  b c ");
    const CssStringListValue list(&text);
    EXPECT_TRUE(list.Valid());
    EXPECT_EQ(list.GetList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_TRUE(list.Contains(QStringLiteral("b")));
    EXPECT_FALSE(list.Contains(QStringLiteral("B")));
    // An empty search word matches nothing, even though the list itself is not empty.
    EXPECT_FALSE(list.Contains(QString()));

    const QString inherit = QStringLiteral("inherit");
    const CssStringListValue inherited(&inherit);
    EXPECT_TRUE(inherited.Inherit());
    EXPECT_TRUE(inherited.GetList().isEmpty());
    // As the whole text, the keyword is a flag and not a word of the list, so searching for it
    // finds nothing.
    EXPECT_FALSE(inherited.Contains(inherit));

    const CssStringListValue unset(nullptr);
    EXPECT_FALSE(unset.Valid());
    EXPECT_FALSE(unset.Contains(QStringLiteral("a")));
}

// --- fill-empty-area ---

struct FillCase
{
    const char *text;
    // Turned into a QColor by the test, so it may be any name or hex form that QColor accepts.
    const char *color;
    int lineStyle;
    double width;
};

void PrintTo(const FillCase &c, std::ostream *os)
{
    *os << Show(c.text);
}

class CssFillEmptyAreaParse : public ::testing::TestWithParam<FillCase>
{};

TEST_P(CssFillEmptyAreaParse, ColourStyleWidth)
{
    const FillCase &c = GetParam();
    const auto text = Text(c.text);
    const CssFillEmptyArea fill(Ptr(text));
    EXPECT_EQ(fill.GetColor(), QColor(QString::fromUtf8(c.color))) << Show(c.text);
    EXPECT_EQ(fill.GetLineStyle(), c.lineStyle) << Show(c.text);
    EXPECT_DOUBLE_EQ(fill.GetWidth(), c.width) << Show(c.text);
}

// The defaults are black, dashed and 0.5, and a word replaces just the part it describes. When two
// styles are given the later one wins: "dotted dashed" is dashed. "double-strong" is drawn from
// the border styles but reads as a solid line here. A lone word that is neither style nor colour,
// such as "thick", sets the width to 0, while "nonsense" after a 2 leaves the width at 2.
const FillCase kFillCases[] = {
    {nullptr, "black", CssFillEmptyArea::LineDashed, 0.5},
    {"", "black", CssFillEmptyArea::LineDashed, 0.5},
    {"dotted 0.3 grey", "grey", CssFillEmptyArea::LineDotted, 0.3},
    {"solid", "black", CssFillEmptyArea::LineSolid, 0.5},
    {"double-strong red", "red", CssFillEmptyArea::LineSolid, 0.5},
    {"dotted dashed", "black", CssFillEmptyArea::LineDashed, 0.5},
    {"1pt", "black", CssFillEmptyArea::LineDashed, 0}, // a unit makes the bare number 0
    {"thick", "black", CssFillEmptyArea::LineDashed, 0},
    {"2 nonsense #0000ff", "#0000ff", CssFillEmptyArea::LineDashed, 2},
};

INSTANTIATE_TEST_SUITE_P(Fill, CssFillEmptyAreaParse, ::testing::ValuesIn(kFillCases),
                         korvel::NomiValori());

} // namespace
