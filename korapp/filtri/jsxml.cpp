#include "korapp/filtri/jsxml.h"

#include "korapp/filtri/scriptxmlcore.h"

#include <QJSEngine>

namespace JsScripts {

JsXml::JsXml(QJSEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

QJSValue JsXml::parse(const QString &xml)
{
    return JsXmlElement::Avvolgi(ScriptXmlCore::Parse(xml), m_engine);
}

JsXmlElement::JsXmlElement(const QDomNode &nodo, QJSEngine *engine)
    : m_nodo(nodo)
    , m_engine(engine)
{}

QJSValue JsXmlElement::Avvolgi(const QDomNode &nodo, QJSEngine *engine)
{
    if (nodo.isNull() || !engine)
        return QJSValue();
    // Without a parent the object belongs to the engine's garbage collector.
    return engine->newQObject(new JsXmlElement(nodo, engine));
}

QString JsXmlElement::nodeName() const
{
    return m_nodo.nodeName();
}

QJSValue JsXmlElement::parentElement() const
{
    return Avvolgi(ScriptXmlCore::Genitore(m_nodo), m_engine);
}

QString JsXmlElement::text() const
{
    return ScriptXmlCore::Testo(m_nodo);
}

QString JsXmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    return ScriptXmlCore::Attributo(m_nodo, name, defaultValue);
}

QString
JsXmlElement::attributeNS(const QString &ns, const QString &name, const QString &defaultValue) const
{
    return ScriptXmlCore::AttributoNS(m_nodo, ns, name, defaultValue);
}

bool JsXmlElement::hasAttribute(const QString &name) const
{
    return ScriptXmlCore::HaAttributo(m_nodo, name);
}

bool JsXmlElement::hasAttributeNS(const QString &ns, const QString &name) const
{
    return ScriptXmlCore::HaAttributoNS(m_nodo, ns, name);
}

QJSValue JsXmlElement::elementsByTagName(const QString &tagname) const
{
    const QList<QDomNode> nodi = ScriptXmlCore::ElementiPerTag(m_nodo, tagname);
    QJSValue elenco = m_engine->newArray(static_cast<uint>(nodi.size()));
    for (int i = 0; i < nodi.size(); ++i)
        elenco.setProperty(static_cast<quint32>(i), Avvolgi(nodi.at(i), m_engine));
    return elenco;
}

QJSValue JsXmlElement::firstChildElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::PrimoFiglio(m_nodo, name), m_engine);
}

QJSValue JsXmlElement::lastChildElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::UltimoFiglio(m_nodo, name), m_engine);
}

QJSValue JsXmlElement::nextSiblingElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::Successivo(m_nodo, name), m_engine);
}

QJSValue JsXmlElement::previousSiblingElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::Precedente(m_nodo, name), m_engine);
}

bool JsXmlElement::hasChildElements(const QString &name) const
{
    return !ScriptXmlCore::PrimoFiglio(m_nodo, name).isNull();
}

} // namespace JsScripts
