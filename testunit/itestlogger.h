#pragma once

#include <QChar>
#include <QObject>
#include <QString>

class QFile;

// A receiver of test results: lines of (value, key1, key2). A key1 beginning
// with "!" marks an information line, which comparisons leave out.
class ITestLogger : public QObject
{
    Q_OBJECT
public:
    static constexpr QChar kMarcaApertura = QChar(0x0962);
    static constexpr QChar kMarcaChiusura = QChar(0x0963);

    explicit ITestLogger(QObject *parent = nullptr);

    void SetInfoEnabled(bool enabled) { m_infoEnabled = enabled; }
    bool IsInfoEnabled() const { return m_infoEnabled; }

    virtual void AddKeyValue(const QString &value, const QString &key1, const QString &key2) = 0;
    // Information lines: key1 gets a leading "!"; nothing while they are off.
    virtual void AddInfo(const QString &value, const QString &key1, const QString &key2);
    // A "!ERROR" line with the non-empty keys joined by " | ", then FatalErrorOccured.
    virtual void AddFatalError(const QString &value, const QString &key1, const QString &key2);
    // The open free-form data log beside the result file, or null; not owned by the caller.
    virtual QFile *GetDataLogFile() { return nullptr; }
    virtual void Close() {}
    virtual void Flush() {}
    virtual bool HasDoubleKeyError() const { return false; }
    // A logger for another file; owned through parent, or through this logger.
    virtual ITestLogger *CreateFileLogger(const QString &name, QObject *parent = nullptr) = 0;
    virtual ITestLogger *CreateFolderLogger(const QString &name, QObject *parent = nullptr) = 0;
    virtual void NotifyTestTerminated(bool result, qint64 elapsedTime);

    // A one-line JSON object becomes indented JSON; carriage returns go.
    static QString FormatValue(const QString &value);
    // h:mm:ss.zzz, or h:mm:ss without the milliseconds.
    static QString FormatElapsed(qint64 ms, bool withMilliseconds = true);
    // The non-empty ones of the two keys, joined by " | ".
    static QString JoinKeys(const QString &key1, const QString &key2);

signals:
    void FatalErrorOccured(const QString &value,
                           const QString &testName,
                           const QString &key1,
                           const QString &key2);
    void TestTerminated(bool result, const QString &testName, qint64 timeElapsed);

private:
    bool m_infoEnabled = true;
};
