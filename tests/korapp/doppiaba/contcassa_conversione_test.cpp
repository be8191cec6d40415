/*
 * Checks how income-and-expense and cash book documents become double-entry ones.
 * ConvertiDaEntrateUscite fills a double-entry document that the test has already built, so the
 * tests on single fields use it directly. CreaDaEntrateUscite also obtains the new document from
 * the document manager and recalculates it, which needs the manager and the registered
 * applications to be in place first. Accounts and categories end up in the one accounts table 100,
 * and the single amount of a transaction gets a debit and a credit account.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using contbasetest::Riga;
using contbasetest::T;
using contbasetest::Valori;
using contcassatest::DocCassa;
using contcassatest::ImpostaRighe;

namespace {

// A double-entry document in memory.
struct DocDoppia
{
    // The application is attached before it creates the tables. It is handed to the folder and not
    // deleted here.
    explicit DocDoppia(const TipoFileApp &tipo)
    {
        ParametriNuovaCartella parametri(tipo);
        cartella = std::make_unique<KorCartella>(parametri);
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);
    }
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

struct MovCase
{
    const char *nome;
    TipoFileApp tipo;
    // The list does not own its elements. The copies made for the tests still refer to the arrays
    // behind kMovimenti, which live as long as the program; a case built from a temporary would
    // leave them dangling.
    std::initializer_list<std::pair<int, const char *>> campi;
    const char *dare;
    const char *avere;
    const char *importo;
};

// The net of income and expenses sets the direction. A positive net debits the account and credits
// the category, and a negative one does the reverse: 10.00 less 30.00 is -20, so category 3000 is
// debited and account 1000 credited with 20.00. Cash book rows carry no account, so the document's
// cash account AAAA takes its place.
const MovCase kMovimenti[] = {
    {"expense_debits_the_category",
     T(110, 100),
     {{1352, "20.00"}, {1357, "1000"}, {1350, "4000"}},
     "4000",
     "1000",
     "20.00"},
    {"income_debits_the_account",
     T(110, 100),
     {{1351, "35.00"}, {1357, "1000"}, {1350, "3000"}},
     "1000",
     "3000",
     "35.00"},
    {"net_of_income_and_expenses",
     T(110, 100),
     {{1351, "10.00"}, {1352, "30.00"}, {1357, "1000"}, {1350, "3000"}},
     "3000",
     "1000",
     "20.00"},
    {"segments_kept",
     T(110, 100),
     {{1351, "5.00"}, {1357, "1000:A"}, {1350, "3000"}},
     "1000:A",
     "3000",
     "5.00"},
    {"cash_book_uses_the_cash_account",
     T(130, 100),
     {{1352, "20.00"}, {1350, "4000"}},
     "4000",
     "AAAA",
     "20.00"},
    {"description_row_stays_without_accounts", T(110, 100), {{1012, "Note"}}, "", "", ""},
};

class ContDoppiaDaEntrateUscite : public ::testing::TestWithParam<MovCase>
{};

TEST_P(ContDoppiaDaEntrateUscite, transaction_becomes_debit_and_credit)
{
    const MovCase &c = GetParam();
    DocCassa cassa(c.tipo);
    ImpostaRighe(cassa.Tab(103), {Riga(c.campi)});
    DocDoppia doppia(T(100, 100));
    ASSERT_TRUE(ContDoppia::ConvertiDaEntrateUscite(doppia.app, cassa.app));
    const TipoRiga &riga = doppia.cartella->GetDataUnit(103)->GetRighe().At(0);
    EXPECT_EQ(riga.CampoDatiGetString(1350), QLatin1String(c.dare));
    EXPECT_EQ(riga.CampoDatiGetString(1351), QLatin1String(c.avere));
    EXPECT_EQ(riga.CampoDatiGetString(1352), QLatin1String(c.importo));
    // Field 1357 held the account of the old row. Its value has moved to debit or credit, so it
    // must not remain.
    EXPECT_EQ(riga.CampoDatiGetString(1357), QString());
}

INSTANTIATE_TEST_SUITE_P(Movimenti,
                         ContDoppiaDaEntrateUscite,
                         ::testing::ValuesIn(kMovimenti),
                         korvel::NomiCasi(&MovCase::nome));

TEST(ContDoppiaDaEntrateUscite, accounts_and_categories_take_their_classes)
{
    DocCassa cassa(T(110, 100));
    contcassatest::FixtureEntrateUscite(cassa.cartella.get());
    // Replaces the categories of the fixture with rows that carry earlier balances, plus a total
    // row without an account number.
    ImpostaRighe(cassa.Tab(101),
                 {Riga({{1011, "3000"}, {1012, "Sales"}, {1035, "50.00"}}),
                  Riga({{1011, "4000"}, {1012, "Rent"}, {1037, "-20.00"}}),
                  Riga({{1010, "R"}})});
    cassa.app->Ricalcola();
    DocDoppia doppia(T(100, 100));
    ASSERT_TRUE(ContDoppia::ConvertiDaEntrateUscite(doppia.app, cassa.app));
    const KorCartella *c = doppia.cartella.get();
    EXPECT_EQ(Valori(c, 100, 1011), QStringList({"1000", "1020", "3000", "4000", ""}));
    // Accounts come first with class 1, then the categories with 4 for sales and 3 for rent. The
    // total row gets no class.
    EXPECT_EQ(Valori(c, 100, 1013), QStringList({"1", "1", "4", "3", ""}));
    // Category amounts change sign, because revenue is a credit in double entry: 50.00 becomes
    // -50.00 and, below, -20.00 becomes 20.00.
    EXPECT_EQ(Valori(c, 100, 1035), QStringList({"", "", "-50.00", "", ""}));
    EXPECT_EQ(Valori(c, 100, 1037), QStringList({"", "", "", "20.00", ""}));
    EXPECT_EQ(Valori(c, 100, 1010), QStringList({"", "", "", "", "R"}));
    EXPECT_EQ(Valori(c, 103, 1350), QStringList({"1000", "4000", "1000"}));
    EXPECT_EQ(Valori(c, 103, 1351), QStringList({"3000", "1020", "1020"}));
    EXPECT_EQ(Valori(c, 103, 1352), QStringList({"300.00", "120.00", "200.00"}));
    // The income-and-expense fields are gone.
    EXPECT_EQ(Valori(c, 103, 1354).join(QString()), QString());
}

TEST(ContDoppiaDaEntrateUscite, without_vat_the_vat_code_goes)
{
    DocCassa cassa(T(110, 110));
    ImpostaRighe(cassa.Tab(103), {Riga({{1351, "10.00"}, {1111, "V8"}})});
    DocDoppia semplice(T(100, 100));
    ContDoppia::ConvertiDaEntrateUscite(semplice.app, cassa.app);
    EXPECT_EQ(Valori(semplice.cartella.get(), 103, 1111), QStringList({""}));
    DocDoppia iva(T(100, 110));
    // The same source is converted a second time, so this also shows that the first conversion did
    // not take the code out of it.
    ContDoppia::ConvertiDaEntrateUscite(iva.app, cassa.app);
    EXPECT_EQ(Valori(iva.cartella.get(), 103, 1111), QStringList({"V8"}));
}

TEST(ContDoppiaDaEntrateUscite, new_document_made_without_dialog)
{
    korvel::StrumentiProgramma<> strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    // Registers the application types and has to stay alive while the manager creates documents.
    contdoppiatest::ApplicazioniRegistrate applicazioni;

    DocCassa cassa(T(110, 100));
    contcassatest::FixtureEntrateUscite(cassa.cartella.get());
    cassa.app->Ricalcola();
    KorCartella *nuovo =
        ContDoppia::CreaDaEntrateUscite(cassa.app, ParametriNuovaCartella(T(100, 100)), false);
    ASSERT_NE(nuovo, nullptr);
    ASSERT_NE(dynamic_cast<ContDoppia *>(nuovo->GetApplicazione()), nullptr);
    EXPECT_EQ(Valori(nuovo, 100, 1013), QStringList({"1", "1", "4", "3"}));
    // Recalculated as a double-entry document: revenue is a credit.
    EXPECT_EQ(Valori(nuovo, 100, 1025), QStringList({"1000.00", "680.00", "-300.00", "120.00"}));
    EXPECT_EQ(Valori(nuovo, 103, 1352), QStringList({"300.00", "120.00", "200.00"}));
    // The new document belongs to the manager's list and is given back through it, before the
    // number of open documents is taken below.
    mgr.RilasciaCartella(nuovo, false);

    // A new document of another kind is given back and nothing results.
    const int aperte = mgr.GetNumeroCartelle();
    EXPECT_EQ(
        ContDoppia::CreaDaEntrateUscite(cassa.app, ParametriNuovaCartella(T(110, 100)), false),
        nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), aperte);
}

} // namespace
