#pragma once

#if defined(__linux__)
#include <sched.h>
#endif

// The processors the process may run on (its CPU affinity, which `taskset`
// narrows), and a narrowing of them for a while.
namespace korvel {

// How many processors the process may run on; 0 when the system does not say.
int ProcessoriConcessi();

// Keeps the process, and so the children it starts, on the first `quanti`
// of its processors while it lives (all of them with `quanti` <= 0); the
// former set comes back at its end.
class SuPrimiProcessori
{
public:
    explicit SuPrimiProcessori(int quanti);
    ~SuPrimiProcessori();
    SuPrimiProcessori(const SuPrimiProcessori &) = delete;
    SuPrimiProcessori &operator=(const SuPrimiProcessori &) = delete;

    // The set was read and, where `quanti` asked for fewer, narrowed.
    bool Pronti() const { return m_pronti; }

private:
#if defined(__linux__)
    cpu_set_t m_prima{};
#endif
    bool m_cambiato = false;
    bool m_pronti = false;
};

} // namespace korvel
