/*
 * Checks which journal rows AccountingCalc selects for an account expression or a VAT code filter,
 * against one fixture journal. Each table case builds its own document, copies its fields into an
 * AccountingCalcParam and compares the returned positions. The parameter object goes both ways:
 * selecting rows may fill in the class and the projection start, so the account cases compare
 * these after the call too. Positions follow the order of the fixture's journal, so a row added or
 * moved there shifts the expected numbers in both tables. Single tests add accounts that differ by
 * case, a calculator without a journal and the projection start for VAT rows.
 */
#include "korapp/contbase/accountingcalc.h"

#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journaltransactions.h"
#include "tests/korapp/contbase/accountingcalctestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using J = JournalTransactions;
using P = AccountingCalcParam;
using accountingcalctest::Documento;

// The fixture's journal rows by position:
//  0 1000 opening            1 1000  2 3000  3 .P1   (Cash sale, CC1 P1)
//  4 1010  5 1000 (Bank deposit)     6 1100  7 3000  8 2200 VAT (V8)
//  9 1010 segment A  10 3000 (Region sale)
// 11 4000 12 1010 13 2200 VAT (M8)  14 1100 15 3000 16 2200 VAT (V80)
// 17 4000 18 1010 19 2200 VAT (M80)
struct SelezioneCase
{
    // Becomes part of the gtest name through NomiCasi, so it must be unique within its table and
    // made of letters, digits and underscores.
    const char *nome;
    const char *filtro;
    // With 3 an empty projection start is filled by the selection; with 1 it stays empty.
    int originType;
    const char *inizioProiezione;
    bool caseSensitive;
    // 0 asks the selection to derive the class from the filter: "3000" gives 4, and a filter that
    // names no known class leaves 0. The other values used here, -1 and 3, come back unchanged.
    int bClass;
    std::vector<int> posizioni;
    int bClassDopo;
    const char *inizioProiezioneDopo;
};

