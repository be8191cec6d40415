/*
 * Runs the commands of the income-and-expense application on documents held in memory and compares
 * cells, undo steps and messages with expected text. A test builds a Documento of some type, fills
 * tables with rows written as column number and text, calls one method of the application and
 * reads the cells back as strings. Amounts therefore have to match the two-decimal format set in
 * Documento. Commands that must be undoable run inside comanditest::VerificaUndo, which gets the
 * document, the action and the expected undo text. Order matters where a recalculation is
 * involved: it fills derived fields, but it also drops an invoice list set earlier.
 */
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/strueseguimacro.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/statisticscolumns.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/comanditestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contcassatest::ImpostaRighe;
using contdoppiatest::StrumentiProva;

// The strings compared with contcassatest::Celle begin with the table number and the row index, so
// CONTI appears there as "100/0" and CATEGORIE as "101/0".
constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int CATEGORIE = ContBase::ID_TAB_CATEGORIE;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;

// Qt treats a null and an empty QString as equal, so an expected "" matches a field without a
// value as well as one holding empty text.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The income and expense application with an open-invoice list of its own.
class CassaProva : public ContCassa
{
public:
    using ContCassa::ContCassa;
    // Puts a ready-made invoice list in place so that a test needs no invoice transactions. Call
    // it after any recalculation, since that drops the list.
    void ImpostaFatture(const RigaList &righe)
    {
        // The list and its valid flag are set together; the rows given here then count as current
        // when a row is completed from an invoice.
        righeFattureAperte = righe;
        righeClientiFornitoriValide = true;
    }
};

// A document of the type with its tables and a settings table, in English,
// two decimals.
struct Documento
{
    // The application needs the folder to be constructed, and the tables are created through the
    // application once it is attached, so these steps cannot be swapped. The application is handed
    // to the folder with SetApplicazione and is not deleted by this struct.
    explicit Documento(const TipoFileApp &tipo, bool budget = false)
    {
        ParametriNuovaCartella parametri(tipo);
        // Fixed so that texts such as "Invert sign", "Edit" and "Payment Invoice 1" do not depend
        // on the language of the machine running the tests.
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        // With the default of false the document has no budget table and Tab returns null for it,
        // which missing_budget_table_enables_nothing relies on.
        parametri.tabBudget = budget;
        cartella = std::make_unique<KorCartella>(parametri);
        app = new CassaProva(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);
        cartella->SetTabellaImpostazioni(
            contbasetest::AggiungiTabella(cartella.get(), KorCartella::IdTabellaSyskey));
        // Half-up rounding to two decimals decides the expected amounts: 10.005 becomes 10.01.
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    }

    // Returns null when the document has no such table.
    KDTabDati *Tab(int id) const { return cartella->GetDataUnit(id); }
    // Neither the table nor the row index is checked, so both must exist before this is called.
    QString Campo(int id, int riga, int ncd) const
    {
        return Tab(id)->GetRighe().At(riga).CampoDatiGetString(ncd);
    }
    // Works on a copy of the view list, which takes effect when it is written back with
    // SetListaViste.
    void MostraColonna(int id, int ncd, bool visibile)
    {
        ListaViste viste = Tab(id)->GetListaViste();
        int vista = viste.GetNrVistaCorrente();
        // The current view number may not belong to an existing view in a new document, in which
        // case the first view is changed instead.
        if (!viste.EsisteVista(vista))
            vista = viste.GetNrVistaAt(0);
        // Showing a column has to succeed, while a false result is accepted when hiding one. A
        // failed assertion leaves this helper before the list is written back, but the calling
        // test goes on.
        ASSERT_TRUE(viste.SetColonnaVisibileVista(vista, ncd, visibile) || !visibile);
        Tab(id)->SetListaViste(viste);
    }

    std::unique_ptr<KorCartella> cartella;
    // Points to the object given to cartella, so use it only while cartella is alive.
    CassaProva *app = nullptr;
};

// --- ImportoNetto ---

struct CasoNetto
{
    const char *nome;
    const char *entrate;
    const char *uscite;
    // Together with usciteVisibili this picks the target column. Both true: a positive net goes to
    // income and a negative one, without its sign, to expenses. Only this one true: the signed net
    // goes to income. Only usciteVisibili true: the net goes to expenses with its sign turned.
    // Both false: the row is left as it was.
    bool dividiPerSegno;
    bool usciteVisibili;
    // The expected return value tells whether a target column existed, not whether an amount was
    // written: a net of zero still gives true.
    bool fatto;
    const char *entrateAttese;
    const char *usciteAttese;
};

