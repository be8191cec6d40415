/*
 * Exports an accounting document by filling tables and reports one after the other and handing
 * each to the format writer as a block. EseguiConversione calls Converti, which runs PreparaDati
 * and lets the writer write to the device only if all the preparation succeeded. The Scrivi
 * methods share one convention: true also when there is nothing to write, false on a failure or a
 * cancelled wait, and the first false ends the export. They take the period from the shared
 * parameters. Some reuse one document table for several blocks, so Converti keeps copies of two
 * work tables and puts them back at the end.
 */
#include "korapp/contbase/converttocontabase.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/contbase/report/riassuntoiva.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "report/documentnode.h"
#include "base/reportstyle/cssstylesheet.h"
#include "system/appmsg.h"

#include <QScopeGuard>
#include <QTextStream>

#include <memory>

namespace {

// Scratch column of the per-row report options.
constexpr int kNcdOpzioniReport = 24000;

using P = ConvertTo_Parametri_ContaBase;

// Steps of the preparation besides one per table.
constexpr int kPassiExtra = 8;

// Keeps the part of the text before the first semicolon, so "a;b" gives "a" and a text without
// semicolon stays whole. Without a document the text is asked for with a null language module.
QString PrimaParte(const TextDef &testo, const KorCartella *cartella)
{
    return testo.GetText(cartella ? cartella->GetLangModule() : nullptr)
        .section(QLatin1Char(';'), 0, 0);
}

// A step of the level; false once the user has cancelled.
bool Passo(WaitTool *attesa, const QString &testo = QString())
{
    // Without a wait tool nobody can cancel, so the work goes on.
    if (!attesa)
        return true;
    if (testo.isEmpty())
        attesa->Step();
    else
        attesa->Step(testo);
    return !attesa->IsCanceled();
}

// Asks the shared wait tool instead of a level's own one, because Converti calls this after
// PreparaDati has returned and its level is closed.
bool IsAnnullato()
{
    const WaitTool *attesa = WaitTool::Instance();
    return attesa && attesa->IsCanceled();
}

// A table the export fills for its own use (the VAT report, the account
// cards), put back as it was when the export ends: exporting leaves the
// document as it found it.
class TabellaDiLavoro
{
public:
    explicit TabellaDiLavoro(KDTabDati *tabella)
        : m_tabella(tabella)
    {
        // A document without this table leaves m_copia empty, and the destructor then has nothing
        // to put back.
        if (!tabella)
            return;
        m_copia = std::make_unique<KDTabDati>(*tabella);
        m_testi.nome = tabella->GetNome();
        m_testi.nomeXML = tabella->GetNomeXml();
        m_testi.intestazione = tabella->GetIntestazione();
        m_testi.descrizione = tabella->GetDescrizione();
        m_origine = tabella->GetTabellaOrigine();
        // The flag is read here, before the export fills the table, so that it tells the state the
        // user left.
        m_modificato = tabella->IsModificato();
    }
    ~TabellaDiLavoro()
    {
        if (!m_copia)
            return;
        // The data go back first and the modified flag last, so that whatever the calls before do
        // to the flag is overridden by the remembered value.
        m_tabella->CopiaDati(*m_copia);
        m_tabella->SetTesti(m_testi);
        m_tabella->SetTabellaOrigine(m_origine);
        m_tabella->SetModificato(m_modificato);
    }
    // One object stands for one restore; a copy would write the table back a second time.
    TabellaDiLavoro(const TabellaDiLavoro &) = delete;
    TabellaDiLavoro &operator=(const TabellaDiLavoro &) = delete;

private:
    // Not owned: the table must outlive this object, since the destructor writes into it.
    KDTabDati *m_tabella;
    std::unique_ptr<KDTabDati> m_copia;
    ColumnTexts m_testi;
    int m_origine = 0;
    bool m_modificato = false;
};

} // namespace

ConvertToContaBase::ConvertToContaBase(KorCartella *cartella, int formato)
    : ConvertToBase(cartella, formato)
{
    // Replaces the parameters of the base with the accounting ones; GetParametriContaBase relies
    // on this type.
    SetParametri(std::make_unique<ConvertTo_Parametri_ContaBase>(formato, cartella));
}

ConvertToContaBase::~ConvertToContaBase() = default;

