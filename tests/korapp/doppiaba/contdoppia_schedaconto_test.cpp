/*
 * Checks the account card of a double-entry document with two currencies: the amounts added in
 * currency 2, the headings of the currency columns, the running balances and their agreement with
 * the chart of accounts. The first tests prepare rows or parameters by hand and call one method on
 * a newly created document. The later ones share a fixture that saves the document, reopens it,
 * recalculates it and clears the messages, so that a "don't match" message found afterwards comes
 * from the cards the test makes. A disagreement shows in that message list and in the flag
 * codiciIvaModificati.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/partidiprova.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using J = JournalTransactions;

// The cast is unchecked: the document must hold a double-entry application, otherwise the pointer
// is used as the wrong type.
ContDoppia *App(const KorCartella *cartella)
{
    return static_cast<ContDoppia *>(cartella->GetApplicazione());
}

// Opening 1200.00 EUR, a debit of 120.00 and a credit of 60.00 in EUR, a
// debit of 10.00 GBP (12.50 EUR) on a GBP account, the totals row and a row
// of another kind.
RigaList RigheScheda()
{
    using contbasetest::Riga;
    // The base balance runs 1200.00 + 120.00 - 60.00 + 12.50 = 1272.50, the figure in the totals
    // row of type 6. Keep this sum when changing an amount, and recompute the expected lists of
    // the cases, which follow the same steps in currency 2.
    RigaList righe;
    righe.AppendRiga(Riga({{J::J_OPERATION_TYPE, "1"},
                           {J::J_ACCOUNT_CURRENCY, "EUR"},
                           {J::J_BALANCE, "1200.00"},
                           {J::J_BALANCE_ACCOUNT_CURRENCY, "1200.00"}}),
                     true);
    righe.AppendRiga(Riga({{J::J_OPERATION_TYPE, "3"},
                           {J::J_ACCOUNT_CURRENCY, "EUR"},
                           {J::J_DEBIT_AMOUNT, "120.00"},
                           {J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, "120.00"}}),
                     true);
    righe.AppendRiga(Riga({{J::J_OPERATION_TYPE, "3"},
                           {J::J_ACCOUNT_CURRENCY, "EUR"},
                           {J::J_CREDIT_AMOUNT, "60.00"},
                           {J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY, "60.00"}}),
                     true);
    righe.AppendRiga(Riga({{J::J_OPERATION_TYPE, "3"},
                           {J::J_ACCOUNT_CURRENCY, "GBP"},
                           {J::J_DEBIT_AMOUNT, "12.50"},
                           {J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, "10.00"}}),
                     true);
    righe.AppendRiga(Riga({{J::J_OPERATION_TYPE, "6"}, {J::J_BALANCE, "1272.50"}}), true);
    // This row has a balance of its own, so the "//" expected for it shows that its type keeps it
    // out of the conversion, not the lack of an amount.
    righe.AppendRiga(Riga({{J::J_OPERATION_TYPE, "20"}, {J::J_BALANCE, "5.00"}}), true);
    return righe;
}

// Debit, credit and balance in currency 2 of every row, "debit/credit/balance".
QStringList Divisa2(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        // Unset fields read as empty text, so a row without currency 2 amounts gives "//" and an
        // opening row with just a balance gives "//1000.00".
        testi.append(r.CampoDatiGetString(1378) + QLatin1Char('/') + r.CampoDatiGetString(1379)
                     + QLatin1Char('/') + r.CampoDatiGetString(1380));
    }
    return testi;
}

// The expected texts stand in the order of the rows of RigheScheda, one for each, so a row added
// there needs an entry in every case.
struct CasoDivisa2
{
    // Becomes the case's part of the gtest name through NomiCasi, so it must be unique in the
    // suite and hold just letters, digits and underscores.
    const char *nome;
    const char *divisa2;
    QStringList attese;
};

class CalcolaDivisa2Scheda : public ::testing::TestWithParam<CasoDivisa2>
{};

TEST_P(CalcolaDivisa2Scheda, converts_each_row_and_runs_the_balance)
{
    const CasoDivisa2 &caso = GetParam();
    const auto cartella = contdoppiatest::CreaDocDueDivise();
    ContDoppia *app = App(cartella.get());
    app->datiBaseConta.divisa2 = QString::fromLatin1(caso.divisa2);
    app->datiBaseConta.arrotondaDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    RigaList righe = RigheScheda();

    // Works in place: the results are read back from the same list.
    app->CalcolaDivisa2Scheda(righe);

    EXPECT_EQ(Divisa2(righe), caso.attese);
}

// In "rate", 1200.00 / 1.20 = 1000.00, 120.00 / 1.20 = 100.00 and 60.00 / 1.20 = 50.00. The GBP
// row gives its own 10.00 and not 12.50 / 1.20 = 10.42, so the total is the running 1060.00, where
// converting the base total would give 1272.50 / 1.20 = 1060.42. With no currency 2 even the
// balances stay unset.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    CalcolaDivisa2Scheda,
    ::testing::Values(
        // EUR amounts at 1 GBP = 1.20 EUR; the GBP account's own amount as it is.
        CasoDivisa2{"rate",
                    "GBP",
                    {"//1000.00",
                     "100.00//1100.00",
                     "/50.00/1050.00",
                     "10.00//1060.00",
                     "//1060.00",
                     "//"}},
        // Currency 2 is the basic currency: the basic amounts.
        CasoDivisa2{"basic_currency",
                    "EUR",
                    {"//1200.00",
                     "120.00//1320.00",
                     "/60.00/1260.00",
                     "12.50//1272.50",
                     "//1272.50",
                     "//"}},
        CasoDivisa2{"none", "", {"//", "//", "//", "//", "//", "//"}}),
    korvel::NomiCasi(&CasoDivisa2::nome));

// Currency 2 is set here as well, so the empty columns are due to the application's kind and not
// to a missing setting.
TEST(CalcolaDivisa2SchedaBase, an_application_without_conversion_leaves_the_rows)
{
    contbasetest::DocumentoProva doc(contbasetest::T(100, 120), {});
    doc.app->datiBaseConta.divisa2 = QStringLiteral("GBP");
    RigaList righe = RigheScheda();

    doc.app->CalcolaDivisa2Scheda(righe);

    for (const QString &testo : Divisa2(righe))
        EXPECT_EQ(testo, QStringLiteral("//"));
}

// The accounts in conti are the selection the cards are made for, conto is the one whose card is
// being headed. An empty divisa means that the currency columns must have no currency in their
// second heading line.
struct CasoDivisaConto
{
    const char *nome;
    QStringList conti;
    const char *conto;
    QString intestazione;
    QString divisa;
};

class AggiornaIntestazioneSchedaDivise : public ::testing::TestWithParam<CasoDivisaConto>
{};

TEST_P(AggiornaIntestazioneSchedaDivise, heads_the_currency_columns_for_one_account)
{
    const CasoDivisaConto &caso = GetParam();
    const auto cartella = contdoppiatest::CreaDocDueDivise();
    KDTabDati *tabella = cartella->GetDataUnit(ContBase::ID_TAB_SCHEDACONTO);
    ASSERT_NE(tabella, nullptr);
    SchedaConto_Parametri params = journaltest::SchedeDiConti(caso.conti);
    params.csConto = QString::fromLatin1(caso.conto);

    App(cartella.get())->AggiornaIntestazioneScheda(params, tabella);

    EXPECT_EQ(tabella->GetIntestazione(), caso.intestazione);
    const ListaViste &viste = tabella->GetListaViste();
    for (int ncd : {1375, 1376, 1377}) {
        for (int i = 0; i < viste.Count(); ++i) {
            const TipoColonna colonna = viste.GetVistaAt(i).GetColonnaByNcd(ncd);
            // A view may lack the column; what the lookup then returns has another field number
            // and is passed over.
            if (colonna.GetNrCampoDati() == ncd) {
                EXPECT_EQ(colonna.GetIntestazione2(), caso.divisa) << ncd << " view " << i;
            }
        }
    }
}

// The table heading follows the single card, the column headings the whole selection: with 1000
// and 1010 selected the card of 1000 is still headed "1000 EUR 1000", but its currency columns
// name no currency. A group has no currency in either place.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    AggiornaIntestazioneSchedaDivise,
    ::testing::Values(CasoDivisaConto{"one_account_eur", {"1000"}, "1000", "1000 EUR 1000", "EUR"},
                      CasoDivisaConto{"one_account_gbp", {"1010"}, "1010", "1010 GBP 1010", "GBP"},
                      CasoDivisaConto{
                          "two_accounts", {"1000", "1010"}, "1000", "1000 EUR 1000", QString()},
                      CasoDivisaConto{"group", {"Gr=1"}, "Gr=1", "Gr=1", QString()}),
    korvel::NomiCasi(&CasoDivisaConto::nome));

// The two-currency document saved, reopened and recalculated.
class SchedaContoDueDivise : public ::testing::Test
{
protected:
    // gtest's fatal assertions can't be used in a constructor, so the outcome is kept in salvato,
    // cartella and app, and the tests assert on them before going on. If the file does not open,
    // app stays null.
    SchedaContoDueDivise()
    {
        const auto originale = contdoppiatest::CreaDocDueDivise();
        salvato = ambiente.Salva(originale.get(), QStringLiteral("duedivise.ac2"));
        cartella = ambiente.Apri(QStringLiteral("duedivise.ac2"));
        if (cartella != nullptr) {
            app = App(cartella);
            app->Ricalcola();
            // Drops what opening and recalculating reported; left in the list, it could be counted
            // by MessaggiSaldo as coming from a card.
            ambiente.msgMgr.ClearList(true);
        }
    }

    // Needs a non-null app, which the caller has to assert first. Making the card also runs the
    // balance check, so a call can add messages and set the recheck flag even when its rows are
    // not used.
    RigaList Scheda(const char *conto)
    {
        SchedaConto_Parametri params;
        params.csConto = QString::fromLatin1(conto);
        return app->CreaSchedaContoTabella(params)->GetRighe();
    }

    // Picks the messages by a piece of their English text, so a change of that wording would make
    // the tests that expect no message pass without checking anything.
    QStringList MessaggiSaldo() const
    {
        return ambiente.Messaggi().filter(QStringLiteral("don't match"));
    }

    journaltest::AmbienteFile ambiente;
    bool salvato = false;
    KorCartella *cartella = nullptr;
    ContDoppia *app = nullptr;
};

TEST_F(SchedaContoDueDivise, the_gbp_account_card_runs_both_balances)
{
    ASSERT_TRUE(salvato);
    ASSERT_NE(app, nullptr);

    const RigaList righe = Scheda("1010");

    // With two rows or more, the opening row and the totals row read below are different rows.
    ASSERT_GE(righe.Count(), 2);
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1362), QStringLiteral("1100.00"));
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1377), QStringLiteral("1000.00"));
    const TipoRiga &totale = righe.At(righe.Count() - 1);
    EXPECT_EQ(totale.CampoDatiGetString(J::J_OPERATION_TYPE), QStringLiteral("6"));
    // The two balances run separately: the opening is 1100.00 / 1000.00 = 1.10 EUR per GBP, the
    // end 1575.00 / 1400.00 = 1.125. Converting the final 1400.00 at the opening rate would give
    // 1540.00.
    EXPECT_EQ(totale.CampoDatiGetString(1362), QStringLiteral("1575.00"));
    EXPECT_EQ(totale.CampoDatiGetString(1377), QStringLiteral("1400.00"));
    EXPECT_TRUE(MessaggiSaldo().isEmpty());
}

// A row whose balance in the account's currency reads as its base balance
// keeps one text for both, the opening row as the rows after it.
TEST_F(SchedaContoDueDivise, equal_balances_of_a_row_are_one_text)
{
    ASSERT_NE(app, nullptr);

    const RigaList righe = Scheda("1000");

    int uguali = 0;
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &saldo = righe.At(i).CampoDatiGetRef(J::J_BALANCE);
        const QString &saldoDivisa = righe.At(i).CampoDatiGetRef(J::J_BALANCE_ACCOUNT_CURRENCY);
        if (saldo.isEmpty() || saldo != saldoDivisa)
            continue;
        ++uguali;
        // Compares addresses, not characters: copies of a QString share one buffer, while two
        // texts formed separately would be equal but lie at different addresses.
        EXPECT_EQ(saldo.constData(), saldoDivisa.constData()) << "row " << i;
    }
    // Keeps the test from passing with nothing compared, and asks for at least one row besides the
    // opening one.
    EXPECT_GE(uguali, 2);
}

TEST_F(SchedaContoDueDivise, every_account_agrees_with_its_card)
{
    ASSERT_NE(app, nullptr);
    SchedaConto_Parametri params = journaltest::SchedeDiConti(
        journaltest::CodiciConti(app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe()));

    app->CreaSchedeConti(params);

    // Comparing with an empty list, rather than asking isEmpty, prints the offending messages when
    // the test fails.
    EXPECT_EQ(MessaggiSaldo(), QStringList());
    EXPECT_FALSE(app->datiBaseConta.codiciIvaModificati);
}

// The card rows are completed in the parts that make them; with a second
// currency they take its columns only once the card stands. Cut into parts
// of a row, every account's card is the one made in one part.
TEST_F(SchedaContoDueDivise, the_cards_made_in_parts_of_a_row_are_those_made_at_once)
{
    ASSERT_NE(app, nullptr);
    const QStringList conti =
        journaltest::CodiciConti(app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe());
    ASSERT_GE(conti.size(), 5);
    app->datiBaseConta.arrotondaDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    for (const char *divisa2 : {"", "GBP"}) {
        app->datiBaseConta.divisa2 = QString::fromLatin1(divisa2);
        const auto scheda = [this](const QString &conto, int thread) {
            // Has to be a named local, so that it lives until the card has been made and turned
            // into text.
            const PartiDiProva parti(thread);
            SchedaConto_Parametri params;
            params.csConto = conto;
            return journaltest::TestoRighe(app->CreaSchedaContoTabella(params)->GetRighe());
        };
        int conSaldoDivisa2 = 0;
        for (const QString &conto : conti) {
            const QStringList unaParte = scheda(conto, 1);
            // The separator before the number keeps a longer field number that ends in 1380 from
            // matching.
            conSaldoDivisa2 +=
                unaParte.filter(QRegularExpression(QStringLiteral("[|;]1380="))).size();
            for (int thread : {2, 4})
                EXPECT_EQ(scheda(conto, thread), unaParte)
                    << divisa2 << " " << conto.toStdString() << " " << thread;
        }
        // Currency 2 balances must turn up exactly when a currency is set. Without this the GBP
        // round could compare cards that never received the columns.
        EXPECT_EQ(conSaldoDivisa2 > 0, *divisa2 != '\0') << divisa2;
    }
}

// Computes each account's balance a second time, from the journal alone, and compares it as text
// with field 1025 of the account row, so the decimals must agree too.
TEST_F(SchedaContoDueDivise, journal_balances_equal_the_account_balances)
{
    ASSERT_NE(app, nullptr);
    const AccountingCalc calc(app->GetJournal(JournalTransactionsParam::ParametriCompleti()));
    const RigaList &conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe();
    int verificati = 0;
    for (int i = 0; i < conti.Count(); ++i) {
        const QString id = conti.At(i).CampoDatiGetString(1011);
        // Rows without an account code, such as groups and titles, have no balance to look up by
        // account.
        if (id.isEmpty())
            continue;
        AccountingCalcParam param;
        param.filter = id;
        param.bClass = 0;
        EXPECT_EQ(calc.accountBalance(param).GetValore(AccountingCalc::BalBalance),
                  conti.At(i).CampoDatiGetString(1025))
            << id.toStdString();
        ++verificati;
    }
    // The exact count shows that no account was skipped; it changes when the test document gains
    // or loses an account.
    EXPECT_EQ(verificati, 7);
    AccountingCalcParam economici;
    economici.filter = QStringLiteral("BClass=3|4");
    EXPECT_EQ(calc.accountBalance(economici).GetValore(AccountingCalc::BalBalance),
              QStringLiteral("-225.00"));
}

// A balance left behind by an edit that was not posted, written straight
// into the account row.
struct CasoSaldoRimasto
{
    const char *nome;
    int campo;
    int messaggi;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SchedaContoSaldoRimasto : public SchedaContoDueDivise,
                                public ::testing::WithParamInterface<CasoSaldoRimasto>
{};

TEST_P(SchedaContoSaldoRimasto, asks_for_a_recheck)
{
    const CasoSaldoRimasto &caso = GetParam();
    ASSERT_NE(app, nullptr);
    int riga = -1;
    ASSERT_TRUE(app->TrovaRigaConto(QStringLiteral("1010"), riga));
    RigaList &conti =
        cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    // Nothing is recalculated after this write, so the row now disagrees with the 1575.00 and
    // 1400.00 that the card of 1010 ends with.
    conti.At(riga).CampoDatiSetString(caso.campo, QStringLiteral("1.00"));

    // Called for its check alone; the rows are dropped.
    Scheda("1010");

    EXPECT_TRUE(app->datiBaseConta.codiciIvaModificati);
    EXPECT_EQ(MessaggiSaldo().size(), caso.messaggi);
}

// Each case spoils one of the two balances and leaves the other right, so the single message shows
// that both are compared.
INSTANTIATE_TEST_SUITE_P(Casi,
                         SchedaContoSaldoRimasto,
                         ::testing::Values(CasoSaldoRimasto{"balance", 1025, 1},
                                           CasoSaldoRimasto{"balance_currency", 1052, 1}),
                         korvel::NomiCasi(&CasoSaldoRimasto::nome));

} // namespace