class ContCassaImportoNetto : public ::testing::TestWithParam<CasoNetto>
{};

// The net is income minus expenses, so 30 and 50 give -20, which lands in expenses as 20.00.
TEST_P(ContCassaImportoNetto, nets_income_and_expenses_into_the_shown_columns)
{
    const CasoNetto &c = GetParam();
    Documento doc(T(110, 100));
    // The old amounts 7.00 and 3.00 would show up if netting wrote one column and forgot to clear
    // the other. Field 1012 checks that the rest of the row is not touched.
    TipoRiga riga = Riga({{1351, "7.00"}, {1352, "3.00"}, {1012, "kept"}});
    EXPECT_EQ(
        doc.app->ImportoNetto(riga, U(c.entrate), U(c.uscite), c.dividiPerSegno, c.usciteVisibili),
        c.fatto);
    EXPECT_EQ(riga.CampoDatiGetString(1351), U(c.entrateAttese));
    EXPECT_EQ(riga.CampoDatiGetString(1352), U(c.usciteAttese));
    EXPECT_EQ(riga.CampoDatiGetString(1012), U("kept"));
}

// With one column shown the sign carries the meaning: -100 stays -100.00 under income, while under
// expenses -100 reads 100.00 and 100 reads -100.00. Equal amounts such as 50 and 50 empty both
// columns instead of writing 0.00.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaImportoNetto,
    ::testing::Values(
        CasoNetto{"no_column_changes_nothing", "100", "", false, false, false, "7.00", "3.00"},
        CasoNetto{"positive_stays_income", "100", "", true, true, true, "100.00", ""},
        CasoNetto{"negative_goes_to_expenses", "-100", "", true, true, true, "", "100.00"},
        CasoNetto{"difference_of_both", "30", "50", true, true, true, "", "20.00"},
        CasoNetto{"zero_leaves_both_empty", "50", "50", true, true, true, "", ""},
        CasoNetto{"only_income_keeps_the_sign", "-100", "", true, false, true, "-100.00", ""},
        CasoNetto{"only_expenses_flips_the_sign", "-100", "", false, true, true, "", "100.00"},
        CasoNetto{"only_expenses_of_income", "100", "", false, true, true, "", "-100.00"},
        CasoNetto{"rounded_to_the_document", "10.005", "", true, true, true, "10.01", ""}),
    korvel::NomiCasi(&CasoNetto::nome));

// --- Sign inversion (F6 on Income or Expenses) ---

struct CasoInverti
{
    const char *nome;
    int tabella;
    const char *entrate;
    const char *uscite;
    // The column the command is run on. It has to be 1351 or 1352, because other columns get the
    // commands of the base class.
    int campo;
    bool entrateVisibili;
    bool usciteVisibili;
    // When not empty it takes the place of the stored amount before the inversion: "40" typed over
    // an income of 100.00 ends as expenses of 40.00.
    const char *testo; // the text being edited
    const char *entrateAttese;
    const char *usciteAttese;
};

class ContCassaInvertiSegno : public ::testing::TestWithParam<CasoInverti>
{};

// The net is inverted and then placed according to the visible columns. Income 100.00 and expenses
// 30.00 net to 70, become -70 and end as expenses of 70.00. If income is the only visible column,
// 100.00 becomes -100.00 in place.
TEST_P(ContCassaInvertiSegno, inverts_the_net_amount_in_one_step)
{
    const CasoInverti &c = GetParam();
    // The budget table is created just for the case that edits a budget row.
    Documento doc(T(110, 100), c.tabella == ContBase::ID_TAB_BUDGET);
    ImpostaRighe(doc.Tab(c.tabella),
                 {Riga({{1010, "20260105"}, {1351, c.entrate}, {1352, c.uscite}})});
    // Visibility has to be set before the command runs, since it decides which column receives the
    // inverted amount.
    doc.MostraColonna(c.tabella, 1351, c.entrateVisibili);
    doc.MostraColonna(c.tabella, 1352, c.usciteVisibili);
    // Brings the derived fields up to date first, so that the undo check starts from a
    // recalculated document.
    doc.app->Ricalcola();

    // Asking whether the command is available also writes its menu text into the object, so a
    // separate one is used for the actual run.
    StruEseguiMacro abilitato(c.tabella, 0, c.campo, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(abilitato));
    EXPECT_TRUE(abilitato.testoComando.contains(U("Invert sign")))
        << abilitato.testoComando.toStdString();

    comanditest::VerificaUndo(
        doc.cartella.get(),
        [&] {
            // The edited text is passed here alone; the availability check above gets an empty
            // string.
            StruEseguiMacro macro(c.tabella, 0, c.campo, U(c.testo));
            EXPECT_TRUE(doc.app->EseguiMacro(macro));
            EXPECT_EQ(doc.Campo(c.tabella, 0, 1351), U(c.entrateAttese));
            EXPECT_EQ(doc.Campo(c.tabella, 0, 1352), U(c.usciteAttese));
        },
        U("Edit"));
}