ConvertTo_Parametri_ContaBase *ConvertToContaBase::GetParametriContaBase() const
{
    // The cast is unchecked and holds only while the parameters are those set in the constructor.
    // Null parameters stay null, and PreparaDati tests for that before the Scrivi methods use
    // them.
    return static_cast<ConvertTo_Parametri_ContaBase *>(GetParametri());
}

ContBase *ConvertToContaBase::GetApplicazione() const
{
    // Null also when the document's application is no ContBase, so callers have to test the
    // result.
    return m_cartella ? qobject_cast<ContBase *>(m_cartella->GetApplicazione()) : nullptr;
}

void ConvertToContaBase::PrimaDelRicalcolo()
{
    const ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    ContBase *applicazione = GetApplicazione();
    // The balance sheets are written for the PDF format only, see PreparaDati, so the checks are
    // kept under the same condition. EseguiConversione switches this off again when it ends.
    if (parametri && applicazione && parametri->tipoEsportazione == ConvertTo_Parametri::FORMATO_PDF
        && (parametri->IsItemPrint(P::ID_ITEM_BILANCIO1)
            || parametri->IsItemPrint(P::ID_ITEM_BILANCIO2)))
        applicazione->SetTieniControlli(true);
}

bool ConvertToContaBase::EseguiConversione(QIODevice &device)
{
    // The kept checks serve this conversion only.
    const auto rilascia = qScopeGuard([this] {
        // The application is looked up again on leaving, and the guard runs on each way out of
        // Converti, also after a failure.
        if (ContBase *applicazione = GetApplicazione())
            applicazione->SetTieniControlli(false);
    });
    return Converti(device);
}

bool ConvertToContaBase::Converti(QIODevice &device)
{
    ConverterToBase *convertitore = GetConvertitore();
    if (!convertitore)
        return false;
    // Guards run in reverse order of declaration: the two work tables are put back first, then
    // this flag. Declared after them, it would be restored too early, and changes made while
    // restoring the tables could leave the document marked as modified.
    const bool modificata = m_cartella && m_cartella->IsModificata();
    const auto ripristina = qScopeGuard([this, modificata] {
        if (m_cartella)
            m_cartella->SetModificata(modificata);
    });
    // Both copies are taken before PreparaDati fills the tables and live until the writer has
    // finished, so the tables are still filled while the output is written.
    const TabellaDiLavoro iva(m_cartella ? m_cartella->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA)
                                         : nullptr);
    const TabellaDiLavoro schede(
        m_cartella ? m_cartella->GetDataUnit(ContBase::ID_TAB_SCHEDACONTO) : nullptr);
    // A message of an earlier run must not be shown for this one.
    m_testoErrore.clear();
    if (PreparaDati() && convertitore->Converti(device, m_cartella))
        return true;
    // The most specific text wins: the message of the failed item, then the writer's, then the
    // general one about a file that cannot be written. After a cancel nothing is reported, as the
    // user ended the export.
    if (!IsAnnullato()) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
            QString testo =
                !m_testoErrore.isEmpty() ? m_testoErrore : convertitore->GetTestoErrore();
            if (testo.isEmpty())
                testo = AppMsg(AppMsg::ERR_FILENONSCRIVE)
                            .GetText(m_cartella ? m_cartella->GetLangModule() : nullptr);
            msgMgr->AggiungiMsgTesto(testo, m_cartella);
        }
    }
    return false;
}

