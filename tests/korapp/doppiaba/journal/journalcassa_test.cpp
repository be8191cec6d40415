/*
 * Checks the journal that JournalTransactions builds for income-and-expense documents and cash
 * books, both line by line and in total. Two parameterized suites, one for opening balances and
 * one for transaction rows, write the rows of a case into the tables of a fresh DocCassa, run the
 * journal with the flags of the case and compare the result with the expected lines by position
 * and field. The two closing tests recalculate a filled fixture document instead and hold the
 * journal's sums per account against the balances in the account and category tables.
 */
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using J = JournalTransactions;
using contbasetest::T;
using contcassatest::DocCassa;
using journaltest::Campi;

using Attesi = std::map<int, const char *>;

// Turns the field maps of a case into table rows, in the order given. The position matters:
// J_ROW_ORIGIN and J_CONTRA_ACCOUNT_GROUP in the expected lines are row positions counted from 0.
// An empty map still makes a row and takes up a position, so in cash_book_rows the row after the
// {} is number 2.
void ImpostaRighe(KDTabDati *tabella, const std::vector<Campi> &righe)
{
    RigaList lista;
    lista.idLista = RigaList::IdListaBase;
    for (const Campi &campi : righe)
        lista.AppendRiga(journaltest::Riga(campi), true);
    tabella->SetRighe(lista);
}

// Runs a journal directly rather than through the application's GetJournal, so that a case can
// switch on one kind of line at a time. The caller owns the result and has to keep it alive while
// it uses the rows.
std::unique_ptr<JournalTransactions> Journal(const DocCassa &doc,
                                             const JournalTransactionsParam &param)
{
    auto journal = std::make_unique<JournalTransactions>(doc.app);
    // Calcola takes no arguments and works from param, so the flags must be in place before the
    // call.
    journal->param = param;
    journal->Calcola();
    return journal;
}

// Every line as the expected fields (an empty text: no field).
void ControllaRighe(const RigaList &righe, const std::vector<Attesi> &attese)
{
    // The count is checked first because the loop uses the same index for both lists. A failed
    // ASSERT leaves only this function, not the calling test, so code placed after a call to
    // ControllaRighe still runs.
    ASSERT_EQ(righe.Count(), int(attese.size()));
    for (int i = 0; i < righe.Count(); ++i) {
        // Only the fields named in the case are compared; a wrong value in another field goes
        // unnoticed. To check that a field is absent, name it with an empty text. Attesi is a map,
        // so a field listed twice in one line silently keeps its first text.
        for (const auto &campo : attese[size_t(i)])
            EXPECT_EQ(righe.At(i).CampoDatiGetString(campo.first), QString::fromUtf8(campo.second))
                << "line " << i << " field " << campo.first;
    }
}

// The JAmount of the lines summed per JAccount.
std::map<QString, QString> SommePerConto(const RigaList &righe)
{
    // Adds as CDecimal and turns the sums into text only at the end, so that rounding happens once
    // per account and not once per line.
    std::map<QString, CDecimal> somme;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // Lines without an account, such as those of type 16, and lines without an amount, such as
        // the refused transfer of a cash book, add nothing. An account that has only such lines
        // gets no entry at all, not one of 0.00.
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        const QString &importo = riga.CampoDatiGetRef(J::J_AMOUNT);
        if (!conto.isEmpty() && !importo.isEmpty())
            somme[conto] += CDecimal(importo);
    }
    // Two fixed decimals give the texts the form of the expected balances, such as 680.00, so that
    // whole maps can be compared with EXPECT_EQ.
    std::map<QString, QString> testi;
    for (const auto &somma : somme)
        testi[somma.first] = somma.second.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_EVEN));
    return testi;
}

