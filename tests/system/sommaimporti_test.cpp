/*
 * Checks that SommaImporti, which sums amounts given as text, ends with exactly the decimal that
 * CDecimal reaches by adding and subtracting the same texts one at a time. One list of steps is
 * replayed on both roads and the results are compared byte by byte, first on chosen cases and then
 * on random series. The remaining tests cover what such sums can rest on: the conversion of a
 * CDecimal to integer units with a count of decimals and back, and LetturaImporto, a reading of a
 * text that can be used again in place of parsing it.
 */
#include "system/sommaimporti.h"

#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Same sign, digits and exponent: the same bytes of the decimal128.
::testing::AssertionResult Identici(const CDecimal &atteso, const CDecimal &ottenuto)
{
    // Comparing by value would be too weak: 1.5 and 1.50 are equal numbers with different
    // exponents, and a zero equals its negative.
    if (std::memcmp(&atteso, &ottenuto, sizeof(CDecimal)) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << atteso.GetAsQString(true).toStdString()
                                         << ", got " << ottenuto.GetAsQString(true).toStdString();
}

struct Passo
{
    char operazione; // '+', '-' or '0' (adding CDecimal())
    QString testo;
};

// The step-by-step road the sum stands for.
CDecimal UnoAUno(CDecimal valore, const std::vector<Passo> &passi)
{
    // The '0' step must really add. Even a zero can change the bytes: 1E+2 plus a zero of exponent
    // 0 becomes 100, and a negative zero can lose its sign.
    for (const Passo &p : passi) {
        if (p.operazione == '+')
            valore.ImportoAddiziona(p.testo);
        else if (p.operazione == '-')
            valore.ImportoSottrai(p.testo);
        else
            valore += CDecimal();
    }
    return valore;
}

// The sum is taken by value, so the steps work on a copy and the caller can pass a const one.
CDecimal Sommati(SommaImporti somma, const std::vector<Passo> &passi)
{
    for (const Passo &p : passi) {
        if (p.operazione == '+')
            somma.Aggiungi(p.testo);
        else if (p.operazione == '-')
            somma.Sottrai(p.testo);
        else
            somma.AggiungiZero();
    }
    return somma.Valore();
}

} // namespace

TEST(SommaImporti, CasesGiveTheStepwiseValueAndExponent)
{
    struct Caso
    {
        const char *nome;
        const char *inizio; // nullptr: the CDecimal zero
        std::vector<Passo> passi;
    };
    const QString grande = QStringLiteral("99999999999999999"); // 17 digits
    // Each case aims at one rule of the stepwise result. In the second, 100.00 - 0.5 + 3 runs
    // through 99.50 to 102.50, keeping two decimals throughout; in the third, 12.50 - 12.50 must
    // leave 0.00, not 0.
    const std::vector<Caso> casi = {
        {"nothing", nullptr, {}},
        {"exponent of the sum is the smallest",
         nullptr,
         {{'+', "100.00"}, {'-', "0.5"}, {'+', "3"}}},
        {"back to zero keeps the exponent", nullptr, {{'+', "12.50"}, {'-', "12.50"}}},
        {"a negative zero text", nullptr, {{'+', "-0.00"}}},
        {"a negative zero subtracted", nullptr, {{'-', "-0.000"}, {'0', ""}}},
        {"empty texts do nothing", nullptr, {{'+', ""}, {'-', ""}, {'+', "7.1"}}},
        {"zero of exponent 0", nullptr, {{'0', ""}, {'+', "1.25"}, {'0', ""}}},
        {"leading zeros", nullptr, {{'+', "-0012.50"}, {'+', "0001"}}},
        {"point at the end is not plain", nullptr, {{'+', "5."}, {'+', "1.10"}}},
        {"point at the start is not plain", nullptr, {{'+', ".5"}, {'-', "2"}}},
        {"scientific text", nullptr, {{'+', "1.5"}, {'+', "1E+3"}, {'+', "2.25"}}},
        {"not a number", nullptr, {{'+', "1.5"}, {'+', "abc"}, {'+', "2"}}},
        {"a lone minus", nullptr, {{'+', "-"}}},
        {"seventeen digits", nullptr, {{'+', grande}, {'-', grande}, {'-', grande}}},
        {"beyond seventeen digits", nullptr, {{'+', grande}, {'+', grande}, {'+', "0.01"}}},
        {"eighteen digits", nullptr, {{'+', "123456789012345678"}, {'+', "1.5"}}},
        {"many decimals then a big one",
         nullptr,
         {{'+', "0.00000000000000001"}, {'+', "1000"}, {'-', "0.00000000000000001"}}},
        {"from a value", "250.5", {{'+', "10.125"}, {'-', "260.625"}}},
        {"from a value with a positive exponent", "1E+2", {{'+', "5"}}},
        {"from NaN", "x", {{'+', "1"}}},
    };
    // A negative zero, as a product can leave it.
    const CDecimal menoZero = CDecimal(-1) * CDecimal(QStringLiteral("0.00"));
    // The empty list matters too: with no step made, the negative zero must come out with its sign
    // and exponent untouched.
    for (const auto &passi :
         std::vector<std::vector<Passo>>{{{'+', "0.0"}}, {{'-', "0.000"}}, {}}) {
        SCOPED_TRACE("from a negative zero");
        EXPECT_TRUE(Identici(UnoAUno(menoZero, passi), Sommati(SommaImporti(menoZero), passi)));
    }
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const CDecimal inizio =
            caso.inizio ? CDecimal(QString::fromLatin1(caso.inizio)) : CDecimal();
        // A null start uses the default constructors on both roads, so the sum's two ways of being
        // built are both covered.
        const SommaImporti somma = caso.inizio ? SommaImporti(inizio) : SommaImporti();
        EXPECT_TRUE(Identici(UnoAUno(inizio, caso.passi), Sommati(somma, caso.passi)));
    }
}

