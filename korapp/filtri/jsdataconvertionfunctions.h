/*
 * Declares the converter object that scripts call, with a thin method for each conversion and two
 * static helpers for C++ callers. It keeps no state between calls except the engine pointer.
 */
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>

class QJSEngine;

namespace JsScripts {

// Korvel.Converter of the JavaScript engine, the twin of
// ScriptObjects::ScriptDataConvertionFunctions.
class JsDataConvertionFunctions : public QObject
{
    Q_OBJECT

public:
    explicit JsDataConvertionFunctions(QJSEngine *engine);

    // Static and not invokable: C++ can use these two without an instance, and scripts don't see
    // them.
    static QString jsValueToDate(const QJSValue &value);
    static QString jsValueToNumber(const QJSValue &value,
                                   const QString &decimalSeparator = QString());

    // Qt's meta-object system also registers the shorter forms of an invokable method with default
    // arguments, so a script may leave out inputFormat.
    Q_INVOKABLE QString toInternalDateFormat(const QJSValue &date,
                                             const QString &inputFormat = QString());
    Q_INVOKABLE QString toLocaleDateFormat(const QJSValue &date, const QString &format = QString());
    Q_INVOKABLE QString toInternalNumberFormat(const QJSValue &value,
                                               const QString &decimalSeparator = QString());
    Q_INVOKABLE QString toLocaleNumberFormat(const QJSValue &value,
                                             int decimalCount = 2,
                                             bool convZeroValues = true);
    Q_INVOKABLE QString toInternalTimeFormat(const QString &string);
    Q_INVOKABLE QString toLocaleTimeFormat(const QString &string,
                                           const QString &format = QString());
    Q_INVOKABLE QString jsonToXml(const QString &jsonText);
    Q_INVOKABLE QString xmlToJson(const QString &xmlText, int format = 1);
    Q_INVOKABLE int naturalCompare(const QString &a, const QString &b, bool caseSensitive = true);
    Q_INVOKABLE QJSValue mt940ToArray(const QString &data);

private:
    // Also passed as the QObject parent, so the engine owns this object and not the reverse. Null
    // makes mt940ToArray return undefined.
    QJSEngine *m_engine;
};

} // namespace JsScripts
