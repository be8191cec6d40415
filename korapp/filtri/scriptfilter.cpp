#include "korapp/filtri/scriptfilter.h"

#include "base/services/interrompiscriptengine.h"
#include "base/services/korscript.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

ScriptFilter::ScriptFilter(const QString &fileName)
    : m_fileName(fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errore = QCoreApplication::translate("ScriptFilter", "File not found: %1").arg(fileName);
        return;
    }
    QTextStream lettore(&file);
    lettore.setCodec("UTF-8");
    lettore.setAutoDetectUnicode(true);
    m_script = lettore.readAll();
}

ScriptFilter::ScriptFilter(const QString &scriptText, const QString &fileName)
    : m_fileName(fileName)
    , m_script(scriptText)
{
}

bool ScriptFilter::Esegui(KorCartella *cartella)
{
    m_risultato.clear();
    if (m_script.trimmed().isEmpty()) {
        if (m_errore.isEmpty())
            m_errore = QCoreApplication::translate("ScriptFilter", "The script is empty");
        return false;
    }
    m_errore.clear();
    KorScript engine;
    auto *korvel = new ScriptObjects::Korvel(&engine);
    korvel->setDocument(cartella);
    engine.setProcessEventsInterval(KorScript::kIntervalloEventiMs);

    QScriptValue risultato;
    bool interrotto = false;
    {
        InterrompiScriptEngine guardia(&engine, KorScript::kTimeOutMs);
        risultato = engine.evaluate(m_script, m_fileName, 1);
        if (!engine.hasUncaughtException()) {
            QScriptValue exec = engine.globalObject().property(QStringLiteral("exec"));
            if (exec.isFunction())
                risultato = exec.call(QScriptValue(), QScriptValueList{QScriptValue(QString())});
        }
        interrotto = guardia.IsInterrotto();
    }
    if (interrotto) {
        engine.clearExceptions();
        m_errore = QCoreApplication::translate("JsScriptMsg", "Script interrupted after %1 ms")
                       .arg(KorScript::kTimeOutMs);
        return false;
    }
    if (engine.hasUncaughtException()) {
        m_errore = JsScriptMsg::ERROR_SCRIPT_ENGINE(engine.uncaughtException().toString(),
                                                    engine.uncaughtExceptionLineNumber());
        engine.clearExceptions();
        return false;
    }
    if (risultato.isValid() && !risultato.isUndefined())
        m_risultato = risultato.toString();
    return true;
}
