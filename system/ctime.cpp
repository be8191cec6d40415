/*
 * Converts times of day between the nine-digit text hhmmsszzz and ISO forms such as hh:mm:ss.zzz.
 * The functions share no state: FromIsoTime reads the ISO and shortened forms, and ToIsoTime
 * writes the internal text back with separators. IsIsoTime tests a text without converting it, so
 * a caller that wants the check has to make it separately.
 */
#include "system/ctime.h"

#include "system/clock.h"

#include <QDateTime>

QString CTime::FromIsoTime(const QString &testo)
{
    const bool conDuePunti = testo.contains(QLatin1Char(':'));
    QString ora;
    // Length and the presence of a colon together choose the layout; any other combination leaves
    // ora empty. "09:30" has 5 characters, so it becomes "0930" plus "00000".
    switch (testo.length()) {
    case 12:
        if (conDuePunti)
            ora = testo.mid(0, 2) + testo.mid(3, 2) + testo.mid(6, 2) + testo.mid(9, 3);
        break;
    case 10:
        if (!conDuePunti)
            ora = testo.left(6) + testo.mid(7, 3);
        break;
    case 9:
        if (!conDuePunti)
            ora = testo;
        break;
    case 8:
        if (conDuePunti)
            ora = testo.mid(0, 2) + testo.mid(3, 2) + testo.mid(6, 2) + QStringLiteral("000");
        break;
    case 6:
        if (!conDuePunti)
            ora = testo + QStringLiteral("000");
        break;
    case 5:
        if (conDuePunti)
            ora = testo.mid(0, 2) + testo.mid(3, 2) + QStringLiteral("00000");
        break;
    case 4:
        if (!conDuePunti)
            ora = testo + QStringLiteral("00000");
        break;
    default:
        break;
    }
    if (ora == QLatin1String("000000000"))
        return QString();
    return ora;
}

bool CTime::IsIsoTime(const QString &testo)
{
    if (testo.length() != 8 && testo.length() != 12)
        return false;
    for (int i = 0; i < testo.length(); ++i) {
        const QChar c = testo.at(i);
        if (i == 2 || i == 5) {
            if (c != QLatin1Char(':'))
                return false;
        } else if (i == 8) {
            if (c != QLatin1Char('.'))
                return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    // The loop has let only digits through at these positions, so neither conversion can fail.
    return testo.leftRef(2).toInt() <= 24 && testo.midRef(3, 2).toInt() <= 60;
}

QString CTime::ToIsoTime(const QString &ora)
{
    if (ora.length() != 9)
        return QString();
    QString iso = ora.left(2) + QLatin1Char(':') + ora.mid(2, 2) + QLatin1Char(':') + ora.mid(4, 2);
    // "093015250" gives "09:30:15.250", while "093015000" gives just "09:30:15".
    const QString millisecondi = ora.mid(6, 3);
    if (millisecondi != QLatin1String("000"))
        iso += QLatin1Char('.') + millisecondi;
    return iso;
}

QString CTime::CurrentTime()
{
    return CClock::Now().time().toString(QStringLiteral("hhmmsszzz"));
}

int CTime::toSeconds(const QString &ora)
{
    if (ora.isEmpty())
        return 0;
    const int secondi =
        ora.midRef(0, 2).toInt() * 3600 + ora.midRef(2, 2).toInt() * 60 + ora.midRef(4, 2).toInt();
    // Rounding can reach a full day: "235959500" is 86399 + 1 = 86400.
    return ora.midRef(6, 3).toInt() >= 500 ? secondi + 1 : secondi;
}
