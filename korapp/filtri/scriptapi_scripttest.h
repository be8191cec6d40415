#pragma once

#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scripttestlog.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

class QJSEngine;
class QTextStream;

namespace ScriptApi {

// The script-visible "logger" of a test run, the same object for both
// engines. Writes the test log on a stream it does not own; without one it
// does nothing. Destroying it ends the document when a stream is still
// attached.
class TestLogger : public QObject
{
    Q_OBJECT

public:
    explicit TestLogger(QObject *parent = nullptr);
    TestLogger(QTextStream *stream, QObject *parent = nullptr);
    ~TestLogger() override;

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
    void addReport(const QString &key, const QVariant &report, const QString &comment = QString());
    void addTable(const QString &key,
                  const QVariant &table,
                  const QStringList &colXmlNames = QStringList(),
                  const QString &comment = QString());

private:
    ScriptTestLog m_log;
};

// The object "Test" of the root: its property logger is the logger of the
// test run, the engine's no-object value in a run without one. The run's
// logger stays its owner's.
class Test : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant logger READ logger)

public:
    // Each engine's own, next to that engine's objects: QtScript gives null
    // for no logger, the JavaScript engine undefined.
    explicit Test(QScriptEngine *engine);
    explicit Test(QJSEngine *engine);

    QVariant logger() const { return m_valore; }
    TestLogger *GetLogger() const { return m_logger; }
    void SetLogger(TestLogger *logger);

private:
    Test(QObject *parent, const Valori &valori, TestLogger *logger);

    Valori m_valori;
    QVariant m_valore;
    TestLogger *m_logger;
};

} // namespace ScriptApi
