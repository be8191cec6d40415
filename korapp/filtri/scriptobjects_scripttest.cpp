#include "korapp/filtri/scriptobjects_scripttest.h"

#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_report.h"
#include "korapp/filtri/scriptobjects_table.h"

#include <QScriptEngine>

namespace ScriptObjects {

ScriptTestLogger::ScriptTestLogger(QObject *parent)
    : QObject(parent)
{}

ScriptTestLogger::ScriptTestLogger(QTextStream *stream, QObject *parent)
    : QObject(parent)
    , m_log(stream)
{}

ScriptTestLogger::~ScriptTestLogger()
{
    m_log.endDocument();
}

void ScriptTestLogger::addTestBegin(const QString &key, const QString &comment)
{
    m_log.addTestBegin(key, comment);
}

void ScriptTestLogger::addTestEnd()
{
    m_log.addTestEnd();
}

void ScriptTestLogger::addSection(const QString &key)
{
    m_log.addSection(key);
}

void ScriptTestLogger::addSubSection(const QString &key)
{
    m_log.addSubSection(key);
}

void ScriptTestLogger::addSubSubSection(const QString &key)
{
    m_log.addSubSubSection(key);
}

void ScriptTestLogger::addComment(const QString &comment)
{
    m_log.addComment(comment);
}

void ScriptTestLogger::addInfo(const QString &key,
                               const QString &value1,
                               const QString &value2,
                               const QString &value3)
{
    m_log.addInfo(key, value1, value2, value3);
}

void ScriptTestLogger::addFatalError(const QString &error)
{
    m_log.addFatalError(error);
}

void ScriptTestLogger::addKeyValue(const QString &key, const QString &value, const QString &comment)
{
    m_log.addKeyValue(key, value, comment);
}

void ScriptTestLogger::addReport(const QString &key,
                                 const QScriptValue &report,
                                 const QString &comment)
{
    // Only an element of a whole report document is a report.
    auto *elemento = qobject_cast<ReportElement *>(report.toQObject());
    QString testo;
    if (elemento && elemento->GetCore().TestoLatex(testo))
        m_log.addReport(key, &testo, comment);
    else
        m_log.addReport(key, nullptr, comment);
}

void ScriptTestLogger::addTable(const QString &key,
                                const QScriptValue &table,
                                const QStringList &colXmlNames,
                                const QString &comment)
{
    auto *tabella = qobject_cast<Table *>(table.toQObject());
    if (!tabella) {
        m_log.addTable(key, nullptr, comment);
        return;
    }
    const QString testo = tabella->toLatex(colXmlNames);
    m_log.addTable(key, &testo, comment);
}

ScriptTest::ScriptTest(QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_logger(new ScriptTestLogger(this))
{
    if (m_engine)
        m_valore =
            m_engine->newQObject(m_logger, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
}

void ScriptTest::SetLogger(ScriptTestLogger *logger)
{
    m_logger = logger;
    // The run's logger stays the runner's.
    m_valore =
        logger && m_engine
            ? m_engine->newQObject(logger, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti())
            : QScriptValue(QScriptValue::NullValue);
}

} // namespace ScriptObjects
