/*
 * Inserts, deletes and replaces rows in a table's main list, and saves the state that undo needs.
 * Changes to several rows run between a begin and an end notification to the views, with the
 * application's hooks called around them. Undo data goes into a ListaOperazioniUndo: where a
 * method accepts a step from its caller, it fills that step and leaves filing it to the caller,
 * while a step it creates itself goes to the history at the end. The RegistraUndo methods change
 * no rows; they store whole tables or settings ahead of a larger command.
 */
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/modificheinblocco.h"
#include "base/services/msgmgr.h"
#include "base/document/operazioneundo.h"
#include "base/services/posizionecella.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"
#include "system/apptext.h"

#include <algorithm>
#include <memory>

namespace {

// Does nothing when the guard has no wait tool, so loops can call it without a test.
void Passo(WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

// A row of -1 stands for a message about the table as a whole.
void MessaggioTabella(int idMessaggio, KDTabDati *tabella, int riga = -1)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgRecord(AppMsg(idMessaggio), tabella, riga);
}

// The hooks' position for a whole row of the main list; operation code 0.
PosizioneCella PosizioneRiga(const KDTabDati *tabella, int riga, int campo)
{
    return PosizioneCella(
        tabella->GetId(), RigaList::IdListaBase, riga, campo, PosizioneCella::OP_SCRITTURA);
}

// The first protected row of prima..ultima, or -1.
int PrimaRigaProtetta(const KDTabDati *tabella, int prima, int ultima)
{
    // Both ends are limited to existing rows: a start of -3 becomes 0, and an end past the last
    // row stops there.
    for (int i = std::max(prima, 0); i <= ultima && i < tabella->GetNumeroRighe(); ++i) {
        if (tabella->IsRigaProtetta(i))
            return i;
    }
    return -1;
}

} // namespace

// Appends the rows as one undo step with the caller's text. The work is left to InserisciRighe,
// which fills the step made here instead of creating one with its own text.
bool KorCartella::AggiungiRighe(KDTabDati *tabella,
                                const RigaList &righe,
                                bool conUndo,
                                const TextDef &testo)
{
    if (!tabella)
        return false;
    std::unique_ptr<ListaOperazioniUndo> passo;
    if (conUndo && GetStoriaUndo()->IsAbilitato())
        passo = std::make_unique<ListaOperazioniUndo>(testo);
    // On failure, for example with an empty list, the step is destroyed here and the history gets
    // no empty entry.
    if (!InserisciRighe(tabella, tabella->GetNumeroRighe(), righe, conUndo, passo.get()))
        return false;
    if (passo)
        GetStoriaUndo()->AggiungiPasso(std::move(passo));
    return true;
}

// Inserts a block of rows and then has the application recalculate each of them. A step from the
// caller is filled only if conUndo is set as well; filing it remains the caller's task.
bool KorCartella::InserisciRighe(KDTabDati *tabella,
                                 int posizione,
                                 const RigaList &righe,
                                 bool conUndo,
                                 ListaOperazioniUndo *passo)
{
    if (!tabella || righe.IsEmpty())
        return false;
    std::unique_ptr<ListaOperazioniUndo> passoProprio;
    if (!passo && conUndo && GetStoriaUndo()->IsAbilitato()) {
        passoProprio = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
        passo = passoProprio.get();
    }
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // In a list of five rows, positions 0 to 5 are accepted and 5 means append; -1 or 9 are turned
    // into 5.
    if (posizione < 0 || posizione > lista.Count())
        posizione = lista.Count();
    const int numero = righe.Count();
    // The rows may be the table's own list, which the insertion shifts under them.
    std::unique_ptr<RigaList> copia;
    if (&righe == &lista)
        copia = std::make_unique<RigaList>(righe);
    const RigaList &nuove = copia ? *copia : righe;
    // Made before the change so that undo gives the table its previous modified flag.
    if (conUndo && passo)
        passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_INSERITE, tabella, posizione, numero);

    // Two steps per row, one for the insertion and one for the recalculation: ten rows make
    // twenty.
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 2 * qlonglong(numero));
    tabella->NotifyViewBeginInsertRows(posizione, numero);
    for (int i = 0; i < numero; ++i) {
        lista.InserisciRiga(posizione + i, nuove.At(i), true);
        Passo(attesa);
    }
    tabella->NotifyViewEndInsertRows();
    tabella->SetModificato(true);

    KorAction *applicazione = GetApplicazione();
    {
        // What the rows share (postings into the same accounts) is finished once.
        ModificheInBlocco blocco(applicazione);
        // Begins only when all rows are in place, so that posizione + i is already each row's
        // final index. The guard ends with this block, before the step is filed.
        for (int i = 0; i < numero; ++i) {
            if (applicazione)
                applicazione->RicalcolaRiga(
                    PosizioneRiga(tabella, posizione + i, PosizioneCella::CAMPO_RIGA_SOSTITUITA));
            Passo(attesa);
        }
    }
    if (passoProprio)
        GetStoriaUndo()->AggiungiPasso(std::move(passoProprio));
    return true;
}