// Starting from expenses the direction turns round: 80.00 is a net of -80, inverted to 80, so it
// moves to income.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaInvertiSegno,
    ::testing::Values(
        CasoInverti{"income_both_shown", MOV, "100.00", "", 1351, true, true, "", "", "100.00"},
        CasoInverti{
            "income_only_income_shown", MOV, "100.00", "", 1351, true, false, "", "-100.00", ""},
        CasoInverti{
            "income_only_expenses_shown", MOV, "100.00", "", 1352, false, true, "", "", "100.00"},
        CasoInverti{"expenses_both_shown", MOV, "", "80.00", 1352, true, true, "", "80.00", ""},
        CasoInverti{"net_of_both", MOV, "100.00", "30.00", 1351, true, true, "", "", "70.00"},
        CasoInverti{"edited_text_counts", MOV, "100.00", "", 1351, true, true, "40", "", "40.00"},
        CasoInverti{
            "budget_row", ContBase::ID_TAB_BUDGET, "25.00", "", 1351, true, true, "", "", "25.00"}),
    korvel::NomiCasi(&CasoInverti::nome));

TEST(ContCassaMacro, other_columns_run_the_base_commands)
{
    Documento doc(T(110, 100));
    ImpostaRighe(doc.Tab(MOV), {Riga({{1010, "20260105"}, {1351, "10.00"}})});
    // On the date column the command is still available, but its text comes from another command
    // than the sign inversion.
    StruEseguiMacro abilitato(MOV, 0, 1010, QString());
    EXPECT_TRUE(doc.app->EseguiMacroEnabled(abilitato));
    EXPECT_FALSE(abilitato.testoComando.contains(U("Invert sign")));
    StruEseguiMacro macro(MOV, 0, 1010, QString());
    EXPECT_TRUE(doc.app->EseguiMacro(macro));
    // The base command moves the date on by one day, from 5 to 6 January.
    EXPECT_EQ(doc.Campo(MOV, 0, 1010), U("20260106"));
    // The column number alone is not enough: 1351 in the categories table does not invert anything
    // and the call returns false.
    StruEseguiMacro categorie(CATEGORIE, 0, 1351, QString());
    EXPECT_FALSE(doc.app->EseguiMacro(categorie));
}

// Both calls have to check that the table exists before reading a row from it; they answer false
// when it does not.
TEST(ContCassaMacro, missing_budget_table_enables_nothing)
{
    Documento doc(T(110, 100));
    ASSERT_EQ(doc.Tab(ContBase::ID_TAB_BUDGET), nullptr);
    StruEseguiMacro macro(ContBase::ID_TAB_BUDGET, 0, 1351, QString());
    EXPECT_FALSE(doc.app->EseguiMacroEnabled(macro));
    EXPECT_FALSE(doc.app->EseguiMacro(macro));
}

// --- Payment from an invoice ---

TipoRiga Fattura(const char *chiave,
                 const char *chiaveConto,
                 const char *conto,
                 const char *descrizione,
                 const char *saldo)
{
    // Field 903 is the key that is sought and 904 is compared with the second text. Field 2015
    // says which category or cost centre the payment gets, and the sign of 2034 chooses between
    // income and expenses.
    return Riga({{903, chiave},
                 {904, chiaveConto},
                 {1031, "F1"},
                 {2015, conto},
                 {1012, descrizione},
                 {2034, saldo}});
}

struct CasoPagamento
{
    const char *nome;
    const char *testo;
    // Second text handed to CompletaRigaDaTesto. Its part up to "]" is joined to the first text,
    // so "F1" and "[K];Customer" look for the key "F1[K]". If that finds nothing, the whole second
    // text is sought.
    const char *precedente;
    // The first character decides the target field: ".K1" goes to cost centre field 1020 and ";K3"
    // to 1022, while a plain "4000" goes to category field 1350. A prefix with nothing after it,
    // such as ",", is taken as a category.
    const char *conto;
    const char *saldo;
    bool fatto;
    // Pairs of column number and expected text. Columns left out of the list are not checked.
    std::vector<std::pair<int, const char *>> attesi;
};

class ContCassaPagamento : public ::testing::TestWithParam<CasoPagamento>
{};

