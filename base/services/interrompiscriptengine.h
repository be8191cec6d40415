#pragma once

#include <QObject>
#include <QPointer>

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

public slots:
    void Interrompi();
    void InterrompiRitardato(int timeOut);
    void InterrompiRitardato() { InterrompiRitardato(kRitardoPredefinitoMs); }

private:
    QPointer<QScriptEngine> m_engine;
    QTimer *m_timer;
    bool m_interrotto = false;
};
