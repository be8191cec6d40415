/*
 * Holds the report options, saves and loads them as XML, converts them from the version 6 record,
 * and ties the per-row options to the rows of a table. Inizializza sets the defaults and runs from
 * the constructor; LeggiXml or ConvertiDaVersione6 then write over them. The row options travel in
 * customRigaList: CaricaRigheCustom copies them into the options column of the table,
 * SalvaRigheCustom collects them from there, and RimuoviColonnaOpzioni clears the column. Saving
 * has to come before clearing, since the column is the source from which the table's entries are
 * rebuilt.
 */
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/contbase/report/xmlopzionireport.h"
#include "korapp/doppiaba/reportbilancioopzioni2_versione6.h"
#include "system/xmlserialiser.h"

#include <QList>

namespace {

using O = ReportBilancioPerGruppi_Parametri;
using Campo = XmlOpzioniReport::CampoXml<O>;
using XmlOpzioniReport::Incorpora;
using XmlOpzioniReport::LeggiContCampo;
using XmlOpzioniReport::ScriviContCampo;

// The switches, in the order of the XML element; the integers follow them.
const Campo kSwitch[] = {
    {"conIntestazionePeriodo", 0, &O::conIntestazionePeriodo, nullptr},
    {"conData", 0, &O::conData, nullptr},
    {"conNumeriPagina", 0, &O::conNumeriPagina, nullptr},
    {"conPaginaIniziale", 0, &O::conPaginaIniziale, nullptr},
    {"conMovimentoConto", 0, &O::conMovimentoConto, nullptr},
    {"conSaldiAZero", 0, &O::conSaldiAZero, nullptr},
    {"visualizzaTabellaJournalCalc", 0, &O::visualizzaTabellaJournalCalc, nullptr},
    {"visualizzaTabellaPeriodo", 0, &O::visualizzaTabellaPeriodo, nullptr},
    {"usaReportContabile", 0, &O::usaReportContabile, nullptr},
};
// Kept apart from kSwitch because ScriviXml puts the integers and one more switch between the two
// groups.
const Campo kTesti[] = {
    {"csFontName", 0, nullptr, &O::csFontName},
    {"csIntestazione1", 0, nullptr, &O::csIntestazione1},
    {"csIntestazione2", 0, nullptr, &O::csIntestazione2},
    {"csIntestazione3", 0, nullptr, &O::csIntestazione3},
    {"csIntestazione4", 0, nullptr, &O::csIntestazione4},
    {"csIntestazione4Periodo", 0, nullptr, &O::csIntestazione4Periodo},
    {"csNomeFileReportContabile", 0, nullptr, &O::csNomeFileReportContabile},
};

const QString kTipoReport = QStringLiteral("tipoReportContabile");
const QString kSegnalaRagr = QStringLiteral("segnalaMancaRagrReportContabile");
const QString kNcdRagr = QStringLiteral("ncdRaggruppamentoReportContabile");
const QString kParametriReport = QStringLiteral("parametriReport");
const QString kMargini = QStringLiteral("ccMargini");
// Named differently from its element because kTesti is already the field table above.
const QString kTestiRisultato = QStringLiteral("ccTesti");
const QString kTestiOri = QStringLiteral("ccTestiOri");
const QString kStile = QStringLiteral("parametriStile");
const QString kColonne = QStringLiteral("parametriColonne");
const QString kPeriodo = QStringLiteral("paramContiPeriodo");

// Any row of the two account tables with a budget amount.
bool ConBudget(ContBase *conta)
{
    // A table that does not exist is passed over, and the first filled field 1035 ends the search.
    // Only emptiness is tested, not the amount.
    for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE}) {
        const KDTabDati *tabella = conta->GetTabellaConti(id);
        if (tabella == nullptr)
            continue;
        const RigaList &righe = tabella->GetRighe();
        for (int r = 0; r < righe.Count(); ++r)
            if (!righe.At(r).CampoDatiGetString(1035).isEmpty())
                return true;
    }
    return false;
}

const QString kLista = QStringLiteral("customRigaList");
const QString kRiga = QStringLiteral("customRiga");

// A missing child gives a null element with an empty text, so callers see no difference between a
// missing and an empty entry.
QString Figlio(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome)).text();
}

