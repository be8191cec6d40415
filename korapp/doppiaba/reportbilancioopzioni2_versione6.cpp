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

struct Campo
{
    const char *nome;
    bool O::*flag;
    QString O::*testo;
};

// In the order of the XML element.
// clang-format off
const Campo kCampi[] = {
    {"conBudget", &O::conBudget, nullptr},
    {"conData", &O::conData, nullptr},
    {"conImportiInDivisa", &O::conImportiInDivisa, nullptr},
    {"conMovimentoConto", &O::conMovimentoConto, nullptr},
    {"conNumeriConto", &O::conNumeriConto, nullptr},
    {"conNumeriPagina", &O::conNumeriPagina, nullptr},
    {"conPaginaIniziale", &O::conPaginaIniziale, nullptr},
    {"conPercentuali", &O::conPercentuali, nullptr},
    {"conSaldiAZero", &O::conSaldiAZero, nullptr},
    {"conSaldoPrecedente", &O::conSaldoPrecedente, nullptr},
    {"csFontName", nullptr, &O::csFontName},
    {"csInt_CurrentBil", nullptr, &O::csInt_CurrentBil},
    {"csInt_CurrentBilPeriodo", nullptr, &O::csInt_CurrentBilPeriodo},
    {"csInt_CurrentCE", nullptr, &O::csInt_CurrentCE},
    {"csInt_CurrentCEPeriodo", nullptr, &O::csInt_CurrentCEPeriodo},
    {"csInt_PrecBil", nullptr, &O::csInt_PrecBil},
    {"csInt_PrecCE", nullptr, &O::csInt_PrecCE},
    {"csIntestazione1", nullptr, &O::csIntestazione1},
    {"csIntestazione2", nullptr, &O::csIntestazione2},
    {"csIntestazione3", nullptr, &O::csIntestazione3},
    {"csIntestazione4", nullptr, &O::csIntestazione4},
    {"csIntestazione4Periodo", nullptr, &O::csIntestazione4Periodo},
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
    ParametriDlgXML::Inizializza();
    parametriReport.SetOpzioneXA(TriStateBool(false));
    parametriReport.SetOpzioneM0(TriStateBool(false));
    parametriReport.SetOpzioneB0(TriStateBool(false));
    parametriReport.SetOpzioneD0(TriStateBool(false));
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    csFontName = impostazioni ? impostazioni->FontName : QString();
    paramContiPeriodo.Inizializza();
    parametriStile.Inizializza();
    if (cartella != nullptr) {
        csIntestazione1 = cartella->GetParametri().Intestazione1;
        csIntestazione2 = cartella->GetParametri().Intestazione2;
        const LangModule *lingua = cartella->GetLangModule();
        for (int n = 0; n < 5; ++n)
            ccTesti.SetValore(n + 1, ReportBilancioText(kIdTesto[n]).GetText(lingua));
    }
    ccTestiOri = ccTesti;
}

ReportBilancioOpzioni2_Versione6::~ReportBilancioOpzioni2_Versione6() = default;

QDomElement ReportBilancioOpzioni2_Versione6::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    for (const Campo &c : kCampi) {
        if (c.flag)
            XmlSerialiser::BoolToXml(QLatin1String(c.nome), this->*c.flag, e);
        else
            XmlSerialiser::StringToXml(QLatin1String(c.nome), this->*c.testo, e);
    }
    XmlSerialiser::StringToXml(kParametriReport, parametriReport.GetFlags(), e);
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

void ReportBilancioOpzioni2_Versione6::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    for (const Campo &c : kCampi) {
        if (c.flag)
            XmlSerialiser::XmlToBool(e, QLatin1String(c.nome), this->*c.flag);
        else
            XmlSerialiser::XmlToString(e, QLatin1String(c.nome), this->*c.testo);
    }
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
    customRigaList = QDomDocument();
    const QDomElement lista = e.firstChildElement(kLista);
    if (!lista.isNull()) {
        QDomDocument nuovo(kLista);
        nuovo.appendChild(nuovo.importNode(lista, true));
        customRigaList = nuovo;
    }
}
