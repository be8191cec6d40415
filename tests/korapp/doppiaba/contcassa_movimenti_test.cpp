/*
 * Checks how ContCassa works out a transaction row, judges it and posts it to accounts and
 * categories. The first tests call CalcolaImportiMovimento, ControllaMovimento and CompletaDaConto
 * directly on a TipoRiga and read the resulting TipoMovCassa or fields. The later ones write rows
 * into the tables and read back totals, balances, markers and messages after the recalculation.
 * Computed amounts must exist before a check reads them, so the direct tests calculate first
 * unless a case supplies those amounts itself.
 */
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/cdecimal.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using contbasetest::Riga;
using contbasetest::T;
using contcassatest::DocCassa;
using contcassatest::ImpostaRighe;

namespace {

using Campi = std::initializer_list<std::pair<int, const char *>>;

// Accounts 1000, 1020 and the disabled 1030; categories 3000, 4000, the VAT account 2200.
void ContiProva(DocCassa &doc)
{
    // Table 100 is filled only for the income and expenses type; cash book cases keep the accounts
    // DocCassa gives them. Row order matters, since later tests read by index: row 0 is 1000, row
    // 1 is 1020 and row 2 is 1030, disabled by the 2 in 1021. In table 101 row 0 is 3000.
    if (doc.app->IsEntrateUscite())
        ImpostaRighe(
            doc.Tab(100),
            {Riga({{1011, "1000"}}), Riga({{1011, "1020"}}), Riga({{1011, "1030"}, {1021, "2"}})});
    ImpostaRighe(doc.Tab(101),
                 {Riga({{1011, "3000"}}), Riga({{1011, "4000"}}), Riga({{1011, "2200"}})});
}

// One row to check and all that ControllaMovimento must report about it. Amounts are compared as
// text, so an unposted side is an empty string and not "0.00".
struct MovCase
{
    const char *nome;
    TipoFileApp tipo;
    // An initializer_list does not own its pairs, and copying a case copies only the view of them.
    // This works because the cases sit in a static table whose arrays live as long as the program.
    Campi campi;
    bool calcola; // the computed amounts from the entered ones first
    // Copied to the row before anything is calculated. With 2 the row is not judged at all:
    // unknown account and category 9999 still leave the state at 0 and both amounts empty.
    int tipoRiga;
    const char *importoConto;
    const char *importoCategoria;
    // The table where the category was found: 101 for a category, 100 when the row is a transfer
    // to another account, 0 when nothing was found or looked up.
    int tabellaCategoria;
    // 0 for a row without problems, 2 as soon as one of the error flags below is expected.
    int stato;
    bool contoNonTrovato;
    bool contoDisabilitato;
    bool categoriaNonTrovata;
    bool erroreSaldo;
    // What is left when both sides are added up. Income 100 on 1000 and 3000 gives 100 - 100 = 0;
    // with account 9999 only -100 remains. With category 9999 the unposted 100 keeps its sign, so
    // 100 + 100 = 200. A transfer gives 100 + (-100) = 0 without any turning of signs.
    const char *saldo;
};

// The balance counts a named but unposted category as it stands: only a
// posted one in Categories is taken with the opposite sign; a row that names
// no category counts none.
const MovCase kMovimenti[] = {
    // Income 100: both sides receive 100; the category counts negative in the balance.
    {"income_on_account_and_category",
     T(110, 100),
     {{1351, "100"}, {1357, "1000"}, {1350, "3000"}},
     true,
     0,
     "100.00",
     "100.00",
     101,
     0,
     false,
     false,
     false,
     false,
     "0"},
    {"expenses_on_account_and_category",
     T(110, 100),
     {{1352, "40"}, {1357, "1000"}, {1350, "4000"}},
     true,
     0,
     "-40.00",
     "-40.00",
     101,
     0,
     false,
     false,
     false,
     false,
     "0"},
    {"income_and_expenses_net",
     T(110, 100),
     {{1351, "100"}, {1352, "30"}, {1357, "1000"}, {1350, "3000"}},
     true,
     0,
     "70.00",
     "70.00",
     101,
     0,
     false,
     false,
     false,
     false,
     "0"},
    // A transfer: the other account receives the amount with the opposite sign.
    {"transfer_between_accounts",
     T(110, 100),
     {{1351, "100"}, {1357, "1000"}, {1350, "1020"}},
     true,
     0,
     "100.00",
     "-100.00",
     100,
     0,
     false,
     false,
     false,
     false,
     "0"},
    {"account_not_found",
     T(110, 100),
     {{1351, "100"}, {1357, "9999"}, {1350, "3000"}},
     true,
     0,
     "",
     "100.00",
     101,
     2,
     true,
     false,
     false,
     false,
     "-100"},
    {"category_not_found",
     T(110, 100),
     {{1351, "100"}, {1357, "1000"}, {1350, "9999"}},
     true,
     0,
     "100.00",
     "",
     0,
     2,
     false,
     false,
     true,
     false,
     "200"},
    {"disabled_account_not_posted",
     T(110, 100),
     {{1351, "100"}, {1357, "1030"}, {1350, "3000"}},
     true,
     0,
     "",
     "100.00",
     101,
     2,
     false,
     true,
     false,
     false,
     "-100"},
    // A row that names no category counts its account amount only.
    {"bracketed_category_not_looked_up",
     T(110, 100),
     {{1351, "100"}, {1357, "1000"}, {1350, "[3000]"}},
     true,
     0,
     "100.00",
     "",
     0,
     0,
     false,
     false,
     false,
     false,
     "100"},
    {"account_only_income",
     T(110, 100),
     {{1351, "300"}, {1357, "1000"}},
     true,
     0,
     "300.00",
     "",
     0,
     0,
     false,
     false,
     false,
     false,
     "300"},
    {"account_only_expenses",
     T(110, 100),
     {{1352, "300"}, {1357, "1000"}},
     true,
     0,
     "-300.00",
     "",
     0,
     0,
     false,
     false,
     false,
     false,
     "-300"},
    // A row of kind 2 is read for date and SysCod only.
    {"row_kind_2_gets_no_state",
     T(110, 100),
     {{1351, "100"}, {1357, "9999"}, {1350, "9999"}},
     true,
     2,
     "",
     "",
     0,
     0,
     false,
     false,
     false,
     false,
     "0"},
    // In a cash book every row moves the cash account.
    {"cash_book_income_on_cash_account",
     T(130, 100),
     {{1351, "250"}, {1350, "3000"}},
     true,
     0,
     "250.00",
     "250.00",
     101,
     0,
     false,
     false,
     false,
     false,
     "0"},
    {"cash_book_ignores_account_column",
     T(130, 100),
     {{1351, "250"}, {1357, "9999"}, {1350, "3000"}},
     true,
     0,
     "250.00",
     "250.00",
     101,
     0,
     false,
     false,
     false,
     false,
     "0"},
    // The same transfer in a cash book: an account is no category there.
    {"cash_book_refuses_transfer",
     T(130, 100),
     {{1351, "100"}, {1350, "AAAA"}},
     true,
     0,
     "100.00",
     "",
     0,
     2,
     false,
     false,
     true,
     false,
     "200"},
    // VAT that does not balance account and category.
    {"cash_book_vat_not_balanced",
     T(130, 110),
     {{1351, "100.00"},
      {1359, "100.00"},
      {1354, "100.00"},
      {1355, "100.00"},
      {1350, "3000"},
      {1114, "2200"},
      {1117, "10"}},
     false,
     0,
     "100.00",
     "100.00",
     101,
     2,
     false,
     false,
     false,
     true,
     "10"},
};

class ContCassaMovimenti : public ::testing::TestWithParam<MovCase>
{};

// The date is added here because the cases leave it out. The order is fixed: date and row kind
// first, then the computed amounts, then the check that reads them.
TEST_P(ContCassaMovimenti, check_reads_the_postings_and_the_problems)
{
    const MovCase &c = GetParam();
    DocCassa doc(c.tipo);
    ContiProva(doc);
    TipoRiga riga = Riga(c.campi);
    riga.CampoDatiSetString(1010, QStringLiteral("20260110"));
    riga.tipoRiga = c.tipoRiga;
    // The VAT case skips this step because it brings its own computed amounts. Account 100 and
    // category 100 cancel out there and the VAT amount 10 is left over, which is the balance error
    // it wants.
    if (c.calcola)
        doc.app->CalcolaImportiMovimento(riga);
    TipoMovCassa mov;
    ASSERT_TRUE(doc.app->ControllaMovimento(PosizioneCella(103, 1, 0, -1, 0), riga, mov));
    // The same string receives both amounts. In category_not_found it holds "100.00" when the
    // category is asked for, so that getter has to empty it and not just leave it alone.
    QString importo;
    mov.GetImportoConto(importo);
    EXPECT_EQ(importo, QLatin1String(c.importoConto));
    mov.GetImportoCategoria(importo);
    EXPECT_EQ(importo, QLatin1String(c.importoCategoria));
    EXPECT_EQ(mov.categoria.tipoTabella, c.tabellaCategoria);
    EXPECT_EQ(mov.stato, c.stato);
    EXPECT_EQ(mov.conto.nonTrovato, c.contoNonTrovato);
    EXPECT_EQ(mov.conto.disabilitato, c.contoDisabilitato);
    EXPECT_EQ(mov.categoria.nonTrovato, c.categoriaNonTrovata);
    EXPECT_EQ(mov.erroreSaldo, c.erroreSaldo);
    // Compared through the difference, so "0" and "0.00" count as equal.
    EXPECT_TRUE((mov.importo - CDecimal(QLatin1String(c.saldo))).IsZero())
        << mov.importo.GetAsQString().toStdString();
}

// The nome of each case becomes part of the test name, so it must be unique within its table and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Movimenti,
                         ContCassaMovimenti,
                         ::testing::ValuesIn(kMovimenti),
                         korvel::NomiCasi(&MovCase::nome));

