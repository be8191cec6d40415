/*
 * Delegates to the shared Xml constructor with a ValoriQtScript that uses script ownership,
 * Korvel's object options and an invalid QScriptValue.
 */
#include "korapp/filtri/scriptobjects_xml.h"

#include "korapp/filtri/scriptobjects_korvel.h"

namespace ScriptApi {

Xml::Xml(QScriptEngine *engine, QObject *parent)
    : Xml(parent,
          Valori(new ValoriQtScript(engine,
                                    QScriptEngine::ScriptOwnership,
                                    ScriptObjects::Korvel::OpzioniOggetti(),
                                    QScriptValue())))
{}

} // namespace ScriptApi
