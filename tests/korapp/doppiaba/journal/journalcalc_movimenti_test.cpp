/*
 * Checks which journal lines come out of rows in the transactions table. For each case the test
 * builds a document with a fixed set of accounts, adds the transaction rows one by one, has the
 * application recalculate each of them, then asks the document for a journal and compares it with
 * the expected lines. The flags of a case act at two points: iva shapes the document before a row
 * is added, while the other three become journal options once the rows are in place.
 */
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using J = JournalTransactions;
using journaltest::Campi;
using journaltest::DocDoppia;

using Attesi = std::map<int, const char *>;

// Journal lines of Transactions rows, each line as the expected fields (an
// empty text: no field).
struct MovimentiCase
{
    const char *nome;
    // With VAT the amount of the row includes the tax: 108.00 at 8% splits into 100.00 and 8.00,
    // so the lines are 108.00, -100.00 and -8.00 and still add up to zero.
    bool iva;
    // A cost centre on the row reaches J_CC1 of both account lines either way. This option adds a
    // third line on account .C1, with account type 2 and no contra account.
    bool centriCosto;
    // With this option the VAT code stands on all three lines of the posting, the two account
    // lines included.
    bool datiIva;
    // With this option 1000:A is split: J_ACCOUNT keeps 1000, J_SEGMENT1 gets A and
    // J_ACCOUNT_COMPLETE holds the whole text. The credit line of the same row has no segment.
    bool segmenti;
    // Column 1350 is the debit account, 1351 the credit account and 1352 the amount; a row may
    // fill one side only. Brackets, as in [1000], give a line with account 1000 but without amount
    // or contra account, while the credit line keeps its -100.00. A row with no account at all,
    // even an empty one, still gives one line, with account type 16.
    std::vector<Campi> movimenti;
    // Only the columns listed here are compared, so leaving one out says nothing about its value.
    std::vector<Attesi> righe;
};

