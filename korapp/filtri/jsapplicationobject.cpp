/*
 * Builds the objects a script meets under its root and wires them to the current run. Both
 * installers make the same five objects on one engine and return their pointers in a JsOggettiRun,
 * so the caller can go on configuring them. The engine form configures them itself and then sets
 * them as properties of a plain root value. The JsKorvelObject form registers them as named
 * children instead and gives application a factory for document objects.
 */
#include "korapp/filtri/jsapplicationobject.h"

#include "korapp/filtri/jsdocumentobject.h"
#include "korapp/filtri/jsgui.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptapi_dataconvertion.h"

#include <QJSEngine>

namespace ScriptApi {

// Delegates with two separate ValoriJs, both built on the same engine.
Application::Application(QJSEngine *engine)
    : Application(engine, Valori(new ValoriJs(engine)), Valori(new ValoriJs(engine)))
{}

} // namespace ScriptApi

namespace JsScripts {

JsOggettiRun InstallaOggettiJs(QJSEngine *engine,
                               QJSValue radice,
                               const IFilter *filtro,
                               const QString &scriptId,
                               const QSharedPointer<IFileProvider> &provider)
{
    // With a null engine the struct goes back with all its pointers null, so callers must test
    // them before use.
    JsOggettiRun oggetti;
    if (!engine)
        return oggetti;
    oggetti.ui = new JsGui(engine);
    oggetti.ui->setFileProvider(provider);
    oggetti.converter = new ScriptApi::DataConvertionFunctions(engine);
    oggetti.application = new JsApplicationObject(engine);
    oggetti.application->setScriptId(scriptId);
    oggetti.application->setFileProvider(provider);
    oggetti.console = new JsConsole(engine);
    oggetti.script = new JsScript(engine);
    oggetti.script->setFilter(filtro);
    oggetti.script->setFileProvider(provider);
    // The properties are set once app, id and provider are in place, so a script can't reach a
    // half-configured object through the root.
    radice.setProperty(QStringLiteral("Ui"), engine->newQObject(oggetti.ui));
    radice.setProperty(QStringLiteral("Converter"), engine->newQObject(oggetti.converter));
    radice.setProperty(QStringLiteral("application"), engine->newQObject(oggetti.application));
    radice.setProperty(QStringLiteral("console"), engine->newQObject(oggetti.console));
    radice.setProperty(QStringLiteral("script"), engine->newQObject(oggetti.script));
    return oggetti;
}

JsOggettiRun InstallaOggettiJs(JsKorvelObject *korvel)
{
    JsOggettiRun oggetti;
    QJSEngine *engine = korvel ? korvel->GetEngine() : nullptr;
    if (!engine)
        return oggetti;
    oggetti.ui = new JsGui(engine);
    oggetti.converter = new ScriptApi::DataConvertionFunctions(engine);
    oggetti.application = new JsApplicationObject(engine);
    // The lambda keeps the bare korvel pointer, so the root must live as long as application can
    // open documents.
    oggetti.application->setFabbricaDocumento(
        [korvel](KorCartella *cartella) -> QObject * { return korvel->documentObject(cartella); });
    oggetti.console = new JsConsole(engine);
    oggetti.script = new JsScript(engine);
    korvel->SetFiglio(QStringLiteral("Ui"), oggetti.ui);
    korvel->SetFiglio(QStringLiteral("Converter"), oggetti.converter);
    korvel->SetFiglio(QStringLiteral("application"), oggetti.application);
    korvel->SetFiglio(QStringLiteral("console"), oggetti.console);
    korvel->SetFiglio(QStringLiteral("script"), oggetti.script);
    return oggetti;
}

} // namespace JsScripts