// A positive balance of 200.00 is written as income of 200.00, and a negative one of -50.00 as
// expenses of 50.00. The unused amount column stays empty.
TEST_P(ContCassaPagamento, completes_the_row_from_the_open_invoice)
{
    const CasoPagamento &c = GetParam();
    Documento doc(T(110, 100));
    ImpostaRighe(doc.Tab(CONTI), {Riga({{1011, "1000"}})});
    ImpostaRighe(doc.Tab(MOV), {Riga({{1010, "20260105"}, {1357, "1000"}})});
    RigaList fatture;
    fatture.AppendRiga(Fattura("F1[K]", "[K];Customer", c.conto, "Invoice 1", c.saldo), true);
    // No recalculation may come between this call and CompletaRigaDaTesto, or the list would be
    // gone.
    doc.app->ImpostaFatture(fatture);
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    // The undo count is taken before the call because a completion must add exactly one step,
    // however many fields it fills, and a search without a result must add none.
    const int passi = storia->GetNumeroUndo();
    const PosizioneCella posizione(MOV, RigaList::IdListaBase, 0, 1031, 0);
    EXPECT_EQ(doc.app->CompletaRigaDaTesto(posizione, U(c.testo), U(c.precedente)), c.fatto);
    EXPECT_EQ(storia->GetNumeroUndo(), passi + (c.fatto ? 1 : 0));
    for (const auto &atteso : c.attesi)
        EXPECT_EQ(doc.Campo(MOV, 0, atteso.first), U(atteso.second)) << atteso.first;
}

// In second_text_found the key "F9[K]" matches no invoice, but the second text equals field 904 of
// the invoice, so the row is still completed. With an empty first text nothing is completed, even
// though the second text would match.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaPagamento,
    ::testing::Values(
        CasoPagamento{"customer_cost_centre_1",
                      "F1",
                      "[K];Customer",
                      ".K1",
                      "200.00",
                      true,
                      {{1031, "F1"},
                       {1020, "-K1"},
                       {1351, "200.00"},
                       {1352, ""},
                       {1350, ""},
                       {1012, "Payment Invoice 1"}}},
        CasoPagamento{"supplier_category",
                      "F1",
                      "[K];Customer",
                      "4000",
                      "-50.00",
                      true,
                      {{1350, "4000"}, {1352, "50.00"}, {1351, ""}, {1012, "Invoice 1"}}},
        CasoPagamento{"supplier_cost_centre_3",
                      "F1",
                      "[K];Customer",
                      ";K3",
                      "-50.00",
                      true,
                      {{1022, "K3"}, {1352, "50.00"}, {1350, ""}}},
        CasoPagamento{"prefix_alone_is_a_category",
                      "F1",
                      "[K];Customer",
                      ",",
                      "10.00",
                      true,
                      {{1350, ","}, {1021, ""}, {1351, "10.00"}}},
        // Without "];" the text alone is sought, then the second text.
        CasoPagamento{"second_text_found",
                      "F9",
                      "[K];Customer",
                      "3000",
                      "10.00",
                      true,
                      {{1350, "3000"}, {1351, "10.00"}}},
        CasoPagamento{"not_found", "F9", "other", "3000", "10.00", false, {{1031, ""}, {1351, ""}}},
        CasoPagamento{"empty_text", "", "[K];Customer", "3000", "10.00", false, {{1031, ""}}}),
    korvel::NomiCasi(&CasoPagamento::nome));

TEST(ContCassaPagamento, prefix_of_the_second_text_joins_the_key)
{
    Documento doc(T(110, 100));
    ImpostaRighe(doc.Tab(MOV), {Riga({{1010, "20260105"}})});
    RigaList fatture;
    // The plain "F1" invoice comes first on purpose: a search for the typed text alone would stop
    // here and give category 3000. The expected 3100 shows that the joined key "F1[K]" is tried
    // before it.
    fatture.AppendRiga(Fattura("F1", "", "3000", "Plain", "1.00"), true);
    fatture.AppendRiga(Fattura("F1[K]", "", "3100", "Keyed", "2.00"), true);
    doc.app->ImpostaFatture(fatture);
    const PosizioneCella posizione(MOV, RigaList::IdListaBase, 0, 1031, 0);
    EXPECT_TRUE(doc.app->CompletaRigaDaTesto(posizione, U("F1"), U("[K];Customer")));
    EXPECT_EQ(doc.Campo(MOV, 0, 1350), U("3100"));
    // Only a transaction row is completed.
    const PosizioneCella conti(CONTI, RigaList::IdListaBase, 0, 1031, 0);
    EXPECT_FALSE(doc.app->CompletaRigaDaTesto(conti, U("F1"), QString()));
}

