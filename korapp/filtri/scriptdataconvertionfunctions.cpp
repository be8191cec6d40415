/*
 * Gives scripts the conversions between the program's internal texts and script values. Most of
 * the work is forwarded to DataConvertionCore, which needs no object of this class. Only toDate
 * and mt940ToArray build script objects, and for that they need engine(), which QScriptable sets
 * just while a script is calling; called from C++ they return a null or invalid value.
 */
#include "korapp/filtri/scriptdataconvertionfunctions.h"

#include "korapp/filtri/dataconvertioncore.h"

#include <QDate>
#include <QDateTime>
#include <QScriptEngine>
#include <QTime>

namespace ScriptObjects {

ScriptDataConvertionFunctions::ScriptDataConvertionFunctions(QObject *parent)
    : QObject(parent)
{}

QString ScriptDataConvertionFunctions::scriptValueToDate(const QScriptValue &value)
{
    return DataConvertionCore::DataDaValore(value);
}

QString ScriptDataConvertionFunctions::scriptValueToNumber(const QScriptValue &value,
                                                           const QString &decimalSeparator)
{
    return DataConvertionCore::NumeroDaValore(value, decimalSeparator);
}

QScriptValue ScriptDataConvertionFunctions::toDate(const QString &data)
{
    return toDate(data, QString());
}

QScriptValue ScriptDataConvertionFunctions::toDate(const QString &data, const QString &ora)
{
    QDate giorno;
    // The length alone picks the format: 20240315 has 8 characters, 2024-03-15 has 10. Any other
    // length, such as a date with a time attached, leaves giorno invalid and ends in null.
    if (data.size() == 8)
        giorno = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
    else if (data.size() == 10)
        giorno = QDate::fromString(data, QStringLiteral("yyyy-MM-dd"));
    if (!giorno.isValid() || !engine())
        return QScriptValue(QScriptValue::NullValue);
    QTime tempo(0, 0);
    if (!ora.isEmpty()) {
        // More than five characters means seconds are expected: 09:30 is read as hh:mm, 09:30:15
        // as hh:mm:ss. A time that cannot be read does not fail the call; the date then stands at
        // midnight.
        const QTime letto = QTime::fromString(
            ora, ora.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        if (letto.isValid())
            tempo = letto;
    }
    // Local time keeps the calendar day for the script: midnight UTC of 15 March would show as 14
    // March in zones west of Greenwich.
    return engine()->newDate(QDateTime(giorno, tempo, Qt::LocalTime));
}

QString ScriptDataConvertionFunctions::toInternalDateFormat(const QScriptValue &date,
                                                            const QString &inputFormat)
{
    return DataConvertionCore::DataIsoDaValore(date, inputFormat);
}

// The value is first brought to the internal yyyymmdd text, so dates and texts are formatted
// alike, and a value that is no date arrives as an empty text.
QString ScriptDataConvertionFunctions::toLocaleDateFormat(const QScriptValue &date,
                                                          const QString &format)
{
    return DataConvertionCore::toLocaleDateFormat(scriptValueToDate(date), format);
}

QString ScriptDataConvertionFunctions::toInternalNumberFormat(const QScriptValue &value,
                                                              const QString &decimalSeparator)
{
    return scriptValueToNumber(value, decimalSeparator);
}

QString ScriptDataConvertionFunctions::toLocaleNumberFormat(const QScriptValue &value,
                                                            int decimalCount,
                                                            bool convZeroValues)
{
    return DataConvertionCore::NumeroLocaleDaValore(value, decimalCount, convZeroValues);
}

QString ScriptDataConvertionFunctions::toInternalTimeFormat(const QString &string)
{
    return DataConvertionCore::toInternalTimeFormat(string);
}

QString ScriptDataConvertionFunctions::toLocaleTimeFormat(const QString &string,
                                                          const QString &format)
{
    return DataConvertionCore::toLocaleTimeFormat(string, format);
}

QString ScriptDataConvertionFunctions::jsonToXml(const QString &jsonText)
{
    return DataConvertionCore::jsonToXml(jsonText);
}

QString ScriptDataConvertionFunctions::xmlToJson(const QString &xmlText, int format)
{
    return DataConvertionCore::xmlToJson(xmlText, format);
}

int ScriptDataConvertionFunctions::naturalCompare(const QString &a,
                                                  const QString &b,
                                                  bool caseSensitive)
{
    return DataConvertionCore::naturalCompare(a, b, caseSensitive);
}

// Returns an array of arrays, one inner array per transaction with its fields in parser order.
// Each inner array takes its length from its own row, so rows may differ in length. Data without
// transactions gives an empty array, which a script can loop over without a test.
QScriptValue ScriptDataConvertionFunctions::mt940ToArray(const QString &data)
{
    const QList<DataConvertionCore::TransazioneMt940> righe = DataConvertionCore::mt940(data);
    if (!engine())
        return QScriptValue();
    QScriptValue risultato = engine()->newArray(quint32(righe.size()));
    for (int i = 0; i < righe.size(); ++i) {
        QScriptValue riga = engine()->newArray(quint32(righe.at(i).size()));
        for (int c = 0; c < righe.at(i).size(); ++c)
            riga.setProperty(quint32(c), righe.at(i).at(c));
        risultato.setProperty(quint32(i), riga);
    }
    return risultato;
}

} // namespace ScriptObjects
