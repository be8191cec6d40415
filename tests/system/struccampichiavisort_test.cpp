/*
 * Checks the sort rules held in StruCampiChiaviSort: how IsLessThan orders two ContCampo rows, and
 * how GetOrdine orders a whole list. Riga builds rows and Chiave builds a rule with one key, so
 * most tests set up a few rows and compare them directly. IsLessThan goes through the keys in slot
 * order and falls back to the row's position when they tie, so rows need distinct positions before
 * they are compared. The last test uses IsLessThan inside std::sort as the reference for
 * GetOrdine, so both must change together.
 */
#include "system/struccampichiavisort.h"

#include "system/contcampo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>
#include "tests/support/casename.h"

namespace {
// Decodes as UTF-8, so that an accented literal such as the "é" in the ranks test reaches the sort
// as text and not as separate bytes.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Fills columns 1 and 2. Rows left at the default position of -1 cannot be told apart when their
// keys tie, so a test with ties has to pass or set positions.
ContCampo Riga(const char *k1, const char *k2 = "", int posizione = -1)
{
    ContCampo cc;
    cc.SetValore(1, U(k1));
    cc.SetValore(2, U(k2));
    cc.SetPosizione(posizione);
    return cc;
}

// Sets slot 0 to column 1 and leaves the other slots at column 0, which ends the list of keys. The
// result is a rule with exactly one key.
StruCampiChiaviSort Chiave(int tipo, bool ascendente, bool alfanumerico)
{
    StruCampiChiaviSort s;
    s.campoChiave[0] = 1;
    s.tipoValoreCampo[0] = tipo;
    s.ascendente[0] = ascendente;
    s.stringNumeric[0] = alfanumerico;
    return s;
}
} // namespace

TEST(StruCampiChiaviSort, defaults)
{
    const StruCampiChiaviSort s;
    // Column 0 means that a slot is unused, so a default rule has no keys at all and compares rows
    // by position.
    for (int i = 0; i < StruCampiChiaviSort::NumeroChiavi; ++i) {
        EXPECT_EQ(s.campoChiave[i], 0);
        EXPECT_TRUE(s.ascendente[i]);
        EXPECT_TRUE(s.stringNumeric[i]);
        EXPECT_EQ(s.tipoValoreCampo[i], 0);
    }
    EXPECT_FALSE(s.sortParziale);
    EXPECT_EQ(s.daRigaCompresa, -1);
    EXPECT_EQ(s.aRigaCompresa, -1);
}

// One pair of texts for the one_key test. The expected value describes ascending order; the test
// derives the descending result from it, so a row needs no second value.
struct ConfrontoCase
{
    // The table expects 0 to compare text and to honour the alphanumeric flag, and 1 to 5 to
    // compare numbers. Other values, such as 7 and -1, fall back to plain text even with the flag
    // set.
    int tipo;
    bool alfanumerico;
    const char *a;
    const char *b;
    int atteso; // -1 a first, 1 b first, 0 equal on the key
};

// GoogleTest finds this printer by argument lookup, so it has to stay in the namespace of
// ConfrontoCase. Without it a failure would show the struct as raw bytes.
static void PrintTo(const ConfrontoCase &c, std::ostream *os)
{
    *os << "kind " << c.tipo << (c.alfanumerico ? " alnum " : " plain ") << '[' << c.a << "] vs ["
        << c.b << ']';
}

class StruCampiChiaviSortConfronto : public ::testing::TestWithParam<ConfrontoCase>
{};

// Each pair is checked both ways and in both directions; equal keys fall back to the position.
TEST_P(StruCampiChiaviSortConfronto, one_key)
{
    const ConfrontoCase &c = GetParam();
    // Row a has the lower position, so it has to come first on a tie, whichever way the key is
    // sorted.
    const ContCampo a = Riga(c.a, "", 1);
    const ContCampo b = Riga(c.b, "", 2);
    const StruCampiChiaviSort su = Chiave(c.tipo, true, c.alfanumerico);
    const StruCampiChiaviSort giu = Chiave(c.tipo, false, c.alfanumerico);
    // A tie counts as a before b here because of the positions, hence <= 0. For "2chf" and "20chf"
    // the expected value is -1, so ascending puts a first.
    EXPECT_EQ(su.IsLessThan(a, b), c.atteso <= 0);
    EXPECT_EQ(su.IsLessThan(b, a), c.atteso > 0);
    // Descending reverses the key but not the position. With -1 the row b comes first, while with
    // 0, as for "x" and "x", a still does, hence >= 0.
    EXPECT_EQ(giu.IsLessThan(a, b), c.atteso >= 0);
    EXPECT_EQ(giu.IsLessThan(b, a), c.atteso < 0);
}

