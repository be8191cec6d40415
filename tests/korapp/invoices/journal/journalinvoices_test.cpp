/*
 * Checks how the posted rows of an accounting document become journal rows per counterparty,
 * invoice and kind, with the invoice itself kept as JSON in one column. The fixture fills a small
 * document and recalculates it; a test may add rows, recalculate again, then build a
 * JournalInvoices on the document and compare rows, JSON and messages. The order matters: FindRow,
 * GetRows, GetItems and GetMessages read what an earlier InvoicesCustomers or AddInvoiceLineItems
 * call left in the journal. Further tests cover the printed flag, the threaded calculation, the
 * document language and the markup rows collected by InvoiceMarkup.
 */
#include "korapp/invoices/journal/journalinvoices.h"

#include "base/services/languagedll.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/journal/invoicemarkup.h"
#include "system/lavoroparallelo.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using C = InvoiceColumns;
using fatturetest::DocFatture;

// Decodes as UTF-8, so a literal with letters outside ASCII would compare correctly with the texts
// of the document.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Flattens each row to "account|invoice|kind|index|balance", so a whole journal compares as one
// list, order included. A field without a value leaves two bars side by side: the account row of
// customer 1100 reads "1100||Counterparty||400.00".
QStringList Righe(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        testi.append(QStringList{r.CampoDatiGetString(C::CD_REFCOUNTERPARTY), r.CampoDatiGetString(C::CD_REFINVOICE),
                                 r.CampoDatiGetString(C::CD_OBJECTTYPE), r.CampoDatiGetString(C::CD_OBJECTINDEX),
                                 r.CampoDatiGetString(C::CD_BALANCECURRENCY)}
                         .join(QLatin1Char('|')));
    }
    return testi;
}

// A text that is not valid JSON gives an empty object here, so a broken column shows up as missing
// values in the checks that follow and not as a crash.
QJsonObject Json(const TipoRiga &riga)
{
    return QJsonDocument::fromJson(riga.CampoDatiGetString(C::CD_JSONDATA).toUtf8()).object();
}

// Invoice F1 of customer 1100 in three rows, paid in part; invoice F2 of
// customer 1101; a supplier invoice of type 20.
class JournalInvoicesTest : public ::testing::Test
{
protected:
    // The order of these calls fixes the row positions other tests rely on: Chairs 0, Tables 1,
    // Subtotal 2, Anna 3, Lamps 4, Payment 5, Desk 6, Purchase 7. A row inserted in between shifts
    // the indexes used by the printed flag test.
    JournalInvoicesTest()
    {
        // Quantity 4 and amount 400.00 give the unit price of 100.00 that the first test reads
        // back from the JSON.
        doc.Movimento({{1010, "20240105"}, {1030, "10"}, {1031, "F1"}, {1012, "Chairs"}, {1035, "4"},
                       {1350, "1100"}, {1351, "3000"}, {1352, "400.00"}});
        doc.Movimento({{1010, "20240105"}, {1030, "10"}, {1031, "F1"}, {1012, "Tables"},
                       {1350, "1100"}, {1351, "3000"}, {1352, "300.00"}});
        // The subtotal has no amount of its own; its value must come from the rows above it,
        // 400.00 + 300.00 = 700.00. Lamps comes later and must stay out of it.
        doc.Movimento({{1010, "20240105"}, {1030, "10:tot:1"}, {1031, "F1"}, {1012, "Subtotal"}, {1350, "1100"}});
        doc.Movimento({{1010, "20240105"}, {1030, "10:adr:fna"}, {1031, "F1"}, {1012, "Anna"}, {1350, "1100"}});
        doc.Movimento({{1010, "20240105"}, {1030, "10"}, {1031, "F1"}, {1012, "Lamps"}, {1035, "2"},
                       {1350, "1100"}, {1351, "3001"}, {1352, "50.00"}});
        // Customer 1100 stands in 1351 here and not in 1350, so for this account the amount counts
        // as -350.00 and leaves 400.00 of the 750.00 open.
        doc.Movimento({{1010, "20240110"}, {1030, "11"}, {1031, "F1"}, {1012, "Payment"},
                       {1350, "1000"}, {1351, "1100"}, {1352, "350.00"}});
        doc.Movimento({{1010, "20240111"}, {1030, "10"}, {1031, "F2"}, {1012, "Desk"},
                       {1350, "1101"}, {1351, "3000"}, {1352, "90.00"}});
        doc.Movimento({{1010, "20240112"}, {1030, "20"}, {1031, "S1"}, {1012, "Purchase"},
                       {1350, "4000"}, {1351, "2000"}, {1352, "40.00"}});
        doc.Gruppi(U("CUST"), U("SUPP"));
        // The journal is built on calculated data, so the recalculation comes after the rows and
        // the groups. Tests that add rows with Movimento repeat it before they build their
        // journal.
        doc.app->Ricalcola();
    }

