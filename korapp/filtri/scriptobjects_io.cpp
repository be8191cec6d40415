/*
 * Builds the IO object for a QtScript engine, with values wrapped under Qt ownership by the root's
 * own options and the message for a refused file extension.
 */
#include "korapp/filtri/scriptobjects_io.h"

#include "korapp/filtri/scriptobjects_korvel.h"

namespace ScriptApi {

IO::IO(QScriptEngine *engine, QObject *parent)
    : IO(
        parent,
        Valori(new ValoriQtScript(engine,
                                  QScriptEngine::QtOwnership,
                                  ScriptObjects::Korvel::OpzioniOggetti(),
                                  QScriptValue())),
        {"ScriptObjects::LocalFile",
         QT_TRANSLATE_NOOP("ScriptObjects::LocalFile", "can't write to an unsecure file extention"),
         QString(),
         true})
{}

} // namespace ScriptApi
