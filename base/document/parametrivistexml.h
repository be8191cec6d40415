#pragma once

#include "base/table/parametridlgxml.h"

#include <QDomElement>
#include <QDomNode>
#include <QString>

class KDTabDati;

// The view lists of several tables kept as one DOM node: any number of
// elements "ParametriVisteXML", each with the attribute "tabId" and the table's
// "tipoVisteList" as child. The node is shared with whoever handed it in.
class ParametriVisteXML : public ParametriDlgXML
{
public:
    ParametriVisteXML() = default;
    ~ParametriVisteXML() override;

    ParametriVisteXML(const ParametriVisteXML &) = default;
    ParametriVisteXML &operator=(const ParametriVisteXML &) = default;

    static QString NomeElemento() { return QStringLiteral("ParametriVisteXML"); }

    void Inizializza() override;
    // Keeps the node itself; no base element is read.
    void LeggiXml(const QDomNode &node) override;
    // The stored node (null when it is no element).
    QDomElement ScriviXml() const override;

    // The element of that table, or a null element.
    QDomElement TrovaNodoTabella(int idTabella) const;
    // Stores the table's current view list under its id, replacing an earlier
    // one; nothing without a table or a stored node.
    void SalvaDaTabella(const KDTabDati *tabella);
    // Replaces the table's view list with the stored one, if there is one.
    void ApplicaAllaTabella(KDTabDati *tabella) const;

    // The node as indented XML, inside a new document named "xml", indent 1.
    static QString NodoToString(const QDomNode &nodo);

    QDomNode node;
};
