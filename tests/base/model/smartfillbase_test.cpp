/*
 * Checks SmartFillBase, which proposes values for a cell: the next code of a numbered series, rows
 * whose key or description matches a typed text, completed dates, template numbers and countries.
 * A code is split into a text part and its trailing digits, and the highest number with the same
 * text part is counted up. A search object gets its list, text and columns, then its options, and
 * TrovaRighe fills a KorPairModel with keys and values. The document tests call static methods
 * with a PosizioneCella and share a fixture whose date format is fixed, so the expected dates do
 * not depend on the machine.
 */
#include "base/model/smartfillbase.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QStringList>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

// A null pointer becomes a null QString, which the search cases use for "nothing typed". An empty
// literal is kept as a case of its own.
QString T(const char *testo)
{
    return testo ? QString::fromUtf8(testo) : QString();
}

// ---- Codes of a series ----

struct ProssimoCase
{
    const char *valore;
    const char *atteso;
};

class Prossimo : public ::testing::TestWithParam<ProssimoCase>
{};

TEST_P(Prossimo, next_code_after_a_text)
{
    const ProssimoCase &c = GetParam();
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(T(c.valore)), T(c.atteso)) << c.valore;
}

// The trailing digits count up and keep their width: "009" gives "010", while "99" has no zero to
// use up and grows to "100". A text without digits gets a 1 appended, but an empty text stays
// empty. The minus of "-1" belongs to the text part, so the result is "-2" and not "0".
constexpr ProssimoCase kProssimi[] = {{"", ""},
                                      {"ZZZ", "ZZZ1"},
                                      {"2", "3"},
                                      {"99", "100"},
                                      {"009", "010"},
                                      {"B8", "B9"},
                                      {"N0.003", "N0.004"},
                                      {"-1", "-2"}};
INSTANTIATE_TEST_SUITE_P(Testi, Prossimo, ::testing::ValuesIn(kProssimi),
                         korvel::NomiCasi(&ProssimoCase::valore));

struct ScomponiCase
{
    const char *valore;
    const char *parte;
    long numero;
};

class Scomponi : public ::testing::TestWithParam<ScomponiCase>
{};

TEST_P(Scomponi, text_part_and_trailing_number)
{
    const ScomponiCase &c = GetParam();
    const auto parti = SmartFillBase::ScomponiValoreAlphaNum(T(c.valore));
    EXPECT_EQ(parti.first, T(c.parte)) << c.valore;
    EXPECT_EQ(parti.second, c.numero) << c.valore;
}

// A number of -1 means that the text has no trailing digits, which keeps it apart from a real 0.
// Only the last run of digits counts: "0041.23" splits into "0041." and 23. Leading zeros are lost
// in the number, "004123" giving 4123, so the width of a code cannot be rebuilt from this pair.
constexpr ScomponiCase kScomponi[] = {{"", "", -1},
                                      {"KORVEL", "KORVEL", -1},
                                      {"1", "", 1},
                                      {"004123", "", 4123},
                                      {"B90", "B", 90},
                                      {"9000-001", "9000-", 1},
                                      {"0041.23", "0041.", 23},
                                      {"-1", "-", 1}};
INSTANTIATE_TEST_SUITE_P(Testi, Scomponi, ::testing::ValuesIn(kScomponi),
                         korvel::NomiCasi(&ScomponiCase::valore));

// Builds a list with one row per text, in the given order, so a position in valori is also the row
// number. The one riga is reused, each pass overwriting its field ncd before it is appended.
RigaList ListaValori(const QStringList &valori, int ncd = 1)
{
    RigaList righe;
    TipoRiga riga;
    for (const QString &v : valori) {
        riga.CampoDatiSetString(ncd, v);
        righe.AppendRiga(riga, false);
    }
    return righe;
}

struct SerieCase
{
    const char *prefisso;
    const char *atteso;
};

class SerieColonna : public ::testing::TestWithParam<SerieCase>
{};

// Uses the overload that looks through a column: the prefix is reduced to its text part, and the
// highest code of the list with exactly that text part is counted up.
TEST_P(SerieColonna, next_free_code_of_the_prefix)
{
    const RigaList righe = ListaValori({QStringLiteral("12"),
                                        QStringLiteral("15"),
                                        QStringLiteral("V01"),
                                        QStringLiteral("B-2"),
                                        QStringLiteral("c.01"),
                                        QStringLiteral("c.02")});
    const SerieCase &c = GetParam();
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(righe, 1, T(c.prefisso)), T(c.atteso))
        << c.prefisso;
}

constexpr SerieCase kSerie[] = {{"", "16"},
                                {"V", "V02"},
                                {"V3", "V02"},
                                {"B-", "B-3"},
                                {"c.", "c.03"},
                                {"c000", "c1"},
                                {"c", "c1"},
                                {"Z", "Z1"}};
INSTANTIATE_TEST_SUITE_P(Testi, SerieColonna, ::testing::ValuesIn(kSerie),
                         korvel::NomiCasi(&SerieCase::prefisso));

