#include "system/xmltojson.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

namespace {

const QString kAttributesKey = QStringLiteral("#attributes");
const QString kTextKey = QStringLiteral("#text");

QString WithoutHashes(const QString &key)
{
    QString name = key;
    name.remove(QLatin1Char('#'));
    return name;
}

} // namespace

QString XmlToJson::xmlToJson(const QString &xml, QJsonDocument::JsonFormat format)
{
    m_errorMessage.clear();
    m_errorLine = 0;
    m_errorColumn = 0;
    QDomDocument document;
    // The parser may leave a partial tree behind; it is not used.
    const bool parsed =
        document.setContent(xml, true, &m_errorMessage, &m_errorLine, &m_errorColumn);

    const QDomElement root = parsed ? document.documentElement() : QDomElement();
    QJsonObject content;
    XmlNodeToJson(root, content);
    QJsonObject result;
    result.insert(root.nodeName(), content);
    return QString::fromUtf8(QJsonDocument(result).toJson(format));
}

void XmlToJson::XmlNodeToJson(const QDomElement &element, QJsonObject &object)
{
    if (element.isNull())
        return;
    XmlAttributesToJson(element, object);
    QMap<QString, QJsonArray> children;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            object.insert(kTextKey, child.nodeValue());
            continue;
        }
        QJsonObject childObject;
        XmlNodeToJson(child.toElement(), childObject);
        children[child.nodeName()].append(childObject);
    }
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        object.insert(it.key(), it.value());
}

void XmlToJson::XmlAttributesToJson(const QDomElement &element, QJsonObject &object)
{
    const QDomNamedNodeMap attributes = element.attributes();
    if (attributes.isEmpty())
        return;
    QJsonObject values;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        QString name = attribute.nodeName();
        while (values.contains(name))
            name.prepend(QLatin1Char('#'));
        values.insert(name, attribute.nodeValue());
    }
    object.insert(kAttributesKey, values);
}

QString XmlToJson::jsonToXml(const QString &json)
{
    const QJsonDocument source = QJsonDocument::fromJson(json.toUtf8());
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    if (source.isObject()) {
        const QJsonObject object = source.object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            QDomElement element = document.createElement(it.key());
            document.appendChild(element);
            if (it->isObject())
                JsonObjectToXml(it->toObject(), element);
            else if (it->isArray())
                JsonArrayToXml(it.key(), it->toArray(), element);
            else
                JsonValueToXml(it.value(), element);
        }
    }
    return document.toString(1);
}

void XmlToJson::JsonObjectToXml(const QJsonObject &object, QDomElement &element)
{
    QDomDocument document = element.ownerDocument();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key() == kTextKey) {
            element.appendChild(document.createTextNode(JsonValueToString(it.value())));
        } else if (it.key() == kAttributesKey) {
            const QJsonObject attributes = it->toObject();
            for (auto a = attributes.constBegin(); a != attributes.constEnd(); ++a)
                element.setAttribute(WithoutHashes(a.key()), JsonValueToString(a.value()));
        } else {
            const QString name = WithoutHashes(it.key());
            if (it->isArray()) {
                JsonArrayToXml(name, it->toArray(), element);
                continue;
            }
            QDomElement child = document.createElement(name);
            element.appendChild(child);
            if (it->isObject())
                JsonObjectToXml(it->toObject(), child);
            else
                JsonValueToXml(it.value(), child);
        }
    }
}

void XmlToJson::JsonArrayToXml(const QString &name, const QJsonArray &array, QDomElement &parent)
{
    QDomDocument document = parent.ownerDocument();
    for (const QJsonValue &item : array) {
        QDomElement child = document.createElement(name);
        parent.appendChild(child);
        if (item.isArray())
            JsonArrayToXml(QStringLiteral("array"), item.toArray(), child);
        else if (item.isObject())
            JsonObjectToXml(item.toObject(), child);
        else
            JsonValueToXml(item, child);
    }
}

void XmlToJson::JsonValueToXml(const QJsonValue &value, QDomElement &element)
{
    QDomDocument document = element.ownerDocument();
    switch (value.type()) {
    case QJsonValue::Array:
        JsonArrayToXml(QStringLiteral("value"), value.toArray(), element);
        break;
    case QJsonValue::Object:
        JsonObjectToXml(value.toObject(), element);
        break;
    case QJsonValue::String:
        element.appendChild(document.createTextNode(value.toString()));
        break;
    case QJsonValue::Bool:
        element.appendChild(
            document.createTextNode(value.toBool() ? QStringLiteral("1") : QStringLiteral("0")));
        break;
    case QJsonValue::Double:
        element.appendChild(document.createTextNode(JsonValueToString(value)));
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
}

QString XmlToJson::JsonValueToString(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 6);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        return QStringLiteral("undefined");
    }
    return QStringLiteral("unknow_type");
}
