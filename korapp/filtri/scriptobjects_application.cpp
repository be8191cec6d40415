/*
 * Sets up ScriptApi::Application for a QtScript engine: it supplies two makers of script values
 * that differ in ownership and visible members, and lets the Korvel root create the document
 * objects.
 */
#include "korapp/filtri/scriptobjects_application.h"

#include "korapp/filtri/scriptobjects_korvel.h"

namespace ScriptApi {

namespace {

Valori ValoriQt(QScriptEngine *engine,
                QScriptEngine::ValueOwnership proprieta,
                QScriptEngine::QObjectWrapOptions opzioni)
{
    return Valori(
        new ValoriQtScript(engine, proprieta, opzioni, QScriptValue(QScriptValue::UndefinedValue)));
}

} // namespace

// Objects from the first maker stay under Qt's control; those from the second may be deleted by
// the script garbage collector. The second also clears ExcludeSuperClassContents, so scripts see
// inherited members too.
Application::Application(QScriptEngine *engine, ScriptObjects::Korvel *radice)
    : Application(
        engine,
        ValoriQt(engine, QScriptEngine::QtOwnership, ScriptObjects::Korvel::OpzioniOggetti()),
        ValoriQt(
            engine,
            QScriptEngine::ScriptOwnership,
            ScriptObjects::Korvel::OpzioniOggetti()
                & ~QScriptEngine::QObjectWrapOptions(QScriptEngine::ExcludeSuperClassContents)))
{
    // The lambda keeps the bare pointer, so radice must live as long as the factory can be called.
    // Without a root no factory is set here.
    if (radice)
        setFabbricaDocumento(
            [radice](KorCartella *cartella) { return radice->documentObject(cartella); });
}

} // namespace ScriptApi
