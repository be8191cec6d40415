/*
 * Checks the international settings both as plain objects and through the one shared instance that
 * the static getters read. InitSystemGlobals creates that instance, FreeSystemGlobals deletes it,
 * and without it the getters answer with built-in fallbacks. Since the instance is global to the
 * process, each test must leave it as it found it, by hand or through InternationalSettingsScope.
 */
#include "system/impostazioniinternazionali.h"

#include "tests/system/fixedinternationalsettings.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(ImpostazioniInternazionali, FallbacksWithoutSharedInstance)
{
    // The fallbacks can only be seen with no instance present, so an instance left behind by an
    // earlier test stops this one here.
    ASSERT_EQ(ImpostazioniInternazionali::Shared(), nullptr);
    EXPECT_EQ(ImpostazioniInternazionali::GetDateFormat(), U("dd.mm.yy"));
    EXPECT_EQ(ImpostazioniInternazionali::GetDateFormat(true), U("dd.mm.yy"));
    EXPECT_EQ(ImpostazioniInternazionali::GetGroupSeparator(), QLatin1Char('\''));
    EXPECT_EQ(ImpostazioniInternazionali::GetDecimalPoint(), QLatin1Char('.'));
    EXPECT_EQ(ImpostazioniInternazionali::GetCarattereRiempimento(), QLatin1Char('_'));
    EXPECT_EQ(ImpostazioniInternazionali::GetListSeparator(), QLatin1Char(';'));
    EXPECT_EQ(ImpostazioniInternazionali::GetCurrencyDigits(), 2);
}

TEST(ImpostazioniInternazionali, InitCreatesOnceAndFreeDeletes)
{
    InitSystemGlobals();
    ImpostazioniInternazionali *first = ImpostazioniInternazionali::Shared();
    ASSERT_NE(first, nullptr);
    // The "!" marks the instance: if the second InitSystemGlobals replaced or refilled it, the
    // mark would be gone.
    first->SetDecimalPoint(QLatin1Char('!'));
    InitSystemGlobals();
    EXPECT_EQ(ImpostazioniInternazionali::Shared(), first);
    EXPECT_EQ(ImpostazioniInternazionali::GetDecimalPoint(), QLatin1Char('!'));
    FreeSystemGlobals();
    EXPECT_EQ(ImpostazioniInternazionali::Shared(), nullptr);
    // Freeing twice is allowed, and the getters then fall back to "." again.
    FreeSystemGlobals();
    EXPECT_EQ(ImpostazioniInternazionali::GetDecimalPoint(), QLatin1Char('.'));
}

TEST(ImpostazioniInternazionali, SetFromLocaleTakesLocaleSeparatorsAndPattern)
{
    // A local object, so neither the constructor nor SetFromLocale is seen through the shared
    // instance.
    ImpostazioniInternazionali settings(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(settings.DecimalPoint(), QLatin1Char(','));
    EXPECT_EQ(settings.GroupSeparator(), QLatin1Char('.'));
    // The member getter keeps the locale's own letter case, as "M/d/yy" below also shows; the
    // static GetDateFormat returns lower case.
    EXPECT_EQ(settings.DateFormat(),
              QLocale(QLocale::German, QLocale::Germany).dateFormat(QLocale::ShortFormat));
    EXPECT_EQ(settings.Filler(), QLatin1Char('_'));
    // List separator and currency digits follow the user's system locale (en_US in tests).
    EXPECT_EQ(settings.ListSeparator(), QLatin1Char(','));

    settings.SetFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(settings.DecimalPoint(), QLatin1Char('.'));
    EXPECT_EQ(settings.GroupSeparator(), QLatin1Char(','));
    EXPECT_EQ(settings.DateFormat(), U("M/d/yy"));
}

TEST(ImpostazioniInternazionali, ScopeRestoresPreviousState)
{
    {
        // With no instance present, the scope creates one and deletes it at the closing brace.
        InternationalSettingsScope scope;
        scope.Settings().SetGroupSeparator(QLatin1Char('#'));
        EXPECT_EQ(ImpostazioniInternazionali::GetGroupSeparator(), QLatin1Char('#'));
    }
    EXPECT_EQ(ImpostazioniInternazionali::Shared(), nullptr);

    InitSystemGlobals();
    ImpostazioniInternazionali::Shared()->SetGroupSeparator(QLatin1Char('*'));
    {
        // This time an instance exists, so the scope copies its values and assigns them back at
        // the end. The instance itself survives and the test has to free it.
        InternationalSettingsScope scope;
        scope.SetFixed();
        EXPECT_EQ(ImpostazioniInternazionali::GetGroupSeparator(), QLatin1Char('\''));
    }
    EXPECT_EQ(ImpostazioniInternazionali::GetGroupSeparator(), QLatin1Char('*'));
    FreeSystemGlobals();
}

// The scope inside the base fixture is built anew for each test, so a date format set here is
// undone afterwards.
class ImpostazioniDateFormat : public FixedInternationalSettings
{};

TEST_F(ImpostazioniDateFormat, ShortensFreeStandingThreeLetterNames)
{
    struct Case
    {
        const char *format;
        const char *plain;
        const char *shortened;
    };
    // Shortening cuts "ddd" or "mmm" to two letters only where spaces or the ends of the text
    // surround it. In "ddd dd-MMM-yy" the weekday becomes "dd", while the month between hyphens
    // keeps three letters. Names of four letters stay as they are.
    const Case cases[] = {
        {"dd.MM.yy", "dd.mm.yy", "dd.mm.yy"},
        {"dd.MMM.yy", "dd.mmm.yy", "dd.mmm.yy"},
        {"dd MMM yyyy", "dd mmm yyyy", "dd mm yyyy"},
        {"ddd dd-MMM-yy", "ddd dd-mmm-yy", "dd dd-mmm-yy"},
        {"dd-MM-yy ddd", "dd-mm-yy ddd", "dd-mm-yy dd"},
        {"dddd d MMMM", "dddd d mmmm", "dddd d mmmm"},
        {"M/d/yy", "m/d/yy", "m/d/yy"},
    };
    for (const Case &c : cases) {
        Settings().SetDateFormat(U(c.format));
        EXPECT_EQ(ImpostazioniInternazionali::GetDateFormat(false), U(c.plain)) << c.format;
        EXPECT_EQ(ImpostazioniInternazionali::GetDateFormat(true), U(c.shortened)) << c.format;
    }
}
