/*
 * Checks amounts kept as an integer with a count of decimals, and the sums built from them,
 * against CDecimal as the reference. A text is read strictly into an amount, amounts are added to
 * or subtracted from a sum, and the sum is printed or turned back into a decimal. Validity travels
 * the same way: a refused text spoils the sum that takes it, and a spoiled sum spoils the one it
 * is joined to. Callers therefore have to ask for validity before they use a result. The last
 * tests compare the journal's compact row values, amounts among them, with the texts of its rows.
 */
#include "korapp/contbase/importofisso.h"

#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/selection/accountingcalctestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using J = JournalTransactions;

// The mantissa is the number without its point, and the decimals say where the point was: "-12.50"
// is -1250 with 2, so trailing zeros are kept. Both are compared only for texts that are valid.
struct LetturaCase
{
    const char *nome;
    const char *testo;
    bool valido;
    qint64 mantissa;
    int decimali;
};

// The limits count digits, not size. Nineteen digits are refused although 1234567890123456789
// would still fit a qint64, and "0.1234567890" is refused for its tenth decimal although that is a
// zero. The empty text is valid and reads as zero, while a blank before a digit is refused.
const LetturaCase kLetture[] = {
    {"empty_is_zero", "", true, 0, 0},
    {"zero", "0", true, 0, 0},
    {"negative_zero", "-0.00", true, 0, 2},
    {"integer", "1234", true, 1234, 0},
    {"two_decimals", "-12.50", true, -1250, 2},
    {"nine_decimals", "0.123456789", true, 123456789, 9},
    {"eighteen_digits", "123456789012.345678", true, 123456789012345678, 6},
    {"ten_decimals", "0.1234567890", false, 0, 0},
    {"nineteen_digits", "1234567890123456789", false, 0, 0},
    {"leading_zero", "012.5", false, 0, 0},
    {"plus_sign", "+5", false, 0, 0},
    {"exponent", "1E+3", false, 0, 0},
    {"no_integer_digit", ".5", false, 0, 0},
    {"no_decimal_digit", "5.", false, 0, 0},
    {"comma", "12,5", false, 0, 0},
    {"blank", " 5", false, 0, 0},
    {"minus_alone", "-", false, 0, 0},
};

class ImportoFissoLeggi : public ::testing::TestWithParam<LetturaCase>
{};

TEST_P(ImportoFissoLeggi, plain_texts_only)
{
    const LetturaCase &c = GetParam();
    const ImportoFisso importo = ImportoFisso::Leggi(QString::fromLatin1(c.testo));
    EXPECT_EQ(importo.valido, c.valido);
    if (!c.valido)
        return;
    EXPECT_EQ(importo.mantissa, c.mantissa);
    EXPECT_EQ(importo.decimali, c.decimali);
    EXPECT_EQ(importo.Segno(), CDecimal(QString::fromLatin1(c.testo)).GetSign());
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ImportoFissoLeggi,
                         ::testing::ValuesIn(kLetture),
                         korvel::NomiCasi(&LetturaCase::nome));

// Equality follows the text and not the value, so 5, 5.0 and 5.00 all differ. The empty text and
// "0" differ as well, although both read as mantissa 0 with 0 decimals; a comparison of these two
// members alone would not pass.
TEST(ImportoFissoLeggi, equal_exactly_when_the_texts_are)
{
    const char *testi[] = {"", "0", "-0", "0.0", "5", "5.0", "5.00", "-5", "50", "0.5"};
    for (const char *a : testi) {
        for (const char *b : testi) {
            const bool uguali = ImportoFisso::Leggi(QString::fromLatin1(a))
                                == ImportoFisso::Leggi(QString::fromLatin1(b));
            EXPECT_EQ(uguali, QLatin1String(a) == QLatin1String(b)) << a << " " << b;
        }
    }
}

struct SommaCase
{
    const char *nome;
    std::vector<const char *> addendi;
    int decimali;
    int modo;
};

