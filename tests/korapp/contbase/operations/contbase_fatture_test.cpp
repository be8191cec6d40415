/*
 * Checks how the account of an invoice row is found and how open invoices and unpaid expiries are
 * listed from the transactions table. The invoice tests fill a small document row by row, name the
 * customer and supplier groups, and then ask TrovaContoFattura about one row or GetListaFatture
 * for the whole list. Order matters, because both answers rest on computed data: edits through the
 * document's ModificaRiga and EliminaRighe count at once, while a row stored past the hooks counts
 * only after Ricalcola. The remaining tests cover group membership, the title of the invoice card
 * and the expiry table.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using fatturetest::DocFatture;
using journaltest::Colonna;

// Decodes as UTF-8, so the case tables can hold plain char pointers and become QString only where
// a test uses them.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The transactions of the invoice tests: a customer invoice, a supplier
// invoice, and a compound entry whose customer line is the first of its group.
class ContBaseFatture : public ::testing::Test
{
protected:
    // The tests address these rows by number, counted from 0 in the order of the calls: 0
    // customer, 1 supplier, 2 to 4 the compound entry, 5 the row without invoice. A row inserted
    // before the end would shift the expected numbers. Column 1031 holds the invoice number, 1350
    // the debit account, 1351 the credit account and 1352 the amount.
    ContBaseFatture()
    {
        doc.Movimento(
            {{1031, "2017-1"}, {1012, "Sale 1"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
        doc.Movimento(
            {{1031, "S-7"}, {1012, "Purchase"}, {1350, "4000"}, {1351, "2000"}, {1352, "40.00"}});
        // The index 2 in column 1200 is also the row number of this line, and all three lines
        // carry it. The debit of 150.00 on 1101 stands against credits of 100.00 and 50.00 on
        // lines that name no customer themselves.
        doc.Movimento(
            {{1031, "2017-2"}, {1012, "Sale 2"}, {1350, "1101"}, {1352, "150.00"}, {1200, "2"}});
        doc.Movimento({{1031, "2017-2"}, {1351, "3000"}, {1352, "100.00"}, {1200, "2"}});
        doc.Movimento({{1031, "2017-2"}, {1351, "3001"}, {1352, "50.00"}, {1200, "2"}});
        doc.Movimento({{1012, "No invoice"}, {1350, "1100"}, {1351, "3000"}, {1352, "5.00"}});
    }

    KDTabDati *Movimenti() const { return doc.Tabella(ContBase::ID_TAB_MOVIMENTI); }

    DocFatture doc;
};

// Gruppi is not called here. Row 0 has an invoice number and two accounts, but without a customer
// or supplier group neither account qualifies.
TEST_F(ContBaseFatture, without_groups_nothing_is_found_and_the_list_is_empty)
{
    QString conto;
    QString fattura;
    EXPECT_FALSE(doc.app->TrovaContoFattura(Movimenti(), 0, conto, fattura));
    EXPECT_TRUE(conto.isEmpty());
    EXPECT_EQ(doc.app->GetListaFatture().Count(), 0);
}

// The fixture has rows 0 to 5, so 6 and -1 lie just outside the table. Where trovato is false,
// both expected texts are empty.
struct CasoConto
{
    const char *nome;
    int riga;
    bool trovato;
    const char *conto;
    const char *fattura;
};

// Row 3 credits 3000, which is no customer; its group index leads to the lines of the entry, where
// row 2 supplies 1101. Row 5 debits the customer 1100 but has no invoice number, so a customer
// account alone is not enough.
const CasoConto kCasiConto[] = {
    {"customer_on_debit", 0, true, "1100", "2017-1"},
    {"supplier_on_credit", 1, true, "2000", "S-7"},
    {"customer_line_of_the_group", 3, true, "1101", "2017-2"},
    {"group_line_itself", 2, true, "1101", "2017-2"},
    {"no_invoice_number", 5, false, "", ""},
    {"row_after_the_last", 6, false, "", ""},
    {"negative_row", -1, false, "", ""},
};

class ContBaseTrovaContoFattura : public ContBaseFatture,
                                  public ::testing::WithParamInterface<CasoConto>
{};

TEST_P(ContBaseTrovaContoFattura, finds_the_customer_or_supplier_account)
{
    const CasoConto &c = GetParam();
    doc.Gruppi(U("CUST"), U("SUPP"));
    // Filled beforehand to show that a failed search empties both output texts and does not leave
    // the caller's old values in them.
    QString conto = U("stale");
    QString fattura = U("stale");
    EXPECT_EQ(doc.app->TrovaContoFattura(Movimenti(), c.riga, conto, fattura), c.trovato);
    EXPECT_EQ(conto, U(c.conto));
    EXPECT_EQ(fattura, U(c.fattura));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseTrovaContoFattura,
                         ::testing::ValuesIn(kCasiConto),
                         korvel::NomiCasi(&CasoConto::nome));

TEST_F(ContBaseFatture, a_group_line_without_group_index_is_not_searched_in_the_journal)
{
    doc.Gruppi(U("CUST"), U("SUPP"));
    TipoRiga riga = doc.RigaDi(ContBase::ID_TAB_MOVIMENTI, 3);
    // Row 3 names only 3000. Without the index nothing links it to row 2, and the invoice number
    // 2017-2 that both carry must not serve as a link.
    riga.CampoDatiRemove(1200);
    Movimenti()->SetRiga(3, riga);
    QString conto;
    QString fattura;
    EXPECT_FALSE(doc.app->TrovaContoFattura(Movimenti(), 3, conto, fattura));
    EXPECT_TRUE(conto.isEmpty());
}

TEST_F(ContBaseFatture, open_invoice_list_holds_completion_key_and_text)
{
    doc.Gruppi(U("CUST"), U("SUPP"));
    const RigaList lista = doc.app->GetListaFatture();
    // Customers first, then suppliers.
    EXPECT_EQ(Colonna(lista, 903),
              QStringList({U("2017-1[1100]"), U("2017-2[1101]"), U("S-7[2000]")}));
    // The sign follows the side of the account: 1100 and 1101 are debited, giving 100.00 and
    // 150.00, while the supplier 2000 is credited, giving -40.00. No invoice is paid yet, and both
    // columns hold the same figures.
    EXPECT_EQ(Colonna(lista, 2034), QStringList({U("100.00"), U("150.00"), U("-40.00")}));
    EXPECT_EQ(Colonna(lista, 2038), QStringList({U("100.00"), U("150.00"), U("-40.00")}));
    ASSERT_EQ(lista.Count(), 3);
    // The currency is part of the text only when column 2017 is filled, so the expected text is
    // built from the entry itself. With no currency it reads [1100];Customer A;Sale 1;100.00.
    const QString divisa = lista.At(0).CampoDatiGetString(2017);
    EXPECT_EQ(lista.At(0).CampoDatiGetString(904),
              U("[1100];Customer A;Sale 1;") + (divisa.isEmpty() ? QString() : divisa + U(";"))
                  + U("100.00"));
    // The description comes from the customer line, row 2; the credit lines of this entry have
    // none.
    EXPECT_EQ(lista.At(1).CampoDatiGetString(1012), U("Sale 2"));
}

// The semicolon separates the parts of column 904, so one inside a description would shift every
// part after it. The customers' group is given here as the account number 1100 itself, which is
// enough for that account to count as a customer.
TEST_F(ContBaseFatture, a_semicolon_in_a_description_becomes_a_blank)
{
    doc.Movimento(
        {{1031, "9"}, {1012, "Sale;extra"}, {1350, "1100"}, {1351, "3000"}, {1352, "1.00"}});
    doc.Gruppi(U("1100"), QString());
    const RigaList lista = doc.app->GetListaFatture();
    int indice = -1;
    // Looked up by key, so the test does not depend on the place of the entry in the list.
    ASSERT_TRUE(lista.TrovaRiga(903, U("9[1100]"), indice));
    EXPECT_TRUE(
        lista.At(indice).CampoDatiGetString(904).startsWith(U("[1100];Customer A;Sale extra;")));
}

TEST_F(ContBaseFatture, a_paid_invoice_is_not_open_but_its_payment_finds_the_customer)
{
    const int pagamento = doc.Movimento(
        {{1031, "2017-1"}, {1012, "Payment"}, {1350, "1000"}, {1351, "1100"}, {1352, "100.00"}});
    doc.Gruppi(U("CUST"), QString());
    // The payment credits 1100 under the same invoice number, so 2017-1 comes to 100.00 - 100.00 =
    // 0 and drops out. S-7 is missing for another reason: no supplier group is set.
    EXPECT_EQ(Colonna(doc.app->GetListaFatture(), 903), QStringList({U("2017-2[1101]")}));
    QString conto;
    QString fattura;
    // The search by row does not ask whether the invoice is still open. Here the customer stands
    // on the credit side of the payment.
    EXPECT_TRUE(doc.app->TrovaContoFattura(Movimenti(), pagamento, conto, fattura));
    EXPECT_EQ(conto, U("1100"));
}

TEST_F(ContBaseFatture, a_new_invoice_is_found_after_an_edit)
{
    doc.Gruppi(U("CUST"), U("SUPP"));
    // This count and the failed search below make the application compute its invoice data before
    // the edit. Only then do the later checks show that old results, including an earlier "not
    // found", are given up.
    ASSERT_EQ(doc.app->GetListaFatture().Count(), 3);
    QString conto;
    QString fattura;
    ASSERT_FALSE(doc.app->TrovaContoFattura(Movimenti(), 5, conto, fattura));

    // The row without invoice gets one, through the document's row write.
    TipoRiga riga = doc.RigaDi(ContBase::ID_TAB_MOVIMENTI, 5);
    riga.CampoDatiSetString(1031, U("2017-3"));
    ASSERT_TRUE(doc.cartella->ModificaRiga(Movimenti(), 5, riga));
    EXPECT_TRUE(doc.app->TrovaContoFattura(Movimenti(), 5, conto, fattura));
    EXPECT_EQ(conto, U("1100"));
    EXPECT_TRUE(Colonna(doc.app->GetListaFatture(), 903).contains(U("2017-3[1100]")));

    // A removed invoice leaves the list.
    ASSERT_TRUE(doc.cartella->EliminaRighe(Movimenti(), 1, 1, false));
    EXPECT_FALSE(Colonna(doc.app->GetListaFatture(), 903).contains(U("S-7[2000]")));

    // An account moved into the customers' group brings its invoices along.
    const int nuovo = doc.Movimento({{1031, "X1"}, {1350, "3001"}, {1351, "3000"}, {1352, "7.00"}});
    ASSERT_FALSE(doc.app->TrovaContoFattura(Movimenti(), nuovo, conto, fattura));
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    int rigaServizi = -1;
    ASSERT_TRUE(conti->GetRighe().TrovaRiga(1011, U("3001"), rigaServizi));
    TipoRiga servizi = doc.RigaDi(ContBase::ID_TAB_CONTI, rigaServizi);
    servizi.CampoDatiSetString(1014, U("CUST"));
    // Only the accounts table changes here. The transaction stays as it was, yet its result has to
    // change from not found to 3001.
    ASSERT_TRUE(doc.cartella->ModificaRiga(conti, rigaServizi, servizi));
    EXPECT_TRUE(doc.app->TrovaContoFattura(Movimenti(), nuovo, conto, fattura));
    EXPECT_EQ(conto, U("3001"));
}

TEST_F(ContBaseFatture, the_full_recalculation_drops_the_invoice_caches)
{
    doc.Gruppi(U("CUST"), QString());
    QString conto;
    QString fattura;
    // These two calls fill the caches. Without them, the failed search below would not show that
    // the old data is kept until Ricalcola.
    ASSERT_TRUE(doc.app->TrovaContoFattura(Movimenti(), 0, conto, fattura));
    ASSERT_EQ(doc.app->GetListaFatture().Count(), 2);
    // Stored past the row hooks and not yet posted, as after reading a file.
    const int nuova = doc.Aggiungi(
        ContBase::ID_TAB_MOVIMENTI,
        {{1010, "20240120"}, {1031, "2017-4"}, {1350, "1100"}, {1351, "3000"}, {1352, "8.00"}});
    EXPECT_FALSE(doc.app->TrovaContoFattura(Movimenti(), nuova, conto, fattura));
    doc.app->Ricalcola();
    EXPECT_TRUE(doc.app->TrovaContoFattura(Movimenti(), nuova, conto, fattura));
    EXPECT_EQ(conto, U("1100"));
    // The invoices of 1100 stand together before that of 1101: 2017-1 with 100.00, 2017-4 with
    // 8.00, then 2017-2 with 150.00.
    EXPECT_EQ(Colonna(doc.app->GetListaFatture(), 2034),
              QStringList({U("100.00"), U("8.00"), U("150.00")}));
}

TEST(ContBaseFattureCassa, income_and_expense_rows_name_account_or_category)
{
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    KorCartella *cartella = doc.cartella.get();
    contcassatest::FixtureEntrateUscite(cartella);
    KDTabDati *movimenti = doc.Tab(ContBase::ID_TAB_MOVIMENTI);
    TipoRiga riga = movimenti->GetRighe().At(0);
    riga.CampoDatiSetString(1031, U("C-1"));
    // The row and the customers' group are both set directly, past the document's row write, so
    // Ricalcola has to run before the first question.
    movimenti->GetRigaList(RigaList::IdListaBase).SetRiga(0, riga);
    doc.app->datiBaseConta.parametriClienti.csGruppo = U("3000");
    doc.app->Ricalcola();

    QString conto;
    QString fattura;
    EXPECT_TRUE(doc.app->TrovaContoFattura(movimenti, 0, conto, fattura));
    EXPECT_EQ(conto, U("3000"));
    EXPECT_EQ(Colonna(doc.app->GetListaFatture(), 903), QStringList({U("C-1[3000]")}));

    // An invoice given to a row through the document is found at once.
    riga = movimenti->GetRighe().At(1);
    riga.CampoDatiSetString(1350, U("3000"));
    riga.CampoDatiSetString(1031, U("C-2"));
    ASSERT_TRUE(cartella->ModificaRiga(movimenti, 1, riga));
    EXPECT_TRUE(doc.app->TrovaContoFattura(movimenti, 1, conto, fattura));
    EXPECT_EQ(conto, U("3000"));
    EXPECT_EQ(Colonna(doc.app->GetListaFatture(), 903),
              QStringList({U("C-1[3000]"), U("C-2[3000]")}));
}

TEST(ContBaseFattureAnnoPrecedente, the_group_of_a_row_is_sought_in_this_file_only)
{
    journaltest::AmbienteFile amb;
    // Gives both files the same accounts: 1100 and 1101 in the group CUST, 3000 outside it. The
    // transactions are cleared so that the rows added later start at 0, the group index used in
    // both years.
    const auto Conti = [](KorCartella *documento) {
        for (const char *conto : {"1100", "1101"})
            journaltest::AmbienteFile::Aggiungi(
                documento, ContBase::ID_TAB_CONTI, {{1011, conto}, {1013, "1"}, {1014, "CUST"}});
        journaltest::AmbienteFile::Aggiungi(
            documento, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1013, "4"}});
        journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, {{1010, "CUST"}});
        documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
            ->GetRigaList(RigaList::IdListaBase)
            .ClearRighe();
    };
    // Last year's rows 0 and 1 form a group on customer 1100.
    KorCartella *p1 = amb.Nuovo();
    ASSERT_NE(p1, nullptr);
    Conti(p1);
    ContDoppia *appP1 = journaltest::AmbienteFile::App(p1);
    appP1->datiBaseConta.dataInizio = U("20230101");
    appP1->datiBaseConta.dataFine = U("20231231");
    for (const journaltest::Campi &campi :
         {journaltest::Campi{
              {1010, "20231105"}, {1031, "2017-2"}, {1350, "1100"}, {1352, "10.00"}, {1200, "0"}},
          journaltest::Campi{
              {1010, "20231105"}, {1031, "2017-2"}, {1351, "3000"}, {1352, "10.00"}, {1200, "0"}}})
        journaltest::AmbienteFile::Aggiungi(p1, ContBase::ID_TAB_MOVIMENTI, campi);
    appP1->Ricalcola();
    ASSERT_TRUE(amb.Salva(p1, U("p1.ac2")));
    // The file is on disk by now, and the current document refers to it only by name. Neither p1
    // nor appP1 may be used after the release.
    amb.mgr.RilasciaCartella(p1, false);

    KorCartella *corrente = amb.Nuovo();
    ASSERT_NE(corrente, nullptr);
    Conti(corrente);
    ContDoppia *app = journaltest::AmbienteFile::App(corrente);
    app->datiBaseConta.nomeFileAnnoPrecedente = U("p1.ac2");
    for (const journaltest::Campi &campi :
         {journaltest::Campi{
              {1010, "20240105"}, {1031, "2017-2"}, {1350, "3000"}, {1352, "10.00"}, {1200, "0"}},
          journaltest::Campi{
              {1010, "20240105"}, {1031, "2017-2"}, {1351, "3000"}, {1352, "10.00"}, {1200, "0"}}})
        journaltest::AmbienteFile::Aggiungi(corrente, ContBase::ID_TAB_MOVIMENTI, campi);
    ASSERT_TRUE(amb.Salva(corrente, U("c.ac2")));
    app->Ricalcola();
    app->datiBaseConta.parametriClienti.csGruppo = U("CUST");
    app->datiBaseConta.parametriClienti.journalParam.includiAnnoPrecedente = true;
    // The previous year and the customers' group are switched on only after Ricalcola, so what was
    // computed without them has to be dropped first.
    app->SvuotaCacheCalcolate();
    // Last year's invoice is known too.
    EXPECT_TRUE(Colonna(app->GetListaFatture(), 903).contains(U("2017-2[1100]")));

    // This year's group has no customer line; last year's group with the
    // same index does not count.
    QString conto;
    QString fattura;
    EXPECT_FALSE(app->TrovaContoFattura(
        corrente->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), 1, conto, fattura));
    EXPECT_TRUE(conto.isEmpty());
    amb.mgr.RilasciaCartella(corrente, false);
}

// The expected value serves three times: for the direct question, then for IsCliente and
// IsFornitore once gruppo is set as the group concerned.
struct CasoGruppo
{
    const char *nome;
    const char *conto;
    const char *gruppo;
    bool atteso;
};

// Equality of the two texts is enough, even for the unknown 9999. An empty account or an empty
// group gives false.
const CasoGruppo kCasiGruppo[] = {
    {"equal_to_an_unknown_group", "9999", "9999", true},
    {"member_of_the_group", "1100", "CUST", true},
    {"the_account_itself", "1100", "1100", true},
    {"other_group", "1100", "SUPP", false},
    {"unknown_account", "9999", "CUST", false},
    {"empty_account", "", "CUST", false},
    {"empty_group", "1100", "", false},
};

class ContBaseIsContoInGruppo : public ::testing::TestWithParam<CasoGruppo>
{};

TEST_P(ContBaseIsContoInGruppo, follows_the_group_chain)
{
    const CasoGruppo &c = GetParam();
    DocFatture doc;
    EXPECT_EQ(doc.app->IsContoInGruppo(U(c.conto), U(c.gruppo)), c.atteso);
    // One group is set at a time and the other is left empty. The empty one must match nothing, so
    // the same account is a customer in the first round and a supplier in the second.
    doc.Gruppi(U(c.gruppo), QString());
    EXPECT_EQ(doc.app->IsCliente(U(c.conto)), c.atteso);
    EXPECT_FALSE(doc.app->IsFornitore(U(c.conto)));
    doc.Gruppi(QString(), U(c.gruppo));
    EXPECT_FALSE(doc.app->IsCliente(U(c.conto)));
    EXPECT_EQ(doc.app->IsFornitore(U(c.conto)), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseIsContoInGruppo,
                         ::testing::ValuesIn(kCasiGruppo),
                         korvel::NomiCasi(&CasoGruppo::nome));

// The title joins an account part and an invoice part. A known account adds its description, an
// unknown one a note, and an empty one is replaced by the words Account card.
struct CasoTitolo
{
    const char *nome;
    const char *conto;
    const char *titolo;
};

const CasoTitolo kCasiTitolo[] = {
    {"known_account", "1100", "1100 Customer A [Invoice 2017-1]"},
    {"unknown_account", "7777", "7777 [Account not found] [Invoice 2017-1]"},
    {"no_account", "", "Account card [Invoice 2017-1]"},
};

class ContBaseIntestazioneFattura : public ::testing::TestWithParam<CasoTitolo>
{};

TEST_P(ContBaseIntestazioneFattura, titles_the_invoice_card)
{
    const CasoTitolo &c = GetParam();
    DocFatture doc;
    Clienti_Parametri params;
    params.csSingoloConto = U(c.conto);
    params.csSingoloDocumento = U("2017-1");
    KDTabDati *scheda = doc.Tabella(ContBase::ID_TAB_SCHEDACONTO);
    ASSERT_NE(scheda, nullptr);
    doc.app->AggiornaIntestazioneFattura(params, scheda);
    EXPECT_EQ(scheda->GetIntestazione(), U(c.titolo));
    // The properties keep the account and the invoice number just as they were passed in, also for
    // the unknown 7777 and for an empty account.
    EXPECT_EQ(scheda->GetProprieta(10), U(c.conto));
    EXPECT_EQ(scheda->GetProprieta(17), U("2017-1"));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContBaseIntestazioneFattura,
                         ::testing::ValuesIn(kCasiTitolo),
                         korvel::NomiCasi(&CasoTitolo::nome));

// Column 1016 is the expiry date and 1017 the payment date. Row 1 is paid and row 2 has no expiry,
// which leaves rows 0 and 3; 20240201 comes before 20240301, so row 3 is listed first.
TEST(ContBaseScadenze, lists_unpaid_expiries_in_expiry_order)
{
    DocFatture doc;
    doc.Movimento({{1012, "Late"}, {1016, "20240301"}});
    doc.Movimento({{1012, "Paid"}, {1016, "20240101"}, {1017, "20240115"}});
    doc.Movimento({{1012, "No expiry"}});
    doc.Movimento({{1012, "Early"}, {1016, "20240201"}});
    ASSERT_TRUE(doc.app->CreaTabellaScadenze());
    KDTabDati *scadenze = doc.cartella->GetDataUnit(1000);
    ASSERT_NE(scadenze, nullptr);
    EXPECT_EQ(Colonna(scadenze->GetRighe(), 1012), QStringList({U("Early"), U("Late")}));
    // Each line keeps the row number of its transaction, which sorting must not disturb: the
    // origins read 3, then 0.
    EXPECT_EQ(scadenze->GetRighe().At(0).GetOrigine().riga, 3);
    EXPECT_EQ(scadenze->GetRighe().At(1).GetOrigine().riga, 0);
    EXPECT_EQ(scadenze->GetTabellaOrigine(), ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(scadenze->GetIntestazione(), U("Expiry Dates"));
    EXPECT_EQ(scadenze->GetNome(), U("ExpiryDates"));

    // Computed anew on every call.
    TipoRiga pagata = doc.RigaDi(ContBase::ID_TAB_MOVIMENTI, 3);
    pagata.CampoDatiSetString(1017, U("20240205"));
    // Written directly and with no recalculation, so the next call has to read the transactions
    // again. The pointer from the first call is still used afterwards: the same table is refilled.
    doc.Tabella(ContBase::ID_TAB_MOVIMENTI)->SetRiga(3, pagata);
    ASSERT_TRUE(doc.app->CreaTabellaScadenze());
    EXPECT_EQ(Colonna(scadenze->GetRighe(), 1012), QStringList({U("Late")}));
}

TEST(ContBaseScadenze, without_open_expiries_the_table_holds_one_empty_row)
{
    DocFatture doc;
    doc.Movimento({{1012, "Paid"}, {1016, "20240101"}, {1017, "20240115"}});
    ASSERT_TRUE(doc.app->CreaTabellaScadenze());
    KDTabDati *scadenze = doc.cartella->GetDataUnit(1000);
    ASSERT_NE(scadenze, nullptr);
    // An empty result still leaves one row, so a reader of this table has to test the row with
    // IsVuota and cannot rely on the row count.
    ASSERT_EQ(scadenze->GetNumeroRighe(), 1);
    EXPECT_TRUE(scadenze->GetRighe().At(0).IsVuota());
}

} // namespace
