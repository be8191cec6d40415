/*
 * Turns a view's computed style into a device font and checks the result. Each test puts style
 * text on a node or in a sheet, wraps the node in a TestView, builds a CssViewFont from device and
 * view and reads it back. LinkRecordingDevice keeps the families it was asked for, which shows the
 * order of the search, where it ends and whether an earlier answer was used again.
 */
#include "base/reportview/cssviewfont.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "report/sectionnode.h"
#include "testview.h"

#include <gtest/gtest.h>
#include <memory>
#include "tests/support/casename.h"

using namespace Report;

namespace {

struct FontCase
{
    const char *declarations;
    const char *deviceDefault; // every request answered with this family; null: as asked
    const char *expectedName;
    double expectedSize;
    bool bold;
    bool italic;
    const char *requested; // families asked for, joined by "|"
};

class CssViewFontFromStyle : public ::testing::TestWithParam<FontCase>
{};

TEST_P(CssViewFontFromStyle, PicksTheFirstFamilyTheDeviceHas)
{
    const FontCase &c = GetParam();
    CssStyleSheet sheet;
    SectionNode node;
    node.SetStyleAttributes(QString::fromUtf8(c.declarations));
    TestView view(&node, &sheet);
    LinkRecordingDevice device;
    // For null rows the device keeps its own setting and answers with the family asked for.
    if (c.deviceDefault)
        device.defaultFamily = QString::fromUtf8(c.deviceDefault);

    const CssViewFont font(&device, &view);
    EXPECT_EQ(font.GetName(), QString::fromUtf8(c.expectedName)) << c.declarations;
    EXPECT_DOUBLE_EQ(font.GetSize(), c.expectedSize) << c.declarations;
    EXPECT_EQ(font.IsBold(), c.bold) << c.declarations;
    EXPECT_EQ(font.IsItalic(), c.italic) << c.declarations;
    EXPECT_TRUE(font.IsValid());
    // One joined string checks order and number together: a search that went on after a match
    // would add an entry.
    EXPECT_EQ(device.requestedFamilies.join(QLatin1Char('|')), QString::fromUtf8(c.requested))
        << c.declarations;
}

// Case is ignored when an answer is matched: ARIAL settles arial, so helvetica is not requested.
// Empty list entries are skipped, but the blank after a comma stays in the request. When nothing
// matches, the device's substitute (Dejavu) is used. Without font-size the size is 0.
const FontCase kFontCases[] = {
    {"font-family: arial,helvetica; font-size: 12pt", "ARIAL", "ARIAL", 12, false, false, "arial"},
    {"font-family: arial,helvetica; font-size: 9pt",
     "Helvetica",
     "Helvetica",
     9,
     false,
     false,
     "arial|helvetica"},
    {"font-family: Courier New; font-size: 8pt",
     "Courier",
     "Courier",
     8,
     false,
     false,
     "Courier New"},
    {"font-family: times,,serif; font-size: 8pt",
     "Dejavu",
     "Dejavu",
     8,
     false,
     false,
     "times|serif"},
    {"font-family: ,times,; font-size: 8pt", "Dejavu", "Dejavu", 8, false, false, "times"},
    {"font-family: arial, helvetica",
     "helvetica",
     "helvetica",
     0,
     false,
     false,
     "arial| helvetica"},
    {"font-family: arial; font-size: 10pt; font-weight: normal; font-style: Italic",
     nullptr,
     "arial",
     10,
     false,
     false,
     "arial"},
    {"font-family: arial; font-size: 10pt; font-weight: extrabold; font-style: italic",
     nullptr,
     "arial",
     10,
     true,
     true,
     "arial"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CssViewFontFromStyle, ::testing::ValuesIn(kFontCases),
                         korvel::NomiCasi(&FontCase::declarations));

TEST(CssViewFont, SheetScaleAndInheritedSizeReachTheFont)
{
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral("div { font-family: arial; font-size: 10pt; font-weight: bold }"
                               "p { font-size: 150% }"));
    sheet.SetScale(2.0);
    SectionNode root;
    root.AddParagraph(QStringLiteral("x"), QString());
    TestView rootView(&root, &sheet);
    // The p rule sets only a size, so family and weight must come from the div view; attach the
    // paragraph before building its font.
    auto *paragraph = new TestView(root.GetChildren().first(), &sheet);
    rootView.AddChildView(paragraph);
    MockDevice device;
    const CssViewFont font(&device, paragraph);
    EXPECT_EQ(font.GetName(), QStringLiteral("arial"));
    // 10pt from div times 150% is 15, times the sheet's scale of 2 is 30. Scaling the inherited
    // size as well would give 60.
    EXPECT_DOUBLE_EQ(font.GetSize(), 30);
    EXPECT_TRUE(font.IsBold());
}

TEST(CssViewFont, FallsBackToTheDevicesDefaultForAnEmptyName)
{
    CssStyleSheet sheet;
    SectionNode node;
    node.SetStyleAttributes(QStringLiteral("font-family: times,serif; font-size: 7pt;"
                                           " font-weight: bold"));
    TestView view(&node, &sheet);
    LinkRecordingDevice device;
    device.onlyDefaultFamily = true;
    const CssViewFont font(&device, &view);
    // Neither named family settles the search, so a last request with an empty name follows. Size
    // and weight still come from the style.
    EXPECT_EQ(device.requestedFamilies,
              (QStringList{QStringLiteral("times"), QStringLiteral("serif"), QString()}));
    ASSERT_NE(font.GetDeviceFont(), nullptr);
    EXPECT_DOUBLE_EQ(font.GetSize(), 7);
    EXPECT_TRUE(font.IsBold());
}

TEST(CssViewFont, WithoutViewOrDeviceThereIsNoFont)
{
    SectionNode node;
    TestView view(&node, nullptr);
    MockDevice device;
    // The list keeps both temporaries alive until the loop ends, which the reference needs.
    for (const CssViewFont &font : {CssViewFont(&device, nullptr), CssViewFont(nullptr, &view)}) {
        EXPECT_EQ(font.GetName(), QString());
        EXPECT_EQ(font.GetSize(), 0.0);
        EXPECT_EQ(font.GetNativeFont(), nullptr);
        EXPECT_FALSE(font.IsBold());
        EXPECT_FALSE(font.IsItalic());
        EXPECT_FALSE(font.IsValid());
    }
}

TEST(CssViewFont, AStyleAsksEachDeviceOnceAndAgainAfterAChange)
{
    CssStyleSheet sheet;
    SectionNode node;
    node.SetStyleAttributes(QStringLiteral("font-family: arial; font-size: 10pt"));
    TestView view(&node, &sheet);

    auto first = std::make_unique<LinkRecordingDevice>();
    // This CssViewFont is gone after the statement, so the equal pointer below means the device
    // font is kept outside it.
    IBaseFont *found = CssViewFont(first.get(), &view).GetDeviceFont();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(CssViewFont(first.get(), &view).GetDeviceFont(), found);
    EXPECT_EQ(first->requestedFamilies, QStringList{QStringLiteral("arial")});

    // Another device, also one made where the first was, has fonts of its own.
    first.reset();
    auto second = std::make_unique<LinkRecordingDevice>();
    const CssViewFont again(second.get(), &view);
    EXPECT_EQ(second->requestedFamilies, QStringList{QStringLiteral("arial")});
    EXPECT_FALSE(again.IsBold());

    view.GetComputedStyle()->SetAttribute(CssAttrFontWeight, QStringLiteral("bold"));
    const CssViewFont bold(second.get(), &view);
    EXPECT_TRUE(bold.IsBold());
    // One request came before the weight changed and one after it: changing an attribute drops the
    // remembered font.
    EXPECT_EQ(second->requestedFamilies.size(), 2);
}

} // namespace