// 100 - 25.5 gives 74.50 in all three computed amounts, and "3000:S1" leaves "3000" in 1123,
// without the segment. The second call finds these values already there and returns false, which
// tells the caller that the row did not change.
TEST(ContCassaMovimenti, computed_amounts_are_written_only_when_they_differ)
{
    DocCassa doc(T(110, 100));
    TipoRiga riga = Riga({{1351, "100"}, {1352, "25.5"}, {1350, "3000:S1"}});
    EXPECT_TRUE(doc.app->CalcolaImportiMovimento(riga));
    EXPECT_EQ(riga.CampoDatiGetString(1359), QStringLiteral("74.50"));
    EXPECT_EQ(riga.CampoDatiGetString(1354), QStringLiteral("74.50"));
    EXPECT_EQ(riga.CampoDatiGetString(1355), QStringLiteral("74.50"));
    EXPECT_EQ(riga.CampoDatiGetString(1123), QStringLiteral("3000"));
    EXPECT_FALSE(doc.app->CalcolaImportiMovimento(riga));
}

// With a rate of 2 the amount 100 corresponds to 200.00 in the second currency. A row that states
// 200.00 is accepted; one that states 150.00 raises erroreDivisa2 and state 2. The rate must be
// set before either row is calculated.
TEST(ContCassaMovimenti, second_currency_amount_must_give_back_the_amount)
{
    DocCassa doc(T(130, 140));
    ContiProva(doc);
    doc.app->datiBaseConta.divisa2Molt = QStringLiteral("1");
    doc.app->datiBaseConta.divisa2Cambio = QStringLiteral("2");
    TipoMovCassa mov;
    TipoRiga giusta = Riga({{1351, "100"}, {1350, "3000"}, {1360, "200.00"}, {1010, "20260110"}});
    doc.app->CalcolaImportiMovimento(giusta);
    doc.app->ControllaMovimento(PosizioneCella(103, 1, 0, -1, 0), giusta, mov);
    EXPECT_FALSE(mov.erroreDivisa2);
    EXPECT_EQ(mov.importoDivisa2Calcolato, QStringLiteral("200.00"));
    TipoRiga sbagliata =
        Riga({{1351, "100"}, {1350, "3000"}, {1360, "150.00"}, {1010, "20260110"}});
    doc.app->CalcolaImportiMovimento(sbagliata);
    // mov still holds the results of the good row, so the check has to set its fields anew.
    doc.app->ControllaMovimento(PosizioneCella(103, 1, 0, -1, 0), sbagliata, mov);
    EXPECT_TRUE(mov.erroreDivisa2);
    EXPECT_EQ(mov.stato, 2);
}