// Adds an empty row at the end for an entry about to be written. The step belongs to the caller
// and may be null; a read-only table is refused without a message.
bool KorCartella::AggiungiRigaPerScrittura(KDTabDati *tabella, ListaOperazioniUndo *passo, int ncd)
{
    if (!tabella || tabella->IsSolaLettura())
        return false;
    // Has to come before the row is added: with four rows the new one gets index 4, which is the
    // row count at this moment.
    if (passo)
        passo->AggiungiOperazioneCella(
            OperazioneUndo::RIGHE_INSERITE, tabella, tabella->GetNumeroRighe(), 1, ncd);
    return tabella->AggiungiRigaVuota();
}

// Wraps AggiungiRigaPerScrittura in a step of its own. If no row is added, the step is dropped
// together with what was recorded in it.
bool KorCartella::AggiungiRigaVuotaConUndo(KDTabDati *tabella, int ncd)
{
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
    if (!AggiungiRigaPerScrittura(tabella, passo.get(), ncd))
        return false;
    GetStoriaUndo()->AggiungiPasso(std::move(passo));
    return true;
}

// Deletes a continuous range, all or nothing: a read-only table, a start outside the list or a
// protected row in the range stops it before the first change.
bool KorCartella::EliminaRighe(KDTabDati *tabella, int prima, int numero, bool conUndo)
{
    if (!tabella)
        return false;
    if (tabella->IsSolaLettura()) {
        MessaggioTabella(AppMsg::ERR_TABPROT, tabella);
        return false;
    }
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    if (prima < 0 || prima >= lista.Count())
        return false;
    // A count below 1 means a single row, and one that is too large is cut at the end of the list.
    // In a list of five rows, prima 3 and numero 10 give ultima 4 and conta 2.
    const int ultima = numero < 1 ? prima : std::min(prima + numero - 1, lista.Count() - 1);
    const int conta = ultima - prima + 1;
    const int protetta = PrimaRigaProtetta(tabella, prima, ultima);
    if (protetta >= 0) {
        MessaggioTabella(AppMsg::ERR_RIGHEPROT, tabella, protetta);
        return false;
    }

    StoriaUndo *storia = GetStoriaUndo();
    std::unique_ptr<ListaOperazioniUndo> passo;
    // Points into the step, which owns it, so it must not be used after the step is gone. It stays
    // null when nothing is recorded.
    OperazioneUndo *operazione = nullptr;
    if (conUndo && storia->IsAbilitato()) {
        passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHECANCELLA));
        operazione =
            passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_RIMOSSE, tabella, prima, conta);
    }

    tabella->NotifyViewBeginRemoveRows(prima, conta);
    {
        WaitToolGuard attesa(AppText(AppText::WAIT_ELIMINARIGHE), 2 * qlonglong(conta));
        // The history also keeps the deleted rows in a list apart from the undo steps. It is
        // filled even when conUndo is false, and the table is set before the rows go in.
        storia->ImpostaTabellaCancellazione(tabella);
        RigaList &cancellate = storia->GetRigheCancellate();
        KorAction *applicazione = GetApplicazione();
        // First pass: nothing has been removed yet, so i is still the row's original index, both
        // for the application's hook and for the copy kept for undo.
        for (int i = prima; i <= ultima; ++i) {
            Passo(attesa);
            if (applicazione)
                applicazione->ControllaModificaRigaTabella(
                    tabella->GetId(), i, PosizioneCella::OP_RIGHE_CANCELLATE);
            cancellate.AppendRiga(lista.At(i), false);
            if (operazione)
                operazione->AggiungiRiga(lista.At(i), i);
        }
        for (int i = 0; i < conta; ++i) {
            Passo(attesa);
            // The index stays the same because each removal moves the following rows up: rows 3
            // and 4 go by removing index 3 twice.
            lista.RemoveAt(prima);
        }
    }
    tabella->NotifyViewEndRemoveRows();

    // The table is not left without rows. The empty row put in is recorded in the same step as the
    // deletion, before it is added, so that undo knows about it.
    if (lista.IsEmpty()) {
        if (passo)
            passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_INSERITE, tabella, 0, 1);
        tabella->AggiungiRigaVuota();
    }
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    tabella->SetModificato(true);
    return true;
}

