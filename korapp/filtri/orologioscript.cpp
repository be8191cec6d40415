/*
 * Limits how long a script may evaluate, by means of a second thread that sleeps until the next
 * deadline and then interrupts the engine. The engine's thread changes the limits under m_mutex
 * and notifies m_condizione; Esegui wakes, works out the deadlines afresh and either interrupts or
 * sleeps again. It interrupts with the mutex held, so once Disarma has taken its turn the ended
 * run cannot be interrupted late. A list for each thread lets a dialog pause that thread's
 * watchdogs together.
 */
#include "korapp/filtri/orologioscript.h"

#include <QJSEngine>
#include <QVector>

#include <algorithm>

namespace JsScripts {

namespace {

// Only the thread that runs the engines touches its list.
thread_local QVector<OrologioScript *> t_attivi;

} // namespace

OrologioScript::OrologioScript(QJSEngine *engine, int limiteMs)
    : m_limiteMs(limiteMs < 0    ? kLimiteMassimoMs
                 : limiteMs == 0 ? kLimiteZeroMs
                                 : limiteMs)
    , m_restante(std::chrono::milliseconds(m_limiteMs))
    , m_inizioTratto(Orologio::now())
    , m_engine(engine)
{
    t_attivi.append(this);
    // Started last, when the members Esegui reads are all set.
    m_thread = std::thread([this] { Esegui(); });
}

OrologioScript::~OrologioScript()
{
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        m_fine = true;
    }
    m_condizione.notify_all();
    // After the join Esegui no longer runs, so RiprendiMotore needs no lock here.
    m_thread.join();
    t_attivi.removeOne(this);
    // An engine that outlives its run answers again.
    RiprendiMotore();
}

void OrologioScript::RiprendiMotore()
{
    if (m_motivo != Motivo::Nessuno)
        m_engine->setInterrupted(false);
}

void OrologioScript::Riarma()
{
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        RiprendiMotore();
        m_motivo = Motivo::Nessuno;
        // m_pause is left as it stands: a run armed during a pause keeps its full limit until the
        // last Riprendi starts the count.
        m_restante = std::chrono::milliseconds(m_limiteMs);
        m_inizioTratto = Orologio::now();
        m_annullaAlle = Orologio::time_point::max();
        m_armato = true;
    }
    m_condizione.notify_all();
}

void OrologioScript::Disarma()
{
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        m_armato = false;
        RiprendiMotore();
    }
    m_condizione.notify_all();
}

OrologioScript::Motivo OrologioScript::GetMotivo() const
{
    std::lock_guard<std::mutex> blocco(m_mutex);
    return m_motivo;
}

void OrologioScript::InterrompiRitardato(int ritardoMs)
{
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        // The earlier of two pending cancels stands, and a negative delay counts as 0.
        m_annullaAlle = std::min(
            m_annullaAlle, Orologio::now() + std::chrono::milliseconds(std::max(0, ritardoMs)));
    }
    m_condizione.notify_all();
}

void OrologioScript::Sospendi()
{
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        // Only the outermost pause books the time used: with a limit of 2000 ms and 500 ms run,
        // 1500 ms remain, and a last Riprendi at time t puts the deadline at t + 1500 ms.
        if (m_pause++ == 0)
            m_restante -= Orologio::now() - m_inizioTratto;
    }
    m_condizione.notify_all();
}

void OrologioScript::Riprendi()
{
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        // A watchdog made while a pause was already open gets a Riprendi without its Sospendi; it
        // must not push the count below zero.
        if (m_pause == 0)
            return;
        if (--m_pause == 0)
            m_inizioTratto = Orologio::now();
    }
    m_condizione.notify_all();
}

void OrologioScript::SospendiTutti()
{
    for (OrologioScript *orologio : qAsConst(t_attivi))
        orologio->Sospendi();
}

void OrologioScript::RiprendiTutti()
{
    for (OrologioScript *orologio : qAsConst(t_attivi))
        orologio->Riprendi();
}

void OrologioScript::Esegui()
{
    std::unique_lock<std::mutex> blocco(m_mutex);
    while (!m_fine) {
        // Between runs, or once the run was interrupted: until Riarma.
        if (!m_armato || m_motivo != Motivo::Nessuno) {
            m_condizione.wait(blocco);
            continue;
        }
        const Orologio::time_point adesso = Orologio::now();
        // During a pause only a cancel can end the run.
        const Orologio::time_point scadenza =
            m_pause > 0 ? Orologio::time_point::max() : m_inizioTratto + m_restante;
        if (adesso >= m_annullaAlle || adesso >= scadenza) {
            // When both moments have passed, the time limit is the reason given.
            m_motivo = adesso >= scadenza ? Motivo::TempoScaduto : Motivo::Annullato;
            // setInterrupted is meant to be called from another thread.
            m_engine->setInterrupted(true);
            continue;
        }
        // A wake-up with nothing due is harmless, as the loop reads the state again each time.
        const Orologio::time_point sveglia = std::min(scadenza, m_annullaAlle);
        if (sveglia == Orologio::time_point::max())
            m_condizione.wait(blocco);
        else
            m_condizione.wait_until(blocco, sveglia);
    }
}

} // namespace JsScripts