// The child is created for an empty text too; Figlio reads it back as empty.
void AggiungiFiglio(QDomDocument &doc, QDomElement &e, const char *nome, const QString &testo)
{
    QDomElement figlio = doc.createElement(QLatin1String(nome));
    figlio.appendChild(doc.createTextNode(testo));
    e.appendChild(figlio);
}

} // namespace

ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(KorCartella *documento,
                                                                     int ncdOpzioni)
    : documento(documento)
    , ncdOpzioni(ncdOpzioni)
{
    // Inizializza reads documento, which the initialiser list has set by now. Called from a
    // constructor, it runs the version of this class even if the object is of a derived one.
    Inizializza();
}

// Only the document is taken from the application; the pointer to the application is not kept.
ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(ContBase *applicazione,
                                                                     int ncdOpzioni)
    : ReportBilancioPerGruppi_Parametri(applicazione ? applicazione->GetCartella() : nullptr,
                                        ncdOpzioni)
{}

ReportBilancioPerGruppi_Parametri::~ReportBilancioPerGruppi_Parametri() = default;

void ReportBilancioPerGruppi_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    parametriStile.Inizializza();
    parametriStile.CreaStiliStandard();
    conIntestazionePeriodo = true;
    conMovimentoConto = true;
    conData = conNumeriPagina = conPaginaIniziale = conSaldiAZero = false;
    visualizzaTabellaJournalCalc = visualizzaTabellaPeriodo = false;
    usaReportContabile = false;
    tipoReportContabile = 0;
    segnalaMancaRagrReportContabile = false;
    ncdRaggruppamentoReportContabile = -1;
    customRigaList = QDomDocument();
    mapAllegati.clear();
    parametriReport.SetOpzioneXA(TriStateBool()); // the default, no code
    parametriReport.SetOpzioneM0(TriStateBool(false));
    parametriReport.SetOpzioneB0(TriStateBool(false));
    parametriReport.SetOpzioneD0(TriStateBool(false));
    parametriReport.SetOpzioneXE(TriStateBool(true));
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    csFontName = impostazioni ? impostazioni->FontName : QString();
    csIntestazione3.clear();
    csIntestazione4.clear();
    csIntestazione4Periodo.clear();
    ccMargini = MarginiPagina();
    paramContiPeriodo.Inizializza();
    parametriColonne.Inizializza();
    if (documento != nullptr) {
        csIntestazione1 = documento->GetParametri().Intestazione1;
        csIntestazione2 = documento->GetParametri().Intestazione2;
        const LangModule *lingua = documento->GetLangModule();
        ccTesti.SetValore(TXT_UTILE,
                          ReportBilancioText(ReportBilancioText::REP_NCD_TXT_UTILE).GetText(lingua));
        ccTesti.SetValore(
            TXT_PERDITA, ReportBilancioText(ReportBilancioText::REP_NCD_TXT_PERDITA).GetText(lingua));
        ccTesti.SetValore(
            TXT_UTILEPERDITA,
            ReportBilancioText(ReportBilancioText::REP_NCD_TXT_UTILEPERDITA).GetText(lingua));
        // The cast gives null for an application that is not a ContBase as well as for none, and
        // the initial columns are then not built.
        if (auto *conta = dynamic_cast<ContBase *>(documento->GetApplicazione())) {
            // Both conditions are needed for the currency columns: a double-entry file without
            // multi-currency gives false here. The budget columns depend on the amounts found in
            // the tables, not on a setting.
            const bool conValuta = conta->IsContDoppia() && conta->datiBaseConta.conMultiDivisa;
            parametriColonne.listaColonne =
                ListaColonneReport::ColonneIniziali(conValuta, ConBudget(conta), lingua);
        }
    }
    // Last step, so that the reference texts match the ones just set and a later change to ccTesti
    // can be told from them.
    ccTestiOri = ccTesti;
}

QDomElement ReportBilancioPerGruppi_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlOpzioniReport::ScriviCampi(*this, kSwitch, e);
    XmlSerialiser::liToXml(kTipoReport, tipoReportContabile, e);
    XmlSerialiser::BoolToXml(kSegnalaRagr, segnalaMancaRagrReportContabile, e);
    XmlSerialiser::liToXml(kNcdRagr, ncdRaggruppamentoReportContabile, e);
    XmlOpzioniReport::ScriviCampi(*this, kTesti, e);
    XmlSerialiser::StringToXml(kParametriReport, GetParametriReport(), e);
    // The root element is null while no customisation is held, and then no list is written.
    // Otherwise the entries of all tables go out together, not just those of one.
    const QDomElement righe = customRigaList.documentElement();
    if (!righe.isNull())
        e.appendChild(doc.importNode(righe, true));
    ScriviContCampo(doc, e, kMargini, ccMargini);
    ScriviContCampo(doc, e, kTestiRisultato, ccTesti);
    ScriviContCampo(doc, e, kTestiOri, ccTestiOri);
    Incorpora(doc, e, kStile, parametriStile.ScriviXml());
    Incorpora(doc, e, kColonne, parametriColonne.ScriviXml());
    Incorpora(doc, e, kPeriodo, paramContiPeriodo.ScriviXml());
    XmlOpzioniReport::ScriviAllegati(doc, e, mapAllegati);
    AggiungiElementoBase(e);
    return e;
}

