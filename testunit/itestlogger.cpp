#include "testunit/itestlogger.h"

#include <QJsonDocument>
#include <QJsonParseError>

ITestLogger::ITestLogger(QObject *parent)
    : QObject(parent)
{}

void ITestLogger::AddInfo(const QString &value, const QString &key1, const QString &key2)
{
    if (!m_infoEnabled)
        return;
    AddKeyValue(value, key1.startsWith(QLatin1Char('!')) ? key1 : QLatin1Char('!') + key1, key2);
}

void ITestLogger::AddFatalError(const QString &value, const QString &key1, const QString &key2)
{
    AddKeyValue(value, QStringLiteral("!ERROR"), JoinKeys(key1, key2));
    emit FatalErrorOccured(value, key1, key2, QString());
}

void ITestLogger::NotifyTestTerminated(bool, qint64) {}

QString ITestLogger::FormatValue(const QString &value)
{
    if (value.isEmpty())
        return value;
    QString risultato = value;
    if (value.startsWith(QLatin1Char('{')) && !value.contains(QLatin1Char('\n'))) {
        QJsonParseError errore;
        const QJsonDocument documento = QJsonDocument::fromJson(value.toUtf8(), &errore);
        if (errore.error == QJsonParseError::NoError && documento.isObject())
            risultato = QString::fromUtf8(documento.toJson(QJsonDocument::Indented));
    }
    risultato.remove(QLatin1Char('\r'));
    return risultato;
}

QString ITestLogger::FormatElapsed(qint64 ms, bool withMilliseconds)
{
    const qint64 ore = ms / 3600000;
    const qint64 minuti = (ms / 60000) % 60;
    const qint64 secondi = (ms / 1000) % 60;
    const QString testo = QStringLiteral("%1:%2:%3")
                              .arg(ore)
                              .arg(minuti, 2, 10, QLatin1Char('0'))
                              .arg(secondi, 2, 10, QLatin1Char('0'));
    if (!withMilliseconds)
        return testo;
    return QStringLiteral("%1.%2").arg(testo).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString ITestLogger::JoinKeys(const QString &key1, const QString &key2)
{
    if (key1.isEmpty())
        return key2;
    if (key2.isEmpty())
        return key1;
    return key1 + QStringLiteral(" | ") + key2;
}
