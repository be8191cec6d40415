// The payment reminder letters: the level of an invoice, the reminder
// transaction it gets, and the letters and summary written from a small
// table of customer invoices.
#include "korapp/invoices/reminders/richiami_report.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "report/documentnode.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/invoices/reminders/nodiprova.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedclock.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using S = JournalBaseSelection;

// Follows Richiami_Report from one invoice row to the printed letter: LivelloRichiamo works out
// the level, PreparaRegistrazioneRichiamo collects a transaction in the report, and
// AggiungiRegistrazioniRichiami writes the collected ones to the movements table. CreaRiepilogo
// and CreaLettere read a whole table and fill a node tree, which the tests search by marker, class
// and text. Invoice rows are made from the strings of Fattura. Collected transactions stay in the
// report between calls, so a test compares counts or builds a new report. Results depend on the
// day, hence the fixed clock or reference date.
struct Fattura
{
    // Balance, days past due, last reminder level, its date as yyyymmdd and the status, as column
    // text. Values are given by position, and an empty string means nothing recorded.
    const char *saldo, *giorni, *ultimo, *dataUltimo, *stato;
};

TipoRiga RigaFattura(const Fattura &f, const char *conto = "1100", const char *numero = "F1")
{
    TipoRiga riga;
    // Invoice rows carry an _L2_ group, the account total in Lettere an _L1_ group and the
    // customer header none.
    riga.CampoDatiSetString(S::JGroup, QStringLiteral("_L2_x"));
    riga.CampoDatiSetString(S::JAccount, QLatin1String(conto));
    // The invoice number; the tests recognise a reminder transaction by the same column 1031.
    riga.CampoDatiSetString(1031, QLatin1String(numero));
    riga.CampoDatiSetString(S::JBalanceAccountCurrency, QLatin1String(f.saldo));
    riga.CampoDatiSetString(S::JInvoiceDaysPastDue, QLatin1String(f.giorni));
    riga.CampoDatiSetString(S::JInvoiceLastReminder, QLatin1String(f.ultimo));
    riga.CampoDatiSetString(S::JInvoiceLastReminderDate, QLatin1String(f.dataUltimo));
    riga.CampoDatiSetString(S::JInvoiceStatus, QLatin1String(f.stato));
    return riga;
}

class RichiamiReport : public ::testing::Test
{
protected:
    RichiamiReport()
    {
        doc.Gruppi(QStringLiteral("CUST"), QStringLiteral("SUPP"));
        // The interval must be exceeded, not just reached: a reminder of 1 April allows the next
        // level on 2 May, 31 days later, and not on 1 May.
        clienti.csSecondoTermineRichiamoInGiorni = 30;
        clienti.csTerzoTermineRichiamoInGiorni = 30;
    }
    fatturetest::DocFatture doc;
    Clienti_Parametri clienti;
    Richiami_Parametri richiami;
    // Declared last because it takes the addresses of the members above. It is built before the
    // constructor body sets the groups and the intervals, so those values reach it only through
    // the pointers.
    Richiami_Report report{doc.app, &clienti, &richiami};
};

