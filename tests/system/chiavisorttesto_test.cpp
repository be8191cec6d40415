/*
 * Checks that ChiaviSortTesto, which takes texts one by one and then compares or ranks them by
 * index, orders them as CStringTesto::compareStringAlphaNumeric does. That comparison is the
 * reference throughout, apart from one test of which texts are marked as needing the text
 * comparison. The tests keep their own vector of texts filled in step with the keys, so one index
 * names the same text on both sides. A hand-picked list is compared pair by pair in both case
 * modes, and a large generated set is sorted, ranked and sampled in the case-sensitive mode.
 */
#include "system/chiavisorttesto.h"

#include "system/cstringtesto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Reduces a comparison result to -1, 0 or 1. Results of Confronta are matched against it without
// being reduced themselves, so Confronta has to return exactly these three values, not just the
// right sign.
int Segno(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Texts whose runs meet every rule of the comparison: digit runs by value and
// with leading zeros, runs longer than any integer, digits of other scripts,
// case, accents, expansions, combining marks, control characters, surrogates,
// and characters that collate among the digits without being digits.
const char *const kTestiDifficili[] = {
    "",
    " ",
    "a",
    "A",
    "á",
    "Á",
    "b",
    "ab",
    "a b",
    "a-b",
    "a\tb",
    "a\x01"
    "b",
    "a10",
    "a2",
    "a02",
    "a002b",
    "a2a",
    "2chf",
    "20chf",
    "2USD",
    "a222",
    "2222",
    "0",
    "00",
    "007",
    "7",
    "10.5",
    "10.50",
    "x\u0663y",
    "x3y",
    "x\uff13y",
    "123456789012345678901234567890",
    "123456789012345678901234567891",
    "0123456789012345678901234567890",
    "Straße",
    "STRASSE",
    "Strasse",
    "strasse",
    "e\u0301",
    "\u00e9",
    "Ω1",
    "ω1",
    "\U0001F600",
    "a\U0001F600",
    "x²",
    "x2",
    "x3",
    "x½",
    "x1",
    "x9",
    "x10",
    "①",
    "1",
    "a!",
    "a?",
    "Invoice 12",
    "invoice 12",
    "Invoice 120",
    "Invoice 12 x",
    "ﬁ",
    "fi",
};

// The parameter is the case-sensitivity flag. Each test must hand the same value to the keys and
// to the reference comparison, or the two would follow different rules.
class ChiaviSortTestoCaso : public ::testing::TestWithParam<bool>
{};

TEST_P(ChiaviSortTestoCaso, EveryPairKeepsTheSignOfTheTextComparison)
{
    const bool maiuscole = GetParam();
    ChiaviSortTesto chiavi(maiuscole);
    std::vector<QString> testi;
    for (const char *t : kTestiDifficili) {
        testi.push_back(QString::fromUtf8(t));
        chiavi.Aggiungi(testi.back());
    }
    // The loops cover both (a, b) and (b, a) as well as a text against itself, so a result that is
    // not mirrored, or not 0 for equal indexes, shows up too.
    for (int a = 0; a < chiavi.Count(); ++a) {
        for (int b = 0; b < chiavi.Count(); ++b) {
            EXPECT_EQ(chiavi.Confronta(a, b),
                      Segno(CStringTesto::compareStringAlphaNumeric(
                          testi[size_t(a)], testi[size_t(b)], maiuscole)))
                << testi[size_t(a)].toStdString() << " | " << testi[size_t(b)].toStdString();
        }
    }
}

// Ranks in both directions order every pair as the comparison does. Texts that
// fall back to the text comparison stay out: with digit-like characters the
// comparison itself is not transitive ("x9" < "x10" < "x½" < "x9").
TEST_P(ChiaviSortTestoCaso, RanksInBothDirectionsFollowTheComparison)
{
    const bool maiuscole = GetParam();
    // A scratch set: a text has to be added before IsConfrontoTesto can tell how it is compared.
    // Only the texts kept go into chiavi, whose indexes therefore stay in step with testi.
    ChiaviSortTesto prova(maiuscole);
    ChiaviSortTesto chiavi(maiuscole);
    std::vector<QString> testi;
    for (const char *t : kTestiDifficili) {
        const QString testo = QString::fromUtf8(t);
        if (prova.IsConfrontoTesto(prova.Aggiungi(testo)))
            continue;
        testi.push_back(testo);
        chiavi.Aggiungi(testo);
    }
    for (const bool ascendente : {true, false}) {
        std::vector<int> ranghi;
        const int numero = chiavi.Ranghi(ascendente, ranghi);
        // Ranks start at 0 and leave no gaps, so the highest is one below the returned number of
        // distinct ranks.
        EXPECT_EQ(*std::max_element(ranghi.begin(), ranghi.end()), numero - 1);
        for (size_t a = 0; a < testi.size(); ++a) {
            for (size_t b = 0; b < testi.size(); ++b) {
                const int atteso =
                    Segno(CStringTesto::compareStringAlphaNumeric(testi[a], testi[b], maiuscole));
                // Descending order negates the expected sign, while texts that compare equal must
                // share a rank in both directions.
                EXPECT_EQ(Segno(ranghi[a] - ranghi[b]), ascendente ? atteso : -atteso)
                    << testi[a].toStdString() << " | " << testi[b].toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maiuscole,
                         ChiaviSortTestoCaso,
                         ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "CaseSensitive" : "CaseInsensitive");
                         });

TEST(ChiaviSortTesto, OnlyDigitLikeCharactersFallBackToTheText)
{
    struct Caso
    {
        const char *testo;
        bool confrontoTesto;
    };
    // A decimal digit of another script, such as U+0663, still counts as a digit and needs no
    // fallback; superscripts, fractions and circled numbers do.
    const Caso casi[] = {{"Invoice 007 café", false},
                         {"x\u0663y - ÆØ", false},
                         {"", false},
                         {"x²", true},
                         {"total ½", true},
                         {"①", true}};
    ChiaviSortTesto chiavi;
    for (const Caso &c : casi) {
        const int i = chiavi.Aggiungi(QString::fromUtf8(c.testo));
        EXPECT_EQ(chiavi.IsConfrontoTesto(i), c.confrontoTesto) << c.testo;
    }
}

// 100,000 texts built from words with case and accent variants, separators,
// numbers with and without leading zeros, shared prefixes and duplicates.
std::vector<QString> TestiGenerati(int quanti)
{
    const char *const parole[] = {"Invoice", "invoice", "INVOICE", "Rechnung", "café",   "Cafe",
                                  "cafè",    "CAFÉ",    "Über",    "uber",     "Straße", "strasse",
                                  "Ærø",     "Émile",   "élan",    "Zoë",      "zoe",    "a",
                                  "A",       "ab",      "Ab",      "x",        "IVA",    "iva"};
    const char *const separatori[] = {" ", "", "-", ".", "/", "_", ", ", "  "};
    const char *const numeri[] = {"0", "00", "007", "7", "070", "70", "12", "012", "120", "1200"};
    // The seed is fixed and the C++ standard defines the output of mt19937, so each run gets the
    // same texts. Distributions such as uniform_int_distribution may differ between standard
    // libraries; the plain modulo below does not.
    std::mt19937 caso(20240601u);
    auto scegli = [&caso](int n) {
        // Gives 0 to n - 1, so n must be positive. The calls below pass the array lengths as
        // literals: 24 words, 8 separators and 10 numbers. They must change together with the
        // arrays.
        return int(caso() % unsigned(n));
    };
    std::vector<QString> prefissi;
    std::vector<QString> testi;
    testi.reserve(size_t(quanti));
    while (int(testi.size()) < quanti) {
        const int tipo = scegli(10);
        // About one text in ten repeats an earlier one, which gives the sorts and ranks real ties.
        if (tipo == 0 && !testi.empty()) {
            testi.push_back(testi[size_t(scegli(int(testi.size())))]);
            continue;
        }
        QString testo;
        // Types 1 to 3 start from a stored prefix, once there is one.
        if (tipo <= 3 && !prefissi.empty())
            testo = prefissi[size_t(scegli(int(prefissi.size())))];
        const int pezzi = 1 + scegli(4);
        for (int p = 0; p < pezzi; ++p) {
            switch (scegli(4)) {
            case 0:
                testo += QString::fromUtf8(numeri[scegli(10)]);
                break;
            case 1: {
                // One digit run in eight has 12 to 31 digits, the others 1 to 6. The longest
                // exceed a 64-bit integer, so comparing by value cannot rely on a conversion to
                // one.
                const int cifre = scegli(8) == 0 ? 12 + scegli(20) : 1 + scegli(6);
                for (int c = 0; c < cifre; ++c)
                    testo += QChar(u'0' + scegli(10));
                break;
            }
            default:
                testo += QString::fromUtf8(parole[scegli(24)]);
                break;
            }
            testo += QString::fromUtf8(separatori[scegli(8)]);
        }
        // About one text in twenty becomes a prefix for later ones. It may itself begin with an
        // older prefix, so shared beginnings can grow long.
        if (scegli(20) == 0)
            prefissi.push_back(testo);
        testi.push_back(testo);
    }
    return testi;
}

TEST(ChiaviSortTesto, HundredThousandTextsSortAsTheTextComparison)
{
    constexpr int kTesti = 100000;
    const std::vector<QString> testi = TestiGenerati(kTesti);
    ChiaviSortTesto chiavi;
    chiavi.Reserve(kTesti);
    for (const QString &testo : testi)
        chiavi.Aggiungi(testo);

    // Sorting by the keys: every comparison the sort makes is checked
    // against the text comparison. Ties go by index, so the order is total.
    int disaccordi = 0;
    std::vector<int> perChiave(testi.size());
    std::iota(perChiave.begin(), perChiave.end(), 0);
    std::sort(perChiave.begin(), perChiave.end(), [&](int x, int y) {
        const int r = chiavi.Confronta(x, y);
        // Mismatches are counted and expected to be 0 once after the sort, so a broken rule gives
        // one failure instead of one per comparison.
        if (r
            != Segno(
                CStringTesto::compareStringAlphaNumeric(testi[size_t(x)], testi[size_t(y)], true)))
            ++disaccordi;
        // std::sort is not stable: without the index as tie-breaker, equal texts could land in
        // different places in the two sorts, and comparing the two orders would fail.
        return r != 0 ? r < 0 : x < y;
    });
    EXPECT_EQ(disaccordi, 0);

    std::vector<int> perTesto(testi.size());
    std::iota(perTesto.begin(), perTesto.end(), 0);
    std::sort(perTesto.begin(), perTesto.end(), [&](int x, int y) {
        const int r =
            CStringTesto::compareStringAlphaNumeric(testi[size_t(x)], testi[size_t(y)], true);
        return r != 0 ? r < 0 : x < y;
    });
    EXPECT_TRUE(perChiave == perTesto);

    // Ranks: rising along the order, by one exactly where two texts differ.
    std::vector<int> ranghi;
    // The ranks are indexed by the order of adding, not by sorted position, hence the lookups
    // through perTesto below.
    const int numero = chiavi.Ranghi(true, ranghi);
    int salti = 0;
    for (size_t i = 1; i < perTesto.size(); ++i) {
        const int x = perTesto[i - 1];
        const int y = perTesto[i];
        // For sorted texts "7", "7", "12" the ranks are 0, 0, 1, so the steps are 0 and then 1.
        const int passo = ranghi[size_t(y)] - ranghi[size_t(x)];
        const int atteso =
            CStringTesto::compareStringAlphaNumeric(testi[size_t(x)], testi[size_t(y)], true) == 0
                ? 0
                : 1;
        if (passo != atteso)
            ++salti;
    }
    EXPECT_EQ(salti, 0);
    EXPECT_EQ(ranghi[size_t(perTesto.front())], 0);
    EXPECT_EQ(ranghi[size_t(perTesto.back())], numero - 1);

    // The sort compares only the pairs its algorithm needs; random pairs also reach texts far
    // apart in the order.
    std::mt19937 caso(7u);
    int disaccordiCampione = 0;
    for (int i = 0; i < 100000; ++i) {
        const int x = int(caso() % unsigned(kTesti));
        const int y = int(caso() % unsigned(kTesti));
        if (chiavi.Confronta(x, y)
            != Segno(
                CStringTesto::compareStringAlphaNumeric(testi[size_t(x)], testi[size_t(y)], true)))
            ++disaccordiCampione;
    }
    EXPECT_EQ(disaccordiCampione, 0);
}

} // namespace
