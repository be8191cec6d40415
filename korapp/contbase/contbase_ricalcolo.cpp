/*
 * Clears and recalculates the derived data of the accounting tables, and fills suggestion lists
 * for cells and account texts. RicalcolaRigheTabelle walks the tables row by row while the member
 * sommeRegistrazioni points to a local object that collects the postings. The flags in
 * datiBaseConta tell whether a recalculation is due: an interruption sets them,
 * AzzeraFlagRicalcolo clears them and IsRicalcoloPendente reads them. The suggestion methods
 * search rows with SmartFillBase under one common limit.
 */
#include "base/document/korcartella.h"
#include "base/model/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/smartfillbase.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/sommeregistrazioni.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "system/appmsg.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
constexpr int kDisabilita = 1021;
// AzzeraColonnePeriodo removes the fields from 1030 to 1034, both ends included.
constexpr int kPrimoPeriodo = 1030;
constexpr int kUltimoPeriodo = 1034;
// AzzeraColonneCalcolate leaves fields outside this range alone; both ends belong to it.
constexpr int kPrimoCampoProtetto = 1000;
constexpr int kUltimoCampoProtetto = 1999;

// Accounts of one table for a part of an account text: part 0 the ordinary
// accounts, part n the segments of level n. Appended to the model.
void AggiungiConti(const RigaList &righe,
                   const QString &parte,
                   int indiceParte,
                   KorPairModel *modello)
{
    SmartFillBase fill(&righe, parte, kConto, kDescrizione);
    fill.nrColonnaDisabilita = kDisabilita;
    fill.nrLimite = ContBase::GetLimiteSuggerimenti();
    if (indiceParte == 0) {
        // Segments begin with ':', so excluding that character leaves the ordinary accounts.
        fill.csCaratteriEsclusi = QStringLiteral(":");
    } else {
        // One ':' for each level: part 2 searches with the prefix "::" and a prefix level of 2.
        fill.csPrefisso = QString(indiceParte, QLatin1Char(':'));
        fill.nrLivelloPrefisso = indiceParte;
    }
    // The pairs are found in a local model and then appended, so the accounts already in the
    // caller's model stay when the categories follow.
    KorPairModel trovati;
    fill.TrovaRighe(&trovati);
    for (int i = 0; i < trovati.rowCount(); ++i)
        modello->korAddPair(trovati.korGetKey(i), trovati.korGetValue(i));
}

} // namespace

// A setting of 250 gives 250 and one of 2000000 is capped at 100000; a setting below 1, or no
// settings object, gives 0.
int ContBase::GetLimiteSuggerimenti()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni != nullptr && impostazioni->LimitSmartFill >= 1)
        return int(std::min<qint64>(impostazioni->LimitSmartFill, 100000));
    return 0;
}

// Acts on a whole row only, that is when campo is negative. A missing document, table or row is no
// error: the result is true on every path.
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
    // The fields are removed from a copy of the row. It is written back, with the table marked
    // modified and the views told, only if a field was really emptied.
    TipoRiga riga = righe.At(posizione.riga);
    bool cambiata = false;
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        // Fields that are already empty are skipped too, otherwise a row with nothing to clear
        // would still mark the table as modified.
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

// Fills the model with suggestions for the requested cell. Mode 0 searches with a null filter, any
// other mode with the text in upper case.
void ContBase::AggiornaRigaModificata(
    const FormatoTesto &richiesta, const QString &testo, int, int modo, SmartListModel *modello)
{
    if (modello == nullptr || GetCartella() == nullptr)
        return;
    KDTabDati *tabella = GetCartella()->GetDataUnit(richiesta.idTabella);
    if (tabella == nullptr)
        return;
    const QString filtro = modo != 0 ? testo.toUpper() : QString();
    const int id = richiesta.idTabella;
    // The field that refers to a group differs by table: 1014 for accounts and categories, 1013
    // for VAT codes and items. Its candidates are the group ids of the same table.
    if ((id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE || id == ID_TAB_CODICIIVA
         || id == ID_TAB_ITEMS)
        && richiesta.campo == (id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE ? kGr : 1013)) {
        SmartFillBase fill(&tabella->GetRighe(), filtro, kGruppo, kDescrizione);
        // The row being edited is left out, so its own group id is not offered to it.
        fill.nrRigaEsclusa = richiesta.riga;
        fill.nrLimite = ContBase::GetLimiteSuggerimenti();
        fill.TrovaRighe(modello);
        return;
    }
    SmartFillBase::SmartFillCella(GetCartella(), richiesta.Posizione(), filtro, modello);
}

