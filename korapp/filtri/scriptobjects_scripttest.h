#pragma once

#include "korapp/filtri/scripttestlog.h"

#include <QObject>
#include <QScriptValue>
#include <QStringList>

class QScriptEngine;
class QTextStream;

namespace ScriptObjects {

// The script-visible "logger" of a test run on the QtScript engine. Writes the
// test log on a stream it does not own; without one it does nothing.
// Destroying it ends the document when a stream is still attached.
class ScriptTestLogger : public QObject
{
    Q_OBJECT

public:
    explicit ScriptTestLogger(QObject *parent = nullptr);
    ScriptTestLogger(QTextStream *stream, QObject *parent = nullptr);
    ~ScriptTestLogger() override;

    void beginDocument(const QString &testFilePath) { m_log.beginDocument(testFilePath); }
    void endDocument() { m_log.endDocument(); }
    static QString formatElapsed(qint64 ms) { return ScriptTestLog::formatElapsed(ms); }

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
    void
    addReport(const QString &key, const QScriptValue &report, const QString &comment = QString());
    void addTable(const QString &key,
                  const QScriptValue &table,
                  const QStringList &colXmlNames = QStringList(),
                  const QString &comment = QString());

private:
    ScriptTestLog m_log;
};

// The script object "Test" of the root object: its property logger is the
// logger of the test run, null in any other run.
class ScriptTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QScriptValue logger READ logger)

public:
    explicit ScriptTest(QScriptEngine *engine);

    QScriptValue logger() const { return m_valore; }
    ScriptTestLogger *GetLogger() const { return m_logger; }
    // The run's logger, not owned; null gives the null value.
    void SetLogger(ScriptTestLogger *logger);

private:
    QScriptEngine *m_engine;
    QScriptValue m_valore;
    ScriptTestLogger *m_logger;
};

} // namespace ScriptObjects