// Bars separate alternatives, and parts after && narrow them. "1?00" takes 1000 (0, 1, 5) and 1100
// (6, 14) but not 1010. With JCC1={} the cost centre must be empty, which drops position 1 and
// leaves 0 and 5. An unknown column is ignored, whereas a part without an equals sign empties the
// result. Groups include their subgroups: Gr=1 gives the rows of Gr=10 plus 6 and 14. For
// "Gr=11|30" the class is 1, that of the first group, although 3000 has class 4.
const SelezioneCase kSelezioni[] = {
    {"two_accounts", "1000|1010", 1, "", false, -1, {0, 1, 4, 5, 9, 12, 18}, -1, ""},
    {"wildcard_account", "10*", 1, "", false, -1, {0, 1, 4, 5, 9, 12, 18}, -1, ""},
    {"question_mark_account", "1?00", 1, "", false, -1, {0, 1, 5, 6, 14}, -1, ""},
    {"blanks_around_values", " 1000 | 1100 ", 1, "", false, -1, {0, 1, 5, 6, 14}, -1, ""},
    {"column_condition", "1000 && JCC1=P1", 1, "", false, -1, {1}, -1, ""},
    {"column_condition_lower_case", "1000 && JCC1=p1", 1, "", false, -1, {1}, -1, ""},
    {"column_condition_case_sensitive", "1000 && JCC1=p1", 1, "", true, -1, {}, -1, ""},
    {"column_condition_empty_value", "1000 && JCC1={}", 1, "", false, -1, {0, 5}, -1, ""},
    {"unknown_column_sets_no_condition", "1000 && XYZ=5", 1, "", false, -1, {0, 1, 5}, -1, ""},
    {"part_without_equals_selects_nothing", "1000 && JCC1", 1, "", false, -1, {}, -1, ""},
    {"part_without_equals_braces", "1000 && {}", 1, "", false, -1, {0, 1, 5}, -1, ""},
    {"column_pattern", "3000 && JDescription=*sale", 1, "", false, -1, {2, 10}, -1, ""},
    {"two_column_conditions",
     "3000 && JDescription=*sale && JContraAccount=1010",
     1,
     "",
     false,
     -1,
     {10},
     -1,
     ""},
    {"contra_account_values",
     "3000 && JContraAccount=1000|1100",
     1,
     "",
     false,
     -1,
     {2, 7, 15},
     -1,
     ""},
    {"contra_account_group", "3000 && JContraAccount=Gr=10", 1, "", false, -1, {2, 10}, -1, ""},
    {"cost_centre", ".P1", 1, "", false, -1, {3}, -1, ""},
    {"cost_centre_pattern", ".P*", 1, "", false, -1, {3}, -1, ""},
    {"segment_only", ":A", 1, "", false, -1, {9}, -1, ""},
    {"account_and_segment", "1010:A", 1, "", false, -1, {9}, -1, ""},
    {"account_without_that_segment", "1000:A", 1, "", false, -1, {}, -1, ""},
    {"pattern_and_segment", "1*:a", 1, "", false, -1, {9}, -1, ""},
    {"group", "Gr=10", 1, "", false, 0, {0, 1, 4, 5, 9, 12, 18}, 1, ""},
    {"group_chain", "Gr=1", 1, "", false, 0, {0, 1, 4, 5, 6, 9, 12, 14, 18}, 1, ""},
    {"group_wildcard_class_zero", "Gr=1*", 1, "", false, 0, {0, 1, 4, 5, 6, 9, 12, 14, 18}, 0, ""},
    {"two_groups", "Gr=11|30", 1, "", false, 0, {2, 6, 7, 10, 14, 15}, 1, ""},
    {"unknown_group", "Gr=3", 1, "", false, 0, {}, 0, ""},
    {"base_classes",
     "BClass=1|2",
     1,
     "",
     false,
     0,
     {0, 1, 4, 5, 6, 8, 9, 12, 13, 14, 16, 18, 19},
     1,
     ""},
    {"base_class_4", "BClass=4", 1, "", false, 0, {2, 7, 10, 15}, 4, ""},
    {"base_class_out_of_range", "BClass=9", 1, "", false, 0, {}, 0, ""},
    {"account_class", "3000", 1, "", false, 0, {2, 7, 10, 15}, 4, ""},
    {"segment_class", ":A", 1, "", false, 0, {9}, 0, ""},
    {"class_left_unset", "Gr=10", 1, "", false, -1, {0, 1, 4, 5, 9, 12, 18}, -1, ""},
    {"class_given_is_kept", "1000", 1, "", false, 3, {0, 1, 5}, 3, ""},
    {"empty_expression", "", 1, "", false, 0, {}, 0, ""},
    {"blank_expression", " | ", 1, "", false, -1, {}, -1, ""},
    {"budget_without_budget_rows", "1000", 2, "", false, -1, {}, -1, ""},
    {"projection_start_from_transactions", "1000", 3, "", false, -1, {0, 1, 5}, -1, "20171001"},
    {"projection_start_given", "1000", 3, "20170401", false, -1, {0, 1}, -1, "20170401"},
};

class AccountingCalcSelectRows : public ::testing::TestWithParam<SelezioneCase>
{};

TEST_P(AccountingCalcSelectRows, positions_of_the_expression)
{
    const SelezioneCase &c = GetParam();
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QString::fromUtf8(c.filtro);
    param.originType = c.originType;
    param.projectionStart = QString::fromUtf8(c.inizioProiezione);
    param.caseSensitive = c.caseSensitive;
    param.bClass = c.bClass;
    QVector<int> posizioni;
    calc.selectRows(param, posizioni);
    // The selection must give the positions in ascending order, as the vectors are compared
    // element by element. On failure the accounts of the selected rows are printed, which is
    // easier to follow than bare positions.
    EXPECT_EQ(posizioni, QVector<int>(c.posizioni.cbegin(), c.posizioni.cend()))
        << accountingcalctest::Conti(calc, posizioni).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(param.bClass, c.bClassDopo);
    EXPECT_EQ(param.projectionStart, QString::fromUtf8(c.inizioProiezioneDopo));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingCalcSelectRows,
                         ::testing::ValuesIn(kSelezioni),
                         korvel::NomiCasi(&SelezioneCase::nome));