// The Balance of every account row with an id.
std::map<QString, QString> Saldi(const DocCassa &doc, int idTabella)
{
    std::map<QString, QString> saldi;
    const RigaList &righe = doc.Tab(idTabella)->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        // Rows without an id are skipped, but a row with an id and no balance still makes an entry
        // with an empty text. SommePerConto has no such entry, so an unused account in a fixture
        // would make the two maps differ. When an id occurs twice, the later row wins.
        const QString &conto = righe.At(i).CampoDatiGetRef(1011);
        if (!conto.isEmpty())
            saldi[conto] = righe.At(i).CampoDatiGetString(1025);
    }
    return saldi;
}

// --- Openings ---

struct ApertureCase
{
    // Becomes the name of the test, so it must be unique in the table and use only letters, digits
    // and underscores, as GoogleTest requires.
    const char *nome;
    TipoFileApp tipo;
    // Passed on as addSeparateLineForCostCenters: with it the opening of .C1 gives a line, without
    // it none.
    bool centriCosto;
    // Replaces the rows of the accounts table; field 1011 is the id and 1024 the opening amount.
    std::vector<Campi> conti;
    // The complete journal in order, since the number of lines is checked too. An empty list means
    // that no line may appear.
    std::vector<Attesi> righe;
};

// Five accounts give three lines in ordinary_accounts: 1030 has no opening amount and the last row
// has no id, while 1040 keeps its line because 0.00 is an amount and not an empty field. The sign
// picks the column: 500.00 goes to debit, -100.00 to credit as 100.00, and zero to debit.
// J_ROW_ORIGIN is the position in the accounts table, not in the journal, so the third line has 3.
// Cost centres keep their prefix in J_ACCOUNT, and the prefix decides the type: a point gives 2, a
// comma 4, a semicolon 8.
const ApertureCase kAperture[] = {
    {"ordinary_accounts",
     T(110, 100),
     false,
     {{{1011, "1000"}, {1024, "500.00"}},
      {{1011, "1020"}, {1024, "-100.00"}},
      {{1011, "1030"}},
      {{1011, "1040"}, {1024, "0.00"}},
      {{1012, "No id"}, {1024, "5.00"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "500.00"},
       {J::J_AMOUNT_ACCOUNT_CURRENCY, "500.00"},
       {J::J_DEBIT_AMOUNT, "500.00"},
       {J::J_CREDIT_AMOUNT, ""},
       {J::J_ACCOUNT_CURRENCY, ""},
       {J::J_ACCOUNT_COMPLETE, ""},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_OPERATION_TYPE, "1"},
       {J::J_ORIGIN_TYPE, "1"},
       {J::J_DESCRIPTION, "Initial balance"},
       {J::J_TABLE_ORIGIN, "Accounts"},
       {J::J_ROW_ORIGIN, "0"},
       {J::J_DATE, "20260101"},
       {J::J_ORIGIN_FILE, "C"}},
      {{J::J_ACCOUNT, "1020"},
       {J::J_AMOUNT, "-100.00"},
       {J::J_CREDIT_AMOUNT, "100.00"},
       {J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY, "100.00"},
       {J::J_DEBIT_AMOUNT, ""},
       {J::J_OPERATION_TYPE, "1"},
       {J::J_ROW_ORIGIN, "1"}},
      {{J::J_ACCOUNT, "1040"},
       {J::J_AMOUNT, "0.00"},
       {J::J_DEBIT_AMOUNT, "0.00"},
       {J::J_ROW_ORIGIN, "3"}}}},
    // Segments never give openings, cost centres only with their own lines.
    {"cost_centres_and_segments_without_lines",
     T(110, 100),
     false,
     {{{1011, ".C1"}, {1024, "50.00"}},
      {{1011, ",C2"}, {1024, "60.00"}},
      {{1011, ";C3"}, {1024, "70.00"}},
      {{1011, ":A"}, {1024, "20.00"}}},
     {}},
    {"cost_centres_with_lines",
     T(110, 100),
     true,
     {{{1011, ".C1"}, {1024, "50.00"}},
      {{1011, ",C2"}, {1024, "60.00"}},
      {{1011, ";C3"}, {1024, "-70.00"}},
      {{1011, ":A"}, {1024, "20.00"}}},
     {{{J::J_ACCOUNT, ".C1"}, {J::J_ACCOUNT_TYPE, "2"}, {J::J_AMOUNT, "50.00"}},
      {{J::J_ACCOUNT, ",C2"}, {J::J_ACCOUNT_TYPE, "4"}, {J::J_AMOUNT, "60.00"}},
      {{J::J_ACCOUNT, ";C3"},
       {J::J_ACCOUNT_TYPE, "8"},
       {J::J_AMOUNT, "-70.00"},
       {J::J_CREDIT_AMOUNT, "70.00"}}}},
    {"cash_book_cash_account",
     T(130, 100),
     false,
     {{}, {{2, "ACCOUNT"}, {1011, "AAAA"}, {1024, "400.00"}}, {}},
     {{{J::J_ACCOUNT, "AAAA"},
       {J::J_AMOUNT, "400.00"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_OPERATION_TYPE, "1"},
       {J::J_ROW_ORIGIN, "1"}}}},
};

