#include "korapp/filtri/jsio.h"

namespace ScriptApi {

// The engine stays the parent of the files: the garbage collector leaves
// them alone.
IO::IO(QJSEngine *engine, QObject *parent)
    : IO(parent,
         Valori(new ValoriJs(engine)),
         {"JsScripts::LocalFile",
          QT_TRANSLATE_NOOP("JsScripts::LocalFile", "can't write to an insecure file extention"),
          QStringLiteral("latin-1"),
          false})
{}

} // namespace ScriptApi
