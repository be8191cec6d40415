/*
 * Checks how a page size is read from text and how it behaves when built or changed through
 * setters. The table gives each text its format, its size in points after orientation and its two
 * orientation flags. The plain tests follow the stored size, which keeps its own order, against
 * the oriented size that the getters work out from it. Empty, null and cleared values all have to
 * end up as a valid automatic A4.
 */
#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/reportunits.h"

#include <QString>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

using Report::CssPageSize;
using Report::MM_TO_POINTS;

namespace {

// A4 is 210 by 297 millimetres, so the short side is 210 * 72 / 25.4 = 595.2756 points.
constexpr double kA4Short = 595.2755905511812;
constexpr double kA4Long = 841.8897637795277;

struct PageSizeCase
{
    const char *text;
    bool valid;
    int format;
    double width; // points, oriented
    double height;
    bool landscape;
    // Not the opposite of landscape: both flags are false when the text names no orientation,
    // although the size is then laid out as portrait.
    bool portrait;
};

class PageSizeParse : public ::testing::TestWithParam<PageSizeCase>
{};

TEST_P(PageSizeParse, GivesFormatAndOrientedSize)
{
    const PageSizeCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const CssPageSize size(&text);
    EXPECT_EQ(size.Valid(), c.valid);
    // Holds for all rows: "inherit" counts as an unknown word here, which makes the value not
    // valid and sets no flag.
    EXPECT_FALSE(size.Inherit());
    EXPECT_EQ(size.GetFormat(), c.format);
    EXPECT_DOUBLE_EQ(size.GetSize().width(), c.width);
    EXPECT_DOUBLE_EQ(size.GetSize().height(), c.height);
    EXPECT_DOUBLE_EQ(size.GetWidth(), c.width);
    EXPECT_DOUBLE_EQ(size.GetHeight(), c.height);
    // Compared with a tolerance because the millimetres may be computed by another order of
    // operations than the one written here.
    EXPECT_NEAR(size.GetWidthMm(), c.width * 25.4 / 72.0, 1e-9);
    EXPECT_NEAR(size.GetHeightMm(), c.height * 25.4 / 72.0, 1e-9);
    EXPECT_EQ(size.IsLandscape(), c.landscape);
    EXPECT_EQ(size.IsPortrait(), c.portrait);
}

// Words may come in any order and a later one overrides an earlier one: "A4 100pt 200pt" is
// custom, while "100pt 200pt A5" is A5. One length gives a square and a third is ignored. Format
// names are case-sensitive. Percentages and em lengths are refused, so "2em 100pt" is not valid
// yet still gives a 100 by 100 page.
const PageSizeCase kPageSizeCases[] = {
    {"", true, CssPageSize::FormatAuto, kA4Short, kA4Long, false, false},
    {"A4", true, CssPageSize::FormatA4, kA4Short, kA4Long, false, false},
    {"A4 portrait", true, CssPageSize::FormatA4, kA4Short, kA4Long, false, true},
    {"A4 landscape", true, CssPageSize::FormatA4, kA4Long, kA4Short, true, false},
    {"  landscape   A4 ", true, CssPageSize::FormatA4, kA4Long, kA4Short, true, false},
    {"landscape portrait A4", true, CssPageSize::FormatA4, kA4Short, kA4Long, false, true},
    {"A5", true, CssPageSize::FormatA5, 419.5275590551182, 595.2755905511812, false, false},
    {"A3", true, CssPageSize::FormatA3, 841.8897637795277, 1190.5511811023623, false, false},
    {"B5", true, CssPageSize::FormatB5, 498.8976377952756, 708.6614173228347, false, false},
    {"B4", true, CssPageSize::FormatB4, 708.6614173228347, 1000.6299212598426, false, false},
    {"letter", true, CssPageSize::FormatLetter, 612, 792, false, false},
    {"legal landscape", true, CssPageSize::FormatLegal, 1008, 612, true, false},
    {"ledger", true, CssPageSize::FormatLedger, 792, 1224, false, false},
    {"auto", true, CssPageSize::FormatAuto, kA4Short, kA4Long, false, false},
    {"letter auto", true, CssPageSize::FormatAuto, kA4Short, kA4Long, false, false},
    // Lengths: the shorter side is across unless landscape.
    {"300mm 200mm",
     true,
     CssPageSize::FormatCustom,
     200 * MM_TO_POINTS,
     300 * MM_TO_POINTS,
     false,
     false},
    {"300mm 200mm landscape",
     true,
     CssPageSize::FormatCustom,
     300 * MM_TO_POINTS,
     200 * MM_TO_POINTS,
     true,
     false},
    {"150mm",
     true,
     CssPageSize::FormatCustom,
     150 * MM_TO_POINTS,
     150 * MM_TO_POINTS,
     false,
     false},
    {"100pt 200pt 300pt", true, CssPageSize::FormatCustom, 100, 200, false, false},
    {"A4 100pt 200pt", true, CssPageSize::FormatCustom, 100, 200, false, false},
    {"100pt 200pt A5",
     true,
     CssPageSize::FormatA5,
     419.5275590551182,
     595.2755905511812,
     false,
     false},
    // Unknown words make the value not valid; the others still count.
    {"A4 huge", false, CssPageSize::FormatA4, kA4Short, kA4Long, false, false},
    {"huge legal landscape", false, CssPageSize::FormatLegal, 1008, 612, true, false},
    {"a4", false, CssPageSize::FormatAuto, kA4Short, kA4Long, false, false},
    {"inherit", false, CssPageSize::FormatAuto, kA4Short, kA4Long, false, false},
    {"50%", false, CssPageSize::FormatAuto, kA4Short, kA4Long, false, false},
    {"2em 100pt", false, CssPageSize::FormatCustom, 100, 100, false, false},
};

INSTANTIATE_TEST_SUITE_P(Texts, PageSizeParse, ::testing::ValuesIn(kPageSizeCases),
                         korvel::NomiCasi(&PageSizeCase::text));

TEST(PageSize, EmptyAndClearedValuesAreValidAutoA4)
{
    const CssPageSize empty;
    EXPECT_TRUE(empty.Valid());
    EXPECT_FALSE(empty.Inherit());
    EXPECT_TRUE(empty.IsAuto());
    EXPECT_DOUBLE_EQ(empty.GetStoredWidth(), kA4Short);
    EXPECT_DOUBLE_EQ(empty.GetStoredHeight(), kA4Long);

    const CssPageSize null(nullptr);
    EXPECT_TRUE(null.Valid());
    EXPECT_TRUE(null.IsAuto());

    const QString text = QStringLiteral("legal landscape huge");
    CssPageSize size(&text);
    // Makes sure the value starts out not valid, so that Clear is seen to restore validity along
    // with the format and orientation.
    ASSERT_FALSE(size.Valid());
    size.Clear();
    EXPECT_TRUE(size.Valid());
    EXPECT_TRUE(size.IsAuto());
    EXPECT_FALSE(size.IsLandscape());
    EXPECT_FALSE(size.IsPortrait());
    EXPECT_DOUBLE_EQ(size.GetWidth(), kA4Short);
}

TEST(PageSize, SettersAndFormatConstructor)
{
    const CssPageSize legal(CssPageSize::FormatLegal, CssPageSize::OrientationLandscape);
    EXPECT_EQ(legal.GetFormat(), CssPageSize::FormatLegal);
    EXPECT_TRUE(legal.IsLandscape());
    EXPECT_DOUBLE_EQ(legal.GetWidth(), 1008);
    // The stored width ignores orientation: legal stays 612 by 1008, and landscape swaps the sides
    // only in what GetWidth returns.
    EXPECT_DOUBLE_EQ(legal.GetStoredWidth(), 612);

    // Any orientation but 1 is portrait; out-of-range formats fall back to auto A4.
    const CssPageSize odd(42, 7);
    EXPECT_TRUE(odd.IsAuto());
    EXPECT_TRUE(odd.IsPortrait());
    EXPECT_FALSE(odd.IsLandscape());
    EXPECT_DOUBLE_EQ(odd.GetHeight(), kA4Long);

    CssPageSize size;
    // Asking for the custom format without giving a size has no effect; the value becomes custom
    // through SetSize.
    size.SetFormat(CssPageSize::FormatCustom);
    EXPECT_TRUE(size.IsAuto());
    size.SetSize(500, 300);
    EXPECT_EQ(size.GetFormat(), CssPageSize::FormatCustom);
    // The sides are stored as given, 500 by 300, but without landscape the shorter one is reported
    // as the width. Once landscape is set the same pair reports 500.
    EXPECT_DOUBLE_EQ(size.GetWidth(), 300);
    size.SetOrientation(CssPageSize::OrientationLandscape);
    EXPECT_DOUBLE_EQ(size.GetWidth(), 500);
    EXPECT_DOUBLE_EQ(size.GetStoredWidth(), 500);
    EXPECT_DOUBLE_EQ(size.GetStoredHeight(), 300);
    // The factor is 25.4 / 72 millimetres per point, so the landscape width of 500 points is about
    // 176.39 millimetres.
    EXPECT_NEAR(size.GetSizeMm().width(), 500 * 0.35277777777777775, 1e-9);
}

} // namespace
