/*
 * Checks how TipoDefCampo carries a cell's text to its stored value and back, for the known field
 * types and for some unknown numbers. Text comes in through TestoInValore, TestoInternoInValore or
 * TestoImportInValore and goes out through ValoreInTesto, ValoreInTestoFormato or
 * ValoreInTestoXml. Valida sits between the two: it returns a code and may rewrite the value
 * through its reference, for instance to round it. The conversions return only a text, so a bad
 * number comes to light when Valida is called after them. Most suites run one short body over a
 * table of cases, with fixed international settings so that separators and date order do not
 * depend on the machine.
 */
#include "base/table/tipodefcampo.h"

#include "base/table/campomimetype.h"
#include "system/langmodule.h"
#include "system/stradeprecedenti.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QTranslator>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

// The tables hold plain char pointers and are decoded here as UTF-8, which matters for the one
// text below that is not ASCII. An empty literal compares equal to a null QString, so "" as an
// expected text accepts either.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The rounding rule belongs to the column, so it is set on the field type and not passed with the
// value. With 2 decimals, Valida turns "12.345" into "12.35"; with the default of 0 it rounds to a
// whole number.
TipoDefCampo Tipo(int tipo, int decimali = 0)
{
    TipoDefCampo t(tipo);
    t.arrotondamento = CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
    return t;
}

// Shared by the suites that convert in either direction, so testo is a typed text in some tables
// and a stored value in others. The type is a plain int so that a table can also hold a number
// that is no known type, such as 7.
struct ConvCase
{
    int tipo;
    const char *testo;
    const char *atteso;
};

// GoogleTest finds this operator through the namespace of ConvCase and prints a failing case with
// it; without it the message would show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const ConvCase &c)
{
    return os << "type " << c.tipo << " \"" << c.testo << "\"";
}

// "'" groups, "." decimal point, "dd.mm.yy" dates.
class TipoDefCampoFixed : public FixedInternationalSettings
{};

// The settings fixture is already a test class, so the parameter is added with WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class TestoInValoreCases : public FixedInternationalSettings,
                           public ::testing::WithParamInterface<ConvCase>
{};

// Conversion alone, with no call to Valida: a value expected here may still be rounded, emptied or
// refused later.
TEST_P(TestoInValoreCases, TypedTextGivesStoredValue)
{
    const ConvCase &c = GetParam();
    EXPECT_EQ(TipoDefCampo(c.tipo).TestoInValore(U(c.testo)), U(c.atteso));
}

// A stored time is nine digits, two each for hours, minutes and seconds and three for
// milliseconds: "3:21:4.555" is padded to 03 21 04 555. Midnight typed as "0:00" is stored empty,
// while "24:00" keeps its digits. For true/false, blanks, a number equal to zero and the word "no"
// in either case give empty, and the other texts give "1"; "None" shows that the whole word is
// compared, not its beginning. An unknown type gives an empty value.
const ConvCase kTestoInValore[] = {
    {TipoDefCampo::TESTO, "a\tb\nc", "abc"},
    {TipoDefCampo::TESTO, "", ""},
    {TipoDefCampo::IMPORTO, "12345", "12345"},
    {TipoDefCampo::IMPORTO, "-123.45", "-123.45"},
    {TipoDefCampo::IMPORTO, " 1'234.50 ", "1234.50"},
    {TipoDefCampo::NUMERO, "12,5", "12.5"}, // a lone other punctuation mark is the point
    {TipoDefCampo::NUMERO, "0", "0"},       // zero is emptied by validation, not here
    {TipoDefCampo::DATA, "1.3.2004", "20040301"},
    {TipoDefCampo::DATA, "14.3.01", "20010314"},
    {TipoDefCampo::ORA, "24:00", "240000000"},
    {TipoDefCampo::ORA, "3:21:4.555", "032104555"},
    {TipoDefCampo::ORA, "0:00", ""},
    {TipoDefCampo::VEROFALSO, "No", ""},
    {TipoDefCampo::VEROFALSO, "no", ""},
    {TipoDefCampo::VEROFALSO, " NO ", ""},
    {TipoDefCampo::VEROFALSO, "0", ""},
    {TipoDefCampo::VEROFALSO, "01", ""},
    {TipoDefCampo::VEROFALSO, "   ", ""},
    {TipoDefCampo::VEROFALSO, "yes", "1"},
    {TipoDefCampo::VEROFALSO, "2", "1"},
    {TipoDefCampo::VEROFALSO, "None", "1"},
    {TipoDefCampo::DATAORA, "2024-03-05T10:20:30", "2024-03-05T10:20:30"},
    {TipoDefCampo::DATAORA, "2024-03-05T10:20:30Z", "2024-03-05T10:20:30Z"},
    {TipoDefCampo::DATAORA, "2024-03-05T10:20:30.250", "2024-03-05T10:20:30.250"},
    {TipoDefCampo::DATAORA, "yesterday", ""},
    {TipoDefCampo::HTML, " <b>x</b>\n", " <b>x</b>\n"},
    {TipoDefCampo::MIME, "{}", ""},
    {7, "abc", ""},
};
// A TEST_P body runs only for the cases given to it here, so a new table needs its own
// instantiation.
INSTANTIATE_TEST_SUITE_P(PerType, TestoInValoreCases, ::testing::ValuesIn(kTestoInValore),
                         korvel::NomiValori());