// Gives one code for each text part, sorted by that part: the empty one, then A, then B. B07 and
// B7 have the same number 7 and the earlier row wins, so the zero of B07 survives. "Note" has no
// digits and is left out, which is also why a list holding just "X" gives nothing.
TEST(SmartFillSerie, highest_value_per_text_part_in_order)
{
    const RigaList righe = ListaValori({QStringLiteral("B07"),
                                        QStringLiteral("A3"),
                                        QStringLiteral("B7"),
                                        QStringLiteral("Note"),
                                        QStringLiteral("4"),
                                        QStringLiteral("B2")});
    EXPECT_EQ(SmartFillBase::GetValoriMassimiPerPrefisso(righe, 1),
              (QStringList{QStringLiteral("4"), QStringLiteral("A3"), QStringLiteral("B07")}));
    EXPECT_TRUE(SmartFillBase::GetValoriMassimiPerPrefisso(RigaList(), 1).isEmpty());
    EXPECT_TRUE(SmartFillBase::GetValoriMassimiPerPrefisso(ListaValori({QStringLiteral("X")}), 1)
                    .isEmpty());
    // With no rows and no prefix a series still begins, at 1.
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(RigaList(), 1, QString()), QStringLiteral("1"));
}

// Digit runs beyond the range of a long still count up, without wrapping.
TEST(SmartFillSerie, long_digit_runs_count_up_exactly)
{
    // This number has 19 digits and exceeds 9223372036854775807, the largest 64-bit signed value,
    // which is the input of the next check. Counting up therefore has to work on the digits
    // themselves. In the INV case the carry uses up one leading zero, so the width stays the same.
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(QStringLiteral("9999999999999999999")),
              QStringLiteral("10000000000000000000"));
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(QStringLiteral("9223372036854775807")),
              QStringLiteral("9223372036854775808"));
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(QStringLiteral("INV-000099999999999999999999")),
              QStringLiteral("INV-000100000000000000000000"));

    // The long codes differ in their last digit alone. If they were compared as capped or rounded
    // numbers they would tie, the earlier one ending in 8 would win, and the proposed code would
    // be one that already exists.
    const RigaList righe = ListaValori({QStringLiteral("5"),
                                        QStringLiteral("99999999999999999998"),
                                        QStringLiteral("99999999999999999999"),
                                        QStringLiteral("B99999999999999999998"),
                                        QStringLiteral("B99999999999999999999")});
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(righe, 1, QString()),
              QStringLiteral("100000000000000000000"));
    EXPECT_EQ(SmartFillBase::GetNextValoreAlphaNum(righe, 1, QStringLiteral("B")),
              QStringLiteral("B100000000000000000000"));
}

// ---- Row search over an account list ----

constexpr int kMax = 21;

// Builds 21 accounts, kMax: six plain ones starting with a digit, two each starting with ".", ","
// and ";", and nine starting with one to three colons, among them the bare titles ":", "::" and
// ":::". Field 1 is the key and field 2 the description. A new or removed row changes kMax and
// many expected counts.
RigaList ListaConti()
{
    static const char *const conti[][2] = {
        {"1001", "Banca Reiffeisen"}, {"1000", "Cassa"},           {"1002", "Banca UBS"},
        {"1101", "Clienti"},          {"1200", "Disable account"}, {"2000", "Creditori"},
        {".CC1", "Conto cc1"},        {".CC1-2", "Conto cc1-2"},   {",CC2", "Conto cc2"},
        {",CC2-2", "Conto cc2-2"},    {";CC3", "Conto cc2"},       {";CC3-2", "Conto cc3-2"},
        {":", "Titolo segmento 1"},   {":S11", "Segmento 1-1"},    {":S12", "Segmento 1-2"},
        {"::", "Titolo segmento 2"},  {"::S21", "Segmento 2-1 "},  {"::S22", "Segmento 2-2"},
        {":::", "Titolo segmento 3"}, {":::S31", "Segmento 3-1"},  {":::S32", "Segmento 3-2"},
    };
    RigaList righe;
    for (const auto &conto : conti) {
        TipoRiga riga;
        riga.CampoDatiSetString(1, QString::fromUtf8(conto[0]));
        riga.CampoDatiSetString(2, QString::fromUtf8(conto[1]));
        // Account 1200 is the one row with a text in field 3. The cases that pass 3 as disabilita
        // lose exactly this row, 21 - 1 = 20.
        if (qstrcmp(conto[0], "1200") == 0)
            riga.CampoDatiSetString(3, QStringLiteral("1"));
        righe.AppendRiga(riga, true);
    }
    return righe;
}

// One search with its options and the expected outcome. A null pointer in one of the last four
// fields means that the key or value is not checked.
struct RicercaCase
{
    const char *nome;
    const char *testo; // nullptr: nothing typed
    // Lists the rows whatever was typed: "2" still gives all 21. With a typed text and a limit
    // together it has no effect, so "2" with a limit of 10 gives just the account 2000.
    bool mostraTutte;
    bool ordina;
    // Number of the field that marks a row as disabled when it holds a text; 0 switches the test
    // off.
    int disabilita;
    // Highest number of proposals, where 0 means no limit. Five keys begin with 1, so a limit of 4
    // cuts that result to 4.
    int limite;
    // Characters that keep a key out of the list: ".,;:" leaves the six plain accounts.
    const char *esclusi;
    // Keeps the keys starting with this character and lists them without it: ".CC1" is matched and
    // shown as "CC1".
    const char *prefisso;
    // How many times the prefix has to stand before the key. For ":" level 1 gives S11 and S12 but
    // neither the "::" keys nor the bare title ":", and level 4 gives nothing. Level 0 gives 12
    // rows, the number of keys that do not start with a colon.
    int livello;
    // Put in front of a listed key after matching. With "-" the typed "CC1" gives "-CC1" and
    // "-CC1-2", while the typed "-CC1" finds nothing because the added sign is not part of the
    // search.
    const char *prefissoRisultato;
    int righe;
    const char *chiave0;
    const char *valore0;
    const char *chiave1;
    const char *valore1;
};

