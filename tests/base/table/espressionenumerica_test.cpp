#include "base/table/espressionenumerica.h"

#include "tests/system/fixedinternationalsettings.h"

#include <gtest/gtest.h>

namespace {

class EspressioneNumericaFixed : public FixedInternationalSettings
{};

TEST(EspressioneNumerica, InternalTextHasNoExponent)
{
    const struct
    {
        const char *decimale;
        const char *atteso;
    } casi[] = {
        {"1E+3", "1000"},
        {"-1.23E+2", "-123"},
        {"1.5E-7", "0.00000015"},
        {"-1.50E-7", "-0.000000150"},
        {"1E+40", "10000000000000000000000000000000000000000"},
        {"12.50", "12.50"},
        {"0", ""},
        {"0E+5", ""},
        {"NaN", ""},
        {"Infinity", ""},
    };
    for (const auto &c : casi) {
        const QString testo = QString::fromUtf8(c.decimale);
        EXPECT_EQ(EspressioneNumerica::TestoInterno(CDecimal(testo)), QString::fromUtf8(c.atteso))
            << c.decimale;
    }
}

TEST_F(EspressioneNumericaFixed, LocalNumberMustBeReadWhole)
{
    for (const char *si : {"12", "-12.5", " 1'234.5 ", "12,5", ".5", "12."})
        EXPECT_TRUE(EspressioneNumerica::IsNumeroLocale(QString::fromUtf8(si))) << si;
    for (const char *no : {"", "-", ".", "12abc", "1.2.3", "+12", "1 2", "1,2,3", "12-", "/3", ",", "-/3"})
        EXPECT_FALSE(EspressioneNumerica::IsNumeroLocale(QString::fromUtf8(no))) << no;
}

TEST_F(EspressioneNumericaFixed, FailureLeavesTheResultUntouched)
{
    CDecimal risultato(7);
    EXPECT_FALSE(EspressioneNumerica::Calcola(QStringLiteral("1/0"), risultato));
    EXPECT_EQ(risultato, CDecimal(7));
    EXPECT_FALSE(EspressioneNumerica::Calcola(QString(), risultato));
    EXPECT_FALSE(EspressioneNumerica::Calcola(QStringLiteral("   "), risultato));
    EXPECT_TRUE(
        EspressioneNumerica::Calcola(QStringLiteral("3 \u00D7 4 \u00F7 2 \u2212 1"), risultato));
    EXPECT_EQ(risultato, CDecimal(5));
}

TEST_F(EspressioneNumericaFixed, OverflowIsAnError)
{
    CDecimal risultato;
    const QString grande = QStringLiteral("9999999999999999999999999999999999");
    QString testo = grande;
    for (int i = 0; i < 200; ++i)
        testo += QLatin1Char('*') + grande;
    EXPECT_FALSE(EspressioneNumerica::Calcola(testo, risultato));
}

} // namespace
