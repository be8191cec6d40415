/*
 * Holds the options of the enhanced balance sheet, fills them with defaults taken from the
 * document, and reads and writes them as XML or numbered fields. The table kCampi drives most of
 * this: a row names an XML element, a field offset and a pointer to either a switch or a text
 * member, so both formats share one list. Inizializza depends on its order of steps, since later
 * sources replace earlier defaults. Period, style, margins, texts and attachments are handled
 * outside the table.
 */
#include "korapp/contbase/report/reportbilancioopzioni.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/contbase/report/xmlopzionireport.h"
#include "system/cdate.h"
#include "system/cprogrversionnum.h"
#include "system/cstringnumero.h"
#include "system/xmlserialiser.h"

namespace {

using O = ReportBilancioOpzioni;
using XmlOpzioniReport::Incorpora;
using XmlOpzioniReport::LeggiContCampo;
using XmlOpzioniReport::ScriviContCampo;

using Campo = XmlOpzioniReport::CampoXml<O>;

// In the order of the XML element.
// clang-format off
const Campo kCampi[] = {
    {"conData", 0, &O::conData, nullptr},
    {"conImportiInDivisa", 33, &O::conImportiInDivisa, nullptr},
    {"conMovimentoConto", 36, &O::conMovimentoConto, nullptr},
    {"conNumeriConto", 30, &O::conNumeriConto, nullptr},
    {"conNumeriPagina", 0, &O::conNumeriPagina, nullptr},
    {"conPaginaIniziale", 34, &O::conPaginaIniziale, nullptr},
    {"conPercentuali", 32, &O::conPercentuali, nullptr},
    {"conSaldiAZero", 35, &O::conSaldiAZero, nullptr},
    {"conSaldoPrecedente", 31, &O::conSaldoPrecedente, nullptr},
    {"csFontName", 0, nullptr, &O::csFontName},
    {"csInt_CurrentBil", 14, nullptr, &O::csInt_CurrentBil},
    {"csInt_CurrentBilPeriodo", 18, nullptr, &O::csInt_CurrentBilPeriodo},
    {"csInt_CurrentCE", 16, nullptr, &O::csInt_CurrentCE},
    {"csInt_CurrentCEPeriodo", 19, nullptr, &O::csInt_CurrentCEPeriodo},
    {"csInt_PrecBil", 15, nullptr, &O::csInt_PrecBil},
    {"csInt_PrecCE", 17, nullptr, &O::csInt_PrecCE},
    {"csIntestazione1", 10, nullptr, &O::csIntestazione1},
    {"csIntestazione2", 11, nullptr, &O::csIntestazione2},
    {"csIntestazione3", 12, nullptr, &O::csIntestazione3},
    {"csIntestazione4", 13, nullptr, &O::csIntestazione4},
    {"csIntestazione4Periodo", 50, nullptr, &O::csIntestazione4Periodo},
    {"dueClassiPerPagina", 37, &O::dueClassiPerPagina, nullptr},
    {"perditaNeiPassivi", 26, &O::perditaNeiPassivi, nullptr},
    {"stampaAttivi", 20, &O::stampaAttivi, nullptr},
    {"stampaCosti", 22, &O::stampaCosti, nullptr},
    {"stampaFuoriBilancioAttivi", 24, &O::stampaFuoriBilancioAttivi, nullptr},
    {"stampaFuoriBilancioPassivi", 25, &O::stampaFuoriBilancioPassivi, nullptr},
    {"stampaPassivi", 21, &O::stampaPassivi, nullptr},
    {"stampaRicavi", 23, &O::stampaRicavi, nullptr},
};
// clang-format on

// Text number -> ReportBilancioText id.
constexpr int kIdTesto[] = {-1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                            12, 13, 20, 21, 22, 23, 24, 14, 15, 16};

// Element names of the members that are not in kCampi, used by both XML methods.
const QString kParametriReport = QStringLiteral("parametriReport");
const QString kMargini = QStringLiteral("ccMargini");
const QString kTesti = QStringLiteral("ccTesti");
const QString kTestiOri = QStringLiteral("ccTestiOri");
const QString kPeriodo = QStringLiteral("periodo");
const QString kStile = QStringLiteral("parametriStile");

} // namespace

