/*
 * Keeps a shared journal and answers balance, description and row selection queries with empty
 * values, whatever the arguments. The two selection methods report through the vector they are
 * given, the others through their return value.
 */
#include "korapp/contbase/accountingcalc.h"

#include "korapp/contbase/journaltransactions.h"

// In the initialiser the outer name is the member and the inner one the parameter. The shared
// pointer keeps the journal alive as long as this object.
AccountingCalc::AccountingCalc(const QSharedPointer<JournalTransactions> &journal)
    : journal(journal)
{}

void AccountingCalc::selectRows(AccountingCalcParam &, QVector<int> &positions) const
{
    // Positions left from an earlier call are dropped.
    positions.clear();
}

void AccountingCalc::selectVatRows(AccountingCalcParam &, QVector<int> &positions) const
{
    positions.clear();
}

ContCampo AccountingCalc::balance(const AccountingCalcParam &, const QVector<int> &) const
{
    return {};
}

ContCampo AccountingCalc::accountBalance(const AccountingCalcParam &) const
{
    return {};
}

ContCampo AccountingCalc::vatBalance(const AccountingCalcParam &, const QVector<int> &) const
{
    return {};
}

ContCampo AccountingCalc::vatBalance(const AccountingCalcParam &) const
{
    return {};
}

QString AccountingCalc::budgetExchangeDifference(const QString &, const QString &, const QString &) const
{
    return {};
}

QString AccountingCalc::accountDescription(ContBase *, const QString &, const QString &)
{
    return {};
}

QString AccountingCalc::vatDescription(ContBase *, const QString &, const QString &)
{
    return {};
}
