#pragma once

#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// A small double-entry document of the year 2017 for the accounting
// calculations.
namespace accountingcalctest {

// VAT accounting (100.110), basic currency CHF, period 1 January to
// 31 December 2017, VAT account 2200.
//
// Accounts (Description, BClass, Gr; Opening):
//   1000 Cash 1 10; 100.00    1010 Bank 1 10        1100 Customers 1 11
//   2200 VAT due 2 20         3000 Sales 4 30       4000 Expenses 3 40
//   .P1 Project 1 (cost centre 1)                   :A Region A (segment 1)
// Groups: 10 Liquidity and 11 Receivables under 1 Assets (BClass 1),
//   20 Liabilities (2), 30 Revenue (4), 40 Costs (3).
// VAT codes: V8 and V80 sales 8 %, M8 and M80 purchases 8 % (M80 50 %
//   non-deductible).
// Transactions of 2017, each completed and posted as after an edit:
//   20170315 "Cash sale"     1000 / 3000      50.00  cost centre P1
//   20170420 "Bank deposit"  1010 / 1000      30.00
//   20170510 "Invoice 1"     1100 / 3000     108.00  V8
//   20170601 "Region sale"   1010:A / 3000    25.00
//   20170705 "Purchase"      4000 / 1010      54.00  M8
//   20170801 "Invoice 2"     1100 / 3000     216.00  V80
//   20170905 "Purchase 2"    4000 / 1010      27.00  M80
// Account 1000: opening 100.00, debit 50.00, credit 30.00, balance 120.00.
struct Documento : journaltest::DocDoppia
{
    Documento();

    // Everything the calculations read: openings, transactions, segments,
    // cost-centre lines, account and VAT information.
    static JournalTransactionsParam ParametriJournal();
    // The document's shared journal built with ParametriJournal.
    QSharedPointer<JournalTransactions> JournalCondiviso() const;
    // The calculations over that journal.
    AccountingCalc Calc() const;
};

// The JAccount of each position, in order.
QStringList Conti(const AccountingCalc &calc, const QVector<int> &positions);
// The value of the journal column at each position, in order.
QStringList Valori(const AccountingCalc &calc, const QVector<int> &positions, int ncd);

} // namespace accountingcalctest
