/*
 * Resets the options of the single-entry journal and converts them to and from one XML element.
 * The period sits inside a wrapper element, while the view settings are a direct child found by
 * their own element name, so the writer and the reader must keep the same nesting.
 */
#include "korapp/contbase/selection/singleentryjournal_param.h"

#include "system/xmlserialiser.h"

#include <QDomDocument>

namespace {

const QString kApertura = QStringLiteral("includiApertura");
const QString kChiusura = QStringLiteral("includiChiusura");
const QString kPeriodo = QStringLiteral("periodo");

} // namespace

SingleEntryJournal_Param::~SingleEntryJournal_Param() = default;

void SingleEntryJournal_Param::Inizializza()
{
    ParametriDlgXML::Inizializza();
    includiApertura = false;
    includiChiusura = false;
    periodo.Inizializza();
    // The view settings are reset along with the options, so a caller that wants to keep them must
    // save them first.
    parametriViste.Inizializza();
}

QDomElement SingleEntryJournal_Param::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::BoolToXml(kApertura, includiApertura, elemento);
    XmlSerialiser::BoolToXml(kChiusura, includiChiusura, elemento);
    QDomElement contenitore = doc.createElement(kPeriodo);
    // ScriviXml of the period takes no document, so its element is copied with its children into
    // doc before being attached.
    contenitore.appendChild(doc.importNode(periodo.ScriviXml(), true));
    elemento.appendChild(contenitore);
    AggiungiElementoBase(elemento);
    const QDomElement viste = parametriViste.ScriviXml();
    if (!viste.isNull())
        elemento.appendChild(doc.importNode(viste, true));
    return elemento;
}

void SingleEntryJournal_Param::LeggiXml(const QDomNode &node)
{
    // A null node leaves the current options untouched.
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    XmlSerialiser::XmlToBool(elemento, kApertura, includiApertura);
    XmlSerialiser::XmlToBool(elemento, kChiusura, includiChiusura);
    const QDomElement contenitore = elemento.firstChildElement(kPeriodo);
    if (!contenitore.isNull())
        periodo.LeggiXml(contenitore);
    const QDomElement viste = elemento.firstChildElement(ParametriVisteXML::NomeElemento());
    if (!viste.isNull())
        parametriViste.LeggiXml(viste);
}