class Ricerca : public ::testing::TestWithParam<RicercaCase>
{};

// A typed text has to stand at the beginning of the key or anywhere in the description, ignoring
// case: "00" finds no plain account although 1000 contains it, but "anca" finds both banks. Once a
// key begins with the text, matches by description are dropped. So "1" gives the five accounts
// from 1000 to 1200 and not "Conto cc1".
TEST_P(Ricerca, account_keys)
{
    const RicercaCase &c = GetParam();
    const RigaList conti = ListaConti();
    // The search gets the address of conti, so the list has to live as long as the search object.
    // The 1 is the key field and the 2 the description field.
    SmartFillBase ricerca(&conti, T(c.testo), 1, 2);
    ricerca.bMostraTutte = c.mostraTutte;
    ricerca.bOrdina = c.ordina;
    ricerca.nrColonnaDisabilita = c.disabilita;
    ricerca.nrLimite = c.limite;
    ricerca.csCaratteriEsclusi = T(c.esclusi);
    ricerca.csPrefisso = T(c.prefisso);
    ricerca.nrLivelloPrefisso = c.livello;
    ricerca.csPrefissoRisultato = T(c.prefissoRisultato);
    KorPairModel risultato;
    // A row from before the search. The exact row counts below hold only if TrovaRighe removes it.
    risultato.korAddKey(QStringLiteral("left over"));

    ricerca.TrovaRighe(&risultato);

    EXPECT_EQ(risultato.rowCount(), c.righe);
    if (c.chiave0) {
        EXPECT_EQ(risultato.korGetKey(0), T(c.chiave0));
    }
    if (c.valore0) {
        EXPECT_EQ(risultato.korGetValue(0), T(c.valore0));
    }
    // An expected empty text is checked as well. The case with the single row "-CC1-2" asks for
    // key 1 beyond the end and expects an empty text there.
    if (c.chiave1) {
        EXPECT_EQ(risultato.korGetKey(1), T(c.chiave1));
    }
    if (c.valore1) {
        EXPECT_EQ(risultato.korGetValue(1), T(c.valore1));
    }
}

