// The invoices application as a user meets it: made from the new-file
// dialog, typed into, an invoice saved by a script, saved and read back.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/storiaundo.h"
#include "base/services/programshortcuts.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/invoices/invoices.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/ui/korapp/companions/companionwindowstestsupport.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/invoices/invoicesbasewindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using B = BaseColumns;
using C = FlexColumns;
using companiontest::ProgrammaCompanion;

// The six items over two rates, three codes and two categories, for the
// typed contact.
const char *const kSalva = R"(
Korvel.document.saveInvoice(-1, JSON.stringify({
  document_info: {number: Korvel.document.getInvoiceNewId(), date: "2017-03-15",
                  description: "March", decimals_amounts: 2},
  customer_info: {number: "C1", first_name: "Anna", last_name: "Rossi"},
  items: [
    {number: "1", quantity: "20", unit_price: {amount_vat_exclusive: "5.25", vat_code: "V0"}, categories: ["A"]},
    {number: "2", quantity: "4", unit_price: {amount_vat_exclusive: "20.60", vat_rate: "8.00", vat_code: "V8"}, categories: ["A", "B"]},
    {number: "3", quantity: "15", unit_price: {amount_vat_exclusive: "6.95", vat_rate: "2.50"}},
    {number: "4", quantity: "6.33", unit_price: {amount_vat_inclusive: "5.00", vat_code: "V0-E"}},
    {number: "5", quantity: "1.5", unit_price: {amount_vat_inclusive: "108.00", vat_rate: "8.00", vat_code: "V8"}},
    {number: "6", quantity: "1000", unit_price: {amount_vat_inclusive: "0.21", vat_rate: "2.50"}, categories: ["B"]}
  ]}))
)";

// The keys of the stored invoice, read by Python's json module.
QString LettoDaPython(const QString &json, const char *espressione)
{
    // The Python expression takes the place of %1 in the one-line program, and the JSON goes in
    // through standard input, so its quotes need no escaping on the command line.
    const korvel::EsitoProcesso esito = korvel::Esegui(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json,sys; d=json.loads(sys.stdin.read()); print(%1)")
             .arg(QLatin1String(espressione))},
        json.toUtf8());
    // Error output is appended to the result, so a Python traceback shows up in the failed
    // comparison instead of an empty string. Trimming drops the newline that print adds.
    return esito.uscita.trimmed() + esito.errori.trimmed();
}