// Numbers are compared by value: "0100" is 100 and follows 99.999, "1.5" ties with "1.50", and an
// empty text ties with "0.00". The 20-digit pairs differ in their last digit, which a double could
// not hold, so a comparison through double would wrongly make them tie.
const ConfrontoCase kConfronti[] = {
    // Text with digit runs by value.
    {0, true, "2chf", "20chf", -1},
    {0, true, "a9", "a10", -1},
    {0, true, "", "a", -1},
    {0, true, "x", "x", 0},
    // Plain text: UTF-16 code units.
    {0, false, "a9", "a10", 1},
    {0, false, "B", "a", -1},
    {0, false, "", "a", -1},
    {7, true, "a9", "a10", 1},
    {-1, true, "Z", "z", -1},
    // Numbers.
    {1, true, "9", "10", -1},
    {2, true, "-5", "-1", -1},
    {3, false, "-0.5", "0.25", -1},
    {4, true, "", "0.00", 0},
    {5, true, "1.5", "1.50", 0},
    {1, true, "-0", "", 0},
    {2, true, "", "-0.01", 1},
    {2, true, "123.45", "123.5", -1},
    {2, true, "0100", "99.999", 1},
    {2, true, "12345678901234567890", "12345678901234567891", -1},
    {2, true, "-12345678901234567890", "-12345678901234567891", 1},
    // Other number syntax goes through the decimal parser; non-numbers count as zero.
    {1, true, "1E+3", "999", 1},
    {1, true, "+5", "4", 1},
    {1, true, "abc", "0", 0},
    {1, true, "abc", "-1", 1},
    {1, true, "NaN", "1", -1},
};
// ValuesIn makes a test of each row, so adding a row to the table is enough to cover a new case.
INSTANTIATE_TEST_SUITE_P(Confronti, StruCampiChiaviSortConfronto, ::testing::ValuesIn(kConfronti),
                         korvel::NomiValori());

TEST(StruCampiChiaviSort, keys_in_order_until_the_first_unused_one)
{
    StruCampiChiaviSort s;
    // Slot 0 keeps its default kind, so column 1 compares as ascending text. Slot 1 compares
    // column 2 as a descending number, and slot 2 stays at column 0 and ends the list.
    s.campoChiave[0] = 1;
    s.campoChiave[1] = 2;
    s.ascendente[1] = false;
    s.tipoValoreCampo[1] = 2;
    s.campoChiave[3] = 3; // after the unused key 3: never looked at

    // Row a has the higher position but the lower text in column 3. If column 3 were ever used, a
    // would come first, so the tie checks below would fail.
    ContCampo a = Riga("x", "5", 2);
    ContCampo b = Riga("x", "10", 1);
    a.SetValore(3, U("a"));
    b.SetValore(3, U("b"));
    // Key 1 ties, key 2 descending puts 10 first.
    EXPECT_TRUE(s.IsLessThan(b, a));
    EXPECT_FALSE(s.IsLessThan(a, b));
    // "5.0" differs from "5" as text but equals it as a number, so the second key now ties as
    // well.
    b.SetValore(2, U("5.0"));
    // All used keys tie: the position decides, not column 3.
    EXPECT_TRUE(s.IsLessThan(b, a));
    EXPECT_FALSE(s.IsLessThan(a, b));
    // Without keys only the position counts.
    EXPECT_TRUE(StruCampiChiaviSort().IsLessThan(b, a));
}

TEST(StruCampiChiaviSort, sort_is_stable_by_list_position)
{
    // k2 numbers the rows in their starting order and is not a sort key. The trailing underscore
    // keeps the struct from hiding the function Riga, which the loop below calls.
    struct Riga_
    {
        const char *k1;
        const char *k2;
    };
    const Riga_ righe[] = {{"b", "1"},
                           {"a", "2"},
                           {"b", "3"},
                           {"a", "4"},
                           {"c", "5"},
                           {"a", "6"},
                           {"b", "7"},
                           {"c", "8"},
                           {"a", "9"},
                           {"b", "10"}};
    for (bool ascendente : {true, false}) {
        std::vector<ContCampo> lista;
        for (const Riga_ &r : righe)
            lista.push_back(Riga(r.k1, r.k2));
        // The rows were made with position -1. Without this step equal keys would have no order
        // between them and std::sort could leave them in any sequence.
        for (int i = 0; i < int(lista.size()); ++i)
            lista[size_t(i)].SetPosizione(i);
        StruCampiChiaviSort s = Chiave(0, true, true);
        s.ascendente[0] = ascendente;
        // An unstable sort: order among equal keys must come from the position alone.
        std::sort(lista.begin(), lista.end(), [&s](const ContCampo &x, const ContCampo &y) {
            return s.IsLessThan(x, y);
        });
        QStringList ordine;
        // Joins key and starting number, so the first source row reads "b1" and the order inside a
        // group can be seen.
        for (const ContCampo &cc : lista)
            ordine << cc.GetValore(1) + cc.GetValore(2);
        // Descending swaps the groups, but the numbers inside each group still rise. "b10" stays
        // after "b7" because row 10 comes later in the list, not because of any comparison of the
        // second column.
        const QStringList atteso = ascendente ? QStringList{U("a2"),
                                                            U("a4"),
                                                            U("a6"),
                                                            U("a9"),
                                                            U("b1"),
                                                            U("b3"),
                                                            U("b7"),
                                                            U("b10"),
                                                            U("c5"),
                                                            U("c8")}
                                              : QStringList{U("c5"),
                                                            U("c8"),
                                                            U("b1"),
                                                            U("b3"),
                                                            U("b7"),
                                                            U("b10"),
                                                            U("a2"),
                                                            U("a4"),
                                                            U("a6"),
                                                            U("a9")};
        EXPECT_EQ(ordine, atteso) << ordine.join(QLatin1Char(' ')).toStdString();
    }
}

