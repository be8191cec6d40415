/*
 * Checks the opposite conversion, from double entry to income and expense, and the creation of a
 * new document from an existing one of either kind. ConvertiDaDoppia splits the one accounts table
 * into accounts and categories, then rewrites the transactions with account, category, income and
 * expenses. The first tests call it on documents they build themselves. Those for
 * CreaNuovaCartellaSimile go through the document manager and need an Ambiente, created before any
 * document, to supply the manager, the dialogs and the registered applications. Several tests
 * share the small chart and the four transactions of Conversione, so a change to those rows shifts
 * many expected lists.
 */
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

using contbasetest::Riga;
using contbasetest::T;
using contbasetest::Valori;
using contcassatest::DocCassa;
using contcassatest::ImpostaRighe;
using contdoppiatest::DocumentoDoppia;

namespace {

QString S(const char *testo)
{
    return QString::fromLatin1(testo);
}

// Bank, cash and equity on the balance sheet; sales, other income and rent
// in the income statement, each part under a heading row.
void ContiPiccoli(KDTabDati *conti)
{
    // Field 4 holds the section and 1013 the class, the two values that decide the target table
    // later. The openings 1000.00, 200.00 and -1200.00 add up to zero.
    ImpostaRighe(
        conti,
        {Riga({{4, "*"}, {1012, "Balance sheet"}}),
         Riga({{4, "1"}, {1011, "1000"}, {1012, "Bank"}, {1013, "1"}, {1024, "1000.00"}}),
         Riga({{4, "1"}, {1011, "1010"}, {1012, "Cash"}, {1013, "1"}, {1024, "200.00"}}),
         Riga({{4, "2"}, {1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1024, "-1200.00"}}),
         Riga({{4, "*"}, {1012, "Income statement"}}),
         Riga({{4, "4"}, {1011, "3000"}, {1012, "Sales"}, {1013, "4"}}),
         Riga({{4, "4"}, {1011, "3100"}, {1012, "Other income"}, {1013, "4"}}),
         Riga({{4, "3"}, {1011, "4000"}, {1012, "Rent"}, {1013, "3"}})});
}

// A side without an account is passed as "", which still writes the field as empty text.
TipoRiga Movimento(const char *data, const char *dare, const char *avere, const char *importo)
{
    return Riga({{1010, data}, {1012, "T"}, {1350, dare}, {1351, avere}, {1352, importo}});
}

// Sales, rent, a transfer bank <- cash, and 30.00 moved from sales to other income.
void MovimentiPiccoli(KDTabDati *movimenti)
{
    // The last transaction has a category on both sides, so it becomes two rows and the four
    // transactions give five.
    ImpostaRighe(movimenti,
                 {Movimento("20260105", "1000", "3000", "100.00"),
                  Movimento("20260106", "4000", "1000", "50.00"),
                  Movimento("20260107", "1000", "1010", "20.00"),
                  Movimento("20260108", "3000", "3100", "30.00")});
    // Recurring transactions are a second list of the same table, told apart by idLista, which has
    // to be set before SetRigaList. They hold one expense, one income and one transfer, all
    // without a date.
    RigaList ricorrenti;
    ricorrenti.idLista = RigaList::IdListaTemplates;
    for (const TipoRiga &riga : {Movimento("", "4000", "1000", "50.00"),
                                 Movimento("", "1000", "3000", "10.00"),
                                 Movimento("", "1000", "1010", "5.00")})
        ricorrenti.AppendRiga(riga, true);
    movimenti->SetRigaList(ricorrenti);
}

struct Conversione
{
    // The members are built before this body runs, so both documents already exist. Only the
    // double-entry one is filled and recalculated; cassa keeps the rows its tables are created
    // with.
    Conversione()
    {
        ContiPiccoli(doppia.Tabella(100));
        MovimentiPiccoli(doppia.Tabella(103));
        doppia.app->Ricalcola();
    }
    DocumentoDoppia doppia{T(100, 100)};
    DocCassa cassa{T(110, 100)};
};

// One converted transaction row: Account, Category, Income, Expenses.
struct RigaAttesa
{
    const char *conto;
    const char *categoria;
    const char *entrate;
    const char *uscite;
};

struct MovCase
{
    const char *nome;
    const char *dare;
    const char *avere;
    // More than one element means that a single transaction is split. The elements live in the
    // arrays behind kMovimenti, and the copies made for the tests only refer to them.
    std::initializer_list<RigaAttesa> righe;
};

// An account on the debit side makes the amount income, and one on the credit side makes it an
// expense. With two accounts the debit one stays in Account and the other is written as the
// category. Two categories cannot share a row, so 3000 gets the expense and 3100 the income. With
// no accounts at all the amount is dropped.
const MovCase kMovimenti[] = {
    {"bank_debit_sales_credit_is_income", "1000", "3000", {{"1000", "3000", "100.00", ""}}},
    {"rent_debit_bank_credit_is_expense", "4000", "1000", {{"1000", "4000", "", "100.00"}}},
    {"transfer_between_accounts_is_income_of_the_debit",
     "1000",
     "1010",
     {{"1000", "1010", "100.00", ""}}},
    {"account_only_on_debit", "1000", "", {{"1000", "", "100.00", ""}}},
    {"account_only_on_credit", "", "1000", {{"1000", "", "", "100.00"}}},
    {"category_only_on_credit", "", "3000", {{"", "3000", "100.00", ""}}},
    {"category_only_on_debit", "4000", "", {{"", "4000", "", "100.00"}}},
    // The second row keeps only its own Income.
    {"move_between_headings_gives_two_rows",
     "3000",
     "3100",
     {{"", "3000", "", "100.00"}, {"", "3100", "100.00", ""}}},
    {"no_accounts_keeps_no_amount", "", "", {{"", "", "", ""}}},
};

class ContCassaDaDoppia : public ::testing::TestWithParam<MovCase>
{};

TEST_P(ContCassaDaDoppia, transaction_becomes_account_category_and_amount)
{
    const MovCase &c = GetParam();
    Conversione conv;
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    righe.AppendRiga(Movimento("20260110", c.dare, c.avere, "100.00"), true);
    // Converts the whole document first, so that cassa already has its accounts and categories
    // when the separate list is converted.
    ASSERT_TRUE(conv.cassa.app->ConvertiDaDoppia(conv.doppia.app));
    const RigaList convertite =
        conv.cassa.app->ConvertiMovimentiDoppia(conv.doppia.app, righe, 103);
    // Stops the test when the number of rows differs, because the loop below reads one converted
    // row for each expected one.
    ASSERT_EQ(convertite.Count(), int(c.righe.size()));
    int i = 0;
    for (const RigaAttesa &attesa : c.righe) {
        // The index moves on here, so the number printed with a failure counts rows from one.
        const TipoRiga &riga = convertite.At(i++);
        EXPECT_EQ(riga.CampoDatiGetString(1357), S(attesa.conto)) << i;
        EXPECT_EQ(riga.CampoDatiGetString(1350), S(attesa.categoria)) << i;
        EXPECT_EQ(riga.CampoDatiGetString(1351), S(attesa.entrate)) << i;
        EXPECT_EQ(riga.CampoDatiGetString(1352), S(attesa.uscite)) << i;
        // Both halves of a split transaction keep the date.
        EXPECT_EQ(riga.CampoDatiGetString(1010), S("20260110")) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Movimenti,
                         ContCassaDaDoppia,
                         ::testing::ValuesIn(kMovimenti),
                         korvel::NomiCasi(&MovCase::nome));

struct ContoCase
{
    const char *nome;
    const char *sezione;
    const char *classe;
    // An opening balance keeps a cost row from being moved by its class alone; the section then
    // decides.
    const char *apertura;
    bool inCategorie;
};

const ContoCase kConti[] = {
    {"cost_without_opening_goes_to_categories", "1", "3", "", true},
    {"cost_with_opening_stays_with_its_section", "1", "3", "10.00", false},
    {"cost_with_opening_in_income_section", "3", "3", "10.00", true},
    {"asset_in_income_section_goes_to_accounts", "3", "1", "", false},
    {"off_balance_class_goes_to_accounts", "4", "5", "", false},
    {"no_class_follows_its_section", "4", "", "", true},
};

class ContCassaDaDoppiaConti : public ::testing::TestWithParam<ContoCase>
{};

TEST_P(ContCassaDaDoppiaConti, row_goes_to_its_table)
{
    const ContoCase &c = GetParam();
    DocumentoDoppia doppia(T(100, 100));
    // Field 1450 gets a value only to show that the conversion empties it.
    ImpostaRighe(doppia.Tabella(100),
                 {Riga({{4, c.sezione},
                        {1011, "9000"},
                        {1013, c.classe},
                        {1024, c.apertura},
                        {1450, "7.00"}})});
    DocCassa cassa(T(110, 100));
    ASSERT_TRUE(cassa.app->ConvertiDaDoppia(doppia.app));
    const KorCartella *k = cassa.cartella.get();
    const QStringList conti = Valori(k, 100, 1011);
    const QStringList categorie = Valori(k, 101, 1011);
    // This check and the next one together require the row to be in one table and absent from the
    // other, so a row copied to both would fail.
    EXPECT_EQ(categorie.contains(S("9000")), c.inCategorie) << categorie.join(S(",")).toStdString();
    EXPECT_EQ(conti.contains(S("9000")), !c.inCategorie) << conti.join(S(",")).toStdString();
    // BClass and the computed fields go.
    for (const int id : {100, 101}) {
        EXPECT_EQ(Valori(k, id, 1013).join(QString()), QString());
        EXPECT_EQ(Valori(k, id, 1450).join(QString()), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Conti,
                         ContCassaDaDoppiaConti,
                         ::testing::ValuesIn(kConti),
                         korvel::NomiCasi(&ContoCase::nome));

// A heading has no account or class of its own. "Balance sheet" is followed by Bank and goes to
// accounts, and "Income statement" is followed by Sales and goes to categories.
TEST(ContCassaDaDoppia, headings_take_the_table_of_the_next_row)
{
    Conversione conv;
    ASSERT_TRUE(conv.cassa.app->ConvertiDaDoppia(conv.doppia.app));
    const KorCartella *k = conv.cassa.cartella.get();
    // The empty rows the new tables started with are gone.
    EXPECT_EQ(Valori(k, 100, 1012), QStringList({"Balance sheet", "Bank", "Cash", "Equity"}));
    EXPECT_EQ(Valori(k, 101, 1012),
              QStringList({"Income statement", "Sales", "Other income", "Rent"}));
}

TEST(ContCassaDaDoppia, a_list_that_starts_empty_keeps_every_row)
{
    Conversione conv;
    KDTabDati *movimenti = conv.cassa.Tab(103);
    // Conversion removes the blank row a new list starts with. A list that starts with no rows has
    // nothing to remove, so taking one away regardless would lose the first recurring transaction.
    RigaList vuota;
    vuota.idLista = RigaList::IdListaTemplates;
    movimenti->SetRigaList(vuota);
    ASSERT_TRUE(conv.cassa.app->ConvertiDaDoppia(conv.doppia.app));
    // All three recurring transactions must be present. In the main list, three transactions give
    // one row and the fourth gives two, which makes five.
    EXPECT_EQ(movimenti->GetRigaList(RigaList::IdListaTemplates).Count(), 3);
    // The main list started with one empty row, which goes.
    EXPECT_EQ(movimenti->GetRighe().Count(), 5);
}

TEST(ContCassaDaDoppia, user_columns_come_along)
{
    Conversione conv;
    // Copies an existing column and gives it the number 5000, so the new column has a valid
    // definition.
    TipoColonna colonna = conv.doppia.Tabella(103)->GetColonnaByNcd(1012);
    colonna.SetNrCampoDati(5000);
    conv.doppia.Tabella(103)->AggiungiCampo(colonna);
    conv.doppia.Tabella(100)->AggiungiCampo(colonna);
    // Makes sure that the column is not there beforehand, otherwise the checks after the
    // conversion would prove nothing.
    ASSERT_FALSE(conv.cassa.Tab(103)->NcdExist(5000));
    ASSERT_TRUE(conv.cassa.app->ConvertiDaDoppia(conv.doppia.app));
    // The column was added to tables 100 and 103 only. Categories need it too, because their rows
    // come out of the old accounts table.
    for (const int id : {100, 101, 103})
        EXPECT_TRUE(conv.cassa.Tab(id)->NcdExist(5000)) << id;
}

struct IvaCase
{
    const char *nome;
    TipoFileApp destinazione;
    const char *codiceIva; // expected on the converted row
    bool tabellaIva;       // the new document has a VAT codes table
};

const IvaCase kIva[] = {
    {"target_with_vat_keeps_code_and_codes_table", T(110, 110), "V8", true},
    {"target_without_vat_drops_the_code", T(110, 100), "", false},
};

class ContCassaDaDoppiaIva : public ::testing::TestWithParam<IvaCase>
{};

// The amount 108.00 is carried over unchanged in both cases; only the VAT code and the codes table
// depend on the new type.
TEST_P(ContCassaDaDoppiaIva, vat_follows_the_new_type)
{
    const IvaCase &c = GetParam();
    DocumentoDoppia doppia(T(100, 110));
    ContiPiccoli(doppia.Tabella(100));
    doppia.Aggiungi(110, Riga({{1011, "V8"}, {1016, "8"}, {1017, "2000"}}));
    ImpostaRighe(
        doppia.Tabella(103),
        {Riga(
            {{1010, "20260106"}, {1350, "4000"}, {1351, "1000"}, {1352, "108.00"}, {1111, "V8"}})});
    // Recalculates the double-entry document with its VAT code before it is converted.
    doppia.app->Ricalcola();
    DocCassa cassa(c.destinazione);
    ASSERT_TRUE(cassa.app->ConvertiDaDoppia(doppia.app));
    const KorCartella *k = cassa.cartella.get();
    EXPECT_EQ(Valori(k, 103, 1357), QStringList({"1000"}));
    EXPECT_EQ(Valori(k, 103, 1350), QStringList({"4000"}));
    EXPECT_EQ(Valori(k, 103, 1352), QStringList({"108.00"}));
    EXPECT_EQ(Valori(k, 103, 1111), QStringList({S(c.codiceIva)}));
    // The VAT codes table takes the old rows as they are.
    if (c.tabellaIva)
        EXPECT_EQ(Valori(k, 110, 1011), Valori(doppia.cartella.get(), 110, 1011));
    else
        EXPECT_EQ(k->GetDataUnit(110), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Iva,
                         ContCassaDaDoppiaIva,
                         ::testing::ValuesIn(kIva),
                         korvel::NomiCasi(&IvaCase::nome));

TEST(ContCassaDaDoppia, netting_leaves_one_side_unprotected)
{
    DocCassa cassa(T(110, 100));
    // Income 30.00 less expenses 50.00 leaves -20, written as expenses of 20.00. Field 2 is filled
    // beforehand so that the test can see it being cleared along with the protection.
    TipoRiga riga = Riga({{2, "X"}, {1351, "30.00"}, {1352, "50.00"}, {1357, "1000"}}, 1);
    // The second row nets to zero and must end with both amounts empty, not with 0.00.
    ImpostaRighe(cassa.Tab(103), {riga, Riga({{1351, "5.00"}, {1352, "5.00"}})});
    cassa.app->NettaEntrateUscite();
    const RigaList &righe = cassa.Tab(103)->GetRighe();
    EXPECT_EQ(righe.At(0).protezione, 0);
    EXPECT_EQ(righe.At(0).CampoDatiGetString(2), QString());
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1351), QString());
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1352), S("20.00"));
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1351), QString());
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1352), QString());
}