// The invoice key has no bracketed part and the second text is empty, so the match is made on "F1"
// alone.
TEST(ContCassaPagamento, undo_gives_the_row_back_byte_identical)
{
    Documento doc(T(110, 100));
    ImpostaRighe(doc.Tab(CATEGORIE), {Riga({{1011, "3000"}})});
    ImpostaRighe(doc.Tab(MOV), {Riga({{1010, "20260105"}})});
    // Settles the derived fields before the state that undo has to restore is recorded.
    doc.app->Ricalcola();
    comanditest::VerificaUndo(
        doc.cartella.get(),
        [&doc] {
            // Set here: the recalculation before the command drops the list.
            RigaList fatture;
            fatture.AppendRiga(Fattura("F1", "", "3000", "Invoice 1", "100.00"), true);
            doc.app->ImpostaFatture(fatture);
            EXPECT_TRUE(doc.app->CompletaRigaDaTesto(
                PosizioneCella(MOV, RigaList::IdListaBase, 0, 1031, 0), U("F1"), QString()));
        },
        U("Edit"));
}

// --- Probable group index ---

TEST(ContCassaRicalcolaMovimenti, rows_without_account_take_the_number_of_the_row_above_with_one)
{
    Documento doc(T(110, 100));
    ImpostaRighe(doc.Tab(CONTI), {Riga({{1011, "1000"}}), Riga({{1011, "1020"}})});
    // Row numbers in field 1200 count from one. Row 1 has no account and none above it, so its old
    // "9" is cleared. Rows 2 and 5 have an account of their own and stay empty. Row 3 takes "2".
    // The blank row 4 gets nothing, and row 6 takes "5" although it holds only a note.
    ImpostaRighe(doc.Tab(MOV),
                 {Riga({{1351, "10.00"}, {1200, "9"}}),
                  Riga({{1357, "1000"}, {1351, "100.00"}}),
                  Riga({{1352, "30.00"}}),
                  TipoRiga(),
                  Riga({{1357, "1020"}, {1352, "5.00"}}),
                  Riga({{1012, "note"}})});
    doc.app->RicalcolaMovimenti();
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), MOV, 1200),
              QStringList({U(""), U(""), U("2"), U(""), U(""), U("5")}));
}

// --- Composition stores ---

struct CasoPreferiti
{
    const char *nome;
    const char *id;
    const char *descrizione;
};

class ContCassaPreferiti : public ::testing::TestWithParam<CasoPreferiti>
{};

// CreaPreferiti fills the object passed in: the id comes back unchanged, and the description
// depends on the id. "RiassuntoIva" is not one of the two enhanced reports and gets the general
// description "Report".
TEST_P(ContCassaPreferiti, store_of_the_command)
{
    const CasoPreferiti &c = GetParam();
    Documento doc(T(110, 100));
    IPreferiti preferiti;
    doc.app->CreaPreferiti(preferiti, U(c.id));
    EXPECT_EQ(preferiti.GetId(), U(c.id));
    EXPECT_EQ(preferiti.GetDescrizione(), U(c.descrizione));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaPreferiti,
    ::testing::Values(
        CasoPreferiti{"simple", "ReportEnhancedSemplice", "Enhanced Report"},
        CasoPreferiti{"groups", "ReportEnhancedSempliceGruppiJC", "Enhanced Report with groups"},
        CasoPreferiti{"base_vat_report", "RiassuntoIva", "Report"}),
    korvel::NomiCasi(&CasoPreferiti::nome));

// --- Structure completion ---

TEST(ContCassaCompletaStruttura, without_second_currency_its_fields_go)
{
    Documento doc(T(110, 100));
    // The tables are treated differently: accounts keep 1055 and lose 1056 to 1058, while
    // categories lose all four. Field 1025 is not set here, so its 5.00 in the result comes from
    // the recalculation of the opening 5.00.
    ImpostaRighe(
        doc.Tab(CONTI),
        {Riga(
            {{1011, "1000"}, {1024, "5.00"}, {1055, "1"}, {1056, "2"}, {1057, "3"}, {1058, "4"}})});
    ImpostaRighe(doc.Tab(CATEGORIE),
                 {Riga({{1011, "3000"}, {1055, "1"}, {1056, "2"}, {1057, "3"}, {1058, "4"}})});
    EXPECT_TRUE(doc.app->CompletaStruttura(doc.cartella.get()));
    EXPECT_EQ(
        contcassatest::Celle(doc.cartella.get(), {CONTI, CATEGORIE}),
        QStringList({U("100/0: 1011=1000 1024=5.00 1025=5.00 1055=1"), U("101/0: 1011=3000")}));
}

