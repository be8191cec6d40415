/*
 * Checks what a new ContCassa document contains for its file type, and the arithmetic on its
 * amounts. The group of the type, 110 or 130, decides between income and expense accounting and a
 * cash book, and the number adds VAT, a second currency or both. Two tables of cases drive the
 * parameterised tests for flags, tables and columns; the remaining tests cover settings, the
 * factory, starting rows, views, conversion and rounding. Most documents come from DocCassa, but
 * the type and factory tests build theirs by hand because they examine that very construction.
 */
#include "korapp/doppiaba/contcassa.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/tipomovcassa.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using contbasetest::Riga;
using contbasetest::T;
using contcassatest::DocCassa;

namespace {

// A set is compared, so the order in which the document lists its tables plays no part.
std::set<int> Tabelle(const KorCartella &cartella)
{
    std::set<int> ids;
    for (const KDTabDati *t : cartella.GetListaDataUnit(false, true))
        ids.insert(t->GetId());
    return ids;
}

// indirizziChiesti and budgetEItems are what the new document is asked for; the fields after them
// are what it must end up with. Asking is not getting: a cash book asked for addresses still
// expects indirizzi to be false.
struct TipoCase
{
    const char *nome;
    TipoFileApp tipo;
    bool indirizziChiesti;
    bool budgetEItems;
    bool iva;
    bool divise;
    bool entrateUscite;
    bool indirizzi;
    std::set<int> tabelle;
};

// VAT adds tables 110 and 111 to the four basic ones. Both sets must stay above kTipi, which
// copies them during its own initialisation; globals of one file are initialised in the order of
// their definition.
const std::set<int> kBase{100, 101, 103, 120};
const std::set<int> kIva{100, 101, 103, 110, 111, 120};

// The flags are positional: addresses asked, budget and items asked, then VAT, second currency,
// income and expense, addresses present. So ie_vat_currencies reads as nothing asked, VAT,
// currency and income and expense on, no addresses, and the table set with 110 and 111.
const TipoCase kTipi[] = {
    {"ie_plain", T(110, 100), false, false, false, false, true, false, kBase},
    {"ie_vat", T(110, 110), false, false, true, false, true, false, kIva},
    {"ie_currencies", T(110, 140), false, false, false, true, true, false, kBase},
    {"ie_vat_currencies", T(110, 150), false, false, true, true, true, false, kIva},
    {"cash_plain", T(130, 100), false, false, false, false, false, false, kBase},
    {"cash_vat", T(130, 110), false, false, true, false, false, false, kIva},
    {"cash_currencies", T(130, 140), false, false, false, true, false, false, kBase},
    {"cash_vat_currencies", T(130, 150), false, false, true, true, false, false, kIva},
    // Unlisted numbers follow their group, without features.
    {"ie_unlisted_120", T(110, 120), false, false, false, false, true, false, kBase},
    {"cash_unlisted_120", T(130, 120), false, false, false, false, false, false, kBase},
    {"cash_never_has_addresses", T(130, 150), true, false, true, true, false, false, kIva},
    {"ie_keeps_addresses", T(110, 100), true, false, false, false, true, true, kBase},
    {"ie_budget_and_items",
     T(110, 100),
     false,
     true,
     false,
     false,
     true,
     false,
     {100, 101, 103, 106, 107, 120}},
};

class ContCassaTipi : public ::testing::TestWithParam<TipoCase>
{};

TEST_P(ContCassaTipi, flags_and_tables_follow_the_file_type)
{
    const TipoCase &c = GetParam();
    ParametriNuovaCartella parametri(c.tipo);
    parametri.indirizziInTabConti = c.indirizziChiesti;
    // One flag drives both requests, so a case gets tables 106 and 107 together or neither.
    parametri.tabBudget = c.budgetEItems;
    parametri.tabItems = c.budgetEItems;
    KorCartella cartella(parametri);
    // The application needs the document in its constructor and is then attached to it by
    // SetApplicazione. It is not deleted here, unlike the unattached one in the factory test.
    auto *app = new ContCassa(&cartella, parametri);
    cartella.SetApplicazione(app);
    // The checks further down use table 100 through its pointer, so there is no point in going on
    // without tables.
    ASSERT_TRUE(app->CreaTabelle(parametri));
    const DatiBaseConta &d = app->datiBaseConta;
    EXPECT_EQ(d.tipoContabilita, ContBase::TIPO_CASSA);
    EXPECT_EQ(d.conIva, c.iva);
    EXPECT_EQ(d.conMultiDivisa, c.divise);
    EXPECT_EQ(d.conEntrateUscite, c.entrateUscite);
    EXPECT_EQ(app->IsEntrateUscite(), c.entrateUscite);
    // The two kinds exclude each other: a file that is not income and expense must report itself
    // as a cash book.
    EXPECT_EQ(app->IsLibroCassa(), !c.entrateUscite);
    EXPECT_EQ(d.conIndirizziInTabConti, c.indirizzi);
    EXPECT_TRUE(d.segnoCCisSegnoImporto);
    EXPECT_EQ(Tabelle(cartella), c.tabelle);
    EXPECT_TRUE(app->CollegaTabelle());
    // Optional columns follow the resulting flags, not the request: 1100 exists only with
    // addresses and 1055 only with a second currency.
    EXPECT_EQ(cartella.GetDataUnit(100)->NcdExist(1100), c.indirizzi);
    EXPECT_EQ(cartella.GetDataUnit(100)->NcdExist(1055), c.divise);
}

INSTANTIATE_TEST_SUITE_P(Tipi,
                         ContCassaTipi,
                         ::testing::ValuesIn(kTipi),
                         korvel::NomiCasi(&TipoCase::nome));

TEST(ContCassa, cost_centres_are_signed_by_the_amount_whatever_the_settings_say)
{
    DocCassa doc(T(130, 100));
    // The settings table has to be in place before the settings are written and read back.
    doc.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
    // Both values are the opposite of what a cash book must have. They are written out and read
    // back, and the reading has to end with the fixed values instead of the stored ones.
    doc.app->datiBaseConta.segnoCCisSegnoImporto = false;
    doc.app->datiBaseConta.conIndirizziInTabConti = true;
    doc.app->ScriviImpostazioni();
    doc.app->LeggiImpostazioni();
    EXPECT_TRUE(doc.app->datiBaseConta.segnoCCisSegnoImporto);
    EXPECT_FALSE(doc.app->datiBaseConta.conIndirizziInTabConti);
}

TEST(ContCassa, factory_makes_the_application_for_both_groups)
{
    // A named object, so that it lives through the whole loop in which the factory is called.
    const contdoppiatest::ApplicazioniRegistrate applicazioni;
    // 110.120 is not a listed type, so it shows that the factory goes by the group.
    for (const TipoFileApp &tipo : {T(110, 100), T(110, 120), T(130, 150)}) {
        ParametriNuovaCartella parametri(tipo);
        KorCartella cartella(parametri);
        KorAction *app = KorAction::CreaApplicazione(&cartella, parametri);
        // A dynamic_cast of a null pointer gives null, so a factory that makes nothing fails here
        // too.
        EXPECT_NE(dynamic_cast<ContCassa *>(app), nullptr) << tipo.gruppo << "." << tipo.numero;
        // This application was never attached with SetApplicazione, so the test has to delete it.
        delete app;
    }
}

// protetta is compared only when presente is true; in a case for an absent column its value has no
// effect.
struct ColonnaCase
{
    const char *nome;
    TipoFileApp tipo;
    int tabella;
    int ncd;
    bool presente;
    bool protetta;
};

// Many cases come in contrasting pairs. In the transactions, balance 1353 is absent for 110 and
// present but protected for 130, while account 1357 is editable for 110 and absent for 130.
// Columns the program computes are protected; columns the user fills in are not.
const ColonnaCase kColonne[] = {
    {"ie_accounts_no_vat_code_without_vat", T(110, 100), 100, 1042, false, false},
    {"ie_categories_no_grvat_without_vat", T(110, 100), 101, 1017, false, false},
    {"ie_vat_accounts_vat_code", T(110, 110), 100, 1042, true, false},
    {"ie_transactions_no_balance", T(110, 100), 103, 1353, false, false},
    {"ie_transactions_account", T(110, 100), 103, 1357, true, false},
    {"ie_transactions_account_des_computed", T(110, 100), 103, 1358, true, true},
    {"ie_accounts_group_editable", T(110, 100), 100, 1010, true, false},
    {"ie_categories_no_opening", T(110, 100), 101, 1024, false, false},
    {"ie_categories_no_category2", T(110, 100), 101, 1350, false, false},
    {"cash_transactions_balance", T(130, 100), 103, 1353, true, true},
    {"cash_transactions_no_account", T(130, 100), 103, 1357, false, false},
    {"cash_transactions_no_account_des", T(130, 100), 103, 1358, false, false},
    {"cash_accounts_group_protected", T(130, 100), 100, 1010, true, true},
    {"cash_accounts_gr_protected", T(130, 100), 100, 1014, true, true},
    {"cash_categories_gr_editable", T(130, 100), 101, 1014, true, false},
    {"cash_categories_category2", T(130, 100), 101, 1350, true, false},
    {"accounts_income_computed", T(110, 100), 100, 1026, true, true},
    {"accounts_balance_computed", T(110, 100), 100, 1025, true, true},
    {"card_balance", T(110, 100), 120, 1353, true, true},
    {"budget_formula", T(110, 100), 106, 1066, true, false},
    {"budget_amount_total", T(110, 100), 106, 1064, true, true},
    {"currencies_transactions_amount2", T(130, 140), 103, 1360, true, false},
    {"currencies_transactions_balance2", T(130, 140), 103, 1361, true, true},
    {"ie_currencies_no_balance2", T(110, 140), 103, 1361, false, false},
    {"currencies_categories_no_opening2", T(130, 140), 101, 1055, false, false},
    {"currencies_categories_balance2", T(130, 140), 101, 1058, true, true},
};

class ContCassaColonne : public ::testing::TestWithParam<ColonnaCase>
{};

TEST_P(ContCassaColonne, column_sets_follow_the_kind)
{
    const ColonnaCase &c = GetParam();
    // The budget is requested for all cases because the ones on table 106 need it.
    DocCassa doc(c.tipo, true);
    KDTabDati *tabella = doc.Tab(c.tabella);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->NcdExist(c.ncd), c.presente);
    if (c.presente) {
        // Asked only for a column that exists, since an absent one has no protection to compare.
        EXPECT_EQ(tabella->GetColonnaByNcd(c.ncd).IsDiSistemaProtetto(), c.protetta);
    }
}