// The program's managers and the applications of both kinds while it lives.
struct Ambiente
{
    // Registers pointers to members of this object as program-wide tools, so only one Ambiente may
    // exist at a time. The dialog function accepts the parameters as they are, which lets
    // documents be created without a user.
    Ambiente()
    {
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetCartMgr(&mgr);
        KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return true; });
    }
    // The program-wide pointers are reset here, while the members they refer to still exist;
    // member destruction follows after this body.
    ~Ambiente()
    {
        KorCartMgr::SetDialogoNuovaCartella({});
        ToolMgr::SetCartMgr(nullptr);
        ToolMgr::SetDialoghi(nullptr);
    }
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    contdoppiatest::StrumentiProva strumenti;
    DialoghiNulli dialoghi;
    KorCartMgr mgr;
};

// Saves the document in the temporary test folder and returns the bytes of the file, so that two
// states can be compared exactly. It uses EXPECT because fatal assertions are not possible in a
// function that returns a value; if the file cannot be opened the result is empty.
QByteArray Salvato(KorCartella *cartella, const QString &nome)
{
    const QString dir = QDir(TestEnvironment::TempFolder()).filePath(S("convertidoppia"));
    QDir().mkpath(dir);
    const QString percorso = QDir(dir).filePath(nome);
    EXPECT_TRUE(cartella->SalvaFile(percorso, false, false));
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(ContCassaDaDoppia, new_income_expense_document_from_a_double_entry_one)
{
    // Declared first so that it is destroyed last, after the documents of conv.
    Ambiente ambiente;
    Conversione conv;
    conv.doppia.app->datiBaseConta.dataInizio = S("20260101");
    conv.doppia.app->datiBaseConta.dataFine = S("20261231");
    // The dates were set in memory; they are written to the settings before the first save, so
    // that both saved files are made from the same settings.
    conv.doppia.app->ScriviImpostazioni();
    const QByteArray prima = Salvato(conv.doppia.cartella.get(), S("prima.ac2"));

    KorCartella *nuovo =
        conv.doppia.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(110, 100)));
    ASSERT_NE(nuovo, nullptr);
    auto *cassa = dynamic_cast<ContCassa *>(nuovo->GetApplicazione());
    ASSERT_NE(cassa, nullptr);
    EXPECT_EQ(cassa->datiBaseConta.dataInizio, S("20260101"));
    EXPECT_EQ(cassa->datiBaseConta.dataFine, S("20261231"));

    // Bank 1000 + 100 - 50 + 20; cash 200 - 20; equity unchanged.
    EXPECT_EQ(Valori(nuovo, 100, 1011), QStringList({"", "1000", "1010", "2000"}));
    EXPECT_EQ(Valori(nuovo, 100, 1025), QStringList({"", "1070.00", "180.00", "-1200.00"}));
    // Sales 100 - 30 moved away; other income 30; rent 50 spent.
    EXPECT_EQ(Valori(nuovo, 101, 1011), QStringList({"", "3000", "3100", "4000"}));
    // Category balances have the opposite sign of the double-entry ones: sales have a credit
    // balance of -70.00 there and show 70.00 here, while rent of 50.00 shows -50.00.
    EXPECT_EQ(Valori(nuovo, 101, 1025), QStringList({"", "70.00", "30.00", "-50.00"}));
    // Section markers: after a "*" heading the first row has none, the others "*".
    EXPECT_EQ(Valori(nuovo, 100, 4), QStringList({"*", "", "*", "*"}));
    EXPECT_EQ(Valori(nuovo, 101, 4), QStringList({"*", "", "*", "*"}));

    // The last two rows come from the one transaction between 3000 and 3100. They have no account,
    // since neither side was one.
    EXPECT_EQ(Valori(nuovo, 103, 1357), QStringList({"1000", "1000", "1000", "", ""}));
    EXPECT_EQ(Valori(nuovo, 103, 1350), QStringList({"3000", "4000", "1010", "3000", "3100"}));
    EXPECT_EQ(Valori(nuovo, 103, 1351), QStringList({"100.00", "", "20.00", "", "30.00"}));
    EXPECT_EQ(Valori(nuovo, 103, 1352), QStringList({"", "50.00", "", "30.00", ""}));
    const RigaList &ricorrenti = nuovo->GetDataUnit(103)->GetRigaList(RigaList::IdListaTemplates);
    ASSERT_EQ(ricorrenti.Count(), 3);
    // The recurring rows follow the same rules: rent is an expense of 50.00, the sale is income of
    // 10.00, and the transfer has the other account 1010 as its category.
    EXPECT_EQ(ricorrenti.At(0).CampoDatiGetString(1352), S("50.00"));
    EXPECT_EQ(ricorrenti.At(1).CampoDatiGetString(1351), S("10.00"));
    EXPECT_EQ(ricorrenti.At(2).CampoDatiGetString(1350), S("1010"));

    // The double-entry document is not changed.
    EXPECT_EQ(Salvato(conv.doppia.cartella.get(), S("dopo.ac2")), prima);
    // Gives the new document back while the manager is still alive.
    ambiente.mgr.RilasciaCartella(nuovo, false);
}

