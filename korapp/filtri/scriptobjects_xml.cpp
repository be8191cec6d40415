#include "korapp/filtri/scriptobjects_xml.h"

#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptxmlcore.h"

#include <QScriptEngine>

namespace ScriptObjects {

ScriptXml::ScriptXml(QScriptEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

QScriptValue ScriptXml::parse(const QString &xml)
{
    return ScriptXmlElement::Avvolgi(ScriptXmlCore::Parse(xml), m_engine);
}

ScriptXmlElement::ScriptXmlElement(const QDomNode &nodo, QScriptEngine *engine)
    : m_nodo(nodo)
    , m_engine(engine)
{}

QScriptValue ScriptXmlElement::Avvolgi(const QDomNode &nodo, QScriptEngine *engine)
{
    if (nodo.isNull() || !engine)
        return QScriptValue();
    return engine->newQObject(new ScriptXmlElement(nodo, engine),
                              QScriptEngine::ScriptOwnership,
                              Korvel::OpzioniOggetti());
}

QString ScriptXmlElement::nodeName() const
{
    return m_nodo.nodeName();
}

QScriptValue ScriptXmlElement::parentElement() const
{
    return Avvolgi(ScriptXmlCore::Genitore(m_nodo), m_engine);
}

QString ScriptXmlElement::text() const
{
    return ScriptXmlCore::Testo(m_nodo);
}

QString ScriptXmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    return ScriptXmlCore::Attributo(m_nodo, name, defaultValue);
}

QString ScriptXmlElement::attributeNS(const QString &ns,
                                      const QString &name,
                                      const QString &defaultValue) const
{
    return ScriptXmlCore::AttributoNS(m_nodo, ns, name, defaultValue);
}

bool ScriptXmlElement::hasAttribute(const QString &name) const
{
    return ScriptXmlCore::HaAttributo(m_nodo, name);
}

bool ScriptXmlElement::hasAttributeNS(const QString &ns, const QString &name) const
{
    return ScriptXmlCore::HaAttributoNS(m_nodo, ns, name);
}

QScriptValue ScriptXmlElement::elementsByTagName(const QString &tagname) const
{
    const QList<QDomNode> nodi = ScriptXmlCore::ElementiPerTag(m_nodo, tagname);
    QScriptValue elenco = m_engine->newArray(static_cast<uint>(nodi.size()));
    for (int i = 0; i < nodi.size(); ++i)
        elenco.setProperty(static_cast<quint32>(i), Avvolgi(nodi.at(i), m_engine));
    return elenco;
}

QScriptValue ScriptXmlElement::firstChildElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::PrimoFiglio(m_nodo, name), m_engine);
}

QScriptValue ScriptXmlElement::lastChildElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::UltimoFiglio(m_nodo, name), m_engine);
}

QScriptValue ScriptXmlElement::nextSiblingElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::Successivo(m_nodo, name), m_engine);
}

QScriptValue ScriptXmlElement::previousSiblingElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::Precedente(m_nodo, name), m_engine);
}

bool ScriptXmlElement::hasChildElements(const QString &name) const
{
    return !ScriptXmlCore::PrimoFiglio(m_nodo, name).isNull();
}

} // namespace ScriptObjects
