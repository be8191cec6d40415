/*
 * Turns a date text and an optional time text into a script Date in local time, choosing the
 * format by the length of the text.
 */
#include "korapp/filtri/scriptobjects_converter.h"

#include <QDate>
#include <QDateTime>
#include <QScriptEngine>
#include <QTime>

namespace ScriptObjects {

Converter::Converter(QObject *parent)
    : QObject(parent)
{}

QScriptValue Converter::toDate(const QString &data)
{
    return toDate(data, QString());
}

QScriptValue Converter::toDate(const QString &data, const QString &ora)
{
    QDate giorno;
    // "20240315" has 8 characters and "2024-03-15" has 10. Any other length leaves giorno invalid,
    // which ends in null below.
    if (data.size() == 8)
        giorno = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
    else if (data.size() == 10)
        giorno = QDate::fromString(data, QStringLiteral("yyyy-MM-dd"));
    // engine() is null when the slot is called from C++ and not from a script.
    if (!giorno.isValid() || !engine())
        return QScriptValue(QScriptValue::NullValue);
    QTime tempo(0, 0);
    // "08:30" has 5 characters and is read without seconds, "08:30:15" has 8 and is read with
    // them. A time that cannot be read leaves midnight and does not spoil the date.
    if (!ora.isEmpty()) {
        const QTime letto = QTime::fromString(
            ora, ora.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        if (letto.isValid())
            tempo = letto;
    }
    return engine()->newDate(QDateTime(giorno, tempo, Qt::LocalTime));
}

} // namespace ScriptObjects
