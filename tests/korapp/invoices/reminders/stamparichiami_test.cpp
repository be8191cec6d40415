// Reminder printing's data: the reminder rows of new and reprinted
// reminders, the reminder transactions they become, the invoices of a
// customer's reminder and the summary table.
#include "korapp/invoices/reminders/stamparichiami.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "report/documentnode.h"
#include "report/tablecellnode.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/invoices/reminders/nodiprova.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using S = JournalBaseSelection;

class StampaRichiamiDati : public ::testing::Test
{
protected:
    StampaRichiamiDati() { doc.Gruppi(QStringLiteral("CUST"), QStringLiteral("SUPP")); }

    // An invoice total row as the open-invoice table gives it, due a
    // reminder on 1 May 2025.
    static TipoRiga Fattura(const char *conto, const char *numero, const char *tipo = "")
    {
        TipoRiga riga;
        riga.CampoDatiSetString(1031, QLatin1String(numero));
        riga.CampoDatiSetString(1030, QLatin1String(tipo));
        riga.CampoDatiSetString(S::JAccount, QLatin1String(conto));
        riga.CampoDatiSetString(S::JBalanceAccountCurrency, QStringLiteral("10.00"));
        riga.CampoDatiSetString(S::JBalance, QStringLiteral("10.00"));
        // From 1 March to 1 May 2025 there are 61 days, well over the term of 30. No last reminder
        // is set, so such a row comes out at level 1. The tests that use it must set the builder's
        // day to 1 May, or the dates no longer agree.
        riga.CampoDatiSetString(S::JInvoiceDaysPastDue, QStringLiteral("61"));
        riga.CampoDatiSetString(S::JInvoiceDueDate, QStringLiteral("20250301"));
        return riga;
    }
    // A selected reminder row.
    void Riga(const char *conto, const char *numero, bool selezionata = true)
    {
        TipoRiga riga;
        riga.CampoDatiSetString(1010, QStringLiteral("20240501"));
        riga.CampoDatiSetString(1031, QLatin1String(numero));
        riga.CampoDatiSetString(1030, QStringLiteral("16.1"));
        riga.CampoDatiSetString(1012, QStringLiteral("1. reminder"));
        riga.CampoDatiSetString(1350, QLatin1String(conto));
        // The account is stored twice on purpose: column 1350 is the one that reaches the
        // transactions table, while JAccount is a journal field that stays in the record.
        riga.CampoDatiSetString(S::JAccount, QLatin1String(conto));
        riga.CampoDatiSetString(S::JBalance, QStringLiteral("10.00"));
        // Column 903 is the tick of the row. An unticked row has no value there at all, rather
        // than a zero.
        if (selezionata)
            riga.CampoDatiSetString(903, QStringLiteral("1"));
        record.righeRichiami.AppendRiga(riga, true);
    }
    // A customer in 1350 raises its open balance and a customer in 1351 lowers it, so the order of
    // the two accounts decides the sign of the invoice. The amount is passed as text.
    int Movimento(const char *data,
                  const char *fattura,
                  const char *dare,
                  const char *avere,
                  const char *importo)
    {
        return doc.Movimento(
            {{1010, data}, {1031, fattura}, {1350, dare}, {1351, avere}, {1352, importo}});
    }

    fatturetest::DocFatture doc;
    // Builders receive the address of this record, not a copy. The tests rely on it: they change
    // options and rows after building and expect the next call to follow them.
    StampaRichiami_Parametri record;
};