class FormulaCases : public FixedInternationalSettings,
                     public ::testing::WithParamInterface<ConvCase>
{};

// A formula has no entry point of its own: TestoInValore recognises it in the typed text of a
// number or an amount.
TEST_P(FormulaCases, AmountFormulaIsEvaluated)
{
    const ConvCase &c = GetParam();
    EXPECT_EQ(TipoDefCampo(c.tipo).TestoInValore(U(c.testo)), U(c.atteso));
}

// The first case goes 1/5 = 0.2, less 3 = -2.8, times 4 = -11.2, plus 1.1 = -10.1. Equal operators
// group from the left: 8/2/2 is 2 and not 8, 2-3-4 is -5 and not 3. The decimals of the operands
// survive, so 1.50*2 gives "3.00". A formula that comes to zero gives an empty value, although a
// typed "0" stays "0". The quotient 1/3 keeps its long tail because rounding is left to Valida,
// and the large product is written out in full, without an exponent.
const ConvCase kFormule[] = {
    {TipoDefCampo::IMPORTO, "1.1+4*(1/5 - 3)", "-10.1"},
    {TipoDefCampo::NUMERO, "1.1+4*(1/5 - 3)", "-10.1"},
    {TipoDefCampo::IMPORTO, "2+3*4", "14"},
    {TipoDefCampo::IMPORTO, "(2+3)*4", "20"},
    {TipoDefCampo::IMPORTO, "2*(3+(4-1))/3", "4"},
    {TipoDefCampo::IMPORTO, "8/2/2", "2"},
    {TipoDefCampo::IMPORTO, "2-3-4", "-5"},
    {TipoDefCampo::IMPORTO, "2-3*4", "-10"},
    {TipoDefCampo::IMPORTO, "5-3", "2"},
    {TipoDefCampo::IMPORTO, "10/4", "2.5"},
    {TipoDefCampo::IMPORTO, "-(2+3)", "-5"},
    {TipoDefCampo::IMPORTO, "-2*-3", "6"},
    {TipoDefCampo::IMPORTO, "--3", "3"},
    {TipoDefCampo::IMPORTO, "+12", "12"},
    {TipoDefCampo::IMPORTO, "=1+2", "3"},
    {TipoDefCampo::IMPORTO, " ( 1 + 2 ) ", "3"},
    {TipoDefCampo::IMPORTO, "1'000+0.5", "1000.5"},
    {TipoDefCampo::IMPORTO, "1.50*2", "3.00"},
    {TipoDefCampo::IMPORTO, "2-2", ""},
    {TipoDefCampo::IMPORTO, "1/3", "0.3333333333333333333333333333333333"},
    {TipoDefCampo::IMPORTO, "1000000*1000000*1000000*1000000", "1000000000000000000000000"},
};
INSTANTIATE_TEST_SUITE_P(Formulas, FormulaCases, ::testing::ValuesIn(kFormule),
                         korvel::NomiValori());

struct TestoInvalido
{
    const char *testo;
};

std::ostream &operator<<(std::ostream &os, const TestoInvalido &c)
{
    return os << '"' << c.testo << '"';
}

class NumeroInvalido : public FixedInternationalSettings,
                       public ::testing::WithParamInterface<TestoInvalido>
{};

// The road of a typed cell: convert, then validate; a refused value keeps
// the cell's old content and reports "Must be a numeric value".
TEST_P(NumeroInvalido, TypedGarbageIsRefusedAsNotNumeric)
{
    // Two decimals are chosen so that an accepted number would be visibly rewritten, as "12"
    // becomes "12.00".
    const TipoDefCampo importo = Tipo(TipoDefCampo::IMPORTO, 2);
    const QString cella = QStringLiteral("5.00");
    QString valore = importo.TestoInValore(U(GetParam().testo));
    // Valida works on valore in place, so the converted text has to be copied before the call to
    // prove afterwards that it was left alone.
    const QString letto = valore;
    const int codice = importo.Valida(valore);
    EXPECT_EQ(codice, TipoDefCampo::NON_NUMERICO);
    EXPECT_EQ(valore, letto) << "a refused value is not rewritten";
    // Compares the characters of the key; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(TipoDefCampo::GetTestoErrore(codice).GetKey(), "ERR_VALNUMERICO");
    EXPECT_EQ(TipoDefCampo::GetTestoErrore(codice).GetTextProgramma(),
              U("Must be a numeric value"));
    // Plays the caller's part: the new value is taken only with code VALIDO, so here the cell must
    // still hold "5.00".
    const QString scritto = codice == TipoDefCampo::VALIDO ? valore : cella;
    EXPECT_EQ(scritto, cella);
}

