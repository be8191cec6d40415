// The journal of invoices of a double-entry file with VAT saved with the file
// writer and read back, today fixed at 1 May 2024.
//
// Customers group 10: C1 with an opening balance of 300.00 paid by A-1
// (100.00) and A-2 (200.00), invoice F1 of 1 March, 100 x 13.50 with 8 % VAT
// included = 1250.00 + 100.00 = 1350.00, paid 350.00 on 20 March; C2 with
// invoice F2 of 10 April, 216.00. By hand C1's balance is 300.00 - 300.00 +
// 1350.00 - 350.00 = 1000.00.
#include "korapp/invoices/journal/journalinvoices.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/korscript.h"
#include "base/services/posizionecella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/jsoninvoice.h"
#include "system/clock.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/invoices/journal/fileclientiprova.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QScriptValue>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using C = InvoiceColumns;
using journaltest::AmbienteFile;
using journaltest::Campi;

// Lets the tests pass plain literals where the journal and the JSON classes take a QString; the
// bytes are read as UTF-8.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The base fixture has already written, closed, reopened and recalculated the file, so the tests
// see what survived the round trip and not the objects that were saved. This class adds the lookup
// of one invoice.
class JournalInvoicesFile : public fileclientiprova::FileClientiProva
{
protected:
    // The index found in the journal is used on righe, so righe must be the list that this same
    // journal returned. The invoice sits one level down in the JSON of the row, under
    // InvoiceDocument. When no row matches, the result is an empty object, and the caller's
    // comparisons fail instead of At being called with -1.
    QJsonObject Fattura(JournalInvoices &journal, const RigaList &righe, const char *conto, const char *fattura)
    {
        const int r = journal.FindRow(U(conto), U(fattura), U("InvoiceDocument"), QString());
        if (r < 0)
            return QJsonObject();
        return QJsonDocument::fromJson(righe.At(r).CampoDatiGetString(C::CD_JSONDATA).toUtf8())
            .object()
            .value(U("InvoiceDocument"))
            .toObject();
    }

};

// Puts each row into one text of customer, invoice, object type and balance, such as
// C1|F1|InvoiceTotal|1000.00. An empty column leaves its bars in place, so
// C1||Counterparty|1000.00 is a row without an invoice number, and a whole journal can be compared
// and printed as a list.
QStringList Righe(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        testi.append(QStringList{r.CampoDatiGetString(C::CD_REFCOUNTERPARTY), r.CampoDatiGetString(C::CD_REFINVOICE),
                                 r.CampoDatiGetString(C::CD_OBJECTTYPE), r.CampoDatiGetString(C::CD_BALANCECURRENCY)}
                         .join(QLatin1Char('|')));
    }
    return testi;
}

