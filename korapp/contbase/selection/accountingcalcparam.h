#pragma once

#include <QString>

#include <functional>

class TipoRiga;

// The question asked of AccountingCalc: the period, the account expression or
// VAT code list, which rows and how an account card is laid out.
class AccountingCalcParam
{
public:
    // originType
    static constexpr int OriginCurrent = 1;
    static constexpr int OriginBudget = 2;
    static constexpr int OriginProjection = 3;

    AccountingCalcParam() = default;

    void setPeriod(const QString &start, const QString &end);

    QString startDate; // yyyymmdd; empty: open
    QString endDate;   // yyyymmdd; empty: open
    QString filter;    // account expression, or VAT code list
    int originType = OriginCurrent;
    QString originFile = QStringLiteral("C");
    QString projectionStart; // first day of the budget part of a projection
    bool addOpening = false;
    bool addTotals = false;
    int sortColumn = 2000; // 0 keeps the journal order
    int bClass = -1;       // 1 to 4; 0 found from the expression; -1 unset
    bool caseSensitive = false;
    // Room each account-card row keeps for the columns its caller adds, so
    // the row is not copied again to grow.
    int campiRiservati = 0;
    // When set, each part of an account card's period rows made side by
    // side asks it once, in the thread that makes the part, for what
    // completes them: called on each row (its place in the card) right
    // after the row is made, and dropped when the part ends.
    std::function<std::function<void(int, TipoRiga &)>()> rowFinisher;
};
