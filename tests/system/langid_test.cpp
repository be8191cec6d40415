/*
 * Checks the mapping between Windows language identifiers and QLocale in both directions, each
 * against a table, then chains LocaleDaLangId and LangIdDaLocale so that an identifier must come
 * back unchanged.
 */
#include "system/langid.h"

#include <gtest/gtest.h>

TEST(LangId, IdentifierToLocale)
{
    struct Case
    {
        int id;
        QLocale::Language language;
        QLocale::Country country;
    };
    // The low ten bits are the language, the bits above them the variant: 0x080a is language 0x0a,
    // variant 2, Mexico. The rows outside Spanish and Portuguese expect no country, even for
    // 0x0809.
    const Case cases[] = {
        {0x0c0a, QLocale::Spanish, QLocale::Spain},
        {0x040a, QLocale::Spanish, QLocale::Spain},
        {0x080a, QLocale::Spanish, QLocale::Mexico},
        {0x2c0a, QLocale::Spanish, QLocale::AnyCountry},
        {0x0416, QLocale::Portuguese, QLocale::Brazil},
        {0x0816, QLocale::Portuguese, QLocale::Portugal},
        {0x0809, QLocale::English, QLocale::AnyCountry},
        {0x0010, QLocale::Italian, QLocale::AnyCountry},
        {0x0414, QLocale::NorwegianBokmal, QLocale::AnyCountry},
        {0x041f, QLocale::Turkish, QLocale::AnyCountry},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LocaleDaLangId(c.id), QLocale(c.language, c.country)) << std::hex << c.id;
    EXPECT_EQ(LocaleDaLangId(0x0418), QLocale::c());
    EXPECT_EQ(LocaleDaLangId(0), QLocale::c());
}

TEST(LangId, LocaleToIdentifier)
{
    struct Case
    {
        const char *locale;
        int id;
    };
    // A country without a variant of its own here falls back to the bare language, as es_AR does;
    // Romanian and C give 0.
    const Case cases[] = {
        {"pt_BR", 0x0416},
        {"pt_PT", 0x0816},
        {"es_MX", 0x080a},
        {"es_ES", 0x040a},
        {"es_AR", 0x000a},
        {"it_CH", 0x0010},
        {"de_DE", 0x0007},
        {"zh_CN", 0x0004},
        {"nb_NO", 0x0014},
        {"ro_RO", 0},
        {"C", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LangIdDaLocale(QLocale(QString::fromLatin1(c.locale))), c.id) << c.locale;
}

TEST(LangId, RoundTripKeepsLanguage)
{
    // Spanish and Portuguese stand here only with a variant, because es_ES and pt_BR map to 0x040a
    // and 0x0416, not to 0x0a and 0x16.
    for (int id : {0x01, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0b, 0x0c,   0x0d,   0x0e,   0x10,  0x11,
                   0x12, 0x13, 0x14, 0x15, 0x19, 0x1d, 0x1f, 0x040a, 0x080a, 0x0416, 0x0816})
        EXPECT_EQ(LangIdDaLocale(LocaleDaLangId(id)), id) << std::hex << id;
}