// Besides plain garbage, these are near misses of valid input. A blank does not group digits, so
// "12 345" is refused where "12'345" would be a number. The divisor in "1/(2-2)" is zero only once
// the parenthesis has been worked out. A leading "=" is allowed before a formula, but not alone or
// between two numbers.
const TestoInvalido kInvalidi[] = {
    {"abc"},   {"12abc"},   {"12 345"},  {"-"},  {"."},    {"1.2.3"}, {"1/0"},
    {"0/0"},   {"1/(2-2)"}, {"1+"},      {"*2"}, {"(1+2"}, {"1+2)"},  {"()"},
    {"1 2+3"}, {"1+a"},     {"1.2.3+1"}, {"="},  {"2**3"}, {"1=2"},
};
INSTANTIATE_TEST_SUITE_P(Garbage, NumeroInvalido, ::testing::ValuesIn(kInvalidi),
                         korvel::NomiValori());

TEST_F(TipoDefCampoFixed, DeepNestingIsRefusedNotCrashed)
{
    // The parentheses are balanced, so by its grammar the text is simply 1 and only its depth can
    // be the reason for refusing it. A parser that makes a nested call for each parenthesis could
    // run out of stack on such a text, hence the need for a limit.
    const QString testo =
        QString(5000, QLatin1Char('(')) + QLatin1Char('1') + QString(5000, QLatin1Char(')'));
    QString valore = TipoDefCampo(TipoDefCampo::NUMERO).TestoInValore(testo);
    EXPECT_EQ(TipoDefCampo(TipoDefCampo::NUMERO).Valida(valore), TipoDefCampo::NON_NUMERICO);
    // The limit must not touch ordinary nesting: four levels still give the number inside.
    EXPECT_EQ(TipoDefCampo(TipoDefCampo::NUMERO).TestoInValore(QStringLiteral("((((1))))")),
              QStringLiteral("1"));
}

// Conversion and rounding are two steps. TestoInValore gives -10.1 whatever the column's decimals
// are, and Valida then writes it with exactly that many: "-10", "-10.1" or the padded "-10.10".
TEST_F(TipoDefCampoFixed, FormulaResultIsRoundedByTheColumnRule)
{
    for (const auto &c :
         {std::make_pair(0, "-10"), std::make_pair(1, "-10.1"), std::make_pair(2, "-10.10")}) {
        const TipoDefCampo importo = Tipo(TipoDefCampo::IMPORTO, c.first);
        QString valore = importo.TestoInValore(QStringLiteral("1.1+4*(1/5 - 3)"));
        EXPECT_EQ(importo.Valida(valore), TipoDefCampo::VALIDO);
        EXPECT_EQ(valore, U(c.second)) << c.first << " decimals";
    }
    const TipoDefCampo importo = Tipo(TipoDefCampo::IMPORTO, 2);
    // Here the conversion returns the long quotient, and the next call cuts it to the two decimals
    // of the column.
    QString terzo = importo.TestoInValore(QStringLiteral("1/3"));
    EXPECT_EQ(importo.Valida(terzo), TipoDefCampo::VALIDO);
    EXPECT_EQ(terzo, QStringLiteral("0.33"));
}

TEST_F(TipoDefCampoFixed, LocalFormsWithDecimalComma)
{
    // In this order the two separators differ at every moment; setting the group separator first
    // would leave "." in both roles until the second call.
    Settings().SetDecimalPoint(QLatin1Char(','));
    Settings().SetGroupSeparator(QLatin1Char('.'));
    const TipoDefCampo importo(TipoDefCampo::IMPORTO);
    // Only the typed and displayed forms follow the settings. The stored value has a decimal point
    // and no grouping, so a document reads the same under other settings.
    EXPECT_EQ(importo.TestoInValore(QStringLiteral("1.234,56")), QStringLiteral("1234.56"));
    EXPECT_EQ(importo.TestoInValore(QStringLiteral("1,5*2")), QStringLiteral("3.0"));
    EXPECT_EQ(importo.TestoInValore(QStringLiteral("1.000,5+1")), QStringLiteral("1001.5"));
    // Display drops the surplus zeros but keeps two decimals, and then puts in the local comma.
    EXPECT_EQ(importo.ValoreInTesto(QStringLiteral("12.3000")), QStringLiteral("12,30"));
    // With the same value and format, an amount is grouped in thousands and a plain number is not.
    EXPECT_EQ(importo.ValoreInTestoFormato(QStringLiteral("1234567.5"), QStringLiteral("#.00")),
              QStringLiteral("1.234.567,50"));
    EXPECT_EQ(TipoDefCampo(TipoDefCampo::NUMERO)
                  .ValoreInTestoFormato(QStringLiteral("1234567.5"), QStringLiteral("#.00")),
              QStringLiteral("1234567,50"));
}

class ValoreInTestoCases : public FixedInternationalSettings,
                           public ::testing::WithParamInterface<ConvCase>
{};

// The way out without a format: the text depends on the value and the settings alone.
TEST_P(ValoreInTestoCases, StoredValueGivesDisplayText)
{
    const ConvCase &c = GetParam();
    EXPECT_EQ(TipoDefCampo(c.tipo).ValoreInTesto(U(c.testo)), U(c.atteso));
}

