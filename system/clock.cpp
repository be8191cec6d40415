/*
 * Answers the current date and time from one shared override while it holds a valid moment,
 * otherwise from the system clock.
 */
#include "system/clock.h"

namespace {
QDateTime g_fixed; // invalid: follow the system clock
}

QDate CClock::Today()
{
    return Now().date();
}

QDateTime CClock::Now()
{
    if (g_fixed.isValid())
        return g_fixed;
    return QDateTime::currentDateTime();
}

void CClock::SetFixed(const QDateTime &moment)
{
    // An invalid moment has the same effect as Reset().
    g_fixed = moment;
}

void CClock::SetFixed(const QDate &date)
{
    g_fixed = QDateTime(date, QTime(12, 0));
}

void CClock::Reset()
{
    g_fixed = QDateTime();
}

bool CClock::IsFixed()
{
    return g_fixed.isValid();
}