// Deletes rows picked in any order. The indexes are taken by value because they are sorted and
// thinned out here. An empty selection, or one with no existing index, counts as success and
// changes nothing.
bool KorCartella::EliminaRigheSelezionate(KDTabDati *tabella,
                                          QList<int> indici,
                                          bool conUndo,
                                          ListaOperazioniUndo *passo)
{
    if (indici.isEmpty())
        return true;
    if (!tabella)
        return false;
    if (tabella->IsSolaLettura()) {
        MessaggioTabella(AppMsg::ERR_TABPROT, tabella);
        return false;
    }
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // A repeated or missing index would take a row that was not selected.
    std::sort(indici.begin(), indici.end());
    indici.erase(std::unique(indici.begin(), indici.end()), indici.end());
    indici.erase(std::remove_if(indici.begin(),
                                indici.end(),
                                [&lista](int i) { return !lista.IsIndiceValido(i); }),
                 indici.end());
    if (indici.isEmpty())
        return true;
    const int protetta = PrimaRigaProtetta(tabella, indici.first(), indici.last());
    if (protetta >= 0) {
        MessaggioTabella(AppMsg::ERR_RIGHEPROT, tabella, protetta);
        return false;
    }

    StoriaUndo *storia = GetStoriaUndo();
    std::unique_ptr<ListaOperazioniUndo> passoProprio;
    // With conUndo set and undo enabled, the caller's step is used or a new one made. With undo
    // disabled the caller's step is ignored. If conUndo is false, a step that was passed in is
    // still filled.
    if (conUndo && storia->IsAbilitato()) {
        if (!passo) {
            passoProprio =
                std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHECANCELLA));
            passo = passoProprio.get();
        }
    } else if (conUndo) {
        passo = nullptr;
    }

    // Runs of consecutive indexes as (start, length), ascending.
    QList<QPair<int, int>> blocchi;
    // An index extends the last run when it equals start plus length. The indexes 2, 3, 4, 7 give
    // (2, 3) and (7, 1): 2 + 3 is 5, not 7, so a new run starts.
    for (const int indice : qAsConst(indici)) {
        if (!blocchi.isEmpty() && blocchi.last().first + blocchi.last().second == indice)
            ++blocchi.last().second;
        else
            blocchi.append(qMakePair(indice, 1));
    }

    KorAction *applicazione = GetApplicazione();
    tabella->NotifyViewBeginAllDataChange();
    // From the last run up, so that a deletion never moves a run still to come.
    for (int b = blocchi.size() - 1; b >= 0; --b) {
        const int inizio = blocchi.at(b).first;
        const int lunghezza = blocchi.at(b).second;
        // One operation per run, recorded before its rows go. Lower rows have not been touched by
        // then, so the start is still the original index.
        OperazioneUndo *operazione = passo ? passo->AggiungiOperazioneRiga(
                                         OperazioneUndo::RIGHE_RIMOSSE, tabella, inizio, lunghezza)
                                           : nullptr;
        for (int k = 0; k < lunghezza; ++k) {
            // The row about to go always sits at the run's start.
            if (applicazione)
                applicazione->ControllaModificaRiga(
                    PosizioneRiga(tabella, inizio, PosizioneCella::CAMPO_RIGA));
            // The row is read at the run's start but stored with its original index. In the run
            // (2, 3), the third turn reads index 2 and stores 4.
            if (operazione)
                operazione->AggiungiRiga(lista.At(inizio), inizio + k);
            lista.RemoveAt(inizio);
        }
    }
    tabella->NotifyViewEndAllDataChange();
    tabella->SetModificato(true);
    if (passoProprio)
        storia->AggiungiPasso(std::move(passoProprio));
    return true;
}

