/*
 * Checks the account cards built from a recalculated accounting document: how journal fields reach
 * the card columns, how the card is titled, and how its final balance is compared with the
 * account's. The fixture recalculates the document for each test, and its helper clears the
 * messages and the recheck flag before building a card, so what a test then reads comes from that
 * build. Builds share one card table, so a new card replaces the rows of the one before. The
 * closing test covers an income and expense document, whose cards fill a different set of amount
 * columns.
 */
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/contcassa.h"
#include "tests/korapp/contbase/selection/accountingcalctestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/partidiprova.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using J = JournalTransactions;
using journaltest::Colonna;
using journaltest::TestoRighe;

// The text ends with a bar and the account number follows it, so for account 1000 the whole
// message ends in "(Shift+F9)|1000".
const QString kMessaggioSaldo =
    QStringLiteral("Account balance and account card total don't match: Recheck accounting "
                   "(Shift+F9)|");

// The 2017 document recalculated, with the program's message list.
class SchedaContoJournal : public ::testing::Test
{
protected:
    SchedaContoJournal() { doc.app->Ricalcola(); }

    // Both signs of a failed balance check are reset first, because anything left by the
    // recalculation or an earlier card would be taken for this card's result. The next call
    // refills the same table, so read what is needed before it.
    KDTabDati *Scheda(SchedaConto_Parametri &params)
    {
        strumenti.messaggi.ClearList(true);
        doc.app->datiBaseConta.codiciIvaModificati = false;
        return doc.app->CreaSchedaContoTabella(params);
    }
    // The cards of every account of the document.
    SchedaConto_Parametri TuttiIConti() const
    {
        return journaltest::SchedeDiConti(
            journaltest::CodiciConti(doc.Tabella(ContBase::ID_TAB_CONTI)->GetRighe()));
    }
    // Balance of account 1000 as an edit without recalculation leaves it.
    void CambiaSaldo(const QString &saldo)
    {
        RigaList &conti = doc.Tabella(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        int riga = -1;
        // The row is looked up by the account number in field 1011. A failed ASSERT leaves only
        // this helper and not the calling test, which would go on with the balance unchanged.
        ASSERT_TRUE(conti.TrovaRiga(1011, QStringLiteral("1000"), riga));
        conti.At(riga).CampoDatiSetString(1025, saldo);
    }

    // Declared before the document, so it already exists while the document is built and
    // recalculated, and it is destroyed after it.
    contdoppiatest::StrumentiProva strumenti;
    accountingcalctest::Documento doc;
};

// Account 1000 opens with 100.00 (row type 1), takes in 50.00 and gives out 30.00 (type 3), so the
// balance runs 100.00, 150.00, 120.00. The totals row (type 6) repeats the last balance beside the
// sums of debit and credit.
TEST_F(SchedaContoJournal, maps_the_card_rows_into_the_card_columns)
{
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");

    const RigaList &righe = Scheda(params)->GetRighe();

    EXPECT_EQ(Colonna(righe, J::J_OPERATION_TYPE), (QStringList{"1", "3", "3", "6"}));
    EXPECT_EQ(Colonna(righe, 1362), (QStringList{"100.00", "150.00", "120.00", "120.00"}));
    EXPECT_EQ(Colonna(righe, 1360), (QStringList{"", "50.00", "", "50.00"}));
    EXPECT_EQ(Colonna(righe, 1361), (QStringList{"", "", "30.00", "30.00"}));
    // mid(1, 2) keeps the two transaction rows; the opening and totals rows are left out of the
    // contra account checks.
    EXPECT_EQ(Colonna(righe, 1355).mid(1, 2), (QStringList{"3000", "1010"}));
    EXPECT_EQ(Colonna(righe, 1358).mid(1, 2), (QStringList{"Sales", "Bank"}));
    EXPECT_EQ(Colonna(righe, 1364).mid(1, 2), (QStringList{"1000", "1000"}));
    EXPECT_EQ(Colonna(righe, 1012), Colonna(righe, J::J_DESCRIPTION));
    EXPECT_EQ(Colonna(righe, 1012).at(1), QStringLiteral("Cash sale"));
    EXPECT_EQ(righe.At(3).CampoDatiGetString(1010), righe.At(3).CampoDatiGetString(J::J_DATE));
    EXPECT_TRUE(params.lastIsConMovimento);
    EXPECT_EQ(doc.Tabella(ContBase::ID_TAB_SCHEDACONTO)->GetIntestazione(),
              QStringLiteral("1000 Cash"));
    // The card agrees with the recalculated account.
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
    EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
}

// Each card column against the journal field it shows, on every row of each
// account's card. The VAT account's rows carry a description of their own,
// other than their transaction's under the same column number.
TEST_F(SchedaContoJournal, every_card_column_shows_its_journal_field)
{
    const struct
    {
        int scheda;
        int journal;
    } colonne[] = {
        {1012, J::J_DESCRIPTION},
        {1358, J::J_CONTRA_ACCOUNT_DES},
        {1360, J::J_DEBIT_AMOUNT},
        {1361, J::J_CREDIT_AMOUNT},
        {1362, J::J_BALANCE},
    };
    for (const char *conto : {"1000", "1010", "1100", "2200", "3000", "4000"}) {
        SchedaConto_Parametri params;
        params.csConto = QString::fromLatin1(conto);
        const RigaList &righe = Scheda(params)->GetRighe();
        // An empty card would pass the loop below without a single comparison.
        ASSERT_GE(righe.Count(), 2) << conto;
        for (int i = 0; i < righe.Count(); ++i) {
            for (const auto &colonna : colonne)
                EXPECT_EQ(righe.At(i).CampoDatiGetString(colonna.scheda),
                          righe.At(i).CampoDatiGetString(colonna.journal))
                    << conto << " row " << i << " column " << colonna.scheda;
        }
    }
    // The loop above would also pass if both fields held the same wrong text, so the VAT account's
    // own description is looked up literally.
    SchedaConto_Parametri iva;
    iva.csConto = QStringLiteral("2200");
    const QStringList descrizioni = Colonna(Scheda(iva)->GetRighe(), 1012);
    EXPECT_TRUE(descrizioni.contains(QStringLiteral("[VAT/Sales tax] Invoice 1")))
        << descrizioni.join(QLatin1Char('|')).toStdString();
}

// Before April the account stands at 100.00 + 50.00 = 150.00, which the first row (type 2) brings
// in. The one April transaction takes off 30.00 and leaves 120.00.
TEST_F(SchedaContoJournal, a_period_carries_the_balance_forward_and_titles_the_card)
{
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");
    params.periodo.ImpostaPeriodo(QStringLiteral("20170401"), QStringLiteral("20170430"));
    // The stored balance is made wrong on purpose: without a period, 999.00 against 120.00 would
    // raise the message, so the empty list below proves that the check was skipped.
    CambiaSaldo(QStringLiteral("999.00"));

    KDTabDati *tabella = Scheda(params);

    const RigaList &righe = tabella->GetRighe();
    EXPECT_EQ(Colonna(righe, J::J_OPERATION_TYPE), (QStringList{"2", "3", "6"}));
    EXPECT_EQ(Colonna(righe, 1362), (QStringList{"150.00", "120.00", "120.00"}));
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("1000 Cash [Apr 2017]"));
    // A period never checks the balance.
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
    EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
}

