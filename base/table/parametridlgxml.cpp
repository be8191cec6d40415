/*
 * Reads and writes the parameter record as one XML element with a child per key. Reading first
 * picks the element that holds the keys, then fills the members; writing creates the element and
 * adds the keys in a fixed order. Derived records use the helpers at the end to create their own
 * element, find it again and append the base element to it.
 */
#include "base/table/parametridlgxml.h"

#include "system/xmlserialiser.h"

namespace {

// Key names, in the order they are written.
const QString kLastPage = QStringLiteral("lastPage");
// Reading and writing share these names; after a renaming, the key in existing XML would no longer
// be found and the member would keep its value.
const QString kDescrizione = QStringLiteral("csDescrizioneParametri");
const QString kApriDialogo = QStringLiteral("apriDialogoImpostazioni");
const QString kSoloLettura = QStringLiteral("soloLettura");
const QString kVisualizzaNelMenu = QStringLiteral("visualizzaNelMenu");
const QString kAggiungiAiPreferiti = QStringLiteral("aggiungiAiPreferiti");

} // namespace

ParametriDlgXML::~ParametriDlgXML() = default;

void ParametriDlgXML::Inizializza()
{
    ParametriDlgCC::Inizializza();
    csDescrizioneParametri.clear();
    // These values repeat the member initialisers in the class, so a change to a default has to be
    // made in both places.
    apriDialogoImpostazioni = true;
    soloLettura = false;
    visualizzaNelMenu = true;
    aggiungiAiPreferiti = false;
}

void ParametriDlgXML::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElementoBase());
    XmlSerialiser::XmlToi(elemento, kLastPage, lastPage);
    XmlSerialiser::XmlToString(elemento, kDescrizione, csDescrizioneParametri);
    XmlSerialiser::XmlToBool(elemento, kApriDialogo, apriDialogoImpostazioni);
    XmlSerialiser::XmlToBool(elemento, kSoloLettura, soloLettura);
    XmlSerialiser::XmlToBool(elemento, kVisualizzaNelMenu, visualizzaNelMenu);
    XmlSerialiser::XmlToBool(elemento, kAggiungiAiPreferiti, aggiungiAiPreferiti);
}

QDomElement ParametriDlgXML::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElementoBase());
    XmlSerialiser::liToXml(kLastPage, lastPage, elemento);
    XmlSerialiser::StringToXml(kDescrizione, csDescrizioneParametri, elemento);
    XmlSerialiser::BoolToXml(kApriDialogo, apriDialogoImpostazioni, elemento);
    XmlSerialiser::BoolToXml(kSoloLettura, soloLettura, elemento);
    XmlSerialiser::BoolToXml(kVisualizzaNelMenu, visualizzaNelMenu, elemento);
    XmlSerialiser::BoolToXml(kAggiungiAiPreferiti, aggiungiAiPreferiti, elemento);
    return elemento;
}

QDomElement ParametriDlgXML::CreaElementoRecord(QDomDocument &doc, const QString &nome)
{
    doc = QDomDocument(nome);
    QDomElement elemento = doc.createElement(nome);
    doc.appendChild(elemento);
    return elemento;
}

QDomNode ParametriDlgXML::TrovaElementoRecord(const QDomNode &node, const QString &nome)
{
    const QDomElement figlio = node.firstChildElement(nome);
    // Falling back to the node lets a caller pass either the parent or the record's element
    // itself.
    return figlio.isNull() ? node : figlio;
}

void ParametriDlgXML::AggiungiElementoBase(QDomElement &record) const
{
    // The qualified name switches off virtual dispatch; a plain ScriviXml() would run the derived
    // version, and endlessly if that version calls this method.
    const QDomElement base = ParametriDlgXML::ScriviXml();
    if (base.isNull() || record.isNull())
        return;
    // The base element belongs to another document, so it is imported into the record's own one;
    // true brings its children along.
    record.appendChild(record.ownerDocument().importNode(base, true));
}
