#pragma once

#include <QDomNode>
#include <QJSValue>
#include <QObject>
#include <QString>

class QJSEngine;

namespace JsScripts {

// Korvel.Xml of the JavaScript engine, the twin of ScriptObjects::ScriptXml:
// parses XML texts into read-only element objects.
class JsXml : public QObject
{
    Q_OBJECT

public:
    JsXml(QJSEngine *engine, QObject *parent);

public slots:
    // The document node's element object; undefined for a text that is not
    // well-formed, declares entities or nests too deep.
    QJSValue parse(const QString &xml);

private:
    QJSEngine *m_engine;
};

// One node of a parsed document (the document node or an element); the
// document lives as long as any of its element objects. Each call that
// gives a node makes a new object, owned by the engine's garbage collector.
class JsXmlElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nodeName READ nodeName)
    Q_PROPERTY(QJSValue parent READ parentElement)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString value READ text)

public:
    JsXmlElement(const QDomNode &nodo, QJSEngine *engine);

    // The object of a node, undefined for a null node.
    static QJSValue Avvolgi(const QDomNode &nodo, QJSEngine *engine);

    QString nodeName() const;
    QJSValue parentElement() const;
    QString text() const;

public slots:
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    QString attributeNS(const QString &ns,
                        const QString &name,
                        const QString &defaultValue = QString()) const;
    bool hasAttribute(const QString &name) const;
    bool hasAttributeNS(const QString &ns, const QString &name) const;
    QJSValue elementsByTagName(const QString &tagname) const;
    QJSValue firstChildElement(const QString &name = QString()) const;
    QJSValue lastChildElement(const QString &name = QString()) const;
    QJSValue nextSiblingElement(const QString &name = QString()) const;
    QJSValue previousSiblingElement(const QString &name = QString()) const;
    bool hasChildElements(const QString &name = QString()) const;

private:
    QDomNode m_nodo;
    QJSEngine *m_engine;
};

} // namespace JsScripts
