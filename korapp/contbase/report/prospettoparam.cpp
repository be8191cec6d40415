/*
 * Keeps the settings of the accounting statement report and moves them between memory, XML, a
 * numbered field store and command arguments. Inizializza gives the defaults, and the readers then
 * lay their values over the current ones. The XML pair carries the period subdivision and the
 * saved views as well, while the numbered store holds plain fields. The saved views are an XML
 * node, which is deep-copied on every copy, assignment and read so that no two objects edit the
 * same tree.
 */
#include "korapp/contbase/report/prospettoparam.h"

#include "base/services/cmdexecute_param.h"
#include "system/contcampo.h"
#include "system/xmlserialiser.h"

#include <QDomDocument>

namespace {

// Child element names shared by LeggiXml and ScriviXml. Changing one means that elements already
// stored under the old name are no longer found, and their fields silently keep the previous
// value.
const QString kTipoProspetto = QStringLiteral("tipoProspetto");
const QString kTabIdVisibile = QStringLiteral("tabIdVisibile");
const QString kIndex = QStringLiteral("csIndex");
const QString kGRConti = QStringLiteral("ncdGRConti");
const QString kSaldoZero = QStringLiteral("opzioneSaldoZero");
const QString kConMovimento = QStringLiteral("opzioneConMovimento");
const QString kSoloTotali = QStringLiteral("opzioneSoloTotali");
const QString kSegnalaMancaRagr = QStringLiteral("opzioneSegnalaMancaRagr");
const QString kEscludiGruppiSenzaConti = QStringLiteral("opzioneEscludiGruppiSenzaConti");
const QString kFileProsp = QStringLiteral("csFileProsp");
const QString kParamContiPeriodo = QStringLiteral("paramContiPeriodo");

// A copy of the node in a document of its own.
QDomNode Clona(const QDomNode &nodo)
{
    if (nodo.isNull())
        return QDomNode();
    // A QDomNode is a handle, and copying it still refers to the same node. Importing into a new
    // document with deep set to true duplicates the node with its children.
    QDomDocument doc;
    const QDomNode copia = doc.importNode(nodo, true);
    doc.appendChild(copia);
    return copia;
}

} // namespace

VisteProspetto::~VisteProspetto() = default;

VisteProspetto::VisteProspetto(const VisteProspetto &altre)
    : ParametriVisteXML(altre)
{
    // The base copy constructor leaves both objects on the same node; this replaces the shared
    // handle with a duplicate.
    node = Clona(altre.node);
}

VisteProspetto &VisteProspetto::operator=(const VisteProspetto &altre)
{
    if (this != &altre) {
        // The base assignment must come first, because it would otherwise put the shared node back
        // over the duplicate.
        ParametriVisteXML::operator=(altre);
        node = Clona(altre.node);
    }
    return *this;
}

void VisteProspetto::LeggiXml(const QDomNode &nodo)
{
    // The duplicate is made before the base class sees the node, so later changes to the caller's
    // document do not reach the saved views.
    ParametriVisteXML::LeggiXml(Clona(nodo));
}

ProspettoParam::ProspettoParam()
{
    // During construction the call resolves to this class's version, even when a derived class
    // overrides it.
    Inizializza();
}

ProspettoParam::~ProspettoParam() = default;

void ProspettoParam::Inizializza()
{
    ParametriDlgXML::Inizializza();
    csIndex.clear();
    csFileProsp.clear();
    csParametro2.clear();
    ncdGRConti = 0;
    opzioneConMovimento = false;
    opzioneSaldoZero = false;
    opzioneEscludiGruppiSenzaConti = false;
    opzioneSoloTotali = false;
    // The one switch that starts on; the other four start off.
    opzioneSegnalaMancaRagr = true;
    tipoProspetto = ProspettoNormale;
    tabIdVisibile = TabellaConti;
    paramContiPeriodo.Inizializza();
    parametriViste.Inizializza();
}

void ProspettoParam::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    // All five letters are looked up in the same text, one call for each switch.
    const QString opzioni = argomenti.value(QStringLiteral("cmd_op"));
    LeggiFlagOpzione(opzioni, QLatin1Char('A'), opzioneSaldoZero);
    LeggiFlagOpzione(opzioni, QLatin1Char('B'), opzioneConMovimento);
    LeggiFlagOpzione(opzioni, QLatin1Char('C'), opzioneSoloTotali);
    LeggiFlagOpzione(opzioni, QLatin1Char('D'), opzioneSegnalaMancaRagr);
    LeggiFlagOpzione(opzioni, QLatin1Char('E'), opzioneEscludiGruppiSenzaConti);

    // Looking for the key separates an absent argument from an empty one: an empty "cmd_p1"
    // replaces the file name, an absent one leaves it alone.
    const auto file = argomenti.constFind(QStringLiteral("cmd_p1"));
    if (file != argomenti.constEnd())
        csFileProsp = file.value();
    const auto parametro2 = argomenti.constFind(QStringLiteral("cmd_p2"));
    if (parametro2 != argomenti.constEnd())
        csParametro2 = parametro2.value();
}