TEST(AccountingCalcSelectRows, lower_case_account_pattern_matches_both_cases)
{
    Documento doc;
    // With this on, "ABC1" and "abc1" are two accounts, and the journal keeps the spelling of each
    // posting.
    doc.app->datiBaseConta.conContiMinuscolo = true;
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "ABC1"}, {1013, "1"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "abc1"}, {1013, "1"}});
    for (const char *conto : {"ABC1", "abc1"}) {
        const int riga =
            doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI,
                         {{1010, "20171010"}, {1350, conto}, {1351, "3000"}, {1352, "1.00"}});
        // The transaction just added is recalculated by its row number; the calculator is made
        // after the loop, when both postings are in.
        doc.app->RicalcolaMovimento(
            true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    }
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QStringLiteral("abc*");
    QVector<int> posizioni;
    calc.selectRows(param, posizioni);
    EXPECT_EQ(accountingcalctest::Conti(calc, posizioni),
              QStringList({QStringLiteral("ABC1"), QStringLiteral("abc1")}));
    // The same vector is passed again without clearing it: a selection replaces the earlier
    // contents, so "ABC1" must be gone.
    param.caseSensitive = true;
    calc.selectRows(param, posizioni);
    EXPECT_EQ(accountingcalctest::Conti(calc, posizioni), QStringList(QStringLiteral("abc1")));
}

TEST(AccountingCalcSelectRows, without_journal_nothing_is_selected)
{
    const AccountingCalc calc{QSharedPointer<JournalTransactions>()};
    AccountingCalcParam param;
    param.filter = QStringLiteral("1000");
    // Filled beforehand to show that the vector is emptied even when there is no journal to
    // search; leaving it untouched would hand old positions to the caller.
    QVector<int> posizioni{1, 2};
    calc.selectRows(param, posizioni);
    EXPECT_TRUE(posizioni.isEmpty());
    param.filter = QStringLiteral("V8");
    posizioni = {1};
    calc.selectVatRows(param, posizioni);
    EXPECT_TRUE(posizioni.isEmpty());
    EXPECT_TRUE(calc.accountBalance(param).IsEmpty());
    EXPECT_TRUE(calc.vatBalance(param).IsEmpty());
    EXPECT_TRUE(calc.budgetExchangeDifference(QStringLiteral("1000"), {}, {}).isEmpty());
}

struct SelezioneIvaCase
{
    const char *nome;
    const char *filtro;
    bool caseSensitive;
    std::vector<int> posizioni;
};

// A code without a wildcard must match whole: "V8" gives position 8 and not the V80 row at 16,
// while "M8*" gives both M8 (13) and M80 (19). "*" takes the rows that have a VAT code, not the
// whole journal. Empty alternatives select nothing.
const SelezioneIvaCase kSelezioniIva[] = {
    {"pattern_and_code", "V8*|M8", false, {8, 13, 16}},
    {"one_code", "V8", false, {8}},
    {"lower_case_code", "v8", false, {8}},
    {"lower_case_code_case_sensitive", "v8", true, {}},
    {"pattern_only", "M8*", false, {13, 19}},
    {"every_code", "*", false, {8, 13, 16, 19}},
    {"blanks_select_nothing", " | ", false, {}},
    {"empty_selects_nothing", "", false, {}},
    {"unknown_code", "X1", false, {}},
};

class AccountingCalcSelectVatRows : public ::testing::TestWithParam<SelezioneIvaCase>
{};

TEST_P(AccountingCalcSelectVatRows, positions_of_the_vat_codes)
{
    const SelezioneIvaCase &c = GetParam();
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QString::fromUtf8(c.filtro);
    param.caseSensitive = c.caseSensitive;
    QVector<int> posizioni;
    calc.selectVatRows(param, posizioni);
    EXPECT_EQ(posizioni, QVector<int>(c.posizioni.cbegin(), c.posizioni.cend()));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingCalcSelectVatRows,
                         ::testing::ValuesIn(kSelezioniIva),
                         korvel::NomiCasi(&SelezioneIvaCase::nome));

TEST(AccountingCalcSelectVatRows, projection_fills_the_start)
{
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QStringLiteral("V8*");
    param.originType = P::OriginProjection;
    QVector<int> posizioni;
    calc.selectVatRows(param, posizioni);
    EXPECT_EQ(posizioni, QVector<int>({8, 16}));
    // The start was left empty and is filled with the same date as in the account case
    // "projection_start_from_transactions".
    EXPECT_EQ(param.projectionStart, QStringLiteral("20171001"));
}

} // namespace
