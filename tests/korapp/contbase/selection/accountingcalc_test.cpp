/*
 * Runs account, VAT and budget queries of AccountingCalc against small accounting documents and
 * compares the selected journal positions, balance fields and description texts with fixed values.
 * Most tests are table-driven: a row of a case array fills an AccountingCalcParam, a new Documento
 * supplies the journal, and the result is checked against the rest of the row. The expected
 * positions rely on the journal order listed below, so a row added in the middle of that document
 * shifts them. Tests on foreign currency use a second document, built and recalculated by the
 * AccountingCalcDueDivise fixture.
 */
#include "korapp/contbase/selection/accountingcalc.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdecimal.h"
#include "tests/korapp/contbase/selection/accountingcalctestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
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
    const char *nome;
    // Account expression: "|" separates alternatives and "&&" adds a condition on a journal
    // column. A leading "." selects cost centres, ":" segments, and "Gr=" or "BClass=" goes
    // through the group or class of the account.
    const char *filtro;
    // The cases with 1 read the plain journal, the one with 2 finds no budget rows, and those with
    // 3 also expect a projection start.
    int originType;
    // When empty in a projection, selectRows finds the start itself and writes it back; a given
    // start is kept and cuts off later rows. With 20170401 position 5 drops out of {0, 1, 5}.
    const char *inizioProiezione;
    bool caseSensitive;
    // Input class: -1 asks for no class and stays -1, 0 asks selectRows to derive one from the
    // expression, and another value is kept even if the account has a different class, as with 3
    // for account 1000.
    int bClass;
    // Ascending journal positions, whatever the order of the alternatives in the expression. An
    // empty list means that nothing may be selected.
    std::vector<int> posizioni;
    // Class found in the parameter after the call. It stays 0 when none can be derived, for
    // example for an unknown group, a segment or a wildcard group such as "Gr=1*", although that
    // one selects the same rows as "Gr=1".
    int bClassDopo;
    const char *inizioProiezioneDopo;
};

// "1?00" shows how the positions follow from the journal: it matches 1000 at 0, 1, 5 and 1100 at
// 6, 14, but not 1010. "Gr=1" also reaches accounts of the groups below it, so it adds the 1100
// rows 6 and 14 to those of "Gr=10". "Gr=11|30" spans accounts of two classes and expects 1, while
// 3000 alone gives 4. An unknown column is ignored, whereas a condition without "=" empties the
// selection.
const SelezioneCase kSelezioni[] = {
    {"two_accounts", "1000|1010", 1, "", false, -1, {0, 1, 4, 5, 9, 12, 18}, -1, ""},
    {"wildcard_account", "10*", 1, "", false, -1, {0, 1, 4, 5, 9, 12, 18}, -1, ""},
    {"question_mark_account", "1?00", 1, "", false, -1, {0, 1, 5, 6, 14}, -1, ""},
    {"blanks_around_values", " 1000 | 1100 ", 1, "", false, -1, {0, 1, 5, 6, 14}, -1, ""},
    {"column_condition", "1000 && JCC1=P1", 1, "", false, -1, {1}, -1, ""},
    // JCC1 holds the code without its "." prefix.
    {"column_condition_with_prefix", "1000 && JCC1=.P1", 1, "", false, -1, {}, -1, ""},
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

// The plain TESTs further down can use the same suite name, because gtest registers the
// parameterised cases under the prefix "Casi/".
class AccountingCalcSelectRows : public ::testing::TestWithParam<SelezioneCase>
{};

TEST_P(AccountingCalcSelectRows, positions_of_the_expression)
{
    const SelezioneCase &c = GetParam();
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    // A new parameter for each case, since selectRows changes bClass and projectionStart in it and
    // a reused one would carry the derived values into the next call.
    AccountingCalcParam param;
    param.filter = QString::fromUtf8(c.filtro);
    param.originType = c.originType;
    param.projectionStart = QString::fromUtf8(c.inizioProiezione);
    param.caseSensitive = c.caseSensitive;
    param.bClass = c.bClass;
    QVector<int> posizioni;
    calc.selectRows(param, posizioni);
    // On failure the accounts of the selected rows are printed too, as bare positions say little
    // about which part of the expression went wrong.
    EXPECT_EQ(posizioni, QVector<int>(c.posizioni.cbegin(), c.posizioni.cend()))
        << accountingcalctest::Conti(calc, posizioni).join(QLatin1Char(' ')).toStdString();
    // The two values written back are checked in each case, so an unwanted change of the parameter
    // fails even when the positions are right.
    EXPECT_EQ(param.bClass, c.bClassDopo);
    EXPECT_EQ(param.projectionStart, QString::fromUtf8(c.inizioProiezioneDopo));
}

// The nome member is handed over to name the cases. gtest needs these names to be unique within
// the instantiation and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingCalcSelectRows,
                         ::testing::ValuesIn(kSelezioni),
                         korvel::NomiCasi(&SelezioneCase::nome));