INSTANTIATE_TEST_SUITE_P(Colonne,
                         ContCassaColonne,
                         ::testing::ValuesIn(kColonne),
                         korvel::NomiCasi(&ColonnaCase::nome));

TEST(ContCassa, new_cash_book_has_the_cash_account_between_two_empty_rows)
{
    DocCassa doc(T(130, 100));
    const RigaList &righe = doc.Tab(100)->GetRighe();
    // Rows 0 to 2 are read by index below, so a wrong count has to stop the test.
    ASSERT_EQ(righe.Count(), 3);
    EXPECT_TRUE(righe.At(0).IsVuota());
    EXPECT_TRUE(righe.At(2).IsVuota());
    EXPECT_EQ(righe.At(1).CampoDatiGetString(2), QStringLiteral("ACCOUNT"));
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1011), QStringLiteral("AAAA"));
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1012), QStringLiteral("Account"));
    // Row indexes start at 0, so 1 is the middle row, after the leading empty one.
    EXPECT_EQ(doc.app->GetRigaContoCassa(), 1);
    EXPECT_EQ(doc.app->GetContoCassa(), QStringLiteral("AAAA"));
    EXPECT_EQ(doc.app->GetCampoContoCassa(1012), QStringLiteral("Account"));
    // Every other table starts with one empty row.
    EXPECT_EQ(doc.Tab(101)->GetNumeroRighe(), 1);
    EXPECT_EQ(doc.Tab(103)->GetNumeroRighe(), 1);

    DocCassa ie(T(110, 100));
    EXPECT_EQ(ie.Tab(100)->GetNumeroRighe(), 1);
    // Without a cash account the row is -1 and the account text empty. A null and an empty QString
    // compare equal, so either would pass.
    EXPECT_EQ(ie.app->GetRigaContoCassa(), -1);
    EXPECT_EQ(ie.app->GetContoCassa(), QString());
}