TEST_F(SchedaContoJournal, a_changed_account_balance_asks_for_a_recheck)
{
    CambiaSaldo(QStringLiteral("999.00"));
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");

    // The edit changes the account row and no transaction, so the card still ends at 120.00 and
    // disagrees with 999.00.
    Scheda(params);

    EXPECT_TRUE(doc.app->datiBaseConta.codiciIvaModificati);
    EXPECT_EQ(strumenti.Messaggi(), QStringList{kMessaggioSaldo + QStringLiteral("1000")});
}

TEST_F(SchedaContoJournal, all_accounts_agree_with_their_cards)
{
    SchedaConto_Parametri params = TuttiIConti();
    // The cards are built here without going through Scheda(), so the messages have to be cleared
    // by hand.
    strumenti.messaggi.ClearList(true);

    KDTabDati *tabella = doc.app->CreaSchedeConti(params);

    EXPECT_TRUE(strumenti.Messaggi().isEmpty())
        << strumenti.Messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Account card"));
    EXPECT_GT(Colonna(tabella->GetRighe(), 3).count(QStringLiteral("SECTION_HEADER")), 3);
}

// The cards' rows are finished side by side in parts: cut into parts of a
// row, every field of every card is the one of a single part.
TEST_F(SchedaContoJournal, the_cards_made_in_parts_of_a_row_are_those_made_at_once)
{
    SchedaConto_Parametri params = TuttiIConti();
    const auto schede = [&](int thread) {
        // Lives until the lambda returns, so the setting covers both the build and the reading of
        // the rows.
        const PartiDiProva parti(thread);
        // The rows are turned into text at once because the next build refills the same table; a
        // kept reference would compare the last result with itself.
        return TestoRighe(doc.app->CreaSchedeConti(params)->GetRighe());
    };
    const auto scheda = [&](int thread) {
        const PartiDiProva parti(thread);
        SchedaConto_Parametri una;
        una.csConto = QStringLiteral("1000");
        return TestoRighe(Scheda(una)->GetRighe());
    };

    const QStringList tutteUnaParte = schede(1);
    const QStringList unaUnaParte = scheda(1);

    // The minimum sizes keep two empty results from counting as equal.
    ASSERT_GT(tutteUnaParte.size(), 10);
    ASSERT_GE(unaUnaParte.size(), 4);
    for (int thread : {2, 4}) {
        EXPECT_EQ(schede(thread), tutteUnaParte) << thread;
        EXPECT_EQ(scheda(thread), unaUnaParte) << thread;
    }
}

