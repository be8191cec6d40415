#pragma once

#include "base/table/rigalist.h"

#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class ClientiFornitori_Parametri;
class ContBase;
class JournalTransactions;
class KDTabDati;

// Customer or supplier data of an accounting document for one settings record
// (the customers', the suppliers' or a temporary one). Built for one command
// and dropped afterwards; every call reads the document's journal anew.
//
// The invoices are the journal rows of the transactions and openings whose
// account belongs to the record's csGruppo (an account id or a group) and that
// carry an invoice number (DocInvoice). One invoice is one account and number:
// its issue date is the first row's date, its balance the sum of the rows'
// amounts; it is open while that balance is not zero.
class ClientiFornitoriDati
{
public:
    // Neither is owned; both may be null, which gives no invoices.
    ClientiFornitoriDati(ContBase *applicazione, ClientiFornitori_Parametri *parametri);

    // Every invoice of the side, paid ones too: key account + invoice (no
    // separator), value (issue date, balance; empty when paid).
    QMap<QString, QPair<QString, QString>> MappaFattureAperte() const;
    // One total row per open invoice, ordered by account then invoice:
    // JAccount, DocInvoice, JAccountDescription, the first Description,
    // JAccountCurrency, JDate and JInvoiceIssueDate (the issue date), the sums
    // of JAmount, JDebitAmount, JCreditAmount and JAmountAccountCurrency, with
    // JBalance and JBalanceAccountCurrency the balances, and
    // JInvoiceRowCustomerSupplier the side (1 customers, 2 suppliers).
    RigaList ListaTotaliFatture() const;

    // The side's journal rows of transactions and openings (operations 1, 3
    // and 21), each with its side (JInvoiceRowCustomerSupplier), issue and due
    // date, payment date, status ("paidInvoice" once the invoice's balance is
    // zero), days past due and due period. With filtriSingoli the record's
    // single account and single invoice filters apply (exact match).
    RigaList SelezionaRighe(bool filtriSingoli);
    // The rows of the invoice card of the record's single account and invoice:
    // the journal rows grouped by invoice, the total rows without DocInvoice.
    RigaList RigheSchedaFattura();

    // The document's invoices table (162) filled with one list and returned;
    // null without application, record or transactions table.
    KDTabDati *TabellaFattureAperte(bool filtriSingoli, bool soloScadute);
    KDTabDati *TabellaDettaglioFatture();
    KDTabDati *TabellaFattureApertePerScadenza();
    // The invoice totals of every account sorted by invoice, then the table's
    // former last row.
    void RimuoviRaggruppamentoConti(KDTabDati *tabella);

    // The grouping level of a total row ("_L<n>_..." in JGroup), else -1.
    static int LivelloTotale(const TipoRiga &riga);

private:
    struct Fattura;
    QList<Fattura> CalcolaFatture() const;
    // The journal of the side's invoices: transactions and openings with account
    // information, cost centres on lines of their own, no previous year's accounts.
    QSharedPointer<JournalTransactions> JournalFatture() const;

    RigaList
    Raggruppa(const RigaList &righe, const QMap<int, QStringList> &chiavi, const QList<int> &campi);
    KDTabDati *TabellaVuota(int caption);
    void RiempiTabellaPerConto(KDTabDati *tabella, const RigaList &righe, bool soloTotali);
    void RiempiTabellaPerScadenza(KDTabDati *tabella, const RigaList &righe, bool soloTotali);
    void Concludi(KDTabDati *tabella);
    // A new table of the groups' total rows, by account or by due period.
    KDTabDati *TabellaTotali(int caption, const RigaList &gruppi, bool perScadenza);

    ContBase *applicazione;
    ClientiFornitori_Parametri *parametri;
    QSharedPointer<JournalTransactions> journal;
};