// Replaces rows matched by their id, not by their position; those whose id is not in the table are
// skipped. With a null table or no rows there is nothing to do, and that counts as success.
bool KorCartella::SostituisciRighe(KDTabDati *tabella,
                                   const RigaList &righe,
                                   bool controllaProtette,
                                   bool conUndo,
                                   ListaOperazioniUndo *passo)
{
    if (!tabella || righe.IsEmpty())
        return true;
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // All rows are checked before the first one is replaced, so a refusal leaves the table as it
    // was. Ids not found cannot be protected and do not block.
    if (controllaProtette) {
        for (int i = 0; i < righe.Count(); ++i) {
            int indice = -1;
            if (lista.TrovaRigaDaId(righe.At(i).id, indice) && tabella->IsRigaProtetta(indice)) {
                MessaggioTabella(AppMsg::ERR_RIGHEPROT, tabella, indice);
                return false;
            }
        }
    }

    StoriaUndo *storia = GetStoriaUndo();
    std::unique_ptr<ListaOperazioniUndo> passoProprio;
    // The choice of step follows the same rule as in EliminaRigheSelezionate.
    if (conUndo && storia->IsAbilitato()) {
        if (!passo) {
            passoProprio = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_MODIFICA));
            passo = passoProprio.get();
        }
    } else if (conUndo) {
        passo = nullptr;
    }

    KorAction *applicazione = GetApplicazione();
    tabella->NotifyViewBeginAllDataChange();
    for (int i = 0; i < righe.Count(); ++i) {
        int indice = -1;
        if (!lista.TrovaRigaDaId(righe.At(i).id, indice))
            continue;
        // The matched rows need not be adjacent, so each gets an operation of its own. The old
        // content must be saved before SetRiga overwrites it.
        if (passo)
            passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, tabella, indice, 1)
                ->AggiungiRiga(lista.At(indice), indice);
        const PosizioneCella posizione = PosizioneRiga(tabella, indice, PosizioneCella::CAMPO_RIGA);
        // The application is called on both sides of the replacement: first while the old row is
        // still in the list, then to recalculate from the new one. Replacing moves no rows, so one
        // position serves for both calls.
        if (applicazione)
            applicazione->ControllaModificaRiga(posizione);
        lista.SetRiga(indice, righe.At(i));
        if (applicazione)
            applicazione->RicalcolaRiga(posizione);
    }
    tabella->NotifyViewEndAllDataChange();
    tabella->SetModificato(true);
    if (passoProprio)
        storia->AggiungiPasso(std::move(passoProprio));
    return true;
}

// Replaces one row as an undo step of its own. The result is also false when the recalculation
// fails, and by then the new row is already stored, so false does not mean that nothing changed.
bool KorCartella::ModificaRiga(KDTabDati *tabella, int riga, const TipoRiga &nuova)
{
    TipoRiga attuale;
    if (!tabella || !tabella->GetRiga(riga, attuale))
        return false;
    const PosizioneCella posizione =
        PosizioneRiga(tabella, riga, PosizioneCella::CAMPO_RIGA_SOSTITUITA);
    KorAction *applicazione = GetApplicazione();
    // A refused change stores nothing, so it must leave no step either.
    if (applicazione && !applicazione->ControllaModificaRiga(posizione))
        return false;
    // The step holds the row as read at the start, with its index, and is filed before the new
    // content is set.
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_MODIFICA));
    passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, tabella, riga, 1)
        ->AggiungiRiga(attuale, riga);
    GetStoriaUndo()->AggiungiPasso(std::move(passo));
    tabella->SetRiga(posizione, nuova, true);
    tabella->SetModificato(true);
    return !applicazione || applicazione->RicalcolaRiga(posizione);
}