// clang-format off
const RicercaCase kRicerche[] = {
    // name, typed, all, sort, disable, limit, excluded, class, level, key prefix, rows, row 0, row 1
    {"all_rows",                nullptr, false, true, 0, 0, "", "", 1, "", kMax, nullptr, nullptr, nullptr, nullptr},
    {"list_all_sorted",         nullptr, true, true, 0, 0, "", "", 1, "", kMax, ",CC2", "Conto cc2", ",CC2-2", "Conto cc2-2"},
    {"list_all_unsorted",       nullptr, true, false, 0, 0, "", "", 1, "", kMax, "1001", "Banca Reiffeisen", "1000", "Cassa"},
    {"list_all_empty_text",     "", true, true, 0, 0, "", "", 1, "", kMax, ",CC2", "Conto cc2", ",CC2-2", "Conto cc2-2"},
    {"list_all_disabled",       nullptr, true, true, 3, 0, "", "", 1, "", kMax - 1, nullptr, nullptr, nullptr, nullptr},
    {"list_all_limit",          nullptr, true, true, 0, 10, "", "", 1, "", 10, nullptr, nullptr, nullptr, nullptr},
    {"list_all_typed_1",        "1", true, true, 0, 0, "", "", 1, "", kMax, nullptr, nullptr, nullptr, nullptr},
    {"list_all_typed_2",        "2", true, true, 0, 0, "", "", 1, "", kMax, nullptr, nullptr, nullptr, nullptr},
    {"list_all_typed_disabled", "2", true, true, 3, 0, "", "", 1, "", kMax - 1, nullptr, nullptr, nullptr, nullptr},
    {"limit_drops_list_all",    "2", true, true, 0, 10, "", "", 1, "", 1, "2000", "Creditori", nullptr, nullptr},
    {"disabled",                nullptr, false, true, 3, 0, "", "", 1, "", kMax - 1, nullptr, nullptr, nullptr, nullptr},
    {"disabled_limit",          nullptr, false, true, 3, 10, "", "", 1, "", 10, nullptr, nullptr, nullptr, nullptr},
    {"typed_1",                 "1", false, true, 0, 0, "", "", 1, "", 5, "1000", "Cassa", "1001", "Banca Reiffeisen"},
    {"typed_1_disabled",        "1", false, true, 3, 0, "", "", 1, "", 4, nullptr, nullptr, nullptr, nullptr},
    {"typed_1_limit",           "1", false, true, 0, 4, "", "", 1, "", 4, nullptr, nullptr, nullptr, nullptr},
    {"typed_2",                 "2", false, true, 0, 0, "", "", 1, "", 1, nullptr, nullptr, nullptr, nullptr},
    {"cost_centres",            nullptr, false, true, 0, 0, "", ".", 1, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"cost_centres_cc1",        "CC1", false, true, 0, 0, "", ".", 1, "", 2, "CC1", "Conto cc1", "CC1-2", "Conto cc1-2"},
    {"cost_centres_ignore_case", "cc1-2", false, true, 0, 0, "", ".", 1, "", 1, "CC1-2", "Conto cc1-2", nullptr, nullptr},
    {"cost_centres_none",       "S", false, true, 0, 0, "", ".", 1, "", 0, nullptr, nullptr, nullptr, nullptr},
    {"cost_centres_by_description", "-", false, true, 0, 0, "", ".", 1, "-", 1, nullptr, nullptr, nullptr, nullptr},
    {"cost_centres_prefix_not_matched", "-CC1", false, true, 0, 0, "", ".", 1, "-", 0, nullptr, nullptr, nullptr, nullptr},
    {"cost_centres_key_prefix", "", false, true, 0, 0, "", ".", 1, "-", 2, "-CC1", nullptr, "-CC1-2", nullptr},
    {"cost_centres_key_prefix_typed", "CC1", false, true, 0, 0, "", ".", 1, "-", 2, "-CC1", nullptr, "-CC1-2", nullptr},
    {"cost_centres_one_row",    "cc1-2", false, true, 0, 0, "", ".", 1, "-", 1, "-CC1-2", nullptr, "", nullptr},
    {"normal_accounts",         nullptr, false, true, 0, 0, ".,;:", "", 1, "", 6, nullptr, nullptr, nullptr, nullptr},
    {"normal_accounts_limit",   "1", false, true, 0, 4, ".,;:", "", 1, "", 4, nullptr, nullptr, nullptr, nullptr},
    {"normal_accounts_2",       "2", false, true, 0, 0, ".,;:", "", 1, "", 1, nullptr, nullptr, nullptr, nullptr},
    {"normal_accounts_inner_000", "000", false, true, 0, 0, ".,;:", "", 1, "", 0, nullptr, nullptr, nullptr, nullptr},
    {"normal_accounts_inner_00", "00", false, true, 0, 0, ".,;:", "", 1, "", 0, nullptr, nullptr, nullptr, nullptr},
    {"normal_accounts_description", "anca", false, true, 0, 0, ".,;:", "", 1, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"normal_accounts_description_case", "reif", false, true, 0, 0, ".,;:", "", 1, "", 1, "1001", "Banca Reiffeisen", nullptr, nullptr},
    {"segments",                nullptr, false, true, 0, 0, "", ":", 1, "", 2, "S11", "Segmento 1-1", "S12", "Segmento 1-2"},
    {"segments_level_0",        nullptr, false, true, 0, 0, "", ":", 0, "", 12, nullptr, nullptr, nullptr, nullptr},
    {"segments_s1",             "S1", false, true, 0, 0, "", ":", 1, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_s11",            "S11", false, true, 0, 0, "", ":", 1, "", 1, nullptr, nullptr, nullptr, nullptr},
    {"segments_level_2",        nullptr, false, true, 0, 0, "", ":", 2, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_s2",             "S2", false, true, 0, 0, "", ":", 2, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_s21",            "S21", false, true, 0, 0, "", ":", 2, "", 1, nullptr, "Segmento 2-1 ", nullptr, nullptr},
    {"segments_level_3",        nullptr, false, true, 0, 0, "", ":", 3, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_s3",             "S3", false, true, 0, 0, "", ":", 3, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_s32",            "S32", false, true, 0, 0, "", ":", 3, "", 1, nullptr, nullptr, nullptr, nullptr},
    {"segments_description",    "segm", false, true, 0, 0, "", ":", 3, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_description_inner", "egm", false, true, 0, 0, "", ":", 3, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_description_blank", "segmento 3", false, true, 0, 0, "", ":", 3, "", 2, nullptr, nullptr, nullptr, nullptr},
    {"segments_description_one", "3-2", false, true, 0, 0, "", ":", 3, "", 1, "S32", "Segmento 3-2", nullptr, nullptr},
    {"segments_level_4",        nullptr, false, true, 0, 0, "", ":", 4, "", 0, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Conti,
                         Ricerca,
                         ::testing::ValuesIn(kRicerche),
                         [](const ::testing::TestParamInfo<RicercaCase> &info) {
                             // The name becomes part of the test name, so it has to be unique and
                             // made of letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

TEST(SmartFillRicerca, excluded_key_is_never_listed)
{
    const RigaList conti = ListaConti();
    SmartFillBase ricerca(&conti, QString(), 1, 2);
    // Excluding takes the full key. The set has to be filled before TrovaRighe runs, and 21 - 1 =
    // 20 rows remain.
    ricerca.chiaviEscluse.insert(QStringLiteral("1001"));
    KorPairModel risultato;
    ricerca.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.rowCount(), kMax - 1);
    EXPECT_EQ(risultato.korFindRowFromKey(QStringLiteral("1001")), -1);
}

TEST(SmartFillRicerca, split_values_proposed_once_each_and_edited_row_skipped)
{
    const RigaList righe = ListaValori({QStringLiteral("Rent"),
                                        QStringLiteral("Repairs;Reserve"),
                                        QStringLiteral("Rent"),
                                        QStringLiteral("Office"),
                                        QStringLiteral("Refund")});
    // A description field of 0 means that there is none.
    SmartFillBase ricerca(&righe, QStringLiteral("re"), 1, 0);
    // Splits a cell at its semicolons, so "Repairs;Reserve" gives two proposals that are matched
    // one by one. Without it the cell would be a single value.
    ricerca.bSplit = true;
    // Row 4, "Refund", also begins with "re" but stands for the row being edited, which must not
    // propose its own content.
    ricerca.nrRigaEsclusa = 4;
    KorPairModel risultato;
    ricerca.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.korGetKeys(),
              (QStringList{
                  QStringLiteral("Rent"), QStringLiteral("Repairs"), QStringLiteral("Reserve")}));
    // Without description fields' text the value is the key.
    EXPECT_EQ(risultato.korGetValue(1), QStringLiteral("Repairs"));

    // The same object never proposes a key twice.
    ricerca.csTesto = QStringLiteral("rent");
    // "Rent" would match but was proposed by the first run, so the result drops from 3 rows to 0.
    // A new text that may repeat earlier keys needs a new search object.
    ricerca.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.rowCount(), 0);
}

TEST(SmartFillRicerca, repeated_key_weighed_again_on_each_row)
{
    // Rows of one key: the text is in another searched column of a later row,
    // and a key refused on its own text stays refused once a key begins with it.
    RigaList righe;
    for (const auto &[chiave, descrizione] : {std::pair{"X1", "plain"},
                                              {"X1", "with rent"},
                                              {"Y1", "plain"},
                                              {"Y1", "plain"}}) {
        TipoRiga riga;
        riga.CampoDatiSetString(1, QString::fromUtf8(chiave));
        riga.CampoDatiSetString(2, QString::fromUtf8(descrizione));
        righe.AppendRiga(riga, true);
    }
    // "rent" stands in the second X1 row alone. The first X1 row fails, and the key must not be
    // written off for that, or X1 would be missing here. Y1 fails on both of its rows.
    SmartFillBase perDescrizione(&righe, QStringLiteral("rent"), 1, 2);
    KorPairModel risultato;
    perDescrizione.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.korGetKeys(), QStringList{QStringLiteral("X1")});

    // Field 2 still supplies the description, but the search looks in field 1 alone. No key begins
    // with "1", so the match inside the key counts, and X1 and Y1 each appear once although they
    // have two rows.
    SmartFillBase soloChiave(&righe, QStringLiteral("1"), 1, QList<int>{2});
    soloChiave.colonneCerca = {1};
    soloChiave.bOrdina = false;
    soloChiave.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.korGetKeys(), (QStringList{QStringLiteral("X1"), QStringLiteral("Y1")}));
    // Y1 begins with the typed "y", ignoring case, and X1 does not contain it. The second row of
    // each key must change neither decision.
    SmartFillBase nuova(&righe, QStringLiteral("y"), 1, QList<int>{2});
    nuova.colonneCerca = {1};
    nuova.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.korGetKeys(), QStringList{QStringLiteral("Y1")});
}

