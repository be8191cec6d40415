/*
 * Checks digests built up from text and raw bytes against known values and against HashCalcola,
 * whose text form differs only in two characters.
 */
#include "system/calcolatorehash.h"

#include "system/hashcalcola.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcolatoreHash, EmptyInput)
{
    const struct
    {
        int metodo;
        const char *atteso;
    } cases[] = {
        {1, "1B2M2Y8AsgTpgAmY7PhCfg"},
        {2, "2jmj7l5rSw0yVb_vlWAYkK_YBwk"},
        {4, "47DEQpj8HBSa-_TImW-5JCeuQeRkm5NMpJWZG3hSuFU"},
        // Keccak-256 with the original padding, not FIPS 202 SHA3-256.
        {8, "xdJGAYb3IzySfn2y3McDwOUAtlPKgic7e_rYBF2FpHA"},
    };
    for (const auto &c : cases) {
        // No data is added, so each result is the digest of zero bytes, as Base64 without '='
        // padding.
        const CalcolatoreHash calc(false, c.metodo);
        EXPECT_EQ(calc.GetRisultato(), QString::fromUtf8(c.atteso)) << c.metodo;
    }
}

TEST(CalcolatoreHash, PiecesAddUp)
{
    CalcolatoreHash calc(true, 4);
    EXPECT_TRUE(calc.IsCompleto());
    EXPECT_EQ(calc.GetMetodo(), 4);
    calc.AggiungiTesto(QStringLiteral("ab"));
    // The length is passed separately because the first byte is zero and would end a C string.
    const char bytes[] = {'\x00', '\xff'};
    calc.AggiungiDati(bytes, 2);
    calc.AggiungiDati(nullptr, 5);
    calc.AggiungiTesto(QString());
    calc.AggiungiTesto(QStringLiteral("cd"));
    EXPECT_EQ(calc.GetRisultato(), QStringLiteral("onAQSMUHQkVZsWYnuUnQFVCAGRFmwIomhbsOgv8d3fM"));
}

TEST(CalcolatoreHash, TextMatchesHashStringUpToAlphabet)
{
    const QString testo = QStringLiteral("1234567890abcdefghilmno");
    for (int metodo : {4, 8}) {
        CalcolatoreHash calc(false, metodo);
        calc.AggiungiTesto(testo);
        QString atteso = HashCalcola::HashString(testo, metodo);
        // Only '+' and '/' are mapped, so an '=' at the end of just one of the texts would make
        // the comparison fail.
        atteso.replace(QLatin1Char('+'), QLatin1Char('-'))
            .replace(QLatin1Char('/'), QLatin1Char('_'));
        EXPECT_EQ(calc.GetRisultato(), atteso) << metodo;
    }
}

} // namespace