// Comparing the full list fixes the order and number of the rows as well as their amounts. The
// total of F1 is 1350.00 - 350.00 = 1000.00; A-1 has -100.00 and 100.00, which cancel out and
// leave its total empty. The opening balance is likewise cleared by 300.00 and -300.00, so the
// balance of C1 equals the open part of F1.
TEST_F(JournalInvoicesFile, customers_journal_of_the_saved_file)
{
    JournalInvoices journal(cartella);
    const RigaList righe = journal.InvoicesCustomers(QString(), QString());
    EXPECT_EQ(Righe(righe),
              // The payments A-1 and A-2 settle the opening: each with its
              // settlement row, and the opening cancelled by its own.
              (QStringList{U("C1||Counterparty|1000.00"), U("C1|A-1|InvoiceTotal|"),
                           U("C1|A-1|Transaction|-100.00"), U("C1|A-1|Transaction|100.00"),
                           U("C1|A-2|InvoiceTotal|"), U("C1|A-2|Transaction|-200.00"),
                           U("C1|A-2|Transaction|200.00"), U("C1|F1|InvoiceDocument|1350.00"),
                           U("C1|F1|InvoiceLineItem|1350.00"), U("C1|F1|InvoiceTotal|1000.00"),
                           U("C1|F1|Transaction|-350.00"), U("C1|openBalance|Transaction|300.00"),
                           U("C1|openBalance|Transaction|-300.00"),
                           U("C2||Counterparty|216.00"), U("C2|F2|InvoiceDocument|216.00"),
                           U("C2|F2|InvoiceLineItem|216.00"), U("C2|F2|InvoiceTotal|216.00")}))
        << Righe(righe).join(QLatin1Char('\n')).toStdString();
    // The journal of this file has to be built without a single message; each one found is added
    // as a failure of its own, with its text.
    for (const MsgItem &m : journal.GetMessages())
        ADD_FAILURE() << m.testo.toStdString();

    const QJsonObject f1 = Fattura(journal, righe, "C1", "F1");
    const QJsonArray voci = f1.value(U("items")).toArray();
    // The size is asserted before the first element is read, so a missing item stops the test
    // here.
    ASSERT_EQ(voci.size(), 1);
    EXPECT_EQ(voci.at(0).toObject().value(U("quantity")).toString(), U("100"));
    const QJsonObject conto = f1.value(U("billing_info")).toObject();
    EXPECT_EQ(conto.value(U("total_amount_vat_exclusive")).toString(), U("1250.00"));
    EXPECT_EQ(conto.value(U("total_vat_amount")).toString(), U("100.00"));
    EXPECT_EQ(conto.value(U("total_amount_vat_inclusive")).toString(), U("1350.00"));
    const QJsonArray aliquote = conto.value(U("total_vat_rates")).toArray();
    ASSERT_EQ(aliquote.size(), 1);
    // The rate is compared as a number, so 8 and 8.00 both pass.
    EXPECT_EQ(CDecimal(aliquote.at(0).toObject().value(U("vat_rate")).toString()), CDecimal(8));
    const QJsonArray movimenti = f1.value(U("transactions")).toArray();
    ASSERT_EQ(movimenti.size(), 1);
    // Only the payment of 20 March is listed here, with a minus sign because it reduces what the
    // customer owes.
    EXPECT_EQ(movimenti.at(0).toObject().value(U("balance")).toString(), U("-350.00"));
    // The name comes from the address fields of the account row of C1, so this also shows that
    // they reach the invoice after the file is read back.
    EXPECT_EQ(f1.value(U("customer_info")).toObject().value(U("first_name")).toString(), U("Anna"));

    // Only C1's rows with the account filter, though the stored settings filter C2.
    for (const QString &r : Righe(journal.InvoicesCustomers(U("C1"), QString())))
        EXPECT_TRUE(r.startsWith(U("C1|"))) << r.toStdString();
}