const MovimentiCase kMovimenti[] = {
    {"two_sided_row",
     false,
     false,
     false,
     false,
     {{{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}, {1012, "Sale"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "100.00"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"},
       {J::J_DESCRIPTION, "Sale"},
       {J::J_ROW_ORIGIN, "0"},
       {J::J_ORIGIN_TYPE, "1"},
       {J::J_OPERATION_TYPE, "3"},
       {J::J_DATE, "20240105"},
       {J::J_VAT_IS_VAT_OPERATION, ""}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_AMOUNT, "-100.00"},
       {J::J_CREDIT_AMOUNT, "100.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "1"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}}}},
    {"three_row_group_and_the_next",
     false,
     false,
     false,
     false,
     {{{1010, "20240105"}, {1350, "1000"}, {1352, "300.00"}},
      {{1010, "20240105"}, {1351, "3000"}, {1352, "100.00"}},
      {{1010, "20240105"}, {1351, "3010"}, {1352, "200.00"}},
      {{1010, "20240105"}, {1350, "1000"}, {1352, "50.00"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "300.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_AMOUNT, "-100.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "4"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3010"},
       {J::J_AMOUNT, "-200.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "4"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "50.00"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "3"}}}},
    {"another_date_starts_a_group",
     false,
     false,
     false,
     false,
     {{{1010, "20240105"}, {1350, "1000"}, {1352, "300.00"}},
      {{1010, "20240106"}, {1351, "3000"}, {1352, "300.00"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT, "3000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "2"},
       {J::J_CONTRA_ACCOUNT_GROUP, "1"}}}},
    {"bracketed_debit_account",
     false,
     false,
     false,
     false,
     {{{1010, "20240105"}, {1350, "[1000]"}, {1351, "3000"}, {1352, "100.00"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_ACCOUNT_TYPE, "257"},
       {J::J_AMOUNT, ""},
       {J::J_CONTRA_ACCOUNT, ""},
       {J::J_CONTRA_ACCOUNT_TYPE, ""}},
      {{J::J_ACCOUNT, "3000"}, {J::J_ACCOUNT_TYPE, "1"}, {J::J_AMOUNT, "-100.00"}}}},
    {"cost_centre_on_every_line",
     false,
     false,
     false,
     false,
     {{{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}, {1020, "C1"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CC1, "C1"}}, {{J::J_ACCOUNT, "3000"}, {J::J_CC1, "C1"}}}},
    {"cost_centre_line",
     false,
     true,
     false,
     false,
     {{{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}, {1020, "C1"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_CC1, "C1"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_CC1, "C1"}},
      {{J::J_ACCOUNT, ".C1"},
       {J::J_ACCOUNT_TYPE, "2"},
       {J::J_CC1, "C1"},
       {J::J_CONTRA_ACCOUNT, ""}}}},
    {"vat_line",
     true,
     false,
     false,
     false,
     {{{1010, "20240105"},
       {1350, "1000"},
       {1351, "3000"},
       {1352, "108.00"},
       {1111, "V8"},
       {1012, "Sale"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_AMOUNT, "108.00"}, {J::J_VAT_IS_VAT_OPERATION, ""}},
      {{J::J_ACCOUNT, "3000"}, {J::J_AMOUNT, "-100.00"}, {J::J_VAT_IS_VAT_OPERATION, ""}},
      {{J::J_ACCOUNT, "2200"},
       {J::J_AMOUNT, "-8.00"},
       {J::J_VAT_IS_VAT_OPERATION, "1"},
       {J::J_DESCRIPTION, "[VAT/Sales tax] Sale"},
       {J::J_CONTRA_ACCOUNT, "1000"},
       {J::J_CONTRA_ACCOUNT_TYPE, "8"},
       {J::J_ACCOUNT_TYPE, "1"}}}},
    {"vat_columns",
     true,
     false,
     true,
     false,
     {{{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "108.00"}, {1111, "V8"}}},
     {{{J::J_VAT_CODE_WITHOUT_SIGN, "V8"},
       {J::J_VAT_CODE_DESCRIPTION, "Sales 8%"},
       {J::J_VAT_CODE_WITH_MINUS, ""}},
      {{J::J_VAT_CODE_WITHOUT_SIGN, "V8"}},
      {{J::J_ACCOUNT, "2200"}, {J::J_VAT_CODE_WITHOUT_SIGN, "V8"}}}},
    {"row_without_posting",
     false,
     false,
     false,
     false,
     {{{1012, "Note only"}}, {}},
     {{{J::J_ACCOUNT_TYPE, "16"},
       {J::J_ACCOUNT, ""},
       {J::J_AMOUNT, ""},
       {J::J_DESCRIPTION, "Note only"},
       {J::J_CONTRA_ACCOUNT_GROUP, "0"}},
      {{J::J_ACCOUNT_TYPE, "16"}, {J::J_CONTRA_ACCOUNT_GROUP, ""}}}},
    {"segments_of_the_debit_account",
     false,
     false,
     false,
     true,
     {{{1010, "20240105"}, {1350, "1000:A"}, {1351, "3000"}, {1352, "100.00"}}},
     {{{J::J_ACCOUNT, "1000"},
       {J::J_ACCOUNT_COMPLETE, "1000:A"},
       {J::J_SEGMENT1, "A"},
       {J::J_AMOUNT, "100.00"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_SEGMENT1, ""}, {J::J_CONTRA_ACCOUNT, "1000"}}}},
    {"opening_document_type",
     false,
     false,
     false,
     false,
     {{{1010, "20240101"}, {1030, "01"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}}},
     {{{J::J_ACCOUNT, "1000"}, {J::J_OPERATION_TYPE, "1"}},
      {{J::J_ACCOUNT, "3000"}, {J::J_OPERATION_TYPE, "1"}}}},
};

class JournalCalcMovimenti : public ::testing::TestWithParam<MovimentiCase>
{};

TEST_P(JournalCalcMovimenti, lines_of_transaction_rows)
{
    const MovimentiCase &c = GetParam();
    DocDoppia doc(c.iva ? contbasetest::T(100, 110) : contbasetest::T(100, 100));
    // The same accounts are added for every case, used or not. They carry no opening amount, so
    // the lines counted below come from the transaction rows.
    for (const char *conto : {"1000", "3000", "3010", "2200", ".C1", ":A"})
        doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, conto}, {1013, "1"}});
    if (c.iva) {
        // The cases expect the VAT line on this account; it is set before the first row is
        // recalculated.
        doc.app->datiBaseConta.contoIva = QStringLiteral("2200");
        doc.Aggiungi(ContBase::ID_TAB_CODICIIVA,
                     {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}});
    }
    // Row indexes from 0: without the new table's empty row.
    doc.Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // Each row completed and posted as after an edit (side amounts, VAT).
    for (const Campi &movimento : c.movimenti) {
        // The index locates the row for the recalculation, and comes back in the journal as
        // J_ROW_ORIGIN.
        const int riga = doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, movimento);
        doc.app->RicalcolaMovimento(
            true, PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    }

    JournalTransactionsParam param;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = c.centriCosto;
    param.addVatInfo = c.datiIva;
    param.addSegmenti = c.segmenti;
    const auto journal = doc.Journal(param);
    const RigaList &righe = journal->GetRighe();
    // A wrong count has to end the test here, because the loop uses the journal's index on the
    // expected lines.
    ASSERT_EQ(righe.Count(), int(c.righe.size()));
    for (int i = 0; i < righe.Count(); ++i) {
        // QString treats null and empty as equal, so an expected empty text matches a field that
        // is missing as well as one that is blank.
        for (const auto &campo : c.righe[size_t(i)])
            EXPECT_EQ(righe.At(i).CampoDatiGetString(campo.first), QString::fromUtf8(campo.second))
                << "line " << i << " field " << campo.first;
    }
}

// GoogleTest accepts only letters, digits and underscores in case names and wants them unique,
// which binds the nome texts.
INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalCalcMovimenti,
                         ::testing::ValuesIn(kMovimenti),
                         korvel::NomiCasi(&MovimentiCase::nome));

} // namespace
