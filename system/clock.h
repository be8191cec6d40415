#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "today" and "now" for the value types. Tests fix it to a
// known moment so that defaults taken from today and the two-digit-year
// pivot are reproducible. Set only from the GUI thread (tests, start-up).
class CClock
{
public:
    static QDate Today();
    static QDateTime Now();

    // From now on Today() and Now() answer this moment (local time).
    static void SetFixed(const QDateTime &moment);
    static void SetFixed(const QDate &date);
    // Back to the system clock.
    static void Reset();
    static bool IsFixed();
};