TEST(SmartFillRicerca, token_of_the_key_and_backwards_scan)
{
    const RigaList righe =
        ListaValori({QStringLiteral("A:x"), QStringLiteral("B:y"), QStringLiteral("C:x")});
    SmartFillBase ricerca(&righe, QString(), 1, 0);
    // Takes part 1 of the key, counted from 0 between the colons: "A:x" gives "x".
    ricerca.nrToken = 1;
    // Walks from the last row up: "x" from C:x, then "y" from B:y. The "x" of A:x is a repeat and
    // is dropped.
    ricerca.bIndietro = true;
    ricerca.bOrdina = false;
    KorPairModel risultato;
    ricerca.TrovaRighe(&risultato);
    EXPECT_EQ(risultato.korGetKeys(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
}

// ---- Cells of a document ----

constexpr int kTabella = 20000;
constexpr int kTesto = 4096;
constexpr int kData = 4097;
constexpr int kNumero = 4098;
// This field is not among the columns added in SetUp. Just the template rows below fill it.
constexpr int kDescrizione = 4099;

class SmartFillDocumento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_scope.SetFixed();
        // Typed and proposed dates use this format, while the table stores them as yyyymmdd:
        // 20240301 is shown as 01.03.2024.
        m_scope.Settings().SetDateFormat(QStringLiteral("dd.mm.yyyy"));
        tabella = new KDTabDati(&documento, kTabella);
        documento.AggiungiDataUnit(tabella);
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Date"), kData, TipoDefCampo(TipoDefCampo::DATA)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Doc"), kNumero, TipoDefCampo(TipoDefCampo::NUMERO)));
    }

    // Appends a row to the base list, so the first call makes row 0. The date is given in its
    // stored form, and a field that does not matter is passed as an empty text.
    void Riga(const char *testo, const char *data, const char *numero)
    {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, T(testo));
        riga.CampoDatiSetString(kData, T(data));
        riga.CampoDatiSetString(kNumero, T(numero));
        tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }

    // Position in the base list of the test table. The row need not exist yet: after three calls
    // of Riga, Cella(3, ...) is the row about to be added.
    PosizioneCella Cella(int riga, int ncd) const
    {
        return PosizioneCella(kTabella, RigaList::IdListaBase, riga, ncd, 0);
    }

    InternationalSettingsScope m_scope;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
    KorPairModel risultato;
};