// One document goes through all the steps in order, and each step rests on the one before: the
// contact typed first is named by the script, the row the script returns is used for every later
// check, and the undo steps at the end run back over the edit and the script.
TEST(InvoicesWindow, a_new_document_takes_typed_data_a_scripted_invoice_and_survives_saving)
{
    ProgrammaCompanion programma;
    auto *finestra =
        qobject_cast<InvoicesBaseWindow *>(programma.NuovoDaMenu(QStringLiteral("Invoices")));
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(programma.guida.Rimasti(), 0);
    KorCartella *documento = finestra->GetCartella();
    ASSERT_NE(finestra->GetInvoices(), nullptr);

    TabDatiView *contatti = ProgrammaCompanion::Pagina(finestra, Invoices::ID_TAB_CONTATTI);
    ASSERT_NE(contatti, nullptr);
    // The id C1 has to be in the contacts table before the script runs, because the invoice names
    // its customer by that number and the invoice row is later expected to show Rossi.
    ProgrammaCompanion::Digita(contatti, 0, B::CD_BASE_ROW_ID, QStringLiteral("C1"));
    ProgrammaCompanion::Digita(contatti, 0, C::CD_NAME_FIRSTNAME, QStringLiteral("Anna"));
    ProgrammaCompanion::Digita(contatti, 0, C::CD_NAME_FAMILYNAME, QStringLiteral("Rossi"));
    EXPECT_EQ(ProgrammaCompanion::Cella(contatti, 0, C::CD_NAME_FAMILYNAME),
              QStringLiteral("Rossi"));
    TabDatiView *prodotti = ProgrammaCompanion::Pagina(finestra, Invoices::ID_TAB_PRODOTTI);
    ASSERT_NE(prodotti, nullptr);
    ProgrammaCompanion::Digita(prodotti, 0, B::CD_BASE_ROW_ID, QStringLiteral("P1"));
    ProgrammaCompanion::Digita(prodotti, 0, C::CD_ITEM_UNIT_PRICE, QStringLiteral("5.25"));
    ProgrammaCompanion::Digita(prodotti, 1, B::CD_BASE_ROW_ID, QStringLiteral("P2"));
    ProgrammaCompanion::Digita(prodotti, 1, C::CD_ITEM_UNIT_PRICE, QStringLiteral("20.60"));
    EXPECT_EQ(ProgrammaCompanion::Cella(prodotti, 1, B::CD_BASE_ROW_ID), QStringLiteral("P2"));
    // Reads the stored list and not the view, to show that the typed price reached the document
    // with its text intact, trailing zero included.
    EXPECT_EQ(documento->GetDataUnit(Invoices::ID_TAB_PRODOTTI)
                  ->GetRigaList(RigaList::IdListaBase)
                  .At(1)
                  .CampoDatiGetString(C::CD_ITEM_UNIT_PRICE),
              QStringLiteral("20.60"));

    // The invoice saved through the document's script object.
    QJSEngine engine;
    auto *korvel = new JsScripts::JsKorvelObject(&engine);
    // The script reaches the document through Korvel.document, so the document is set before the
    // evaluation.
    korvel->setDocument(documento);
    const QJSValue riga = engine.evaluate(QString::fromUtf8(kSalva));
    // Detached right after the evaluation and ahead of the assertion below, which leaves the test
    // on failure and would otherwise skip this line.
    korvel->setDocument(nullptr);
    // A script exception comes back as an error value and is not thrown in C++, so it has to be
    // tested before the result is read as a number.
    ASSERT_FALSE(riga.isError()) << riga.toString().toStdString();
    // The value of the script is that of its last expression, here what saveInvoice returned: the
    // row of the new invoice.
    const int r = riga.toInt();
    TabDatiView *fatture = ProgrammaCompanion::Pagina(finestra, Invoices::ID_TAB_FATTURE);
    ASSERT_NE(fatture, nullptr);
    // The new invoice has to be the last row. The undo check at the end relies on this, since
    // taking the row away must leave exactly r rows.
    ASSERT_EQ(r, fatture->GetTabDati()->GetNumeroRighe() - 1);
    // The number came from getInvoiceNewId, which gives 1 in a document that has no invoices yet.
    EXPECT_EQ(ProgrammaCompanion::Cella(fatture, r, B::CD_BASE_ROW_ID), QStringLiteral("1"));
    EXPECT_EQ(ProgrammaCompanion::Cella(fatture, r, C::CD_JOIN_CONTACT_ID), QStringLiteral("C1"));
    EXPECT_TRUE(ProgrammaCompanion::Cella(fatture, r, C::CD_JOIN_CONTACT_DESCRIPTION)
                    .contains(QStringLiteral("Rossi")));
    EXPECT_FALSE(ProgrammaCompanion::Cella(fatture, r, C::CD_INVOICE_DATE).isEmpty());
    // The lines with VAT come to 105.00, 88.992, 106.85625, 31.65, 162.00 and 210.00. Their sum is
    // 704.49825, which gives 704.50 at two decimals.
    EXPECT_EQ(ProgrammaCompanion::Cella(fatture, r, C::CD_INVOICE_AMOUNT_TOTAL),
              QStringLiteral("704.50"));
    // The whole script call counts as a single undo step, and this text names the step on top.
    EXPECT_EQ(documento->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Add invoice"));

    // Saved with the file writer and read back.
    const QString percorso = programma.Percorso(QStringLiteral("fatture.ac2"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));
    // The file is read into a second document beside the one still open in the window, so the
    // checks below see what was written and not what is in memory.
    KorCartella *letto =
        programma.strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(letto, nullptr);
    auto *app = qobject_cast<Invoices *>(letto->GetApplicazione());
    ASSERT_NE(app, nullptr);
    // The same row number is used in the document read back, so the file has to keep the order of
    // the rows.
    const QString salvata = app->GetInvoiceJson(r);
    EXPECT_EQ(LettoDaPython(salvata, "d['billing_info']['total_to_pay']"),
              QStringLiteral("704.50"));
    // VAT is 6.592 on item 2, 2.60625 on item 3, 12.00 contained in the 162.00 of item 5 and about
    // 5.122 contained in the 210.00 of item 6: 26.32 in all.
    EXPECT_EQ(LettoDaPython(salvata, "d['billing_info']['total_vat_amount']"),
              QStringLiteral("26.32"));
    // Only 8.00 and 2.50 are counted. Items 1 and 4 carry a code but no rate and add no entry
    // here.
    EXPECT_EQ(LettoDaPython(salvata, "len(d['billing_info']['total_vat_rates'])"),
              QStringLiteral("2"));
    // Neither letto nor app may be used after this. The JSON text in salvata is a separate string
    // and stays valid.
    programma.strumenti.mgr.RilasciaCartella(letto, false);

    // Description typed: only that key of the JSON changes.
    const QJsonObject prima = QJsonDocument::fromJson(salvata.toUtf8()).object();
    fatture = ProgrammaCompanion::Pagina(finestra, Invoices::ID_TAB_FATTURE);
    ProgrammaCompanion::Digita(fatture, r, B::CD_BASE_DESCRIPTION, QStringLiteral("Spring"));
    QJsonObject atteso = prima;
    // toObject returns a copy, so the changed document_info has to be inserted back into atteso,
    // or the expected object would still say March.
    QJsonObject info = atteso.value(QStringLiteral("document_info")).toObject();
    info.insert(QStringLiteral("description"), QStringLiteral("Spring"));
    atteso.insert(QStringLiteral("document_info"), info);
    // Comparing parsed objects ignores spacing and key order. As the expected side comes from the
    // file read back, this also shows that the file and the open document held the same invoice.
    EXPECT_EQ(QJsonDocument::fromJson(finestra->GetInvoices()->GetInvoiceJson(r).toUtf8()).object(),
              atteso);

    // Ctrl+Z takes back the edit, then the added invoice.
    KorTableView *vista = fatture->GetTableView();
    // The keys go to the table view itself, and the pending events are processed before the cell
    // is read.
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(ProgrammaCompanion::Cella(fatture, r, B::CD_BASE_DESCRIPTION),
              QStringLiteral("March"));
    // The first undo took back the typed description alone, so the step below it is on top again.
    EXPECT_EQ(documento->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Add invoice"));
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // There were r + 1 rows with the invoice, and the second undo leaves r.
    EXPECT_EQ(fatture->GetTabDati()->GetNumeroRighe(), r);
}

TEST(InvoicesWindow, a_typed_invoice_text_that_does_not_read_keeps_its_bytes_through_recalculation)
{
    ProgrammaCompanion programma;
    auto *finestra =
        qobject_cast<InvoicesBaseWindow *>(programma.NuovoDaMenu(QStringLiteral("Invoices")));
    ASSERT_NE(finestra, nullptr);
    TabDatiView *fatture = ProgrammaCompanion::Pagina(finestra, Invoices::ID_TAB_FATTURE);
    ASSERT_NE(fatture, nullptr);
    // The description goes in before the broken text, because once the invoice cannot be read a
    // typed description is refused, as the end of the test shows.
    ProgrammaCompanion::Digita(fatture, 0, B::CD_BASE_DESCRIPTION, QStringLiteral("Draft"));
    // Two closing braces are missing, so this is not valid JSON although it starts like an
    // invoice.
    const QString rotta = QStringLiteral("{\"document_info\":{\"number\":\"3\"");
    ProgrammaCompanion::Digita(fatture, 0, C::CD_INVOICE_JSON, rotta);
    ASSERT_EQ(finestra->GetInvoices()->GetInvoiceJson(0), rotta);

    // The window's recalculation, by its shortcut typed in the table; the
    // action counts as reached only when the keys triggered it.
    QAction *ricalcola = nullptr;
    // The action is found by its shortcut and not by its text. Actions without a shortcut are
    // skipped first, so that an empty key sequence cannot match them.
    for (QAction *azione : finestra->findChildren<QAction *>()) {
        if (!azione->shortcut().isEmpty()
            && azione->shortcut() == shortcutKeySequence(ShortcutRecheck))
            ricalcola = azione;
    }
    ASSERT_NE(ricalcola, nullptr);
    QSignalSpy scatti(ricalcola, &QAction::triggered);
    // Qt gives a window's shortcuts only to the active window, so the window is activated and the
    // table focused before the keys are sent.
    QApplication::setActiveWindow(finestra->window());
    fatture->GetTableView()->setFocus();
    QTest::keySequence(fatture->GetTableView(), shortcutKeySequence(ShortcutRecheck));
    QCoreApplication::processEvents();
    // Without this the next check could pass for the wrong reason: text that no recalculation ever
    // touched would be unchanged too.
    ASSERT_EQ(scatti.count(), 1);
    EXPECT_EQ(finestra->GetInvoices()->GetInvoiceJson(0), rotta);
    EXPECT_EQ(ProgrammaCompanion::Cella(fatture, 0, B::CD_BASE_DESCRIPTION),
              QStringLiteral("Draft"));

    // The description typed again is refused, with the reason at the row.
    ProgrammaCompanion::Digita(fatture, 0, B::CD_BASE_DESCRIPTION, QStringLiteral("Final"));
    EXPECT_EQ(ProgrammaCompanion::Cella(fatture, 0, B::CD_BASE_DESCRIPTION),
              QStringLiteral("Draft"));
    // The refusal must leave both sides alone: the cell still says Draft, and the stored text is
    // the same to the last character.
    EXPECT_EQ(finestra->GetInvoices()->GetInvoiceJson(0), rotta);
    // The messages are joined into one text, so the reason is found in whichever of them it
    // stands.
    EXPECT_TRUE(
        programma.Messaggi().join(QLatin1Char('\n')).contains(QStringLiteral("cannot be read")))
        << programma.Messaggi().join(QLatin1Char('\n')).toStdString();
}

} // namespace