TEST(ContCassa, tables_carry_their_sequence_and_views)
{
    // VAT and budget are both switched on so that tables 111 and 106 exist for the checks below.
    DocCassa doc(T(110, 110), true);
    EXPECT_EQ(doc.Tab(100)->GetOrdine(), 1);
    EXPECT_EQ(doc.Tab(101)->GetOrdine(), 2);
    EXPECT_EQ(doc.Tab(103)->GetOrdine(), 3);
    EXPECT_EQ(doc.Tab(106)->GetOrdine(), 4);
    // The card table takes 30, far behind the others, so its place does not depend on which
    // optional tables exist.
    EXPECT_EQ(doc.Tab(120)->GetOrdine(), 30);
    for (int id : {100, 101}) {
        const ListaViste &viste = doc.Tab(id)->GetListaViste();
        for (int nr : {1, 13, 14, 16, 18})
            EXPECT_TRUE(viste.EsisteVista(nr)) << id << " view " << nr;
        // GetVista without a number gives the current view, and a new document must start on view
        // 1.
        EXPECT_EQ(viste.GetVista().GetNrVista(), 1);
        EXPECT_TRUE(viste.GetVista(1).GetColonnaByNcd(4).IsVisible());
    }
    EXPECT_TRUE(doc.Tab(103)->GetListaViste().EsisteVista(13));
    EXPECT_TRUE(doc.Tab(106)->GetListaViste().EsisteVista(20));
    // The VAT report hides the category and amount columns of the transactions.
    const Vista riassunto = doc.Tab(111)->GetListaViste().GetVista(1);
    EXPECT_FALSE(riassunto.GetColonnaByNcd(1350).IsVisible());
    EXPECT_FALSE(riassunto.GetColonnaByNcd(1351).IsVisible());

    DocCassa cassa(T(130, 100));
    // In a cash book the section column is hidden for the accounts but shown for the categories;
    // in the income and expense file above, both show it.
    EXPECT_FALSE(cassa.Tab(100)->GetListaViste().GetVista(1).GetColonnaByNcd(4).IsVisible());
    EXPECT_TRUE(cassa.Tab(101)->GetListaViste().GetVista(1).GetColonnaByNcd(4).IsVisible());
}