TEST(ContCassaCompletaStruttura, with_second_currency_its_fields_stay)
{
    // The same as the recalculation alone, which fills them.
    Documento doc(T(110, 140));
    Documento ricalcolato(T(110, 140));
    // Both documents get identical settings and rows, so a difference between them can come only
    // from CompletaStruttura.
    for (Documento *d : {&doc, &ricalcolato}) {
        d->app->datiBaseConta.divisa2Molt = U("1");
        d->app->datiBaseConta.divisa2Cambio = U("2");
        d->app->datiBaseConta.arrotondaDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        ImpostaRighe(d->Tab(CONTI), {Riga({{1011, "1000"}, {1024, "10.00"}})});
        ImpostaRighe(d->Tab(CATEGORIE), {Riga({{1011, "3000"}})});
        ImpostaRighe(d->Tab(MOV),
                     {Riga({{1010, "20260105"}, {1357, "1000"}, {1350, "3000"}, {1351, "4.00"}})});
    }
    EXPECT_TRUE(doc.app->CompletaStruttura(doc.cartella.get()));
    ricalcolato.app->Ricalcola();
    const QStringList celle = contcassatest::Celle(doc.cartella.get(), {CONTI, CATEGORIE});
    EXPECT_EQ(celle, contcassatest::Celle(ricalcolato.cartella.get(), {CONTI, CATEGORIE}));
    // Without this check the comparison would also pass if neither document had second currency
    // values. The leading space ties the match to the start of a column number.
    EXPECT_TRUE(celle.join(U(" ")).contains(U(" 1056="))) << celle.join(U("\n")).toStdString();
}

TEST(ContCassaCompletaStruttura, cash_book_takes_the_cash_account_of_the_other_cash_book)
{
    Documento doc(T(130, 100));
    Documento altra(T(130, 100));
    // Row indexes of the cash account are asked for in each document, as nothing guarantees that
    // they are equal. The assertions keep a negative index from being used to read a row.
    const int qui = doc.app->GetRigaContoCassa();
    const int la = altra.app->GetRigaContoCassa();
    ASSERT_GE(qui, 0);
    ASSERT_GE(la, 0);
    // The row is copied, changed and put back with SetRiga, so the other document holds the new
    // values before it is passed on.
    TipoRiga cassa = altra.Tab(CONTI)->GetRighe().At(la);
    cassa.CampoDatiSetString(1011, U("1001"));
    cassa.CampoDatiSetString(1012, U("Petty cash"));
    cassa.CampoDatiSetString(1024, U("50.00"));
    altra.Tab(CONTI)->GetRigaList(RigaList::IdListaBase).SetRiga(la, cassa);

    EXPECT_TRUE(doc.app->CompletaStruttura(altra.cartella.get()));
    EXPECT_EQ(doc.Campo(CONTI, qui, 1011), U("1001"));
    EXPECT_EQ(doc.Campo(CONTI, qui, 1012), U("Petty cash"));
    EXPECT_EQ(doc.Campo(CONTI, qui, 1024), U("50.00"));
    EXPECT_EQ(doc.Campo(CONTI, qui, 1025), U("50.00")); // recalculated

    // An income and expense document gives nothing.
    Documento entrate(T(110, 100));
    Documento altro(T(130, 100));
    // The call reports success even though there was no cash account to take, so the empty opening
    // balance is what shows that nothing was copied.
    EXPECT_TRUE(altro.app->CompletaStruttura(entrate.cartella.get()));
    EXPECT_EQ(altro.Campo(CONTI, altro.app->GetRigaContoCassa(), 1024), QString());
}

// --- Transaction check ---

TEST(ContCassaVerificaMovimenti, marks_rows_in_error_and_restores_the_date_setting)
{
    // Declared before the document so that it is destroyed after it.
    StrumentiProva strumenti;
    Documento doc(T(110, 100));
    ImpostaRighe(doc.Tab(CONTI), {Riga({{1011, "1000"}})});
    ImpostaRighe(doc.Tab(CATEGORIE), {Riga({{1011, "3000"}})});
    ImpostaRighe(doc.Tab(MOV),
                 {Riga({{1010, "20260105"}, {1357, "1000"}, {1350, "3000"}, {1351, "1.00"}}),
                  Riga({{1357, "1000"}, {1350, "3000"}, {1351, "2.00"}})});
    // The second row differs from the first in its amount and in having no date. It can be marked
    // as an error only if the check demands a date for its own duration, after which the setting
    // must be false again.
    doc.app->datiBaseConta.dataRegistrazioneObbligatoria = false;
    // An old message for this document that the check has to remove before it adds its own.
    strumenti.messaggi.AggiungiMsgTesto(U("stale"), doc.cartella.get());
    bool errori = false;
    EXPECT_TRUE(doc.app->VerificaMovimenti(errori));
    EXPECT_TRUE(errori);
    EXPECT_FALSE(doc.app->datiBaseConta.dataRegistrazioneObbligatoria);
    EXPECT_EQ(doc.Tab(MOV)->GetMarcatoreRiga(0), 0);
    // A row in error gets marker 2, and a row without errors has marker 0.
    EXPECT_EQ(doc.Tab(MOV)->GetMarcatoreRiga(1), 2);
    EXPECT_FALSE(strumenti.Messaggi().join(U("\n")).contains(U("stale")));
}

