/*
 * Reads and narrows the CPU affinity through the Linux scheduler calls; elsewhere the count is
 * unknown and only a request for no narrowing succeeds.
 */
#include "platform/processori.h"

namespace korvel {

#if defined(__linux__)
int ProcessoriConcessi()
{
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    return sched_getaffinity(0, sizeof insieme, &insieme) == 0 ? CPU_COUNT(&insieme) : 0;
}

SuPrimiProcessori::SuPrimiProcessori(int quanti)
{
    if (sched_getaffinity(0, sizeof m_prima, &m_prima) != 0)
        return;
    if (quanti <= 0) {
        m_pronti = true;
        return;
    }
    cpu_set_t scelti;
    CPU_ZERO(&scelti);
    int presi = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && presi < quanti; ++cpu) {
        if (CPU_ISSET(cpu, &m_prima)) {
            CPU_SET(cpu, &scelti);
            ++presi;
        }
    }
    // With fewer processors than asked for, nothing is changed and Pronti stays false. Two out of
    // {3, 5, 7} gives {3, 5}.
    m_cambiato = presi == quanti && sched_setaffinity(0, sizeof scelti, &scelti) == 0;
    m_pronti = m_cambiato;
}

SuPrimiProcessori::~SuPrimiProcessori()
{
    // Without a change there is nothing to put back.
    if (m_cambiato)
        sched_setaffinity(0, sizeof m_prima, &m_prima);
}
#else
int ProcessoriConcessi()
{
    return 0;
}

SuPrimiProcessori::SuPrimiProcessori(int quanti)
    : m_pronti(quanti <= 0)
{}

SuPrimiProcessori::~SuPrimiProcessori() = default;
#endif

} // namespace korvel