// Zeros past the second decimal are cut, so "12.3000" gives "12.30", but none are added: "12"
// stays "12" and 1234567.5 keeps one decimal and no grouping. A time shows seconds and
// milliseconds only when they are not zero. Html content passes through unchanged, while Mime
// content and unknown types show nothing.
const ConvCase kValoreInTesto[] = {
    {TipoDefCampo::TESTO, "abc", "abc"},
    {TipoDefCampo::NUMERO, "12.3000", "12.30"},
    {TipoDefCampo::NUMERO, "12.1234", "12.1234"},
    {TipoDefCampo::NUMERO, "12", "12"},
    {TipoDefCampo::IMPORTO, "1234567.5", "1234567.5"}, // no padding to two decimals
    {TipoDefCampo::DATA, "20040301", "01.03.2004"},
    {TipoDefCampo::ORA, "143000000", "14:30"},
    {TipoDefCampo::ORA, "143015000", "14:30:15"},
    {TipoDefCampo::ORA, "143015250", "14:30:15.250"},
    {TipoDefCampo::ORA, "240000000", "24:00"},
    {TipoDefCampo::VEROFALSO, "1", "Yes"},
    {TipoDefCampo::VEROFALSO, "", ""},
    {TipoDefCampo::DATAORA, "2024-03-05T10:20:30", "2024-03-05T10:20:30"},
    {TipoDefCampo::HTML, "{\"a\":\"b\"}", "{\"a\":\"b\"}"},
    {TipoDefCampo::MIME, "{\"a\":\"b\"}", ""},
    {7, "abc", ""},
};
INSTANTIATE_TEST_SUITE_P(PerType, ValoreInTestoCases, ::testing::ValuesIn(kValoreInTesto),
                         korvel::NomiValori());

// Kept apart from ConvCase because the result here depends on a second text, the format.
struct FormatoCase
{
    int tipo;
    const char *valore;
    const char *formato;
    const char *atteso;
};

std::ostream &operator<<(std::ostream &os, const FormatoCase &c)
{
    return os << "type " << c.tipo << " \"" << c.valore << "\" format \"" << c.formato << '"';
}

class ValoreInTestoFormatoCases : public FixedInternationalSettings,
                                  public ::testing::WithParamInterface<FormatoCase>
{};

TEST_P(ValoreInTestoFormatoCases, StoredValueGivesFormattedText)
{
    const FormatoCase &c = GetParam();
    // The column has two decimals, yet they do not shape the text: with an empty format the amount
    // 1234567.5 comes out as "1'234'567.5". The number of decimals shown comes from the format.
    const TipoDefCampo tipo = Tipo(c.tipo, 2);
    EXPECT_EQ(tipo.ValoreInTestoFormato(U(c.valore), U(c.formato)), U(c.atteso));
}

// A document with one attachment, whose contentType is the text expected on display. The Mime and
// the Html case share it, to show that both types read it alike.
const char kMimeHtml[] =
    "{\"_attachements\":{\"_0\":{\"contentType\":\"text/html\",\"data\":\"\"}}}";

// "mm" is the month in a date format and the minutes in a time format. The format rounds half up,
// so 1234567.555 with "#.00" gives 1234567.56. An empty time format stops at the minutes, giving
// "03:21" for a value that also has seconds and milliseconds. Text and date-time values ignore the
// format. Content that is no JSON, or JSON without an attachment, gives an empty text and not an
// error.
const FormatoCase kFormato[] = {
    {TipoDefCampo::TESTO, "abc", "#.00", "abc"},
    {TipoDefCampo::NUMERO, "1234567.5", "#.00", "1234567.50"},
    {TipoDefCampo::NUMERO, "1234567.555", "#.00", "1234567.56"},
    {TipoDefCampo::IMPORTO, "1234567.5", "#.00", "1'234'567.50"},
    {TipoDefCampo::IMPORTO, "1234567.5", "", "1'234'567.5"},
    {TipoDefCampo::IMPORTO, "", "#.00", ""},
    {TipoDefCampo::DATA, "20090706", "dd-mmm-yy", "06-Jul-09"},
    {TipoDefCampo::DATA, "20090706", "dddd dd-mm-yy", "Monday 06-07-09"},
    {TipoDefCampo::ORA, "032104555", "hh:mm:ss.zzz", "03:21:04.555"},
    {TipoDefCampo::ORA, "032104555", "", "03:21"},
    {TipoDefCampo::VEROFALSO, "1", "", "Yes"},
    {TipoDefCampo::VEROFALSO, "", "", ""},
    {TipoDefCampo::DATAORA, "2024-03-05T10:20:30", "dd", "2024-03-05T10:20:30"},
    {TipoDefCampo::MIME, kMimeHtml, "", "text/html"},
    {TipoDefCampo::HTML, kMimeHtml, "", "text/html"},
    {TipoDefCampo::MIME, "{\"a\":\"b\"}", "", ""},
    {TipoDefCampo::MIME, "not json", "", ""},
    {7, "abc", "", ""},
};
INSTANTIATE_TEST_SUITE_P(PerType, ValoreInTestoFormatoCases, ::testing::ValuesIn(kFormato),
                         korvel::NomiValori());

