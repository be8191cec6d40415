/*
 * Holds the settings of the Italian VAT reports and moves them to and from one XML record. The
 * constructor sets the defaults, LeggiXml lays the stored values over them, and ScriviXml builds a
 * new element from the current state. Reading and writing share the element names declared at the
 * top, so a value finds its way back only while both sides use the same constant.
 */
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"

#include "system/xmlserialiser.h"

namespace {

// These names are part of the stored format: after a rename, records written earlier no longer
// match and the setting keeps the value it had before reading.
const QString kVisualizzaDataOra = QStringLiteral("visualizzaDataOra");
const QString kNumerazioneAutomatica = QStringLiteral("numerazioneAutomaticaProtocollo");
const QString kStampaDefinitiva = QStringLiteral("stampaDefinitiva");
const QString kInizioNumerazione = QStringLiteral("inizioNumerazionePagine");
const QString kRegistroRichiesto = QStringLiteral("registroRichiesto");
const QString kLimiteConFattura = QStringLiteral("limiteImportoConFattura");
const QString kLimiteSenzaFattura = QStringLiteral("limiteImportoSenzaFattura");
const QString kApplicaSoglia = QStringLiteral("applicaSoglia");
const QString kTestiUtenteSelezione = QStringLiteral("testiUtenteSelezione");
const QString kTestiUtente = QStringLiteral("testiUtente");
const QString kContent = QStringLiteral("content");
const QString kInclude = QStringLiteral("include");
const QString kMargini = QStringLiteral("ccMargini");
const QString kTesti = QStringLiteral("ccTesti");
const QString kTestiOri = QStringLiteral("ccTestiOri");
const QString kPeriodo = QStringLiteral("periodo");

// Leaves campi untouched when elemento has no child called nome, so defaults survive an older or
// partial record.
void LeggiContCampo(const QDomNode &elemento, const QString &nome, ContCampo &campi)
{
    const QDomElement figlio = elemento.firstChildElement(nome);
    if (!figlio.isNull())
        campi.FromXml(figlio);
}

} // namespace

ReportIvaItalia_Parametri::ReportIvaItalia_Parametri()
{
    // Emptied before Inizializza(), which sets just the four margins and does not clear the rest.
    ccMargini.Svuota();
    // Called from a constructor, this runs the version of this class, even when a derived object
    // is being built.
    Inizializza();
}

ReportIvaItalia_Parametri::~ReportIvaItalia_Parametri() = default;

void ReportIvaItalia_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    visualizzaDataOra = false;
    numerazioneAutomaticaProtocollo = false;
    stampaDefinitiva = false;
    inizioNumerazionePagine = 1;
    ccMargini.SetSopra(10);
    ccMargini.SetSotto(10);
    ccMargini.SetSinistro(15);
    ccMargini.SetDestro(15);
    registroRichiesto = RegistroUnico();
    limiteImportoConFattura = CDecimal(3000);
    limiteImportoSenzaFattura = CDecimal(3600);
    applicaSoglia = true;
    ccTesti.SetValore(1, QStringLiteral("0.00"));
    // Copied after the default text is set, so both start out equal; later changes to ccTesti do
    // not reach the copy.
    ccTestiOri = ccTesti;
    // Only the flag is reset, so dates chosen earlier remain in periodo although it no longer
    // counts as specified.
    periodo.periodoSpecificato = false;
}

