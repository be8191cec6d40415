/*
 * Checks the invoices application through a real document that is made anew for each test. The
 * tests write either through the application's SaveInvoice or straight into the invoices table,
 * then read back both the stored JSON and the table columns, which have to agree. A second theme
 * is stored text that does not parse: edits, recalculations and pastes have to leave its bytes
 * alone and leave a message instead. Rows appended directly to the base list set up states that
 * the application would not produce by itself.
 */
#include "korapp/invoices/invoices.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/msgmgr.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/selezionetabella.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "tests/korapp/invoices/jsoninvoicefixtures.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using B = BaseColumns;
using C = FlexColumns;

const TipoFileApp kTipoInvoices(400, 400, TipoFileApp::VERSIONE_CORRENTE);

// A text that does not parse gives an empty object, so later lookups yield empty strings and the
// comparison fails instead of crashing.
QJsonObject Oggetto(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The six items with a number, a customer, a date and a description.
QString Fattura(const QString &numero)
{
    QJsonObject fattura = QJsonDocument::fromJson(jsoninvoicefixtures::SeiVoci()).object();
    // toObject returns a copy, so the changed info has to be inserted into fattura again further
    // down or the number, date and description would be lost.
    QJsonObject info = fattura.value(QStringLiteral("document_info")).toObject();
    info.insert(QStringLiteral("number"), numero);
    info.insert(QStringLiteral("date"), QStringLiteral("2017-01-05"));
    info.insert(QStringLiteral("description"), QStringLiteral("January"));
    fattura.insert(QStringLiteral("document_info"), info);
    fattura.insert(QStringLiteral("customer_info"),
                   QJsonObject{{QStringLiteral("number"), QStringLiteral("C1")},
                               {QStringLiteral("first_name"), QStringLiteral("Anna")},
                               {QStringLiteral("last_name"), QStringLiteral("Rossi")}});
    return QString::fromUtf8(QJsonDocument(fattura).toJson(QJsonDocument::Compact));
}

// A fatal assertion in SetUp keeps the test body from running, so the tests use documento, app and
// fatture without checking them for null.
class InvoicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration comes before the document is made, because the cast below needs a document
        // that carries an Invoices application.
        Invoices::Registra();
        documento =
            strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoInvoices), false);
        ASSERT_NE(documento, nullptr);
        // The cast gives null when the document's application is of another class, which the next
        // assertion turns into a clear failure.
        app = qobject_cast<Invoices *>(documento->GetApplicazione());
        ASSERT_NE(app, nullptr);
        fatture = documento->GetDataUnit(Invoices::ID_TAB_FATTURE);
        ASSERT_NE(fatture, nullptr);
    }

    // The result of CampoDatiGet is ignored, so an empty string can mean an empty cell as well as
    // a read that wrote nothing.
    QString Campo(int riga, int ncd) const
    {
        QString testo;
        fatture->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    QStringList Messaggi() const { return strumenti.Messaggi(); }

    // Supplies the manager that makes the document and the message list read by Messaggi. The
    // pointers below are borrowed from that document, and the fixture deletes none of them.
    korvel::StrumentiProgramma<> strumenti;
    KorCartella *documento = nullptr;
    Invoices *app = nullptr;
    KDTabDati *fatture = nullptr;
};