TEST(SchedaContoEntrateUscite, fills_the_income_and_expense_columns)
{
    contdoppiatest::StrumentiProva strumenti;
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    doc.app->CollegaTabelle();
    doc.app->Ricalcola();
    strumenti.messaggi.ClearList(true);
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");

    const RigaList &righe = doc.app->CreaSchedaContoTabella(params)->GetRighe();

    ASSERT_GE(righe.Count(), 3);
    EXPECT_EQ(Colonna(righe, J::J_OPERATION_TYPE).last(), QStringLiteral("6"));
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // True for every row type but 1, so the totals row counts as well. An opening row must
        // leave 1351 and 1352 empty and still show its balance in 1353.
        const bool movimento = riga.CampoDatiGetRef(J::J_OPERATION_TYPE) != QLatin1String("1");
        EXPECT_EQ(riga.CampoDatiGetString(1351),
                  movimento ? riga.CampoDatiGetString(J::J_DEBIT_AMOUNT) : QString())
            << i;
        EXPECT_EQ(riga.CampoDatiGetString(1352),
                  movimento ? riga.CampoDatiGetString(J::J_CREDIT_AMOUNT) : QString())
            << i;
        EXPECT_EQ(riga.CampoDatiGetString(1353), riga.CampoDatiGetString(J::J_BALANCE)) << i;
        // These columns must stay empty here, or the amounts would appear twice in the card.
        for (int ncd : {1360, 1361, 1362, 1377})
            EXPECT_TRUE(riga.CampoDatiGetString(ncd).isEmpty()) << i << " " << ncd;
    }
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1353), QStringLiteral("500.00"));
    EXPECT_EQ(doc.Tab(ContBase::ID_TAB_SCHEDACONTO)->GetIntestazione(),
              QStringLiteral("1000 Cash"));
    EXPECT_TRUE(strumenti.Messaggi().isEmpty())
        << strumenti.Messaggi().join(QLatin1Char('\n')).toStdString();
}

} // namespace
