#include "korapp/filtri/scriptobjects_scripttest.h"

#include "korapp/filtri/scriptobjects_korvel.h"

namespace ScriptApi {

// Run or not, the logger is the engine's object only.
Test::Test(QScriptEngine *engine)
    : Test(engine,
           Valori(new ValoriQtScript(engine,
                                     QScriptEngine::QtOwnership,
                                     ScriptObjects::Korvel::OpzioniOggetti(),
                                     QScriptValue(QScriptValue::NullValue))),
           new TestLogger)
{}

} // namespace ScriptApi