// A null node changes nothing. Since members without an element keep their value, reading into a
// used object mixes both states unless Inizializza is called first.
void ReportBilancioPerGruppi_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    XmlOpzioniReport::LeggiCampi(*this, kSwitch, e);
    XmlSerialiser::XmlToi(e, kTipoReport, tipoReportContabile);
    XmlSerialiser::XmlToBool(e, kSegnalaRagr, segnalaMancaRagrReportContabile);
    XmlSerialiser::XmlToi(e, kNcdRagr, ncdRaggruppamentoReportContabile);
    XmlOpzioniReport::LeggiCampi(*this, kTesti, e);
    QString codici;
    XmlSerialiser::XmlToString(e, kParametriReport, codici);
    SetParametriReport(codici);
    LeggiContCampo(e, kMargini, ccMargini);
    LeggiContCampo(e, kTestiRisultato, ccTesti);
    LeggiContCampo(e, kTestiOri, ccTestiOri);
    const QDomElement periodo = e.firstChildElement(kPeriodo);
    if (!periodo.isNull())
        paramContiPeriodo.LeggiXml(periodo);
    const QDomElement stile = e.firstChildElement(kStile);
    if (!stile.isNull())
        parametriStile.LeggiXml(stile);
    const QDomElement colonne = e.firstChildElement(kColonne);
    if (!colonne.isNull())
        parametriColonne.LeggiXml(colonne);
    mapAllegati = XmlOpzioniReport::LeggiAllegati(e);
    // Replaced even if the element is missing: a record without a list clears the customisations
    // held before.
    customRigaList = QDomDocument(kLista);
    const QDomElement righe = e.firstChildElement(kLista);
    if (!righe.isNull())
        customRigaList.appendChild(customRigaList.importNode(righe, true));
}

// Overwrites single members of a record that the constructor has already filled; what is not
// assigned here keeps its present value. The old switches for numbers, opening balance,
// percentages, currency and budget have no counterpart among the members and become columns
// instead.
void ReportBilancioPerGruppi_Parametri::ConvertiDaVersione6(
    const ReportBilancioOpzioni2_Versione6 &vecchio, const LangModule *lingua)
{
    apriDialogoImpostazioni = false;
    conData = vecchio.conData;
    conNumeriPagina = vecchio.conNumeriPagina;
    conPaginaIniziale = vecchio.conPaginaIniziale;
    csIntestazione1 = vecchio.csIntestazione1;
    csIntestazione2 = vecchio.csIntestazione2;
    csIntestazione3 = vecchio.csIntestazione3;
    csIntestazione4 = vecchio.csIntestazione4;
    paramContiPeriodo = vecchio.paramContiPeriodo;
    ccMargini = vecchio.ccMargini;
    // Taken over member by member rather than as a whole record, so the other members of
    // parametriStile, among them what CreaStiliStandard set up, are not replaced by the old ones.
    parametriStile.stileSelezionato = vecchio.parametriStile.stileSelezionato;
    parametriStile.rimuoviFormattazioneBase = vecchio.parametriStile.rimuoviFormattazioneBase;
    parametriStile.rimuoviEsclusioneRighe = vecchio.parametriStile.rimuoviEsclusioneRighe;
    parametriStile.csOrientamento = vecchio.parametriStile.csOrientamento;
    parametriStile.nZoom = vecchio.parametriStile.nZoom;
    SetParametriReport(vecchio.parametriReport.GetFlags());
    // Has to follow the loading of the old codes, so that the option is on whatever they contain.
    parametriReport.SetOpzioneXE(TriStateBool(true));
    // Copies of a QDomDocument share one tree. The deep clone keeps later changes to this list
    // from reaching the old record.
    customRigaList = vecchio.customRigaList.cloneNode(true).toDocument();

    struct Predefinita
    {
        bool condizione;
        const char *gruppo;
        const char *tipo;
    };
    // Each entry is a condition with the column it produces, and the order here is the order in
    // the list. The defaults of the old record (percentages and currency on; numbers, opening
    // balance and budget off) give eight columns: description, currency, amount and percentage for
    // BALANCE, description, amount and percentage for PL, and the description for NOTES. The
    // opening percentage needs two switches, as it makes no sense without the opening balance.
    const Predefinita colonne[] = {
        {vecchio.conNumeriConto, "BALANCE", "VIRTUAL_ACCOUNT"},
        {true, "BALANCE", "VIRTUAL_DESCRIPTION"},
        {vecchio.conSaldoPrecedente, "BALANCE", "ACTUAL_OPENING"},
        {vecchio.conSaldoPrecedente && vecchio.conPercentuali, "BALANCE",
         "ACTUAL_OPENING_ROWPERCENTAGE"},
        {vecchio.conImportiInDivisa, "BALANCE", "ACTUAL_FOREIGNCURRENCY"},
        {true, "BALANCE", "ACTUAL"},
        {vecchio.conPercentuali, "BALANCE", "ACTUAL_ROWPERCENTAGE"},
        {vecchio.conNumeriConto, "PL", "VIRTUAL_ACCOUNT"},
        {true, "PL", "VIRTUAL_DESCRIPTION"},
        {true, "PL", "ACTUAL"},
        {vecchio.conPercentuali, "PL", "ACTUAL_ROWPERCENTAGE"},
        {vecchio.conBudget, "PL", "BUDGET"},
        {true, "NOTES", "VIRTUAL_DESCRIPTION"},
    };
    // The constructor may have put the initial columns here already; without clearing, the
    // converted ones would be added behind them.
    parametriColonne.listaColonne.clear();
    for (const Predefinita &c : colonne)
        if (c.condizione)
            parametriColonne.listaColonne.append(ColonnaReport::CreaColonnaPredefinita(
                QLatin1String(c.tipo), QLatin1String(c.gruppo), lingua, true));
}