// The sums need no more decimals than their rule prints, so the rounding applied to the reference
// drops nothing: the first case gives 69.55 under two decimals. The large negative case sums to
// -1999999999999999998.25, which in hundredths is about -2·10^20 and no longer fits 64 bits.
const SommaCase kSomme[] = {
    {"two_decimals", {"100.00", "-30.5", "0.05", "-0.00"}, 2, CArrotonda::ARROT_HALF_EVEN},
    {"to_zero", {"12.34", "-12.34"}, 2, CArrotonda::ARROT_HALF_UP},
    {"negative", {"-0.01", "-0.02"}, 2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4},
    {"no_decimals", {"7", "-12", "1000000"}, 0, CArrotonda::ARROT_HALF_UP},
    {"rule_outside_range_prints_integers", {"7", "8"}, 40, CArrotonda::ARROT_HALF_EVEN},
    {"six_decimals_small", {"0.000001", "0.000002"}, 6, CArrotonda::ARROT_HALF_EVEN},
    {"large", {"999999999999999999", "999999999999999999", "0.5"}, 1, CArrotonda::ARROT_HALF_UP},
    {"large_negative_beyond_64_bits",
     {"-999999999999999999", "-999999999999999999", "-0.25"},
     2,
     CArrotonda::ARROT_HALF_UP},
    {"empty_texts", {"", "", "3"}, 2, CArrotonda::ARROT_HALF_EVEN},
};

class SommaFissaTesto : public ::testing::TestWithParam<SommaCase>
{};

// The fixed sum prints and reads back as CDecimal's sum of the same texts.
TEST_P(SommaFissaTesto, as_cdecimal_prints_it)
{
    const SommaCase &c = GetParam();
    const CArrotonda regola(c.decimali, c.modo);
    SommaFissa somma;
    CDecimal atteso;
    for (const char *testo : c.addendi) {
        somma.Aggiungi(ImportoFisso::Leggi(QString::fromLatin1(testo)));
        atteso += CDecimal(QString::fromLatin1(testo));
    }
    ASSERT_TRUE(somma.IsValida());
    EXPECT_TRUE(somma.Decimale() == atteso);
    EXPECT_EQ(somma.Segno(), atteso.GetSign());
    // The rule is first turned into a number of decimals the sum can print; a negative answer
    // means it has none. Then the sum must fit that number. Both checks come before the text is
    // asked for.
    const int decimali = ImportoFisso::DecimaliStampabili(regola);
    ASSERT_GE(decimali, 0);
    ASSERT_TRUE(somma.HaAlPiuDecimali(decimali));
    EXPECT_EQ(somma.Testo(decimali), atteso.Arrotonda(regola).GetAsQString(regola));
    // Summed in two parts, then joined: the same sum.
    SommaFissa prima;
    SommaFissa seconda;
    // With three addends the first part takes one and the second takes two, since 3 / 2 is 1.
    for (size_t i = 0; i < c.addendi.size(); ++i)
        (i < c.addendi.size() / 2 ? prima : seconda)
            .Aggiungi(ImportoFisso::Leggi(QString::fromLatin1(c.addendi[i])));
    prima.Aggiungi(seconda);
    ASSERT_TRUE(prima.IsValida());
    EXPECT_TRUE(prima.Decimale() == atteso);
    EXPECT_EQ(prima.Testo(decimali), somma.Testo(decimali));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         SommaFissaTesto,
                         ::testing::ValuesIn(kSomme),
                         korvel::NomiCasi(&SommaCase::nome));

// One unreadable text is enough, whether added or subtracted, and the readable 1.5 before it does
// not save the sum.
TEST(SommaFissaTesto, not_valid_after_a_text_it_cannot_read)
{
    SommaFissa somma;
    somma.Aggiungi(ImportoFisso::Leggi(QStringLiteral("1.5")));
    somma.Sottrai(ImportoFisso::Leggi(QStringLiteral("1e2")));
    EXPECT_FALSE(somma.IsValida());
    // Twelve decimals are more than the nine an amount can carry, and the answer is no even for a
    // sum that holds nothing.
    EXPECT_FALSE(SommaFissa().HaAlPiuDecimali(12));
    EXPECT_EQ(ImportoFisso::DecimaliStampabili(CArrotonda(7, 0)), -1);
}