// The VAT code V8 comes from category 3000 and the number CHE-1 from account 1000. The return
// value says whether the row changed: true when the number is filled in, true again when forcing
// replaces V2 by V8, false once nothing differs.
TEST(ContCassaMovimenti, vat_defaults_come_from_category_and_account)
{
    DocCassa doc(T(110, 110));
    ImpostaRighe(doc.Tab(100), {Riga({{1011, "1000"}, {1040, "CHE-1"}})});
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}, {1042, "V8"}})});
    TipoRiga riga = Riga({{1351, "100"}, {1357, "1000"}, {1350, "3000"}, {1111, "V2"}});
    const PosizioneCella pos(103, 1, 0, 1350, 0);
    // Not forced: the code already there stays, the missing number is completed.
    EXPECT_TRUE(doc.app->CompletaDaConto(riga, pos, false));
    EXPECT_EQ(riga.CampoDatiGetString(1111), QStringLiteral("V2"));
    EXPECT_EQ(riga.CampoDatiGetString(1118), QStringLiteral("CHE-1"));
    EXPECT_TRUE(doc.app->CompletaDaConto(riga, pos, true));
    EXPECT_EQ(riga.CampoDatiGetString(1111), QStringLiteral("V8"));
    EXPECT_FALSE(doc.app->CompletaDaConto(riga, pos, true));
}