TEST_F(InvoicesTest, a_new_document_has_contacts_products_and_invoices_opening_on_invoices)
{
    EXPECT_EQ(documento->GetIdTabellaIniziale(), Invoices::ID_TAB_FATTURE);
    ASSERT_NE(app->GetTabContatti(), nullptr);
    ASSERT_NE(app->GetTabProdotti(), nullptr);
    EXPECT_EQ(app->GetTabFatture(), fatture);
    EXPECT_EQ(fatture->GetNcdChiave1(), B::CD_BASE_ROW_ID);
    const Vista &campi = fatture->GetListaViste().GetCampi();
    for (int ncd : QList<int>{B::CD_BASE_ROW_ID,
                              C::CD_INVOICE_DATE,
                              C::CD_JOIN_CONTACT_ID,
                              C::CD_INVOICE_AMOUNT_TOTAL,
                              C::CD_INVOICE_JSON,
                              B::CD_BASE_NOTES})
        EXPECT_TRUE(campi.NcdExist(ncd)) << ncd;
    const Vista &prodotti = app->GetTabProdotti()->GetListaViste().GetCampi();
    for (int ncd : QList<int>{
             C::CD_ITEM_UNIT, C::CD_ITEM_UNIT_PRICE, C::CD_TAX_PERCENTAGE, C::CD_QUANTITY_BALANCE})
        EXPECT_TRUE(prodotti.NcdExist(ncd)) << ncd;
    EXPECT_TRUE(app->GetTabContatti()->GetListaViste().GetCampi().NcdExist(C::CD_NAME_FAMILYNAME));

    // A loaded document without one of its tables does not link.
    documento->RimuoviDataUnitId(Invoices::ID_TAB_PRODOTTI, false);
    // This comes last in the test because the document has lost its products table from here on.
    EXPECT_FALSE(app->CollegaTabelle());
}

// Ids that are not integers are skipped rather than ending the search: 7, x, 3 gives 8, from the
// 7. The order of the rows does not matter either, since the highest id need not be the last, and
// an empty table starts at 1.
TEST_F(InvoicesTest, the_new_id_follows_the_highest_integer_row_id)
{
    struct Caso
    {
        QStringList ids;
        const char *atteso;
    };
    const Caso casi[] = {
        {{}, "1"},
        {{QStringLiteral("1"), QStringLiteral("7")}, "8"},
        {{QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("3")}, "8"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.atteso);
        RigaList &righe = fatture->GetRigaList(RigaList::IdListaBase);
        // Each case starts from an empty list, otherwise the ids of the case before would still
        // count towards the highest.
        righe.ClearRighe();
        for (const QString &id : caso.ids) {
            TipoRiga riga;
            riga.CampoDatiSetString(B::CD_BASE_ROW_ID, id);
            righe.AppendRiga(riga, true);
        }
        EXPECT_EQ(app->GetInvoiceNewId(), QLatin1String(caso.atteso));
    }
    // These two checks rely on the rows that the last case left behind, 7, x and 3: id 3 is at
    // index 2, counted from 0, and id 4 is absent, which gives -1.
    EXPECT_EQ(app->GetInvoiceRow(QStringLiteral("3")), 2);
    EXPECT_EQ(app->GetInvoiceRow(QStringLiteral("4")), -1);
}

