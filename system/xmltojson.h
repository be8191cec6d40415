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
    // Deepest element nesting and most attributes on one element that xmlToJson
    // converts; the XML parsers cost quadratic time beyond such sizes.
    static constexpr int kMaxLivelli = 256;
    static constexpr int kMaxAttributi = 1000;

    // The JSON of an empty root when the text is not well-formed or exceeds the
    // limits above; the error fields then tell why.
    QString xmlToJson(const QString &xml,
                      QJsonDocument::JsonFormat format = QJsonDocument::Indented);
    // Member names that are no XML names ("", "1a", "a b", ":") are written with
    // "_xHHHH_" escapes, which xmlToJson reads back; characters XML 1.0 cannot
    // hold in text become U+FFFD. Text with a member name repeated within an
    // object gives the XML of nothing, as text that is no JSON does.
    static QString jsonToXml(const QString &json);

    // Strings as they are, numbers with 6 significant digits, arrays and objects as
    // indented JSON.
    static QString JsonValueToString(const QJsonValue &value);

    QString ErrorMessage() const { return m_errorMessage; }
    int ErrorLine() const { return m_errorLine; }
    int ErrorColumn() const { return m_errorColumn; }

    // False when the element nests deeper than kMaxLivelli: the levels below
    // it are left out.
    static bool XmlNodeToJson(const QDomElement &element, QJsonObject &object);
    static void XmlAttributesToJson(const QDomElement &element, QJsonObject &object);
    static void JsonObjectToXml(const QJsonObject &object, QDomElement &element);
    static void JsonArrayToXml(const QString &name, const QJsonArray &array, QDomElement &parent);
    static void JsonValueToXml(const QJsonValue &value, QDomElement &element);

private:
    static bool XmlNodeToJson(const QDomElement &element, QJsonObject &object, int livello);
    bool VerificaLimiti(const QString &xml);

    QString m_errorMessage;
    int m_errorLine = 0;
    int m_errorColumn = 0;
};