// Two accounts that differ only by case are posted once each. A pattern and an exact code must
// both find the two of them when caseSensitive is false, and only the spelling given when it is
// true.
TEST(AccountingCalcSelectRows, lower_case_account_pattern_matches_both_cases)
{
    Documento doc;
    doc.app->datiBaseConta.conContiMinuscolo = true;
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "ABC1"}, {1013, "1"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "abc1"}, {1013, "1"}});
    for (const char *conto : {"ABC1", "abc1"}) {
        // Aggiungi returns the index of the new row, which is needed below to address that row for
        // its recalculation.
        const int riga =
            doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI,
                         {{1010, "20171010"}, {1350, conto}, {1351, "3000"}, {1352, "1.00"}});
        doc.app->RicalcolaMovimento(
            true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    }
    // Taken only after both transactions are recalculated, so that the journal behind it holds
    // their postings.
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QStringLiteral("abc*");
    QVector<int> posizioni;
    calc.selectRows(param, posizioni);
    EXPECT_EQ(accountingcalctest::Conti(calc, posizioni),
              QStringList({QStringLiteral("ABC1"), QStringLiteral("abc1")}));
    param.caseSensitive = true;
    // The vector still holds both positions of the previous call. Expecting abc1 alone also proves
    // that selectRows replaces the content instead of appending to it.
    calc.selectRows(param, posizioni);
    EXPECT_EQ(accountingcalctest::Conti(calc, posizioni), QStringList(QStringLiteral("abc1")));
    // Exact codes alike.
    param.filter = QStringLiteral("abc1");
    param.caseSensitive = false;
    calc.selectRows(param, posizioni);
    EXPECT_EQ(accountingcalctest::Conti(calc, posizioni),
              QStringList({QStringLiteral("ABC1"), QStringLiteral("abc1")}));
    param.caseSensitive = true;
    calc.selectRows(param, posizioni);
    EXPECT_EQ(accountingcalctest::Conti(calc, posizioni), QStringList(QStringLiteral("abc1")));
}

TEST(AccountingCalcSelectRows, without_journal_nothing_is_selected)
{
    // A null journal pointer is a valid state of the object: selections, balances and the budget
    // difference all come back empty instead of failing.
    const AccountingCalc calc{QSharedPointer<JournalTransactions>()};
    AccountingCalcParam param;
    param.filter = QStringLiteral("1000");
    // Filled beforehand to show that the old positions are cleared even when there is no journal
    // to read.
    QVector<int> posizioni{1, 2};
    calc.selectRows(param, posizioni);
    EXPECT_TRUE(posizioni.isEmpty());
    param.filter = QStringLiteral("V8");
    posizioni = {1};
    calc.selectVatRows(param, posizioni);
    EXPECT_TRUE(posizioni.isEmpty());
    // Without a journal the result has no field at all. With a journal, a selection that matches
    // no row still returns field 11, the class, as the "empty_selection" case shows.
    EXPECT_TRUE(calc.accountBalance(param).IsEmpty());
    EXPECT_TRUE(calc.vatBalance(param).IsEmpty());
    EXPECT_TRUE(calc.budgetExchangeDifference(QStringLiteral("1000"), {}, {}).isEmpty());
}

struct SelezioneIvaCase
{
    const char *nome;
    // Alternatives of VAT codes separated by "|", with wildcards; there are no column conditions,
    // groups or classes in these cases.
    const char *filtro;
    bool caseSensitive;
    std::vector<int> posizioni;
};

