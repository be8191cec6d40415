/*
 * Pins the conversions between local number texts, the internal number text (optional minus,
 * digits, "." as decimal point) and C++ numbers, plus the amount arithmetic on such texts. Tables
 * sit beside the loops that run them, and the loops print the input on a mismatch. Tests on the
 * fixture may change the separators in the shared settings; the plain ones pass separators as
 * arguments, need none, or count on no shared settings being present. In sums and rounding an
 * empty text counts as zero, and a zero result comes out empty unless the call asks for zeros.
 */
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"

#include "system/cdecimal.h"
#include "tests/system/fixedinternationalsettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Two decimals with halves going up: 12.455 becomes 12.46.
const CArrotonda kHalfUp2(2, CArrotonda::ARROT_HALF_UP);

struct TextCase
{
    const char *text;
    const char *expected;
};

// "'" groups and "." decimal point, restored after each test.
class CStringNumeroFixed : public FixedInternationalSettings
{};

} // namespace

// Group marks have to go before the decimal point is read. With "." as group, "1.234,56" gives
// 1234.56; without one, the first "." is taken as the point and the number ends at the comma,
// giving 1.234.
TEST(CStringNumero, ConvToSNumWithDecimalComma)
{
    struct Case
    {
        const char *text;
        char decimal;
        char group; // 0: no group removal
        const char *expected;
    };
    const Case cases[] = {
        {"1234,56", ',', 0, "1234.56"},
        {"1.234,56", ',', '.', "1234.56"},
        {"1'234,56", ',', '\'', "1234.56"},
        {"1.234,56", ',', 0, "1.234"},
        {"1'234,56", ',', 0, "1.234"},
        {"12,5", '.', 0, "12.5"},
        {"1,234,5", '.', 0, "1"},
        {"1,234.5", '.', ',', "1234.5"},
        {"-12.5", '.', 0, "-12.5"},
        {" 42 ", '.', 0, "42"},
        {"", '.', 0, ""},
        {"abc", '.', 0, ""},
        // The same separator for both: nothing is removed.
        {"1.5", '.', '.', "1.5"},
        // A number needs a digit, and another mark is a decimal point only
        // after one.
        {"/3", '.', 0, ""},
        {"-/3", '.', 0, ""},
        {".", '.', 0, ""},
        {",", '.', 0, ""},
        {",", ',', 0, ""},
        {"-.", '.', 0, ""},
        {".5", '.', 0, ".5"},
        {"5.", '.', 0, "5."},
        {"12/5", '.', 0, "12.5"},
    };
    for (const Case &c : cases) {
        const QString text = U(c.text);
        const QChar decimal = QLatin1Char(c.decimal);
        // The zero in the table selects the overload without groups, so both entry points run
        // through the same rows.
        const QString result =
            c.group == 0 ? CStringNumero::ConvToSNum(text, decimal)
                         : CStringNumero::ConvToSNumSep(text, decimal, QLatin1Char(c.group));
        EXPECT_EQ(result, U(c.expected)) << c.text;
    }
}