TEST(SommaImporti, RandomAmountsGiveTheStepwiseBytes)
{
    // The seed is fixed, so a failing series number names the same steps on every run.
    std::mt19937 caso(20261217);
    const QStringList strani = {"", "5.", ".5", "-0", "-0.00", "1E+2", "12,5", "+3", "-", "0"};
    auto testo = [&]() -> QString {
        // One draw in twenty picks an odd form and one in twenty allows up to 19 digits, enough to
        // go past seventeen; the others have 1 to 9.
        const int tipo = int(caso() % 20);
        if (tipo == 0)
            return strani[int(caso() % strani.size())];
        const int cifre = 1 + int(caso() % (tipo == 1 ? 19 : 9));
        QString t;
        for (int i = 0; i < cifre; ++i)
            t += QChar('0' + int(caso() % 10));
        // The remainder stays below the digit count, so the point never comes first: 123456 with
        // two decimals becomes 1234.56. Points at either end come only from the odd forms.
        const int decimali = int(caso() % 4) == 0 ? 0 : int(caso() % std::min(cifre, 6));
        if (decimali > 0 && decimali < cifre)
            t.insert(cifre - decimali, QLatin1Char('.'));
        if (caso() % 3 == 0)
            t.prepend(QLatin1Char('-'));
        return t;
    };
    for (int serie = 0; serie < 2000; ++serie) {
        std::vector<Passo> passi;
        const int n = 1 + int(caso() % 12);
        for (int i = 0; i < n; ++i) {
            const int op = int(caso() % 9);
            // Of the nine values, 0 adds a zero, the four odd ones add and the four even ones
            // subtract. A text is drawn even for the zero step, which ignores it.
            passi.push_back({op == 0 ? '0' : op % 2 ? '+' : '-', testo()});
        }
        const CDecimal inizio = serie % 3 == 0 ? CDecimal() : CDecimal(testo());
        const CDecimal atteso = UnoAUno(inizio, passi);
        const CDecimal ottenuto =
            Sommati(serie % 3 == 0 ? SommaImporti() : SommaImporti(inizio), passi);
        ASSERT_TRUE(Identici(atteso, ottenuto)) << "series " << serie;
    }
}

TEST(SommaImporti, UnitsRoundTripKeepTheExponent)
{
    // For -12.340 the units are -12340 with 3 decimals; the count has to keep the final zero, or
    // the rebuilt bytes would differ.
    for (const char *t :
         {"0", "0.00", "-12.340", "99999999999999999", "-0.00000000000000001", "7"}) {
        SCOPED_TRACE(t);
        const CDecimal d(QString::fromLatin1(t));
        qint64 unita = 0;
        int decimali = 0;
        ASSERT_TRUE(d.LeggiUnita(unita, decimali));
        EXPECT_TRUE(Identici(d, CDecimal::DaUnita(unita, decimali)));
    }
    qint64 unita = 0;
    int decimali = 0;
    // These have no units: a positive exponent, eighteen digits, a zero whose minus sign an
    // integer cannot hold, and a NaN.
    EXPECT_FALSE(CDecimal(QStringLiteral("1E+2")).LeggiUnita(unita, decimali));
    EXPECT_FALSE(CDecimal(QStringLiteral("123456789012345678")).LeggiUnita(unita, decimali));
    EXPECT_FALSE((CDecimal(-1) * CDecimal(QStringLiteral("0.0"))).LeggiUnita(unita, decimali));
    EXPECT_FALSE(CDecimal(QStringLiteral("x")).LeggiUnita(unita, decimali));
}

