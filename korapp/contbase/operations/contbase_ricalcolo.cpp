/*
 * Runs the full recalculation over a list of tables and keeps the state around it: the flags that
 * say one is due, the caches it can make stale, the period columns and the notices to the views.
 * RicalcolaRigheTabelle lets RicalcolaRigheInBlocco try a table first when postings are summed,
 * and otherwise visits the rows one by one. The postings made meanwhile collect in one
 * SommeRegistrazioni, reached through a member pointer and written when the function is left. An
 * interruption raises the flags again, so that IsRicalcoloPendente reports the document as due
 * unless updating is suspended.
 */
#include "base/document/korcartella.h"
#include "base/document/versionedocumenti.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/model/smartfillbase.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/sommeregistrazioni.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "system/appmsg.h"
#include "system/stradeprecedenti.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

constexpr int kPrimoPeriodo = 1030;
constexpr int kUltimoPeriodo = 1034;
// Header 2 and the period attributes of the period columns' headers.
constexpr int kAttributiPeriodo[] = {TipoColonna::ATTR_INTESTAZIONE2, 101, 103, 104, 105};
constexpr int kPrimoCampoProtetto = 1000;
constexpr int kUltimoCampoProtetto = 1999;

} // namespace

// The result is 0 without settings or with a limit below 1. A limit of 250000 is cut to 100000,
// which also fits the int returned.
int ContBase::GetLimiteSuggerimenti()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni != nullptr && impostazioni->LimitSmartFill >= 1)
        return int(std::min<qint64>(impostazioni->LimitSmartFill, 100000));
    return 0;
}

// Empties the calculated fields of a whole row; with a campo of zero or more nothing is touched.
// The result is true in every case, also for a table or row that is not there, so it does not tell
// whether a field was emptied.
bool ContBase::AzzeraColonneCalcolate(const PosizioneCella &posizione)
{
    if (posizione.campo >= 0 || GetCartella() == nullptr)
        return true;
    KDTabDati *tabella = GetCartella()->GetDataUnit(posizione.idTabella);
    if (tabella == nullptr)
        return true;
    RigaList &righe = tabella->GetRigaList(posizione.idLista);
    if (!righe.IsIndiceValido(posizione.riga))
        return true;
    // The fields are removed from a copy, and SetRiga puts it back only when one of them held
    // text. A row already empty therefore neither marks the table as modified nor redraws the
    // views.
    TipoRiga riga = righe.At(posizione.riga);
    bool cambiata = false;
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        if (ncd < kPrimoCampoProtetto || ncd > kUltimoCampoProtetto
            || !colonna.IsDiSistemaProtetto() || riga.CampoDatiGetRef(ncd).isEmpty())
            continue;
        riga.CampoDatiRemove(ncd);
        cambiata = true;
    }
    if (cambiata) {
        righe.SetRiga(posizione.riga, riga);
        tabella->SetModificato(true);
        tabella->NotifyViewRowsDataChanged(posizione.riga);
    }
    return true;
}

// The header attributes are cleared after ScriviInCampi, so that the check sees the columns as
// that call left them. The views are told last, when both the data and the headers are final.
void ContBase::AzzeraColonnePeriodo()
{
    DatiSelezionaPeriodo periodo;
    periodo.Inizializza();
    for (KDTabDati *tabella : {tabConti, tabCategorie}) {
        if (tabella == nullptr)
            continue;
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (int ncd = kPrimoPeriodo; ncd <= kUltimoPeriodo; ++ncd)
            righe.RimuoviCampo(ncd);
        periodo.ScriviInCampi(tabella);
        AzzeraAttributiColonnePeriodo(tabella);
        for (int ncd = kPrimoPeriodo; ncd <= kUltimoPeriodo; ++ncd)
            tabella->NotifyViewColumnDataChanged(ncd);
    }
}