// A double-entry file with currencies, basic currency CHF, saved and read
// back: customer C3 keeps its account in EUR and invoice F5 has a line in EUR
// (1 x 100.00) and one posted in USD (2 x 25.00); customer C4's account is in
// francs, invoice F6 of 10.02.
TEST(JournalInvoicesFileDivise, an_invoice_line_in_another_currency_and_the_roundings_by_currency)
{
    CClock::SetFixed(QDate(2024, 5, 1));
    // The guard puts the real clock back even when an assertion leaves the test early; a fixed
    // date would otherwise leak into the tests that run after it.
    const auto orologio = qScopeGuard([] { CClock::Reset(); });
    AmbienteFile amb;
    KorCartella *nuovo = fileclientiprova::NuovoDocumento(amb, TipoFileApp(100, 120, 100));
    ASSERT_NE(nuovo, nullptr);
    ContDoppia *app = AmbienteFile::App(nuovo);
    // Makes sure that this file type does keep amounts in currencies, since the rest of the test
    // would mean nothing without them.
    ASSERT_TRUE(app->datiBaseConta.conMultiDivisa);
    app->datiBaseConta.divisaBase = U("CHF");
    const int conti = ContBase::ID_TAB_CONTI;
    // The rows of a new document are removed first, so that the accounts listed here are the whole
    // table. The same is done below for the exchange rates and the transactions.
    nuovo->GetDataUnit(conti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // The currency of the account decides that of its invoices: C3 is kept in EUR although the
    // basic currency is CHF, and C4 is in CHF for comparison.
    for (const Campi &campi : std::vector<Campi>{
             {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}, {1050, "CHF"}},
             {{1011, "C3"}, {1012, "Customer in euros"}, {1013, "1"}, {1014, "10"}, {1050, "EUR"}},
             {{1011, "C4"}, {1012, "Customer in francs"}, {1013, "1"}, {1014, "10"}, {1050, "CHF"}},
             {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1050, "CHF"}},
             {{1010, "10"}, {1012, "Customers"}},
         })
        AmbienteFile::Aggiungi(nuovo, conti, campi);
    const int cambi = ContBase::ID_TAB_CAMBI;
    nuovo->GetDataUnit(cambi)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // The rates match the amounts posted below: 100.00 EUR at 0.95 are 95.00 CHF, and 50.00 USD at
    // 0.90 are 45.00 CHF.
    for (const Campi &campi : std::vector<Campi>{
             {{1010, "EUR"}, {1018, "CHF"}, {1013, "-1"}, {1014, "0.95"}},
             {{1010, "USD"}, {1018, "CHF"}, {1013, "-1"}, {1014, "0.90"}},
         })
        AmbienteFile::Aggiungi(nuovo, cambi, campi);
    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // The first two rows share the number F5 and the customer C3, so they become two lines of one
    // invoice, the second in a currency that is not the customer's. The quantity of 2 with 50.00
    // USD stands for a unit price of 25.00.
    for (const Campi &campi : std::vector<Campi>{
             {{1010, "20240301"}, {1030, "10"}, {1031, "F5"}, {1012, "Euro line"}, {1035, "1"}, {1350, "C3"},
              {1351, "3000"}, {1370, "EUR"}, {1371, "100.00"}, {1372, "0.95"}, {1373, "-1"}, {1352, "95.00"}},
             {{1010, "20240301"}, {1030, "10"}, {1031, "F5"}, {1012, "Dollar line"}, {1035, "2"}, {1350, "C3"},
              {1351, "3000"}, {1370, "USD"}, {1371, "50.00"}, {1372, "0.90"}, {1373, "-1"}, {1352, "45.00"}},
             {{1010, "20240302"}, {1030, "10"}, {1031, "F6"}, {1012, "Franc line"}, {1350, "C4"}, {1351, "3000"},
              {1370, "CHF"}, {1371, "10.02"}, {1352, "10.02"}},
         }) {
        const int riga = AmbienteFile::Aggiungi(nuovo, movimenti, campi);
        // Each transaction is recalculated right after it is added, using the row index that
        // Aggiungi returned.
        app->RicalcolaMovimento(true, PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
    }
    // Names the group whose accounts count as customers; C3 and C4 both carry 10 in their account
    // rows.
    app->datiBaseConta.parametriClienti.csGruppo = U("10");
    ASSERT_TRUE(amb.Salva(nuovo, U("divise.ac2")));
    // The document is closed before the file is opened again, so the checks below run on what was
    // stored.
    amb.mgr.ChiudiCartella(nuovo, false);
    KorCartella *cartella = amb.Apri(U("divise.ac2"));
    ASSERT_NE(cartella, nullptr);
    // Guards and locals end in reverse order: the journal declared below goes first, then the
    // document is released while amb and its manager still exist, and the clock is reset last.
    const auto rilascia = qScopeGuard([&] { amb.mgr.RilasciaCartella(cartella, false); });
    AmbienteFile::App(cartella)->Ricalcola();

    JournalInvoices journal(cartella);
    const RigaList righe = journal.InvoicesCustomers(QString(), QString());
    QStringList messaggi;
    for (const MsgItem &m : journal.GetMessages())
        messaggi.append(m.testo);
    // Other messages are let through here; what has to hold is that the foreign line is reported
    // exactly once, with its invoice and both currencies.
    EXPECT_EQ(messaggi.filter(U("cannot contain")),
              QStringList{U("The invoice F5 in EUR cannot contain a transaction in USD")})
        << messaggi.join(QLatin1Char('\n')).toStdString();

    // Does the same lookup as the fixture's Fattura, which a plain TEST cannot reach, and also
    // gives an empty object when the row is not found.
    auto fattura = [&](const char *conto, const char *numero) {
        const int r = journal.FindRow(U(conto), U(numero), U("InvoiceDocument"), QString());
        return r < 0 ? QJsonObject()
                     : QJsonDocument::fromJson(righe.At(r).CampoDatiGetString(C::CD_JSONDATA).toUtf8())
                           .object()
                           .value(U("InvoiceDocument"))
                           .toObject();
    };
    const QJsonObject f5 = fattura("C3", "F5");
    // An empty object means that the row was not found, so the failure prints the journal rows
    // that do exist.
    ASSERT_FALSE(f5.isEmpty()) << Righe(righe).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f5.value(U("document_info")).toObject().value(U("currency")).toString(), U("EUR"));
    // No rounding set for euros: none; francs round to five cents unless set.
    EXPECT_EQ(f5.value(U("document_info")).toObject().value(U("rounding_total")).toString(), QString());
    // F6 differs from F5 in its currency, which shows that the rounding follows the invoice's
    // currency and is not one setting for the file.
    EXPECT_EQ(fattura("C4", "F6").value(U("document_info")).toObject().value(U("rounding_total")).toString(),
              U("0.05"));
    const QJsonArray voci = f5.value(U("items")).toArray();
    // Both lines have to be there: the dollar line is reported but not dropped from the invoice.
    ASSERT_EQ(voci.size(), 2);
    const QJsonObject euro = voci.at(0).toObject();
    EXPECT_EQ(euro.value(U("total_amount_vat_inclusive")).toString(), U("100.00"));
    EXPECT_EQ(euro.value(U("unit_price")).toObject().value(U("currency")).toString(), U("EUR"));
    // The line in dollars stays, without amount and price.
    const QJsonObject dollari = voci.at(1).toObject();
    EXPECT_EQ(dollari.value(U("description")).toString(), U("Dollar line"));
    EXPECT_EQ(dollari.value(U("quantity")).toString(), U("2"));
    EXPECT_EQ(dollari.value(U("unit_price")).toObject().value(U("currency")).toString(), U("USD"));
    EXPECT_EQ(dollari.value(U("unit_price")).toObject().value(U("amount_vat_inclusive")).toString(), QString());
    // Compared as a number, so the way in which zero is written does not matter.
    EXPECT_TRUE(CDecimal(dollari.value(U("total_amount_vat_inclusive")).toString()).IsZero())
        << dollari.value(U("total_amount_vat_inclusive")).toString().toStdString();
    // The total counts the euro line alone. Had the dollar line been added, the result would be
    // 150.00 with its own amount or 145.00 with its value in francs.
    EXPECT_EQ(f5.value(U("billing_info")).toObject().value(U("total_amount_vat_inclusive")).toString(), U("100.00"));
}