// "V8*|M8" gives {8, 13, 16}: the pattern takes V8 at 8 and V80 at 16, the exact code takes M8 at
// 13 and leaves M80 at 19 out. The result is in journal order, not in the order of the
// alternatives. "*" returns the four VAT rows and no others, while an empty or blank expression
// returns none.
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

// selectVatRows writes the missing start into the parameter just as selectRows does, and reaches
// the same date for the same document.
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
    EXPECT_EQ(param.projectionStart, QStringLiteral("20171001"));
}

// Expected fields of a result: number -> text; a field not named must be absent.
using Campi = std::map<int, const char *>;

// Compares in both directions. The expectations do not stop at the first mismatch, so one run
// reports each wrong field, and the field number in the message is what identifies it.
void ControllaCampi(const ContCampo &campi, const Campi &attesi)
{
    // Catches surplus fields. Without this pass a result with additional values would go
    // unnoticed, because the second loop looks only at the expected numbers.
    for (const ContCampo::Voce &voce : campi.Voci()) {
        const auto it = attesi.find(voce.colonna);
        EXPECT_TRUE(it != attesi.end())
            << "field " << voce.colonna << " unexpected: " << voce.testo.toStdString();
    }
    for (const auto &[colonna, testo] : attesi)
        EXPECT_EQ(campi.GetValore(colonna), QString::fromUtf8(testo)) << "field " << colonna;
}

struct SaldoCase
{
    const char *nome;
    const char *filtro;
    // Start and end as yyyymmdd text; when both are empty the whole journal counts. Rows before
    // the start move into the opening, rows after the end are left out.
    const char *inizio;
    const char *fine;
    int originType;
    // Same meaning as in the selection cases, but here it also decides field 12: 1 and 2 take the
    // balance, 3 and 4 the period total, with the sign reversed for 2 and 4. With -1 there is no
    // field 12.
    int bClass;
    // Zero amounts are left out of a result rather than given as "0.00", so a missing number here
    // is an expectation in itself.
    Campi attesi;
};

const SaldoCase kSaldi[] = {
    {"opening_debit_credit",
     "1000",
     "",
     "",
     1,
     -1,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "-1"},
      {14, "2"}}},
    {"class_1_amount_is_the_balance",
     "1000",
     "",
     "",
     1,
     1,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "1"},
      {12, "120.00"},
      {14, "2"}}},
    {"class_2_amount_is_the_negated_balance",
     "1000",
     "",
     "",
     1,
     2,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "2"},
      {12, "-120.00"},
      {14, "2"}}},
    {"class_3_amount_is_the_total",
     "1000",
     "",
     "",
     1,
     3,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "3"},
      {12, "20.00"},
      {14, "2"}}},
    {"class_4_amount_is_the_negated_total",
     "1000",
     "",
     "",
     1,
     4,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "4"},
      {12, "-20.00"},
      {14, "2"}}},
    {"class_from_the_expression",
     "1000",
     "",
     "",
     1,
     0,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "1"},
      {12, "120.00"},
      {14, "2"}}},
    {"rows_before_the_start_are_opening",
     "1000",
     "20170401",
     "20171231",
     1,
     -1,
     {{1, "150.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "-30.00"},
      {6, "150.00"},
      {11, "-1"},
      {14, "1"}}},
    {"rows_after_the_end_are_ignored",
     "1000",
     "20170101",
     "20170331",
     1,
     -1,
     {{1, "100.00"},
      {2, "50.00"},
      {4, "150.00"},
      {5, "50.00"},
      {6, "100.00"},
      {11, "-1"},
      {14, "1"}}},
    {"period_without_rows",
     "1000",
     "20171001",
     "20171231",
     1,
     -1,
     {{1, "120.00"}, {4, "120.00"}, {6, "120.00"}, {11, "-1"}}},
    {"revenue_class_4",
     "BClass=4",
     "",
     "",
     1,
     0,
     {{3, "375.00"}, {4, "-375.00"}, {5, "-375.00"}, {11, "4"}, {12, "375.00"}, {14, "4"}}},
    {"balanced_transactions_net_to_zero",
     "BClass=1|2|3|4 && JDescription=*Invoice*",
     "",
     "",
     1,
     -1,
     {{2, "324.00"}, {3, "324.00"}, {11, "-1"}, {14, "6"}}},
    {"cost_centre", ".P1", "", "", 1, 0, {{2, "50.00"}, {4, "50.00"}, {5, "50.00"}, {14, "1"}}},
    {"empty_selection", "9999", "", "", 1, -1, {{11, "-1"}}},
    {"projection_gives_its_start",
     "1000",
     "",
     "",
     3,
     -1,
     {{1, "100.00"},
      {2, "50.00"},
      {3, "30.00"},
      {4, "120.00"},
      {5, "20.00"},
      {6, "100.00"},
      {11, "-1"},
      {14, "2"},
      {15, "20171001"}}},
};

