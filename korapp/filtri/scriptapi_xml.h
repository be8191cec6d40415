#pragma once

#include "korapp/filtri/scriptapi_valori.h"

#include <QDomNode>
#include <QObject>
#include <QString>
#include <QVariant>

namespace ScriptApi {

// Korvel.Xml, the same object for both engines: parses XML texts into
// read-only element objects.
class Xml : public QObject
{
    Q_OBJECT

public:
    Xml(QObject *parent, const Valori &valori);
    // Each engine's own, next to that engine's objects.
    Xml(QScriptEngine *engine, QObject *parent);
    Xml(QJSEngine *engine, QObject *parent);

public slots:
    // The document node's element object; undefined for a text that is not
    // well-formed, declares entities or nests too deep.
    QVariant parse(const QString &xml);

private:
    Valori m_valori;
};

// One node of a parsed document (the document node or an element); the
// document lives as long as any of its element objects. Each call that
// gives a node makes a new object, owned by the script engine.
class XmlElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nodeName READ nodeName)
    Q_PROPERTY(QVariant parent READ parentElement)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString value READ text)

public:
    XmlElement(const QDomNode &nodo, const Valori &valori);

    // The object of a node, undefined for a null node.
    static QVariant Avvolgi(const QDomNode &nodo, const Valori &valori);

    QString nodeName() const;
    QVariant parentElement() const;
    QString text() const;

public slots:
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    QString attributeNS(const QString &ns,
                        const QString &name,
                        const QString &defaultValue = QString()) const;
    bool hasAttribute(const QString &name) const;
    bool hasAttributeNS(const QString &ns, const QString &name) const;
    QVariantList elementsByTagName(const QString &tagname) const;
    QVariant firstChildElement(const QString &name = QString()) const;
    QVariant lastChildElement(const QString &name = QString()) const;
    QVariant nextSiblingElement(const QString &name = QString()) const;
    QVariant previousSiblingElement(const QString &name = QString()) const;
    bool hasChildElements(const QString &name = QString()) const;

private:
    QDomNode m_nodo;
    Valori m_valori;
};

} // namespace ScriptApi
