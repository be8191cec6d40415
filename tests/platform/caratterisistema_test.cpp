#include "platform/caratterisistema.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

namespace {

int CaratteriDi(FcConfig *configurazione)
{
    const FcFontSet *insieme = FcConfigGetFonts(configurazione, FcSetSystem);
    return insieme ? insieme->nfont : 0;
}

// Whether the system's configuration was read before the call.
class CaratteriAllUscita : public ::testing::TestWithParam<bool>
{};

// The test main's application has loaded the font configuration library
// (the offscreen platform's font list is built on it).
TEST_P(CaratteriAllUscita, the_empty_configuration_is_dropped_as_the_font_list_does)
{
    if (GetParam())
        FcConfigGetCurrent();
    FcConfig *letta = FcInitLoadConfigAndFonts();
    ASSERT_NE(letta, nullptr);
    const int delSistema = CaratteriDi(letta);
    FcConfigDestroy(letta);

    ASSERT_TRUE(korvel::LasciaCaratteriDelSistemaAllUscita());
    EXPECT_EQ(CaratteriDi(FcConfigGetCurrent()), 0);

    // What the font list does on its way out: the current configuration goes,
    // and the next use reads the system's one again.
    FcConfigDestroy(FcConfigGetCurrent());
    FcConfig *riletta = FcConfigGetCurrent();
    ASSERT_NE(riletta, nullptr);
    EXPECT_EQ(CaratteriDi(riletta), delSistema);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         CaratteriAllUscita,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "after_the_system_configuration_was_read"
                                               : "before_any_font_was_asked_for";
                         });

} // namespace
