/*
 * Binds Xml to the JavaScript engine through a ValoriJs made for that engine.
 */
#include "korapp/filtri/jsxml.h"

namespace ScriptApi {

Xml::Xml(QJSEngine *engine, QObject *parent)
    : Xml(parent, Valori(new ValoriJs(engine)))
{}

} // namespace ScriptApi
