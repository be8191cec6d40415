#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QScriptEngine;

namespace ScriptApi {

// Korvel.Converter, the same object for both engines: conversions between
// the program's texts and script values. The script library adds the rest
// of the converter's functions on top.
class DataConvertionFunctions : public QObject
{
    Q_OBJECT

public:
    explicit DataConvertionFunctions(QObject *parent);

    // "yyyymmdd" of a Date (its local date) or of an ISO date, internal date
    // or ISO date-time text; "" for anything else.
    static QString valueToDate(const QVariant &value);
    // The internal number of a script number or text, as toInternalNumberFormat.
    static QString valueToNumber(const QVariant &value,
                                 const QString &decimalSeparator = QString());

    // Gives a QtScript engine's converters toDate: a script date from
    // "yyyymmdd" or "yyyy-mm-dd", at the time "hh:mm[:ss]" when given; null
    // for any other text or an invalid date.
    static void InstallaQtScript(QScriptEngine *engine);

public slots:
    QString toInternalDateFormat(const QVariant &date, const QString &inputFormat = QString());
    QString toLocaleDateFormat(const QVariant &date, const QString &format = QString());
    QString toInternalNumberFormat(const QVariant &value,
                                   const QString &decimalSeparator = QString());
    QString
    toLocaleNumberFormat(const QVariant &value, int decimalCount = 2, bool convZeroValues = true);
    QString toInternalTimeFormat(const QString &string);
    QString toLocaleTimeFormat(const QString &string, const QString &format = QString());
    QString jsonToXml(const QString &jsonText);
    QString xmlToJson(const QString &xmlText, int format = 1);
    int naturalCompare(const QString &a, const QString &b, bool caseSensitive = true);
    QVariantList mt940ToArray(const QString &data);
};

} // namespace ScriptApi