TEST(ContCassa, second_currency_columns_are_added_once)
{
    // Type 150 already creates the second currency columns, so the explicit call below is a
    // repetition and must leave the column count of view 1 unchanged.
    DocCassa doc(T(110, 150));
    const int prima = doc.Tab(100)->GetListaViste().GetVista(1).Count();
    doc.app->AggiungiDivisa2();
    const ListaViste &viste = doc.Tab(100)->GetListaViste();
    EXPECT_EQ(viste.GetVista(1).Count(), prima);
    ASSERT_TRUE(viste.EsisteVista(ContCassa::VISTA_DIVISA2));
    const Vista divisa2 = viste.GetVista(ContCassa::VISTA_DIVISA2);
    // In this view the opening amount in the second currency, 1055, takes the place of the one in
    // the base currency, 1024.
    EXPECT_TRUE(divisa2.GetColonnaByNcd(1055).IsVisible());
    EXPECT_FALSE(divisa2.GetColonnaByNcd(1024).IsVisible());
    // After Opening, as the view list says.
    const Vista base = viste.GetVista(1);
    EXPECT_EQ(base.GetPosByNcd(1055), base.GetPosByNcd(1024) + 1);
    // Adding the extra view must not switch the user away from view 1.
    EXPECT_EQ(viste.GetVista().GetNrVista(), 1);
    EXPECT_TRUE(doc.Tab(120)->GetListaViste().EsisteVista(ContCassa::VISTA_DIVISA2));
}

TEST(ContCassa, amount_helpers)
{
    DocCassa doc(T(110, 150));
    ContCassa &app = *doc.app;
    // 10.006 - 3 is 7.006, which is rounded to two decimals as 7.01.
    EXPECT_EQ(app.ImportoSottrai(QStringLiteral("10.006"), QStringLiteral("3")),
              QStringLiteral("7.01"));
    // An empty amount counts as zero: 0 - 2.50 gives -2.50.
    EXPECT_EQ(app.ImportoSottrai(QString(), QStringLiteral("2.50")), QStringLiteral("-2.50"));

    QString r;
    // No rate: nothing to convert, a failure only from the second currency.
    EXPECT_TRUE(app.ConvertiInDivisa2(QStringLiteral("10.00"), r));
    EXPECT_EQ(r, QString());
    EXPECT_FALSE(app.ConvertiDaDivisa2(QStringLiteral("10.00"), r));
    // An empty amount needs no rate, so the same call that just failed now succeeds.
    EXPECT_TRUE(app.ConvertiDaDivisa2(QString(), r));
    // With multiplier 1 and rate 2, 10.00 becomes 10.00 x 2 = 20.00, and on the way back 5.00
    // becomes 5.00 / 2 = 2.50.
    app.datiBaseConta.divisa2Molt = QStringLiteral("1");
    app.datiBaseConta.divisa2Cambio = QStringLiteral("2");
    // The rate is units of the second currency per unit of the base currency.
    EXPECT_TRUE(app.ConvertiInDivisa2(QStringLiteral("10.00"), r));
    EXPECT_EQ(r, QStringLiteral("20.00"));
    EXPECT_TRUE(app.ConvertiDaDivisa2(QStringLiteral("5.00"), r));
    EXPECT_EQ(r, QStringLiteral("2.50"));

    // The values carry three decimals to show rounding to the nearest cent in both directions:
    // 1.234 goes down to 1.23 and 0.006 up to 0.01. The opening amount in the accounts table shows
    // that the call is not limited to the transactions.
    contcassatest::ImpostaRighe(doc.Tab(103), {Riga({{1351, "1.234"}, {1352, "0.006"}})});
    contcassatest::ImpostaRighe(doc.Tab(100), {Riga({{1011, "1000"}, {1024, "3.333"}})});
    app.ArrotondaImporti();
    EXPECT_EQ(doc.Tab(103)->GetRighe().At(0).CampoDatiGetString(1351), QStringLiteral("1.23"));
    EXPECT_EQ(doc.Tab(103)->GetRighe().At(0).CampoDatiGetString(1352), QStringLiteral("0.01"));
    EXPECT_EQ(doc.Tab(100)->GetRighe().At(0).CampoDatiGetString(1024), QStringLiteral("3.33"));
}

} // namespace
