#pragma once

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QString>

namespace ScriptObjects {

// Korvel.Converter: conversions between the program's texts and script values.
class ScriptDataConvertionFunctions : public QObject, protected QScriptable
{
    Q_OBJECT

public:
    explicit ScriptDataConvertionFunctions(QObject *parent = nullptr);

    // "yyyymmdd" of a Date (its local date) or of an ISO date, internal date
    // or ISO date-time text; "" for anything else.
    static QString scriptValueToDate(const QScriptValue &value);
    // The internal number of a script number or text, as toInternalNumberFormat.
    static QString scriptValueToNumber(const QScriptValue &value,
                                       const QString &decimalSeparator = QString());

public slots:
    // A script date from "yyyymmdd" or "yyyy-mm-dd", at the time "hh:mm[:ss]"
    // when given; null for any other text or an invalid date.
    QScriptValue toDate(const QString &data);
    QScriptValue toDate(const QString &data, const QString &ora);

    QString toInternalDateFormat(const QScriptValue &date, const QString &inputFormat = QString());
    QString toLocaleDateFormat(const QScriptValue &date, const QString &format = QString());
    QString toInternalNumberFormat(const QScriptValue &value,
                                   const QString &decimalSeparator = QString());
    QString toLocaleNumberFormat(const QScriptValue &value,
                                 int decimalCount = 2,
                                 bool convZeroValues = true);
    QString toInternalTimeFormat(const QString &string);
    QString toLocaleTimeFormat(const QString &string, const QString &format = QString());
    QString jsonToXml(const QString &jsonText);
    QString xmlToJson(const QString &xmlText, int format = 1);
    int naturalCompare(const QString &a, const QString &b, bool caseSensitive = true);
    QScriptValue mt940ToArray(const QString &data);
};

} // namespace ScriptObjects
