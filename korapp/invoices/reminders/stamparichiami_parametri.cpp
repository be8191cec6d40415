/*
 * Reads and writes the settings of a reminder print run as one XML element. Reading locates the
 * record's element, lets the base record take its part from it, then fills the reminder fields;
 * writing goes the same way, with the base part added before the reminder keys. Both directions
 * use the same key constants, so a value is found again under the name it was written with. The
 * reminder rows take part in neither direction.
 */
#include "korapp/invoices/reminders/stamparichiami_parametri.h"

#include "system/xmlserialiser.h"

namespace {

// A changed text here no longer matches records already written, whose value for that setting
// would then not be found.
const QString kCreaNuovi = QStringLiteral("creaNuoviMovRichiami");
const QString kDataNuovi = QStringLiteral("csDataNuoviMovRichiami");
const QString kDataEsistenti = QStringLiteral("csDataMovRichiamiEsistenti");
const QString kRaggruppamento = QStringLiteral("raggruppamentoRichiami");
const QString kAperte = QStringLiteral("includiFattureAperte");
const QString kPagate = QStringLiteral("includiFatturePagate");
const QString kAperture = QStringLiteral("includiAperture");
const QString kSommario = QStringLiteral("stampaSommario");

} // namespace

StampaRichiami_Parametri::StampaRichiami_Parametri() = default;

StampaRichiami_Parametri::~StampaRichiami_Parametri() = default;

void StampaRichiami_Parametri::LeggiXml(const QDomNode &node)
{
    // Leaves before the base class is called, so a null node resets nothing and the record keeps
    // all its values.
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    StampeClienti_Parametri::LeggiXml(e);
    XmlSerialiser::XmlToBool(e, kCreaNuovi, creaNuoviMovRichiami);
    XmlSerialiser::XmlToString(e, kDataNuovi, csDataNuoviMovRichiami);
    XmlSerialiser::XmlToString(e, kDataEsistenti, csDataMovRichiamiEsistenti);
    XmlSerialiser::XmlToi(e, kRaggruppamento, raggruppamentoRichiami);
    XmlSerialiser::XmlToBool(e, kAperte, includiFattureAperte);
    XmlSerialiser::XmlToBool(e, kPagate, includiFatturePagate);
    XmlSerialiser::XmlToBool(e, kAperture, includiAperture);
    XmlSerialiser::XmlToBool(e, kSommario, stampaSommario);
}

QDomElement StampaRichiami_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    // The base part goes in first, which gives the element the order the record is defined with.
    AggiungiElementoStampeClienti(e);
    XmlSerialiser::BoolToXml(kCreaNuovi, creaNuoviMovRichiami, e);
    XmlSerialiser::StringToXml(kDataNuovi, csDataNuoviMovRichiami, e);
    XmlSerialiser::StringToXml(kDataEsistenti, csDataMovRichiamiEsistenti, e);
    XmlSerialiser::liToXml(kRaggruppamento, raggruppamentoRichiami, e);
    XmlSerialiser::BoolToXml(kAperte, includiFattureAperte, e);
    XmlSerialiser::BoolToXml(kPagate, includiFatturePagate, e);
    XmlSerialiser::BoolToXml(kAperture, includiAperture, e);
    XmlSerialiser::BoolToXml(kSommario, stampaSommario, e);
    return e;
}