class AccountingCalcBalance : public ::testing::TestWithParam<SaldoCase>
{};

TEST_P(AccountingCalcBalance, fields_of_the_balance)
{
    const SaldoCase &c = GetParam();
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QString::fromUtf8(c.filtro);
    param.setPeriod(QString::fromUtf8(c.inizio), QString::fromUtf8(c.fine));
    param.originType = c.originType;
    param.bClass = c.bClass;
    // accountBalance selects the rows and sums them in one call, so these cases cover the
    // expression, the period and the class together.
    ControllaCampi(calc.accountBalance(param), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingCalcBalance,
                         ::testing::ValuesIn(kSaldi),
                         korvel::NomiCasi(&SaldoCase::nome));

TEST(AccountingCalcBalance, balance_takes_the_given_positions)
{
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    // A caller's row filter kept the opening and the credit only; positions
    // outside the journal are skipped.
    ControllaCampi(calc.balance(param, {0, 5, -1, 1000}),
                   {{1, "100.00"},
                    {3, "30.00"},
                    {4, "70.00"},
                    {5, "-30.00"},
                    {6, "100.00"},
                    {11, "-1"},
                    {14, "1"}});
}

// Calculations on one const object must not disturb each other. The threads share calc and param,
// and each writes only to its own result.
TEST(AccountingCalcBalance, worker_threads_share_one_object)
{
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QStringLiteral("Gr=1");
    param.bClass = 0;
    const ContCampo atteso = calc.accountBalance(param);
    // Stops the test here if the reference result is empty, as equal empty results would prove
    // nothing.
    ASSERT_FALSE(atteso.IsEmpty());
    // Given its full size before the threads start: each thread keeps a reference to its element,
    // and a vector that grew later would leave these references dangling.
    std::vector<ContCampo> risultati(4);
    std::vector<std::thread> lavoratori;
    for (ContCampo &risultato : risultati)
        lavoratori.emplace_back([&calc, &param, &risultato] {
            // Repeated so that the threads are likely to overlap; a single short call could end
            // before the next thread begins.
            for (int i = 0; i < 20; ++i)
                risultato = calc.accountBalance(param);
        });
    // All threads must have ended before the results are read, and a std::thread destroyed while
    // still joinable would terminate the program.
    for (std::thread &lavoratore : lavoratori)
        lavoratore.join();
    for (const ContCampo &risultato : risultati)
        EXPECT_EQ(risultato, atteso);
}

// The two-currency document, recalculated: EUR basic currency, 1010 in GBP.
class AccountingCalcDueDivise : public ::testing::Test
{
protected:
    // The message manager is registered before the document is created and recalculated, so that
    // it is already in place for messages from either step. The empty beep function keeps the run
    // silent.
    AccountingCalcDueDivise()
    {
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
        cartella = contdoppiatest::CreaDocDueDivise();
        app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
    }
    // ToolMgr keeps a plain pointer to a member of this fixture. It is reset here, before the
    // members are destroyed, so that the next test does not find a dangling one.
    ~AccountingCalcDueDivise() override { ToolMgr::SetMsgMgr(nullptr); }

    // Builds a new calculator over the complete journal on each call. The class defaults to 0
    // here, not to -1 as in the parameter itself, so the class is derived from the expression and
    // the amount fields are filled.
    ContCampo Saldo(const char *filtro, int bClass = 0) const
    {
        const AccountingCalc calc(app->GetJournal(JournalTransactionsParam::ParametriCompleti()));
        AccountingCalcParam param;
        param.filter = QString::fromUtf8(filtro);
        param.bClass = bClass;
        return calc.accountBalance(param);
    }

    // Declared before cartella and therefore destroyed after it, so it outlives the document.
    MsgMgr msgMgr;
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

// In the account's currency 1000.00 opening + 400.00 total = 1400.00. The basic currency amounts
// are kept separately, 1100.00 growing to 1575.00. The derived class makes the currency amount
// equal to the currency balance.
TEST_F(AccountingCalcDueDivise, one_foreign_currency_gives_the_currency_fields)
{
    const ContCampo saldo = Saldo("1010");
    EXPECT_EQ(saldo.GetValore(AccountingCalc::BalOpening), QStringLiteral("1100.00"));
    EXPECT_EQ(saldo.GetValore(AccountingCalc::BalBalance), QStringLiteral("1575.00"));
    EXPECT_EQ(saldo.GetValore(AccountingCalc::BalOpeningCurrency), QStringLiteral("1000.00"));
    EXPECT_EQ(saldo.GetValore(AccountingCalc::BalBalanceCurrency), QStringLiteral("1400.00"));
    EXPECT_EQ(saldo.GetValore(AccountingCalc::BalTotalCurrency), QStringLiteral("400.00"));
    EXPECT_EQ(saldo.GetValore(AccountingCalc::BalAmountCurrency), QStringLiteral("1400.00"));
    EXPECT_TRUE(saldo.HasValore(AccountingCalc::BalDebitCurrency));
}

// 1000 and 1010 are kept in different currencies, so their currency amounts have no common sum and
// the fields are left out, while the basic currency fields remain.
TEST_F(AccountingCalcDueDivise, mixed_currencies_give_no_currency_fields)
{
    const ContCampo saldo = Saldo("1000|1010");
    EXPECT_TRUE(saldo.HasValore(AccountingCalc::BalBalance));
    EXPECT_TRUE(saldo.HasValore(AccountingCalc::BalAmount));
    // Stepping through the fields works only while the currency constants from opening to total
    // are consecutive numbers.
    for (int campo = AccountingCalc::BalOpeningCurrency; campo <= AccountingCalc::BalTotalCurrency;
         ++campo)
        EXPECT_FALSE(saldo.HasValore(campo)) << campo;
    EXPECT_FALSE(saldo.HasValore(AccountingCalc::BalAmountCurrency));
}

// Cross-check of two independent paths: the balance summed from the journal must match the one
// stored in the accounts table by the recalculation.
TEST_F(AccountingCalcDueDivise, balance_of_every_account_equals_its_table_balance)
{
    const RigaList &conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe();
    int controllati = 0;
    for (int i = 0; i < conti.Count(); ++i) {
        const QString id = conti.At(i).CampoDatiGetString(1011);
        // Rows without an account code are skipped, because an empty expression selects nothing
        // and there would be no balance to compare.
        if (id.isEmpty())
            continue;
        // The temporary UTF-8 buffer lives until the end of this statement, and Saldo has
        // converted it to a QString by then.
        const ContCampo saldo = Saldo(id.toUtf8().constData());
        // Compared as decimals, so that a difference in how the two texts are formatted does not
        // count.
        EXPECT_EQ(CDecimal(saldo.GetValore(AccountingCalc::BalBalance)),
                  CDecimal(conti.At(i).CampoDatiGetString(1025)))
            << id.toStdString();
        ++controllati;
    }
    // Guards against a loop that skipped nearly every row and so passed without comparing
    // anything.
    EXPECT_GT(controllati, 5);
    // The total is debit minus credit, so the negative sign means that the credits of classes 3
    // and 4 exceed their debits by 225.00.
    EXPECT_EQ(Saldo("BClass=3|4").GetValore(AccountingCalc::BalTotal), QStringLiteral("-225.00"));
}

struct IvaCase
{
    const char *nome;
    const char *filtro;
    const char *inizio;
    const char *fine;
    Campi attesi;
};

// Sales count as negative and purchases as positive. V8 alone is -100.00 taxable with -8.00 VAT,
// so in "V8*|M8" the other two rows add -150.00 and -12.00, giving -250.00 and -20.00 over three
// rows. When no row is left, the expected map is empty: unlike an account balance, a VAT result
// keeps no field in that case.
const IvaCase kIva[] = {
    {"sales_and_purchase",
     "V8*|M8",
     "",
     "",
     {{1, "-250.00"}, {2, "-20.00"}, {4, "-20.00"}, {5, "3"}}},
    {"purchase", "M80", "", "", {{1, "25.00"}, {2, "2.00"}, {4, "2.00"}, {5, "1"}}},
    {"second_quarter",
     "*",
     "20170401",
     "20170630",
     {{1, "-100.00"}, {2, "-8.00"}, {4, "-8.00"}, {5, "1"}}},
    {"empty_selection", "X1", "", "", {}},
    {"period_without_rows", "*", "20171001", "20171231", {}},
};

class AccountingCalcVatBalance : public ::testing::TestWithParam<IvaCase>
{};

TEST_P(AccountingCalcVatBalance, vat_totals)
{
    const IvaCase &c = GetParam();
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QString::fromUtf8(c.filtro);
    param.setPeriod(QString::fromUtf8(c.inizio), QString::fromUtf8(c.fine));
    ControllaCampi(calc.vatBalance(param), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingCalcVatBalance,
                         ::testing::ValuesIn(kIva),
                         korvel::NomiCasi(&IvaCase::nome));

// The gross 54.00 at 8% splits into 50.00 taxable and 4.00 VAT. Half of that VAT is not
// deductible, so 2.00 is reported apart and 4 - 2 = 2.00 is posted.
TEST(AccountingCalcVatBalance, non_deductible_vat_is_summed_apart)
{
    Documento doc;
    const int riga = doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI,
                                  {{1010, "20171010"},
                                   {1350, "4000"},
                                   {1351, "1010"},
                                   {1352, "54.00"},
                                   {1111, "M8"},
                                   {1116, "50.00"}});
    doc.app->RicalcolaMovimento(
        true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QStringLiteral("M8");
    // October holds none of the fixture's own VAT rows, so its existing M8 purchase stays out and
    // the added transaction is measured alone.
    param.setPeriod(QStringLiteral("20171001"), QStringLiteral("20171031"));
    const ContCampo iva = calc.vatBalance(param);
    EXPECT_EQ(iva.GetValore(AccountingCalc::VatTaxable), QStringLiteral("50.00"));
    EXPECT_EQ(iva.GetValore(AccountingCalc::VatAmount), QStringLiteral("4.00"));
    EXPECT_EQ(iva.GetValore(AccountingCalc::VatNotDeductible), QStringLiteral("2.00"));
    EXPECT_EQ(iva.GetValore(AccountingCalc::VatPosted), QStringLiteral("2.00"));
    EXPECT_EQ(iva.GetValore(AccountingCalc::VatRowCount), QStringLiteral("1"));
}

// A projection adds field 6 with the start found by the selection; the other VAT cases, which are
// not projections, would fail if it appeared there.
TEST(AccountingCalcVatBalance, projection_gives_its_start)
{
    Documento doc;
    const AccountingCalc calc = doc.Calc();
    AccountingCalcParam param;
    param.filter = QStringLiteral("V8");
    param.originType = P::OriginProjection;
    ControllaCampi(calc.vatBalance(param),
                   {{1, "-100.00"}, {2, "-8.00"}, {4, "-8.00"}, {5, "1"}, {6, "20171001"}});
}

struct DescrizioneCase
{
    const char *nome;
    const char *espressione;
    // Column to read from the matching row; when empty, the description is returned.
    const char *colonna;
    const char *attesa;
};

// Group 10 has "1" in its own Gr column, which is the link that lets "Gr=1" include its accounts
// in the selection cases. An unknown account, group or column gives an empty text, not an error.
const DescrizioneCase kDescrizioni[] = {
    {"account", "1000", "", "Cash"},
    {"account_blanks", " 1000 ", "", "Cash"},
    {"group", "Gr=10", "", "Liquidity"},
    {"group_column", "Gr=10", "Gr", "1"},
    {"cost_centre", ".P1", "", "Project 1"},
    {"segment", ":A", "", "Region A"},
    {"named_column", "1000", "BClass", "1"},
    {"missing_column", "1000", "Nonexistent", ""},
    {"unknown_account", "9999", "", ""},
    {"unknown_group", "Gr=99", "", ""},
    {"no_categories_table", "GrC=10", "", ""},
    {"empty_expression", "", "", ""},
};

class AccountingCalcAccountDescription : public ::testing::TestWithParam<DescrizioneCase>
{};

// accountDescription is static and takes the application directly, so no journal or calculator is
// needed.
TEST_P(AccountingCalcAccountDescription, text_of_the_row)
{
    const DescrizioneCase &c = GetParam();
    Documento doc;
    EXPECT_EQ(AccountingCalc::accountDescription(
                  doc.app, QString::fromUtf8(c.espressione), QString::fromUtf8(c.colonna)),
              QString::fromUtf8(c.attesa));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         AccountingCalcAccountDescription,
                         ::testing::ValuesIn(kDescrizioni),
                         korvel::NomiCasi(&DescrizioneCase::nome));

TEST_F(AccountingCalcDueDivise, account_description_gives_the_currency)
{
    EXPECT_EQ(
        AccountingCalc::accountDescription(app, QStringLiteral("1010"), QStringLiteral("Currency")),
        QStringLiteral("GBP"));
}

// The code must match exactly here: "v8" finds nothing, although selectVatRows accepts it as V8
// unless caseSensitive is set. A null application also gives an empty text. The VAT switch is
// turned off last because the lookups before it need it on.
TEST(AccountingCalcVatDescription, text_of_the_vat_code)
{
    Documento doc;
    EXPECT_EQ(AccountingCalc::vatDescription(doc.app, QStringLiteral("V8"), {}),
              QStringLiteral("Sales 8%"));
    EXPECT_EQ(AccountingCalc::vatDescription(
                  doc.app, QStringLiteral("M80"), QStringLiteral("Description")),
              QStringLiteral("Purchases 8% half"));
    EXPECT_TRUE(AccountingCalc::vatDescription(doc.app, QStringLiteral("v8"), {}).isEmpty());
    EXPECT_TRUE(AccountingCalc::vatDescription(doc.app, QStringLiteral("X1"), {}).isEmpty());
    EXPECT_TRUE(
        AccountingCalc::vatDescription(doc.app, QStringLiteral("V8"), QStringLiteral("Nonexistent"))
            .isEmpty());
    EXPECT_TRUE(AccountingCalc::vatDescription(nullptr, QStringLiteral("V8"), {}).isEmpty());
    // Without VAT the codes are not read.
    doc.app->datiBaseConta.conIva = false;
    // The same call returned "Sales 8%" at the top of the test, so only the switch can account for
    // the empty text.
    EXPECT_TRUE(AccountingCalc::vatDescription(doc.app, QStringLiteral("V8"), {}).isEmpty());
}

// The difference needs an account in a foreign currency that also has budget rows; each call lacks
// one of these conditions and must return an empty text rather than a zero.
TEST_F(AccountingCalcDueDivise, budget_exchange_difference_empty_without_foreign_budget)
{
    const AccountingCalc calc(app->GetJournal(JournalTransactionsParam::ParametriCompleti()));
    // Kept in the basic currency.
    EXPECT_TRUE(calc.budgetExchangeDifference(QStringLiteral("1000"), {}, {}).isEmpty());
    // Unknown account.
    EXPECT_TRUE(calc.budgetExchangeDifference(QStringLiteral("9999"), {}, {}).isEmpty());
    // A foreign account without budget rows has no budget balance.
    EXPECT_TRUE(
        calc.budgetExchangeDifference(QStringLiteral("1010"), QStringLiteral("20261231"), {})
            .isEmpty());
    // Naming "current" as the third argument changes nothing while there is no budget balance to
    // convert.
    EXPECT_TRUE(calc.budgetExchangeDifference(QStringLiteral("1010"),
                                              QStringLiteral("20261231"),
                                              QStringLiteral("current"))
                    .isEmpty());
}

} // namespace