// Fixes the order of the output: balance sheets, document tables, journal, accounts and categories
// by periods, VAT report by periods, account cards. Between the sections Passo moves the progress
// on and stops the work once the user has cancelled.
bool ConvertToContaBase::PreparaDati()
{
    ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    if (!parametri || !m_cartella || !GetConvertitore())
        return false;
    WaitToolGuard livello(AppMsg(AppMsg::PREPARADATI), parametri->GetNumeroItem() + kPassiExtra);
    WaitTool *attesa = livello.GetWaitTool();
    const auto incluso = [parametri](int id) {
        return parametri->IsItemPrint(id);
    };

    // Balance sheets are built as a styled report and set as pages by the writer, not added as
    // table blocks, and only the PDF format takes them.
    if (parametri->tipoEsportazione == ConvertTo_Parametri::FORMATO_PDF) {
        if (incluso(P::ID_ITEM_BILANCIO1) && !ScriviBilancio(P::ID_ITEM_BILANCIO1))
            return false;
        if (!Passo(attesa))
            return false;
        if (incluso(P::ID_ITEM_BILANCIO2) && !ScriviBilancio(P::ID_ITEM_BILANCIO2))
            return false;
        if (!Passo(attesa))
            return false;
    }

    // The VAT report table is written as computed for the export's period,
    // not as the last computation left it.
    if (m_cartella->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA)
        && incluso(ContBase::ID_TAB_RIASSUNTOIVA)) {
        if (!Passo(attesa, PrimaParte(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), m_cartella)))
            return false;
        // Has to come before ScriviTabelle, which goes through the document's tables and would
        // otherwise write the old contents.
        CalcolaRiassuntoIva();
    }

    if (!ScriviTabelle(attesa))
        return false;

    if (!Passo(attesa))
        return false;
    if (incluso(P::ID_ITEM_GIORNALE) && !ScriviGiornale())
        return false;

    if (!Passo(attesa) || !Passo(attesa))
        return false;

    if (!Passo(attesa))
        return false;
    // One computation serves both items, so either of them is enough to start it;
    // ScriviContiPeriodi then writes only the included ones.
    if (incluso(P::ID_ITEM_CONTI_PERIODI) || incluso(P::ID_ITEM_CATEGORIE_PERIODI)) {
        if (!Passo(attesa, PrimaParte(ContaText(ContaText::CONTIPERIODO_NOMETAB), m_cartella)))
            return false;
        if (!ScriviContiPeriodi())
            return false;
    }

    if (!Passo(attesa))
        return false;
    if (incluso(P::ID_ITEM_IVA_PERIODI)) {
        if (!Passo(attesa, PrimaParte(ContaText(ContaText::IVACODPERIODO_NOMETAB), m_cartella)))
            return false;
        if (!ScriviIvaPeriodi())
            return false;
    }

    if (!Passo(attesa))
        return false;
    // The cards are filled into the document's own card table, so without that table the section
    // is left out. The caption depends on whether the document has categories too.
    if (incluso(P::ID_ITEM_SCHEDE_CONTO) && m_cartella->GetDataUnit(ContBase::ID_TAB_SCHEDACONTO)) {
        const bool conCategorie = m_cartella->GetDataUnit(ContBase::ID_TAB_CATEGORIE) != nullptr;
        const TextDef testo(conCategorie ? ContaText(ContaText::SCHEDECONTOECATEGORIA_NOMETAB)
                                         : ContaText(ContaText::SCHEDECONTO_NOMETAB));
        if (!Passo(attesa, PrimaParte(testo, m_cartella)))
            return false;
        if (!ScriviSchede())
            return false;
    }
    // A cancel during the last section still counts here and keeps Converti from writing the
    // output.
    return Passo(attesa);
}

// Builds one of the two balance sheets with the composition chosen as the item's view. Without
// application, item or composition store there is nothing to print, which is no failure.
bool ConvertToContaBase::ScriviBilancio(int idItem)
{
    ContBase *applicazione = GetApplicazione();
    ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    const ConvertTo_Parametri::Item *item = parametri ? parametri->TrovaItem(idItem) : nullptr;
    const QString idComposizioni = ConvertTo_Parametri_ContaBase::NomePreferitiBilancio(applicazione);
    if (!applicazione || !item || idComposizioni.isEmpty())
        return true;
    const QString nome = item->GetVistaSelezionata();
    // Only the title falls back to another text; nome goes on to the composition unchanged. With
    // "__default__" chosen and the description "Balance", the title is "Balance"; with an empty
    // description it is the report caption, which differs for double-entry documents.
    QString titolo = nome;
    if (titolo.isEmpty() || titolo == QLatin1String("__default__"))
        titolo = !item->GetDescr().isEmpty()
                     ? item->GetDescr()
                     : ReportBilancioText(applicazione->IsContDoppia()
                                              ? ReportBilancioText::REP_DIALOG_CAPTION2
                                              : ReportBilancioText::REP_DIALOG_CAPTION)
                           .GetText(m_cartella->GetLangModule());
    // A composition that cannot be read prints with the default options.
    const IPreferiti composizioni(m_cartella, idComposizioni, QString());
    // The transactions stay as they are while the balance is made: the
    // series, the journal and the page header read the document's period once.
    const DatiSelezionaPeriodo::TieniPeriodoDocumento periodo(applicazione);
    Report::DocumentNode documento(titolo);
    Report::CssStyleSheet sheet;
    // On failure the report leaves its own message in m_testoErrore, which Converti shows before
    // any text of the writer.
    if (!applicazione->CreaBilancioComposizione(
            composizioni, nome, kNcdOpzioniReport, &documento, &sheet, m_testoErrore))
        return false;
    return GetConvertitore()->ImpostaPagina(&documento, &sheet);
}

