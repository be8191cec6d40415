#pragma once

#include "testunit/itestlogger.h"

#include <QSet>
#include <QString>

#include <memory>

class QFile;
class QTextStream;

// Writes one result file, "<name>.txt" in its folder, a line per result:
// key1, tab, key2, tab, value; a value of several lines stands between the
// markers U+0962 and U+0963. The file is made with the first line.
class TestFileLogger : public ITestLogger
{
    Q_OBJECT
public:
    TestFileLogger(const QString &pathName,
                   TestFileLogger *parentLogger = nullptr,
                   QObject *parent = nullptr);
    ~TestFileLogger() override;

    void AddKeyValue(const QString &value, const QString &key1, const QString &key2) override;
    QFile *GetDataLogFile() override;
    void Close() override;
    void Flush() override;
    bool HasDoubleKeyError() const override { return m_doubleKey; }
    // Names are taken below this logger's folder: an absolute name or one
    // with ".." is refused with a fatal error and gives null.
    ITestLogger *CreateFileLogger(const QString &name, QObject *parent = nullptr) override;
    ITestLogger *CreateFolderLogger(const QString &name, QObject *parent = nullptr) override;

    // The absolute path of the result file; empty until it exists.
    virtual QString GetLogName() const { return m_logName; }

    QString GetFolder() const { return m_folder; }
    QString GetName() const { return m_name; }

public slots:
    void NotifyTestTerminated(bool result, qint64 elapsedTime) override;
    void NotifyTestTerminated(bool result) { NotifyTestTerminated(result, 0); }
    virtual void OnDoubleKeyError(const QString &testName, const QString &key1, const QString &key2);

signals:
    void LogFileCreated(const QString &fileName);
    void DoubleKeyError(const QString &testName, const QString &key1, const QString &key2);

protected:
    virtual void ConnectChildLogger(TestFileLogger *child);
    void SetDoubleKeyFlag() { m_doubleKey = true; }

private:
    bool NomeFiglioValido(const QString &name, const char *operazione);
    TestFileLogger *CreaFiglio(const QString &pathName, QObject *parent);

    TestFileLogger *m_parentLogger = nullptr;
    QString m_folder;
    QString m_name;
    QString m_logName;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
    QFile *m_dataLog = nullptr;
    bool m_failed = false;
    bool m_closed = false;
    bool m_doubleKey = false;
    QSet<QString> m_keys;
};