// Holds no state: each case builds its own document, so no rows carry over to the next.
class JournalCassaAperture : public ::testing::TestWithParam<ApertureCase>
{};

// No transactions are set and no recalculation is run; the lines come from the opening amounts
// alone.
TEST_P(JournalCassaAperture, opening_rows_of_the_accounts)
{
    const ApertureCase &c = GetParam();
    DocCassa doc(c.tipo);
    // Opening lines have no row date to take, so they carry the start date of the accounting
    // period; the first case expects it in J_DATE.
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20260101");
    ImpostaRighe(doc.Tab(ContBase::ID_TAB_CONTI), c.conti);
    // Categories have no openings in the journal.
    ImpostaRighe(doc.Tab(ContBase::ID_TAB_CATEGORIE), {{{1011, "3000"}, {1024, "9.00"}}});
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    // Switched on for all the cases, so the missing line for :A shows that a segment gets no
    // opening even when segments are asked for.
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = c.centriCosto;
    // The temporary journal lives until the end of this statement, which keeps its rows valid
    // during the comparison.
    ControllaRighe(Journal(doc, param)->GetRighe(), c.righe);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalCassaAperture,
                         ::testing::ValuesIn(kAperture),
                         korvel::NomiCasi(&ApertureCase::nome));

// --- Transactions ---

struct MovimentiCase
{
    const char *nome;
    // The type also decides whether the document has VAT: the cases with T(110, 110) expect a VAT
    // line, those with T(110, 100) and T(130, 100) do not.
    TipoFileApp tipo;
    bool centriCosto;
    // Passed on as addSegmenti. With it the account 1000:A is split into J_ACCOUNT 1000 and
    // J_SEGMENT1 A, while J_ACCOUNT_COMPLETE keeps the whole text.
    bool segmenti;
    // Passed on as addVatInfo, which fills the VAT code columns. It does not decide whether there
    // is a VAT line: vat_line has false here and still expects one, with J_VAT_CODE_WITHOUT_SIGN
    // empty.
    bool datiIva;
    // In these rows 1357 names the account and 1350 the category. An amount in 1351 counts as
    // positive and one in 1352 as negative, so 40.00 in 1352 gives -40.00 on both lines.
    std::vector<Campi> movimenti;
    // Within a row the account line comes first, then the category line, then the VAT line or the
    // cost-centre lines. A row without posting still gives one line, of type 16, so the list needs
    // an entry for it.
    std::vector<Attesi> righe;
};