// --- Row recalculation and posting ---

QString Campo(const DocCassa &doc, int tabella, int riga, int ncd)
{
    return doc.Tab(tabella)->GetRighe().At(riga).CampoDatiGetString(ncd);
}

// Writes a transaction row whole and runs the hook pair around it.
void ScriviMovimento(DocCassa &doc, int riga, Campi campi)
{
    // Missing rows are appended until the index exists, so a test can write to row 1 without
    // preparing it.
    KDTabDati *mov = doc.Tab(103);
    while (mov->GetNumeroRighe() <= riga)
        mov->AggiungiRigaVuota();
    // Must run while the table still holds the old row; after SetRiga it would see the new values.
    // SetRiga stores the row directly in the list, which is why both hooks are called by hand
    // here.
    doc.app->ControllaModificaRigaTabella(103, riga, 0);
    TipoRiga nuova = Riga(campi);
    // A transaction without date is not posted.
    if (nuova.CampoDatiGetRef(1010).isEmpty())
        nuova.CampoDatiSetString(1010, QStringLiteral("20260110"));
    mov->GetRigaList(RigaList::IdListaBase).SetRiga(riga, nuova);
    doc.app->RicalcolaRigaTabella(103, riga, 0);
}

// The amount reaches the total 1026 and the balance 1025 on both sides, so the difference between
// accounts and categories stays at 100 - 100 = 0. The transaction row records the posted amounts
// in 1400 and 1401, and the posting leaves the group totals to be recalculated.
TEST(ContCassaRegistra, income_on_account_and_category_leaves_the_difference_unchanged)
{
    DocCassa doc(T(110, 100));
    ContiProva(doc);
    ScriviMovimento(doc, 0, {{1351, "100"}, {1357, "1000"}, {1350, "3000"}});
    EXPECT_EQ(Campo(doc, 100, 0, 1026), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 100, 0, 1025), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 101, 0, 1026), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 101, 0, 1025), QStringLiteral("100.00"));
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaContiCategorie.IsZero());
    EXPECT_EQ(Campo(doc, 103, 0, 1400), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 103, 0, 1401), QStringLiteral("100.00"));
    EXPECT_TRUE(doc.app->datiBaseConta.gruppiDaRicalcolare);
}