int ReportBilancioOpzioni::IdTestoPredefinito(int testo)
{
    // The range check keeps the index inside the table, whose entry 0 is a placeholder. The ids do
    // not run in step with the numbers: 12 gives 13, but 13 gives 20 and 18 gives 14.
    return testo >= 1 && testo <= NumeroTesti ? kIdTesto[testo] : -1;
}

// m_cartella must be set before the body runs, because Inizializza reads it. The folder is not
// owned, and a later reset reads it again, so it must still exist then.
ReportBilancioOpzioni::ReportBilancioOpzioni(KorCartella *cartella)
    : m_cartella(cartella)
{
    Inizializza();
}

ReportBilancioOpzioni::~ReportBilancioOpzioni() = default;

void ReportBilancioOpzioni::CreaStili()
{
    // Inizializza runs this too, so a reset discards changes to the styles; LeggiXml can then lay
    // a stored style over the standard ones.
    parametriStile.CreaStiliStandard();
}

void ReportBilancioOpzioni::Inizializza()
{
    ParametriDlgXML::Inizializza();
    // A row has either a flag or a text pointer, the other being null. csFontName is skipped
    // because it is assigned at the end in any case.
    for (const Campo &c : kCampi) {
        if (c.flag)
            this->*c.flag = false;
        else if (c.testo != &O::csFontName)
            (this->*c.testo).clear();
    }
    // The loop has turned every switch off, so the ones that start on are set after it.
    stampaAttivi = stampaPassivi = stampaCosti = stampaRicavi = true;
    perditaNeiPassivi = conMovimentoConto = conPercentuali = conImportiInDivisa = true;
    parametriReport.SetOpzioneXA(TriStateBool()); // the default, no code
    // A defined false, unlike the undefined state given to the option above.
    parametriReport.SetOpzioneM0(TriStateBool(false));
    parametriReport.SetOpzioneB0(TriStateBool(false));
    periodo.Inizializza();
    CreaStili();
    ccMargini = MarginiPagina();
    ccTesti.Svuota();

    // Without a folder the headers and column texts stay empty, and so does ccTesti.
    if (m_cartella != nullptr) {
        csIntestazione1 = m_cartella->GetParametri().Intestazione1;
        csIntestazione2 = m_cartella->GetParametri().Intestazione2;
        const LangModule *lingua = m_cartella->GetLangModule();
        for (int n = 1; n <= NumeroTesti; ++n)
            ccTesti.SetValore(n, ReportBilancioText(IdTestoPredefinito(n)).GetText(lingua));
        // The cast gives null when the application is not a ContBase; the column texts and the old
        // settings are then skipped.
        if (auto *conta = dynamic_cast<ContBase *>(m_cartella->GetApplicazione())) {
            const DatiBaseConta &dati = conta->datiBaseConta;
            // The balance sheet columns are headed by dates, closing and opening, the profit and
            // loss columns by years. For a period from 1 January to 31 December 2024 the latter
            // read "2024" and "2023".
            csInt_CurrentBil = CStringNumero::ConvSNumToDate(dati.dataFine);
            csInt_PrecBil = CStringNumero::ConvSNumToDate(dati.dataInizio);
            csInt_CurrentCE = QString::number(CDate::GetAnno(dati.dataFine));
            const int annoInizio = CDate::GetAnno(dati.dataInizio);
            // Without a valid opening year the text stays empty, as cleared above; year 0 would
            // otherwise print "-1".
            if (annoInizio > 0)
                csInt_PrecCE = QString::number(annoInizio - 1);
            // Files of older versions kept these options in their report settings.
            if (CProgrVersionNum(QStringLiteral("6.0.0"))
                > CProgrVersionNum(m_cartella->GetVersioneMassimaSalvataggio())) {
                // The comparison is strict, so a file whose version is exactly 6.0.0 does not come
                // here. The old texts replace the whole default set, and the old fields, read from
                // base 0, overwrite headers, switches and period. This has to follow the defaults,
                // which would otherwise wipe them out.
                ccTesti = conta->testiReport;
                LeggiDaContCampo(conta->variabiliReport, 0);
            }
        }
    }
    // Taken after the old texts are in, so the copy matches the starting texts whichever source
    // they came from.
    ccTestiOri = ccTesti;
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // Without base settings the font name becomes empty, not the previous one.
    csFontName = impostazioni ? impostazioni->FontName : QString();
    mapAllegati.clear();
}