// --- File information ---

QStringList Id(ContCassa *app)
{
    // Turns the information rows into "id=value" strings in the order they were added, so that a
    // test can check positions as well as values.
    ListaInfo info(app->GetCartella());
    app->AggiungiInfoFile(info);
    QStringList ids;
    const RigaList &righe = info.GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        ids << righe.At(i).CampoDatiGetString(StatisticsColumns::CD_STAT_ID_XML) + QLatin1Char('=')
                   + righe.At(i).CampoDatiGetString(StatisticsColumns::CD_STAT_VALUE_XML);
    return ids;
}

TEST(ContCassaInfoFile, second_currency_rows_come_before_the_difference)
{
    Documento doc(T(110, 140));
    doc.app->datiBaseConta.divisa2 = U("USD");
    doc.app->datiBaseConta.divisa2Molt = U("1");
    doc.app->datiBaseConta.divisa2Cambio = U("1.1");
    // Decimals differ between the currencies to tell the two rows apart. The zero decimals of the
    // base currency come out as an empty value, "DecimalAmountsCurrency=", not as "0".
    doc.app->datiBaseConta.arrotondaDivisa2 = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    doc.app->datiBaseConta.arrotondaDivisaBase = CArrotonda(0, CArrotonda::ARROT_HALF_UP);
    const QStringList ids = Id(doc.app);
    const int divisa = ids.indexOf(U("Currency2=USD"));
    ASSERT_GE(divisa, 0) << ids.join(U("\n")).toStdString();
    // Five consecutive entries are compared, and the transactions difference must follow at
    // position divisa + 5. QStringList::value gives an empty string past the end, so a short list
    // fails the check without an invalid access.
    EXPECT_EQ(ids.mid(divisa, 5),
              QStringList({U("Currency2=USD"),
                           U("DecimalAmountsCurrency="),
                           U("DecimalAmountsCurrency2=3"),
                           U("Currency2Multiplier=1"),
                           U("Currency2ExchangeRate=1.1")}));
    EXPECT_TRUE(ids.value(divisa + 5).startsWith(U("TransactionsDifference=")));

    Documento semplice(T(110, 100));
    EXPECT_FALSE(Id(semplice.app).join(U("\n")).contains(U("Currency2")));
}

// --- Balances of the previous year ---

struct DocumentiAnni
{
    DocumentiAnni()
        : precedente(T(110, 100))
        , nuovo(T(110, 100))
    {
        // The balances are written directly and this document is not recalculated, so they stay
        // exactly as given. Account 9999 exists only here, and the last row is a total with a
        // group number and no account.
        ImpostaRighe(precedente.Tab(CONTI),
                     {Riga({{1011, "1000"}, {1025, "680.00"}, {1035, "700.00"}}),
                      Riga({{1011, "1020"}, {1025, "1080.00"}}),
                      Riga({{1011, "9999"}, {1025, "5.00"}}),
                      Riga({{1010, "1"}, {1025, "1765.00"}})});
        ImpostaRighe(precedente.Tab(CATEGORIE),
                     {Riga({{1011, "3000"}, {1025, "-300.00"}, {1035, "-400.00"}}),
                      Riga({{1011, "4000"}, {1025, "120.00"}})});
        // The values 1.00, 2.00, 3.00 and 9.00 are leftovers that show which fields get replaced.
        // Account 1050 has no counterpart in the previous year.
        ImpostaRighe(nuovo.Tab(CONTI),
                     {Riga({{1011, "1000"}, {1024, "1.00"}, {1037, "9.00"}}),
                      Riga({{1011, "1020"}, {1039, "9.00"}}),
                      Riga({{1011, "1050"}, {1024, "2.00"}})});
        ImpostaRighe(nuovo.Tab(CATEGORIE),
                     {Riga({{1011, "3000"}, {1024, "3.00"}}), Riga({{1011, "4000"}})});
        nuovo.app->Ricalcola();
    }