// Row 1 is account 1020. It receives 100.00 as expenses in 1027, which makes its balance -100.00,
// and its income field stays empty. Since both sides are accounts, the overall difference is not
// touched.
TEST(ContCassaRegistra, transfer_posts_expenses_on_the_other_account)
{
    DocCassa doc(T(110, 100));
    ContiProva(doc);
    ScriviMovimento(doc, 0, {{1351, "100"}, {1357, "1000"}, {1350, "1020"}});
    EXPECT_EQ(Campo(doc, 100, 0, 1026), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 100, 0, 1025), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 100, 1, 1027), QStringLiteral("100.00"));
    EXPECT_EQ(Campo(doc, 100, 1, 1025), QStringLiteral("-100.00"));
    EXPECT_EQ(Campo(doc, 100, 1, 1026), QString());
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaContiCategorie.IsZero());
}

// The edit must take back the first 100 before it posts 150; otherwise the account would show
// 250.00.
TEST(ContCassaRegistra, changed_amount_replaces_the_old_posting)
{
    DocCassa doc(T(110, 100));
    ContiProva(doc);
    ScriviMovimento(doc, 0, {{1351, "100"}, {1357, "1000"}, {1350, "3000"}});
    // CampoDatiSet recalculates and posts by itself, so no hook is called around it, unlike in
    // ScriviMovimento.
    ASSERT_TRUE(
        doc.Tab(103)->CampoDatiSet(PosizioneCella(103, 1, 0, 1351, 0), QStringLiteral("150")));
    EXPECT_EQ(Campo(doc, 100, 0, 1026), QStringLiteral("150.00"));
    EXPECT_EQ(Campo(doc, 101, 0, 1025), QStringLiteral("150.00"));
    // The test categories have no description, so the one copied to the row is empty.
    EXPECT_EQ(Campo(doc, 103, 0, 1356), QString());
}

TEST(ContCassaRegistra, excluded_transaction_posts_nothing_and_an_edit_drops_the_lock)
{
    DocCassa doc(T(110, 100));
    ContiProva(doc);
    // Transactions dated up to 20260131 are closed. The rows below are dated 20260105, so they are
    // marked with 2 and the account total stays empty.
    doc.app->datiBaseConta.bloccoRegistrazioniData = QStringLiteral("20260131");
    ScriviMovimento(doc, 0, {{1010, "20260105"}, {1351, "100"}, {1357, "1000"}, {1350, "3000"}});
    EXPECT_EQ(Campo(doc, 100, 0, 1026), QString());
    EXPECT_EQ(doc.Tab(103)->GetMarcatoreRiga(0), 2);
    // A locked row loses its lock when edited, and is then excluded too.
    ScriviMovimento(doc,
                    1,
                    {{1010, "20260105"},
                     {1351, "100"},
                     {1357, "1000"},
                     {1350, "3000"},
                     {1050, "1"},
                     {1053, "hash"}});
    EXPECT_EQ(Campo(doc, 103, 1, 1050), QString());
    EXPECT_EQ(Campo(doc, 103, 1, 1053), QString());
    EXPECT_EQ(Campo(doc, 100, 0, 1026), QString());
}