    // The test framework builds a new fixture object for each test, so rows, settings and flags
    // changed in one test do not reach the next.
    DocFatture doc;
};

// Pins the full order of the rows: the account, then for each invoice its document, line items,
// total and transactions. The document row holds the invoiced 750.00, the total row what is left
// after the payment, 750.00 - 350.00 = 400.00, and the account row the sum of its invoice totals.
TEST_F(JournalInvoicesTest, customers_rows_by_counterparty_invoice_and_kind)
{
    JournalInvoices journal(doc.cartella.get());
    const RigaList righe = journal.InvoicesCustomers(QString(), QString());
    EXPECT_EQ(Righe(righe),
              (QStringList{U("1100||Counterparty||400.00"), U("1100|F1|InvoiceDocument||750.00"),
                           U("1100|F1|InvoiceLineItem|0|400.00"), U("1100|F1|InvoiceLineItem|1|300.00"),
                           U("1100|F1|InvoiceLineItem|2|"), U("1100|F1|InvoiceLineItem|3|50.00"),
                           U("1100|F1|InvoiceTotal||400.00"), U("1100|F1|Transaction||-350.00"),
                           U("1101||Counterparty||90.00"), U("1101|F2|InvoiceDocument||90.00"),
                           U("1101|F2|InvoiceLineItem|0|90.00"), U("1101|F2|InvoiceTotal||90.00")}))
        << Righe(righe).join(QLatin1Char('\n')).toStdString();
    // No message also means that the summed rows agree with the balances of the accounts and that
    // no number is shared by two customers.
    EXPECT_FALSE(journal.HasMessages());

    // FindRow gives a position in the rows of the last run, or a negative value when no row
    // matches, so it has to be checked before it goes into At.
    const int documento = journal.FindRow(U("1100"), U("F1"), U("InvoiceDocument"), QString());
    ASSERT_GE(documento, 0);
    const QJsonObject fattura = Json(righe.At(documento)).value(U("InvoiceDocument")).toObject();
    const QJsonArray voci = fattura.value(U("items")).toArray();
    // Four items come from five rows of type 10: the address row for Anna goes into the customer
    // data and takes no place among the items.
    ASSERT_EQ(voci.size(), 4);
    EXPECT_EQ(voci.at(0).toObject().value(U("quantity")).toString(), U("4"));
    EXPECT_EQ(voci.at(0).toObject().value(U("unit_price")).toObject().value(U("amount_vat_inclusive")).toString(),
              U("100.00"));
    // A row of type "10:tot:1" is a total line, "10:adr:fna" only markup.
    EXPECT_EQ(voci.at(2).toObject().value(U("item_type")).toString(), U("total1"));
    EXPECT_EQ(voci.at(2).toObject().value(U("total_amount_vat_inclusive")).toString(), U("700.00"));
    EXPECT_EQ(fattura.value(U("customer_info")).toObject().value(U("first_name")).toString(), U("Anna"));
    // The invoice total covers the items on both sides of the subtotal, 700.00 + 50.00, and counts
    // neither the subtotal again nor the payment.
    EXPECT_EQ(fattura.value(U("billing_info")).toObject().value(U("total_amount_vat_inclusive")).toString(),
              U("750.00"));
    EXPECT_EQ(fattura.value(U("transactions")).toArray().size(), 1);
    EXPECT_EQ(fattura.value(U("document_info")).toObject().value(U("number")).toString(), U("F1"));
    // Compares the whole object, so an extra address key written without a shipping address would
    // fail too.
    EXPECT_EQ(fattura.value(U("shipping_info")).toObject(),
              (QJsonObject{{U("different_shipping_address"), false}}));
}

