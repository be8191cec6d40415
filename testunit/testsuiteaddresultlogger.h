#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ITestLogger;

// Carries what a test object announces through its signals addResult and
// testFunctionTerminated into a logger. A test object without them gets no
// connection.
class TestSuiteAddResultLogger : public QObject
{
    Q_OBJECT
public:
    TestSuiteAddResultLogger(QObject *testObject, ITestLogger *logger);
    ~TestSuiteAddResultLogger() override;

public slots:
    void onAddResult(const QString &value, const QString &key1, const QString &key2);
    void onTestFunctionTerminated(bool result, const QString &functionName, qint64 elapsedTime);

private:
    QPointer<QObject> m_testObject;
    ITestLogger *m_logger = nullptr;
};
