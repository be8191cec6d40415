/*
 * Checks that a default-constructed LangModule acts as US English, handing source texts back
 * untranslated, and that TranslateN fills in its number markers.
 */
#include "system/langmodule.h"

#include <gtest/gtest.h>

TEST(LangModule, BuiltInModuleIsEnglish)
{
    LangModule module;
    EXPECT_EQ(module.LocaleName(), QStringLiteral("en_US"));
    EXPECT_EQ(module.LanguageCode3(), QStringLiteral("enu"));
    EXPECT_EQ(module.Locale(), QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(module.Translate("Ctx", "Hello"), QStringLiteral("Hello"));
    EXPECT_TRUE(module.Translate("Ctx", nullptr).isEmpty());
}

TEST(LangModule, NumberMarkers)
{
    struct Case
    {
        const char *text;
        int n;
        const char *expected;
    };
    // A negative count leaves %n as it stands, while %Ln groups the digits the English way. A
    // percent sign that starts neither marker must pass through untouched.
    const Case cases[] = {
        {"%n rows, %n left", 3, "3 rows, 3 left"},
        {"%n rows", -1, "%n rows"},
        {"%Ln items", 12345, "12,345 items"},
        {"100% and %1 and %Lx", 5, "100% and %1 and %Lx"},
    };
    LangModule module;
    for (const Case &c : cases)
        EXPECT_EQ(module.TranslateN("Ctx", c.text, nullptr, c.n), QString::fromUtf8(c.expected))
            << c.text;
}
