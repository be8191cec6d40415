#include "base/services/interrompiscriptengine.h"

#include <QScriptEngine>
#include <QScriptValue>
#include <QTimer>

InterrompiScriptEngine::InterrompiScriptEngine(QScriptEngine *engine, int timeOutMs)
    : m_engine(engine)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &InterrompiScriptEngine::Interrompi);
    if (timeOutMs >= 0)
        m_timer->start(timeOutMs);
}

InterrompiScriptEngine::~InterrompiScriptEngine() = default;

void InterrompiScriptEngine::Interrompi()
{
    if (m_engine && m_engine->isEvaluating()) {
        m_interrotto = true;
        // The aborted evaluation returns an invalid value.
        m_engine->abortEvaluation();
    }
}

void InterrompiScriptEngine::InterrompiRitardato(int timeOut)
{
    m_timer->start(qMax(0, timeOut));
}
