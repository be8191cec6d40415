#pragma once

#include <QString>

#include <functional>

class RigaList;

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
    // When set, called by each part of an account card's period rows that
    // is made side by side once its rows stand, in the thread that made
    // them: the card so far and the part's rows, inizio to fine - 1.
    std::function<void(RigaList &card, int inizio, int fine)> finishRows;
};
