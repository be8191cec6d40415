// The debugger of the QtScript engine as a module the program loads at the
// first run with the debugger, so that other runs do not load its library.
#include <QAction>
#include <QMainWindow>
#include <QScriptEngineDebugger>

extern "C" Q_DECL_EXPORT QObject *KorvelDebuggerScript(QScriptEngine *engine)
{
    auto *debugger = new QScriptEngineDebugger;
    debugger->standardWindow()->setWindowModality(Qt::ApplicationModal);
    debugger->attachTo(engine);
    debugger->action(QScriptEngineDebugger::InterruptAction)->trigger();
    return debugger;
}