class XmlCases : public FixedInternationalSettings, public ::testing::WithParamInterface<ConvCase>
{};

// The XML text must be readable whatever the language or settings, so it is checked apart from the
// display text.
TEST_P(XmlCases, StoredValueGivesXmlText)
{
    const ConvCase &c = GetParam();
    EXPECT_EQ(TipoDefCampo(c.tipo).ValoreInTestoXml(U(c.testo)), U(c.atteso));
}

// True is written "1" and not "Yes", and a date has the order year, month, day. Mime content and
// the value of an unknown type, both empty on display, pass through here, so nothing is lost on
// export.
const ConvCase kXml[] = {
    {TipoDefCampo::DATA, "20040301", "2004-03-01"},
    {TipoDefCampo::ORA, "143015250", "14:30:15.250"},
    {TipoDefCampo::ORA, "", ""},
    {TipoDefCampo::IMPORTO, "-1234.5", "-1234.5"},
    {TipoDefCampo::VEROFALSO, "1", "1"},
    {TipoDefCampo::MIME, "{}", "{}"},
    {7, "abc", "abc"},
};
INSTANTIATE_TEST_SUITE_P(PerType, XmlCases, ::testing::ValuesIn(kXml),
                         korvel::NomiValori());

class InternoCases : public FixedInternationalSettings,
                     public ::testing::WithParamInterface<ConvCase>
{};

// Reads the fixed form used between programs, not what a user types, and so accepts less: the same
// text can give another value than in TestoInValore.
TEST_P(InternoCases, InternalTextGivesStoredValue)
{
    const ConvCase &c = GetParam();
    EXPECT_EQ(TipoDefCampo(c.tipo).TestoInternoInValore(U(c.testo)), U(c.atteso));
}

// Dates and times need their full width: "2004-3-1" and "8:30" give an empty value. A number is
// read up to the first character that does not fit, so "12.5abc" gives 12.5 and "1+2" gives 1, no
// formula being worked out. For true/false a text that is not empty counts as true, even "0",
// which a user types to mean false.
const ConvCase kInterno[] = {
    {TipoDefCampo::TESTO, "a\rb", "ab"},
    {TipoDefCampo::NUMERO, " 12.5abc", "12.5"},
    {TipoDefCampo::IMPORTO, "1+2", "1"},
    {TipoDefCampo::DATA, "2004-03-01", "20040301"},
    {TipoDefCampo::DATA, "2004-3-1", ""},
    {TipoDefCampo::ORA, "14:30:15.250", "143015250"},
    {TipoDefCampo::ORA, "8:30", ""},
    {TipoDefCampo::VEROFALSO, "0", "1"},
    {TipoDefCampo::VEROFALSO, "", ""},
    {TipoDefCampo::HTML, "<p>", "<p>"},
    {7, "abc", "abc"},
};
INSTANTIATE_TEST_SUITE_P(PerType, InternoCases, ::testing::ValuesIn(kInterno),
                         korvel::NomiValori());

// Import mixes the two readings: a time may be short, as when typed, so "8:30" is accepted where
// the internal reading gives nothing, while a date is taken in the form with the year first.
TEST_F(TipoDefCampoFixed, ImportReadsTimesAsTyped)
{
    const TipoDefCampo ora(TipoDefCampo::ORA);
    EXPECT_EQ(ora.TestoImportInValore(QStringLiteral("8:30")), QStringLiteral("083000000"));
    EXPECT_EQ(ora.TestoImportInValore(QStringLiteral("08:30:15.250")), QStringLiteral("083015250"));
    EXPECT_EQ(TipoDefCampo(TipoDefCampo::DATA).TestoImportInValore(QStringLiteral("2004-03-01")),
              QStringLiteral("20040301"));
}

// Holds both results of Valida: codice is what it returns and dopo what it leaves in the value.
struct ValidaCase
{
    int tipo;
    const char *valore;
    int codice;
    const char *dopo;
    // The last three members have defaults so that a table row can stop after dopo. An empty
    // minimum or maximum stands for no bound on that side.
    int decimali = 0;
    const char *min = "";
    const char *max = "";
};

std::ostream &operator<<(std::ostream &os, const ValidaCase &c)
{
    return os << "type " << c.tipo << " \"" << c.valore << "\" decimals " << c.decimali << " ["
              << c.min << ", " << c.max << ']';
}

class ValidaCases : public FixedInternationalSettings,
                    public ::testing::WithParamInterface<ValidaCase>
{};

TEST_P(ValidaCases, ValueGivesCodeAndNormalisedValue)
{
    const ValidaCase &c = GetParam();
    // The rounding and the bounds are part of the field type, so they must be in place before
    // Valida is called.
    TipoDefCampo tipo = Tipo(c.tipo, c.decimali);
    tipo.SetValoreMin(U(c.min));
    tipo.SetValoreMax(U(c.max));
    QString valore = U(c.valore);
    // The call comes before the comparison below because it changes valore.
    EXPECT_EQ(tipo.Valida(valore), c.codice);
    EXPECT_EQ(valore, U(c.dopo));
}