TEST(ContCassaDaDoppia, no_document_for_another_group_or_a_cancelled_dialog)
{
    Ambiente ambiente;
    Conversione conv;
    const int aperte = ambiente.mgr.GetNumeroCartelle();
    // The dialog accepts at this point, so the null result comes from the target group 130 itself.
    EXPECT_EQ(conv.doppia.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(130, 100))),
              nullptr);
    // From here on the dialog refuses, which must stop both the conversion to group 110 and the
    // plain double-entry copy.
    KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return false; });
    EXPECT_EQ(conv.doppia.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(110, 100))),
              nullptr);
    EXPECT_EQ(conv.doppia.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(100, 100))),
              nullptr);
    // None of the three attempts may leave a document open.
    EXPECT_EQ(ambiente.mgr.GetNumeroCartelle(), aperte);
}

TEST(ContCassaDaDoppia, new_double_entry_document_takes_rows_and_recalculates)
{
    Ambiente ambiente;
    Conversione conv;
    // A name and a position that differ from those of a new document, to show that they are
    // carried over with the rows.
    conv.doppia.Tabella(100)->SetNome(S("Chart"));
    conv.doppia.Tabella(103)->SetOrdine(0);
    KorCartella *nuovo =
        conv.doppia.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(100, 110)));
    ASSERT_NE(nuovo, nullptr);
    // The tables take the old names and order.
    EXPECT_EQ(nuovo->GetDataUnit(100)->GetNome(), S("Chart"));
    EXPECT_EQ(nuovo->GetDataUnit(103)->GetOrdine(), 0);
    ASSERT_NE(dynamic_cast<ContDoppia *>(nuovo->GetApplicazione()), nullptr);
    // The target has VAT and the source has not, but with no VAT codes in use the accounts and the
    // recalculated balances must be the same.
    EXPECT_EQ(Valori(nuovo, 100, 1011), Valori(conv.doppia.cartella.get(), 100, 1011));
    EXPECT_EQ(Valori(nuovo, 100, 1025), Valori(conv.doppia.cartella.get(), 100, 1025));
    EXPECT_EQ(nuovo->GetDataUnit(103)->GetRigaList(RigaList::IdListaTemplates).Count(), 3);
    ambiente.mgr.RilasciaCartella(nuovo, false);
}

