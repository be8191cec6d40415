#include "korapp/filtri/scriptobjects_scripttest.h"

#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"

namespace ScriptObjects {

namespace {

bool LatexTabella(QObject *oggetto, const QStringList &colonne, QString &testo)
{
    auto *tabella = qobject_cast<Table *>(oggetto);
    if (!tabella)
        return false;
    testo = tabella->toLatex(colonne);
    return true;
}

} // namespace

ScriptTestLogger::ScriptTestLogger(QObject *parent)
    : ScriptApi::TestLogger(nullptr, LatexTabella, parent)
{}

ScriptTestLogger::ScriptTestLogger(QTextStream *stream, QObject *parent)
    : ScriptApi::TestLogger(stream, LatexTabella, parent)
{}

} // namespace ScriptObjects

namespace ScriptApi {

// Run or not, the logger is the engine's object only.
Test::Test(QScriptEngine *engine)
    : Test(engine,
           Valori(new ValoriQtScript(engine,
                                     QScriptEngine::QtOwnership,
                                     ScriptObjects::Korvel::OpzioniOggetti(),
                                     QScriptValue(QScriptValue::NullValue))),
           new ScriptObjects::ScriptTestLogger)
{}

} // namespace ScriptApi