TEST_F(InvoicesTest, saving_at_row_minus_one_appends_the_calculated_invoice_as_one_undo_step)
{
    // The count is taken first because a new document may already hold rows; the appended invoice
    // has to land exactly at this index.
    const int prima = fatture->GetNumeroRighe();
    const int riga = app->SaveInvoice(-1, Fattura(QStringLiteral("5")));
    ASSERT_EQ(riga, prima);
    ASSERT_EQ(fatture->GetNumeroRighe(), prima + 1);
    EXPECT_EQ(Campo(riga, B::CD_BASE_ROW_ID), QStringLiteral("5"));
    EXPECT_EQ(Campo(riga, B::CD_BASE_DESCRIPTION), QStringLiteral("January"));
    EXPECT_EQ(Campo(riga, C::CD_JOIN_CONTACT_ID), QStringLiteral("C1"));
    EXPECT_FALSE(Campo(riga, C::CD_JOIN_CONTACT_DESCRIPTION).isEmpty());
    // The JSON carries the date as 2017-01-05, while the column holds it without hyphens.
    EXPECT_EQ(Campo(riga, C::CD_INVOICE_DATE), QStringLiteral("20170105"));
    EXPECT_EQ(Campo(riga, C::CD_INVOICE_AMOUNT_TOTAL), QStringLiteral("704.50"));
    // The totals are read from the stored JSON too, because Fattura supplies no customer total of
    // its own here and the column alone would not show that the calculated text was saved.
    const QJsonObject billing =
        Oggetto(app->GetInvoiceJson(riga)).value(QStringLiteral("billing_info")).toObject();
    EXPECT_EQ(billing.value(QStringLiteral("total_to_pay")).toString(), QStringLiteral("704.50"));
    EXPECT_EQ(billing.value(QStringLiteral("total_vat_amount")).toString(),
              QStringLiteral("26.32"));
    EXPECT_EQ(app->GetInvoiceNewId(), QStringLiteral("6"));

    EXPECT_EQ(documento->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Add invoice"));
    // One undo has to take the whole row away again; if the save were split over several steps,
    // the row count would still be one too high.
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    EXPECT_EQ(fatture->GetNumeroRighe(), prima);
}

// The second save differs from the first in its number and in having no items, so both a copied
// column (5 becomes 9) and a calculated one (704.50 becomes empty) show whether the row was
// refreshed.
TEST_F(InvoicesTest, saving_over_a_row_replaces_its_invoice_and_recalculates_the_columns)
{
    const int riga = app->SaveInvoice(-1, Fattura(QStringLiteral("5")));
    QJsonObject senzaVoci = Oggetto(Fattura(QStringLiteral("9")));
    senzaVoci.remove(QStringLiteral("items"));
    // toJson without a format writes indented text with line breaks, so the check for a line break
    // below proves that the save rewrote the text and did not store it as given.
    EXPECT_EQ(app->SaveInvoice(riga, QString::fromUtf8(QJsonDocument(senzaVoci).toJson())), riga);
    EXPECT_EQ(Campo(riga, B::CD_BASE_ROW_ID), QStringLiteral("9"));
    EXPECT_EQ(Campo(riga, C::CD_INVOICE_AMOUNT_TOTAL), QString());
    // Stored compact.
    EXPECT_FALSE(app->GetInvoiceJson(riga).contains(QLatin1Char('\n')));
    // Undoing the second save restores the first invoice and its total; the row itself stays,
    // since it was added by the earlier step.
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    EXPECT_EQ(Campo(riga, C::CD_INVOICE_AMOUNT_TOTAL), QStringLiteral("704.50"));
}

TEST_F(InvoicesTest, editing_description_or_date_changes_only_that_key_of_the_json)
{
    const int riga = app->SaveInvoice(-1, Fattura(QStringLiteral("5")));
    const QJsonObject prima = Oggetto(app->GetInvoiceJson(riga));

    ASSERT_TRUE(fatture->CampoDatiSet(riga, B::CD_BASE_DESCRIPTION, QStringLiteral("Rent")));
    // The expected object is the earlier JSON with one key replaced, and the whole objects are
    // compared, so a change to any other key, a recalculated total included, fails the test.
    QJsonObject atteso = prima;
    QJsonObject info = atteso.value(QStringLiteral("document_info")).toObject();
    info.insert(QStringLiteral("description"), QStringLiteral("Rent"));
    atteso.insert(QStringLiteral("document_info"), info);
    EXPECT_EQ(Oggetto(app->GetInvoiceJson(riga)), atteso);

    // The date goes in as stored; a later refresh reads that form back.
    ASSERT_TRUE(fatture->CampoDatiSet(riga, C::CD_INVOICE_DATE, QStringLiteral("20170210")));
    EXPECT_EQ(Oggetto(app->GetInvoiceJson(riga))
                  .value(QStringLiteral("document_info"))
                  .toObject()
                  .value(QStringLiteral("date"))
                  .toString(),
              QStringLiteral("20170210"));
    TipoRiga copia;
    // The refresh works on a copy of the row, so the check looks at what it writes into that row
    // without a further change to the table.
    fatture->GetRiga(riga, copia);
    app->RefreshInvoiceRow(copia);
    EXPECT_EQ(copia.CampoDatiGetString(C::CD_INVOICE_DATE), QStringLiteral("20170210"));

    // A row without an invoice gets one from the edit.
    const int vuota = 0;
    // Row 0 of the new document must have no invoice yet, otherwise the edit would change an
    // existing JSON instead of creating one.
    ASSERT_TRUE(app->GetInvoiceJson(vuota).isEmpty());
    ASSERT_TRUE(fatture->CampoDatiSet(vuota, B::CD_BASE_DESCRIPTION, QStringLiteral("New")));
    const QJsonObject nuova = Oggetto(app->GetInvoiceJson(vuota));
    EXPECT_EQ(nuova.value(QStringLiteral("type")).toString(), QStringLiteral("invoice"));
    EXPECT_EQ(nuova.value(QStringLiteral("document_info"))
                  .toObject()
                  .value(QStringLiteral("description")),
              QStringLiteral("New"));
}

// A stored text that does not read is the user's: neither an edit nor a
// recalculation replaces it with an error object or an empty invoice.
TEST_F(InvoicesTest, a_broken_stored_invoice_keeps_its_bytes_and_refuses_info_edits)
{
    const QString rotta = QStringLiteral("{\"document_info\":{\"number\":\"4\"},");
    TipoRiga riga;
    riga.CampoDatiSetString(B::CD_BASE_ROW_ID, QStringLiteral("4"));
    riga.CampoDatiSetString(B::CD_BASE_DESCRIPTION, QStringLiteral("Old"));
    // The total is set by hand and has no counterpart in the broken text, so a recalculation that
    // emptied or replaced it would be noticed.
    riga.CampoDatiSetString(C::CD_INVOICE_AMOUNT_TOTAL, QStringLiteral("10.00"));
    riga.CampoDatiSetString(C::CD_INVOICE_JSON, rotta);
    // Appending to the base list puts the text in place without CampoDatiSet, whose refusal is
    // what the loop below examines.
    fatture->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    const int n = fatture->GetNumeroRighe() - 1;

    // These are the columns whose value also lives in the JSON. The value 20170301 suits a text
    // column as well as the date, so the refusal comes from the broken invoice and not from the
    // format of the date.
    for (int ncd : QList<int>{B::CD_BASE_ROW_ID, B::CD_BASE_DESCRIPTION, C::CD_INVOICE_DATE}) {
        SCOPED_TRACE(ncd);
        // The list is emptied before each edit so that the size of 1 below counts the message of
        // this edit alone.
        strumenti.msgMgr.ClearList(documento, false);
        EXPECT_FALSE(fatture->CampoDatiSet(n, ncd, QStringLiteral("20170301")));
        EXPECT_EQ(app->GetInvoiceJson(n), rotta);
        ASSERT_EQ(Messaggi().size(), 1);
        EXPECT_TRUE(Messaggi().first().contains(QStringLiteral("line 1")))
            << Messaggi().first().toStdString();
    }
    EXPECT_EQ(Campo(n, B::CD_BASE_DESCRIPTION), QStringLiteral("Old"));

    app->Ricalcola();
    EXPECT_EQ(app->GetInvoiceJson(n), rotta);
    EXPECT_EQ(Campo(n, C::CD_INVOICE_AMOUNT_TOTAL), QStringLiteral("10.00"));
    TipoRiga copia;
    fatture->GetRiga(n, copia);
    EXPECT_FALSE(app->RefreshInvoiceRow(copia));

    // Other columns stay editable, and a calculation reports the error itself.
    EXPECT_TRUE(fatture->CampoDatiSet(n, B::CD_BASE_NOTES, QStringLiteral("check")));
    EXPECT_EQ(Oggetto(app->CalculateInvoiceJson(rotta)).value(QStringLiteral("error")),
              QStringLiteral("json_parse_error"));
}

// A paste keeps the refusal whatever its size: from 5,000 rows a paste
// stores its cells without the row hooks and recalculates once.
TEST_F(InvoicesTest, a_paste_of_any_size_keeps_a_broken_invoice_as_it_was)
{
    const QString rotta = QStringLiteral("{\"document_info\":{\"number\":\"6\"},");
    TipoRiga riga;
    riga.CampoDatiSetString(B::CD_BASE_ROW_ID, QStringLiteral("6"));
    riga.CampoDatiSetString(B::CD_BASE_DESCRIPTION, QStringLiteral("Old"));
    riga.CampoDatiSetString(C::CD_INVOICE_JSON, rotta);
    fatture->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    const int n = fatture->GetNumeroRighe() - 1;
    KorTableModel modello(fatture);
    int colonna = -1;
    // The paste needs the position of the column in the model, which is not its field number, so
    // the columns are searched; -1 remains if the description is not shown.
    for (int c = 0; c < modello.columnCount(); ++c) {
        if (modello.GetColonna(c).GetNrCampoDati() == B::CD_BASE_DESCRIPTION)
            colonna = c;
    }
    ASSERT_GE(colonna, 0);
    // One row takes the ordinary path and 5,000 rows reach the size from which the paste works
    // without row hooks.
    for (const int righe : {1, 5000}) {
        SCOPED_TRACE(righe);
        QStringList testo;
        for (int i = 0; i < righe; ++i)
            testo << QStringLiteral("Pasted %1").arg(i);
        QMimeData dati;
        dati.setText(testo.join(QLatin1Char('\n')));
        QModelIndex fine;
        // The paste starts at the broken row, so Pasted 0 is aimed at it and has to be dropped,
        // while Pasted 1 goes to the row below. Only the larger pass has a second text, hence the
        // check of row n + 1 after the loop.
        modello.IncollaMimeData(&dati, modello.index(n, colonna), SelezioneTabella(), false, fine);
        EXPECT_EQ(Campo(n, B::CD_BASE_DESCRIPTION), QStringLiteral("Old"));
        EXPECT_EQ(app->GetInvoiceJson(n), rotta);
    }
    // The rows after it took the pasted texts.
    EXPECT_EQ(Campo(n + 1, B::CD_BASE_DESCRIPTION), QStringLiteral("Pasted 1"));
}

// Writing a text that does not read, or editing another column of such a
// row, leaves one message at the row with the reason.
TEST_F(InvoicesTest, a_broken_invoice_text_is_reported_at_its_row_after_each_edit)
{
    const QString rotta = QStringLiteral("{\"document_info\":{\"number\":\"5\"},");
    TipoRiga riga;
    riga.CampoDatiSetString(B::CD_BASE_ROW_ID, QStringLiteral("5"));
    fatture->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    const int n = fatture->GetNumeroRighe() - 1;

    // The order matters: the first edit stores the broken text, and the second changes the notes
    // of the row that by then contains it.
    const struct
    {
        int ncd;
        QString valore;
    } modifiche[] = {
        {C::CD_INVOICE_JSON, rotta},
        {B::CD_BASE_NOTES, QStringLiteral("check")},
    };
    for (const auto &modifica : modifiche) {
        SCOPED_TRACE(modifica.ncd);
        strumenti.msgMgr.ClearList(documento, false);
        // Unlike an edit of the description, both writes are accepted; the message reports the
        // state of the text and does not mean that the value was refused.
        EXPECT_TRUE(fatture->CampoDatiSet(n, modifica.ncd, modifica.valore));
        EXPECT_EQ(app->GetInvoiceJson(n), rotta);
        ASSERT_EQ(Messaggi().size(), 1);
        EXPECT_TRUE(Messaggi().first().contains(QStringLiteral("line 1")))
            << Messaggi().first().toStdString();
    }
}

} // namespace
