// The statement and invoice data of the customer print jobs on the saved
// double-entry file of the customer invoice tests, today fixed at 1 May 2024.
#include "korapp/invoices/printing/stampaestratti.h"
#include "korapp/invoices/printing/stampafatture.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "system/clock.h"
#include "tests/korapp/invoices/journal/fileclientiprova.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;

// Runs the statement job and the invoice job on the fixture's cartella and compares the JSON they
// build, reduced to short strings, and the messages they collect. A test fills a parameter record,
// passes its address to the job, calls Prepara and then reads CreaJson, SelezionaFatture or
// GetMessaggi. The job goes on using that record, so a test can change it and ask the same job
// again; the record has to outlive the job. StampeClientiAltri runs the same checks with two more
// customers in the file.
class StampeClientiDati : public fileclientiprova::FileClientiProva
{
protected:
    // "customer: number balance, ..." per statement, with the total last.
    static QStringList Estratti(const QJsonArray &estratti)
    {
        QStringList testi;
        for (const QJsonValue &e : estratti) {
            QStringList voci;
            // toString gives an empty string for a value that is absent or not text, and the
            // separating blanks stay: a total without number reads "total  216.00" with two
            // blanks, and an item without balance ends in a blank.
            for (const QJsonValue &v : e[QStringLiteral("items")].toArray())
                voci << v[QStringLiteral("item_type")].toString() + QLatin1Char(' ')
                            + v[QStringLiteral("number")].toString() + QLatin1Char(' ')
                            + v[QStringLiteral("balance")].toString();
            testi << e[QStringLiteral("customer_info")][QStringLiteral("number")].toString()
                         + QStringLiteral(": ") + voci.join(QStringLiteral(", "));
        }
        return testi;
    }
    static QStringList Testi(const QList<MsgItem> &messaggi)
    {
        // Keeps the texts in their order, so a comparison with an empty list also proves that no
        // message was given.
        QStringList testi;
        for (const MsgItem &m : messaggi)
            testi << m.testo;
        return testi;
    }

};

TEST_F(StampeClientiDati, statements_list_the_open_invoices_with_their_total)
{
    StampaEstratti_Parametri record;
    StampaEstratti dati(cartella, &record);
    // ASSERT ends the test on a null result, before the JSON is read.
    ASSERT_NE(dati.Prepara(), nullptr);
    const QJsonArray estratti = dati.CreaJson();
    // A-1 and A-2 are listed although they carry no balance text, so the total of C1 equals the
    // 1000.00 of F1.
    EXPECT_EQ(Estratti(estratti),
              (QStringList{QStringLiteral("C1: InvoiceTotal A-1 , InvoiceTotal A-2 , InvoiceTotal F1 1000.00, total  1000.00"),
                           QStringLiteral("C2: InvoiceTotal F2 216.00, total  216.00")}));
    EXPECT_EQ(Testi(dati.GetMessaggi()), QStringList());
    // No statement date is set in the record yet, and the date stays empty instead of falling back
    // to today.
    EXPECT_EQ(estratti[0][QStringLiteral("document_info")][QStringLiteral("date")].toString(), QString());
    EXPECT_EQ(estratti[0][QStringLiteral("document_info")][QStringLiteral("decimals_amounts")].toInt(), 2);

    // The same job is prepared again after its record changed: 20240430 comes out as 2024-04-30
    // and the filter leaves C2 alone.
    record.csDataEstratto = QStringLiteral("20240430");
    record.filtraSingoloCliente = true;
    record.csSingoloCliente = QStringLiteral("C2");
    dati.Prepara();
    const QJsonArray c2 = dati.CreaJson();
    ASSERT_EQ(c2.size(), 1);
    EXPECT_EQ(c2[0][QStringLiteral("document_info")][QStringLiteral("date")].toString(), QStringLiteral("2024-04-30"));
}