// 3 times -10 is -30. A negative result goes to the expenses field 1352 as 30.00 without sign, the
// income field stays empty, and the account receives it in 1027.
TEST(ContCassaRegistra, quantity_times_negative_price_gives_expenses)
{
    DocCassa doc(T(110, 100));
    ContiProva(doc);
    ScriviMovimento(doc, 0, {{1357, "1000"}, {1350, "4000"}, {1035, "3"}, {1037, "-10"}});
    EXPECT_EQ(Campo(doc, 103, 0, 1352), QStringLiteral("30.00"));
    EXPECT_EQ(Campo(doc, 103, 0, 1351), QString());
    EXPECT_EQ(Campo(doc, 100, 0, 1027), QStringLiteral("30.00"));
}

// Uses its own accounts and categories because the shared ones have no descriptions. When the
// second write names an unknown category, the old text "Sales" must disappear as well, or the row
// would describe a category it no longer has.
TEST(ContCassaRegistra, descriptions_and_marker_follow_the_check)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(100), {Riga({{1011, "1000"}, {1012, "Cash"}})});
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "3000"}, {1012, "Sales"}})});
    ScriviMovimento(doc, 0, {{1351, "100"}, {1357, "1000"}, {1350, "3000"}});
    EXPECT_EQ(Campo(doc, 103, 0, 1358), QStringLiteral("Cash"));
    EXPECT_EQ(Campo(doc, 103, 0, 1356), QStringLiteral("Sales"));
    EXPECT_EQ(doc.Tab(103)->GetMarcatoreRiga(0), 0);
    ScriviMovimento(doc, 0, {{1351, "100"}, {1357, "1000"}, {1350, "9999"}});
    EXPECT_EQ(Campo(doc, 103, 0, 1356), QString());
    EXPECT_EQ(doc.Tab(103)->GetMarcatoreRiga(0), 2);
}

// The row that receives the new account 1002 and the Gr it must then show; an empty string means
// nothing is inherited.
struct GrCase
{
    const char *nome;
    int rigaNuova;
    const char *grAtteso;
};

// Row 0 holds account 1000 of Gr 10, row 1 account 1001 of Gr 20 unless the
// new account goes there.
const GrCase kGr[] = {
    {"below_an_account_of_gr_20", 3, "20"},
    {"second_row_never_takes_the_first", 1, ""},
};

class ContCassaGr : public ::testing::TestWithParam<GrCase>
{};

// For row 3 the row just above is empty, so the search has to go on up to row 1 and its Gr 20. For
// row 1 only the first row lies above, and its 10 must not be taken.
TEST_P(ContCassaGr, new_account_inherits_the_gr_from_above)
{
    const GrCase &c = GetParam();
    DocCassa doc(T(110, 100));
    if (c.rigaNuova == 1)
        ImpostaRighe(doc.Tab(100), {Riga({{1011, "1000"}, {1014, "10"}}), TipoRiga()});
    else
        ImpostaRighe(doc.Tab(100),
                     {Riga({{1011, "1000"}, {1014, "10"}}),
                      Riga({{1011, "1001"}, {1014, "20"}}),
                      TipoRiga(),
                      TipoRiga()});
    ASSERT_TRUE(doc.Tab(100)->CampoDatiSet(PosizioneCella(100, 1, c.rigaNuova, 1011, 0),
                                           QStringLiteral("1002")));
    EXPECT_EQ(Campo(doc, 100, c.rigaNuova, 1014), QLatin1String(c.grAtteso));
}

INSTANTIATE_TEST_SUITE_P(Gr,
                         ContCassaGr,
                         ::testing::ValuesIn(kGr),
                         korvel::NomiCasi(&GrCase::nome));

