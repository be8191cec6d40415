#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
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

    // The test function told its own verdict and time through
    // testFunctionTerminated.
    bool HasReported(const QString &functionName) const
    {
        return m_riportate.contains(functionName);
    }

public slots:
    void onAddResult(const QString &value, const QString &key1, const QString &key2);
    void onTestFunctionTerminated(bool result, const QString &functionName, qint64 elapsedTime);

private:
    QPointer<QObject> m_testObject;
    ITestLogger *m_logger = nullptr;
    QSet<QString> m_riportate;
};