bool ConvertToContaBase::ScriviTabelle(WaitTool *attesa)
{
    const ConvertTo_Parametri *parametri = GetParametri();
    // Tables left out still count as a step, so the progress moves once per table. False stands
    // for a refused block as well as for a cancel; Converti tells the two apart with IsAnnullato.
    for (KDTabDati *tabella : m_cartella->GetListaDataUnit(false, false)) {
        if (parametri->IsItemPrint(tabella->GetId())
            && !AggiungiBlocco(tabella, GetNumeroVista(tabella)))
            return false;
        if (!Passo(attesa, tabella->GetIntestazioneONome()))
            return false;
    }
    return true;
}

bool ConvertToContaBase::ScriviGiornale()
{
    ContBase *applicazione = GetApplicazione();
    if (!applicazione)
        return true;
    // The table stays the document's; the pointer is kept for GetTabellaGiornale. No table means
    // nothing to write, and the export goes on.
    m_tabellaGiornale =
        applicazione->CreaGiornalePerPeriodo(GetParametriContaBase()->periodo, false);
    if (!m_tabellaGiornale)
        return true;
    // The view is looked up under the item id, because the choice for a derived table is stored
    // with the item and not with the table.
    return AggiungiBlocco(m_tabellaGiornale, GetNumeroVista(P::ID_ITEM_GIORNALE, m_tabellaGiornale));
}

bool ConvertToContaBase::CalcolaRiassuntoIva()
{
    ContBase *applicazione = GetApplicazione();
    if (!applicazione)
        return false;
    ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    // The export's period replaces the one in the VAT settings, and stays in these parameters
    // afterwards. ScriviIvaPeriodi works on a copy of the settings instead.
    parametri->parametriIva.periodo.CopiaPeriodo(parametri->periodo);
    RiassuntoIva riassunto(applicazione, parametri->parametriIva);
    return riassunto.Calcola();
}

bool ConvertToContaBase::ScriviContiPeriodi()
{
    ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    ContBase *applicazione = GetApplicazione();
    // With neither accounts nor categories, a period length of 0 or no periods allowed there is
    // nothing to split, and the export goes on without these tables.
    if (!applicazione
        || (!m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI)
            && !m_cartella->GetDataUnit(ContBase::ID_TAB_CATEGORIE))
        || parametri->contiPeriodiNrMesi == 0 || parametri->maxNrPeriodi <= 0)
        return true;

    ProspettoParam prospetto;
    prospetto.opzioneConMovimento = true;
    // A reference, so the settings below go straight into prospetto.
    CreaListaSerie_Parametri &suddivisione = prospetto.paramContiPeriodo;
    suddivisione.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    suddivisione.contiPeriodiNrMesi = parametri->contiPeriodiNrMesi;
    suddivisione.maxNrPeriodi = parametri->maxNrPeriodi;
    suddivisione.periodiAnnoCompleto = parametri->periodiAnnoCompleto;
    suddivisione.colonnaTotalePeriodi = true;
    suddivisione.periodo.CopiaPeriodo(parametri->periodo);

    // A report that cannot be computed or written fails the export: the
    // items the user asked for are never left out silently.
    const auto scrivi = [this, parametri](int idItem, KDTabDati *tabella) {
        // An item left out or a missing table counts as done, so that the other one is still
        // written.
        if (!parametri->IsItemPrint(idItem) || !tabella)
            return true;
        return AggiungiBlocco(tabella, GetNumeroVista(idItem, tabella));
    };
    // The tables come back through the callback, accounts before categories, and a failure with
    // the accounts skips the categories. The callback refers to local objects, so it is valid only
    // during this call.
    return applicazione->CalcolaContiPeriodi(
        prospetto,
        parametri->IsItemPrint(P::ID_ITEM_CONTI_PERIODI),
        [&scrivi](KDTabDati *conti, KDTabDati *categorie) {
            return scrivi(P::ID_ITEM_CONTI_PERIODI, conti)
                   && scrivi(P::ID_ITEM_CATEGORIE_PERIODI, categorie);
        });
}

