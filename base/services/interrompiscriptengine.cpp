/*
 * Aborts a script evaluation that runs too long, by two routes that end in Interrompi: a
 * single-shot timer and, after ControllaOgniPasso, an agent that calls Passo at each step.
 * InterrompiRitardato arms both by setting the limit and restarting the clock and the timer
 * together.
 */
#include "base/services/interrompiscriptengine.h"

#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QScriptValue>
#include <QTimer>

class InterrompiScriptEngine::Passi : public QScriptEngineAgent
{
public:
    Passi(QScriptEngine *engine, InterrompiScriptEngine *guardia)
        : QScriptEngineAgent(engine)
        , m_guardia(guardia)
    {}
    void positionChange(qint64, int, int) override { m_guardia->Passo(); }
    void functionEntry(qint64) override { m_guardia->Passo(); }

private:
    InterrompiScriptEngine *m_guardia;
};

InterrompiScriptEngine::InterrompiScriptEngine(QScriptEngine *engine, int timeOutMs)
    : m_engine(engine)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &InterrompiScriptEngine::Interrompi);
    if (timeOutMs >= 0)
        InterrompiRitardato(timeOutMs);
}

InterrompiScriptEngine::~InterrompiScriptEngine()
{
    // A destroyed engine has deleted its agents.
    if (m_passi && m_engine) {
        // Only the guard's own agent is taken off the engine; one set in the meantime stays.
        if (m_engine->agent() == m_passi)
            m_engine->setAgent(nullptr);
        delete m_passi;
    }
}

void InterrompiScriptEngine::ControllaOgniPasso()
{
    if (m_passi || !m_engine || m_engine->agent())
        return;
    m_passi = new Passi(m_engine, this);
    m_engine->setAgent(m_passi);
}

void InterrompiScriptEngine::Passo()
{
    // The negative limit is tested first because m_avvio has not been started until a time-out is
    // armed.
    if (m_timeOutMs < 0 || m_interrotto || m_avvio.elapsed() < m_timeOutMs)
        return;
    Interrompi();
}

void InterrompiScriptEngine::Interrompi()
{
    // With no evaluation running, nothing is aborted and m_interrotto keeps its value.
    if (m_engine && m_engine->isEvaluating()) {
        m_interrotto = true;
        // The aborted evaluation returns an invalid value.
        m_engine->abortEvaluation();
    }
}

void InterrompiScriptEngine::InterrompiRitardato(int timeOut)
{
    // A negative delay counts as 0 here, unlike in the constructor, where it arms nothing.
    m_timeOutMs = qMax(0, timeOut);
    m_avvio.start();
    m_timer->start(int(m_timeOutMs));
}