// The balance is opening plus income minus expenses: 100 + 30 - 50 = 80.00.
TEST(ContCassaRegistra, opening_edit_recomputes_the_balance)
{
    DocCassa doc(T(110, 100));
    ImpostaRighe(doc.Tab(100), {Riga({{1011, "1000"}, {1026, "30.00"}, {1027, "50.00"}})});
    ASSERT_TRUE(
        doc.Tab(100)->CampoDatiSet(PosizioneCella(100, 1, 0, 1024, 0), QStringLiteral("100")));
    EXPECT_EQ(Campo(doc, 100, 0, 1025), QStringLiteral("80.00"));
}

// Both entry points are tried, RicalcolaRigaTabella and RicalcolaRiga. The flag is lowered before
// each call, so neither can pass on the work of the other. The field given to the second call is
// 1012, a text column, and even that must raise the flag.
TEST(ContCassaRegistra, budget_row_always_flags_the_budget)
{
    DocCassa doc(T(110, 100), true);
    doc.app->datiBaseConta.budgetDaRicalcolare = false;
    doc.app->RicalcolaRigaTabella(106, 0, 0);
    EXPECT_TRUE(doc.app->datiBaseConta.budgetDaRicalcolare);
    doc.app->datiBaseConta.budgetDaRicalcolare = false;
    EXPECT_TRUE(doc.app->RicalcolaRiga(PosizioneCella(106, 1, 0, 1012, 0)));
    EXPECT_TRUE(doc.app->datiBaseConta.budgetDaRicalcolare);
}

// "ab1" and "AB1" count as the same id even with conContiMinuscolo on, and the clash is reported
// whichever of the two rows is checked. The record is used again for "X", so contoDoppio and
// valoreApplicazione must be reset by each check.
TEST(ContCassaRegistra, id_in_both_tables_is_reported_on_both_rows)
{
    DocCassa doc(T(110, 100));
    doc.app->datiBaseConta.conContiMinuscolo = true;
    ImpostaRighe(doc.Tab(100), {Riga({{1011, "ab1"}})});
    ImpostaRighe(doc.Tab(101), {Riga({{1011, "AB1"}}), Riga({{1011, "X"}})});
    TipoContiCassa conto;
    doc.app->ControllaConto(doc.Tab(100), 0, doc.Tab(100)->GetRighe().At(0), conto);
    EXPECT_TRUE(conto.contoDoppio);
    EXPECT_EQ(conto.valoreApplicazione, 2);
    doc.app->ControllaConto(doc.Tab(101), 0, doc.Tab(101)->GetRighe().At(0), conto);
    EXPECT_TRUE(conto.contoDoppio);
    doc.app->ControllaConto(doc.Tab(101), 1, doc.Tab(101)->GetRighe().At(1), conto);
    EXPECT_FALSE(conto.contoDoppio);
    EXPECT_EQ(conto.valoreApplicazione, 0);
    // A group with characters not allowed is an error without a message of its own.
    ImpostaRighe(doc.Tab(101), {Riga({{1010, "G*"}})});
    doc.app->ControllaConto(doc.Tab(101), 0, doc.Tab(101)->GetRighe().At(0), conto);
    EXPECT_EQ(conto.valoreApplicazione, 2);
}

// The derived records are handed over by address and must come back filled: mov with the account
// ready for posting, conto with the id of row 0.
TEST(ContCassaRegistra, base_record_types_route_to_the_application)
{
    DocCassa doc(T(110, 100));
    ContiProva(doc);
    TipoRiga riga = Riga({{1351, "100"}, {1357, "1000"}, {1350, "3000"}});
    doc.app->CalcolaImportiMovimento(riga);
    TipoMovCassa mov;
    EXPECT_TRUE(doc.app->CompilaTipoMov(PosizioneCella(103, 1, 0, -1, 0), riga, &mov));
    EXPECT_TRUE(mov.conto.registra);
    TipoContiCassa conto;
    EXPECT_TRUE(doc.app->CompilaTipoConto(doc.Tab(100), 0, doc.Tab(100)->GetRighe().At(0), &conto));
    EXPECT_EQ(conto.conto, QStringLiteral("1000"));
}

} // namespace