// A text read once answers as the readers of the text itself: its sign, its
// sums from a start in units or in decimals, and its units at each rule's
// decimals; any other form reads as not plain, for them to read it.
TEST(LetturaImporto, PlainTextsReadAsTheTextReadersDo)
{
    struct Caso
    {
        const char *testo;
        bool semplice;
    };
    const std::vector<Caso> casi = {
        {"0", true},
        {"-0", true},
        {"0.00", true},
        {"-0.000", true},
        {"7", true},
        {"-12.34", true},
        {"1234.5", true},
        {"00012.3400", true},
        {"-0.00000001", true},
        {"99999999999999999", true},
        {"-9999999999999999.9", true},
        {"123456789012345678", false},
        {"1234567890123456.78", false},
        {"", false},
        {"-", false},
        {"5.", false},
        {".5", false},
        {"-.5", false},
        {"1.2.3", false},
        {"1e5", false},
        {" 1", false},
        {"1 ", false},
        {"--1", false},
        {"+1", false},
        {"12a", false},
        {"1,5", false},
    };
    for (const Caso &caso : casi) {
        const QString testo = QString::fromLatin1(caso.testo);
        SCOPED_TRACE(caso.testo);
        const LetturaImporto letta = LetturaImporto::Di(testo);
        ASSERT_EQ(letta.IsSemplice(), caso.semplice);
        if (!letta.IsSemplice())
            continue;
        EXPECT_EQ(letta.Segno(), CStringNumero::ImportoGetSign(testo));
        const LetturaImporto assoluta = letta.Assoluta();
        EXPECT_EQ(assoluta.Segno(), letta.Segno() == 0 ? 0 : 1);
        // 0 and -3.5 can start as units, while 1E+3 has a positive exponent and makes the sum go
        // on in decimals.
        for (const char *inizio : {"0", "-3.5", "1E+3"}) {
            const CDecimal partenza{QString::fromLatin1(inizio)};
            SommaImporti diretta(partenza);
            SommaImporti letto(partenza);
            diretta.Aggiungi(testo);
            letto.Aggiungi(testo, letta);
            EXPECT_TRUE(Identici(diretta.Valore(), letto.Valore())) << "from " << inizio;
            // Taking the text away again returns to the starting value, but not always to its
            // exponent. From -3.5 with 1234.5 the sum goes to 1231.0, back to -3.5, then to -4.0.
            diretta.Sottrai(testo);
            letto.Sottrai(testo, letta);
            diretta.Sottrai(QStringLiteral("0.5"));
            letto.Sottrai(QStringLiteral("0.5"), LetturaImporto::Di(QStringLiteral("0.5")));
            EXPECT_TRUE(Identici(diretta.Valore(), letto.Valore())) << "from " << inizio;
        }
        // Units only for a rule with at least the text's decimals and while
        // the padded digits fit, each the very number of the text.
        const int punto = testo.indexOf(QLatin1Char('.'));
        const int decimali = punto < 0 ? 0 : testo.size() - punto - 1;
        // Digits are counted without sign and point, leading zeros included: -12.34 has 4 digits
        // and 2 decimals.
        const int cifre = testo.size() - (testo.startsWith(QLatin1Char('-')) ? 1 : 0) - (punto < 0 ? 0 : 1);
        for (int d = 0; d <= 12; ++d) {
            qint64 unita = 0;
            // Each decimal beyond the text's own appends a zero: -12.34 at d = 5 needs 4 + 5 - 2 =
            // 7 digits, giving -1234000. Below d = 2 it is refused, since digits would be lost.
            const bool atteso = d >= decimali && cifre + d - decimali <= SommaImporti::kMaxCifre;
            ASSERT_EQ(letta.Unita(d, unita), atteso) << "decimals " << d;
            if (atteso) {
                // Equality by value is meant here, because the units carry d decimals and so may
                // have another exponent than the text.
                EXPECT_TRUE(CDecimal::DaUnita(unita, d) == CDecimal(testo)) << "decimals " << d;
                qint64 assolute = 0;
                ASSERT_TRUE(assoluta.Unita(d, assolute));
                EXPECT_EQ(assolute, unita < 0 ? -unita : unita);
            }
        }
    }
}
