/*
 * Reads XML text in two passes and answers queries on the resulting tree. Parse first streams the
 * text through Accettabile, which refuses what must not reach the tree builder, and then builds a
 * QDomDocument. The other methods take a node from that tree, keep no state of their own and
 * change nothing.
 */
#include "korapp/filtri/scriptxmlcore.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

namespace {

// Reads the whole text once, before any tree is built: false for a text that
// is not well-formed, declares entities or nests too deep.
bool Accettabile(const QString &xml)
{
    QXmlStreamReader lettore(xml);
    int profondita = 0;
    while (!lettore.atEnd()) {
        switch (lettore.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root element counts as level 1: 256 nested elements pass, and the 257th start
            // tag ends the check.
            if (++profondita > ScriptXmlCore::kProfonditaMassima)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --profondita;
            break;
        case QXmlStreamReader::DTD:
            // Either sign is enough: an entry in the reader's list or the literal text of a
            // declaration in the DTD. A DTD without entities passes.
            if (!lettore.entityDeclarations().isEmpty()
                || lettore.text().contains(QLatin1String("<!ENTITY")))
                return false;
            break;
        case QXmlStreamReader::EntityReference:
            return false;
        default:
            break;
        }
    }
    // atEnd() also becomes true when the reader meets an error, so only this test tells a complete
    // text from a broken one.
    return !lettore.hasError();
}

// Walks depth first, so the pieces join in document order: <a>x<b>y</b>z</a> gives "xyz". Comments
// are skipped. The recursion is as deep as the tree, which Parse limits.
void Raccogli(const QDomNode &nodo, QString &testo)
{
    for (QDomNode figlio = nodo.firstChild(); !figlio.isNull(); figlio = figlio.nextSibling()) {
        if (figlio.isText() || figlio.isCDATASection())
            testo += figlio.nodeValue();
        else if (figlio.isElement())
            Raccogli(figlio, testo);
    }
}

} // namespace

QDomNode ScriptXmlCore::Parse(const QString &xml)
{
    if (!Accettabile(xml))
        return QDomNode();
    QDomDocument documento;
    if (!documento.setContent(xml, false))
        return QDomNode();
    // The returned node shares the document's data, so the tree outlives this local variable.
    return documento;
}

QString ScriptXmlCore::Testo(const QDomNode &nodo)
{
    QString testo;
    if (nodo.isElement())
        Raccogli(nodo, testo);
    return testo;
}

QString
ScriptXmlCore::Attributo(const QDomNode &nodo, const QString &nome, const QString &predefinito)
{
    if (!nodo.isElement())
        return QString();
    return nodo.toElement().attribute(nome, predefinito);
}

QString ScriptXmlCore::AttributoNS(const QDomNode &nodo,
                                   const QString &ns,
                                   const QString &nome,
                                   const QString &predefinito)
{
    if (!nodo.isElement())
        return QString();
    return nodo.toElement().attributeNS(ns, nome, predefinito);
}

bool ScriptXmlCore::HaAttributo(const QDomNode &nodo, const QString &nome)
{
    // Tells an attribute with an empty value from an absent one, which Attributo cannot do when
    // the default is empty.
    return nodo.isElement() && nodo.toElement().hasAttribute(nome);
}

bool ScriptXmlCore::HaAttributoNS(const QDomNode &nodo, const QString &ns, const QString &nome)
{
    return nodo.isElement() && nodo.toElement().hasAttributeNS(ns, nome);
}

QList<QDomNode> ScriptXmlCore::ElementiPerTag(const QDomNode &nodo, const QString &tag)
{
    QDomNodeList trovati;
    if (nodo.isElement())
        trovati = nodo.toElement().elementsByTagName(tag);
    else if (nodo.isDocument())
        trovati = nodo.toDocument().elementsByTagName(tag);
    // A QDomNodeList follows its tree; the copy gives callers a fixed list. For a node that is
    // neither element nor document it is empty.
    QList<QDomNode> elementi;
    elementi.reserve(trovati.size());
    for (int i = 0; i < trovati.size(); ++i)
        elementi.append(trovati.at(i));
    return elementi;
}

QDomNode ScriptXmlCore::Genitore(const QDomNode &nodo)
{
    // The parent of the root element is the document node, not an element.
    return nodo.parentNode();
}

QDomNode ScriptXmlCore::PrimoFiglio(const QDomNode &nodo, const QString &nome)
{
    return nodo.firstChildElement(nome);
}

QDomNode ScriptXmlCore::UltimoFiglio(const QDomNode &nodo, const QString &nome)
{
    return nodo.lastChildElement(nome);
}

QDomNode ScriptXmlCore::Successivo(const QDomNode &nodo, const QString &nome)
{
    return nodo.nextSiblingElement(nome);
}

QDomNode ScriptXmlCore::Precedente(const QDomNode &nodo, const QString &nome)
{
    return nodo.previousSiblingElement(nome);
}