// The contra-account group is the position of the row that starts the group. In
// one_sided_rows_form_a_group, 300.00 on the account less 100.00 and 200.00 on the categories
// leaves zero after row 2, so row 3 starts group 3. Category lines keep the sign of the account
// line, and the VAT line makes up the difference between the two: in vat_line 108.00 - 8.00 =
// 100.00, in vat_minus_code 100.00 + 8.00 = 108.00, in vat_columns -100.00 - 8.00 = -108.00.
const MovimentiCase kMovimenti[] = {
    {"account_and_category",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "100.00"}, {1357, "1000"}, {1350, "3000"}, {1012, "Sale"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "100.00"},
       {J::J_DEBIT_AMOUNT, "100.00"},
       {J::J_AMOUNT_ACCOUNT_CURRENCY, "100.00"},
       {J::J_ACCOUNT_COMPLETE, "1000"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_DESCRIPTION, "Sale"},
       {J::J_ROW_ORIGIN, "0"},
       {J::J_TABLE_ORIGIN, "Transactions"},
       {J::J_ORIGIN_TYPE, "1"},
       {J::J_OPERATION_TYPE, "3"},
       {J::J_DATE, "20260105"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_AMOUNT, "100.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}}}},
    {"expenses_on_the_credit_side",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1352, "40.00"}, {1357, "1000"}, {1350, "4000"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "-40.00"},
       {J::J_CREDIT_AMOUNT, "40.00"},
       {J::J_DEBIT_AMOUNT, ""}},
      {{J::J_ACCOUNT, "4000"}, {J::J_AMOUNT, "-40.00"}, {J::J_CREDIT_AMOUNT, "40.00"}}}},
    // The category names an account: that account receives the opposite.
    {"transfer_between_accounts",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "200.00"}, {1357, "1000"}, {1350, "1020"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "200.00"}, {J::J_CONTRA_ACCOUNT, "1020"}},
      {{J::J_ACCOUNT, "1020"},
       {J::J_AMOUNT, "-200.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"}}}},
    // An account alone starts a group without contra account; the one-sided
    // rows after it take it with type 4 until the sum is back at zero.
    {"one_sided_rows_form_a_group",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "300.00"}, {1357, "1000"}},
      {{1010, "20260105"}, {1351, "100.00"}, {1350, "3000"}},
      {{1010, "20260105"}, {1351, "200.00"}, {1350, "3010"}},
      {{1010, "20260105"}, {1351, "50.00"}, {1357, "1000"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "300.00"},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_AMOUNT, "100.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "4"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3010"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "4"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "3"}}}},
    // A category may start the group too.
    {"category_starts_the_group",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "100.00"}, {1350, "3000"}},
      {{1010, "20260105"}, {1351, "100.00"}, {1357, "1000"}}},
     {{{J::J_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "4"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}}}},
    {"another_date_starts_a_group",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "300.00"}, {1357, "1000"}},
      {{1010, "20260106"}, {1351, "300.00"}, {1350, "3000"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "1"}}}},
    // A complete row stands alone, and the row after it starts anew; a row
    // without posting between them does not change that.
    {"complete_row_closes_the_group",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "300.00"}, {1357, "1000"}},
      {{1010, "20260105"}, {1351, "50.00"}, {1357, "1000"}, {1350, "3000"}},
      {{1010, "20260105"}, {1012, "Note"}},
      {{1010, "20260105"}, {1351, "300.00"}, {1350, "3000"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "1"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_CONTRA_ACCOUNT_GROUP, "1"}},
      {{J::J_ACCOUNT, ""}, {J::J_ACCOUNT_TYPE, "16"}, {J::J_CONTRA_ACCOUNT_GROUP, "2"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "3"}}}},
    {"rows_without_posting",
     T(110, 100),
     false,
     false,
     false,
     {{{1012, "Note only"}}, {}},
     {{{J::J_ACCOUNT_TYPE, "16"},
       {J::J_ACCOUNT, ""},
       {J::J_AMOUNT, ""},
       {J::J_DEBIT_AMOUNT, ""},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, ""},
       {J::J_DESCRIPTION, "Note only"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT_TYPE, "16"}, {J::J_CONTRA_ACCOUNT_GROUP, ""}}}},
    {"opening_document_type",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260101"}, {1030, "01"}, {1351, "100.00"}, {1357, "1000"}, {1350, "3000"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_OPERATION_TYPE, "1"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_OPERATION_TYPE, "1"}}}},
    // Without their own lines every line names the cost centre.
    {"cost_centre_on_every_line",
     T(110, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "100.00"}, {1357, "1000"}, {1350, "3000"}, {1020, "C1"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CC1, "C1"}}, {{J::J_ACCOUNT, "3000"}, {J::J_CC1, "C1"}}}},
    // JCC1 only on the lines before the cost-centre lines, which carry the
    // centre as account, signed by the amount.
    {"cost_centre_lines_carry_no_jcc",
     T(110, 100),
     true,
     false,
     false,
     {{{1010, "20260105"},
       {1352, "40.00"},
       {1357, "1000"},
       {1350, "4000"},
       {1020, "C1"},
       {1021, "C2"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CC1, "C1"}, {J::J_CC2, "C2"}},
      {{J::J_ACCOUNT, "4000"}, {J::J_CC1, "C1"}, {J::J_CC2, "C2"}},
      {{J::J_ACCOUNT, ".C1"},
       {J::J_ACCOUNT_TYPE, "2"},
       {J::J_AMOUNT, "-40.00"},
       {J::J_CC1, ""},
       {J::J_CC2, ""},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, ""},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, ",C2"},
       {J::J_ACCOUNT_TYPE, "4"},
       {J::J_AMOUNT, "-40.00"},
       {J::J_CC1, ""},
       {J::J_CC2, ""}}}},
    // A row with only a cost centre has that line and no line of type 16.
    {"cost_centre_alone",
     T(110, 100),
     true,
     false,
     false,
     {{{1010, "20260105"}, {1351, "10.00"}, {1020, "C1"}}},
     {{{J::J_ACCOUNT, ".C1"}, {J::J_ACCOUNT_TYPE, "2"}, {J::J_AMOUNT, "10.00"}}}},
    {"segments_of_the_account",
     T(110, 100),
     false,
     true,
     false,
     {{{1010, "20260105"}, {1351, "100.00"}, {1357, "1000:A"}, {1350, "3000"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_ACCOUNT_COMPLETE, "1000:A"},
       {J::J_SEGMENT1, "A"},
       {J::J_AMOUNT, "100.00"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_SEGMENT1, ""}, {J::J_CONTRA_ACCOUNT, "1000"}}}},
    // In a cash book every row that is not empty moves the cash account.
    {"cash_book_rows",
     T(130, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "250.00"}, {1350, "3000"}},
      {},
      {{1010, "20260106"}, {1352, "80.00"}, {1350, "4000"}}},
     {{{J::J_ACCOUNT, "AAAA"},
       {J::J_AMOUNT, "250.00"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_AMOUNT, "250.00"},
       {J::J_CONTRA_ACCOUNT, "AAAA"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"}},
      {{J::J_ACCOUNT, ""}, {J::J_ACCOUNT_TYPE, "16"}, {J::J_CONTRA_ACCOUNT_GROUP, ""}},
      {{J::J_ACCOUNT, "AAAA"},
       {J::J_AMOUNT, "-80.00"},
       {J::J_CONTRA_ACCOUNT, "4000"},
       {J::J_CONTRA_ACCOUNT_GROUP, "2"}},
      {{J::J_ACCOUNT, "4000"}, {J::J_AMOUNT, "-80.00"}, {J::J_CONTRA_ACCOUNT, "AAAA"}}}},
    // A cash book refuses an account as category: its line has no amount.
    {"cash_book_refuses_a_transfer",
     T(130, 100),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "250.00"}, {1350, "AAAA"}}},
     {{{J::J_ACCOUNT, "AAAA"}, {J::J_AMOUNT, "250.00"}, {J::J_CONTRA_ACCOUNT, "AAAA"}},
      {{J::J_ACCOUNT, "AAAA"},
       {J::J_AMOUNT, ""},
       {J::J_DEBIT_AMOUNT, ""},
       {J::J_CONTRA_ACCOUNT, "AAAA"}}}},
    // The VAT line takes the account as contra for a negative VAT amount.
    {"vat_line",
     T(110, 110),
     false,
     false,
     false,
     {{{1010, "20260105"},
       {1351, "108.00"},
       {1357, "1000"},
       {1350, "3000"},
       {1111, "V8"},
       {1012, "Sale"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "108.00"}, {J::J_VAT_IS_VAT_OPERATION, ""}},
      {{J::J_ACCOUNT, "3000"}, {J::J_AMOUNT, "100.00"}, {J::J_VAT_IS_VAT_OPERATION, ""}},
      {{J::J_ACCOUNT, "2200"},
       {J::J_AMOUNT, "-8.00"},
       {J::J_CREDIT_AMOUNT, "8.00"},
       {J::J_VAT_IS_VAT_OPERATION, "1"},
       {J::J_DESCRIPTION, "[VAT/Sales tax] Sale"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "8"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"},
       {J::J_VAT_CODE_WITHOUT_SIGN, ""}}}},
    // A VAT code with minus gives a positive VAT amount: the category is contra.
    {"vat_minus_code",
     T(110, 110),
     false,
     false,
     false,
     {{{1010, "20260105"}, {1351, "108.00"}, {1357, "1000"}, {1350, "3000"}, {1111, "-V8"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "100.00"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_AMOUNT, "108.00"}},
      {{J::J_ACCOUNT, "2200"},
       {J::J_AMOUNT, "8.00"},
       {J::J_DEBIT_AMOUNT, "8.00"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "8"}}}},
    // With the VAT columns on every line.
    {"vat_columns",
     T(110, 110),
     false,
     false,
     true,
     {{{1010, "20260105"}, {1352, "108.00"}, {1357, "1000"}, {1350, "4000"}, {1111, "V8"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "-100.00"},
       {J::J_VAT_CODE_WITHOUT_SIGN, "V8"},
       {J::J_VAT_CODE_DESCRIPTION, "Sales 8%"},
       {J::J_VAT_CODE_WITH_MINUS, ""}},
      {{J::J_ACCOUNT, "4000"}, {J::J_AMOUNT, "-108.00"}, {J::J_VAT_CODE_WITHOUT_SIGN, "V8"}},
      {{J::J_ACCOUNT, "2200"},
       {J::J_AMOUNT, "-8.00"},
       {J::J_VAT_IS_VAT_OPERATION, "1"},
       {J::J_VAT_CODE_WITHOUT_SIGN, "V8"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "8"}}}},
};