// F1 then belongs to customers 1100 and 1101. The rows may repeat the clash, yet exactly one
// message is allowed, and it has to name the number and both accounts.
TEST_F(JournalInvoicesTest, one_number_for_two_customers_is_reported_once)
{
    doc.Movimento({{1010, "20240113"}, {1030, "10"}, {1031, "F1"}, {1012, "Other"},
                   {1350, "1101"}, {1351, "3000"}, {1352, "10.00"}});
    doc.app->Ricalcola();
    JournalInvoices journal(doc.cartella.get());
    // The returned rows are not needed; the call is made because it fills the messages read next.
    journal.InvoicesCustomers(QString(), QString());
    const QList<MsgItem> messaggi = journal.GetMessages();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).testo.contains(U("F1"))) << messaggi.at(0).testo.toStdString();
    EXPECT_TRUE(messaggi.at(0).testo.contains(U("1100"))) << messaggi.at(0).testo.toStdString();
    EXPECT_TRUE(messaggi.at(0).testo.contains(U("1101"))) << messaggi.at(0).testo.toStdString();
}

// Account 110 with number 1F9 and account 1101 with number F9 both join to "1101F9". A key made by
// plain joining would merge them into one invoice of 50.00, so account and number must stay apart
// in the key.
TEST_F(JournalInvoicesTest, an_account_and_a_number_that_join_alike_are_two_invoices)
{
    // The new account needs the customer group CUST, or the journal would have no reason to treat
    // 110 as a customer.
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "110"}, {1012, "Customer C"}, {1013, "1"}, {1014, "CUST"}});
    doc.Movimento({{1010, "20240114"}, {1030, "10"}, {1031, "1F9"}, {1012, "Chair"},
                   {1350, "110"}, {1351, "3000"}, {1352, "20.00"}});
    doc.Movimento({{1010, "20240115"}, {1030, "10"}, {1031, "F9"}, {1012, "Stool"},
                   {1350, "1101"}, {1351, "3000"}, {1352, "30.00"}});
    doc.app->Ricalcola();
    JournalInvoices journal(doc.cartella.get());
    const RigaList righe = journal.InvoicesCustomers(QString(), QString());
    for (const auto &[conto, fattura, importo] :
         {std::tuple{"110", "1F9", "20.00"}, std::tuple{"1101", "F9", "30.00"}}) {
        // The position found in the journal is used on the returned list, which works because both
        // hold the rows of the same run.
        const int documento = journal.FindRow(U(conto), U(fattura), U("InvoiceDocument"), QString());
        ASSERT_GE(documento, 0) << conto << " " << fattura;
        EXPECT_EQ(righe.At(documento).CampoDatiGetString(C::CD_BALANCECURRENCY), U(importo));
    }
}

// The stored settings ask for customer 1100 while the call asks for 1101. Only rows of 1101 may
// come back, so an account given as argument replaces the stored filter and is not combined with
// it.
TEST_F(JournalInvoicesTest, the_account_filter_wins_over_the_stored_settings)
{
    doc.app->datiBaseConta.parametriClienti.filtraSingoloConto = true;
    doc.app->datiBaseConta.parametriClienti.csSingoloConto = U("1100");
    JournalInvoices journal(doc.cartella.get());
    const QStringList righe = Righe(journal.InvoicesCustomers(U("1101"), QString()));
    // The loop below would pass on an empty list without checking anything, so the list must have
    // rows first.
    ASSERT_FALSE(righe.isEmpty());
    for (const QString &r : righe)
        EXPECT_TRUE(r.startsWith(U("1101|"))) << r.toStdString();
    // Supplier rows of type 20 are transactions, not documents.
    const QStringList fornitori = Righe(journal.InvoicesSuppliers(QString(), QString()));
    // Either sign is accepted: the test fixes the kind, the account and the amount of the supplier
    // row but leaves its sign open.
    EXPECT_TRUE(fornitori.contains(U("2000|S1|Transaction||-40.00")) || fornitori.contains(U("2000|S1|Transaction||40.00")))
        << fornitori.join(QLatin1Char('\n')).toStdString();
    for (const QString &r : fornitori)
        EXPECT_FALSE(r.contains(U("InvoiceDocument"))) << r.toStdString();
}