namespace {

// A row to append to the given table and the text that its recalculation must leave in the message
// manager.
struct MessaggioCase
{
    const char *nome;
    TipoFileApp tipo;
    int tabella;
    Campi campi;
    const char *testo;
};

// The rows rely on what ContiProva sets up: 1030 is disabled, 9999 does not exist, and 3000 is
// already a category, so entering it in table 100 creates a double id. In the cash book AAAA is
// looked up among the categories only, hence the category message.
const MessaggioCase kMessaggi[] = {
    {"disabled_account",
     T(110, 100),
     103,
     {{1010, "20260110"}, {1351, "10"}, {1357, "1030"}, {1350, "3000"}},
     "Account cannot be used (disable = 2)"},
    {"account_not_found",
     T(110, 100),
     103,
     {{1010, "20260110"}, {1351, "10"}, {1357, "9999"}, {1350, "3000"}},
     "Account not found"},
    {"category_not_found",
     T(110, 100),
     103,
     {{1010, "20260110"}, {1351, "10"}, {1357, "1000"}, {1350, "9999"}},
     "Category not found"},
    {"account_segment_not_found",
     T(110, 100),
     103,
     {{1010, "20260110"}, {1351, "10"}, {1357, "1000:Z"}, {1350, "3000"}},
     "Account Segment not found"},
    {"category_segment_not_found",
     T(110, 100),
     103,
     {{1010, "20260110"}, {1351, "10"}, {1357, "1000"}, {1350, "3000:Z"}},
     "Category Segment not found"},
    {"transfer_refused_in_cash_book",
     T(130, 100),
     103,
     {{1010, "20260110"}, {1351, "10"}, {1350, "AAAA"}},
     "Category not found"},
    {"account_in_both_tables",
     T(110, 100),
     100,
     {{1011, "3000"}},
     "This account/category already exists"},
    {"opening_without_account",
     T(110, 100),
     100,
     {{1024, "5"}},
     "There is an opening balance but no account"},
};

class ContCassaMessaggi : public ::testing::TestWithParam<MessaggioCase>
{};

TEST_P(ContCassaMessaggi, problems_become_messages)
{
    const MessaggioCase &c = GetParam();
    MsgMgr msgMgr;
    // Replaces the beep with an empty function, so that messages make no sound during the tests.
    msgMgr.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&msgMgr);
    {
        // The inner block destroys the document while the message manager is still registered and
        // alive.
        DocCassa doc(c.tipo);
        ContiProva(doc);
        KDTabDati *tabella = doc.Tab(c.tabella);
        tabella->AggiungiRigaVuota();
        // The new row comes after those of ContiProva, so its index depends on the table and is
        // taken from the row count.
        const int riga = tabella->GetNumeroRighe() - 1;
        tabella->GetRigaList(RigaList::IdListaBase).SetRiga(riga, Riga(c.campi));
        doc.app->RicalcolaRigaTabella(c.tabella, riga, 0);
        EXPECT_TRUE(msgMgr.GetTestoMessaggi().contains(QLatin1String(c.testo)))
            << msgMgr.GetTestoMessaggi().toStdString();
        EXPECT_EQ(tabella->GetMarcatoreRiga(riga), 2);
        // Corrected, the row loses its messages.
        tabella->GetRigaList(RigaList::IdListaBase).SetRiga(riga, TipoRiga());
        doc.app->RicalcolaRigaTabella(c.tabella, riga, 0);
        EXPECT_FALSE(msgMgr.GetTestoMessaggi().contains(QLatin1String(c.testo)));
    }
    // msgMgr is a local object, so the global pointer must not outlive it. The checks above are
    // EXPECT and not ASSERT: a failing ASSERT would return early and skip this line.
    ToolMgr::SetMsgMgr(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Messaggi,
                         ContCassaMessaggi,
                         ::testing::ValuesIn(kMessaggi),
                         korvel::NomiCasi(&MessaggioCase::nome));

} // namespace