TEST_F(StampeClientiDati, overdue_only_lists_invoices_past_the_minimum_days_and_checks_no_balance)
{
    // F1 is due on 31 March.
    struct Caso
    {
        QDate oggi;
        // Minimum days past due, as text. With "10", 10 April is 10 days after the due date and F1
        // is listed; 9 April is 9 days after and it is not. An empty text still asks for at least
        // one day: 9 April lists F1, the due date itself does not.
        const char *giorni;
        bool f1;
    } const casi[] = {
        {QDate(2024, 4, 10), "10", true},
        {QDate(2024, 4, 9), "10", false},
        {QDate(2024, 4, 9), "", true},
        {QDate(2024, 3, 31), "", false},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.oggi.toString().toStdString() + " " + caso.giorni);
        // Set before the job is built, so the job works on this day and not on the fixture's.
        CClock::SetFixed(caso.oggi);
        StampaEstratti_Parametri record;
        record.includiSoloFattureScadute = true;
        record.csGiorniFattureScadute = QLatin1String(caso.giorni);
        StampaEstratti dati(cartella, &record);
        dati.Prepara();
        EXPECT_EQ(dati.SelezionaFatture(QStringLiteral("C1")).contains(QStringLiteral("F1")), caso.f1);
        // Run for its messages: a statement cut down to overdue invoices need not add up to the
        // customer's balance, so no text may speak of a different one.
        dati.CreaJson();
        for (const QString &t : Testi(dati.GetMessaggi()))
            EXPECT_FALSE(t.contains(QLatin1String("different"))) << t.toStdString();
    }
    // Without open-only the overdue option has no effect.
    StampaEstratti_Parametri tutte;
    // The clock still stands at 31 March 2024, the day of the last case, while the date selection
    // test places F2 on or after 1 April. F2 being listed shows that the overdue filter is not
    // applied.
    tutte.includiSoloFattureAperte = false;
    tutte.includiSoloFattureScadute = true;
    StampaEstratti dati(cartella, &tutte);
    dati.Prepara();
    EXPECT_EQ(dati.SelezionaFatture(QStringLiteral("C2")), QStringList{QStringLiteral("F2")});
}

TEST_F(StampeClientiDati, statements_below_the_minimum_balance_are_left_out)
{
    struct Caso
    {
        // Minimum balance as text, against totals of 1000.00 for C1 and 216.00 for C2: "100" keeps
        // both, "500" drops C2, "2000" drops both. Empty, zero and negative minimums drop neither.
        const char *minimo;
        // True in the last case only. Neither total is zero, so there it is the minimum that
        // empties the list.
        bool zero;
        QStringList clienti;
    } const casi[] = {
        {"", false, {"C1", "C2"}},
        {"0", false, {"C1", "C2"}},
        {"100", false, {"C1", "C2"}},
        {"500", false, {"C1"}},
        {"-500", false, {"C1", "C2"}},
        {"2000", true, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.minimo);
        StampaEstratti_Parametri record;
        record.escludiSaldiInferiori = true;
        record.escludiSaldiZero = caso.zero;
        record.csImportoMinimoSaldo = QLatin1String(caso.minimo);
        StampaEstratti dati(cartella, &record);
        dati.Prepara();
        QStringList clienti;
        for (const QJsonValue &e : dati.CreaJson())
            clienti << e[QStringLiteral("customer_info")][QStringLiteral("number")].toString();
        EXPECT_EQ(clienti, caso.clienti);
    }
}

// With C3 (opening 500.00, F3 100.00) and C4 (F4 100.00 paid 600.00).
class StampeClientiAltri : public StampeClientiDati
{
protected:
    // A call from a constructor of the base would not reach this override; it takes effect only
    // when asked after construction.
    bool AltriClienti() const override { return true; }
};

TEST_F(StampeClientiAltri, the_balance_check_adds_an_opening_balance_not_printed)
{
    StampaEstratti_Parametri record;
    record.filtraSingoloCliente = true;
    record.csSingoloCliente = QStringLiteral("C3");
    StampaEstratti dati(cartella, &record);
    dati.Prepara();
    // C3 owes 500.00 + 100.00 = 600.00 while the statement totals 100.00. No message is expected,
    // because the check counts the unprinted opening balance too.
    EXPECT_EQ(Estratti(dati.CreaJson()), QStringList{QStringLiteral("C3: InvoiceTotal F3 100.00, total  100.00")});
    EXPECT_EQ(Testi(dati.GetMessaggi()), QStringList());

    // Now the opening balance is an item of its own, without a number, and the total rises to
    // 600.00. Adding it a second time in the check would bring up a message.
    record.includiAperture = true;
    dati.Prepara();
    EXPECT_EQ(Estratti(dati.CreaJson()),
              QStringList{QStringLiteral("C3: opening  500.00, InvoiceTotal F3 100.00, total  600.00")});
    EXPECT_EQ(Testi(dati.GetMessaggi()), QStringList());
}

