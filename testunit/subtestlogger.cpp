/*
 * Forwards what a sub-test logs to the parent logger, with the sub-test's prefix in the keys. It
 * keeps no results of its own, and without a parent the lines are dropped and the create calls
 * give null.
 */
#include "testunit/subtestlogger.h"

// Letter case is ignored: "Sums" becomes "TEST/Sums", while "test_sums" stays as it is.
SubTestLogger::SubTestLogger(const QString &name, ITestLogger *parentLogger)
    : ITestLogger(parentLogger)
    , m_prefix(name.startsWith(QLatin1String("TEST"), Qt::CaseInsensitive) ? name
                                                                           : QStringLiteral("TEST/") + name)
    , m_parentLogger(parentLogger)
{}

// Keeps a leading "!" in front of the whole key: for "TEST/Sums", "!note" becomes
// "!TEST/Sums/note".
QString SubTestLogger::ConPrefisso(const QString &key1) const
{
    if (key1.startsWith(QLatin1Char('!')))
        return QLatin1Char('!') + m_prefix + QLatin1Char('/') + key1.mid(1);
    return m_prefix + QLatin1Char('/') + key1;
}

void SubTestLogger::AddKeyValue(const QString &value, const QString &key1, const QString &key2)
{
    if (m_parentLogger)
        m_parentLogger->AddKeyValue(value, m_prefix + QLatin1Char('/') + key1, key2);
}

void SubTestLogger::AddInfo(const QString &value, const QString &key1, const QString &key2)
{
    if (m_parentLogger)
        m_parentLogger->AddInfo(value, ConPrefisso(key1), key2);
}

void SubTestLogger::AddFatalError(const QString &value, const QString &key1, const QString &key2)
{
    if (m_parentLogger)
        m_parentLogger->AddFatalError(value, ConPrefisso(key1), key2);
}

ITestLogger *SubTestLogger::CreateFileLogger(const QString &name, QObject *parent)
{
    return m_parentLogger ? m_parentLogger->CreateFileLogger(name, parent) : nullptr;
}

ITestLogger *SubTestLogger::CreateFolderLogger(const QString &name, QObject *parent)
{
    return m_parentLogger ? m_parentLogger->CreateFolderLogger(name, parent) : nullptr;
}

// Here the bare prefix is the key, since the verdict is the sub-test's own. A failure is written
// twice, as a "!Failed" line and as a fatal error.
void SubTestLogger::NotifyTestTerminated(bool result, qint64 elapsedTime)
{
    if (!m_parentLogger)
        return;
    m_parentLogger->AddKeyValue(result ? QStringLiteral("Passed") : QStringLiteral("!Failed"), m_prefix,
                                QString());
    m_parentLogger->AddInfo(FormatElapsed(elapsedTime), QStringLiteral("INFO_TEST_TIME_ELAPSED"), m_prefix);
    if (!result)
        m_parentLogger->AddFatalError(QStringLiteral("TEST_FAILED"), m_prefix, QString());
}
