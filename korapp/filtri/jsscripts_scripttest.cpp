#include "korapp/filtri/jsscripts_scripttest.h"

#include "korapp/filtri/jsreport.h"

#include <QJSEngine>
#include <QMetaObject>
#include <QQmlEngine>

namespace JsScripts {

namespace {

// The table object of the JavaScript tree answers toLatex(colXmlNames); no
// other object is a table.
bool TestoTabella(const QJSValue &valore, const QStringList &colonne, QString &testo)
{
    QObject *oggetto = valore.toQObject();
    if (!oggetto || qstrcmp(oggetto->metaObject()->className(), "JsScripts::JsTableObject") != 0)
        return false;
    return QMetaObject::invokeMethod(oggetto,
                                     "toLatex",
                                     Qt::DirectConnection,
                                     Q_RETURN_ARG(QString, testo),
                                     Q_ARG(QStringList, colonne));
}

} // namespace

JsTestLogger::JsTestLogger(QObject *parent)
    : QObject(parent)
{}

JsTestLogger::JsTestLogger(QTextStream *stream, QObject *parent)
    : QObject(parent)
    , m_log(stream)
{}

JsTestLogger::~JsTestLogger()
{
    m_log.endDocument();
}

void JsTestLogger::addTestBegin(const QString &key, const QString &comment)
{
    m_log.addTestBegin(key, comment);
}

void JsTestLogger::addTestEnd()
{
    m_log.addTestEnd();
}

void JsTestLogger::addSection(const QString &key)
{
    m_log.addSection(key);
}

void JsTestLogger::addSubSection(const QString &key)
{
    m_log.addSubSection(key);
}

void JsTestLogger::addSubSubSection(const QString &key)
{
    m_log.addSubSubSection(key);
}

void JsTestLogger::addComment(const QString &comment)
{
    m_log.addComment(comment);
}

void JsTestLogger::addInfo(const QString &key,
                           const QString &value1,
                           const QString &value2,
                           const QString &value3)
{
    m_log.addInfo(key, value1, value2, value3);
}

void JsTestLogger::addFatalError(const QString &error)
{
    m_log.addFatalError(error);
}

void JsTestLogger::addKeyValue(const QString &key, const QString &value, const QString &comment)
{
    m_log.addKeyValue(key, value, comment);
}

void JsTestLogger::addReport(const QString &key, const QJSValue &report, const QString &comment)
{
    // Only an element of a whole report document is a report.
    auto *elemento = qobject_cast<ReportElement *>(report.toQObject());
    QString testo;
    if (elemento && elemento->GetCore().TestoLatex(testo))
        m_log.addReport(key, &testo, comment);
    else
        m_log.addReport(key, nullptr, comment);
}

void JsTestLogger::addTable(const QString &key,
                            const QJSValue &table,
                            const QStringList &colXmlNames,
                            const QString &comment)
{
    QString testo;
    if (TestoTabella(table, colXmlNames, testo))
        m_log.addTable(key, &testo, comment);
    else
        m_log.addTable(key, nullptr, comment);
}

JsScriptTest::JsScriptTest(QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_logger(new JsTestLogger(this))
{
    if (m_engine)
        m_valore = m_engine->newQObject(m_logger);
}

void JsScriptTest::SetLogger(JsTestLogger *logger)
{
    m_logger = logger;
    if (!logger || !m_engine) {
        m_valore = QJSValue(QJSValue::UndefinedValue);
        return;
    }
    QQmlEngine::setObjectOwnership(logger, QQmlEngine::CppOwnership);
    m_valore = m_engine->newQObject(logger);
}

} // namespace JsScripts
