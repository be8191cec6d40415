#pragma once

#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <functional>

namespace korvel {

// CPU time of the calling thread, in microseconds: the load of other
// processes on the machine does not count in it.
inline qint64 MicrosecondiCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// How many times the CPU time of grande exceeds that of piccolo. The two run
// in turn, volte times each, and the fastest run of each counts, so a pause
// of the machine falls on both or on neither; piccolo counts at least
// minimoUs, below which the clock's grain outweighs the work.
inline double RapportoCosti(const std::function<void()> &piccolo,
                            const std::function<void()> &grande,
                            int volte = 7,
                            qint64 minimoUs = 2000)
{
    qint64 migliorePiccolo = -1;
    qint64 miglioreGrande = -1;
    const auto misura = [](const std::function<void()> &lavoro, qint64 &migliore) {
        const qint64 inizio = MicrosecondiCpu();
        lavoro();
        const qint64 us = MicrosecondiCpu() - inizio;
        migliore = migliore < 0 ? us : std::min(migliore, us);
    };
    for (int i = 0; i < volte; ++i) {
        misura(piccolo, migliorePiccolo);
        misura(grande, miglioreGrande);
    }
    return double(std::max<qint64>(miglioreGrande, 1))
           / double(std::max(migliorePiccolo, minimoUs));
}

// For ten times the input: linear work is about 10, quadratic 100. The limit
// lies between the two with room on both sides: a bigger input can cost more
// per item on a busy machine (caches shared with other processes), and a
// ratio of 20 was exceeded that way.
inline constexpr double LimiteLineare = 35.0;

} // namespace korvel