TEST_F(SmartFillDocumento, text_cell_completes_from_earlier_rows)
{
    Riga("Rent office", "20240301", "");
    Riga("Repairs;Rent car", "", "");
    Riga("Salary", "", "");
    Riga("", "", "");

    // The cell is the empty row 3. "Repairs;Rent car" is split, "Salary" does not match, and the
    // rest comes back sorted, not in row order.
    ASSERT_TRUE(SmartFillBase::SmartFillCella(
        &documento, Cella(3, kTesto), QStringLiteral("re"), &risultato));
    EXPECT_EQ(risultato.korGetKeys(),
              (QStringList{QStringLiteral("Rent car"),
                           QStringLiteral("Rent office"),
                           QStringLiteral("Repairs")}));
    // Text proposals have no description, so the model shows one column instead of two.
    EXPECT_TRUE(risultato.korIsKeyOnly());
    EXPECT_EQ(risultato.columnCount(), 1);
}

TEST_F(SmartFillDocumento, date_cell_adds_days_to_the_row_above)
{
    Riga("", "20240301", "");
    Riga("", "", "");
    Riga("", "", "");

    // Row 1, directly above, has no date, so the reference is taken from row 0: 1 March plus 7
    // days is 8 March.
    ASSERT_TRUE(SmartFillBase::SmartFillCella(
        &documento, Cella(2, kData), QStringLiteral("+7"), &risultato));
    EXPECT_EQ(risultato.korGetKeys(), QStringList{QStringLiteral("08.03.2024")});
    EXPECT_TRUE(risultato.korIsKeyOnly());
}

struct DataCase
{
    const char *digitato;
    const char *atteso;
};

class CompletaData : public ::testing::TestWithParam<DataCase>
{
protected:
    CompletaData()
    {
        m_scope.SetFixed();
        m_scope.Settings().SetDateFormat(QStringLiteral("dd.mm.yyyy"));
    }
    InternationalSettingsScope m_scope;
};

TEST_P(CompletaData, missing_parts_from_the_reference_and_the_typing_kept)
{
    const DataCase &c = GetParam();
    KorPairModel risultato;
    SmartFillBase::CompletaData(QStringLiteral("20240301"), T(c.digitato), &risultato);
    EXPECT_EQ(risultato.korGetKey(0), T(c.atteso)) << c.digitato;
    // A typed text leads to one date or to none. Where nothing is proposed, asking for key 0 gives
    // an empty text, which is what the cases with an empty atteso expect.
    EXPECT_LE(risultato.rowCount(), 1);
}

// The reference is 1 March 2024. "15" takes month and year from it and "15.04" just the year.
// "5/4" keeps its slash and its single digits, with ".2024" added behind. "+31" runs through the
// 31 days of March to 1 April. Empty text and "31.02", a day that does not exist, propose nothing.
constexpr DataCase kDate[] = {{"15", "15.03.2024"},
                              {"15.04", "15.04.2024"},
                              {"5/4", "5/4.2024"},
                              {"+31", "01.04.2024"},
                              {"", ""},
                              {"31.02", ""}};
INSTANTIATE_TEST_SUITE_P(Testi, CompletaData, ::testing::ValuesIn(kDate),
                         korvel::NomiCasi(&DataCase::digitato));

// Shares the fixture of the parameterised test for its date settings but runs without a parameter,
// so GetParam() must not be called here.
TEST_F(CompletaData, days_leading_to_no_date_propose_nothing)
{
    // Adding 9999999 days to 2024 lands more than 27000 years later, past the four year digits of
    // a stored date. In the other pair the reference "xx" is not a date, so there is nothing to
    // add to.
    const char *const casi[][2] = {{"20240301", "+9999999"}, {"xx", "+1"}};
    for (const auto &caso : casi) {
        KorPairModel risultato;
        SmartFillBase::CompletaData(T(caso[0]), T(caso[1]), &risultato);
        EXPECT_EQ(risultato.rowCount(), 0) << caso[0] << " " << caso[1];
    }
}

// A return value of false tells the caller that the cell has no proposals of this kind. It is the
// answer for the settings table, for a field the table lacks, for a table the document lacks and
// for the number column, whose series have methods of their own.
TEST_F(SmartFillDocumento, settings_table_and_unknown_fields_get_nothing)
{
    Riga("Rent", "", "");
    EXPECT_FALSE(
        SmartFillBase::SmartFillCella(&documento,
                                      PosizioneCella(KorCartella::IdTabellaSyskey, 1, 0, kTesto, 0),
                                      QString(),
                                      &risultato));
    EXPECT_FALSE(SmartFillBase::SmartFillCella(&documento, Cella(0, 4500), QString(), &risultato));
    EXPECT_FALSE(SmartFillBase::SmartFillCella(
        &documento, PosizioneCella(kTabella + 1, 1, 0, kTesto, 0), QString(), &risultato));
    EXPECT_FALSE(
        SmartFillBase::SmartFillCella(&documento, Cella(0, kNumero), QString(), &risultato));
}

