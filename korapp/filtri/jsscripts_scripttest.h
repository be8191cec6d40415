#pragma once

#include "korapp/filtri/scripttestlog.h"

#include <QJSValue>
#include <QObject>
#include <QStringList>

class QJSEngine;
class QTextStream;

namespace JsScripts {

// The "logger" of a test run on the JavaScript engine: the members and the
// output of ScriptObjects::ScriptTestLogger, on JavaScript values.
class JsTestLogger : public QObject
{
    Q_OBJECT

public:
    explicit JsTestLogger(QObject *parent = nullptr);
    JsTestLogger(QTextStream *stream, QObject *parent = nullptr);
    ~JsTestLogger() override;

    void beginDocument(const QString &testFilePath) { m_log.beginDocument(testFilePath); }
    void endDocument() { m_log.endDocument(); }

public slots:
    void addTestBegin(const QString &key, const QString &comment = QString());
    void addTestEnd();
    void addSection(const QString &key);
    void addSubSection(const QString &key);
    void addSubSubSection(const QString &key);
    void addComment(const QString &comment);
    void addInfo(const QString &key,
                 const QString &value1,
                 const QString &value2 = QString(),
                 const QString &value3 = QString());
    void addFatalError(const QString &error);
    void addKeyValue(const QString &key, const QString &value, const QString &comment = QString());
    void addReport(const QString &key, const QJSValue &report, const QString &comment = QString());
    void addTable(const QString &key,
                  const QJSValue &table,
                  const QStringList &colXmlNames = QStringList(),
                  const QString &comment = QString());

private:
    ScriptTestLog m_log;
};

// The object "Test" of the JavaScript root: logger is the run's logger, and
// undefined in a run without one. The run's logger stays its owner's.
class JsScriptTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJSValue logger READ logger)

public:
    explicit JsScriptTest(QJSEngine *engine);

    QJSValue logger() const { return m_valore; }
    JsTestLogger *GetLogger() const { return m_logger; }
    void SetLogger(JsTestLogger *logger);

private:
    QJSEngine *m_engine;
    QJSValue m_valore;
    JsTestLogger *m_logger;
};

} // namespace JsScripts
