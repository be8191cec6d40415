/*
 * Fills an options record with defaults and moves it to and from one XML element. The constructor
 * sets the values, taking texts from the document if there is one, and LeggiXml then overwrites
 * them with what the element holds. ScriviXml and LeggiXml share the field table and the element
 * names below, so a field is read under the same name it was written with. Nested records write
 * and read their own part, and the row customisations are carried along as an XML subtree that is
 * not interpreted here.
 */
#include "korapp/doppiaba/reportbilancioopzioni2_versione6.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/contbase/report/xmlopzionireport.h"
#include "system/xmlserialiser.h"

namespace {

using O = ReportBilancioOpzioni2_Versione6;
using XmlOpzioniReport::Incorpora;
using XmlOpzioniReport::LeggiContCampo;
using XmlOpzioniReport::ScriviContCampo;

using Campo = XmlOpzioniReport::CampoXml<O>;

// In the order of the XML element.
// clang-format off
const Campo kCampi[] = {
    {"conBudget", 0, &O::conBudget, nullptr},
    {"conData", 0, &O::conData, nullptr},
    {"conImportiInDivisa", 0, &O::conImportiInDivisa, nullptr},
    {"conMovimentoConto", 0, &O::conMovimentoConto, nullptr},
    {"conNumeriConto", 0, &O::conNumeriConto, nullptr},
    {"conNumeriPagina", 0, &O::conNumeriPagina, nullptr},
    {"conPaginaIniziale", 0, &O::conPaginaIniziale, nullptr},
    {"conPercentuali", 0, &O::conPercentuali, nullptr},
    {"conSaldiAZero", 0, &O::conSaldiAZero, nullptr},
    {"conSaldoPrecedente", 0, &O::conSaldoPrecedente, nullptr},
    {"csFontName", 0, nullptr, &O::csFontName},
    {"csInt_CurrentBil", 0, nullptr, &O::csInt_CurrentBil},
    {"csInt_CurrentBilPeriodo", 0, nullptr, &O::csInt_CurrentBilPeriodo},
    {"csInt_CurrentCE", 0, nullptr, &O::csInt_CurrentCE},
    {"csInt_CurrentCEPeriodo", 0, nullptr, &O::csInt_CurrentCEPeriodo},
    {"csInt_PrecBil", 0, nullptr, &O::csInt_PrecBil},
    {"csInt_PrecCE", 0, nullptr, &O::csInt_PrecCE},
    {"csIntestazione1", 0, nullptr, &O::csIntestazione1},
    {"csIntestazione2", 0, nullptr, &O::csIntestazione2},
    {"csIntestazione3", 0, nullptr, &O::csIntestazione3},
    {"csIntestazione4", 0, nullptr, &O::csIntestazione4},
    {"csIntestazione4Periodo", 0, nullptr, &O::csIntestazione4Periodo},
};
// clang-format on

// ccTesti number - 1 -> ReportBilancioText id.
constexpr int kIdTesto[] = {ReportBilancioText::REP_NCD_TXT_UTILE,
                            ReportBilancioText::REP_NCD_TXT_PERDITA,
                            ReportBilancioText::REP_NCD_TXT_UTILEPERDITA,
                            ReportBilancioText::REP_NCD_TXT_IMPORTOZERO,
                            ReportBilancioText::REP_NCD_TXT_BUDGET};

const QString kParametriReport = QStringLiteral("parametriReport");
const QString kLista = QStringLiteral("customRigaList");
const QString kMargini = QStringLiteral("ccMargini");
const QString kTesti = QStringLiteral("ccTesti");
const QString kTestiOri = QStringLiteral("ccTestiOri");
const QString kStile = QStringLiteral("parametriStile");
const QString kPeriodo = QStringLiteral("paramContiPeriodo");

} // namespace

ReportBilancioOpzioni2_Versione6::ReportBilancioOpzioni2_Versione6(KorCartella *cartella)
{
    // Called by its qualified name because Inizializza of this class has an empty body; the plain
    // call would leave the base members unset.
    ParametriDlgXML::Inizializza();
    parametriReport.SetOpzioneXA(TriStateBool()); // the default, no code
    parametriReport.SetOpzioneM0(TriStateBool(false));
    parametriReport.SetOpzioneB0(TriStateBool(false));
    parametriReport.SetOpzioneD0(TriStateBool(false));
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // Without base settings the font name stays empty.
    csFontName = impostazioni ? impostazioni->FontName : QString();
    paramContiPeriodo.Inizializza();
    parametriStile.Inizializza();
    if (cartella != nullptr) {
        csIntestazione1 = cartella->GetParametri().Intestazione1;
        csIntestazione2 = cartella->GetParametri().Intestazione2;
        const LangModule *lingua = cartella->GetLangModule();
        // The texts are numbered from 1 and the array from 0: n = 3 stores the text of
        // REP_NCD_TXT_IMPORTOZERO under number 4, which is TXT_IMPORTOZERO. The order of kIdTesto
        // therefore has to follow the enum Testo.
        for (int n = 0; n < 5; ++n)
            ccTesti.SetValore(n + 1, ReportBilancioText(kIdTesto[n]).GetText(lingua));
    }
    // Copied after the loop, so that both sets start out equal.
    ccTestiOri = ccTesti;
}

ReportBilancioOpzioni2_Versione6::~ReportBilancioOpzioni2_Versione6() = default;

QDomElement ReportBilancioOpzioni2_Versione6::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlOpzioniReport::ScriviCampi(*this, kCampi, e);
    XmlSerialiser::StringToXml(kParametriReport, parametriReport.GetFlags(), e);
    // The list is looked up as a child of the held document. It belongs to that document, so a
    // deep copy is imported into the new one and the held list stays as it is.
    const QDomElement lista = customRigaList.firstChildElement(kLista);
    if (!lista.isNull())
        e.appendChild(doc.importNode(lista, true));
    ScriviContCampo(doc, e, kMargini, ccMargini);
    ScriviContCampo(doc, e, kTesti, ccTesti);
    ScriviContCampo(doc, e, kTestiOri, ccTestiOri);
    Incorpora(doc, e, kStile, parametriStile.ScriviXml());
    Incorpora(doc, e, kPeriodo, paramContiPeriodo.ScriviXml());
    AggiungiElementoBase(e);
    return e;
}

// A null node leaves the record untouched. The nested period and style records are read only if
// their element exists, and otherwise keep the values they had.
void ReportBilancioOpzioni2_Versione6::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    XmlOpzioniReport::LeggiCampi(*this, kCampi, e);
    QString codici;
    XmlSerialiser::XmlToString(e, kParametriReport, codici);
    parametriReport.SetParametri(codici);
    LeggiContCampo(e, kMargini, ccMargini);
    LeggiContCampo(e, kTesti, ccTesti);
    LeggiContCampo(e, kTestiOri, ccTestiOri);
    const QDomElement periodo = e.firstChildElement(kPeriodo);
    if (!periodo.isNull())
        paramContiPeriodo.LeggiXml(periodo);
    const QDomElement stile = e.firstChildElement(kStile);
    if (!stile.isNull())
        parametriStile.LeggiXml(stile);
    // Emptied before the lookup, so an element without a list does not leave the rows of an
    // earlier reading behind.
    customRigaList = QDomDocument();
    const QDomElement lista = e.firstChildElement(kLista);
    if (!lista.isNull()) {
        // The name given here is only that of the document type; the root element is the imported
        // list itself.
        QDomDocument nuovo(kLista);
        nuovo.appendChild(nuovo.importNode(lista, true));
        customRigaList = nuovo;
    }
}