void ReportIvaItalia_Parametri::LeggiXml(const QDomNode &nodo)
{
    // A null node changes nothing, not even the user texts, which are otherwise cleared further
    // down.
    if (nodo.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(nodo, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    XmlSerialiser::XmlToBool(elemento, kVisualizzaDataOra, visualizzaDataOra);
    XmlSerialiser::XmlToBool(elemento, kNumerazioneAutomatica, numerazioneAutomaticaProtocollo);
    XmlSerialiser::XmlToBool(elemento, kStampaDefinitiva, stampaDefinitiva);
    XmlSerialiser::XmlToi(elemento, kInizioNumerazione, inizioNumerazionePagine);
    XmlSerialiser::XmlToString(elemento, kRegistroRichiesto, registroRichiesto);
    XmlSerialiser::XmlToDecimal(elemento, kLimiteConFattura, limiteImportoConFattura);
    XmlSerialiser::XmlToDecimal(elemento, kLimiteSenzaFattura, limiteImportoSenzaFattura);
    XmlSerialiser::XmlToBool(elemento, kApplicaSoglia, applicaSoglia);
    XmlSerialiser::XmlToString(elemento, kTestiUtenteSelezione, testiUtenteSelezione);

    // Unlike the other settings, the user texts are replaced as a whole: a record without this
    // element leaves the map empty. In that case testi is null, its first child is null too, and
    // the loop does not run.
    testiUtente.clear();
    const QDomElement testi = elemento.firstChildElement(kTestiUtente);
    for (QDomNode n = testi.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Skips comments and loose text between the entries, which are nodes as well but carry no
        // register.
        if (!n.isElement() || n.nodeName().isEmpty())
            continue;
        TestoUtente testo;
        XmlSerialiser::XmlToString(n, kContent, testo.first);
        XmlSerialiser::XmlToString(n, kInclude, testo.second);
        // The tag name is the key, so an element Vendite holding content and include fills the
        // entry "Vendite". If a tag occurs twice, the later one wins.
        testiUtente.insert(n.nodeName(), testo);
    }

    LeggiContCampo(elemento, kMargini, ccMargini);
    LeggiContCampo(elemento, kTesti, ccTesti);
    LeggiContCampo(elemento, kTestiOri, ccTestiOri);
    const QDomElement figlio = elemento.firstChildElement(kPeriodo);
    if (!figlio.isNull())
        periodo.LeggiXml(figlio);
}

QDomElement ReportIvaItalia_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::BoolToXml(kVisualizzaDataOra, visualizzaDataOra, elemento);
    XmlSerialiser::BoolToXml(kNumerazioneAutomatica, numerazioneAutomaticaProtocollo, elemento);
    XmlSerialiser::BoolToXml(kStampaDefinitiva, stampaDefinitiva, elemento);
    XmlSerialiser::liToXml(kInizioNumerazione, inizioNumerazionePagine, elemento);
    XmlSerialiser::StringToXml(kRegistroRichiesto, registroRichiesto, elemento);
    XmlSerialiser::DecimalToXml(kLimiteConFattura, limiteImportoConFattura, elemento);
    XmlSerialiser::DecimalToXml(kLimiteSenzaFattura, limiteImportoSenzaFattura, elemento);
    XmlSerialiser::BoolToXml(kApplicaSoglia, applicaSoglia, elemento);
    XmlSerialiser::StringToXml(kTestiUtenteSelezione, testiUtenteSelezione, elemento);

    // Created even when the map is empty, so the record then holds an empty element.
    QDomElement testi = doc.createElement(kTestiUtente);
    for (auto it = testiUtente.constBegin(); it != testiUtente.constEnd(); ++it) {
        // The register name becomes the tag itself, matching the nodeName() that LeggiXml uses as
        // key.
        QDomElement voce = doc.createElement(it.key());
        XmlSerialiser::StringToXml(kContent, it.value().first, voce);
        XmlSerialiser::StringToXml(kInclude, it.value().second, voce);
        testi.appendChild(voce);
    }
    elemento.appendChild(testi);

    QDomElement margini = doc.createElement(kMargini);
    ccMargini.ToXml(margini);
    elemento.appendChild(margini);
    QDomElement testiCampi = doc.createElement(kTesti);
    ccTesti.ToXml(testiCampi);
    elemento.appendChild(testiCampi);
    QDomElement contenitore = doc.createElement(kPeriodo);
    // The period builds its own element, so importNode makes a copy that belongs to doc; true
    // takes the children along. The copy sits inside a "periodo" container, and it is this
    // container that LeggiXml passes to periodo.LeggiXml().
    contenitore.appendChild(doc.importNode(periodo.ScriviXml(), true));
    elemento.appendChild(contenitore);
    AggiungiElementoBase(elemento);
    return elemento;
}