TEST_F(SmartFillDocumento, next_numbers_follow_the_series_of_the_row_above)
{
    Riga("", "", "B8");
    Riga("", "", "A3");
    Riga("", "", "B9");
    Riga("", "", "");

    // Row 2 above the cell holds B9, which selects series B. Its highest number is 9, so three
    // numbers run from B10 to B12, and A3 plays no part. A count of 0, as in the next call, still
    // gives one number.
    EXPECT_EQ(SmartFillBase::GetProssimiNumeri(tabella, QString(), Cella(3, kNumero), 3, false),
              (QStringList{QStringLiteral("B10"), QStringLiteral("B11"), QStringLiteral("B12")}));
    // Typed text: the series without text part, which is empty here.
    EXPECT_EQ(
        SmartFillBase::GetProssimiNumeri(tabella, QStringLiteral("x"), Cella(3, kNumero), 0, false),
        QStringList{QStringLiteral("1")});

    // The archive list joins the same series.
    TipoRiga archiviata;
    archiviata.CampoDatiSetString(kNumero, QStringLiteral("B20"));
    tabella->GetRigaList(RigaList::IdListaArchivio).AppendRiga(archiviata, true);
    // The last argument decides whether the archive list takes part: with it B20 is the highest
    // and B21 follows, without it B9 still leads to B10.
    EXPECT_EQ(SmartFillBase::GetProssimiNumeri(tabella, QString(), Cella(3, kNumero), 1, true),
              QStringList{QStringLiteral("B21")});
    EXPECT_EQ(SmartFillBase::GetProssimiNumeri(tabella, QString(), Cella(3, kNumero), 1, false),
              QStringList{QStringLiteral("B10")});
}

TEST_F(SmartFillDocumento, next_number_without_series_starts_one_for_the_prefix)
{
    Riga("", "", "INV");
    Riga("", "", "");
    // INV above has no digits, so there is no number to continue. The new series puts a hyphen
    // between text and number, unlike GetNextValoreAlphaNum, which turns "ZZZ" into "ZZZ1".
    EXPECT_EQ(SmartFillBase::GetProssimiNumeri(tabella, QString(), Cella(1, kNumero), 2, false),
              (QStringList{QStringLiteral("INV-1"), QStringLiteral("INV-2")}));
}

// Rows typed in the archive view of a table that had no archive yet count
// for the series once written back.
TEST_F(SmartFillDocumento, archive_edited_in_the_view_counts_for_the_series)
{
    Riga("", "", "B3");
    Riga("", "", "");
    // The view is a table of its own. Its rows stand in its base list until they are written back
    // to the archive list of tabella, which does not exist at this point.
    KDTabDati *vista =
        TabelleCartella::CreaTabellaArchivio(documento, kTabella, RigaList::IdListaArchivio);
    ASSERT_NE(vista, nullptr);
    ASSERT_FALSE(tabella->ListaEsiste(RigaList::IdListaArchivio));
    TipoRiga riga;
    riga.CampoDatiSetString(kNumero, QStringLiteral("B40"));
    vista->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    // Marks the view as edited, since a row appended straight to the list is no edit made through
    // the table. It is set before the numbers are asked for.
    vista->SetModificato(true);

    // B41 can only come from the B40 typed in the view. The base list alone ends at B3 and would
    // give B4.
    EXPECT_EQ(SmartFillBase::GetProssimiNumeri(tabella, QString(), Cella(1, kNumero), 1, true),
              QStringList{QStringLiteral("B41")});
}

TEST_F(SmartFillDocumento, inserting_the_next_number_is_one_undo_step)
{
    Riga("", "", "7");
    Riga("", "", "");
    StoriaUndo *storia = documento.GetStoriaUndo();
    // The history is compared with its length before the insertion, so the rows of the setup do
    // not matter.
    const int passi = storia->GetNumeroUndo();

    // The new number is written to the cell and not just proposed: 7 above leads to 8. Undoing the
    // single step empties the cell again.
    ASSERT_TRUE(
        SmartFillBase::InserisciNumeroProgressivo(&documento, Cella(1, kNumero), QString()));
    QString valore;
    tabella->CampoDatiGet(1, kNumero, valore);
    EXPECT_EQ(valore, QStringLiteral("8"));
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    ASSERT_TRUE(storia->Annulla());
    tabella->CampoDatiGet(1, kNumero, valore);
    EXPECT_TRUE(valore.isEmpty());

    // A position in a table the document does not have writes nothing and returns false.
    EXPECT_FALSE(SmartFillBase::InserisciNumeroProgressivo(
        &documento, PosizioneCella(kTabella + 1, 1, 0, kNumero, 0), QString()));
}

TEST_F(SmartFillDocumento, progressive_numbers_of_every_series)
{
    // The table has no rows yet, so row 0 does not exist either. A first number is still offered,
    // with a description as its value.
    SmartFillBase::SuggerisciNumeriProgressivi(
        &documento, Cella(0, kNumero), false, QString(), &risultato);
    ASSERT_EQ(risultato.rowCount(), 1);
    EXPECT_EQ(risultato.korGetKey(0), QStringLiteral("1"));
    EXPECT_EQ(risultato.korGetValue(0), QStringLiteral("Automatic progressive number"));

    Riga("", "", "12");
    Riga("", "", "b7");
    Riga("", "", "C01");
    // The test clears the model itself before it is filled again, whereas TrovaRighe drops the
    // earlier rows on its own.
    risultato.korClear();
    SmartFillBase::SuggerisciNumeriProgressivi(
        &documento, Cella(3, kNumero), false, QString(), &risultato);
    // One next number for each series. The order follows the character codes, digits before
    // capitals before small letters, so "b8" comes after "C02". The leading zero of C01 is kept.
    EXPECT_EQ(risultato.korGetKeys(),
              (QStringList{QStringLiteral("13"), QStringLiteral("C02"), QStringLiteral("b8")}));

    risultato.korClear();
    // A typed text narrows the list to the numbers that fit it: "b" leaves b8 out of the three.
    SmartFillBase::SuggerisciNumeriProgressivi(
        &documento, Cella(3, kNumero), false, QStringLiteral("b"), &risultato);
    EXPECT_EQ(risultato.korGetKeys(), QStringList{QStringLiteral("b8")});
}

