#include "korapp/filtri/scriptobjects_report.h"

#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptContext>

namespace ScriptApi {

namespace {

QScriptValue EscludiDalTest(QScriptContext *context, QScriptEngine *)
{
    ReportElement::NodoDi(context->thisObject().toVariant())
        .ExcludeFromTest(context->argumentCount() == 0 || context->argument(0).toBool());
    return QScriptValue(QScriptValue::UndefinedValue);
}

// Wrappers own nothing of the report: the script engine may collect them.
// The nodes' prototype adds excludeFromTest, which only this engine has.
// A node is a variant value whose prototype is the wrapper of one shared
// element: a script makes many nodes, and a QObject wrapper each, with the
// engine's record and its deletion, cost several times the node.
Valori ValoriReport(QScriptEngine *engine)
{
    AggiungiMembroQtScript(engine,
                           qMetaTypeId<ReportElement *>(),
                           QStringLiteral("excludeFromTest"),
                           EscludiDalTest,
                           1);
    const Valori valori(new ValoriQtScript(engine,
                                           QScriptEngine::ScriptOwnership,
                                           ScriptObjects::Korvel::OpzioniOggetti(),
                                           QScriptValue(0)));
    if (engine) {
        auto *condiviso = new ReportElement(valori);
        condiviso->setParent(engine);
        engine->setDefaultPrototype(qMetaTypeId<ScriptReportElementoCore>(),
                                    engine->newQObject(condiviso,
                                                       QScriptEngine::QtOwnership,
                                                       ScriptObjects::Korvel::OpzioniOggetti()));
    }
    return valori;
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