// Recomputes the same VAT table for one part of the period after the other and adds it as a block
// each time. From the opening of the Xml section on, each way out has to close it again.
bool ConvertToContaBase::ScriviIvaPeriodi()
{
    ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    KDTabDati *tabella = m_cartella->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA);
    ContBase *applicazione = GetApplicazione();
    if (!tabella || !applicazione || parametri->ivaPeriodiNrMesi == 0)
        return true;
    ConverterToBase *convertitore = GetConvertitore();
    const bool xml = parametri->tipoEsportazione == ConvertTo_Parametri::FORMATO_XML;
    // Opens or closes the section element as a text block of its own; the other formats get
    // nothing. The stream is flushed so that testo is complete before it is handed over.
    const auto sezione = [this, xml](bool chiusura) {
        if (!xml)
            return;
        QString testo;
        QTextStream stream(&testo);
        ConverterToBase::ScriviTag(stream, SezioneIvaPeriodi(), chiusura);
        stream.flush();
        GetConvertitore()->AggiungiBlocco(testo);
    };

    sezione(false);
    // The attributes of the view list are remembered before the repeated computations and put back
    // after the loop.
    const ContCampo attributi = tabella->GetListaViste().GetAttributi();
    const auto ripristina = [tabella, &attributi]() {
        ListaViste viste = tabella->GetListaViste();
        viste.SetAttributi(attributi);
        tabella->SetListaViste(viste);
    };

    // The document's own accounting period, against which the export's period is set below.
    DatiSelezionaPeriodo contabile;
    contabile.ImpostaPeriodo(applicazione->GetInizioPeriodo(QString()),
                             applicazione->GetFinePeriodo(QString()));
    // A copy, so that widening it to whole years leaves the period in the parameters as chosen.
    DatiSelezionaPeriodo periodo = parametri->periodo;
    if (!periodo.ImpostaDaPeriodo(contabile, false) || !periodo.IsPeriodoCompleto()) {
        // Nothing has been computed yet, so only the section needs closing.
        sezione(true);
        return false;
    }
    if (parametri->periodiAnnoCompleto)
        periodo = periodo.GetPeriodoAnniInteri();

    // Also a copy: the period changes with each part, while the stored settings keep theirs.
    RiassuntoIva_Parametri parametriIva = parametri->parametriIva;
    convertitore->SetTabellaRipetuta(true);
    bool riuscito = true;
    // Parts are numbered from 1. A period of twelve months in parts of 3 gives four blocks and
    // ends when the fourth part reaches the end date; with maxNrPeriodi 2 only the first two are
    // written, and with 0 the section stays empty.
    for (int i = 1; i <= parametri->maxNrPeriodi; ++i) {
        DatiSelezionaPeriodo parte;
        parte.ImpostaPeriodoNumero(periodo, parametri->ivaPeriodiNrMesi, i);
        parametriIva.periodo.CopiaPeriodo(parte);
        RiassuntoIva riassunto(applicazione, parametriIva);
        riassunto.Calcola();
        // The block has to be added before the next round, which fills the same table anew.
        if (!AggiungiBlocco(tabella, 0)) {
            riuscito = false;
            // Leaves the loop only, because the writer's repeat mode, the view attributes and the
            // section still have to be put in order below.
            break;
        }
        // A part without an end date also ends the loop, as no later part could be told from it.
        if (parte.GetDataFine().isEmpty() || parte.GetDataFine() >= periodo.GetDataFine())
            break;
    }
    convertitore->SetTabellaRipetuta(false);
    ripristina();
    sezione(true);
    return riuscito;
}