class JournalCassaMovimenti : public ::testing::TestWithParam<MovimentiCase>
{};

// The accounts, categories and VAT code are the same for all the cases of a document type; only
// the transactions and the flags change. A case that uses a new id needs it added to the lists
// here.
TEST_P(JournalCassaMovimenti, lines_of_transaction_rows)
{
    const MovimentiCase &c = GetParam();
    DocCassa doc(c.tipo);
    // A cash book keeps the accounts table that DocCassa gives it, because its cases expect the
    // cash account AAAA, which is not in this list. The id 1020 stands here and not among the
    // categories, which is what makes transfer_between_accounts a transfer. The ids with a prefix
    // are the cost centres and the segment that the rows name without it, as C1 for .C1.
    if (doc.app->IsEntrateUscite())
        ImpostaRighe(doc.Tab(ContBase::ID_TAB_CONTI),
                     {{{1011, "1000"}},
                      {{1011, "1020"}},
                      {{1011, ".C1"}},
                      {{1011, ",C2"}},
                      {{1011, ":A"}},
                      {{1011, "2200"}}});
    ImpostaRighe(doc.Tab(ContBase::ID_TAB_CATEGORIE),
                 {{{1011, "3000"}}, {{1011, "3010"}}, {{1011, "4000"}}});
    // The flag is only read here; it comes with the document type.
    if (doc.app->datiBaseConta.conIva) {
        // The account of the VAT lines, which is also in the accounts list above.
        doc.app->datiBaseConta.contoIva = QStringLiteral("2200");
        // At the rate of 8.00 an amount of 108.00 including VAT splits into 100.00 and 8.00, the
        // figures of the VAT cases.
        ImpostaRighe(doc.Tab(ContBase::ID_TAB_CODICIIVA),
                     {{{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}}});
    }
    // Comes after the other tables and before the recalculation, which needs the rows together
    // with their accounts and VAT codes: the cases give the gross amount only, not the VAT.
    ImpostaRighe(doc.Tab(ContBase::ID_TAB_MOVIMENTI), c.movimenti);
    // The computed amounts of the rows, as the check reads them.
    doc.app->Ricalcola();

    // Openings stay off, so the expected lists hold lines of transactions only.
    JournalTransactionsParam param;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = c.centriCosto;
    param.addSegmenti = c.segmenti;
    param.addVatInfo = c.datiIva;
    // Kept in a variable so that the journal outlives the comparison of its rows.
    const auto journal = Journal(doc, param);
    ControllaRighe(journal->GetRighe(), c.righe);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalCassaMovimenti,
                         ::testing::ValuesIn(kMovimenti),
                         korvel::NomiCasi(&MovimentiCase::nome));

