#pragma once

#include "testunit/testfilelogger.h"

#include <memory>

// The logger of a whole run: test_summary in the results folder, with the
// companions test_files, test_times and test_double_keys. Gathers the
// failures, fatal errors and duplicate keys of all its children; while asking
// on error is on, each one asks through IDialoghiTest, and Abort cancels the
// shared WaitTool.
class MainTestFileLogger : public TestFileLogger
{
    Q_OBJECT
public:
    explicit MainTestFileLogger(const QString &resultsFolder, QObject *parent = nullptr);
    ~MainTestFileLogger() override;

    void AddFatalError(const QString &value, const QString &key1, const QString &key2) override;
    void Close() override;
    void Flush() override;

    void SetAskOnError(bool ask) { m_askOnError = ask; }
    QString GetDoubleKeysLogName() const;
    bool HasFailures() const { return m_failures; }
    // A fatal error arrived (failed tests aside).
    bool HasFatalErrors() const { return m_fatalErrors; }
    QString GetResultsFolder() const { return m_resultsFolder; }

public slots:
    void OnDoubleKeyError(const QString &testName, const QString &key1, const QString &key2) override;
    void OnFatalErrorOccured(const QString &value,
                             const QString &testName,
                             const QString &key1,
                             const QString &key2);
    void OnFatalErrorOccured(const QString &value, const QString &testName, const QString &key1)
    {
        OnFatalErrorOccured(value, testName, key1, QString());
    }
    void OnLogFileCreated(const QString &fileName);
    void OnTestTerminated(bool result, const QString &testName, qint64 elapsedTime);

protected:
    void ConnectChildLogger(TestFileLogger *child) override;

private:
    QString Relativo(const QString &percorso) const;
    void Chiedi(const QString &testo);

    QString m_resultsFolder;
    std::unique_ptr<TestFileLogger> m_files;
    std::unique_ptr<TestFileLogger> m_times;
    std::unique_ptr<TestFileLogger> m_doubleKeys;
    bool m_askOnError = true;
    bool m_boxShown = false;
    bool m_failures = false;
    bool m_fatalErrors = false;
};
