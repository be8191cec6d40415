/*
 * Checks recalculation of the budget and of the items in double-entry and cash-book documents, by
 * writing cells as text, running the recalculation and comparing the resulting text. The in-memory
 * documents have their tables linked with CollegaTabelle before rows go straight into the base
 * lists, and the application object then computes from those rows. Budget results depend on the
 * accounting period and on the conTabBudget flag, so both are set before RicalcolaBudget runs. The
 * last test drives the same computations through a document manager, with a save, a read and a
 * second save in between.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using J = JournalTransactions;
using journaltest::Campi;
using journaltest::Riga;

// Column numbers identify a column only together with its table, so equal values here are not
// duplicates: 1010 is the date in a budget row and the group in an accounts row.
constexpr int kData = 1010;
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kBudget = 1035;
constexpr int kRipetizione = 1061;
constexpr int kImportoTotale = 1064;
constexpr int kFormula = 1066;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
// The cash book reuses the double-entry numbers: 1350 is the debit account in one and the category
// in the other, and 1351 is the credit account or the income. A row built with the wrong set of
// names still compiles and fills the wrong meaning.
constexpr int kCategoria = 1350;
constexpr int kEntrate = 1351;
constexpr int kImporto = 1352; // Amount; Expenses in a cash book
constexpr int kUscite = 1352;

// A double-entry document with the Budget table, accounting period from
// inizio to fine, and the accounts 1000 (in group BS), 3000 and 6000 (in
// group PL).
class BudgetRicalcolo : public ::testing::Test
{
protected:
    // Leaves both tables holding nothing but the fixture's rows, so budget rows added by a test
    // are numbered from 0. The order in which the accounts are appended is the order of the values
    // in BudgetConti, and changing it breaks the expected lists.
    BudgetRicalcolo()
        : doc(contbasetest::T(100, 100), true)
    {
        doc.app->CollegaTabelle();
        doc.ImpostaDivisaBase(QStringLiteral("CHF"));
        Periodo("20150101", "20151231");
        // RicalcolaBudget does nothing while this flag is false, as one of the tests below shows.
        doc.app->datiBaseConta.conTabBudget = true;
        doc.Tabella(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        doc.Tabella(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        for (const Campi &conto : {Campi{{kConto, "1000"}, {kGr, "BS"}},
                                   Campi{{kGruppo, "BS"}},
                                   Campi{{kConto, "3000"}, {kGr, "PL"}},
                                   Campi{{kConto, "6000"}, {kGr, "PL"}},
                                   Campi{{kGruppo, "PL"}}})
            doc.Aggiungi(ContBase::ID_TAB_CONTI, Riga(conto));
    }

    // Stores the bounds without recalculating, so a test that changes the period has to do so
    // before it calls RicalcolaBudget. Both end days belong to the period.
    void Periodo(const char *inizio, const char *fine)
    {
        doc.app->datiBaseConta.dataInizio = QString::fromLatin1(inizio);
        doc.app->datiBaseConta.dataFine = QString::fromLatin1(fine);
    }

    int Budget(const Campi &campi) { return doc.Aggiungi(ContBase::ID_TAB_BUDGET, Riga(campi)); }
    // Returns the cell as text, so the expectations cover the decimals too: "100" would not match
    // "100.00". Row numbers start at 0.
    QString CampoBudget(int riga, int ncd) const
    {
        return doc.Campo(ContBase::ID_TAB_BUDGET, riga, ncd);
    }
    // Budget of the accounts rows 1000, BS, 3000, 6000, PL.
    QStringList BudgetConti() const
    {
        return contbasetest::Valori(doc.cartella.get(), ContBase::ID_TAB_CONTI, kBudget);
    }

    // Declared before doc, so it is constructed first and destroyed last; the tests that build
    // their own DocCassa or DocumentoDoppia keep the same order.
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc;
};

TEST_F(BudgetRicalcolo, a_formula_row_gets_its_first_amount_and_the_total_of_the_period)
{
    Budget({{kData, "20150131"},
            {kRipetizione, "M"},
            {kDare, "3000"},
            {kAvere, "1000"},
            {kImporto, "100.00"}});
    // The row has no amount of its own. Its formula is worked out per repetition: a tenth of one
    // month's 100.00 gives 10.00, and the twelve months of 2015 add up to 120.00.
    Budget({{kData, "20150131"},
            {kRipetizione, "M"},
            {kDare, "6000"},
            {kAvere, "1000"},
            {kFormula, "budgetTotal('3000','MC')*0.1"}});
    doc.app->RicalcolaBudget();

    EXPECT_EQ(CampoBudget(0, kImporto), "100.00");
    EXPECT_EQ(CampoBudget(0, kImportoTotale), "1200.00");
    EXPECT_EQ(CampoBudget(1, kImporto), "10.00");
    EXPECT_EQ(CampoBudget(1, kImportoTotale), "120.00");
    // Account 1000 is credited by both rows, 1200.00 + 120.00, and so shows -1320.00, while the
    // debited accounts stay positive. The groups sum their accounts: BS repeats the figure of
    // 1000, and PL is 1200.00 + 120.00 = 1320.00.
    EXPECT_EQ(BudgetConti(), QStringList({"-1320.00", "-1320.00", "1200.00", "120.00", "1320.00"}));
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << strumenti.Messaggi().join('\n').toStdString();
}

TEST_F(BudgetRicalcolo, a_year_starting_in_july_totals_only_the_repetitions_inside_it)
{
    // Replaces the calendar year set by the constructor. The twelfth repetition falls in June
    // 2016, so the last day of the period has to count for the total to reach 1200.00 rather than
    // 1100.00.
    Periodo("20150701", "20160630");
    Budget({{kData, "20150131"},
            {kRipetizione, "M"},
            {kDare, "6000"},
            {kAvere, "1000"},
            {kImporto, "100.00"}});
    doc.app->RicalcolaBudget();
    // January to June 2015 lie before the period: eighteen repetitions, twelve inside.
    EXPECT_EQ(CampoBudget(0, kImportoTotale), "1200.00");
    // The amount remains that of a single repetition, even though the row's first date lies before
    // the period.
    EXPECT_EQ(CampoBudget(0, kImporto), "100.00");
}

// Calls ScriviImportiBudget directly with a handmade journal, so the writing back of amounts is
// tested apart from the generation of journal rows.
TEST_F(BudgetRicalcolo, a_row_without_journal_rows_keeps_its_amount_and_loses_its_total)
{
    Budget({{kData, "20150115"}, {kImporto, "5.00"}, {kImportoTotale, "5.00"}});
    Budget({{kData, "20150115"}, {kImporto, "7.00"}, {kImportoTotale, "7.00"}});
    // Both journal rows name budget row 0 as their origin, and none names row 1. The second is
    // dated 2016, outside the fixture's period of 2015, so the total must be 9.00 and not 18.00.
    RigaList journal;
    journal.AppendRiga(Riga({{kData, "20150115"}, {kImporto, "9.00"}, {J::J_ROW_ORIGIN, "0"}}),
                       true);
    journal.AppendRiga(Riga({{kData, "20160115"}, {kImporto, "9.00"}, {J::J_ROW_ORIGIN, "0"}}),
                       true);
    doc.app->ScriviImportiBudget(journal, Vista(), DatiSelezionaPeriodo::CreaDaDocumento(doc.app));
    // The 5.00 typed in row 0 gives way to the journal's amount. Row 1 keeps its 7.00 because no
    // journal row replaces it, but its old total is emptied rather than left standing.
    EXPECT_EQ(CampoBudget(0, kImporto), "9.00");
    EXPECT_EQ(CampoBudget(0, kImportoTotale), "9.00");
    EXPECT_EQ(CampoBudget(1, kImporto), "7.00");
    EXPECT_EQ(CampoBudget(1, kImportoTotale), "");
}

TEST_F(BudgetRicalcolo, with_the_budget_table_off_nothing_changes)
{
    doc.app->datiBaseConta.conTabBudget = false;
    // The total of 8.00 deliberately disagrees with the amount of 5.00, and the 3.00 written below
    // into account 6000 (row 3) matches neither. Any recalculation would therefore show up as a
    // changed value.
    Budget({{kData, "20150115"}, {kDare, "6000"}, {kImporto, "5.00"}, {kImportoTotale, "8.00"}});
    doc.Tabella(ContBase::ID_TAB_CONTI)
        ->GetRigaList(RigaList::IdListaBase)
        .At(3)
        .CampoDatiSetString(kBudget, QStringLiteral("3.00"));
    // Filling the tables may itself mark the document as modified, so the flag is reset here to
    // make the last check speak for RicalcolaBudget alone.
    doc.cartella->SetModificata(false);
    doc.app->RicalcolaBudget();
    EXPECT_EQ(CampoBudget(0, kImportoTotale), "8.00");
    EXPECT_EQ(BudgetConti(), QStringList({"", "", "", "3.00", ""}));
    EXPECT_FALSE(doc.cartella->IsModificata());
}

TEST_F(BudgetRicalcolo, an_unchanged_budget_leaves_the_document_unmodified)
{
    Budget({{kData, "20150115"}, {kDare, "6000"}, {kAvere, "1000"}, {kImporto, "5.00"}});
    // The first run writes the total and the account budgets. The flag is reset afterwards, so the
    // second run must recognise that its results equal the stored ones and leave the document
    // unmarked.
    doc.app->RicalcolaBudget();
    doc.cartella->SetModificata(false);
    doc.app->RicalcolaBudget();
    EXPECT_FALSE(doc.cartella->IsModificata());
    EXPECT_EQ(CampoBudget(0, kImportoTotale), "5.00");
}

// --- Cash book ---

struct CasoCassa
{
    // Passed to NomiCasi as the name of the test case.
    const char *nome;
    const char *formula;
    // Amounts present before the recalculation; the negative-formula case puts 9.00 on the income
    // side to show that a leftover there is removed.
    const char *entrate;
    const char *uscite;
    const char *entrateAttese;
    const char *usciteAttese;
    // Carries the sign, unlike the income and expenses columns: expenses of 30.00 give -30.00.
    const char *totale;
};

class BudgetCassaRicalcolo : public ::testing::TestWithParam<CasoCassa>
{};

// Runs one budget row without repetition per case, so the total equals the single amount with its
// sign.
TEST_P(BudgetCassaRicalcolo, the_amount_goes_to_income_or_expenses_by_its_sign)
{
    const CasoCassa &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    contcassatest::DocCassa doc(contbasetest::T(130, 100), true);
    doc.app->CollegaTabelle();
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20150101");
    doc.app->datiBaseConta.dataFine = QStringLiteral("20151231");
    doc.app->datiBaseConta.conTabBudget = true;
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    // A reference to the document's own list, not a copy, so the checks after RicalcolaBudget read
    // the values it has written.
    RigaList &budget = doc.Tab(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase);
    budget.ClearRighe();
    budget.AppendRiga(Riga({{kData, "20150115"},
                            {kCategoria, "3000"},
                            {kFormula, c.formula},
                            {kEntrate, c.entrate},
                            {kUscite, c.uscite}}),
                      true);
    doc.app->RicalcolaBudget();
    EXPECT_EQ(budget.At(0).CampoDatiGetString(kEntrate), c.entrateAttese);
    EXPECT_EQ(budget.At(0).CampoDatiGetString(kUscite), c.usciteAttese);
    EXPECT_EQ(budget.At(0).CampoDatiGetString(kImportoTotale), c.totale);
}

// A formula decides both columns: -50 empties the income of 9.00 and writes 50.00 as expenses, and
// 20 empties the expenses of 4.00 and writes 20.00 as income. Without a formula the typed amount
// stays in its column.
INSTANTIATE_TEST_SUITE_P(
    Budget,
    BudgetCassaRicalcolo,
    ::testing::Values(
        CasoCassa{"negative_formula_becomes_expenses", "-50", "9.00", "", "", "50.00", "-50.00"},
        CasoCassa{"positive_formula_stays_income", "20", "", "4.00", "20.00", "", "20.00"},
        CasoCassa{"expenses_stay_expenses", "", "", "30.00", "", "30.00", "-30.00"}),
    korvel::NomiCasi(&CasoCassa::nome));

// --- Items ---

constexpr int kItemGruppo = 1010;
// The items table has its own numbering, so 1011 is here the item's identifier and no longer the
// account.
constexpr int kItemId = 1011;
constexpr int kItemGr = 1013;
constexpr int kItemDivisa = 1017;
constexpr int kQuantitaInizio = 1040;
constexpr int kPrezzoInizio = 1041;
constexpr int kValoreInizio = 1042;
constexpr int kQuantitaCorrente = 1050;
constexpr int kPrezzoCorrente = 1051;
constexpr int kValoreCorrente = 1052;
// A column the test adds itself, used to show that user-defined amounts are totalled into groups
// as well.
constexpr int kColonnaUtente = 4100;

// The currencies and the expected values vary by case; quantities, prices and the user column are
// the same in all of them and are written in the test body.
struct CasoItems
{
    const char *nome;
    TipoFileApp tipo;
    const char *divisaA;
    const char *divisaB;
    const char *divisaGruppo;
    QStringList valoriInizio; // item A, item B, group G
    QStringList valoriCorrenti;
};

class ItemsRicalcolo : public ::testing::TestWithParam<CasoItems>
{};

// Starts from wrong or missing values on purpose: item A holds 99.00 and the group holds 7, and
// both must be replaced.
TEST_P(ItemsRicalcolo, values_are_quantity_times_price_totalled_into_groups)
{
    const CasoItems &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc(c.tipo, false, true);
    doc.app->CollegaTabelle();
    doc.ImpostaDivisaBase(QStringLiteral("CHF"));
    KDTabDati *items = doc.Tabella(ContBase::ID_TAB_ITEMS);
    ASSERT_NE(items, nullptr);
    TipoDefCampo importo(TipoDefCampo::IMPORTO);
    importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    // The column has to exist before the rows below write to it. Its own rounding to two decimals
    // gives the group total the form "3.75".
    items->AggiungiCampo(TipoColonna(QStringLiteral("Extra"), kColonnaUtente, importo));
    items->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // Opening value 2.5 × 4.00 = 10.00, current value 1 × 4.00 = 4.00.
    doc.Aggiungi(ContBase::ID_TAB_ITEMS,
                 Riga({{kItemId, "A"},
                       {kItemGr, "G"},
                       {kItemDivisa, c.divisaA},
                       {kQuantitaInizio, "2.5"},
                       {kPrezzoInizio, "4.00"},
                       {kQuantitaCorrente, "1"},
                       {kPrezzoCorrente, "4.00"},
                       {kValoreInizio, "99.00"},
                       {kColonnaUtente, "1.50"}}));
    // Opening value 3 × 2.00 = 6.00. There is no current quantity or price, so the current value
    // must stay empty and not become 0.00.
    doc.Aggiungi(ContBase::ID_TAB_ITEMS,
                 Riga({{kItemId, "B"},
                       {kItemGr, "G"},
                       {kItemDivisa, c.divisaB},
                       {kQuantitaInizio, "3"},
                       {kPrezzoInizio, "2.00"},
                       {kColonnaUtente, "2.25"}}));
    doc.Aggiungi(ContBase::ID_TAB_ITEMS,
                 Riga({{kItemGruppo, "G"}, {kItemDivisa, c.divisaGruppo}, {kValoreCorrente, "7"}}));
    doc.app->RicalcolaItems();
    const auto valori = [&](int ncd) {
        return contbasetest::Valori(doc.cartella.get(), ContBase::ID_TAB_ITEMS, ncd);
    };
    EXPECT_EQ(valori(kValoreInizio), c.valoriInizio);
    EXPECT_EQ(valori(kValoreCorrente), c.valoriCorrenti);
    // Holds in every case, mixed currencies included, since quantities and the user column are
    // summed whatever the currency. The typed quantities keep their text, while the computed group
    // total has four decimals.
    EXPECT_EQ(valori(kQuantitaInizio), QStringList({"2.5", "3", "5.5000"}));
    EXPECT_EQ(valori(kColonnaUtente), QStringList({"1.50", "2.25", "3.75"}));
}

// In the mixed case B is in USD while A and the group are in EUR, so the group gets no opening
// value instead of a meaningless 16.00. Its current value is emptied too, although A alone has
// one: the currency of B counts even where B has no amount.
INSTANTIATE_TEST_SUITE_P(Items,
                         ItemsRicalcolo,
                         ::testing::Values(CasoItems{"two_decimals",
                                                     contbasetest::T(100, 100),
                                                     "",
                                                     "",
                                                     "",
                                                     {"10.00", "6.00", "16.00"},
                                                     {"4.00", "", "4.00"}},
                                           CasoItems{"currencies_of_the_group",
                                                     contbasetest::T(100, 120),
                                                     "EUR",
                                                     "EUR",
                                                     "EUR",
                                                     {"10.00", "6.00", "16.00"},
                                                     {"4.00", "", "4.00"}},
                                           CasoItems{"different_currencies_keep_no_group_value",
                                                     contbasetest::T(100, 120),
                                                     "EUR",
                                                     "USD",
                                                     "EUR",
                                                     {"10.00", "6.00", ""},
                                                     {"4.00", "", ""}}),
                         korvel::NomiCasi(&CasoItems::nome));

// --- Key indexes of the cash-book applications ---

TEST(ContCassaIndici, the_key_indexes_follow_rows_written_straight_into_the_lists)
{
    contdoppiatest::StrumentiProva strumenti;
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    doc.app->CollegaTabelle();
    KDTabDati *categorie = doc.Tab(ContBase::ID_TAB_CATEGORIE);
    int riga = -1;
    // Searches before the row exists and ignores the outcome, so that the table has already been
    // asked for this key when the list changes behind its back.
    categorie->TrovaRiga(kConto, QStringLiteral("X1"), riga);
    categorie->GetRigaList(RigaList::IdListaBase).AppendRiga(Riga({{kConto, "X1"}}), true);
    // Appending through the RigaList bypasses the table, so the indexes are refreshed explicitly
    // before the second search, which must find X1 as the last row.
    doc.app->AggiornaIndiciConti();
    ASSERT_TRUE(categorie->TrovaRiga(kConto, QStringLiteral("X1"), riga));
    EXPECT_EQ(riga, categorie->GetNumeroRighe() - 1);
}

// --- Saved and read again ---

TEST(BudgetSalvataggio, budget_and_items_survive_saving_reading_and_recalculating)
{
    journaltest::AmbienteFile amb;
    ParametriNuovaCartella parametri(contbasetest::T(100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.tabBudget = true;
    parametri.tabItems = true;
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(documento, nullptr);
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContDoppia *app = journaltest::AmbienteFile::App(documento);
    ASSERT_TRUE(app->datiBaseConta.conTabBudget);
    app->datiBaseConta.dataInizio = QStringLiteral("20150101");
    app->datiBaseConta.dataFine = QStringLiteral("20151231");
    documento->GetDataUnit(ContBase::ID_TAB_BUDGET)
        ->GetRigaList(RigaList::IdListaBase)
        .ClearRighe();
    documento->GetDataUnit(ContBase::ID_TAB_ITEMS)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    documento->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // These accounts have no groups, unlike those of the fixture, so the budget column holds just
    // the accounts' own figures.
    for (const char *conto : {"1000", "3000", "6000"})
        journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, {{kConto, conto}});
    journaltest::AmbienteFile::Aggiungi(documento,
                                        ContBase::ID_TAB_BUDGET,
                                        {{kData, "20150131"},
                                         {kRipetizione, "M"},
                                         {kDare, "3000"},
                                         {kAvere, "1000"},
                                         {kImporto, "100.00"}});
    journaltest::AmbienteFile::Aggiungi(documento,
                                        ContBase::ID_TAB_BUDGET,
                                        {{kData, "20150131"},
                                         {kRipetizione, "M"},
                                         {kDare, "6000"},
                                         {kAvere, "1000"},
                                         {kFormula, "budgetTotal('3000','MC')*0.1"}});
    for (const Campi &item :
         {Campi{{kItemId, "A"}, {kItemGr, "G"}, {kQuantitaInizio, "2.5"}, {kPrezzoInizio, "4.00"}},
          Campi{{kItemId, "B"}, {kItemGr, "G"}, {kQuantitaInizio, "3"}, {kPrezzoInizio, "2.00"}},
          Campi{{kItemGruppo, "G"}}})
        journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_ITEMS, item);
    // The test requests no recalculation before this save; the results checked further down come
    // from Ricalcola on the document read back, which needs the formula, the repetition and the
    // period from the file.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("budget.ac2")));
    // Once released, documento and the app pointer obtained from it must not be used; the rest
    // works on newly opened documents.
    amb.mgr.RilasciaCartella(documento, false);

    // The array behind an initializer_list declared this way lives as long as the variable, so it
    // can be passed again after the second reading.
    const std::initializer_list<int> tabelle = {
        ContBase::ID_TAB_CONTI, ContBase::ID_TAB_BUDGET, ContBase::ID_TAB_ITEMS};
    KorCartella *letto = amb.Apri(QStringLiteral("budget.ac2"));
    ASSERT_NE(letto, nullptr);
    journaltest::AmbienteFile::App(letto)->Ricalcola();
    const auto campo = [](const KorCartella *d, int tabella, int riga, int ncd) {
        QString testo;
        d->GetDataUnit(tabella)->CampoDatiGet(riga, ncd, testo);
        return testo;
    };
    EXPECT_EQ(campo(letto, ContBase::ID_TAB_BUDGET, 1, kImporto), "10.00");
    EXPECT_EQ(campo(letto, ContBase::ID_TAB_BUDGET, 1, kImportoTotale), "120.00");
    // Compares the first three rows, which are the accounts added above; rows after them would not
    // affect the result.
    EXPECT_EQ(contbasetest::Valori(letto, ContBase::ID_TAB_CONTI, kBudget).mid(0, 3),
              QStringList({"-1320.00", "1200.00", "120.00"}));
    EXPECT_EQ(contbasetest::Valori(letto, ContBase::ID_TAB_ITEMS, kValoreInizio),
              QStringList({"10.00", "6.00", "16.00"}));
    // Snapshot taken after the recalculation and before the second save, to be compared with the
    // cells of the next document before that one is recalculated.
    const QStringList calcolate = contcassatest::Celle(letto, tabelle);
    // Gathers the four computed columns by value, so the result outlives the document it was read
    // from.
    const auto Calcolate = [](const KorCartella *d) {
        QList<QStringList> valori;
        for (const auto &colonna : {std::make_pair(ContBase::ID_TAB_CONTI, kBudget),
                                    std::make_pair(ContBase::ID_TAB_BUDGET, kImporto),
                                    std::make_pair(ContBase::ID_TAB_BUDGET, kImportoTotale),
                                    std::make_pair(ContBase::ID_TAB_ITEMS, kValoreInizio)})
            valori.append(contbasetest::Valori(d, colonna.first, colonna.second));
        return valori;
    };
    const QList<QStringList> calcolateBudget = Calcolate(letto);
    ASSERT_TRUE(amb.Salva(letto, QStringLiteral("budget2.ac2")));
    amb.mgr.RilasciaCartella(letto, false);

    KorCartella *riletto = amb.Apri(QStringLiteral("budget2.ac2"));
    ASSERT_NE(riletto, nullptr);
    // Must come before the next Ricalcola, which could otherwise restore values that the file had
    // lost and hide the loss.
    EXPECT_EQ(contcassatest::Celle(riletto, tabelle), calcolate);
    journaltest::AmbienteFile::App(riletto)->Ricalcola();
    // The computed columns of the budget and of the items stay as they were.
    EXPECT_EQ(Calcolate(riletto), calcolateBudget);
    amb.mgr.RilasciaCartella(riletto, false);
}

} // namespace
