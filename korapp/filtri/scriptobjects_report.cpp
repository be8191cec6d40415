#include "korapp/filtri/scriptobjects_report.h"

#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptContext>

#include <cmath>
#include <limits>

namespace ScriptApi {

namespace {

ReportElement *Elemento(QScriptContext *context)
{
    return qobject_cast<ReportElement *>(context->thisObject().toQObject());
}

QScriptValue EscludiDalTest(QScriptContext *context, QScriptEngine *)
{
    if (auto *elemento = Elemento(context))
        elemento->ExcludeFromTest(context->argumentCount() == 0 || context->argument(0).toBool());
    return QScriptValue(QScriptValue::UndefinedValue);
}

// A number the engine's own call passes to an int unchanged.
bool Intero(const QScriptValue &valore, int &intero)
{
    if (!valore.isNumber())
        return false;
    const double numero = valore.toNumber();
    if (!(numero >= std::numeric_limits<int>::min() && numero <= std::numeric_limits<int>::max())
        || std::floor(numero) != numero)
        return false;
    intero = static_cast<int>(numero);
    return true;
}

// The call of the slot as the engine dispatches it by name and argument
// types, through a wrapper that shows the slots: the argument forms the
// native functions leave to it get the same conversions and errors.
QScriptValue ChiamataQt(QScriptContext *context,
                        QScriptEngine *engine,
                        const QScriptValue &argomenti,
                        const char *nome)
{
    QObject *oggetto = context->thisObject().toQObject();
    if (!qobject_cast<ReportElement *>(oggetto))
        return context->throwError(QScriptContext::TypeError,
                                   QStringLiteral("%1: not called on a report element")
                                       .arg(QLatin1String(nome)));
    QScriptValue completo = engine->newQObject(
        oggetto, QScriptEngine::QtOwnership, ScriptObjects::Korvel::OpzioniOggetti());
    return completo.property(QLatin1String(nome)).call(completo, argomenti);
}

QScriptValue Risposta(const QVariant &valore)
{
    return qvariant_cast<QScriptValue>(valore);
}

// addRow() and addRow(classes). The engine makes a new arguments object for
// each argument read, so they are read from one.
QScriptValue AggiungiRiga(QScriptContext *context, QScriptEngine *engine)
{
    ReportElement *elemento = Elemento(context);
    const int numero = context->argumentCount();
    if (elemento && numero == 0)
        return Risposta(elemento->addRow());
    const QScriptValue argomenti = context->argumentsObject();
    if (elemento && numero == 1) {
        const QScriptValue classi = argomenti.property(0);
        if (classi.isString())
            return Risposta(elemento->addRow(classi.toString()));
    }
    return ChiamataQt(context, engine, argomenti, "addRow");
}

// addCell(), addCell(span), addCell(text), addCell(text, classes) and
// addCell(text, classes, span) with texts and whole numbers.
QScriptValue AggiungiCella(QScriptContext *context, QScriptEngine *engine)
{
    ReportElement *elemento = Elemento(context);
    const int numero = context->argumentCount();
    if (elemento && numero == 0)
        return Risposta(elemento->addCell());
    const QScriptValue argomenti = context->argumentsObject();
    if (!elemento || numero > 3)
        return ChiamataQt(context, engine, argomenti, "addCell");
    const QScriptValue testo = argomenti.property(0);
    int span = 1;
    if (numero == 1 && Intero(testo, span))
        return Risposta(elemento->addCell(span));
    if (!testo.isString())
        return ChiamataQt(context, engine, argomenti, "addCell");
    if (numero == 1)
        return Risposta(elemento->addCell(testo.toString()));
    const QScriptValue classi = argomenti.property(1);
    if (!classi.isString() || (numero == 3 && !Intero(argomenti.property(2), span)))
        return ChiamataQt(context, engine, argomenti, "addCell");
    return Risposta(elemento->addCell(testo.toString(), classi.toString(), span));
}

// Wrappers own nothing of the report: the script engine may collect them.
// The nodes' prototype adds excludeFromTest, which only this engine has, and
// holds the row and cell builders as native functions, which skip the
// engine's lookup of a slot by name and argument types on every call.
Valori ValoriReport(QScriptEngine *engine)
{
    if (engine) {
        QScriptValue prototipo = engine->newObject();
        prototipo.setPrototype(engine->defaultPrototype(qMetaTypeId<QObject *>()));
        prototipo.setProperty(QStringLiteral("excludeFromTest"),
                              engine->newFunction(EscludiDalTest, 1));
        prototipo.setProperty(QStringLiteral("addRow"), engine->newFunction(AggiungiRiga, 1));
        prototipo.setProperty(QStringLiteral("addCell"), engine->newFunction(AggiungiCella, 3));
        engine->setDefaultPrototype(qMetaTypeId<ReportElement *>(), prototipo);
    }
    return Valori(new ValoriQtScript(engine,
                                     QScriptEngine::ScriptOwnership,
                                     ScriptObjects::Korvel::OpzioniOggetti()
                                         | QScriptEngine::ExcludeSlots,
                                     QScriptValue(0)));
}

QString TestoFileMancante(const QString &, const QString &errore)
{
    return ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND).Arg(errore).GetText();
}

} // namespace

ReportEngine::ReportEngine(QScriptEngine *engine, QObject *parent)
    : ReportEngine(parent, ValoriReport(engine), TestoFileMancante)
{}

} // namespace ScriptApi