TEST_F(StampeClientiAltri, a_credit_balance_is_below_a_positive_minimum)
{
    struct Caso
    {
        // C4 stands at 100.00 - 600.00 = -500.00, and the sign counts: that is below 100, so no
        // statement, but above -1000, so printed. An empty minimum excludes nothing.
        const char *minimo;
        bool stampato;
    } const casi[] = {{"100", false}, {"-1000", true}, {"", true}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.minimo);
        StampaEstratti_Parametri record;
        record.includiSoloFattureAperte = false;
        record.escludiSaldiInferiori = true;
        record.csImportoMinimoSaldo = QLatin1String(caso.minimo);
        record.filtraSingoloCliente = true;
        record.csSingoloCliente = QStringLiteral("C4");
        StampaEstratti dati(cartella, &record);
        dati.Prepara();
        const QJsonArray estratti = dati.CreaJson();
        EXPECT_EQ(estratti.size(), caso.stampato ? 1 : 0) << Estratti(estratti).join('\n').toStdString();
    }
}

TEST_F(StampeClientiDati, invoices_are_selected_by_number_date_or_printed_state)
{
    struct Caso
    {
        // 0 selects by number, 1 by date and 3 the invoices not yet printed. 2 gives nothing, even
        // with numbers and dates filled in.
        int tipo;
        // Duplicates are kept: F1,F2,F1 gives three documents in that order. An empty entry is
        // skipped without a message, while the unknown F99 gives one and F1 is still made.
        const char *numeri;
        // Dates as yyyymmdd. An empty start leaves the range open: up to 20240331 gives F1. With
        // both ends empty nothing is selected, rather than everything.
        const char *da;
        const char *a;
        QStringList attesi;
        QStringList messaggi;
    } const casi[] = {
        {0, "F1,F2,F1", "", "", {"F1", "F2", "F1"}, {}},
        {0, "F1,F99", "", "", {"F1"},
         {"Invoice F99 not created. Please check if the accounts belong to the customers' group."}},
        {0, "F1,,F2", "", "", {"F1", "F2"}, {}},
        {1, "", "", "", {}, {}},
        {1, "", "", "20240331", {"F1"}, {}},
        {1, "", "20240401", "20241231", {"F2"}, {}},
        {2, "F1", "20240101", "20241231", {}, {}},
        {3, "", "", "", {"F1", "F2"}, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(std::to_string(caso.tipo) + " " + caso.numeri + " " + caso.da + "-" + caso.a);
        StampaFatture_Parametri record;
        record.tipoSelezione = caso.tipo;
        record.csNumeriFatture = QLatin1String(caso.numeri);
        record.csFromDate = QLatin1String(caso.da);
        record.csToDate = QLatin1String(caso.a);
        StampaFatture dati(cartella, &record);
        dati.Prepara();
        QStringList numeri;
        for (const QJsonValue &f : dati.CreaJson())
            numeri << f[QStringLiteral("document_info")][QStringLiteral("number")].toString();
        EXPECT_EQ(numeri, caso.attesi);
        EXPECT_EQ(Testi(dati.GetMessaggi()), caso.messaggi);
    }
}

TEST_F(StampeClientiDati, printed_invoices_leave_the_unprinted_selection)
{
    StampaFatture_Parametri record;
    record.tipoSelezione = StampaFatture_Parametri::SelezioneNonStampate;
    StampaFatture dati(cartella, &record);
    dati.Prepara();
    // Without "update printed" nothing is marked.
    EXPECT_FALSE(dati.AggiornaStampato({QStringLiteral("F1")}));
    // The job sees the changed option through the record. An empty list still returns false, as
    // there is nothing to mark.
    record.aggiornaColonnaStampato = true;
    EXPECT_FALSE(dati.AggiornaStampato({}));
    EXPECT_TRUE(dati.AggiornaStampato({QStringLiteral("F1")}));
    // Prepared again after the marking, so that the selection works on the new state: F1 is gone
    // and F2 remains.
    dati.Prepara();
    QStringList numeri;
    for (const QJsonValue &f : dati.CreaJson())
        numeri << f[QStringLiteral("document_info")][QStringLiteral("number")].toString();
    EXPECT_EQ(numeri, QStringList{QStringLiteral("F2")});
    // A printed invoice is still printed when asked for by number.
    record.tipoSelezione = StampaFatture_Parametri::SelezioneNumeri;
    // No new Prepara here: CreaJson takes the selection type and the numbers from the record when
    // it is called.
    record.csNumeriFatture = QStringLiteral("F1");
    EXPECT_EQ(dati.CreaJson().size(), 1);
}

} // namespace