// CreateTable may be called again on a document that already has the table. The second call must
// hand back the same object with the same number of rows, so the rows are neither appended twice
// nor lost.
TEST_F(JournalInvoicesTest, the_table_is_reused_and_keeps_its_columns)
{
    JournalInvoices journal(doc.cartella.get());
    journal.InvoicesCustomers(QString(), QString());
    KDTabDati *prima = journal.CreateTable();
    ASSERT_NE(prima, nullptr);
    const int righe = prima->GetNumeroRighe();
    KDTabDati *seconda = journal.CreateTable();
    EXPECT_EQ(prima, seconda);
    EXPECT_EQ(seconda->GetId(), 163);
    EXPECT_EQ(seconda->GetAttributo21(), 990);
    EXPECT_EQ(seconda->GetListaViste().GetVista().Count(), 21);
    EXPECT_EQ(seconda->GetNumeroRighe(), righe);
    // Without a document there is nothing to hold the table, and the answer is a null pointer that
    // callers have to expect.
    EXPECT_EQ(JournalInvoices(nullptr).CreateTable(), nullptr);
}

// The flag in column 1033 belongs on the first row of an invoice. Stray flags on its later rows
// are cleared unless the row is protected, and rows of other invoices stay as they are.
TEST_F(JournalInvoicesTest, printed_flag_on_the_first_row_only_and_no_change_leaves_the_document)
{
    JournalInvoices journal(doc.cartella.get());
    KDTabDati *movimenti = doc.Tabella(ContBase::ID_TAB_MOVIMENTI);
    // The Lamps row is protected and keeps its flag; the Tables row loses it.
    for (int riga : {1, 4}) {
        // The row is changed as a local object, so nothing reaches the table until SetRiga writes
        // it back.
        TipoRiga r = doc.RigaDi(ContBase::ID_TAB_MOVIMENTI, riga);
        r.CampoDatiSetString(1033, U("1"));
        r.protezione = riga == 4 ? 1 : 0;
        movimenti->SetRiga(riga, r);
    }
    // Writing the rows above may already have marked the document as changed. Clearing the mark
    // here makes sure the later check sees only what SetInvoicesPrinted did.
    doc.cartella->SetModificata(false);
    EXPECT_TRUE(journal.SetInvoicesPrinted({U("F1")}));
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 0, 1033), U("1"));
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 1, 1033), QString());
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 4, 1033), U("1"));
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 6, 1033), QString());
    EXPECT_TRUE(doc.cartella->IsModificata());

    doc.cartella->SetModificata(false);
    // The flags are already as wanted, so the call succeeds without touching the document. The
    // return value therefore tells that the call worked, not that something changed; an empty list
    // of numbers gives false.
    EXPECT_TRUE(journal.SetInvoicesPrinted({U("F1")}));
    EXPECT_FALSE(doc.cartella->IsModificata());
    EXPECT_FALSE(journal.SetInvoicesPrinted({}));
}

// In steps of 0.05 the amount 10.02 lies nearest to 10.00, which gives the difference -0.02 in the
// first message. Customer 1101 also owes 90.00 for F2, so the account balance is 100.02 while the
// journal, limited to F3, adds up to 10.02.
TEST_F(JournalInvoicesTest, francs_round_the_total_to_five_cents_and_one_invoice_misses_the_balance)
{
    doc.ImpostaDivisaBase(U("CHF"));
    doc.Movimento({{1010, "20240114"}, {1030, "10"}, {1031, "F3"}, {1012, "Odd"},
                   {1350, "1101"}, {1351, "3000"}, {1352, "10.02"}});
    doc.app->Ricalcola();
    JournalInvoices journal(doc.cartella.get());
    const RigaList righe = journal.InvoicesCustomers(U("1101"), U("F3"));
    const int r = journal.FindRow(U("1101"), U("F3"), U("InvoiceDocument"), QString());
    ASSERT_GE(r, 0);
    const QJsonObject fattura = Json(righe.At(r)).value(U("InvoiceDocument")).toObject();
    EXPECT_EQ(fattura.value(U("document_info")).toObject().value(U("rounding_total")).toString(), U("0.05"));
    EXPECT_EQ(fattura.value(U("billing_info")).toObject().value(U("total_to_pay")).toString(), U("10.00"));
    // The document row keeps the total before rounding.
    EXPECT_EQ(righe.At(r).CampoDatiGetString(C::CD_BALANCECURRENCY), U("10.02"));
    QStringList testi;
    // The order of the messages is part of the check: first the rounding of the invoice, then the
    // balance of the account.
    for (const MsgItem &m : journal.GetMessages())
        testi.append(m.testo);
    // With one invoice of two the sum of the rows is not the account's balance.
    ASSERT_EQ(testi.size(), 2) << testi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(testi.at(0).contains(U("F3")) && testi.at(0).contains(U("-0.02"))) << testi.at(0).toStdString();
    EXPECT_EQ(testi.at(1).toStdString(),
              "Difference found for counterparty 1101: calculated total 10.02, actual balance 100.02, difference 90.00");
    // The account row has neither invoice number nor index, hence the empty texts. It shows the
    // sum of the listed invoices, 10.02, and not the full balance of the account.
    const int controparte = journal.FindRow(U("1101"), QString(), U("Counterparty"), QString());
    ASSERT_GE(controparte, 0);
    EXPECT_EQ(righe.At(controparte).CampoDatiGetString(C::CD_BALANCECURRENCY), U("10.02"));
}

