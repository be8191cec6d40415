/*
 * Turns a signed number of seconds into a duration text and back, handling the sign apart from the
 * magnitude in both directions, so that -1800 becomes "-0:30" and reads back as -1800.
 */
#include "system/ctimecounter.h"

#include <QStringList>

QString CTimeCounter::fromSeconds(qint64 secondi)
{
    const bool negativo = secondi < 0;
    // Unsigned so that the most negative value has a magnitude too.
    const quint64 assoluto =
        negativo ? 0 - static_cast<quint64>(secondi) : static_cast<quint64>(secondi);
    QString testo = negativo ? QStringLiteral("-") : QString();
    // Hours are neither padded nor limited to a day: 3725 gives "1:02:05" and 360000 gives
    // "100:00".
    testo += QString::number(assoluto / 3600) + QLatin1Char(':')
             + QStringLiteral("%1").arg(assoluto / 60 % 60, 2, 10, QLatin1Char('0'));
    if (assoluto % 60 != 0)
        testo +=
            QLatin1Char(':') + QStringLiteral("%1").arg(assoluto % 60, 2, 10, QLatin1Char('0'));
    return testo;
}

qint64 CTimeCounter::toSeconds(const QString &testo)
{
    if (testo.isEmpty())
        return 0;
    QString resto = testo.trimmed();
    const bool negativo = resto.startsWith(QLatin1Char('-'));
    if (negativo)
        resto.remove(0, 1);
    qint64 secondi = 0;
    const int punto = resto.indexOf(QLatin1Char('.'));
    if (punto >= 0) {
        // The extra second joins the magnitude before the sign is applied, so "-0:00:01.500" gives
        // -2.
        if (resto.midRef(punto + 1, 3).toInt() > 499)
            secondi += 1;
        resto.truncate(punto);
    }
    const QStringList parti = resto.split(QLatin1Char(':'));
    static const qint64 fattori[3] = {3600, 60, 1};
    // Parts count from the hours, so "5" is 18000 seconds; a part that is no number adds 0.
    for (int i = 0; i < parti.size() && i < 3; ++i)
        secondi += parti.at(i).trimmed().toLongLong() * fattori[i];
    return negativo ? -secondi : secondi;
}
