/*
 * Answers the card, opening row and interest queries with default-constructed results, whatever
 * the arguments: empty row lists, a default row, empty strings.
 */
#include "korapp/contbase/accountingcalc.h"

#include "base/table/tiporiga.h"
#include "korapp/contbase/journaltransactions.h"

RigaList AccountingCalc::accountCard(const AccountingCalcParam &, const QVector<int> &) const
{
    // The empty braces build the list by value, so the result belongs to the caller and shares
    // nothing with the journal.
    return {};
}

RigaList AccountingCalc::accountCard(const AccountingCalcParam &) const
{
    return {};
}

RigaList AccountingCalc::vatAccountCard(const AccountingCalcParam &) const
{
    return {};
}

QString AccountingCalc::interest(const AccountingCalcParam &, const QVector<int> &, const QString &) const
{
    return {};
}

QString AccountingCalc::interest(const AccountingCalcParam &, const QString &) const
{
    return {};
}

RigaList AccountingCalc::vatCard(const AccountingCalcParam &, const QVector<int> &) const
{
    return {};
}

TipoRiga AccountingCalc::openingRow(bool, const AccountingCalcParam &, const TipoRiga &, const QString &) const
{
    return {};
}

QString AccountingCalc::originPrefix(int, const LangModule *)
{
    return {};
}