// An independent JSON parser reads what the journal writes, so an error that Qt's reader and
// writer share would still show. The data goes to Python on standard input, one JSON text per
// line, and the number of F1 invoices found comes back on standard output.
TEST_F(JournalInvoicesFile, every_json_text_is_read_by_python)
{
    // findExecutable gives an empty string when the program is not on the path; the test is then
    // skipped and does not fail.
    const QString python = QStandardPaths::findExecutable(U("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    JournalInvoices journal(cartella);
    // The returned rows are not needed, but the call has to come first, because it fills the
    // journal from which CreateTable makes the table.
    journal.InvoicesCustomers(QString(), QString());
    // The table is made twice on purpose of the checks below: the 21 columns and the count of 2 at
    // the end have to hold after a repeated call, so neither columns nor rows may pile up.
    journal.CreateTable();
    KDTabDati *tabella = journal.CreateTable();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetListaViste().GetVista().Count(), 21);
    QByteArray righe;
    for (int i = 0; i < tabella->GetNumeroRighe(); ++i) {
        QString testo;
        tabella->CampoDatiGet(i, C::CD_JSONDATA, testo);
        // Rows without JSON are left out, since an empty line would make json.loads raise an
        // error.
        if (testo.isEmpty())
            continue;
        // The script splits its input at line ends, so each stored text has to be free of line
        // breaks.
        righe += testo.toUtf8() + '\n';
        const QJsonObject oggetto = QJsonDocument::fromJson(testo.toUtf8()).object();
        // The same invoice is sent a second time after passing through JsonInvoice, now with the
        // invoice as the outermost object. The script accepts both forms: it looks for
        // InvoiceDocument first and otherwise takes an object whose type is invoice.
        if (oggetto.contains(U("InvoiceDocument")))
            righe += JsonInvoice(oggetto.value(U("InvoiceDocument")).toObject()).ToJson(QJsonDocument::Compact).toUtf8() + '\n';
    }
    const char *script = R"(
import json, sys
found = 0
for line in sys.stdin.read().splitlines():
    o = json.loads(line)
    assert isinstance(o, dict), line
    doc = o.get("InvoiceDocument", o if o.get("type") == "invoice" else None)
    if doc and doc["document_info"]["number"] == "F1":
        b = doc["billing_info"]
        assert b["total_amount_vat_exclusive"] == "1250.00", b
        assert b["total_vat_amount"] == "100.00", b
        assert b["total_amount_vat_inclusive"] == "1350.00", b
        assert len(b["total_vat_rates"]) == 1, b
        assert [t["balance"] for t in doc["transactions"]] == ["-350.00"], doc["transactions"]
        assert doc["document_info"]["decimals_amounts"] == 2
        found += 1
print(found)
)";
    QProcess processo;
    processo.start(python, {U("-c"), QString::fromUtf8(script)});
    ASSERT_TRUE(processo.waitForStarted());
    processo.write(righe);
    // The script reads until its input ends; with the channel left open it would go on waiting and
    // the test would run into the 30 seconds allowed below.
    processo.closeWriteChannel();
    ASSERT_TRUE(processo.waitForFinished(30000));
    // A failed assert in the script ends Python with a nonzero code, and its error output, which
    // includes the offending value, becomes the failure text.
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    // F1 is counted once from the table row and once from JsonInvoice. This check also catches a
    // run in which no invoice was recognised, which would end with code 0 and print 0.
    EXPECT_EQ(processo.readAllStandardOutput().trimmed(), QByteArray("2"));
}