// Replaces the content of the model with the accounts and then the categories that fit the part of
// the text under the cursor.
void ContBase::CompletaListaConti(
    const QString &testo, int posizioneCursore, bool conti, bool categorie, KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    const TipoCampoConParti parti = GetTipoCampoConParti();
    // A negative index counts as part 0, so the search falls back to ordinary accounts.
    const int indiceParte = std::max(0, parti.GetPartIndexAtPos(testo, posizioneCursore));
    QString parte = parti.GetPartAtPos(testo, posizioneCursore);
    // The account part may carry the sign or the reference brackets; the
    // suggestions are plain ids, segments without their level characters.
    while (!parte.isEmpty() && (parte.at(0) == QLatin1Char('-') || parte.at(0) == QLatin1Char('[')))
        parte.remove(0, 1);
    if (conti && tabConti != nullptr && !IsLibroCassa())
        AggiungiConti(tabConti->GetRighe(), parte, indiceParte, modello);
    if (categorie && tabCategorie != nullptr)
        AggiungiConti(tabCategorie->GetRighe(), parte, indiceParte, modello);
}

void ContBase::AzzeraColonnePeriodo()
{
    for (KDTabDati *tabella : {tabConti, tabCategorie}) {
        if (tabella == nullptr)
            continue;
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (int ncd = kPrimoPeriodo; ncd <= kUltimoPeriodo; ++ncd) {
            righe.RimuoviCampo(ncd);
            tabella->NotifyViewColumnDataChanged(ncd);
        }
    }
}

// Only the validity flags of the customer and supplier data are reset; the data itself is not
// released here.
void ContBase::SvuotaCacheCalcolate()
{
    SvuotaCacheJournal();
    righeClientiFornitoriValide = false;
    mappaClientiFornitoriValida = false;
}

// Does nothing while ricalcoloInCorso is set, so row changes in that time leave the validity flags
// as they are.
void ContBase::SvuotaCacheRigaModificata()
{
    if (!ricalcoloInCorso)
        SvuotaCacheCalcolate();
}

// A suspended update hides the flags without clearing them: the recalculation is due again once
// the suspension ends.
bool ContBase::IsRicalcoloPendente() const
{
    return !datiBaseConta.aggiornamentoSospeso
           && (datiBaseConta.gruppiDaRicalcolare || datiBaseConta.budgetDaRicalcolare);
}

// After a partial run codiciIvaModificati stays as it was, so a change of VAT codes is remembered
// until a complete run.
void ContBase::AzzeraFlagRicalcolo(bool completo)
{
    datiBaseConta.gruppiDaRicalcolare = false;
    datiBaseConta.budgetDaRicalcolare = false;
    if (completo)
        datiBaseConta.codiciIvaModificati = false;
}

// Sets the same three flags that AzzeraFlagRicalcolo(true) clears, even when there is no message
// manager to take the message.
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

// Null tables count as no rows: tables of 10 and 5 rows with a null between them give 15.
qlonglong ContBase::ContaRighe(std::initializer_list<KDTabDati *> tabelle)
{
    qlonglong totale = 0;
    for (const KDTabDati *tabella : tabelle)
        if (tabella != nullptr)
            totale += tabella->GetNumeroRighe();
    return totale;
}

// Has to be followed by FineModificaTabelle with the same tables, which ends the change announced
// to the views here.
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

bool ContBase::RicalcolaRigheTabelle(std::initializer_list<KDTabDati *> tabelle, WaitTool *attesa)
{
    // The postings are summed and written once, also after an interruption.
    SommeRegistrazioni somme;
    // With registraPerCella set the member stays null, and the local sums are not offered to the
    // row calculation.
    sommeRegistrazioni = registraPerCella ? nullptr : &somme;
    // Runs on every return. Being declared after somme, the guard fires before somme is destroyed,
    // and it resets the member first so that no pointer to the local object remains.
    const auto scrivi = qScopeGuard([this, &somme] {
        sommeRegistrazioni = nullptr;
        somme.Scrivi();
    });
    for (KDTabDati *tabella : tabelle) {
        if (tabella == nullptr)
            continue;
        const int id = tabella->GetId();
        // Rows added by a recalculation are visited too.
        for (int riga = 0; riga < tabella->GetNumeroRighe(); ++riga) {
            // Without a wait tool only a failing row can stop the run. Either kind of stop also
            // skips the tables that follow.
            const bool continua = attesa == nullptr || attesa->Step();
            if (!continua || !RicalcolaRigaTabella(id, riga, OP_RICALCOLO_COMPLETO)) {
                SegnalaRicalcoloInterrotto();
                return false;
            }
        }
    }
    return true;
}
