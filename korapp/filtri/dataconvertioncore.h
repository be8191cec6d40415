#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class CDecimal;

// The conversions of Korvel.Converter that need no script engine; the
// objects of both engines turn their arguments into these texts.
namespace DataConvertionCore {

// "yyyymmdd" from an ISO date, an internal date or an ISO date-time; else "".
QString DataInterna(const QString &testo);

// The internal number of a text read with the decimal separator (only its
// first character counts; empty: the program's number settings).
QString NumeroDaTesto(const QString &testo, const QString &separatoreDecimale);
// The internal number of a script number given in the engine's shortest text
// form; zero gives "".
QString NumeroDaTestoScript(const QString &testoNumero);

QString toInternalDateFormat(const QString &testo, const QString &formato);
// From an internal date.
QString toLocaleDateFormat(const QString &dataInterna, const QString &formato);
// A number already read; NaN gives "".
QString toLocaleNumberFormat(const CDecimal &valore, int decimali, bool convZeroValues);
QString toInternalTimeFormat(const QString &testo);
QString toLocaleTimeFormat(const QString &testo, const QString &formato);

QString jsonToXml(const QString &json);
QString xmlToJson(const QString &xml, int formato);
int naturalCompare(const QString &a, const QString &b, bool caseSensitive);

// One transaction of an MT940 statement: booking date (ISO), description,
// information text, amount credited, amount debited.
using TransazioneMt940 = QStringList;
// Empty, with "Invalid file format" in the message list, when the text holds
// no statement.
QList<TransazioneMt940> mt940(const QString &testo);

// True when some JSON object of the text repeats a member name.
bool JsonNomiDoppi(const QString &json);

// The internal date of a script date.
QString DataDaDateTime(const QDateTime &data);
// The ISO date of an internal date.
QString IsoDaDataInterna(const QString &dataInterna);
// The locale text of a script number, or of a text read as an internal number.
QString NumeroLocaleDaDouble(double valore, int decimali, bool convZeroValues);
QString NumeroLocaleDaTesto(const QString &testo, int decimali, bool convZeroValues);

// The values of both script engines, read alike: V has the value API the two
// engines share (isDate, isString, isNumber, toDateTime, toString, toNumber).

// "yyyymmdd" of a date, or of a text DataInterna reads; else "".
template<class V>
QString DataDaValore(const V &valore)
{
    if (valore.isDate())
        return DataDaDateTime(valore.toDateTime());
    if (valore.isString())
        return DataInterna(valore.toString());
    return QString();
}

// The internal number of a number, or of a text read with the separator; else "".
template<class V>
QString NumeroDaValore(const V &valore, const QString &separatoreDecimale)
{
    if (valore.isNumber())
        return NumeroDaTestoScript(valore.toString());
    if (valore.isString())
        return NumeroDaTesto(valore.toString(), separatoreDecimale);
    return QString();
}

// The ISO date of a date, or of a text in the input format; else "".
template<class V>
QString DataIsoDaValore(const V &data, const QString &formato)
{
    if (data.isDate())
        return IsoDaDataInterna(DataDaValore(data));
    if (data.isString())
        return toInternalDateFormat(data.toString(), formato);
    return QString();
}

// The locale text of a number or of a text holding an internal number; else "".
template<class V>
QString NumeroLocaleDaValore(const V &valore, int decimali, bool convZeroValues)
{
    if (valore.isNumber())
        return NumeroLocaleDaDouble(valore.toNumber(), decimali, convZeroValues);
    if (valore.isString())
        return NumeroLocaleDaTesto(valore.toString(), decimali, convZeroValues);
    return QString();
}

} // namespace DataConvertionCore