// The order GetOrdine gives is the stable sort by IsLessThan, for each kind,
// direction and number of keys, with ties, empty values and repeated values.
TEST(StruCampiChiaviSort, order_by_ranks_is_the_stable_sort_by_the_rule)
{
    // Chosen to provoke ties and near ties: repeated texts, digit runs of equal value ("a9" and
    // "a09"), and letters that differ in case or accent.
    const char *testi[] = {"a10", "a9", "", "A9", "a09", "b", "a10", "é", "e", "10", "9", ""};
    // "1" and "1.0" are equal, and so are "0", "x" and the empty text, which count as zero. The
    // two 42-digit numbers differ in the last digit, so ranks built with lost precision would
    // show.
    const char *numeri[] = {"1",
                            "-2",
                            "",
                            "1.0",
                            "3",
                            "-2",
                            "0",
                            "x",
                            "1",
                            "123456789012345678901234567890123456789012",
                            "",
                            "123456789012345678901234567890123456789011"};
    std::vector<ContCampo> contenitori;
    // 7 and 5 share no factor with 12, so each column goes through all twelve values in its own
    // order. The pattern repeats every 12 rows: rows 0 and 12 are equal in all three columns,
    // which leaves their order to the position.
    for (int i = 0; i < 60; ++i) {
        ContCampo cc;
        cc.SetValore(1, U(testi[(i * 7) % 12]));
        cc.SetValore(2, U(numeri[(i * 5) % 12]));
        cc.SetValore(3, U(testi[i % 12]));
        contenitori.push_back(cc);
    }
    struct Regola
    {
        const char *nome;
        // A 0 ends the keys here too, so the kinds and flags listed after it have no effect.
        int colonne[3];
        int tipi[3];
        bool ascendenti[3];
        bool alfanumerici[3];
    };
    const Regola regole[] = {
        {"alphanumeric text", {1, 0, 0}, {0, 0, 0}, {true, true, true}, {true, true, true}},
        {"descending text", {1, 0, 0}, {0, 0, 0}, {false, true, true}, {true, true, true}},
        {"plain text", {1, 0, 0}, {0, 0, 0}, {true, true, true}, {false, true, true}},
        {"number", {2, 0, 0}, {2, 0, 0}, {true, true, true}, {true, true, true}},
        {"text, number descending, text",
         {1, 2, 3},
         {0, 1, 0},
         {true, false, true},
         {true, true, false}},
        {"number, text descending", {2, 1, 0}, {3, 0, 0}, {true, false, true}, {true, true, true}},
    };
    std::vector<const ContCampo *> puntatori;
    for (size_t i = 0; i < contenitori.size(); ++i) {
        // The position has to equal the index in the list, since both orders compared below are
        // expressed as such indices. The pointers stay valid because the vector no longer grows.
        contenitori[i].SetPosizione(int(i));
        puntatori.push_back(&contenitori[i]);
    }
    for (const Regola &r : regole) {
        StruCampiChiaviSort s;
        for (int k = 0; k < 3; ++k) {
            s.campoChiave[k] = r.colonne[k];
            s.tipoValoreCampo[k] = r.tipi[k];
            s.ascendente[k] = r.ascendenti[k];
            s.stringNumeric[k] = r.alfanumerici[k];
        }
        std::vector<int> attesi(contenitori.size());
        for (size_t i = 0; i < attesi.size(); ++i)
            attesi[i] = int(i);
        // std::sort is not stable, but the positions all differ, so IsLessThan leaves no two rows
        // equal and just one order is possible.
        std::sort(attesi.begin(), attesi.end(), [&](int a, int b) {
            return s.IsLessThan(contenitori[size_t(a)], contenitori[size_t(b)]);
        });
        // The result lists indices into the pointer vector in sorted order; a 5 in front would
        // mean that row 5 comes first.
        EXPECT_EQ(s.GetOrdine(puntatori), attesi) << r.nome;
    }
}