// Saves a table's rows and views as a whole, for commands that change too much to be recorded row
// by row. Must be called before the change. Returns the step it was given, with nothing added if
// undo is disabled or an argument is null.
ListaOperazioniUndo *KorCartella::RegistraUndoTabella(ListaOperazioniUndo *passo,
                                                      KDTabDati *tabella,
                                                      bool conImpostazioni,
                                                      bool conListe)
{
    // Runs ahead of the copies, so that they include what it writes.
    ScriviDatiBase();
    if (!GetStoriaUndo()->IsAbilitato() || !passo || !tabella)
        return passo;
    OperazioneUndo *operazione =
        passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabella);
    operazione->SetRighe(tabella->GetRighe());
    // Bulk commands may add fields too; undo takes them away again.
    operazione->SetListaVisteSalvata(tabella->GetListaViste());
    if (conImpostazioni) {
        if (KDTabDati *impostazioni = TabellaImpostazioni())
            operazione->SetImpostazioniSalvate(impostazioni->GetRighe());
    }
    if (conListe) {
        for (const int idLista : tabella->GetListeIds()) {
            // The main list is left out because SetRighe has already saved it above.
            if (idLista != RigaList::IdListaBase)
                passo->AggiungiCopiaLista(tabella, idLista);
        }
    }
    return passo;
}

// Saves the settings and every other table of the document in one step. The pointer returned is
// for adding to the step; the history owns it, so the caller must not delete it. Null means that
// no step was filed.
ListaOperazioniUndo *KorCartella::RegistraUndoDocumento(const TextDef &testo)
{
    StoriaUndo *storia = GetStoriaUndo();
    if (!storia->IsAbilitato())
        return nullptr;
    ScriviDatiBase();
    auto passo = std::make_unique<ListaOperazioniUndo>(this, testo);
    KDTabDati *impostazioni = TabellaImpostazioni();
    // The settings are stored here in full, as an empty list if there is no such table. That is
    // why the loop leaves their table out and passes false for conImpostazioni.
    passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, this)
        ->SetImpostazioniSalvateTutte(impostazioni ? impostazioni->GetRighe() : RigaList());
    for (KorDataUnit *unit : qAsConst(m_dataUnits)) {
        // The document may hold data units that are not tables; the cast gives null for them and
        // they are passed over.
        auto *tabella = qobject_cast<KDTabDati *>(unit);
        if (tabella && tabella != impostazioni)
            RegistraUndoTabella(passo.get(), tabella, false, true);
    }
    // The address has to be taken before the move, which leaves passo empty.
    ListaOperazioniUndo *risultato = passo.get();
    return storia->AggiungiPasso(std::move(passo)) ? risultato : nullptr;
}

// Files a step that holds settings only, to be called before they are changed. The result tells
// whether the history accepted the step, and is false when undo is disabled.
bool KorCartella::RegistraUndoImpostazioni(const TextDef &testo,
                                           const QString &sezione,
                                           const QString &sottosezione,
                                           const QString &chiave)
{
    StoriaUndo *storia = GetStoriaUndo();
    if (!storia->IsAbilitato())
        return false;
    ScriviDatiBase();
    auto passo = std::make_unique<ListaOperazioniUndo>(this, testo);
    RigaList salvate;
    if (KDTabDati *impostazioni = TabellaImpostazioni()) {
        // Both section and subsection are needed to save just the matching keys. A section with an
        // empty subsection saves all the settings.
        if (!sezione.isEmpty() && !sottosezione.isEmpty()) {
            // The partial list takes over the id of the settings list, as a full copy would have
            // it.
            salvate.idLista = impostazioni->GetRighe().idLista;
            salvate.SetValoreChiavi(impostazioni->GetRighe(), sezione, sottosezione, chiave);
        } else {
            salvate = impostazioni->GetRighe();
        }
    }
    passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, this)
        ->SetImpostazioniSalvate(salvate);
    return storia->AggiungiPasso(std::move(passo));
}
