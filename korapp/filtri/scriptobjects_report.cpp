#include "korapp/filtri/scriptobjects_report.h"

#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptContext>

namespace ScriptApi {

namespace {

QScriptValue EscludiDalTest(QScriptContext *context, QScriptEngine *)
{
    if (auto *elemento = qobject_cast<ReportElement *>(context->thisObject().toQObject()))
        elemento->ExcludeFromTest(context->argumentCount() == 0 || context->argument(0).toBool());
    return QScriptValue(QScriptValue::UndefinedValue);
}

// Wrappers own nothing of the report: the script engine may collect them.
// The nodes' prototype adds excludeFromTest, which only this engine has.
Valori ValoriReport(QScriptEngine *engine)
{
    AggiungiMembroQtScript(engine,
                           qMetaTypeId<ReportElement *>(),
                           QStringLiteral("excludeFromTest"),
                           EscludiDalTest,
                           1);
    return Valori(new ValoriQtScript(engine,
                                     QScriptEngine::ScriptOwnership,
                                     ScriptObjects::Korvel::OpzioniOggetti(),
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