// The first character of the account selects the column: ".100" goes to 1020 as "100", ",7" goes
// to 1021 as "7", and "1100" without a prefix goes to 1350 unchanged. New reminders get their type
// from the calculated level, here 16.1. Reprinted ones keep the type of the row, so 16.2 stays
// 16.2, and a row of type 17 is no reminder and yields nothing.
TEST_F(StampaRichiamiDati, a_reminder_row_carries_its_level_and_the_account_by_its_prefix)
{
    struct Caso
    {
        bool nuovi;
        const char *conto, *tipo;
        const char *atteso; // DocType, empty: no row
        int colonna;
        const char *valore;
    } const casi[] = {
        {true, ".100", "", "16.1", 1020, "100"},
        {true, "1100", "", "16.1", 1350, "1100"},
        {true, ",7", "", "16.1", 1021, "7"},
        {false, "1100", "16.2", "16.2", 1350, "1100"},
        {false, "1100", "17", "", 0, ""},
    };
    for (const Caso &caso : casi) {
        // The record is shared by all the cases. Without clearing, the row of the case before
        // would still be there and the count of one would fail.
        record.righeRichiami.ClearRighe();
        record.creaNuoviMovRichiami = caso.nuovi;
        record.csDataNuoviMovRichiami = QStringLiteral("20250501");
        record.csDataMovRichiamiEsistenti = QStringLiteral("20250415");
        StampaRichiami builder(doc.app, &record);
        builder.SetOggi(QDate(2025, 5, 1));
        builder.CreaRigaRichiamo(Fattura(caso.conto, "F1", caso.tipo));
        if (!*caso.atteso) {
            EXPECT_TRUE(record.righeRichiami.IsEmpty()) << caso.conto << caso.tipo;
            continue;
        }
        ASSERT_EQ(record.righeRichiami.Count(), 1) << caso.conto;
        const TipoRiga &r = record.righeRichiami.At(0);
        EXPECT_EQ(r.CampoDatiGetString(1030), QLatin1String(caso.atteso));
        // The date does not come from the invoice row, which has none in 1010, but from the option
        // that belongs to the mode: one date for new reminders, another for existing ones.
        EXPECT_EQ(r.CampoDatiGetString(1010),
                  caso.nuovi ? QStringLiteral("20250501") : QStringLiteral("20250415"));
        EXPECT_EQ(r.CampoDatiGetString(caso.colonna), QLatin1String(caso.valore)) << caso.conto;
        // A prefixed account must leave 1350 empty, otherwise the same reminder would be booked on
        // two accounts.
        if (caso.colonna != 1350) {
            EXPECT_TRUE(r.CampoDatiGetString(1350).isEmpty()) << caso.conto;
        }
        // Rows are created already ticked, so they are booked unless the user removes the tick.
        EXPECT_EQ(r.CampoDatiGetString(903), QStringLiteral("1"));
    }
}

TEST_F(StampaRichiamiDati, unticked_rows_book_nothing_and_three_rows_make_one_undo_step)
{
    for (int i = 0; i < 120; ++i)
        Movimento("20240110", "X", "1000", "3000", "1.00");
    KDTabDati *movimenti = doc.Tabella(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_EQ(movimenti->GetNumeroRighe(), 120);
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    storia->SetMassimoPassi(20);
    // Taken after the 120 bookings and after the limit is set, so that the comparisons below count
    // only what the builder itself adds to the history.
    const int passi = storia->GetNumeroUndo();
    StampaRichiami builder(doc.app, &record);

    Riga("1100", "F1", false);
    Riga("1101", "F2", false);
    // With no ticked row the call returns false and must leave no trace: no new transaction, and
    // no empty undo step that the user would have to click through.
    EXPECT_FALSE(builder.CreaNuoviMovimentiRichiami());
    EXPECT_EQ(movimenti->GetNumeroRighe(), 120);
    EXPECT_EQ(storia->GetNumeroUndo(), passi);

    record.righeRichiami.ClearRighe();
    Riga("1100", "F1");
    Riga("1101", "F2");
    Riga("1100", "F3");
    record.creaNuoviMovRichiami = false;
    EXPECT_FALSE(builder.CreaNuoviMovimentiRichiami()); // reprinting books nothing
    record.creaNuoviMovRichiami = true;
    ASSERT_TRUE(builder.CreaNuoviMovimentiRichiami());
    ASSERT_EQ(movimenti->GetNumeroRighe(), 123);
    // The new transactions are appended after the 120 existing ones, in the order of the reminder
    // rows. Index 121 is therefore the second row, F2, with account 1101.
    for (int i = 120; i < 123; ++i) {
        EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, i, 1030), QStringLiteral("16.1"));
        // The journal fields and the mark stay in the record.
        EXPECT_TRUE(doc.Campo(ContBase::ID_TAB_MOVIMENTI, i, 903).isEmpty());
        EXPECT_TRUE(doc.Campo(ContBase::ID_TAB_MOVIMENTI, i, S::JAccount).isEmpty());
    }
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 121, 1350), QStringLiteral("1101"));
    // Three rows add a single step, so one undo takes all of them back and leaves the last of the
    // older transactions, at index 119, as it was.
    ASSERT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Payment reminder transactions"));
    storia->Annulla();
    EXPECT_EQ(movimenti->GetNumeroRighe(), 120);
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 119, 1031), QStringLiteral("X"));
}