void ContBase::AzzeraAttributiColonnePeriodo(KDTabDati *tabella)
{
    if (tabella == nullptr)
        return;
    // Every recalculation comes here: the views are stored again only when
    // a period text is left to remove.
    const ListaViste &attuali = tabella->GetListaViste();
    QVector<Vista> tutte = attuali.GetViste();
    // The field definitions are checked as one more view, so a text left only there is found too.
    tutte.append(attuali.GetCampi());
    const auto conTesto = [](const TipoColonna &colonna) {
        if (!colonna.GetIntestazione2().isEmpty())
            return true;
        for (const int attributo : kAttributiPeriodo) {
            if (attributo > TipoColonna::ATTR_CONTCAMPO && !colonna.GetAttributo(attributo).isEmpty())
                return true;
        }
        return false;
    };
    bool daTogliere = false;
    for (const Vista &vista : qAsConst(tutte)) {
        // Once a text is found, the condition ends this loop and skips those of the remaining
        // views, so a later column without text cannot turn the result back to false.
        for (int ncd = kPrimoPeriodo; ncd <= kUltimoPeriodo && !daTogliere; ++ncd)
            daTogliere = vista.NcdExist(ncd) && conTesto(vista.GetColonnaByNcd(ncd));
    }
    if (!daTogliere)
        return;
    ListaViste viste = attuali;
    for (int ncd = kPrimoPeriodo; ncd <= kUltimoPeriodo; ++ncd) {
        if (!viste.NcdExist(ncd))
            continue;
        for (const int attributo : kAttributiPeriodo)
            viste.SetAttributoColonna(ncd, attributo, QString());
    }
    tabella->SetListaViste(viste);
}

void ContBase::SvuotaCacheCalcolate()
{
    SvuotaCacheJournal();
    righeClientiFornitoriValide = false;
    mappaClientiFornitoriValida = false;
}

// Rows changed while a recalculation is running leave the caches alone, so they are not discarded
// again at every row.
void ContBase::SvuotaCacheRigaModificata()
{
    if (!ricalcoloInCorso)
        SvuotaCacheCalcolate();
}

// Modified VAT codes alone do not make a recalculation pending: codiciIvaModificati is not looked
// at here.
bool ContBase::IsRicalcoloPendente() const
{
    return !datiBaseConta.aggiornamentoSospeso
           && (datiBaseConta.gruppiDaRicalcolare || datiBaseConta.budgetDaRicalcolare);
}

// After a partial recalculation the VAT code flag stays as it was, so a change to the codes is not
// forgotten before a complete one has run.
void ContBase::AzzeraFlagRicalcolo(bool completo)
{
    // A recalculation has ended: what it wrote is new to the readers too.
    VersioneDocumenti::Avanza();
    datiBaseConta.gruppiDaRicalcolare = false;
    datiBaseConta.budgetDaRicalcolare = false;
    if (completo)
        datiBaseConta.codiciIvaModificati = false;
}

void ContBase::SegnaRicalcoloCompleto()
{
    datiBaseConta.gruppiDaRicalcolare = true;
    datiBaseConta.budgetDaRicalcolare = true;
    datiBaseConta.codiciIvaModificati = true;
}

void ContBase::SegnalaRicalcoloInterrotto()
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgCartella(AppMsg(AppMsg::RICALCOLOINTER), GetCartella());
    // The balances of the rows not visited stay empty: the document must
    // be recalculated again, and says so in its settings.
    datiBaseConta.gruppiDaRicalcolare = true;
    datiBaseConta.budgetDaRicalcolare = true;
    datiBaseConta.codiciIvaModificati = true;
}

qlonglong ContBase::ContaRighe(std::initializer_list<KDTabDati *> tabelle)
{
    qlonglong totale = 0;
    for (const KDTabDati *tabella : tabelle)
        if (tabella != nullptr)
            totale += tabella->GetNumeroRighe();
    return totale;
}

