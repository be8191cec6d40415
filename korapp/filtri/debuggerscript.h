#pragma once

#include <memory>

class QObject;
class QScriptEngine;

// The debugger of the QtScript engine, in a module of its own
// (korvel-debuggerscript.so) loaded at the first run with the debugger.
namespace DebuggerScript {

// A debugger on the engine, stopped before its first statement, in a window
// modal to the application; null when the module is missing.
std::unique_ptr<QObject> Apri(QScriptEngine *engine);

} // namespace DebuggerScript