// Const because it changes the table passed in and nothing in this record; customRigaList still
// holds the entries afterwards.
void ReportBilancioPerGruppi_Parametri::RimuoviColonnaOpzioni(KDTabDati *tabella) const
{
    if (tabella != nullptr)
        tabella->GetRigaList(RigaList::IdListaBase).RimuoviCampo(ncdOpzioni);
}

// Finds for each stored entry the one row it belongs to and writes the options there. The content
// fields are tried first and the row id last, so an entry still finds its row after the ids have
// changed. A field counts only if it points to exactly one row; an ambiguous match is not used.
void ReportBilancioPerGruppi_Parametri::CaricaRigheCustom(KDTabDati *tabella) const
{
    if (tabella == nullptr)
        return;
    // Done before the list is looked up, so options left from an earlier load disappear even if no
    // entries are stored.
    RimuoviColonnaOpzioni(tabella);
    const QDomElement lista = customRigaList.firstChildElement(kLista);
    if (lista.isNull())
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    const QString idTabella = QString::number(tabella->GetId());
    for (QDomElement e = lista.firstChildElement(kRiga); !e.isNull();
         e = e.nextSiblingElement(kRiga)) {
        const QString tabId = Figlio(e, "tabId");
        // An entry without a table id is tried on whichever table is being loaded; one with an id
        // is limited to that table.
        if (!tabId.isEmpty() && tabId != idTabella)
            continue;
        const QString opzioni = Figlio(e, "opzioni");
        const QString p1 = Figlio(e, "parametro1");
        const QString p2 = Figlio(e, "parametro2");
        const QString sezione = Figlio(e, "sezione");
        const QString descrizione = Figlio(e, "descrizione");
        const QString testoId = Figlio(e, "nrUnicoRiga");
        // -1 stands for no id. Zero passes the test nrUnico >= 0 further down and is searched like
        // any other id.
        const int nrUnico = testoId.isEmpty() ? -1 : testoId.toInt();

        int scelta = -1;
        // An entry with none of the four fields cannot be matched by content and goes straight to
        // the search by id.
        if (!p1.isEmpty() || !p2.isEmpty() || !sezione.isEmpty() || !descrizione.isEmpty()) {
            // The lists gather the matching rows by account (a), group (b), section (c),
            // description (d), and section with description (ee). All rows are visited even after
            // a hit, because the choice below depends on how many there are.
            QList<int> a, b, c, d, ee;
            for (int r = 0; r < righe.Count(); ++r) {
                const TipoRiga &riga = righe.At(r);
                const QString conto = riga.CampoDatiGetString(ncdParametro1);
                const QString gruppo = riga.CampoDatiGetString(ncdParametro2);
                const QString sez = riga.CampoDatiGetString(ncdSezione);
                const QString des = riga.CampoDatiGetString(ncdDescrizione);
                if (!p1.isEmpty() && conto == p1)
                    a.append(r);
                if (!p2.isEmpty() && gruppo == p2)
                    b.append(r);
                if (!sezione.isEmpty() && sez == sezione)
                    c.append(r);
                if (!des.isEmpty() && des == descrizione)
                    d.append(r);
                if (!sez.isEmpty() && sez == sezione && des == descrizione)
                    ee.append(r);
            }
            // From the most specific field to the least. Say account 1000 is on two rows, the
            // group is empty, section 1 is on three rows, and one of these has the stored
            // description: a has 2 rows and is passed over, c has 3, ee has 1, and that row is
            // chosen.
            if (!p1.isEmpty() && a.size() == 1)
                scelta = a.first();
            else if (!p2.isEmpty() && b.size() == 1)
                scelta = b.first();
            else if (!sezione.isEmpty()) {
                // With a section stored, the description alone decides only if no row has that
                // section. If several rows have it, section and description must agree on a single
                // one; otherwise the choice is left to the id.
                if (c.size() == 1)
                    scelta = c.first();
                else if (c.isEmpty() && d.size() == 1)
                    scelta = d.first();
                else if (c.size() > 1 && ee.size() == 1)
                    scelta = ee.first();
            } else if (!descrizione.isEmpty() && d.size() == 1)
                scelta = d.first();
        }
        // Reached when the content gave no row or several. The first row with the id is taken.
        if (scelta < 0 && nrUnico >= 0) {
            for (int r = 0; r < righe.Count(); ++r)
                if (righe.At(r).id == nrUnico) {
                    scelta = r;
                    break;
                }
        }
        // The entry is skipped for this load only; it remains in customRigaList.
        if (scelta < 0)
            continue;
        // Empty options remove the field instead of storing an empty text. If two entries lead to
        // the same row, the later one prevails, also when it is empty.
        if (opzioni.isEmpty())
            righe.CampoDatiRemove(scelta, ncdOpzioni);
        else
            righe.CampoDatiSet(scelta, ncdOpzioni, opzioni);
    }
}

