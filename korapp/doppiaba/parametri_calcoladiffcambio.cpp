#include "korapp/doppiaba/parametri_calcoladiffcambio.h"

#include "system/xmlserialiser.h"

namespace {

const QString kUsaCambiStorici = QStringLiteral("usaCambiStorici");
const QString kData = QStringLiteral("csData");
const QString kDocNumber = QStringLiteral("csDocNumber");
const QString kDataTransactionMax = QStringLiteral("csDataTransactionMax");

} // namespace

Parametri_CalcolaDiffCambio::~Parametri_CalcolaDiffCambio() = default;

void Parametri_CalcolaDiffCambio::Inizializza()
{
    usaCambiStorici = false;
    csData.clear();
}

void Parametri_CalcolaDiffCambio::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    XmlSerialiser::XmlToBool(elemento, kUsaCambiStorici, usaCambiStorici);
    XmlSerialiser::XmlToString(elemento, kData, csData);
    XmlSerialiser::XmlToString(elemento, kDocNumber, csDocNumber);
    XmlSerialiser::XmlToString(elemento, kDataTransactionMax, csDataTransactionMax);
}

QDomElement Parametri_CalcolaDiffCambio::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::BoolToXml(kUsaCambiStorici, usaCambiStorici, elemento);
    XmlSerialiser::StringToXml(kData, csData, elemento);
    XmlSerialiser::StringToXml(kDocNumber, csDocNumber, elemento);
    XmlSerialiser::StringToXml(kDataTransactionMax, csDataTransactionMax, elemento);
    AggiungiElementoBase(elemento);
    return elemento;
}
