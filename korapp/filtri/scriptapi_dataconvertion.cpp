/*
 * Converts between script values and the program's texts for dates, numbers, times, JSON, XML and
 * MT940 data. Values arrive as QVariant from either engine; Valore gives them one common face, and
 * the templates of DataConvertionCore read them through it, so that both engines get the same
 * results. TestoNumero supplies the text of numbers in the form scripts expect. ToDate stands
 * apart: it is a native QtScript function, added to the converter by InstallaQtScript.
 */
#include "korapp/filtri/scriptapi_dataconvertion.h"

#include "korapp/filtri/dataconvertioncore.h"
#include "korapp/filtri/scriptapi_valori.h"

#include <QDate>
#include <QDateTime>
#include <QJSValue>
#include <QLocale>
#include <QScriptContext>
#include <QScriptEngine>
#include <QStringList>
#include <QTime>

#include <cmath>

namespace ScriptApi {

namespace {

// A number in the text form scripts give it (ECMAScript's Number toString):
// the shortest digits that read back to it, in plain notation from 1e-6 up
// to 1e21, in exponent notation beyond.
QString TestoNumero(double numero)
{
    if (std::isnan(numero))
        return QStringLiteral("NaN");
    if (std::isinf(numero))
        return numero < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Negative zero equals 0 as well, so it gives "0" without a sign.
    if (numero == 0)
        return QStringLiteral("0");
    const QString segno = numero < 0 ? QStringLiteral("-") : QString();
    // "d.ddde+x": the digits and the exponent of the first one.
    const QString esponenziale =
        QString::number(std::fabs(numero), 'e', QLocale::FloatingPointShortest);
    const int e = esponenziale.indexOf(QLatin1Char('e'));
    QString cifre = esponenziale.left(e);
    cifre.remove(QLatin1Char('.'));
    // n is how many digits stand before the decimal point: 1234.5 is written "1.2345e+03", which
    // gives the digits 12345 and n = 4. Zero or a negative n means the number starts after the
    // point.
    const int n = esponenziale.mid(e + 1).toInt() + 1;
    const int k = cifre.size();
    // A whole number, filled up with zeros: 1500 has the digits 15 and n = 4, so two zeros follow.
    if (k <= n && n <= 21)
        return segno + cifre + QString(n - k, QLatin1Char('0'));
    // The point falls among the digits: 12345 with n = 4 gives 1234.5.
    if (0 < n && n <= 21)
        return segno + cifre.left(n) + QLatin1Char('.') + cifre.mid(n);
    // Zeros go between the point and the digits: 0.00012 has the digits 12 and n = -3, so three
    // zeros come first.
    if (-6 < n && n <= 0)
        return segno + QStringLiteral("0.") + QString(-n, QLatin1Char('0')) + cifre;
    // 1e21 has n = 22 and gives "1e+21"; 1.5e-7 has n = -6 and gives "1.5e-7". The exponent is
    // written anew from n, as the text from QString::number pads it to two digits.
    const QString mantissa = k == 1 ? cifre : cifre.left(1) + QLatin1Char('.') + cifre.mid(1);
    return segno + mantissa + QLatin1Char('e') + (n - 1 >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
           + QString::number(std::abs(n - 1));
}

// A script value as both engines hand it to a QVariant parameter, read as
// DataConvertionCore reads the engines' own values. The JavaScript engine
// may hand an object over as its own value.
class Valore
{
public:
    // A QJSValue is unwrapped first, so that the type tests below see what it holds: a JavaScript
    // Date becomes a QDateTime.
    explicit Valore(const QVariant &valore)
        : m_valore(valore.userType() == qMetaTypeId<QJSValue>()
                       ? qvariant_cast<QJSValue>(valore).toVariant()
                       : valore)
    {}

    bool isDate() const { return m_valore.userType() == QMetaType::QDateTime; }
    bool isString() const { return m_valore.userType() == QMetaType::QString; }
    bool isNumber() const
    {
        switch (m_valore.userType()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
        }
    }
    QDateTime toDateTime() const { return m_valore.toDateTime(); }
    QString toString() const
    {
        // Whole and floating types share one text form, so 5 reads as "5" whether the engine
        // passed an Int or a Double.
        return isNumber() ? TestoNumero(m_valore.toDouble()) : m_valore.toString();
    }
    double toNumber() const { return m_valore.toDouble(); }

private:
    QVariant m_valore;
};

QScriptValue ToDate(QScriptContext *context, QScriptEngine *engine)
{
    // A call without arguments reads as the text "undefined", whose nine characters match neither
    // length below, and so gives null.
    const QString data = context->argument(0).toString();
    // An explicit undefined counts as no time at all.
    const QString ora = context->argumentCount() > 1 && !context->argument(1).isUndefined()
                            ? context->argument(1).toString()
                            : QString();
    QDate giorno;
    // The length picks the format: "20240315" has 8 characters, "2024-03-15" has 10. With another
    // length giorno stays invalid.
    if (data.size() == 8)
        giorno = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
    else if (data.size() == 10)
        giorno = QDate::fromString(data, QStringLiteral("yyyy-MM-dd"));
    if (!giorno.isValid())
        return QScriptValue(QScriptValue::NullValue);
    QTime tempo(0, 0);
    if (!ora.isEmpty()) {
        // More than five characters means that seconds are given, as in "08:30:15". A time that
        // cannot be read does not spoil the date: the result is midnight of that day.
        const QTime letto = QTime::fromString(
            ora, ora.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        if (letto.isValid())
            tempo = letto;
    }
    return engine->newDate(QDateTime(giorno, tempo, Qt::LocalTime));
}

} // namespace

DataConvertionFunctions::DataConvertionFunctions(QObject *parent)
    : QObject(parent)
{}

void DataConvertionFunctions::InstallaQtScript(QScriptEngine *engine)
{
    // toDate needs the engine to make a script Date, and the slots of this object are handed none.
    AggiungiMembroQtScript(
        engine, qMetaTypeId<DataConvertionFunctions *>(), QStringLiteral("toDate"), ToDate, 2);
}

QString DataConvertionFunctions::valueToDate(const QVariant &value)
{
    return DataConvertionCore::DataDaValore(Valore(value));
}

QString DataConvertionFunctions::valueToNumber(const QVariant &value,
                                               const QString &decimalSeparator)
{
    return DataConvertionCore::NumeroDaValore(Valore(value), decimalSeparator);
}

QString DataConvertionFunctions::toInternalDateFormat(const QVariant &date,
                                                      const QString &inputFormat)
{
    return DataConvertionCore::DataIsoDaValore(Valore(date), inputFormat);
}

QString DataConvertionFunctions::toLocaleDateFormat(const QVariant &date, const QString &format)
{
    // Goes through the internal date first, so a value that is no date reaches the formatting as
    // an empty text.
    return DataConvertionCore::toLocaleDateFormat(valueToDate(date), format);
}

QString DataConvertionFunctions::toInternalNumberFormat(const QVariant &value,
                                                        const QString &decimalSeparator)
{
    return valueToNumber(value, decimalSeparator);
}

QString DataConvertionFunctions::toLocaleNumberFormat(const QVariant &value,
                                                      int decimalCount,
                                                      bool convZeroValues)
{
    return DataConvertionCore::NumeroLocaleDaValore(Valore(value), decimalCount, convZeroValues);
}

QString DataConvertionFunctions::toInternalTimeFormat(const QString &string)
{
    return DataConvertionCore::toInternalTimeFormat(string);
}

QString DataConvertionFunctions::toLocaleTimeFormat(const QString &string, const QString &format)
{
    return DataConvertionCore::toLocaleTimeFormat(string, format);
}

QString DataConvertionFunctions::jsonToXml(const QString &jsonText)
{
    return DataConvertionCore::jsonToXml(jsonText);
}

QString DataConvertionFunctions::xmlToJson(const QString &xmlText, int format)
{
    return DataConvertionCore::xmlToJson(xmlText, format);
}

int DataConvertionFunctions::naturalCompare(const QString &a, const QString &b, bool caseSensitive)
{
    return DataConvertionCore::naturalCompare(a, b, caseSensitive);
}

QVariantList DataConvertionFunctions::mt940ToArray(const QString &data)
{
    QVariantList risultato;
    // One element for each transaction, in the order the parser gives them; without transactions
    // the list is empty.
    for (const DataConvertionCore::TransazioneMt940 &riga : DataConvertionCore::mt940(data))
        risultato.append(QVariant(riga));
    return risultato;
}

} // namespace ScriptApi
