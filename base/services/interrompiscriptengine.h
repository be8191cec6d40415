#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>

class QScriptEngine;
class QTimer;

// Aborts a script engine's running evaluation after a time-out. Destroying the
// guard before the timer fires cancels the interruption.
class InterrompiScriptEngine : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRitardoPredefinitoMs = 2000;

    // A negative time-out arms nothing; InterrompiRitardato can arm it later.
    InterrompiScriptEngine(QScriptEngine *engine, int timeOutMs);
    ~InterrompiScriptEngine() override;

    // True once the guard aborted an evaluation.
    bool IsInterrotto() const { return m_interrotto; }

    // The timer fires only when the engine processes events, which a script
    // that allocates at every step does seldom: from here on every statement
    // and call of the engine checks the time-out as well, at the price of
    // the engine's compiled code (1.3 to 5 times slower). Not on an engine
    // that has an agent already (a debugger).
    void ControllaOgniPasso();

public slots:
    void Interrompi();
    void InterrompiRitardato(int timeOut);
    void InterrompiRitardato() { InterrompiRitardato(kRitardoPredefinitoMs); }

private:
    class Passi;
    // Called at each step of the engine.
    void Passo();

    QPointer<QScriptEngine> m_engine;
    QTimer *m_timer;
    bool m_interrotto = false;
    QElapsedTimer m_avvio; // started when the time-out is armed
    qint64 m_timeOutMs = -1;
    Passi *m_passi = nullptr; // owned by the engine too: deleted here while it lives
};