// The amount still counts for the customer, 90.00 + 5.00 = 95.00, and gets a total row under the
// empty number, but no document and no line item. The empty number sorts before F2.
TEST_F(JournalInvoicesTest, an_invoice_row_without_number_is_a_transaction)
{
    doc.Movimento({{1010, "20240115"}, {1030, "10"}, {1012, "No number"},
                   {1350, "1101"}, {1351, "3000"}, {1352, "5.00"}});
    doc.app->Ricalcola();
    JournalInvoices journal(doc.cartella.get());
    const QStringList righe = Righe(journal.InvoicesCustomers(U("1101"), QString()));
    EXPECT_EQ(righe,
              (QStringList{U("1101||Counterparty||95.00"), U("1101||InvoiceTotal||5.00"), U("1101||Transaction||5.00"),
                           U("1101|F2|InvoiceDocument||90.00"), U("1101|F2|InvoiceLineItem|0|90.00"),
                           U("1101|F2|InvoiceTotal||90.00")}))
        << righe.join(QLatin1Char('\n')).toStdString();
    // The line item with index 3 of F1 is the fourth, the markup row used none.
    journal.InvoicesCustomers(U("1100"), QString());
    const int riga = journal.FindRow(U("1100"), U("F1"), U("InvoiceLineItem"), U("3"));
    ASSERT_GE(riga, 0);
    EXPECT_EQ(journal.GetRows().At(riga).CampoDatiGetString(C::CD_DESCRIPTION), U("Lamps"));
    // Index 3 is the last one, so 4 must give -1.
    EXPECT_EQ(journal.FindRow(U("1100"), U("F1"), U("InvoiceLineItem"), U("4")), -1);
}

// The side's journal rows of one invoice, as the open-invoice journal hands
// them over: account type, quantity and amount decide the item's type.
TEST_F(JournalInvoicesTest, line_item_type_by_account_type_and_quantity)
{
    // One input row and the item type expected from it; the texts go unchanged into the row, and
    // an empty text stands for a field without a value.
    struct Caso
    {
        const char *tipoConto, *quantita, *importo, *atteso;
    };
    const Caso casi[] = {
        {"1", "3", "-30.00", "item"},
        // A row without posting (account type 16) is a note, even with a quantity.
        {"16", "3", "", "note"},
        {"16", "", "", "note"},
        {"1", "", "", "note"},
    };
    for (const Caso &c : casi) {
        // Adds the three input values to each failure message, since all cases share the same
        // checks.
        SCOPED_TRACE(std::string(c.tipoConto) + "/" + c.quantita + "/" + c.importo);
        RigaList righe;
        righe.AppendRiga(journaltest::Riga({{JournalTransactions::J_ACCOUNT_TYPE, c.tipoConto},
                                            {JournalTransactions::J_AMOUNT_TRANSACTION_CURRENCY, c.importo},
                                            {JournalTransactions::J_DESCRIPTION, "Delivered on Monday"},
                                            {2058, "1"}, {2061, "1100"}, {2060, "10"}, {1030, "10"},
                                            {1031, "F1"}, {1035, c.quantita}}),
                         true);
        JournalInvoices journal(doc.cartella.get());
        // Calls the step for line items directly, without a full run, so the account type and the
        // quantity can be set freely without posting rows in the document.
        journal.AddInvoiceLineItems(doc.app, doc.app->datiBaseConta.parametriClienti, righe);
        const QJsonArray voci = journal.GetItems(U("1100"), U("F1"));
        ASSERT_EQ(voci.size(), 1);
        EXPECT_EQ(voci.at(0).toObject().value(U("item_type")).toString(), U(c.atteso));
        // The index counts from 0 within the invoice, and a note takes an index just as an item
        // does.
        EXPECT_EQ(voci.at(0).toObject().value(U("index")).toString(), U("0"));
    }
}