// Writes a card for each account and category of the document, either all in one table or one
// table per card inside a group, as the writer wants. The card settings come from a stored
// preference, but period and accounts are those of the export.
bool ConvertToContaBase::ScriviSchede()
{
    ConvertTo_Parametri_ContaBase *parametri = GetParametriContaBase();
    ContBase *applicazione = GetApplicazione();
    KDTabDati *tabella = m_cartella->GetDataUnit(ContBase::ID_TAB_SCHEDACONTO);
    if (!applicazione || !tabella)
        return true;
    ConverterToBase *convertitore = GetConvertitore();
    const bool xml = parametri->tipoEsportazione == ConvertTo_Parametri::FORMATO_XML;
    const auto tag = [this, xml](bool chiusura) {
        if (!xml)
            return;
        QString testo;
        QTextStream stream(&testo);
        ConverterToBase::ScriviTag(stream, SezioneSchede(), chiusura);
        stream.flush();
        GetConvertitore()->AggiungiBlocco(testo);
    };
    const bool conCategorie = m_cartella->GetDataUnit(ContBase::ID_TAB_CATEGORIE) != nullptr;
    const TextDef titolo(conCategorie ? ContaText(ContaText::ARCHIVIA_TITSCHEDESEMPLICENUM)
                                      : ContaText(ContaText::ARCHIVIA_TITSCHEDENUM));
    const bool unaTabella = convertitore->IsSchedeInUnaTabella();

    tag(false);
    // Paired with ChiudiGruppo at the end of the branch that writes the cards one by one.
    if (!unaTabella)
        convertitore->IniziaGruppo(titolo.GetText(m_cartella->GetLangModule()));

    SchedaConto_Parametri params;
    // The order matters: defaults first, then the stored preference over them, then the export's
    // own values. A preference saved with another period is thus still exported with the export's
    // period.
    params.Inizializza();
    IPreferiti preferiti;
    applicazione->GetPreferitoSchedaConto(preferiti);
    const ConvertTo_Parametri::Item *item = parametri->TrovaItem(P::ID_ITEM_SCHEDE_CONTO);
    QString nome = item ? item->GetVistaSelezionata() : QString();
    // Without a view chosen for the item the preference in use applies; if that has no name
    // either, the defaults stay.
    if (nome.isEmpty())
        nome = preferiti.GetNomeInUso();
    if (!nome.isEmpty())
        preferiti.LeggiPreferito(nome, params);
    params.periodo.CopiaPeriodo(parametri->periodo);

    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    // Empties the list first, so that accounts stored with the preference do not mix with those
    // taken from the two tables.
    params.listaConti.Svuota();
    params.listaConti.CreaListaConti(m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI), filtro);
    params.listaConti.CreaListaConti(m_cartella->GetDataUnit(ContBase::ID_TAB_CATEGORIE), filtro);
    params.usaTestoInputConti = false;

    convertitore->SetTabellaRipetuta(true);
    // Attached views are told that the table is being reset until NotifyViewEndResetTable below.
    // The code between them records failures in riuscito instead of returning, so that the pair
    // stays complete.
    tabella->NotifyViewBeginResetTable();
    if (params.nrVistaSelezionata > 0)
        tabella->SetNrVistaCorrente(params.nrVistaSelezionata);

    bool riuscito = true;
    if (unaTabella) {
        KDTabDati *schede = applicazione->CreaSchedeConti(params);
        // There is no group title in this case, so the table itself carries the title.
        if (schede)
            schede->SetTesti(ColumnTexts(titolo, m_cartella->GetLangModule()));
        riuscito = schede && AggiungiBlocco(schede, 0);
    } else {
        const ListaContCampo &voci = params.listaConti.lista;
        // A wait level of its own inside that of PreparaDati, with one step per card.
        WaitToolGuard livello(voci.Count());
        WaitTool *attesa = livello.GetWaitTool();
        for (int i = 0; i < voci.Count() && riuscito; ++i) {
            if (!Passo(attesa)) {
                riuscito = false;
                break;
            }
            // Only the account changes from card to card; the other settings are shared. An empty
            // list writes no card and is no failure.
            params.csConto = voci.At(i).GetValore(1);
            KDTabDati *scheda = applicazione->CreaSchedaContoTabella(params);
            // One card that cannot be made or written fails the export.
            riuscito = scheda && AggiungiBlocco(scheda, 0);
        }
        // Reached after a failed or cancelled card too, so the group does not stay open.
        convertitore->ChiudiGruppo();
    }
    convertitore->SetTabellaRipetuta(false);
    tabella->NotifyViewEndResetTable();
    tag(true);
    return riuscito;
}