// The two sides of the size limit for a number without decimals: 28 digits are accepted, 29 are
// refused as above the maximum, or as below the minimum when negative.
const char k29Cifre[] = "12345678901234567890123456789";
const char k28Cifre[] = "1234567890123456789012345678";

// Rounding is half away from zero, so -12.345 gives -12.35, and a number that rounds to zero is
// emptied: 0.004 becomes 0.00 and then "". Bounds are inclusive, 20 passing with a maximum of 20.
// A refused value keeps its text, except Html and Mime, which are emptied. Hour 24 is valid only
// as exact midnight; one millisecond more gives code 8. A time of nothing but zeros is emptied, a
// date of zeros is not. An unknown type is refused with code 1 only if it has content.
const ValidaCase kValida[] = {
    {TipoDefCampo::NUMERO, "", 0, ""},
    {TipoDefCampo::NUMERO, "0.00", 0, ""},
    {TipoDefCampo::IMPORTO, "0.004", 0, "", 2},
    {TipoDefCampo::IMPORTO, "12.345", 0, "12.35", 2},
    {TipoDefCampo::IMPORTO, "-12.345", 0, "-12.35", 2},
    {TipoDefCampo::IMPORTO, "12", 0, "12.00", 2},
    {TipoDefCampo::NUMERO, "1E3", 0, "1000"},
    {TipoDefCampo::NUMERO, "0.0000001", 0, "0.00000010", 8},
    {TipoDefCampo::NUMERO, "9.5", 4, "9.5", 0, "10", "20"},
    {TipoDefCampo::NUMERO, "20.01", 5, "20.01", 0, "10", "20"},
    {TipoDefCampo::NUMERO, "20", 0, "20", 0, "10", "20"},
    {TipoDefCampo::NUMERO, "-5", 0, "-5", 0, "-10", ""},
    {TipoDefCampo::NUMERO, "-11", 4, "-11", 0, "-10", ""},
    {TipoDefCampo::NUMERO, k28Cifre, 0, k28Cifre},
    {TipoDefCampo::NUMERO, k29Cifre, 5, k29Cifre},
    {TipoDefCampo::NUMERO, "-1234567890123456789012345678", 0, "-1234567890123456789012345678"},
    {TipoDefCampo::NUMERO, "-12345678901234567890123456789", 4, "-12345678901234567890123456789"},
    {TipoDefCampo::IMPORTO, "123456789012345678901234.5", 0, "123456789012345678901234.50", 2},
    {TipoDefCampo::IMPORTO, "1234567890123456789012345.5", 5, "1234567890123456789012345.5", 2},
    {TipoDefCampo::NUMERO, "1E40", 5, "1E40"},
    {TipoDefCampo::NUMERO, "-1E40", 4, "-1E40"},
    {TipoDefCampo::NUMERO, "abc", 7, "abc"},
    {TipoDefCampo::NUMERO, "Infinity", 7, "Infinity"},
    {TipoDefCampo::TESTO, "abc", 0, "abc"},
    {TipoDefCampo::TESTO, "c", 0, "c", 0, "b", "d"},
    {TipoDefCampo::TESTO, "a", 4, "a", 0, "b", "d"},
    {TipoDefCampo::TESTO, "e", 5, "e", 0, "b", "d"},
    {TipoDefCampo::TESTO, "B", 4, "B", 0, "a", ""}, // character codes: upper case sorts first
    {TipoDefCampo::DATA, "20040301", 0, "20040301"},
    {TipoDefCampo::DATA, "20040229", 0, "20040229"},
    {TipoDefCampo::DATA, "20030229", 6, "20030229"},
    {TipoDefCampo::DATA, "2004a301", 6, "2004a301"},
    {TipoDefCampo::DATA, "00000000", 0, "00000000"}, // no date: valid, and left as it is
    {TipoDefCampo::ORA, "240000000", 0, "240000000"},
    {TipoDefCampo::ORA, "240001000", 8, "240001000"},
    {TipoDefCampo::ORA, "240000001", 8, "240000001"},
    {TipoDefCampo::ORA, "250000000", 8, "250000000"},
    {TipoDefCampo::ORA, "126000000", 8, "126000000"},
    {TipoDefCampo::ORA, "125960000", 8, "125960000"},
    {TipoDefCampo::ORA, "235959999", 0, "235959999"},
    {TipoDefCampo::ORA, "000000000", 0, ""},
    {TipoDefCampo::VEROFALSO, "0", 0, ""},
    {TipoDefCampo::VEROFALSO, "00", 0, ""},
    {TipoDefCampo::VEROFALSO, " 000 ", 0, ""},
    {TipoDefCampo::VEROFALSO, "10", 0, "1"},
    {TipoDefCampo::VEROFALSO, "x", 0, "1"},
    {TipoDefCampo::DATAORA, "2024-03-05T10:20:30", 0, "2024-03-05T10:20:30"},
    {TipoDefCampo::DATAORA, "2024-13-05T10:20:30", 6, "2024-13-05T10:20:30"},
    {TipoDefCampo::HTML, "{\"a\":\"b\"}", 0, "{\"a\":\"b\"}"},
    {TipoDefCampo::MIME, "{", 3, ""},
    {TipoDefCampo::HTML, "<b>", 3, ""},
    {7, "abc", 1, "abc"},
    {23, "", 0, ""},
};
INSTANTIATE_TEST_SUITE_P(PerType, ValidaCases, ::testing::ValuesIn(kValida),
                         korvel::NomiValori());

