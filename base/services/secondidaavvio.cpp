#include "base/services/secondidaavvio.h"

#include <QElapsedTimer>

namespace {
// Started during static initialisation, i.e. at program start.
const QElapsedTimer &StartTimer()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
const QElapsedTimer &g_startTimer = StartTimer();
} // namespace

int SecondiDaAvvio()
{
    return static_cast<int>(g_startTimer.elapsed() / 1000);
}