// The result is the longest valid start of the trimmed text: one leading minus, digits and one
// point. A plus sign fits nowhere, so "+12" gives an empty text, and an inner blank ends the
// number, so "1 000" gives 1.
TEST(CStringNumero, CleanSNumCutsAtFirstMisfit)
{
    const TextCase cases[] = {
        {"12.5.3", "12.5"},
        {"-12-3", "-12"},
        {"12abc", "12"},
        {"+12", ""},
        {"  7.25 ", "7.25"},
        {"-.5", "-.5"},
        {"1 000", "1"},
        {"", ""},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(CStringNumero::CleanSNum(U(c.text)), U(c.expected)) << c.text;
}

// Folding works character by character and does not judge the text: "abc" comes back unchanged.
// Foreign stops turn into the caller's decimal point, so they can only be folded when one is
// given.
TEST(CStringNumero, LocalNumberToAnsiNumberFoldsScriptsAndStops)
{
    struct Case
    {
        const char *text;
        char decimal; // 0: none given
        const char *expected;
    };
    const Case cases[] = {
        {"\u0661\u0662\u0663", 0, "123"}, // Arabic-Indic digits
        {"\u06f4\u06f5", 0, "45"},        // extended Arabic-Indic digits
        {"\uff11\uff12", 0, "12"},        // full-width digits
        {"\uff0d5", 0, "-5"},             // full-width hyphen-minus
        {"1\u30025", ',', "1,5"},         // ideographic full stop
        {"1\uff0e5", '.', "1.5"},         // full-width full stop
        {"1\u066b5", '.', "1.5"},         // Arabic decimal separator
        {"1\u30025", 0, "1\u30025"},      // kept without a separator
        {"abc", '.', "abc"},
    };
    for (const Case &c : cases) {
        // A null QChar says that no decimal point is known.
        const QChar decimal = c.decimal ? QChar(QLatin1Char(c.decimal)) : QChar();
        EXPECT_EQ(CStringNumero::LocalNumberToAnsiNumber(U(c.text), decimal), U(c.expected))
            << c.text;
    }
    // Folding has to happen before the number is read, since the cut at the first misfit would
    // otherwise leave nothing of these texts.
    EXPECT_EQ(CStringNumero::ConvToSNum(U("\uff0d\u0661\u0662\u066b\u0665"), QLatin1Char('.')),
              U("-12.5"));
    // Two steps meet here: the ideographic stop first becomes the given ",", which then becomes
    // the internal ".".
    EXPECT_EQ(CStringNumero::ConvToSNum(U("\u0661\u0662\u3002\u0665"), QLatin1Char(',')),
              U("12.5"));
}

TEST(CStringNumero, LocalConversionsUseFallbacksWithoutSettings)
{
    // An ASSERT, because settings left behind by another test would answer the calls below in
    // place of the built-in "'" and ".".
    ASSERT_EQ(ImpostazioniInternazionali::Shared(), nullptr);
    EXPECT_EQ(CStringNumero::ConvLocalToSNum(U("1'234.5")), U("1234.5"));
    EXPECT_EQ(CStringNumero::ConvSNumToLocal(U("1234.5")), U("1'234.5"));
    EXPECT_EQ(CStringNumero::AnsiNumberToLocalNumber(U("1.5")), U("1.5"));
}

// A comma is read as decimal point even though the settings say ".", so "12,5" gives 12.5; only
// the shared group mark is removed.
TEST_F(CStringNumeroFixed, ConvLocalToSNumRemovesSharedGroups)
{
    const TextCase cases[] = {
        {"1'234.56", "1234.56"},
        {"12,5", "12.5"},
        {"1'000'000", "1000000"},
        {"-1'234", "-1234"},
        {"", ""},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(CStringNumero::ConvLocalToSNum(U(c.text)), U(c.expected)) << c.text;

    // The "." changes its role from decimal point to group mark, so both settings have to be
    // changed before the next conversion.
    Settings().SetGroupSeparator(QLatin1Char('.'));
    Settings().SetDecimalPoint(QLatin1Char(','));
    EXPECT_EQ(CStringNumero::ConvLocalToSNum(U("1.234,56")), U("1234.56"));
    // Only the decimal point is known here: the group "." stays and ends the number.
    EXPECT_EQ(CStringNumero::ConvLocalDecimalToSNum(U("1.234,56")), U("1.234"));
    EXPECT_EQ(CStringNumero::ConvLocalDecimalToSNum(U("1234,56")), U("1234.56"));
}

// Unlike ConvToSNum, which stops at the first misfit, this picks the usable characters out of the
// whole text. The minus survives a blank behind it: "- 12 kg" gives -12.
TEST(CStringNumero, ConvToSNumDigitsDropsEverythingElse)
{
    EXPECT_EQ(CStringNumero::ConvToSNumDigits(U("EUR 1'234,50"), QLatin1Char(',')), U("1234.50"));
    EXPECT_EQ(CStringNumero::ConvToSNumDigits(U("- 12 kg"), QLatin1Char('.')), U("-12"));
    EXPECT_EQ(CStringNumero::ConvToSNumDigits(U("n/a"), QLatin1Char('.')), QString());
}

// Groups of three are counted from the decimal point to the left, without the sign: -100 gets no
// mark, -1000 becomes -1'000. Decimals are not grouped.
TEST_F(CStringNumeroFixed, ConvSNumToLocalGroupsIntegerPart)
{
    const TextCase cases[] = {
        {"1000.545", "1'000.545"},
        {"1000000000.545", "1'000'000'000.545"},
        {"-100", "-100"},
        {"-1000", "-1'000"},
        {"-123456.7", "-123'456.7"},
        {"999", "999"},
        {"0.12345", "0.12345"},
        {".5", ".5"},
        {"", ""},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(CStringNumero::ConvSNumToLocal(U(c.text)), U(c.expected)) << c.text;

    Settings().SetGroupSeparator(QLatin1Char('.'));
    Settings().SetDecimalPoint(QLatin1Char(','));
    EXPECT_EQ(CStringNumero::ConvSNumToLocal(U("-1234567.5")), U("-1.234.567,5"));
    EXPECT_EQ(CStringNumero::AnsiNumberToLocalNumber(U("12.5")), U("12,5"));
}

TEST_F(CStringNumeroFixed, ConvSNumToLocalFormat)
{
    struct Case
    {
        const char *text;
        const char *format;
        int mode;
        // With group marks from the settings.
        const char *grouped;
        // Same rounding, without group marks.
        const char *plain;
    };
    // The characters after "#." or "0." give the number of decimals, and the rule gives only the
    // way of rounding. "#." alone rounds to an integer, 1234.5678 to 1'235. An amount that rounds
    // to zero comes out empty, as 0.001 under "#.00" does. An empty format neither rounds nor pads
    // but still groups.
    const Case cases[] = {
        {"1234.5678", "#.00", CArrotonda::ARROT_HALF_UP, "1'234.57", "1234.57"},
        {"1234.5", "0.000", CArrotonda::ARROT_HALF_UP, "1'234.500", "1234.500"},
        {"1234.5678", "#,##0.00", CArrotonda::ARROT_HALF_UP, "1'234.57", "1234.57"},
        {"1234.5678", "#.", CArrotonda::ARROT_HALF_UP, "1'235", "1235"},
        {"0.125", "#.00", CArrotonda::ARROT_HALF_UP, "0.13", "0.13"},
        {"0.125", "#.00", CArrotonda::ARROT_HALF_EVEN, "0.12", "0.12"},
        {"0.001", "#.00", CArrotonda::ARROT_HALF_UP, "", ""},
        {"1234.5678", "", CArrotonda::ARROT_HALF_UP, "1'234.5678", "1234.5678"},
        // A format without "#." or "0." leaves the text as it is.
        {"1234.5678", "###", CArrotonda::ARROT_HALF_UP, "1234.5678", "1234.5678"},
    };
    for (const Case &c : cases) {
        // Seven differs from the decimals of each format above, so a use of it would show: 1234.5
        // under "0.000" would no longer end in ".500".
        const CArrotonda rule(7, c.mode); // the rule's decimals are not used
        EXPECT_EQ(CStringNumero::ConvSNumToLocalFormat(U(c.text), U(c.format), rule), U(c.grouped))
            << c.text << " " << c.format;
        EXPECT_EQ(CStringNumero::ConvSNumToLocalFormatNoGroup(U(c.text), U(c.format), rule),
                  U(c.plain))
            << c.text << " " << c.format;
    }
    Settings().SetDecimalPoint(QLatin1Char(','));
    EXPECT_EQ(CStringNumero::ConvSNumToLocalFormatNoGroup(U("1234.5"), U("#.00"), kHalfUp2),
              U("1234,50"));
}

TEST(CStringNumero, ConvFromNumbers)
{
    // Zero and false become empty texts by default; a caller that has to show a zero must pass the
    // flag.
    EXPECT_EQ(CStringNumero::ConvFromli(0), QString());
    EXPECT_EQ(CStringNumero::ConvFromli(0, true), U("0"));
    EXPECT_EQ(CStringNumero::ConvFromli(-12), U("-12"));
    EXPECT_EQ(CStringNumero::ConvFromBool(true), U("1"));
    EXPECT_EQ(CStringNumero::ConvFromBool(false), QString());
    // The double nearest to 1.755 lies just below it, so rounding the exact binary value would
    // give 1.75. The expected 1.76 needs the rounding to work on the decimal value.
    EXPECT_EQ(CStringNumero::ConvFromd(1.755, kHalfUp2), U("1.76"));
    EXPECT_EQ(CStringNumero::ConvFromd(0.0, kHalfUp2), QString());
    EXPECT_EQ(CStringNumero::ConvFromd(0.0, kHalfUp2, true), U("0.00"));
    // An exact half goes to the even neighbour: 2.5 to 2, not 3.
    EXPECT_EQ(CStringNumero::ConvFromDecimal(CDecimal(U("2.5")),
                                             CArrotonda(0, CArrotonda::ARROT_HALF_EVEN)),
              U("2"));
    // The value goes to the nearest multiple of the step: 1234.1234567 / 0.05 is about 24682.47,
    // so 24682 steps give 1234.10.
    EXPECT_EQ(
        CStringNumero::ConvFromDecimalNearest(CDecimal(U("1234.1234567")), kHalfUp2, U("0.05")),
        U("1234.10"));
    // With a step of 10 the result is 123 steps; the rule still sets the two decimals shown.
    EXPECT_EQ(CStringNumero::ConvFromDecimalNearest(CDecimal(U("1234.1234567")), kHalfUp2, U("10")),
              U("1230.00"));
    EXPECT_EQ(CStringNumero::ArrotondaSNum(U("12.455"), kHalfUp2), U("12.46"));
    EXPECT_EQ(CStringNumero::ArrotondaSNum(QString(), kHalfUp2, true), U("0.00"));
    // Only the internal form is accepted here. A comma makes the text unreadable and the result
    // empty, where ConvToSNum would have read 12.5.
    EXPECT_EQ(CStringNumero::ArrotondaSNum(U("12,5"), kHalfUp2), QString());
    EXPECT_EQ(CStringNumero::ConvToDecimal(U("1.50")), CDecimal(U("1.5")));
}

// Reading stops at the first character that cannot belong to an integer, so "12e3" gives 12 and
// not 12000. A text without a leading integer gives 0, which a caller cannot tell from a real
// zero.
TEST(CStringNumero, ConvToIntegersReadLeadingInteger)
{
    struct Case
    {
        const char *text;
        long expected;
    };
    const Case cases[] = {
        {"1.00000000", 1},
        {"-123.00000000", -123},
        {"", 0},
        {"abc", 0},
        {" 42x", 42},
        {"+7", 7},
        {"-", 0},
        {"12e3", 12},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CStringNumero::ConvToli(U(c.text)), c.expected) << c.text;
        EXPECT_EQ(CStringNumero::ConvToi(U(c.text)), int(c.expected)) << c.text;
    }
    // Values outside the range are held at the limits instead of wrapping round.
    EXPECT_EQ(CStringNumero::ConvToi(U("99999999999")), std::numeric_limits<int>::max());
    EXPECT_EQ(CStringNumero::ConvToi(U("-99999999999")), std::numeric_limits<int>::min());
    EXPECT_EQ(CStringNumero::ConvToli(U("99999999999999999999999")),
              std::numeric_limits<long>::max());
}

TEST(CStringNumero, ConvTodReadsLeadingNumber)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    // Unlike the integer readers this takes an exponent, but only a complete one: "-1e3x" is
    // -1000, "1e" is 1. The comma is no decimal point here, so local texts have to be converted
    // first or "1,5" reads as 1.
    const Case cases[] = {
        {"", 0.0},
        {"12.5abc", 12.5},
        {"-1e3x", -1000.0},
        {"1e", 1.0},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"1,5", 1.0},
        {"abc", 0.0},
        {"-", 0.0},
        {" 3", 3.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(CStringNumero::ConvTod(U(c.text)), c.expected) << c.text;
}

TEST(CStringNumero, ImportoSetNumberOperations)
{
    struct Case
    {
        const char *amount;
        const char *number;
        // 0 replaces the amount by the number, 1 adds, 2 subtracts, 3 empties it; other values
        // leave the amount as it is.
        int operation;
        const char *expected;
    };
    // Rounding comes after the sum: 1.004 + 0.001 = 1.005 gives 1.01, whereas rounding the
    // operands first would give 1.00. Replacing hands the number on even if it is "abc", but
    // adding "abc" empties the result rather than keeping the old amount.
    const Case cases[] = {
        {"10.50", "2.25", 0, "2.25"},
        {"10.50", "2.25", 1, "12.75"},
        {"10.50", "2.25", 2, "8.25"},
        {"10.50", "2.25", 3, ""},
        {"10.50", "2.25", 4, "10.50"},
        {"10.50", "2.25", -1, "10.50"},
        {"-10.50", "10.5", 1, ""},
        {"1.004", "0.001", 1, "1.01"},
        {"", "3", 1, "3.00"},
        {"5", "", 2, "5.00"},
        {"10.50", "abc", 0, "abc"},
        {"10.50", "abc", 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringNumero::ImportoSetNumber(U(c.amount), U(c.number), kHalfUp2, c.operation),
                  U(c.expected))
            << c.amount << " op " << c.operation << " " << c.number;
    EXPECT_EQ(CStringNumero::ImportoAddiziona(U("12.0"), U("1.99"), kHalfUp2), U("13.99"));
    // Subtracting a negative amount adds it: 12.0 - (-1.99) = 13.99.
    EXPECT_EQ(CStringNumero::ImportoSottrae(U("12.0"), U("-1.99"), kHalfUp2), U("13.99"));
    EXPECT_EQ(CStringNumero::ImportoAddiziona(U("-12.0"), U("1.99"), kHalfUp2), U("-10.01"));
}

TEST(CStringNumero, ImportoSigns)
{
    struct Case
    {
        const char *text;
        const char *inverted;
        const char *negative;
        const char *positive;
        int sign;
    };
    // The signs are changed on the text, without computing: "00" turns into "-00" and no digits
    // are normalised. Repeated leading minuses count as one, so "--12" inverts to "12", and a lone
    // "-" becomes empty.
    const Case cases[] = {
        {"", "", "", "", 0},
        {"12", "-12", "-12", "12", 1},
        {"-12", "12", "-12", "12", -1},
        {"--12", "12", "-12", "12", -1},
        {"00", "-00", "-00", "00", 0},
        {"-", "", "", "", 0},
        {"-0.5", "0.5", "-0.5", "0.5", -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CStringNumero::ImportoInvertiSegno(U(c.text)), U(c.inverted)) << c.text;
        EXPECT_EQ(CStringNumero::ImportoSetSegnoNegativo(U(c.text)), U(c.negative)) << c.text;
        EXPECT_EQ(CStringNumero::ImportoSetSegnoPositivo(U(c.text)), U(c.positive)) << c.text;
    }
    EXPECT_EQ(CStringNumero::ImportoGetSign(U("3")), 1);
    EXPECT_EQ(CStringNumero::ImportoGetSign(U("-0.5")), -1);
    // The sign follows the value, not the first character.
    EXPECT_EQ(CStringNumero::ImportoGetSign(U("-0.00")), 0);
    EXPECT_EQ(CStringNumero::ImportoGetSign(QString()), 0);
}

// The inversion given a text it may be: that text when it is the result
// (then shared), else the inversion, whatever the other text holds.
TEST(CStringNumero, ImportoInvertiSegnoComeGivesTheInversionSharingALikeText)
{
    const struct
    {
        const char *text;
        const char *like;
        // Whether the result must use the very characters of like, so that no new text is needed.
        // A text that differs only in form, such as "12.340" for 12.34, does not qualify.
        bool shared;
    } cases[] = {
        {"12.34", "-12.34", true},
        {"-12.34", "12.34", true},
        {"--5", "5", true},
        {"0", "-0", true},
        {"12.34", "12.34", false},
        {"12.34", "-12.3", false},
        {"12.34", "-12.35", false},
        {"12.34", "--12.34", false},
        {"-12.34", "-12.34", false},
        {"-12.34", "12.340", false},
        {"12.34", "", false},
        {"-", "", false},
        {"-", "-", false},
        {"", "-", false},
        {"", "", false},
    };
    for (const auto &c : cases) {
        const QString text = U(c.text);
        const QString like = U(c.like);
        const QString result = CStringNumero::ImportoInvertiSegnoCome(text, like);
        // The like text may only save work; it must not influence the result, even when it is
        // wrong.
        EXPECT_EQ(result, CStringNumero::ImportoInvertiSegno(text)) << c.text << " " << c.like;
        // Empty texts are left out: they may have the same storage without one having been handed
        // on, so the pointer says nothing about them.
        EXPECT_EQ(CStringTesto::StessiCaratteri(result, like) && !like.isEmpty(), c.shared)
            << c.text << " " << c.like;
    }
}

// A text just inverted loses its sign again by giving back the text it came
// from: the same characters as for a copy of it, which nothing remembers.
TEST(CStringNumero, ImportoSetSegnoPositivoOfAnInvertedAmountMatchesAFreshCopy)
{
    // Building from pointer and length allocates new characters. A plain QString copy would share
    // the storage and could still be recognised as the inverted text.
    const auto piano = [](const QString &testo) {
        return CStringNumero::ImportoSetSegnoPositivo(QString(testo.constData(), testo.size()));
    };
    const char *const testi[] = {"12", "-12", "--12", "0.5", "00", "-0.5", "1234.56", "-"};
    for (const char *t : testi) {
        const QString testo = U(t);
        const QString invertito = CStringNumero::ImportoInvertiSegno(testo);
        const QString positivo = CStringNumero::ImportoSetSegnoPositivo(invertito);
        EXPECT_EQ(positivo, piano(invertito)) << t;
        // A text that began with "-" lost it in the inversion, so there is no sign left to remove
        // and the original characters are not expected back.
        if (!testo.startsWith(QLatin1Char('-'))) {
            EXPECT_TRUE(CStringTesto::StessiCaratteri(positivo, testo)) << t;
        }
    }
    // Another text of the same length, one inverted before the last two, and
    // an inverted text changed afterwards.
    const QString a = CStringNumero::ImportoInvertiSegno(U("12"));
    // Same length as the "-12" just produced, but other characters: a match on length alone would
    // wrongly give 12.
    EXPECT_EQ(CStringNumero::ImportoSetSegnoPositivo(U("-34")), U("34"));
    const QString b = CStringNumero::ImportoInvertiSegno(U("56"));
    const QString c = CStringNumero::ImportoInvertiSegno(U("78"));
    // Two more inversions have happened since this one. Its result must be right whether or not
    // its origin is still remembered.
    EXPECT_EQ(CStringNumero::ImportoSetSegnoPositivo(a), U("12"));
    EXPECT_EQ(CStringNumero::ImportoSetSegnoPositivo(b), U("56"));
    EXPECT_EQ(CStringNumero::ImportoSetSegnoPositivo(c), U("78"));
    QString cambiato = c;
    // Writing detaches the copy, so c keeps "-78" and cambiato becomes "-98". Giving back the
    // remembered "78" would be wrong.
    cambiato[1] = QLatin1Char('9');
    EXPECT_EQ(CStringNumero::ImportoSetSegnoPositivo(cambiato), U("98"));
}

// Plain amounts are signed without the decimal parser; every text must get
// the sign the parser gives it, the forms the short road leaves to it too.
TEST(CStringNumero, ImportoGetSignMatchesTheDecimalParser)
{
    // Covers zeros in several spellings, values close to zero, more digits than a 64-bit integer
    // holds, exponents, blanks and texts that are no numbers.
    const char *const texts[] = {"",
                                 "0",
                                 "-0",
                                 "00",
                                 "-0.00",
                                 "0.000001",
                                 "-0.001",
                                 "7",
                                 "-7",
                                 "007",
                                 "-007.50",
                                 "1234567.89",
                                 "-99999999999999999999999999999999999999.99",
                                 "1.",
                                 "-1.",
                                 ".5",
                                 "-.5",
                                 "-",
                                 ".",
                                 "1.2.3",
                                 "+1",
                                 " 1",
                                 "1 ",
                                 "1e3",
                                 "-1E-2",
                                 "0e5",
                                 "abc",
                                 "--1",
                                 "1-",
                                 "NaN",
                                 "-Inf"};
    for (const char *text : texts) {
        const QString t = U(text);
        // The parser is not asked about the empty text, whose sign is defined as 0.
        const int parser = t.isEmpty() ? 0 : CDecimal(t).GetSign();
        EXPECT_EQ(CStringNumero::ImportoGetSign(t), parser) << text;
    }
}

// The minimum limits the cutting and adds nothing: "12.00000" with 2 keeps "12.00", while "12.5"
// with 2 stays as it is. A point left without decimals goes too, and zeros of an integer such as
// "100" are not touched.
TEST(CStringNumero, ImportoTogliDecimaliZero)
{
    struct Case
    {
        const char *text;
        int minimum;
        const char *expected;
    };
    const Case cases[] = {
        {"12.34500000000000000", 0, "12.345"},
        {"12.00000000000000", 0, "12"},
        {"12.00000", 2, "12.00"},
        {"12.5", 2, "12.5"},
        {"12.", 0, "12"},
        {"100", 0, "100"},
        {"-0.10", 0, "-0.1"},
        {"1.000", 1, "1.0"},
        {"", 0, ""},
        // A negative number of decimals to keep leaves the text as it is.
        {"12.00000000000000", -2, "12.00000000000000"},
        {"12.50", -1, "12.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringNumero::ImportoTogliDecimaliZero(U(c.text), c.minimum), U(c.expected))
            << c.text << " min " << c.minimum;
}