// Every begin sent here needs the end sent by FineModificaTabelle, so both must be given the same
// tables. Null entries are skipped in both.
void ContBase::InizioModificaTabelle(std::initializer_list<KDTabDati *> tabelle)
{
    for (KDTabDati *tabella : tabelle)
        if (tabella != nullptr)
            tabella->NotifyViewBeginAllDataChange();
}

void ContBase::FineModificaTabelle(std::initializer_list<KDTabDati *> tabelle)
{
    for (KDTabDati *tabella : tabelle)
        if (tabella != nullptr)
            tabella->NotifyViewEndAllDataChange(false);
}

void ContBase::RimuoviCampiTutte(KDTabDati *tabella, std::initializer_list<int> campi)
{
    if (tabella == nullptr)
        return;
    tabella->GetRigaList(RigaList::IdListaBase).RimuoviCampi(campi.begin(), int(campi.size()));
}

KDTabDati *ContBase::TabellaDocumentoCercata(int id) const
{
    return GetCartella() != nullptr ? GetCartella()->GetDataUnit(id) : nullptr;
}

// False means that the table was not handled, and RicalcolaRigheTabelle then visits its rows
// itself. With a true result the caller reads the last argument, where false stands for an
// interruption.
bool ContBase::RicalcolaRigheInBlocco(KDTabDati *, WaitTool *, bool &)
{
    return false;
}

bool ContBase::RicalcolaRigheTabelle(std::initializer_list<KDTabDati *> tabelle, WaitTool *attesa)
{
    // The postings are summed and written once, also after an interruption.
    SommeRegistrazioni somme;
    somme.SetRimandaDecimali(!StradePrecedenti::attive);
    // With registraPerCella the pointer stays null, and RegistraImportoConto then writes each
    // posting straight into its cell.
    sommeRegistrazioni = registraPerCella ? nullptr : &somme;
    // Declared after somme, the guard runs before somme is destroyed, on every way out. The
    // pointer is cleared before Scrivi, so no later posting can reach sums that are already being
    // written.
    const auto scrivi = qScopeGuard([this, &somme] {
        sommeRegistrazioni = nullptr;
        somme.Scrivi();
    });
    // The tables the rows of each look up (TabellaDocumento), once for them all.
    TabelleRicalcolo cercate{};
    const TabelleRicalcolo *const prima = m_tabelleRicalcolo;
    // On leaving, the member must not keep pointing at the local cercate; the earlier value comes
    // back, which also suits a nested call.
    const auto ripristina = qScopeGuard([this, prima] { m_tabelleRicalcolo = prima; });
    for (KDTabDati *tabella : tabelle) {
        if (tabella == nullptr)
            continue;
        const int id = tabella->GetId();
        if (const KorCartella *cartella = GetCartella()) {
            // The version is stored both by address and by value: comparing the two shows whether
            // it has moved on since these tables were looked up.
            cercate = {cartella,
                       &cartella->GetVersioneDataUnit(),
                       cartella->GetVersioneDataUnit(),
                       id,
                       cartella->GetDataUnit(id),
                       cartella->GetDataUnit(ID_TAB_ITEMS)};
            m_tabelleRicalcolo = &cercate;
        } else {
            m_tabelleRicalcolo = prima;
        }
        if (sommeRegistrazioni != nullptr) {
            bool completo = true;
            if (RicalcolaRigheInBlocco(tabella, attesa, completo)) {
                if (!completo) {
                    SegnalaRicalcoloInterrotto();
                    return false;
                }
                continue;
            }
        }
        // Rows added by a recalculation are visited too.
        for (int riga = 0; riga < tabella->GetNumeroRighe(); ++riga) {
            // Step is asked before each row. A false from it or from the row ends the whole run,
            // and the tables that follow are not visited.
            const bool continua = attesa == nullptr || attesa->Step();
            if (!continua || !RicalcolaRigaTabella(id, riga, OP_RICALCOLO_COMPLETO)) {
                SegnalaRicalcoloInterrotto();
                return false;
            }
        }
    }
    return true;
}