TEST_F(RichiamiReport, levels_and_which_invoices_get_a_reminder_transaction)
{
    // Reference 1 May 2024; D = 1 April 2024.
    struct Caso
    {
        const char *nome;
        Fattura f;
        const char *oggi;
        // 0 stands for no reminder, also for an unreadable date. Level 3 is the top: last 3 stays
        // 3 once the interval has passed. Paid, credit and not overdue invoices give back their
        // last level, 1, instead of moving on to 2.
        int livello;
        // A level alone is not enough: with a balance of 0.00 or -3.00, or no days past due, level
        // 1 gets no transaction.
        bool registrazione;
    } const casi[] = {
        {"never reminded", {"10.00", "5", "", "", ""}, "20240501", 1, true},
        {"last 3, interval passed", {"10.00", "90", "3", "20240301", ""}, "20240501", 3, true},
        {"last 2 on D, D+30", {"10.00", "90", "2", "20240401", ""}, "20240501", 0, false},
        {"last 2 on D, D+31", {"10.00", "90", "2", "20240401", ""}, "20240502", 3, true},
        {"last 1 on D, D+31", {"10.00", "90", "1", "20240401", ""}, "20240502", 2, true},
        {"opening balance", {"10.00", "90", "", "", "openBalance"}, "20240501", 0, false},
        {"paid, last 1", {"0.00", "90", "1", "20240101", ""}, "20240501", 1, false},
        {"credit, last 1", {"-3.00", "90", "1", "20240101", ""}, "20240501", 1, false},
        {"not overdue, last 1", {"10.00", "0", "1", "20240101", ""}, "20240501", 1, false},
        {"bad reminder date", {"10.00", "90", "1", "2024xx01", ""}, "20240501", 0, false},
    };
    for (const Caso &caso : casi) {
        // The intervals are counted up to this day, so it is set before the level is asked.
        report.GetDati().GetGiornale().SetDataRiferimento(QLatin1String(caso.oggi));
        const TipoRiga riga = RigaFattura(caso.f);
        const int livello = report.LivelloRichiamo(riga);
        EXPECT_EQ(livello, caso.livello) << caso.nome;
        // The report is shared by the cases and keeps what it collected, so the difference is
        // checked and not the total.
        const int prima = report.GetRegistrazioni().Count();
        report.PreparaRegistrazioneRichiamo(riga, livello);
        EXPECT_EQ(report.GetRegistrazioni().Count() - prima, caso.registrazione ? 1 : 0)
            << caso.nome;
    }
}

TEST_F(RichiamiReport, a_reminder_transaction_names_the_level_and_puts_the_account_by_its_prefix)
{
    struct Caso
    {
        // A leading sign chooses the column and is dropped from the stored value: ;P3 puts P3 in
        // 1022, .P1 puts P1 in 1020 and ,P2 puts P2 in 1021. Without a sign the account goes to
        // 1350.
        const char *conto;
        int colonna;
        const char *valore;
        // The transaction takes this date but does not leave the period: 1 March 2025 becomes 31
        // December 2024.
        QDate oggi;
        const char *data;
    } const casi[] = {
        {"1100", 1350, "1100", QDate(2024, 6, 30), "20240630"},
        {";P3", 1022, "P3", QDate(2024, 6, 30), "20240630"},
        {".P1", 1020, "P1", QDate(2024, 6, 30), "20240630"},
        {",P2", 1021, "P2", QDate(2024, 6, 30), "20240630"},
        // After the accounting period (it ends on 31 December 2024).
        {"1100", 1350, "1100", QDate(2025, 3, 1), "20241231"},
    };
    for (const Caso &caso : casi) {
        FixedClockScope oggi(caso.oggi);
        // Built after the clock is fixed and anew for each case, so it starts with no transactions
        // and row 0 belongs to this case.
        Richiami_Report nuovo(doc.app, &clienti, &richiami);
        // Level 2 is passed in directly and shows in 16.2 and in the text 2. Richiamo; the last
        // level in the row, 1, does not.
        nuovo.PreparaRegistrazioneRichiamo(
            RigaFattura({"10.00", "5", "1", "20200101", ""}, caso.conto), 2);
        ASSERT_EQ(nuovo.GetRegistrazioni().Count(), 1) << caso.conto;
        const TipoRiga &r = nuovo.GetRegistrazioni().At(0);
        EXPECT_EQ(r.CampoDatiGetString(caso.colonna), QLatin1String(caso.valore)) << caso.conto;
        // The account may stand in only one of the four columns.
        for (int altra : {1020, 1021, 1022, 1350})
            if (altra != caso.colonna) {
                EXPECT_TRUE(r.CampoDatiGetString(altra).isEmpty()) << caso.conto << " " << altra;
            }
        EXPECT_EQ(r.CampoDatiGetString(1010), QLatin1String(caso.data));
        EXPECT_EQ(r.CampoDatiGetString(1030), QStringLiteral("16.2"));
        EXPECT_EQ(r.CampoDatiGetString(1012), QStringLiteral("2. Richiamo"));
        EXPECT_EQ(r.CampoDatiGetString(1031), QStringLiteral("F1"));
    }
}