    Documento precedente;
    Documento nuovo;
};

struct CasoRiprendi
{
    const char *nome;
    int tabella;
    QStringList attese;
    // Only whether this is null is used: a non-null value means that the message about account
    // 9999 is expected.
    const char *messaggio;
};

class ContCassaRiprendiSaldi : public ::testing::TestWithParam<CasoRiprendi>
{};

// For account 1000 the balance 680.00 becomes the opening and field 1037, and 700.00 from field
// 1035 becomes 1039. Account 1020 has no 1035, so its old 1039 is cleared, and account 1050 loses
// its opening of 2.00. Categories take 1037 and 1039 but keep their opening of 3.00.
TEST_P(ContCassaRiprendiSaldi, takes_the_previous_balances_in_one_step)
{
    const CasoRiprendi &c = GetParam();
    StrumentiProva strumenti;
    DocumentiAnni doc;
    comanditest::VerificaUndo(
        doc.nuovo.cartella.get(),
        [&] { doc.nuovo.app->RiprendiSaldiAnnoPrecedente(doc.precedente.app, c.tabella); },
        U("Update opening balances"));
    EXPECT_EQ(contcassatest::Celle(doc.nuovo.cartella.get(), {c.tabella}), c.attese);
    EXPECT_EQ(strumenti.Messaggi().join(U("\n")).contains(U("Account not found|9999")),
              c.messaggio != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaRiprendiSaldi,
    ::testing::Values(
        CasoRiprendi{"accounts",
                     CONTI,
                     {U("100/0: 1011=1000 1024=680.00 1025=680.00 1037=680.00 1039=700.00"),
                      U("100/1: 1011=1020 1024=1080.00 1025=1080.00 1037=1080.00"),
                      U("100/2: 1011=1050")},
                     "9999"},
        CasoRiprendi{"categories",
                     CATEGORIE,
                     {U("101/0: 1011=3000 1024=3.00 1025=3.00 1037=-300.00 1039=-400.00"),
                      U("101/1: 1011=4000 1037=120.00")},
                     nullptr}),
    korvel::NomiCasi(&CasoRiprendi::nome));

// A null previous application must end the command before an undo step is opened.
TEST(ContCassaRiprendiSaldi, missing_table_changes_nothing)
{
    DocumentiAnni doc;
    const int passi = doc.nuovo.cartella->GetStoriaUndo()->GetNumeroUndo();
    const QStringList prima = contcassatest::Celle(doc.nuovo.cartella.get(), {CONTI});
    doc.nuovo.app->RiprendiSaldiAnnoPrecedente(nullptr, CONTI);
    EXPECT_EQ(doc.nuovo.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
    EXPECT_EQ(contcassatest::Celle(doc.nuovo.cartella.get(), {CONTI}), prima);
}

// --- New year preparation ---

struct CasoNuovoAnno
{
    const char *nome;
    bool conApertura;
    QStringList attese;
};

class ContCassaPreparaNuovoAnno : public ::testing::TestWithParam<CasoNuovoAnno>
{};

// The balance 680.00 replaces 400.00 in field 1037, and 1035 is copied to 1039 while keeping its
// own 700.00. The opening becomes 680.00 when asked for and is emptied otherwise. The total row
// loses all its amounts. Field 1025 is empty in the result because no recalculation follows.
TEST_P(ContCassaPreparaNuovoAnno, balance_becomes_prior_and_opening_when_asked)
{
    Documento doc(T(110, 100));
    KDTabDati *conti = doc.Tab(CONTI);
    ImpostaRighe(conti,
                 {Riga({{1011, "1000"},
                        {1024, "500.00"},
                        {1025, "680.00"},
                        {1035, "700.00"},
                        {1037, "400.00"}}),
                  Riga({{1010, "1"}, {1024, "500.00"}, {1025, "680.00"}, {1037, "400.00"}})});
    doc.app->PreparaNuovoAnno(conti, GetParam().conApertura);
    EXPECT_EQ(contcassatest::Celle(doc.cartella.get(), {CONTI}), GetParam().attese);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaPreparaNuovoAnno,
    ::testing::Values(
        CasoNuovoAnno{"with_opening",
                      true,
                      {U("100/0: 1011=1000 1024=680.00 1035=700.00 1037=680.00 1039=700.00"),
                       U("100/1: 1010=1")}},
        CasoNuovoAnno{
            "without_opening",
            false,
            {U("100/0: 1011=1000 1035=700.00 1037=680.00 1039=700.00"), U("100/1: 1010=1")}}),
    korvel::NomiCasi(&CasoNuovoAnno::nome));

} // namespace
