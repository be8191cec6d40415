/*
 * Lets a script walk a parsed XML document through small objects, each a handle on one node. parse
 * makes the first one; each further step asks ScriptXmlCore for a node and passes it to Avvolgi,
 * which wraps it or gives the engine's answer for none. m_valori is handed on from object to
 * object, so all of them answer for the same engine.
 */
#include "korapp/filtri/scriptapi_xml.h"

#include "korapp/filtri/scriptxmlcore.h"

namespace ScriptApi {

Xml::Xml(QObject *parent, const Valori &valori)
    : QObject(parent)
    , m_valori(valori)
{}

QVariant Xml::parse(const QString &xml)
{
    return XmlElement::Avvolgi(ScriptXmlCore::Parse(xml), m_valori);
}

// QDomNode is a shared handle: the copy refers to the same node and does not duplicate the tree.
XmlElement::XmlElement(const QDomNode &nodo, const Valori &valori)
    : m_nodo(nodo)
    , m_valori(valori)
{}

QVariant XmlElement::Avvolgi(const QDomNode &nodo, const Valori &valori)
{
    // The engine is tested before the object is made, because Oggetto wraps nothing without one
    // and the parentless element would be left without an owner.
    if (nodo.isNull() || !valori->Motore())
        return valori->Nessuno();
    return valori->Oggetto(new XmlElement(nodo, valori));
}

QString XmlElement::nodeName() const
{
    return m_nodo.nodeName();
}

QVariant XmlElement::parentElement() const
{
    return Avvolgi(ScriptXmlCore::Genitore(m_nodo), m_valori);
}

QString XmlElement::text() const
{
    return ScriptXmlCore::Testo(m_nodo);
}

QString XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    return ScriptXmlCore::Attributo(m_nodo, name, defaultValue);
}

QString
XmlElement::attributeNS(const QString &ns, const QString &name, const QString &defaultValue) const
{
    return ScriptXmlCore::AttributoNS(m_nodo, ns, name, defaultValue);
}

bool XmlElement::hasAttribute(const QString &name) const
{
    return ScriptXmlCore::HaAttributo(m_nodo, name);
}

bool XmlElement::hasAttributeNS(const QString &ns, const QString &name) const
{
    return ScriptXmlCore::HaAttributoNS(m_nodo, ns, name);
}

QVariantList XmlElement::elementsByTagName(const QString &tagname) const
{
    // No match gives an empty list, not undefined, so a script can loop over the result without a
    // test.
    QVariantList elenco;
    for (const QDomNode &nodo : ScriptXmlCore::ElementiPerTag(m_nodo, tagname))
        elenco.append(Avvolgi(nodo, m_valori));
    return elenco;
}

QVariant XmlElement::firstChildElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::PrimoFiglio(m_nodo, name), m_valori);
}

QVariant XmlElement::lastChildElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::UltimoFiglio(m_nodo, name), m_valori);
}

QVariant XmlElement::nextSiblingElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::Successivo(m_nodo, name), m_valori);
}

QVariant XmlElement::previousSiblingElement(const QString &name) const
{
    return Avvolgi(ScriptXmlCore::Precedente(m_nodo, name), m_valori);
}

bool XmlElement::hasChildElements(const QString &name) const
{
    // Asks for the node only, so a yes or no creates no script object.
    return !ScriptXmlCore::PrimoFiglio(m_nodo, name).isNull();
}

} // namespace ScriptApi