TEST_F(RichiamiReport, appended_transactions_make_one_undo_step_with_their_own_text)
{
    // One transaction is there from the start, so two reminders bring the table to 3 rows and
    // undoing them brings it back to 1.
    doc.Movimento(
        {{1010, "20240301"}, {1031, "F1"}, {1350, "1100"}, {1351, "3000"}, {1352, "10.00"}});
    // The history needs room for a further step, or the count could not rise by one.
    doc.cartella->GetStoriaUndo()->SetMassimoPassi(20);
    // The setup may already have left steps, so the checks below are relative to this count.
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    FixedClockScope oggi(QDate(2024, 5, 1));
    report.PreparaRegistrazioneRichiamo(RigaFattura({"10.00", "5", "", "", ""}), 1);
    report.PreparaRegistrazioneRichiamo(RigaFattura({"10.00", "5", "", "", ""}, "1101", "F2"), 1);
    KDTabDati *movimenti = doc.Tabella(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_TRUE(report.AggiungiRegistrazioniRichiami());
    ASSERT_EQ(movimenti->GetNumeroRighe(), 3);
    // Rows count from zero: row 2 is the second reminder, so the order of preparation is kept.
    EXPECT_EQ(doc.Campo(ContBase::ID_TAB_MOVIMENTI, 2, 1350), QStringLiteral("1101"));
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    // Both rows share one step, so a single Annulla removes them together.
    ASSERT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Payment reminder transactions"));
    storia->Annulla();
    EXPECT_EQ(movimenti->GetNumeroRighe(), 1);
    EXPECT_EQ(storia->GetNumeroUndo(), passi);
}

// A source table of one customer: F1 reminded, F2 without amounts, F3 a
// credit and the account total; with testaFinale a header as the last row.
class Lettere : public RichiamiReport
{
protected:
    // Builds a fixed order of rows: 0 header, 1 F1, 2 F2, 3 F3, 4 account total, 5 the optional
    // header. The markers looked up in the tests contain these row numbers, so a row inserted here
    // would shift them.
    void Riempi(const Fattura &prima, bool testaFinale = false)
    {
        RigaList &righe = tabella.GetRigaList(RigaList::IdListaBase);
        // Lets a test refill the table in a loop without piling up rows.
        righe.ClearRighe();
        TipoRiga testa;
        testa.CampoDatiSetString(S::JAccount, QStringLiteral("1100"));
        testa.CampoDatiSetString(1012, QStringLiteral("Customer A"));
        righe.AppendRiga(testa, true);
        TipoRiga f1 = RigaFattura(prima);
        f1.CampoDatiSetString(1010, QStringLiteral("20240301"));
        // Fixed amounts, matching the balance of 10.00 that the tests pass in prima.
        f1.CampoDatiSetString(S::JDebitAmountAccountCurrency, QStringLiteral("10.00"));
        f1.CampoDatiSetString(S::JBalance, QStringLiteral("10.00"));
        righe.AppendRiga(f1, true);
        // No balance and no amounts: the summary still shows this invoice, the letters skip it.
        TipoRiga f2 = RigaFattura({"", "5", "", "", "paidInvoice"}, "1100", "F2");
        righe.AppendRiga(f2, true);
        TipoRiga f3 = RigaFattura({"-5.00", "0", "", "", "manual"}, "1100", "F3");
        f3.CampoDatiSetString(S::JCreditAmountAccountCurrency, QStringLiteral("5.00"));
        f3.CampoDatiSetString(S::JBalance, QStringLiteral("-5.00"));
        righe.AppendRiga(f3, true);
        TipoRiga totale;
        totale.CampoDatiSetString(S::JGroup, QStringLiteral("_L1_1100"));
        totale.CampoDatiSetString(S::JAccount, QStringLiteral("1100"));
        totale.CampoDatiSetString(1012, QStringLiteral("Total Customer A"));
        // Fixed text for 10.00 - 5.00; it does not follow the rows above if they change.
        totale.CampoDatiSetString(S::JBalance, QStringLiteral("5.00"));
        righe.AppendRiga(totale, true);
        if (!testaFinale)
            return;
        // A customer with no invoices, so that a header ends the table.
        TipoRiga ultima;
        ultima.CampoDatiSetString(S::JAccount, QStringLiteral("1101"));
        ultima.CampoDatiSetString(1012, QStringLiteral("Customer B"));
        righe.AppendRiga(ultima, true);
    }
    KDTabDati tabella{doc.cartella.get(), 998};
};

TEST_F(Lettere, one_letter_with_its_amounts_statuses_and_texts_and_a_summary_without_total)
{
    FixedClockScope oggi(QDate(2024, 5, 1));
    Riempi({"10.00", "5", "", "", ""});
    Report::DocumentNode documento;
    // Summary and letters go into one document. Their markers differ, "detail row 1" against "row
    // 1", so one map serves both.
    report.CreaRiepilogo(&documento, &tabella);
    report.CreaLettere(&documento, &tabella);
    const auto m = nodiprova::Marcati(&documento);
    using nodiprova::Descrivi;

    // Summary: the customer, three invoices, the customer's total, no "total" row.
    EXPECT_TRUE(m.contains(QStringLiteral("customer row 0")));
    // 5 days past due and never reminded gives level 1. The status text ends in a blank and
    // Descrivi adds another, hence two before the bracket.
    EXPECT_EQ(Descrivi(m.value(QStringLiteral("detail row 1 CD_MOV_JOURNALCALC_INVOICE_STATUS"))),
              QStringLiteral("1. Richiamo  [description]"));
    EXPECT_EQ(Descrivi(m.value(QStringLiteral("detail row 2 CD_MOV_JOURNALCALC_INVOICE_STATUS"))),
              QStringLiteral("Pagato [description]"));
    // The status "manual" is shown as it stands, while paidInvoice above turns into Pagato.
    EXPECT_EQ(Descrivi(m.value(QStringLiteral("detail row 3 CD_MOV_JOURNALCALC_INVOICE_STATUS"))),
              QStringLiteral("manual [description]"));
    EXPECT_TRUE(m.contains(QStringLiteral("partial_total row 4 CD_MOV_JOURNALCALC_BALANCE")));
    EXPECT_FALSE(m.contains(QStringLiteral("customer row 5")));
    // "partial_total row 4" does not start with this text, so the customer's own total passes.
    for (const QString &chiave : m.keys())
        EXPECT_FALSE(chiave.startsWith(QStringLiteral("total row"))) << chiave.toStdString();

    // The letter: F2 has no amounts and is left out; empty amounts show
    // text 8 as "zero", a credit is "negative".
    EXPECT_TRUE(m.contains(QStringLiteral("reminder_address row 0")));
    EXPECT_FALSE(m.contains(QStringLiteral("row 2 CD_MOV_DOC_INVOICE")));
    // F1 has a debit and no credit, so its credit cell is an empty amount.
    EXPECT_EQ(Descrivi(m.value(QStringLiteral("row 1 CD_MOV_JOURNALCALC_AMOUNT_CREDIT_CURRENCY"))),
              QStringLiteral("0.00 [amount zero]"));
    EXPECT_TRUE(m.value(QStringLiteral("row 3 CD_MOV_JOURNALCALC_BALANCE_CURRENCY"))
                    ->GetClasses()
                    .contains(QStringLiteral("negative")));
    EXPECT_EQ(m.value(QStringLiteral("row 1 CD_MOV_JOURNALCALC_INVOICE_STATUS"))->GetText(),
              QStringLiteral("1. Richiamo "));
    // The invoice reminded now gets its transaction, the others none.
    ASSERT_EQ(report.GetRegistrazioni().Count(), 1);
    // Summary and letters both went over F1, yet only one transaction was collected.
    EXPECT_EQ(report.GetRegistrazioni().At(0).CampoDatiGetString(1031), QStringLiteral("F1"));

    // Text 8 emptied: empty amounts show nothing.
    richiami.ccTesti.SetValore(Richiami_Parametri::TestoImportoZero, QString());
    // A new tree, since CreaLettere adds to the document it is given. The report finds the emptied
    // text through its pointer to richiami; the class "zero" stays even without text.
    Report::DocumentNode senzaZero;
    report.CreaLettere(&senzaZero, &tabella);
    EXPECT_EQ(
        Descrivi(nodiprova::Marcati(&senzaZero)
                     .value(QStringLiteral("row 1 CD_MOV_JOURNALCALC_AMOUNT_CREDIT_CURRENCY"))),
        QStringLiteral(" [amount zero]"));
}

TEST_F(Lettere, a_header_as_the_last_row_starts_no_letter_and_closes_the_summary)
{
    FixedClockScope oggi(QDate(2024, 5, 1));
    Riempi({"10.00", "5", "", "", ""}, true);
    Report::DocumentNode documento;
    report.CreaRiepilogo(&documento, &tabella);
    report.CreaLettere(&documento, &tabella);
    const auto m = nodiprova::Marcati(&documento);
    EXPECT_TRUE(m.contains(QStringLiteral("reminder_address row 0")));
    EXPECT_FALSE(m.contains(QStringLiteral("reminder_address row 5")));
    EXPECT_FALSE(m.contains(QStringLiteral("customer row 5")));
    // The closing header row carries the overall total. In the test above, where the account total
    // ends the table, there is none.
    EXPECT_TRUE(m.contains(QStringLiteral("total row 5 CD_MOV_JOURNALCALC_BALANCE")));
    // The summary and one letter leave a single page break among the direct children of the
    // document.
    EXPECT_EQ(nodiprova::FigliConClasse(&documento, QStringLiteral("pagebreakbefore")).size(), 1u);
}

TEST_F(Lettere, rows_before_any_account_header_are_skipped)
{
    FixedClockScope oggi(QDate(2024, 5, 1));
    Riempi({"10.00", "5", "", "", ""});
    RigaList &righe = tabella.GetRigaList(RigaList::IdListaBase);
    // Takes away the header and leaves F1, F2, F3 and the total. F1 is overdue, yet without a
    // customer header before it there is neither a letter nor a transaction.
    righe.RemoveAt(0);
    Report::DocumentNode documento;
    report.CreaLettere(&documento, &tabella);
    EXPECT_TRUE(documento.GetChildren().isEmpty());
    EXPECT_TRUE(report.GetRegistrazioni().IsEmpty());
}

TEST_F(Lettere, the_highest_level_of_a_letter_chooses_its_title_and_body)
{
    FixedClockScope oggi(QDate(2024, 5, 1));
    struct Caso
    {
        Fattura f;
        // Index of the title in ccTesti, with the body at the next index: 1 for level 1, 3 for
        // level 2, 5 for level 3. Last level 1 of 1 January moves on to 2 and gives title 3; last
        // 2 and last 3 both give 5. With nothing overdue the first title is still used.
        int titolo;
    } const casi[] = {
        {{"10.00", "0", "", "", ""}, 1},
        {{"10.00", "5", "", "", ""}, 1},
        {{"10.00", "90", "1", "20240101", ""}, 3},
        {{"10.00", "90", "2", "20240101", ""}, 5},
        {{"10.00", "90", "3", "20240101", ""}, 5},
    };
    for (const Caso &caso : casi) {
        Riempi(caso.f);
        Report::DocumentNode documento;
        report.CreaLettere(&documento, &tabella);
        QStringList testi;
        std::vector<Report::INode *> nodi;
        // Nodi lists the nodes in document order, on which the search for the body after the title
        // relies.
        nodiprova::Nodi(&documento, nodi);
        for (Report::INode *n : nodi)
            if (n->GetClasses().contains(QStringLiteral("title")))
                testi << n->GetText();
        // Compared as a list, so a second title in the letter would fail too.
        EXPECT_EQ(testi, QStringList{richiami.ccTesti.GetValore(caso.titolo)}) << caso.f.ultimo;
        // The body follows its title.
        EXPECT_TRUE(nodiprova::Marcati(&documento).size() > 0);
        bool corpo = false;
        // Looks through the later nodes and not just the next one, as others may stand between
        // title and body. The condition adds to i because size() - 1 would wrap around on an empty
        // vector.
        for (size_t i = 0; i + 1 < nodi.size(); ++i)
            if (nodi[i]->GetClasses().contains(QStringLiteral("title")))
                for (size_t j = i + 1; j < nodi.size(); ++j)
                    corpo =
                        corpo || nodi[j]->GetText() == richiami.ccTesti.GetValore(caso.titolo + 1);
        EXPECT_TRUE(corpo) << caso.f.ultimo;
    }
}

} // namespace