TEST_F(SmartFillDocumento, template_numbers_after_the_series)
{
    Riga("", "", "5");
    // Templates are kept in a list of the same table, apart from the base rows, so the numbers
    // given to them do not mix with the series of the base list.
    RigaList &modelli = tabella->GetRigaList(RigaList::IdListaTemplates);
    const auto modello = [&](const char *numero, const char *descrizione) {
        TipoRiga riga;
        riga.CampoDatiSetString(kNumero, T(numero));
        riga.CampoDatiSetString(kDescrizione, T(descrizione));
        modelli.AppendRiga(riga, true);
    };
    // This row is not a usable template number and must not be proposed, as the search for its key
    // below confirms.
    modello("DOCNUM", "Skipped");
    modello("r1", "Rent");
    // R1 has no description and differs from r1 only in case. Both show "Rent", so a missing
    // description is taken from the other spelling.
    modello("R1", "");
    modello("R2", "*Salary");
    // A template may span several rows with the same number. It is proposed once, with the
    // description of its first row.
    modello("R2", "second row of salary");
    modello("X9", "Other");

    SmartFillBase::SuggerisciNumeriDocumento(
        &documento, Cella(1, kNumero), {kDescrizione}, false, QStringLiteral("R"), &risultato);
    // The typed "R" matches R1, r1 and R2, ignoring case, and neither X9 nor the 5 of the base
    // list.
    ASSERT_EQ(risultato.rowCount(), 3);
    EXPECT_EQ(risultato.korGetKey(0), QStringLiteral("R1"));
    EXPECT_EQ(risultato.korGetValue(0), QStringLiteral("Rent"));
    EXPECT_EQ(risultato.korGetValue(1), QStringLiteral("Rent"));
    EXPECT_EQ(risultato.korGetKey(2), QStringLiteral("R2"));
    EXPECT_EQ(risultato.korGetValue(2), QStringLiteral("*Salary"));
    // The flag tells a template number from one that continues a series.
    EXPECT_TRUE(risultato.korHasFlags(0, SmartFillBase::FlagModello));
    EXPECT_EQ(risultato.korFindRowFromKey(QStringLiteral("DOCNUM")), -1);

    risultato.korClear();
    SmartFillBase::SuggerisciNumeriDocumento(
        &documento, Cella(1, kNumero), {kDescrizione}, false, QString(), &risultato);
    // With nothing typed the next number of the series, 5 + 1 = 6, stands first and carries no
    // template flag. The templates follow it, X9 at the end.
    EXPECT_EQ(risultato.korGetKey(0), QStringLiteral("6"));
    EXPECT_FALSE(risultato.korHasFlags(0, SmartFillBase::FlagModello));
    EXPECT_EQ(risultato.korGetValue(risultato.rowCount() - 1), QStringLiteral("Other"));
}

// Templates typed in the document's template view of a table that held none
// yet are written back before they are looked at.
TEST_F(SmartFillDocumento, templates_edited_in_the_view_are_proposed)
{
    Riga("", "", "5");
    KDTabDati *vista = TabelleCartella::CreaTabellaTestiMemorizzati(documento, kTabella);
    ASSERT_NE(vista, nullptr);
    ASSERT_FALSE(tabella->ListaEsiste(RigaList::IdListaTemplates));
    TipoRiga riga;
    riga.CampoDatiSetString(kNumero, QStringLiteral("R7"));
    riga.CampoDatiSetString(kDescrizione, QStringLiteral("Rent"));
    vista->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    // As with the archive view, the appended row has to be marked as an edit by hand. tabella
    // itself has no template list yet, so R7 can be proposed only once it has been written back.
    vista->SetModificato(true);

    SmartFillBase::SuggerisciNumeriDocumento(
        &documento, Cella(1, kNumero), {kDescrizione}, false, QStringLiteral("R"), &risultato);
    ASSERT_EQ(risultato.rowCount(), 1);
    EXPECT_EQ(risultato.korGetKey(0), QStringLiteral("R7"));
    EXPECT_EQ(risultato.korGetValue(0), QStringLiteral("Rent"));
}

TEST(SmartFillPaesi, one_pair_per_country_code)
{
    KorPairModel risultato;
    SmartFillBase::SuggerisciPaesi(&risultato);
    const int svizzera = risultato.korFindRowFromKey(QStringLiteral("CH"));
    ASSERT_GE(svizzera, 0);
    // The value of a country code holds its names in several languages, separated by semicolons.
    // The English name has to come first.
    const QStringList nomi = risultato.korGetValue(svizzera).split(QLatin1Char(';'));
    EXPECT_EQ(nomi.first(), QStringLiteral("Switzerland"));
    EXPECT_TRUE(nomi.contains(QStringLiteral("Schweiz")));
    // A name stands once in the value, so equal names must be joined when the list is built.
    EXPECT_EQ(nomi.count(QStringLiteral("Schweiz")), 1);
}

} // namespace