// Parts that each stay within the exact bound can pass it together, also
// when their amounts cancel out; a part that is not valid spoils the join.
TEST(SommaFissaTesto, joined_parts_keep_the_bound_of_every_amount)
{
    const ImportoFisso grande = ImportoFisso::Leggi(QStringLiteral("999999999999999999"));
    SommaFissa positivi;
    SommaFissa negativi;
    // Each part just under 10^33 units of 10^-9.
    for (int i = 0; i < 600000; ++i) {
        positivi.Aggiungi(grande);
        negativi.Sottrai(grande);
    }
    ASSERT_TRUE(positivi.IsValida());
    ASSERT_TRUE(negativi.IsValida());
    SommaFissa unita = positivi;
    unita.Aggiungi(negativi);
    // The net sum is zero, yet the joined sum is not valid. What counts is the total size of the
    // amounts that went in, so a join has to add up what both parts have used of the bound.
    EXPECT_EQ(unita.Segno(), 0);
    EXPECT_FALSE(unita.IsValida());

    SommaFissa rotta;
    rotta.Aggiungi(ImportoFisso::Leggi(QStringLiteral("1e2")));
    SommaFissa buona;
    buona.Aggiungi(ImportoFisso::Leggi(QStringLiteral("1.5")));
    buona.Aggiungi(rotta);
    EXPECT_FALSE(buona.IsValida());
}

// The journal's compact values agree with its rows.
TEST(JournalDatiRighe, read_as_the_rows_read)
{
    accountingcalctest::Documento doc;
    const auto journal = doc.JournalCondiviso();
    const RigaList &righe = journal->GetRighe();
    ASSERT_GT(righe.Count(), 0);
    // The compact values lie beside the rows, one for each at the same index. The loop reads both
    // with one counter, so the test stops here if the sizes differ.
    ASSERT_EQ(journal->GetDatiRighe().size(), size_t(righe.Count()));
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const J::DatiRiga &d = journal->GetDatiRighe()[size_t(i)];
        const QString &data = riga.CampoDatiGetRef(J::J_DATE);
        EXPECT_EQ(d.data, data.isEmpty() ? -1 : data.toInt()) << i;
        EXPECT_EQ(d.operazione, riga.CampoDatiGetInt(J::J_OPERATION_TYPE)) << i;
        EXPECT_EQ(d.origine, riga.CampoDatiGetInt(J::J_ORIGIN_TYPE)) << i;
        // Type, file and currency are kept as positions in a list of texts shared by the whole
        // journal. A text that is not in that list has the position -1, as checked at the end.
        EXPECT_EQ(journal->GetTestiDati().at(d.tipoConto), riga.CampoDatiGetRef(J::J_ACCOUNT_TYPE));
        EXPECT_EQ(journal->GetTestiDati().at(d.file), riga.CampoDatiGetRef(J::J_ORIGIN_FILE));
        EXPECT_EQ(journal->GetTestiDati().at(d.divisa),
                  riga.CampoDatiGetRef(J::J_ACCOUNT_CURRENCY));
        EXPECT_TRUE(d.importo == ImportoFisso::Leggi(riga.CampoDatiGetRef(J::J_AMOUNT))) << i;
    }
    EXPECT_EQ(journal->IndiceTestoDati(QStringLiteral("no such text")), -1);
}

// A date becomes the number its eight digits spell, so numbers sort as the dates do, and leading
// zeros vanish: "00010101" is 10101. "2017-3-1" also has eight characters and still gives -1, so
// the length alone is not the test.
TEST(JournalDatiRighe, date_numbers)
{
    EXPECT_EQ(J::DataNumero(QStringLiteral("20170315")), 20170315);
    EXPECT_EQ(J::DataNumero(QStringLiteral("00010101")), 10101);
    EXPECT_EQ(J::DataNumero(QStringLiteral("2017031")), -1);
    EXPECT_EQ(J::DataNumero(QStringLiteral("2017-3-1")), -1);
    EXPECT_EQ(J::DataNumero(QString()), -1);
}

} // namespace