struct CassaCase
{
    const char *nome;
    TipoFileApp sorgente;
    TipoFileApp destinazione;
};

const CassaCase kCasse[] = {
    {"cash_book_into_income_expense", T(130, 100), T(110, 100)},
    {"income_expense_into_cash_book", T(110, 100), T(130, 100)},
    {"income_expense_with_vat_into_plain", T(110, 110), T(110, 100)},
    {"cash_book_into_cash_book", T(130, 100), T(130, 100)},
};

class ContCassaDaCassa : public ::testing::TestWithParam<CassaCase>
{};

// The account column is what changes between the types. A cash book has none in its rows, so going
// into one empties it, and coming out of one fills it with the old cash account. Categories and
// amounts must match the source in all cases.
TEST_P(ContCassaDaCassa, new_document_keeps_the_rows_the_new_type_can_hold)
{
    const CassaCase &c = GetParam();
    Ambiente ambiente;
    DocCassa vecchio(c.sorgente);
    const bool libroCassa = c.sorgente.gruppo == 130;
    if (libroCassa)
        contcassatest::FixtureLibroCassa(vecchio.cartella.get());
    else
        contcassatest::FixtureEntrateUscite(vecchio.cartella.get());
    KDTabDati *movimenti = vecchio.Tab(103);
    TipoRiga prima = movimenti->GetRighe().At(0);
    // The code is written even into sources without VAT, to show that it is removed for one reason
    // only and otherwise stays.
    prima.CampoDatiSetString(1111, S("V8"));
    movimenti->GetRigaList(RigaList::IdListaBase).SetRiga(0, prima);
    vecchio.app->Ricalcola();
    // Read before the conversion, to be compared with what the new document holds.
    const QString contoCassa = vecchio.app->GetContoCassa();
    const QStringList valoriConto = Valori(vecchio.cartella.get(), 103, 1357);

    KorCartella *nuovo =
        vecchio.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(c.destinazione));
    ASSERT_NE(nuovo, nullptr);
    auto *cassa = dynamic_cast<ContCassa *>(nuovo->GetApplicazione());
    ASSERT_NE(cassa, nullptr);
    const bool inLibroCassa = c.destinazione.gruppo == 130;
    const QStringList conti = Valori(nuovo, 103, 1357);
    if (inLibroCassa) {
        EXPECT_EQ(conti.join(QString()), QString());
        // The new cash book has to have a cash account of its own, because its rows no longer name
        // one.
        EXPECT_FALSE(cassa->GetContoCassa().isEmpty());
    } else if (libroCassa) {
        // Every row with an amount or a category takes the old cash account.
        ASSERT_FALSE(contoCassa.isEmpty());
        // The middle row of the cash book fixture has neither an amount nor a category, so it gets
        // no account.
        EXPECT_EQ(conti, QStringList({contoCassa, "", contoCassa}));
        // The cash account is an ordinary account now.
        EXPECT_EQ(cassa->GetContoCassa(), QString());
        EXPECT_TRUE(Valori(nuovo, 100, 1011).contains(contoCassa));
    } else {
        EXPECT_EQ(conti, valoriConto);
    }
    EXPECT_EQ(Valori(nuovo, 101, 1011), QStringList({"3000", "4000"}));
    EXPECT_EQ(Valori(nuovo, 103, 1350), Valori(vecchio.cartella.get(), 103, 1350));
    EXPECT_EQ(Valori(nuovo, 103, 1351), Valori(vecchio.cartella.get(), 103, 1351));
    EXPECT_EQ(Valori(nuovo, 103, 1352), Valori(vecchio.cartella.get(), 103, 1352));
    // VAT fields go only where the old document had VAT and the new one has none.
    const bool ivaTolta = vecchio.app->datiBaseConta.conIva && !cassa->datiBaseConta.conIva;
    EXPECT_EQ(Valori(nuovo, 103, 1111).first(), ivaTolta ? QString() : S("V8"));
    // Recalculated: the categories hold the amounts.
    EXPECT_EQ(Valori(nuovo, 101, 1025), Valori(vecchio.cartella.get(), 101, 1025));
    ambiente.mgr.RilasciaCartella(nuovo, false);
}