// Field numbers are the offsets added to base: with base 2000, csIndex is read from field 3001.
// The offsets must match those in ScriviInContCampo. Numbers and switches are assigned
// unconditionally, so their earlier values, defaults included, do not survive the call.
void ProspettoParam::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgXML::LeggiDaContCampo(campi, base);
    campi.LeggiValore(base + OffsetIndex, csIndex);
    ncdGRConti = campi.GetInt(base + OffsetGRConti);
    // Any value other than 0 counts as on.
    opzioneSaldoZero = campi.GetInt(base + OffsetSaldoZero) != 0;
    opzioneConMovimento = campi.GetInt(base + OffsetConMovimento) != 0;
    opzioneSoloTotali = campi.GetInt(base + OffsetSoloTotali) != 0;
    opzioneSegnalaMancaRagr = campi.GetInt(base + OffsetSegnalaMancaRagr) != 0;
    opzioneEscludiGruppiSenzaConti = campi.GetInt(base + OffsetEscludiGruppiSenzaConti) != 0;
    campi.LeggiValore(base + OffsetFileProsp, csFileProsp);
    tipoProspetto = campi.GetInt(base + OffsetTipoProspetto);
    tabIdVisibile = campi.GetInt(base + OffsetTabIdVisibile);
    // lastPage is not declared in this class, but its field is handled here, in both directions.
    lastPage = campi.GetInt(base + OffsetLastPage);
}

void ProspettoParam::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgXML::ScriviInContCampo(campi, base);
    // An empty text, false and 0 remove the field.
    campi.SetValore(base + OffsetIndex, csIndex);
    campi.SetInt(base + OffsetGRConti, ncdGRConti);
    campi.SetBool(base + OffsetSaldoZero, opzioneSaldoZero);
    campi.SetBool(base + OffsetConMovimento, opzioneConMovimento);
    campi.SetBool(base + OffsetSoloTotali, opzioneSoloTotali);
    campi.SetBool(base + OffsetSegnalaMancaRagr, opzioneSegnalaMancaRagr);
    campi.SetBool(base + OffsetEscludiGruppiSenzaConti, opzioneEscludiGruppiSenzaConti);
    campi.SetValore(base + OffsetFileProsp, csFileProsp);
    campi.SetInt(base + OffsetTipoProspetto, tipoProspetto);
    campi.SetInt(base + OffsetTabIdVisibile, tabIdVisibile);
    campi.SetInt(base + OffsetLastPage, lastPage);
}

void ProspettoParam::LeggiXml(const QDomNode &node)
{
    // A null node leaves the object unchanged, the base class part included.
    if (node.isNull())
        return;
    // Nothing is reset before reading. An object that is used again carries over the values
    // missing from the new element, unless Inizializza is called first.
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);

    XmlSerialiser::XmlToi(elemento, kTipoProspetto, tipoProspetto);
    XmlSerialiser::XmlToi(elemento, kTabIdVisibile, tabIdVisibile);
    XmlSerialiser::XmlToString(elemento, kIndex, csIndex);
    XmlSerialiser::XmlToi(elemento, kGRConti, ncdGRConti);
    XmlSerialiser::XmlToBool(elemento, kSaldoZero, opzioneSaldoZero);
    XmlSerialiser::XmlToBool(elemento, kConMovimento, opzioneConMovimento);
    XmlSerialiser::XmlToBool(elemento, kSoloTotali, opzioneSoloTotali);
    XmlSerialiser::XmlToBool(elemento, kSegnalaMancaRagr, opzioneSegnalaMancaRagr);
    XmlSerialiser::XmlToBool(elemento, kEscludiGruppiSenzaConti, opzioneEscludiGruppiSenzaConti);
    XmlSerialiser::XmlToString(elemento, kFileProsp, csFileProsp);

    // The subdivision is handed the wrapper element "paramContiPeriodo", inside which ScriviXml
    // placed the subdivision's own element.
    const QDomElement suddivisione = elemento.firstChildElement(kParamContiPeriodo);
    if (!suddivisione.isNull())
        paramContiPeriodo.LeggiXml(suddivisione);
    // The views have no wrapper and are found by the element name of their own class.
    const QDomElement viste = elemento.firstChildElement(ParametriVisteXML::NomeElemento());
    if (!viste.isNull())
        parametriViste.LeggiXml(viste);
}

// Writes the fields under the names LeggiXml looks for. csParametro2 is left out, so it does not
// survive a save and reload.
QDomElement ProspettoParam::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(kTipoProspetto, tipoProspetto, elemento);
    XmlSerialiser::liToXml(kTabIdVisibile, tabIdVisibile, elemento);
    XmlSerialiser::StringToXml(kIndex, csIndex, elemento);
    XmlSerialiser::liToXml(kGRConti, ncdGRConti, elemento);
    XmlSerialiser::BoolToXml(kSaldoZero, opzioneSaldoZero, elemento);
    XmlSerialiser::BoolToXml(kConMovimento, opzioneConMovimento, elemento);
    XmlSerialiser::BoolToXml(kSoloTotali, opzioneSoloTotali, elemento);
    XmlSerialiser::BoolToXml(kSegnalaMancaRagr, opzioneSegnalaMancaRagr, elemento);
    XmlSerialiser::BoolToXml(kEscludiGruppiSenzaConti, opzioneEscludiGruppiSenzaConti, elemento);
    XmlSerialiser::StringToXml(kFileProsp, csFileProsp, elemento);

    // The wrapper is appended even when the subdivision yields no element. In that case LeggiXml
    // still finds it and passes it on, empty.
    QDomElement suddivisione = doc.createElement(kParamContiPeriodo);
    elemento.appendChild(suddivisione);
    const QDomElement datiSuddivisione = paramContiPeriodo.ScriviXml();
    // The element belongs to another document, so it is imported as a deep copy before being
    // appended here.
    if (!datiSuddivisione.isNull())
        suddivisione.appendChild(doc.importNode(datiSuddivisione, true));

    AggiungiElementoBase(elemento);

    const QDomElement viste = parametriViste.ScriviXml();
    if (!viste.isNull())
        elemento.appendChild(doc.importNode(viste, true));
    return elemento;
}
