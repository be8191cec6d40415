#pragma once

#include "testunit/itestlogger.h"

#include <QPointer>

// Writes nothing itself: puts the sub-test's prefix ("TEST/<name>", or the
// name when it begins with "TEST") before every key1 and passes the line on.
class SubTestLogger : public ITestLogger
{
    Q_OBJECT
public:
    SubTestLogger(const QString &name, ITestLogger *parentLogger);

    void AddKeyValue(const QString &value, const QString &key1, const QString &key2) override;
    void AddInfo(const QString &value, const QString &key1, const QString &key2) override;
    void AddFatalError(const QString &value, const QString &key1, const QString &key2) override;
    ITestLogger *CreateFileLogger(const QString &name, QObject *parent = nullptr) override;
    ITestLogger *CreateFolderLogger(const QString &name, QObject *parent = nullptr) override;
    void NotifyTestTerminated(bool result, qint64 elapsedTime) override;

    QString GetPrefix() const { return m_prefix; }

private:
    QString ConPrefisso(const QString &key1) const;

    QString m_prefix;
    QPointer<ITestLogger> m_parentLogger;
};