void ReportBilancioOpzioni::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    for (const Campo &c : kCampi) {
        // Offset 0 marks a member that has no numbered field: conData, conNumeriPagina and
        // csFontName. Without this test they would be read from the field base itself. With base
        // 0, stampaAttivi comes from field 20 and csIntestazione1 from field 10.
        if (c.offset == 0)
            continue;
        if (c.flag)
            this->*c.flag = campi.GetInt(base + c.offset) != 0;
        else
            this->*c.testo = campi.GetValore(base + c.offset);
    }
    periodo.LeggiDaContCampo(campi, base + OffsetPeriodo);
}

// Walks the same table as the reader, so a new row with an offset is covered in both directions.
// The offset must be unused by other rows and stay clear of the period's fields, which begin at
// base + 1100.
void ReportBilancioOpzioni::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    for (const Campo &c : kCampi) {
        if (c.offset == 0)
            continue;
        if (c.flag)
            campi.SetBool(base + c.offset, this->*c.flag);
        else
            campi.SetValore(base + c.offset, this->*c.testo);
    }
    periodo.ScriviInContCampo(campi, base + OffsetPeriodo);
}

QDomElement ReportBilancioOpzioni::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    // Writes the table rows in their order, ahead of the other elements.
    XmlOpzioniReport::ScriviCampi(*this, kCampi, e);
    // Just the codes are stored; the section text and the base set of parametriReport are not part
    // of them.
    XmlSerialiser::StringToXml(kParametriReport, parametriReport.GetFlags(), e);
    ScriviContCampo(doc, e, kMargini, ccMargini);
    ScriviContCampo(doc, e, kTesti, ccTesti);
    ScriviContCampo(doc, e, kTestiOri, ccTestiOri);
    Incorpora(doc, e, kPeriodo, periodo.ScriviXml());
    Incorpora(doc, e, kStile, parametriStile.ScriviXml());
    XmlOpzioniReport::ScriviAllegati(doc, e, mapAllegati);
    AggiungiElementoBase(e);
    return e;
}

void ReportBilancioOpzioni::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    XmlOpzioniReport::LeggiCampi(*this, kCampi, e);
    // Starting from the current codes means that a missing element hands the same codes back to
    // SetParametri instead of clearing them.
    QString codici = parametriReport.GetFlags();
    XmlSerialiser::XmlToString(e, kParametriReport, codici);
    parametriReport.SetParametri(codici);
    LeggiContCampo(e, kMargini, ccMargini);
    LeggiContCampo(e, kTesti, ccTesti);
    // The stored texts replace those kept by the reset of this object, so ccTestiOri again belongs
    // to the ccTesti read with it.
    LeggiContCampo(e, kTestiOri, ccTestiOri);
    const QDomElement elementoPeriodo = e.firstChildElement(kPeriodo);
    if (!elementoPeriodo.isNull())
        periodo.LeggiXml(elementoPeriodo);
    const QDomElement stile = e.firstChildElement(kStile);
    if (!stile.isNull())
        parametriStile.LeggiXml(stile);
    // Assigned without a test for presence, unlike the period and the style: the previous list is
    // dropped in any case.
    mapAllegati = XmlOpzioniReport::LeggiAllegati(e);
}
