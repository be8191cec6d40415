#pragma once

#include <QJsonDocument>
#include <QString>

class QDomElement;
class QJsonArray;
class QJsonObject;
class QJsonValue;

// Converts XML to JSON and back by one fixed mapping: an element is an object whose
// attributes sit under "#attributes", whose text sits under "#text" and whose child
// elements sit in one array per child name, in document order.
class XmlToJson
{
public:
    // The JSON of an empty root when the text is not well-formed; the error
    // fields then tell why.
    QString xmlToJson(const QString &xml,
                      QJsonDocument::JsonFormat format = QJsonDocument::Indented);
    static QString jsonToXml(const QString &json);

    // Strings as they are, numbers with 6 significant digits, arrays and objects as
    // indented JSON.
    static QString JsonValueToString(const QJsonValue &value);

    QString ErrorMessage() const { return m_errorMessage; }
    int ErrorLine() const { return m_errorLine; }
    int ErrorColumn() const { return m_errorColumn; }

    static void XmlNodeToJson(const QDomElement &element, QJsonObject &object);
    static void XmlAttributesToJson(const QDomElement &element, QJsonObject &object);
    static void JsonObjectToXml(const QJsonObject &object, QDomElement &element);
    static void JsonArrayToXml(const QString &name, const QJsonArray &array, QDomElement &parent);
    static void JsonValueToXml(const QJsonValue &value, QDomElement &element);

private:
    QString m_errorMessage;
    int m_errorLine = 0;
    int m_errorColumn = 0;
};
