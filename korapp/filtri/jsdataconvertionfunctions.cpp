/*
 * Gives JavaScript the shared conversions of DataConvertionCore. The methods hold no conversion
 * rules of their own: they hand the script value or text to the core and return its text or
 * number, so a change of format belongs there. mt940ToArray is the exception in shape, since it
 * turns the core's list of rows into script arrays and needs the engine for that.
 */
#include "korapp/filtri/jsdataconvertionfunctions.h"

#include "korapp/filtri/dataconvertioncore.h"

#include <QDateTime>
#include <QJSEngine>

namespace JsScripts {

JsDataConvertionFunctions::JsDataConvertionFunctions(QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{}

QString JsDataConvertionFunctions::jsValueToDate(const QJSValue &value)
{
    return DataConvertionCore::DataDaValore(value);
}

QString JsDataConvertionFunctions::jsValueToNumber(const QJSValue &value,
                                                   const QString &decimalSeparator)
{
    return DataConvertionCore::NumeroDaValore(value, decimalSeparator);
}

QString JsDataConvertionFunctions::toInternalDateFormat(const QJSValue &date,
                                                        const QString &inputFormat)
{
    return DataConvertionCore::DataIsoDaValore(date, inputFormat);
}

// Works in two steps: the value first becomes the core's date text through jsValueToDate, and that
// text is then formatted.
QString JsDataConvertionFunctions::toLocaleDateFormat(const QJSValue &date, const QString &format)
{
    return DataConvertionCore::toLocaleDateFormat(jsValueToDate(date), format);
}

// Gives the same result as jsValueToNumber, which C++ code can call without an object.
QString JsDataConvertionFunctions::toInternalNumberFormat(const QJSValue &value,
                                                          const QString &decimalSeparator)
{
    return jsValueToNumber(value, decimalSeparator);
}

QString JsDataConvertionFunctions::toLocaleNumberFormat(const QJSValue &value,
                                                        int decimalCount,
                                                        bool convZeroValues)
{
    return DataConvertionCore::NumeroLocaleDaValore(value, decimalCount, convZeroValues);
}

QString JsDataConvertionFunctions::toInternalTimeFormat(const QString &string)
{
    return DataConvertionCore::toInternalTimeFormat(string);
}

QString JsDataConvertionFunctions::toLocaleTimeFormat(const QString &string, const QString &format)
{
    return DataConvertionCore::toLocaleTimeFormat(string, format);
}

QString JsDataConvertionFunctions::jsonToXml(const QString &jsonText)
{
    return DataConvertionCore::jsonToXml(jsonText);
}

QString JsDataConvertionFunctions::xmlToJson(const QString &xmlText, int format)
{
    return DataConvertionCore::xmlToJson(xmlText, format);
}

int JsDataConvertionFunctions::naturalCompare(const QString &a,
                                              const QString &b,
                                              bool caseSensitive)
{
    return DataConvertionCore::naturalCompare(a, b, caseSensitive);
}

// Each parsed row becomes an inner array of its fields, in the core's order. Two rows of three
// fields give an outer array of length 2 whose entries have length 3. No rows give an empty array,
// while a null engine gives undefined.
QJSValue JsDataConvertionFunctions::mt940ToArray(const QString &data)
{
    const QList<DataConvertionCore::TransazioneMt940> righe = DataConvertionCore::mt940(data);
    if (!m_engine)
        return QJSValue();
    QJSValue risultato = m_engine->newArray(uint(righe.size()));
    for (int i = 0; i < righe.size(); ++i) {
        QJSValue riga = m_engine->newArray(uint(righe.at(i).size()));
        for (int c = 0; c < righe.at(i).size(); ++c)
            riga.setProperty(quint32(c), righe.at(i).at(c));
        risultato.setProperty(quint32(i), riga);
    }
    return risultato;
}

} // namespace JsScripts