TEST_F(StampaRichiamiDati, a_customers_reminder_lists_its_invoices_by_date_then_number_as_text)
{
    Movimento("20240301", "9", "1100", "3000", "100.00");
    Movimento("20240301", "10", "1100", "3000", "20.00");
    Movimento("20240201", "8", "1100", "3000", "30.00");
    Movimento("20240305", "7", "1100", "3000", "40.00");
    Movimento("20240301", "11", "1101", "3000", "100.00");
    // The rows are ticked in an order that differs from the expected one, so the sorting must come
    // from the builder. Invoice 8 is first by date; 9 and 10 share 1 March and are compared as
    // text, where "10" comes before "9".
    for (const char *f : {"9", "10", "8"})
        Riga("1100", f);
    Riga("1100", "7", false);
    record.raggruppamentoRichiami = StampaRichiami_Parametri::RaggruppaPerCliente;
    StampaRichiami builder(doc.app, &record);
    // Loads the invoices from the transactions, so it has to follow the bookings above. The
    // options changed later need no second load, as they are applied when the invoices of a
    // reminder are picked.
    builder.CaricaFatture();
    EXPECT_EQ(builder.FattureRichiamo(QStringLiteral("1100")),
              (QStringList{QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("9")}));
    record.includiFattureAperte = true;
    // Invoice 7 has an unticked row and is left out until open invoices are included. Its date of
    // 5 March then puts it at the end.
    EXPECT_EQ(builder.FattureRichiamo(QStringLiteral("1100")).last(), QStringLiteral("7"));
    EXPECT_TRUE(builder.FattureRichiamo(QString()).isEmpty());

    // One reminder, for the customer with selected rows; its total item last.
    record.includiFattureAperte = false;
    const QJsonArray richiami = builder.CreaRichiamiJson();
    ASSERT_EQ(richiami.size(), 1);
    const QJsonArray voci = richiami.at(0).toObject().value(QStringLiteral("items")).toArray();
    // Three ticked invoices and the total: 100.00 + 20.00 + 30.00 = 150.00. The 40.00 of invoice 7
    // is not in it, and customer 1101 gets no reminder because none of its invoices has a row.
    ASSERT_EQ(voci.size(), 4);
    const QJsonObject totale = voci.at(3).toObject();
    EXPECT_EQ(totale.value(QStringLiteral("item_type")).toString(), QStringLiteral("total"));
    EXPECT_EQ(totale.value(QStringLiteral("balance")).toString(), QStringLiteral("150.00"));
    const QJsonObject info =
        richiami.at(0).toObject().value(QStringLiteral("document_info")).toObject();
    EXPECT_EQ(info.value(QStringLiteral("type")).toString(), QStringLiteral("reminder"));
    EXPECT_EQ(info.value(QStringLiteral("decimals_amounts")).toInt(), 2);

    // Per reminder row: one each, dated in ISO form.
    record.raggruppamentoRichiami = StampaRichiami_Parametri::RaggruppaPerFattura;
    const QJsonArray perRiga = builder.CreaRichiamiJson();
    ASSERT_EQ(perRiga.size(), 3);
    EXPECT_EQ(perRiga.at(0)
                  .toObject()
                  .value(QStringLiteral("document_info"))
                  .toObject()
                  .value(QStringLiteral("date"))
                  .toString(),
              QStringLiteral("2024-05-01"));
}

TEST_F(StampaRichiamiDati, amounts_that_cancel_out_leave_an_empty_total_and_no_reminder_warns)
{
    Movimento("20240301", "A", "1100", "3000", "100.00");
    // The accounts are swapped against the booking before, so this one is in the customer's favour
    // and the total is 100.00 - 100.00. A total of zero is given as an empty text, not as "0.00".
    Movimento("20240302", "B", "3000", "1100", "100.00");
    Riga("1100", "A");
    Riga("1100", "B");
    record.raggruppamentoRichiami = StampaRichiami_Parametri::RaggruppaPerCliente;
    StampaRichiami builder(doc.app, &record);
    builder.CaricaFatture();
    const QJsonArray richiami = builder.CreaRichiamiJson();
    ASSERT_EQ(richiami.size(), 1);
    const QJsonArray voci = richiami.at(0).toObject().value(QStringLiteral("items")).toArray();
    ASSERT_FALSE(voci.isEmpty());
    EXPECT_EQ(voci.last().toObject().value(QStringLiteral("balance")).toString(), QString())
        << QJsonDocument(voci).toJson().toStdString();
    EXPECT_FALSE(builder.HasMessaggi());

    record.righeRichiami.ClearRighe();
    // Without rows the result is an empty array and a message for the user. The check before it
    // matters too: a reminder whose total is zero still counts as created and raises no message.
    EXPECT_TRUE(builder.CreaRichiamiJson().isEmpty());
    ASSERT_TRUE(builder.HasMessaggi());
    EXPECT_EQ(builder.GetMessaggi().first().testo, QStringLiteral("No reminder has been created."));
}