INSTANTIATE_TEST_SUITE_P(Casse,
                         ContCassaDaCassa,
                         ::testing::ValuesIn(kCasse),
                         korvel::NomiCasi(&CassaCase::nome));

// Starting from an income-and-expense document, a target of group 100 gives a double-entry
// document that also takes over the start date. Sales of 300.00 appear there as -300.00.
TEST(ContCassaDaCassa, double_entry_target_and_other_groups)
{
    Ambiente ambiente;
    DocCassa vecchio(T(110, 100));
    contcassatest::FixtureEntrateUscite(vecchio.cartella.get());
    vecchio.app->datiBaseConta.dataInizio = S("20260101");
    vecchio.app->Ricalcola();
    KorCartella *nuovo = vecchio.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(100, 100)));
    ASSERT_NE(nuovo, nullptr);
    auto *doppia = dynamic_cast<ContDoppia *>(nuovo->GetApplicazione());
    ASSERT_NE(doppia, nullptr);
    EXPECT_EQ(doppia->datiBaseConta.dataInizio, S("20260101"));
    EXPECT_EQ(Valori(nuovo, 100, 1025), QStringList({"1000.00", "680.00", "-300.00", "120.00"}));
    ambiente.mgr.RilasciaCartella(nuovo, false);

    const int aperte = ambiente.mgr.GetNumeroCartelle();
    // Group 120 is refused although the dialog still accepts, so the refusal does not depend on
    // the user.
    EXPECT_EQ(vecchio.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(120, 100))), nullptr);
    // Now the dialog refuses, and even the otherwise possible target T(110, 100) gives no
    // document.
    KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return false; });
    EXPECT_EQ(vecchio.app->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(110, 100))), nullptr);
    EXPECT_EQ(ambiente.mgr.GetNumeroCartelle(), aperte);
}

// The second document is an income-and-expense one and so has no cash account to offer. The
// accounts already in the rows must then stay as they are and not be overwritten with an empty
// value.
TEST(ContCassaDaCassa, no_cash_account_assigns_nothing)
{
    DocCassa entrate(T(110, 100));
    contcassatest::FixtureEntrateUscite(entrate.cartella.get());
    DocCassa altra(T(110, 100));
    contcassatest::FixtureEntrateUscite(altra.cartella.get());
    const QStringList prima = Valori(entrate.cartella.get(), 103, 1357);
    entrate.app->AssegnaContoCassa(altra.app);
    EXPECT_EQ(Valori(entrate.cartella.get(), 103, 1357), prima);
}

} // namespace
