/*
 * Fetches the factory function from the debugger module through a static loader shared by all
 * calls, and calls it only when it was found.
 */
#include "korapp/filtri/debuggerscript.h"

#include "platform/moduli.h"

#include <QObject>

namespace DebuggerScript {

std::unique_ptr<QObject> Apri(QScriptEngine *engine)
{
    static korvel::Modulo modulo(
        "korvel-debuggerscript.so", "KorvelDebuggerScript", "The script debugger");
    using Crea = QObject *(*)(QScriptEngine *);
    const auto crea = reinterpret_cast<Crea>(modulo.Funzione());
    return std::unique_ptr<QObject>(crea ? crea(engine) : nullptr);
}

} // namespace DebuggerScript