// --- The journal against the balances ---

TEST(JournalCassa, income_and_expense_journal_sums_are_the_balances)
{
    DocCassa doc(T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    doc.app->Ricalcola();
    // Taken from the application with the complete parameters, unlike the cases above, which run
    // Journal with single flags.
    const auto journal = doc.app->GetJournal(JournalTransactionsParam::ParametriCompleti());
    ASSERT_NE(journal, nullptr);
    // Income is positive and expenses negative, as in the category balances. SommePerConto does
    // not filter by origin, so opening lines count in the sums just as openings count in a
    // balance.
    const std::map<QString, QString> attesi = {
        {"1000", "1000.00"}, {"1020", "680.00"}, {"3000", "300.00"}, {"4000", "-120.00"}};
    EXPECT_EQ(SommePerConto(journal->GetRighe()), attesi);
    // Accounts and categories go into one map, since the journal has both in J_ACCOUNT. Insert
    // does not overwrite: an id present in both tables would keep the balance of the account.
    std::map<QString, QString> saldi = Saldi(doc, ContBase::ID_TAB_CONTI);
    for (const auto &saldo : Saldi(doc, ContBase::ID_TAB_CATEGORIE))
        saldi.insert(saldo);
    // Sums and balances are each compared with the same fixed figures, so an error that shifts
    // both in the same way is caught too.
    EXPECT_EQ(saldi, attesi);
}

TEST(JournalCassa, cash_book_journal_sums_are_the_balances)
{
    DocCassa doc(T(130, 100));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.app->Ricalcola();
    const auto journal = doc.app->GetJournal(JournalTransactionsParam::ParametriCompleti());
    ASSERT_NE(journal, nullptr);
    // Asked from the application, so the test does not depend on the id the cash account has in
    // the fixture.
    const QString cassa = doc.app->GetContoCassa();
    // An empty id would be a key that neither SommePerConto nor Saldi can produce, and the
    // comparisons below would fail without showing the cause.
    ASSERT_FALSE(cassa.isEmpty());
    // The cash account has the only balance among the accounts; an entry for another account or
    // category would make the maps differ.
    const std::map<QString, QString> attesi = {
        {cassa, "570.00"}, {"3000", "250.00"}, {"4000", "-80.00"}};
    EXPECT_EQ(SommePerConto(journal->GetRighe()), attesi);
    std::map<QString, QString> saldi = Saldi(doc, ContBase::ID_TAB_CONTI);
    for (const auto &saldo : Saldi(doc, ContBase::ID_TAB_CATEGORIE))
        saldi.insert(saldo);
    EXPECT_EQ(saldi, attesi);
}

} // namespace
