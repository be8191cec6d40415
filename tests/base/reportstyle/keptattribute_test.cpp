#include "base/reportstyle/keptattribute.h"

#include "base/reportstyle/cssalign.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssoverflow.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

bool Hidden(const CssStyle *style)
{
    return KeptAttribute<CssOverflow>(style, CssAttrOverflow).IsHidden();
}
bool Shrinks(const CssStyle *style)
{
    return KeptAttribute<CssOverflow>(style, CssAttrOverflow).IsShrink();
}

// A value read again after its style changed, from another style or for another attribute of
// the same style is parsed from the text it reads now, never taken from an earlier reading.
TEST(KeptAttribute, ReadsTheTextTheStyleHoldsNow)
{
    EXPECT_FALSE(KeptAttribute<CssOverflow>(nullptr, CssAttrOverflow).Valid());

    CssStyle style;
    EXPECT_FALSE(KeptAttribute<CssOverflow>(&style, CssAttrOverflow).Valid());
    style.SetAttribute(CssAttrOverflow, QStringLiteral("hidden"));
    EXPECT_TRUE(Hidden(&style));
    EXPECT_TRUE(Hidden(&style));
    style.SetAttribute(CssAttrOverflow, QStringLiteral("shrink"));
    EXPECT_FALSE(Hidden(&style));
    EXPECT_TRUE(Shrinks(&style));

    // Another attribute of the same style, read between two readings of the first.
    style.SetAttribute(CssAttrTextAlign, QStringLiteral("right"));
    EXPECT_TRUE(KeptAttribute<CssAlign>(&style, CssAttrTextAlign).IsRight());
    EXPECT_TRUE(Shrinks(&style));
    EXPECT_FALSE(KeptAttribute<CssAlign>(&style, CssAttrOverflow).Valid());

    // Many other styles read in between, and one with another text.
    CssStyle other;
    other.SetAttribute(CssAttrOverflow, QStringLiteral("hidden"));
    for (int i = 0; i < 200; ++i) {
        CssStyle passing;
        passing.SetAttribute(CssAttrOverflow, QStringLiteral("hidden"));
        EXPECT_TRUE(Hidden(&passing));
    }
    EXPECT_TRUE(Hidden(&other));
    EXPECT_TRUE(Shrinks(&style));
    style.SetAttribute(CssAttrOverflow, QString());
    EXPECT_FALSE(KeptAttribute<CssOverflow>(&style, CssAttrOverflow).Valid());
}

} // namespace
