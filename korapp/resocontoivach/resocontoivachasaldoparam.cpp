/*
 * Stores the flat-rate return's parameters as one XML element and reads them back: the base class
 * values, four decimal rates and the period. Reading and writing share the names below, so
 * changing one of them leaves the matching value in already saved XML unread. The period's own XML
 * sits one level deeper, in a wrapper element that reading hands over whole.
 */
#include "korapp/resocontoivach/resocontoivachasaldoparam.h"

#include "system/cdecimal.h"
#include "system/xmlserialiser.h"

namespace {

const QString kElemento = QStringLiteral("resocontoIvaChASaldoParam");
const QString kAliquota1 = QStringLiteral("percentualeAliquota1");
const QString kAliquota2 = QStringLiteral("percentualeAliquota2");
const QString kAliquota1_2010 = QStringLiteral("percentualeAliquota1_2010");
const QString kAliquota2_2010 = QStringLiteral("percentualeAliquota2_2010");
const QString kPeriodo = QStringLiteral("periodo");

} // namespace

ResocontoIvaChASaldoParam::ResocontoIvaChASaldoParam()
{
    // Within a constructor the virtual call stops at this class, so an override in a derived class
    // does not run here.
    Inizializza();
}

ResocontoIvaChASaldoParam::~ResocontoIvaChASaldoParam() = default;

void ResocontoIvaChASaldoParam::Inizializza()
{
    ParametriDlgXML::Inizializza();
    percentualeAliquota1 = 0;
    percentualeAliquota2 = 0;
    percentualeAliquota1_2010 = 0;
    percentualeAliquota2_2010 = 0;
    periodo.Inizializza();
}

void ResocontoIvaChASaldoParam::LeggiXml(const QDomNode &nodo)
{
    // A null node changes nothing: the current values stay and are not reset to zero.
    if (nodo.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(nodo, kElemento);
    ParametriDlgXML::LeggiXml(elemento);
    XmlSerialiser::XmlTod(elemento, kAliquota1, percentualeAliquota1);
    XmlSerialiser::XmlTod(elemento, kAliquota2, percentualeAliquota2);
    XmlSerialiser::XmlTod(elemento, kAliquota1_2010, percentualeAliquota1_2010);
    XmlSerialiser::XmlTod(elemento, kAliquota2_2010, percentualeAliquota2_2010);
    // Without a period element the period keeps the value it had before the call.
    const QDomElement figlio = elemento.firstChildElement(kPeriodo);
    if (!figlio.isNull())
        periodo.LeggiXml(figlio);
}

QDomElement ResocontoIvaChASaldoParam::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, kElemento);
    XmlSerialiser::DecimalToXml(kAliquota1, CDecimal(percentualeAliquota1), elemento);
    XmlSerialiser::DecimalToXml(kAliquota2, CDecimal(percentualeAliquota2), elemento);
    XmlSerialiser::DecimalToXml(kAliquota1_2010, CDecimal(percentualeAliquota1_2010), elemento);
    XmlSerialiser::DecimalToXml(kAliquota2_2010, CDecimal(percentualeAliquota2_2010), elemento);
    QDomElement contenitore = doc.createElement(kPeriodo);
    // The period's element belongs to another QDomDocument, so it is imported first; true copies
    // its children as well.
    contenitore.appendChild(doc.importNode(periodo.ScriviXml(), true));
    elemento.appendChild(contenitore);
    AggiungiElementoBase(elemento);
    return elemento;
}