TEST_F(StampaRichiamiDati, the_summary_table_spans_its_columns_for_one_or_more_currencies)
{
    QJsonObject cliente{{QStringLiteral("number"), QStringLiteral("1100")},
                        {QStringLiteral("business_name"), QStringLiteral("Customer A")}};
    const auto voce = [](const char *tipo, const char *saldo) {
        return QJsonObject{{QStringLiteral("item_type"), QLatin1String(tipo)},
                           {QStringLiteral("balance"), QLatin1String(saldo)},
                           {QStringLiteral("date"), QStringLiteral("20240301")},
                           {QStringLiteral("number"), QStringLiteral("F1")}};
    };
    // The reminders are written by hand, so the summary is tested without any booking. One invoice
    // has an empty balance and one a negative balance, which covers both special ways of showing
    // an amount.
    const QJsonArray richiami{QJsonObject{{QStringLiteral("customer_info"), cliente},
                                          {QStringLiteral("items"),
                                           QJsonArray{voce("InvoiceTotal", ""),
                                                      voce("InvoiceTotal", "-5.00"),
                                                      voce("total", "-5.00")}}}};
    record.raggruppamentoRichiami = StampaRichiami_Parametri::RaggruppaPerCliente;
    // The spans of the grand total row have to add up to the number of columns: 2 + 1 + 1 + 1 = 5
    // with one currency, 4 + 1 + 1 = 6 with several. Whoever adds a column must widen one of the
    // spans as well.
    struct Caso
    {
        bool multi;
        int colonne;
        QList<int> spans;
    } const casi[] = {{false, 5, {2, 1, 1, 1}}, {true, 6, {4, 1, 1}}};
    for (const Caso &caso : casi) {
        // Set before the builder is made, and a new builder is made for each case, so the result
        // does not depend on when the builder looks at the setting.
        doc.app->datiBaseConta.conMultiDivisa = caso.multi;
        StampaRichiami builder(doc.app, &record);
        Report::DocumentNode documento;
        builder.CreaSommario(&documento, richiami);
        const auto tabelle = nodiprova::FigliConClasse(&documento, QStringLiteral("summary_table"));
        ASSERT_EQ(tabelle.size(), 1u);
        auto *tabella = dynamic_cast<Report::TableNode *>(tabelle.front());
        ASSERT_NE(tabella, nullptr);
        // Columns are counted from zero: index 4 must exist and index 5 must not, which proves
        // exactly five columns, and likewise for six.
        EXPECT_NE(tabella->GetColumn(quint16(caso.colonne - 1)), nullptr);
        EXPECT_EQ(tabella->GetColumn(quint16(caso.colonne)), nullptr);
        const auto totali =
            nodiprova::FigliConClasse(tabella, QStringLiteral("summary_table_grandtotal"));
        ASSERT_EQ(totali.size(), 1u);
        QList<int> spans;
        for (Report::INode *cella : totali.front()->GetChildren())
            spans << cella->GetColumnSpan();
        EXPECT_EQ(spans, caso.spans) << caso.multi;
        const auto m = nodiprova::Marcati(&documento);
        // The key has two blanks because the value between them is empty. The cell nevertheless
        // shows 0.00 and carries the class zero, so an empty balance does not leave a gap in the
        // table.
        EXPECT_EQ(nodiprova::Descrivi(m.value(QStringLiteral("BALANCE  row 0"))),
                  QStringLiteral("0.00 [amount zero detail_row balance amount]"));
        EXPECT_TRUE(m.value(QStringLiteral("BALANCE -5.00 row 1"))
                        ->GetClasses()
                        .contains(QStringLiteral("negative")));
        EXPECT_TRUE(m.contains(QStringLiteral("customer 1100 row 0")));
        // With several currencies the total is the one in base currency. The items above carry
        // only a plain balance, so that total is empty and the key ends in a blank.
        EXPECT_TRUE(m.contains(caso.multi ? QStringLiteral("csGrandTotalBalanceBaseCurrency ")
                                          : QStringLiteral("csGrandTotalBalance -5.00")));
    }
    // Per invoice no summary.
    record.raggruppamentoRichiami = StampaRichiami_Parametri::RaggruppaPerFattura;
    StampaRichiami builder(doc.app, &record);
    Report::DocumentNode vuoto;
    builder.CreaSommario(&vuoto, richiami);
    EXPECT_TRUE(vuoto.GetChildren().isEmpty());
}

} // namespace