// Texts near the edge of the stored form: the shortcut gives what the
// decimal arithmetic gives, code and value, for every rule.
TEST_F(TipoDefCampoFixed, NumberShortcutAnswersAsTheArithmetic)
{
    // The texts vary what a quick look at the characters could misjudge: missing or surplus
    // decimals, leading zeros, a zero with a minus sign, a lone sign or point, blanks, an
    // exponent, and 15 against 16 whole digits. The last begins with an Arabic-Indic one, which
    // QChar::isDigit accepts though it does not lie between '0' and '9'.
    const char *testi[] = {"1.00", "0.05", "0.00", "-0.05", "-0.00", "00.05", "01.50", "10.5",
                           "10.50", "10.500", "10", "0", "-7", "-", ".50", "5.", "1.2.3",
                           "+1.00", " 1.00", "1.00 ", "1,00", "1e2", "123456789012345.12",
                           "1234567890123456.12", "999999999999999.99999", "0.00001", "0.10000",
                           "\u0661.00"};
    // Two types, seven precisions and bounds on or off make 28 rules for each text. The precisions
    // go beyond those of most texts, so padding is covered as well as rounding.
    for (const int tipoCampo : {TipoDefCampo::NUMERO, TipoDefCampo::IMPORTO})
        for (int decimali = 0; decimali <= 6; ++decimali)
            for (const bool limiti : {false, true})
                for (const char *t : testi) {
                    // Built anew for each text, so no bounds are left over from the pass that sets
                    // them.
                    TipoDefCampo tipo = Tipo(tipoCampo, decimali);
                    if (limiti) {
                        // With bounds of 2 and 100 the list has texts on both sides and inside:
                        // 1.00 is too small, 10.5 fits, the long numbers are too large.
                        tipo.SetValoreMin(QStringLiteral("2"));
                        tipo.SetValoreMax(QStringLiteral("100"));
                    }
                    // Two copies, because each call to Valida may rewrite its own.
                    QString breve = U(t), completo = U(t);
                    const int codice = tipo.Valida(breve);
                    // The flag is global and sends Valida down the full arithmetic. It has to be
                    // false again before the next pass, or the first call there would take the
                    // full road too and the test would compare the arithmetic with itself.
                    StradePrecedenti::attive = true;
                    const int codiceCompleto = tipo.Valida(completo);
                    StradePrecedenti::attive = false;
                    EXPECT_EQ(codice, codiceCompleto)
                        << t << " decimals " << decimali << " bounds " << limiti;
                    EXPECT_EQ(breve, completo) << t << " decimals " << decimali;
                }
}

// One field type is changed step by step, so each part of the test builds on the members set
// before it.
TEST_F(TipoDefCampoFixed, TextValidationCutsUppercasesAndSkipsShortValues)
{
    TipoDefCampo testo(TipoDefCampo::TESTO);
    // A text that is too long is cut and accepted with code 0, not refused.
    testo.lunghezzaMax = 3;
    QString valore = QStringLiteral("abcdef");
    EXPECT_EQ(testo.Valida(valore), 0);
    EXPECT_EQ(valore, QStringLiteral("abc"));

    // The length limit of 3 still holds, so this checks the cut and the upper case together.
    testo.maiuscolo = true;
    valore = QStringLiteral("abcdef");
    EXPECT_EQ(testo.Valida(valore), 0);
    EXPECT_EQ(valore, QStringLiteral("ABC"));

    // Shorter than the minimum check length: accepted as it is, outside the bounds.
    testo.lunghezzaMax = 0;
    // The bounds m to n exclude both "abc" and "abcd". Only the second is compared with them, as
    // it reaches the minimum length of 4.
    testo.lunghezzaMinima = 4;
    testo.SetValoreMin(QStringLiteral("m"));
    testo.SetValoreMax(QStringLiteral("n"));
    valore = QStringLiteral("abc");
    EXPECT_EQ(testo.Valida(valore), 0);
    EXPECT_EQ(valore, QStringLiteral("abc"));
    // Four characters also show that a maximum length of 0 means no limit: the text comes back
    // whole.
    valore = QStringLiteral("abcd");
    EXPECT_EQ(testo.Valida(valore), TipoDefCampo::INFERIORE_MIN);
    EXPECT_EQ(valore, QStringLiteral("abcd"));
}