TEST_F(JournalInvoicesFile, scripts_read_the_total_of_an_invoice)
{
    // One script serves both engines, so they have to offer the same names and give the same
    // results. It walks the rows by column name, keeps the balance of the total row of F1, and
    // returns the table name, that balance and the type of the suppliers table's name; the last
    // part is string only if the suppliers journal also returns a table.
    const QString script = U("(function() { var t = Korvel.document.invoicesCustomers(); var total = '';"
                             " for (var i = 0; i < t.rowCount; i++) { var r = t.row(i);"
                             " if (r.value('Invoice') == 'F1' && r.value('ObjectType') == 'InvoiceTotal')"
                             " total = r.value('Balance'); }"
                             " return t.name + '|' + total + '|' + typeof Korvel.document.invoicesSuppliers().name; })()");
    KorScript qsEngine;
    auto *qs = new ScriptObjects::Korvel(&qsEngine);
    qs->setDocument(cartella);
    EXPECT_EQ(qsEngine.evaluate(script).toString(), U("JournalCustomers|1000.00|string"));
    // The document belongs to the fixture, which releases it in TearDown, so the script object
    // lets go of it while it is still open. The same is done for the second engine.
    qs->setDocument(nullptr);

    QJSEngine jsEngine;
    auto *js = new JsScripts::JsKorvelObject(&jsEngine);
    js->setDocument(cartella);
    EXPECT_EQ(jsEngine.evaluate(script).toString(), U("JournalCustomers|1000.00|string"));
    // Asks for the suppliers table by itself, because the shared script only looks at the type of
    // its name and not at the name.
    EXPECT_EQ(jsEngine.evaluate(U("Korvel.document.invoicesSuppliers().name")).toString(), U("JournalSuppliers"));
    js->setDocument(nullptr);
}

} // namespace