// Every field of the rows and the messages.
QString Tutto(const JournalInvoices &journal)
{
    // The style and the messages are included, so two runs only count as equal when formatting,
    // texts and their order agree as well.
    QStringList testi;
    for (int i = 0; i < journal.GetRows().Count(); ++i) {
        const TipoRiga &r = journal.GetRows().At(i);
        QStringList campi{QString::number(r.stile)};
        // Walks the column numbers from the first to the last constant, both included. A column
        // numbered outside this range would drop out of the comparison unnoticed.
        for (int ncd = C::CD_REFCOUNTERPARTY; ncd <= C::CD_STATUS; ++ncd)
            campi.append(r.CampoDatiGetString(ncd));
        testi.append(campi.join(QLatin1Char('|')));
    }
    for (const MsgItem &m : journal.GetMessages())
        testi.append(m.testo);
    return testi.join(QLatin1Char('\n'));
}

// Invoices calculated side by side are written back as one thread writes them:
// rows, texts and the rounding messages in the order of the invoices.
TEST_F(JournalInvoicesTest, invoices_calculated_in_threads_give_what_one_thread_gives)
{
    // Francs bring the rounding to 0.05 and with it the messages whose order is compared.
    doc.ImpostaDivisaBase(U("CHF"));
    // Each invoice has two rows of the same amount. G1 gets 2 x 11.01 = 22.02 and needs rounding,
    // while G0 with 20.00 and G5 with 30.00 do not. Odd numbers go to customer 1100, even ones to
    // 1101, so both accounts mix invoices with and without a message.
    for (int f = 0; f < 9; ++f) {
        const std::string numero = "G" + std::to_string(f);
        const std::string importo = std::to_string(10 + f) + ".0" + std::to_string(f % 5);
        for (const char *conto : {"3000", "3001"})
            doc.Movimento({{1010, "20240120"}, {1030, "10"}, {1031, numero.c_str()}, {1012, conto},
                           {1035, "2"}, {1350, f % 2 ? "1100" : "1101"}, {1351, conto}, {1352, importo.c_str()}});
    }
    doc.app->Ricalcola();
    // Both values are static and shared by the whole test program. The guard puts them back even
    // when an ASSERT leaves the test early, so later tests do not run with these settings.
    const auto ripristina = qScopeGuard([] {
        LavoroParallelo::minimoDiProva = 0;
        LavoroParallelo::threadDiProva = 0;
    });
    LavoroParallelo::threadDiProva = 1;
    JournalInvoices uno(doc.cartella.get());
    uno.InvoicesCustomers(QString(), QString());
    const QString atteso = Tutto(uno);
    // Makes sure there are several messages to put in order; with none, the comparison would say
    // nothing about them.
    ASSERT_GE(uno.GetMessages().size(), 4) << atteso.toStdString();

    LavoroParallelo::threadDiProva = 4;
    LavoroParallelo::minimoDiProva = 1;
    // A second journal on the same document, so nothing calculated by the first one can be reused
    // from the object.
    JournalInvoices quattro(doc.cartella.get());
    quattro.InvoicesCustomers(QString(), QString());
    EXPECT_EQ(Tutto(quattro), atteso);
}

TEST(JournalInvoicesLocale, the_document_language_gives_the_invoice_locale_without_country)
{
    const QString cartella = QDir(TestEnvironment::TempFolder()).filePath(U("journalinvoices-lang"));
    QDir().mkpath(cartella);
    // The language module is loaded before the document exists, and the check further down expects
    // the document to hand out this same pointer.
    const LangModule *tedesco = contbasetest::CaricaModuloLingua(cartella, U("de_CH"));
    ASSERT_NE(tedesco, nullptr) << "no German module: lrelease missing?";
    {
        DocFatture doc;
        doc.Movimento({{1010, "20240111"}, {1030, "10"}, {1031, "F2"}, {1012, "Desk"},
                       {1350, "1101"}, {1351, "3000"}, {1352, "90.00"}});
        doc.Gruppi(U("CUST"), U("SUPP"));
        doc.app->Ricalcola();
        doc.cartella->GetParametri().SetLocale(QLocale(U("de_CH")));
        ASSERT_EQ(doc.cartella->GetLangModule(), tedesco);
        JournalInvoices journal(doc.cartella.get());
        const RigaList righe = journal.InvoicesCustomers(QString(), QString());
        const int r = journal.FindRow(U("1101"), U("F2"), U("InvoiceDocument"), QString());
        ASSERT_GE(r, 0) << Righe(righe).join(QLatin1Char('\n')).toStdString();
        // The document is set to de_CH, but the invoice carries the language alone, "de".
        EXPECT_EQ(Json(righe.At(r)).value(U("InvoiceDocument")).toObject().value(U("document_info")).toObject()
                      .value(U("locale")).toString(),
                  U("de"));
    }
    LanguageDll::Rilascia();
    QDir(cartella).removeRecursively();
}

