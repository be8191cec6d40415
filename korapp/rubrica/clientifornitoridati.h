#pragma once

#include "base/table/rigalist.h"

#include <QMap>
#include <QPair>
#include <QString>

class ClientiFornitori_Parametri;
class ContBase;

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

private:
    struct Fattura;
    QList<Fattura> CalcolaFatture() const;

    ContBase *applicazione;
    ClientiFornitori_Parametri *parametri;
};
