#pragma once

#include <QDomNode>
#include <QObject>
#include <QScriptValue>
#include <QString>

class QScriptEngine;

namespace ScriptObjects {

// Korvel.Xml: parses XML texts into read-only element objects.
class ScriptXml : public QObject
{
    Q_OBJECT

public:
    ScriptXml(QScriptEngine *engine, QObject *parent);

public slots:
    // The document node's element object; undefined for a text that is not
    // well-formed, declares entities or nests too deep.
    QScriptValue parse(const QString &xml);

private:
    QScriptEngine *m_engine;
};

// One node of a parsed document (the document node or an element); the
// document lives as long as any of its element objects. Each call that
// gives a node makes a new object, owned by the script engine.
class ScriptXmlElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nodeName READ nodeName)
    Q_PROPERTY(QScriptValue parent READ parentElement)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString value READ text)

public:
    ScriptXmlElement(const QDomNode &nodo, QScriptEngine *engine);

    // The object of a node, undefined for a null node.
    static QScriptValue Avvolgi(const QDomNode &nodo, QScriptEngine *engine);

    QString nodeName() const;
    QScriptValue parentElement() const;
    QString text() const;

public slots:
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    QString attributeNS(const QString &ns,
                        const QString &name,
                        const QString &defaultValue = QString()) const;
    bool hasAttribute(const QString &name) const;
    bool hasAttributeNS(const QString &ns, const QString &name) const;
    QScriptValue elementsByTagName(const QString &tagname) const;
    QScriptValue firstChildElement(const QString &name = QString()) const;
    QScriptValue lastChildElement(const QString &name = QString()) const;
    QScriptValue nextSiblingElement(const QString &name = QString()) const;
    QScriptValue previousSiblingElement(const QString &name = QString()) const;
    bool hasChildElements(const QString &name = QString()) const;

private:
    QDomNode m_nodo;
    QScriptEngine *m_engine;
};

} // namespace ScriptObjects