// Only rows of type 10 with a key after the colon count as markup. Of the nine rows, the plain
// one, the payment row of type 11 and the repeated Anna row drop out, which leaves six.
TEST_F(JournalInvoicesTest, markup_rows_by_invoice_key_and_sub_key)
{
    auto riga = [](const char *tipo, const char *fattura, const char *descrizione, const char *origine) {
        TipoRiga r;
        r.CampoDatiSetString(1030, U(tipo));
        r.CampoDatiSetString(1031, U(fattura));
        r.CampoDatiSetString(1012, U(descrizione));
        r.CampoDatiSetString(2004, U(origine));
        return r;
    };
    RigaList righe;
    for (const TipoRiga &r : {riga("10", "F1", "plain", "1"), riga("10:gre", "F1", "Regards", "2"),
                              riga("11:adr:fna", "F1", "payment first", "3"), riga("10:adr:fna", "F1", "Anna", "4"),
                              riga("10:adr:fna", "F1", "Anna", "4"), riga("10:adr:cit", "F1", "Bern", "5"),
                              riga("10:par:", "F1", "nameless", "6"), riga("10:par:po", "F1", "P-7", "7"),
                              riga("10:not", "F2", "other invoice", "8")})
        righe.AppendRiga(r, true);
    InvoiceMarkup markup(doc.cartella.get());
    ASSERT_TRUE(markup.Load(righe, QString()));
    EXPECT_EQ(markup.GetItems().size(), 6);
    EXPECT_EQ(markup.Find(U("F1"), U("gre")), QStringList{U("Regards")});
    // Without a sub-key, Find returns the texts of all sub-keys in row order, here first name and
    // town; with "fna" it narrows to one.
    EXPECT_EQ(markup.Find(U("F1"), U("adr")), (QStringList{U("Anna"), U("Bern")}));
    EXPECT_EQ(markup.Find(U("F1"), U("adr"), U("fna")), QStringList{U("Anna")});
    // A row with an empty sub-key, "10:par:", is still found under its key.
    EXPECT_EQ(markup.Find(U("F1"), U("par")), (QStringList{U("nameless"), U("P-7")}));
    EXPECT_TRUE(markup.Find(QString(), U("adr")).isEmpty());
    // Loading again replaces the earlier items: with the filter F2 one item is left, not seven. An
    // empty list of rows makes Load return false.
    ASSERT_TRUE(markup.Load(righe, U("F2")));
    EXPECT_EQ(markup.GetItems().size(), 1);
    EXPECT_FALSE(markup.Load(RigaList(), QString()));
}

TEST(JournalInvoicesText, kinds_numbers_and_json_texts)
{
    EXPECT_EQ(JournalInvoices::RowTypeToText(3), U("InvoiceTotal"));
    EXPECT_TRUE(JournalInvoices::RowTypeToText(7).isEmpty());
    // Only one leading sign is removed, so "..A" keeps its second dot.
    EXPECT_EQ(JournalInvoices::CounterpartyNumber(U(";CC3")), U("CC3"));
    EXPECT_EQ(JournalInvoices::CounterpartyNumber(U("..A")), U(".A"));
    // The text functions must work without a document; the locale then falls back to "en".
    JournalInvoices journal(nullptr);
    // An empty text is a normal case and gives an empty object without a message, while "[1]" is
    // valid JSON but not an object and is reported.
    EXPECT_TRUE(journal.TextToJson(QString()).isEmpty());
    EXPECT_FALSE(journal.HasMessages());
    EXPECT_TRUE(journal.TextToJson(U("[1]")).isEmpty());
    EXPECT_EQ(journal.GetMessages().size(), 1);
    EXPECT_EQ(journal.GetLocale(), U("en"));
    EXPECT_TRUE(JournalInvoices::JsonToText(QJsonObject()).isEmpty());
}

} // namespace
