#pragma once

#include <QScriptEngine>
#include <QString>

class CArrotonda;

// Evaluates short formulas. The engine offers the ECMAScript built-ins only,
// so a document's formula reaches no file, process or extension. Each
// evaluation processes events every 500 ms and is aborted after 2000 ms.
class KorScript : public QScriptEngine
{
    Q_OBJECT

public:
    static constexpr int kIntervalloEventiMs = 500;
    static constexpr int kTimeOutMs = 2000;

    explicit KorScript(QObject *proprietario = nullptr);

    QObject *GetProprietario() const { return m_proprietario; }

    // The result as a decimal written with the rounding; zero, an invalid
    // result or an error give the empty text.
    QString ValutaDecimale(const QString &formula, const CArrotonda &arrotonda);
    // The result's text, or the empty text for an invalid result or an error.
    QString ValutaTesto(const QString &formula);

private:
    QScriptValue Valuta(const QString &formula);

    QObject *m_proprietario;
};
