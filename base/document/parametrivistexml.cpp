/*
 * Moves view lists between tables and a stored DOM node. LeggiXml has to supply the node first,
 * since without one a save does nothing and a lookup finds nothing. SalvaDaTabella and
 * ApplicaAllaTabella both reach a table's element through TrovaNodoTabella, by the table's id.
 * QDomNode is a shared handle, so a save changes the tree of whoever handed the node in.
 */
#include "base/document/parametrivistexml.h"

#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"

#include <QDomDocument>

namespace {

const QString kTabId = QStringLiteral("tabId");

bool HaIdTabella(const QDomNode &nodo, int idTabella)
{
    const QDomElement elemento = nodo.toElement();
    if (elemento.isNull() || !elemento.hasAttribute(kTabId))
        return false;
    // Without the check of ok, a text such as "abc" would read as 0 and match a table with id 0.
    bool ok = false;
    const int id = elemento.attribute(kTabId).toInt(&ok, 10);
    return ok && id == idTabella;
}

} // namespace

ParametriVisteXML::~ParametriVisteXML() = default;

void ParametriVisteXML::Inizializza()
{
    ParametriDlgXML::Inizializza();
    node = QDomNode();
}

void ParametriVisteXML::LeggiXml(const QDomNode &nodo)
{
    node = nodo;
}

QDomElement ParametriVisteXML::ScriviXml() const
{
    return node.toElement();
}

QDomElement ParametriVisteXML::TrovaNodoTabella(int idTabella) const
{
    if (node.isNull())
        return QDomElement();
    // The elements may sit directly under the node or one level down. In the second case the first
    // child that holds one is taken, and only the elements inside it are searched.
    QDomNode candidato = node.firstChildElement(NomeElemento());
    if (candidato.isNull()) {
        for (QDomNode figlio = node.firstChild(); !figlio.isNull(); figlio = figlio.nextSibling()) {
            candidato = figlio.firstChildElement(NomeElemento());
            if (!candidato.isNull())
                break;
        }
    }
    for (; !candidato.isNull(); candidato = candidato.nextSibling()) {
        if (HaIdTabella(candidato, idTabella))
            return candidato.toElement();
    }
    return QDomElement();
}

void ParametriVisteXML::SalvaDaTabella(const KDTabDati *tabella)
{
    if (!tabella || node.isNull())
        return;
    QDomDocument doc(NomeElemento());
    QDomElement elemento = doc.createElement(NomeElemento());
    doc.appendChild(elemento);
    elemento.setAttribute(kTabId, QString::number(tabella->GetId()));
    elemento.appendChild(tabella->GetListaViste().ToXml(doc));

    QDomDocument proprietario = node.ownerDocument();
    // A DOM node belongs to the document that created it, so a deep copy is made for the stored
    // node's owner before it goes into that tree.
    const QDomNode nuovo =
        proprietario.isNull() ? QDomNode(elemento) : proprietario.importNode(elemento, true);
    QDomElement esistente = TrovaNodoTabella(tabella->GetId());
    if (esistente.isNull())
        node.appendChild(nuovo);
    else
        esistente.parentNode().replaceChild(nuovo, esistente);
}

void ParametriVisteXML::ApplicaAllaTabella(KDTabDati *tabella) const
{
    if (!tabella)
        return;
    const QDomElement elemento = TrovaNodoTabella(tabella->GetId());
    if (elemento.isNull())
        return;
    // Begin and end must stay paired, which is why both early returns come before this call.
    tabella->NotifyViewBeginResetTable();
    ListaViste viste = tabella->GetListaViste();
    viste.Svuota();
    viste.FromXml(elemento);
    tabella->SetListaViste(viste);
    tabella->NotifyViewEndResetTable();
}

QString ParametriVisteXML::NodoToString(const QDomNode &nodo)
{
    QDomDocument doc(QStringLiteral("xml"));
    doc.appendChild(doc.importNode(nodo, true));
    return doc.toString(1);
}
