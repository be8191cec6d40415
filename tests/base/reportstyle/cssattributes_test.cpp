/*
 * Fixes the catalogue of style attributes, the splitting of shorthands into single attributes, the
 * text form of margins and the factor from millimetres to points. A ReportStyleWarnings object
 * made before a lookup collects the messages given meanwhile, so the tests can tell a silent
 * success from a lookup that failed. Describe turns the pairs of an expansion into one text
 * through AttributeNameFromId, so the expansion tests also depend on the catalogue being right.
 */
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/reportunits.h"
#include "warnings.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {

using namespace Report;

struct AttributeCase
{
    int id;
    const char *name;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay next to
// the type; without it a failing case would be printed as raw bytes.
void PrintTo(const AttributeCase &c, std::ostream *os)
{
    *os << c.name;
}

// The ids are written as plain numbers and not as the constants, so that renumbering the constants
// makes a case fail. They run from 1 to 77 without a gap, which leaves 0 free to mean an unknown
// name.
constexpr AttributeCase kAttributes[] = {
    {1, "font"},
    {2, "font-family"},
    {3, "font-size"},
    {4, "font-style"},
    {5, "font-weight"},
    {6, "margin"},
    {7, "margin-top"},
    {8, "margin-bottom"},
    {9, "margin-left"},
    {10, "margin-right"},
    {11, "padding"},
    {12, "padding-top"},
    {13, "padding-bottom"},
    {14, "padding-left"},
    {15, "padding-right"},
    {16, "text-indent"},
    {17, "text-align"},
    {18, "text-decoration"},
    {19, "text-ellipsis"},
    {20, "vertical-align"},
    {21, "color"},
    {22, "background-color"},
    {23, "border"},
    {24, "border-style"},
    {25, "border-color"},
    {26, "border-width"},
    {27, "border-top"},
    {28, "border-top-style"},
    {29, "border-top-color"},
    {30, "border-top-width"},
    {31, "border-bottom"},
    {32, "border-bottom-style"},
    {33, "border-bottom-color"},
    {34, "border-bottom-width"},
    {35, "border-left"},
    {36, "border-left-style"},
    {37, "border-left-color"},
    {38, "border-left-width"},
    {39, "border-right"},
    {40, "border-right-style"},
    {41, "border-right-color"},
    {42, "border-right-width"},
    {43, "display"},
    {44, "overflow"},
    {45, "overflow-shrink-max"},
    {46, "float"},
    {47, "width"},
    {48, "max-width"},
    {49, "min-width"},
    {50, "flexible-width"},
    {51, "width-sym"},
    {52, "layout-sym"},
    {53, "height"},
    {54, "page-break-after"},
    {55, "column-break-after"},
    {56, "line-break-after"},
    {57, "page-break-before"},
    {58, "column-break-before"},
    {59, "line-break-before"},
    {60, "page-break-inside"},
    {61, "line-break-inside"},
    {62, "size"},
    {63, "content"},
    {64, "move-to"},
    {65, "copy-to"},
    {66, "clear-content"},
    {67, "page-classes"},
    {68, "counter-reset"},
    {69, "position"},
    {70, "left"},
    {71, "top"},
    {72, "right"},
    {73, "bottom"},
    {74, "transform"},
    {75, "transform-origin"},
    {76, "orphans"},
    {77, "fill-empty-area"},
};
// A new attribute does not compile here until the table has a row for it.
static_assert(sizeof(kAttributes) / sizeof(kAttributes[0]) == CssAttributeCount,
              "one row per attribute");

class CssAttributeCatalogue : public ::testing::TestWithParam<AttributeCase>
{};

TEST_P(CssAttributeCatalogue, NameAndIdMapBothWaysWithoutWarning)
{
    const AttributeCase &c = GetParam();
    // Made before the lookups, so that it catches a warning from either direction.
    ReportStyleWarnings warnings;
    EXPECT_EQ(AttributeIdFromName(QString::fromUtf8(c.name)), c.id);
    EXPECT_EQ(AttributeNameFromId(c.id), QString::fromUtf8(c.name));
    EXPECT_TRUE(warnings.Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Attributes, CssAttributeCatalogue, ::testing::ValuesIn(kAttributes),
                         korvel::NomiValori());

TEST(CssAttributeLookup, UnknownNamesGiveZeroAndWarn)
{
    // Exact match only: no case folding, no trimming; the empty name is not special.
    const char *const names[] = {"Color", " color", "color ", "", "colour", "margin-Top"};
    for (const char *name : names) {
        // A new collector on each pass, so that the count of one belongs to this name alone.
        ReportStyleWarnings warnings;
        EXPECT_EQ(AttributeIdFromName(QString::fromUtf8(name)), 0) << name;
        ASSERT_EQ(warnings.Messages().size(), 1) << name;
        // The prefix must match letter for letter, spelling included; what follows it is left
        // open.
        EXPECT_TRUE(warnings.Messages().at(0).startsWith(
            QLatin1String("Report style: unknow attribute name:")))
            << warnings.Messages().at(0).toStdString();
    }
}

TEST(CssAttributeLookup, UnknownIdsGiveEmptyNameAndWarn)
{
    // 0 and 78 lie just outside the valid range at either end, the other two further off.
    for (int id : {0, -1, 78, 1000}) {
        ReportStyleWarnings warnings;
        const QString name = AttributeNameFromId(id);
        EXPECT_TRUE(name.isEmpty()) << id;
        ASSERT_EQ(warnings.Messages().size(), 1) << id;
        EXPECT_TRUE(warnings.Messages().at(0).startsWith(
            QLatin1String("Report style: unknow attribute id:")));
        // The message must also name the id that was asked for.
        EXPECT_TRUE(warnings.Messages().at(0).contains(QString::number(id)));
    }
}

struct ExpandCase
{
    int id;
    const char *text;
    // Expected pairs as "name=value" joined by "|", in order; "" for none.
    const char *expected;
};

void PrintTo(const ExpandCase &c, std::ostream *os)
{
    *os << c.id << " '" << c.text << "'";
}

// The pair of id 7 and "1mm" becomes "margin-top=1mm". An id outside the catalogue would give an
// empty name and a warning, so this serves for known ids only.
QString Describe(const CssAttributeValues &pairs)
{
    QStringList parts;
    for (const auto &pair : pairs)
        parts << AttributeNameFromId(pair.first) + QLatin1Char('=') + pair.second;
    return parts.join(QLatin1Char('|'));
}

class CssShorthandExpansion : public ::testing::TestWithParam<ExpandCase>
{};

TEST_P(CssShorthandExpansion, GivesPairsInOrder)
{
    const ExpandCase &c = GetParam();
    ReportStyleWarnings warnings;
    EXPECT_EQ(Describe(ExpandShorthand(c.id, QString::fromUtf8(c.text))).toStdString(),
              std::string(c.expected))
        << c.id << " '" << c.text << "'";
    // Words that fit no attribute are dropped without a message, and the name lookups in Describe
    // give none either.
    EXPECT_TRUE(warnings.Messages().isEmpty());
}

// Too many box words give no pairs at all, not the first four. In the side rule a word that fits
// nothing is left out while the others stay: "Solid" fails because case counts, and rgb(1,2,3) is
// not taken as a colour. A width given twice yields two pairs, 2pt and then 1pt, so the order has
// to be kept. In a font, normal goes to the weight, as that is tried first, and each family word
// makes its own pair. Empty text gives no pairs for a shorthand but one empty value for a plain
// attribute.
const ExpandCase kExpandCases[] = {
    // Box rule: top, right, bottom, left.
    {CssAttrMargin, "1mm", "margin-top=1mm|margin-right=1mm|margin-bottom=1mm|margin-left=1mm"},
    {CssAttrMargin, "1mm 2mm", "margin-top=1mm|margin-right=2mm|margin-bottom=1mm|margin-left=2mm"},
    {CssAttrMargin,
     "1mm 2mm 3mm",
     "margin-top=1mm|margin-right=2mm|margin-bottom=3mm|margin-left=2mm"},
    {CssAttrMargin,
     "  1mm   2mm 3mm 4mm ",
     "margin-top=1mm|margin-right=2mm|margin-bottom=3mm|margin-left=4mm"},
    {CssAttrPadding,
     "1pt 2pt 3pt 4pt",
     "padding-top=1pt|padding-right=2pt|padding-bottom=3pt|padding-left=4pt"},
    {CssAttrPadding, "1mm 2mm 3mm 4mm 5mm", ""},
    {CssAttrMargin, "", ""},
    {CssAttrMargin, "   ", ""},
    // Only U+0020 separates words; box words are not checked.
    {CssAttrMargin,
     "1mm\t2mm",
     "margin-top=1mm\t2mm|margin-right=1mm\t2mm|margin-bottom=1mm\t2mm|margin-left=1mm\t2mm"},
    {CssAttrBorderStyle,
     "solid dashed",
     "border-top-style=solid|border-right-style=dashed|border-bottom-style=solid|"
     "border-left-style=dashed"},
    {CssAttrBorderColor,
     "red",
     "border-top-color=red|border-right-color=red|border-bottom-color=red|border-left-color=red"},
    {CssAttrBorderWidth,
     "thin medium thick",
     "border-top-width=thin|border-right-width=medium|border-bottom-width=thick|"
     "border-left-width=medium"},
    // Side rule: each word goes to colour, style or width, in the order written.
    {CssAttrBorder,
     "1pt solid red",
     "border-left-width=1pt|border-left-style=solid|border-left-color=red|"
     "border-top-width=1pt|border-top-style=solid|border-top-color=red|"
     "border-right-width=1pt|border-right-style=solid|border-right-color=red|"
     "border-bottom-width=1pt|border-bottom-style=solid|border-bottom-color=red"},
    {CssAttrBorderTop, "thick", "border-top-width=thick"},
    {CssAttrBorderTop, "nonsense", ""},
    {CssAttrBorderTop, "2pt 1pt", "border-top-width=2pt|border-top-width=1pt"},
    {CssAttrBorderBottom,
     "#00ff00 dotted 2mm",
     "border-bottom-color=#00ff00|border-bottom-style=dotted|border-bottom-width=2mm"},
    {CssAttrBorderLeft, "double-strong rgb(1,2,3)", "border-left-style=double-strong"},
    {CssAttrBorderRight, "Solid blue", "border-right-color=blue"},
    {CssAttrBorder, "", ""},
    // Font: weight before style before size; anything else is a family word.
    {CssAttrFont,
     "bold 12pt Times New Roman",
     "font-weight=bold|font-size=12pt|font-family=Times|font-family=New|font-family=Roman"},
    {CssAttrFont, "normal", "font-weight=normal"},
    {CssAttrFont, "italic larger Arial", "font-style=italic|font-size=larger|font-family=Arial"},
    {CssAttrFont, "0 auto 120%", "font-family=0|font-family=auto|font-size=120%"},
    {CssAttrFont, "", ""},
    // Not a shorthand: one pair, the text untouched.
    {CssAttrFontSize, "12pt", "font-size=12pt"},
    {CssAttrColor, " red  ", "color= red  "},
    {CssAttrMarginTop, "", "margin-top="},
};

INSTANTIATE_TEST_SUITE_P(Shorthands, CssShorthandExpansion, ::testing::ValuesIn(kExpandCases),
                         korvel::NomiValori());

TEST(CssShorthandExpansion, UnknownIdPassesThrough)
{
    // The id lies above the catalogue, so the pair is checked directly: Describe would look up its
    // name and cause a warning. The text is not split at the space.
    const CssAttributeValues pairs = ExpandShorthand(99, QStringLiteral("x y"));
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs.at(0).first, 99);
    EXPECT_EQ(pairs.at(0).second, QStringLiteral("x y"));
}

struct MarginsCase
{
    // In the order of the call, which is top, right, bottom, left.
    double a, b, c, d;
    const char *expected;
};

void PrintTo(const MarginsCase &c, std::ostream *os)
{
    *os << c.expected;
}

class CssFormatMarginsMm : public ::testing::TestWithParam<MarginsCase>
{};

TEST_P(CssFormatMarginsMm, SixSignificantDigitsAndMm)
{
    const MarginsCase &c = GetParam();
    EXPECT_EQ(FormatMarginsMm(c.a, c.b, c.c, c.d).toStdString(), std::string(c.expected));
}

// Trailing zeros are dropped, and the exponent form starts at a million and below 0.0001: 100000
// stays as it is, 1234567 becomes 1.23457e+06 and 0.00001 becomes 1e-05. Rounding to six digits
// comes first, so 999999.5 turns into 1e+06.
const MarginsCase kMarginsCases[] = {
    {20, 15.5, 20, 10, "20mm 15.5mm 20mm 10mm"},
    {20, 15.5, 20, 0.123456789, "20mm 15.5mm 20mm 0.123457mm"},
    {0, -1.5, 1234567, 0.00001, "0mm -1.5mm 1.23457e+06mm 1e-05mm"},
    {12.5, 100000, 999999.5, 0.1, "12.5mm 100000mm 1e+06mm 0.1mm"},
};

INSTANTIATE_TEST_SUITE_P(Margins, CssFormatMarginsMm, ::testing::ValuesIn(kMarginsCases),
                         korvel::NomiValori());

TEST(CssFormatMarginsMm, ExpandsBackAsTopRightBottomLeft)
{
    // The formatted text has to be a valid margin shorthand: its spaces part the words again, and
    // four different values show that no side is swapped.
    const CssAttributeValues pairs = ExpandShorthand(CssAttrMargin, FormatMarginsMm(1, 2, 3, 4));
    EXPECT_EQ(Describe(pairs),
              QStringLiteral("margin-top=1mm|margin-right=2mm|margin-bottom=3mm|margin-left=4mm"));
}

TEST(ReportUnits, MillimetresToPoints)
{
    EXPECT_DOUBLE_EQ(MM_TO_POINTS, 2.834645669291339);
    // An inch is 25.4 millimetres and 72 points, so the factor is 72 / 25.4.
    EXPECT_DOUBLE_EQ(25.4 * MM_TO_POINTS, 72.0);
}

} // namespace