TEST(TipoDefCampo, DefaultsByType)
{
    // Type numbers are written out, so a changed constant in the class would show up here.
    const struct
    {
        int tipo;
        int lunghezza;
    } casi[] = {{0, 1024}, {1, 256}, {2, 256}, {3, 256}, {4, 0}, {5, 5}, {6, 0}, {22, 0}, {24, 0}};
    for (const auto &c : casi) {
        const TipoDefCampo t(c.tipo);
        EXPECT_EQ(t.tipo, c.tipo);
        EXPECT_EQ(t.lunghezzaMax, c.lunghezza) << c.tipo;
        EXPECT_EQ(t.lunghezzaMinima, 0);
        // Zero decimals, half up, is also what the helper Tipo sets when no decimals are given, so
        // it changes nothing for those cases.
        EXPECT_EQ(t.arrotondamento, CArrotonda(0, CArrotonda::ARROT_HALF_UP));
        EXPECT_FALSE(t.maiuscolo);
        EXPECT_EQ(t.opzioni, 0u);
        EXPECT_TRUE(t.valoreMin.isEmpty() && t.valoreMax.isEmpty());
    }
}

TEST(TipoDefCampo, ErrorTextsByCode)
{
    // Code 3 and the codes outside 1 to 9 share one general text. Code 0 is among them although it
    // means a valid value, so a caller has to test the code before asking for a text.
    const struct
    {
        int codice;
        const char *chiave;
    } casi[] = {
        {1, "ERR_SCONOSCIUTOCAMPODATI"},
        {2, "ERR_LOCKCOL"},
        {3, "ERR_SCONOSCIUTO"},
        {4, "ERR_INFERIOREMIN"},
        {5, "ERR_SUPERIOREMAX"},
        {6, "ERR_DATAINESATTA"},
        {7, "ERR_VALNUMERICO"},
        {8, "ERR_ORAINESATTA"},
        {9, "ERR_MAXLUNCAMPO"},
        {0, "ERR_SCONOSCIUTO"},
        {10, "ERR_SCONOSCIUTO"},
        {-1, "ERR_SCONOSCIUTO"},
    };
    for (const auto &c : casi)
        EXPECT_STREQ(TipoDefCampo::GetTestoErrore(c.codice).GetKey(), c.chiave) << c.codice;
    EXPECT_EQ(TipoDefCampo::GetTestoErrore(8).GetTextProgramma(), QStringLiteral("Invalid time"));
}

TEST(TipoDefCampo, TypeLabelsAndTextualTypes)
{
    // Only text, Html and Mime count as textual. An unknown number such as 7 has an empty label
    // and is reported as not textual.
    const struct
    {
        int tipo;
        const char *nome;
        bool nonTestuale;
    } casi[] = {
        {0, "Text", false},
        {1, "Number", true},
        {2, "Amount", true},
        {3, "Date", true},
        {4, "Time", true},
        {5, "True/False", true},
        {6, "", true},
        {22, "Html", false},
        {24, "Mime", false},
        {7, "", true},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(TipoDefCampo::GetNomeTipo(c.tipo), U(c.nome)) << c.tipo;
        EXPECT_EQ(TipoDefCampo(c.tipo).IsNonTestuale(), c.nonTestuale) << c.tipo;
    }
}

// Translates "Yes" and "No" of the field type context into German.
class TraduttoreSiNo : public QTranslator
{
public:
    // A null QString is how a QTranslator says it has no translation, so other contexts and other
    // words are left untranslated.
    QString translate(const char *context,
                      const char *source,
                      const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "TipoDefCampo") != 0)
            return QString();
        if (qstrcmp(source, "Yes") == 0)
            return QStringLiteral("Ja");
        if (qstrcmp(source, "No") == 0)
            return QStringLiteral("Nein");
        return QString();
    }
};

// The words for true and false belong to the language module passed in, both when they are shown
// and when a typed text is read.
TEST(TipoDefCampo, TrueFalseTextsFollowTheLanguageModule)
{
    const LangModule tedesco(new TraduttoreSiNo, QStringLiteral("test.de.qm"));
    const TipoDefCampo sino(TipoDefCampo::VEROFALSO);
    EXPECT_EQ(TipoDefCampo::TestoSiNo(true, &tedesco), QStringLiteral("Ja"));
    EXPECT_EQ(TipoDefCampo::TestoSiNo(false, &tedesco), QStringLiteral("Nein"));
    // Without a module the text is the untranslated word.
    EXPECT_EQ(TipoDefCampo::TestoSiNo(false), QStringLiteral("No"));
    EXPECT_EQ(sino.TestoInValore(QStringLiteral("nein"), &tedesco), QString());
    // In German the word for false is "Nein", so "no" is just some other text and counts as true,
    // whereas without the module it gives an empty value.
    EXPECT_EQ(sino.TestoInValore(QStringLiteral("no"), &tedesco), QStringLiteral("1"));
    EXPECT_EQ(sino.ValoreInTesto(QStringLiteral("1"), &tedesco), QStringLiteral("Ja"));
    EXPECT_EQ(sino.ValoreInTestoFormato(QStringLiteral("1"), QString(), &tedesco),
              QStringLiteral("Ja"));
}

} // namespace
