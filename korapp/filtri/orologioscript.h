#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

namespace JsScripts {

// The time limit of a run on the JavaScript engine, which processes no events
// while it evaluates: a thread of its own interrupts the engine
// (QJSEngine::setInterrupted) once the run has used up its limit. Time while
// the watchdog is paused (a script dialog open) does not count. The engine
// must outlive the watchdog, which clears the interruption when it goes.
// One watchdog can time many runs on its engine: Riarma starts each with the
// full limit and Disarma ends it, on the same thread.
class OrologioScript
{
public:
    // Ceiling of a run whose app asks for no limit: the program offers no
    // cancel while the engine evaluates.
    static constexpr int kLimiteMassimoMs = 60000;
    // A limit of 0: one event-processing interval, as on the QtScript engine.
    static constexpr int kLimiteZeroMs = 500;

    enum class Motivo { Nessuno, TempoScaduto, Annullato };

    // limiteMs < 0 gives the ceiling, 0 gives kLimiteZeroMs. Armed at once.
    OrologioScript(QJSEngine *engine, int limiteMs);
    ~OrologioScript();

    OrologioScript(const OrologioScript &) = delete;
    OrologioScript &operator=(const OrologioScript &) = delete;

    // Why the engine was interrupted, Nessuno while it was not.
    Motivo GetMotivo() const;
    bool IsScaduto() const { return GetMotivo() == Motivo::TempoScaduto; }
    int GetLimiteMs() const { return m_limiteMs; }

    // Interrupts the engine after ritardoMs, paused or not (the progress
    // tool's cancel).
    void InterrompiRitardato(int ritardoMs);

    // A new run: the whole limit again, counted from now, no reason and no
    // pending cancel; an interrupted engine answers again.
    void Riarma();
    // The run is over: the limit stops counting and an interrupted engine
    // answers again; GetMotivo keeps why it was interrupted until Riarma.
    void Disarma();

    // Nested: the limit stops counting at the first Sospendi and counts on at
    // the matching last Riprendi.
    void Sospendi();
    void Riprendi();

    // The watchdogs of the runs in progress on the calling thread, innermost
    // last; PausaOrologioScript pauses them all.
    static void SospendiTutti();
    static void RiprendiTutti();

private:
    using Orologio = std::chrono::steady_clock;

    void Esegui();
    // With m_mutex held.
    void RiprendiMotore();

    const int m_limiteMs;
    mutable std::mutex m_mutex;
    std::condition_variable m_condizione;
    Orologio::duration m_restante;
    Orologio::time_point m_inizioTratto;
    Orologio::time_point m_annullaAlle = Orologio::time_point::max();
    int m_pause = 0;
    bool m_armato = true;
    bool m_fine = false;
    Motivo m_motivo = Motivo::Nessuno;
    QJSEngine *m_engine;
    std::thread m_thread;
};

// Time spent while it lives (a modal script dialog) does not count against
// the limit of any JavaScript run on this thread.
class PausaOrologioScript
{
public:
    PausaOrologioScript() { OrologioScript::SospendiTutti(); }
    ~PausaOrologioScript() { OrologioScript::RiprendiTutti(); }

    PausaOrologioScript(const PausaOrologioScript &) = delete;
    PausaOrologioScript &operator=(const PausaOrologioScript &) = delete;
};

} // namespace JsScripts
