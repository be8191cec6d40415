/*
 * Evaluates formulas in a script engine stripped of the Qt-specific globals and returns the result
 * as text. ValutaDecimale and ValutaTesto both go through Valuta, which sets the time limit and
 * clears exceptions, then each filters and formats the result.
 */
#include "base/services/korscript.h"

#include "base/services/interrompiscriptengine.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QScriptValueIterator>

#include <cmath>

namespace {

// The global names QtScript adds beside the ECMAScript built-ins.
const char *const kNomiQt[] = {"print", "gc", "version", "qsTr", "QT_TR_NOOP", "qsTranslate",
                               "QT_TRANSLATE_NOOP", "qsTrId", "QT_TRID_NOOP", "Qt", "qs"};

} // namespace

KorScript::KorScript(QObject *proprietario)
    : m_proprietario(proprietario)
{
    QScriptValue globale = globalObject();
    for (const char *nome : kNomiQt) {
        const QString chiave = QString::fromLatin1(nome);
        // Assigning an invalid QScriptValue is how QtScript removes a property.
        if (globale.property(chiave).isValid())
            globale.setProperty(chiave, QScriptValue());
    }
}

QScriptValue KorScript::Valuta(const QString &formula)
{
    setProcessEventsInterval(kIntervalloEventiMs);
    // A named local, so it lives throughout the evaluation.
    InterrompiScriptEngine guardia(this, kTimeOutMs);
    const QScriptValue risultato = evaluate(formula, QString(), 1);
    // The engine is reused, so an exception must not linger into the next formula. The result was
    // taken before and still holds the error object.
    if (hasUncaughtException())
        clearExceptions();
    return risultato;
}

QString KorScript::ValutaDecimale(const QString &formula, const CArrotonda &arrotonda)
{
    const QScriptValue risultato = Valuta(formula);
    if (!risultato.isValid() || risultato.isError() || risultato.isUndefined())
        return QString();
    const double numero = risultato.toNumber();
    // Text that is no number gives NaN and 1/0 gives infinity; neither has a decimal form.
    if (!std::isfinite(numero))
        return QString();
    return CDecimal(numero).GetAsQString(arrotonda);
}

QString KorScript::ValutaTesto(const QString &formula)
{
    const QScriptValue risultato = Valuta(formula);
    if (!risultato.isValid() || risultato.isError())
        return QString();
    return risultato.toString();
}