// Rebuilds the list from two sources: the old entries of other tables, copied unchanged, and the
// options column of this table. The column must therefore be filled at the time of the call. After
// RimuoviColonnaOpzioni no row has options, and the table would end up without entries.
void ReportBilancioPerGruppi_Parametri::SalvaRigheCustom(const KDTabDati *tabella)
{
    if (tabella == nullptr)
        return;
    const QString idTabella = QString::number(tabella->GetId());
    QDomDocument nuovo(kLista);
    QDomElement lista = nuovo.createElement(kLista);
    nuovo.appendChild(lista);
    const QDomElement vecchia = customRigaList.firstChildElement(kLista);
    for (QDomElement e = vecchia.firstChildElement(kRiga); !e.isNull();
         e = e.nextSiblingElement(kRiga)) {
        const QString tabId = Figlio(e, "tabId");
        // Entries without a table id are not copied either. Those that CaricaRigheCustom matched
        // to a row of this table are written again below, now with its id.
        if (!tabId.isEmpty() && tabId != idTabella)
            lista.appendChild(nuovo.importNode(e, true));
    }
    const RigaList &righe = tabella->GetRighe();
    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        const QString opzioni = riga.CampoDatiGetString(ncdOpzioni);
        // Only customised rows take up space in the list: three filled rows out of 200 give three
        // entries.
        if (opzioni.isEmpty())
            continue;
        QDomElement e = nuovo.createElement(kRiga);
        AggiungiFiglio(nuovo, e, "tabId", idTabella);
        // The id is stored together with the four content fields because CaricaRigheCustom needs
        // both: the fields to recognise the row, the id for when they are empty or not unique.
        AggiungiFiglio(nuovo, e, "nrUnicoRiga", QString::number(riga.id));
        AggiungiFiglio(nuovo, e, "opzioni", opzioni);
        AggiungiFiglio(nuovo, e, "parametro1", riga.CampoDatiGetString(ncdParametro1));
        AggiungiFiglio(nuovo, e, "parametro2", riga.CampoDatiGetString(ncdParametro2));
        AggiungiFiglio(nuovo, e, "sezione", riga.CampoDatiGetString(ncdSezione));
        AggiungiFiglio(nuovo, e, "descrizione", riga.CampoDatiGetString(ncdDescrizione));
        lista.appendChild(e);
    }
    // Assigned only now, since the first loop still reads the old entries from the member.
    customRigaList = nuovo;
}
