/*
 * Holds the state a recorded change overwrote and puts it back. Esegui picks the restoring method
 * by tipo; on the first run CreaInversa makes an inverse operation, which is filled with the
 * current state before that is overwritten, so redo is the same code run on the inverse. Settings,
 * view list and heading are optional parts restored along with the rows. Rows are found by index
 * alone, so operations have to run in strict reverse order of recording, and their inverses in
 * recording order.
 */
#include "base/document/operazioneundo.h"

#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/table/listaviste.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"

#include <algorithm>

namespace {

constexpr int kAppMsgRipristino = 86; // "Restore"

// The guard may have no wait tool, in which case there is no progress to show.
void Passo(WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

} // namespace

OperazioneUndo::OperazioneUndo(int tipo_, KDTabDati *tabella_, int riga_, int numero_, int colonna_)
    : OperazioneUndo(tipo_, tabella_)
{
    riga = riga_;
    numero = numero_;
    posizione = Posizione(colonna_, riga_);
}

OperazioneUndo::OperazioneUndo(int tipo_, KDTabDati *tabella_, int riga_, int numero_)
    : OperazioneUndo(tipo_, tabella_, riga_, numero_, 0)
{}

// The modified flag and the last row id are read here, so an operation has to be created before
// its change is applied to the table.
OperazioneUndo::OperazioneUndo(int tipo_, KDTabDati *tabella_)
    : tipo(tipo_)
    , tabella(tabella_)
    , riga(0)
{
    if (tabella) {
        documento = tabella->GetDocumento();
        modificatoPrima = tabella->IsModificato();
        ultimoIdPrima = tabella->GetRighe().ultimoId;
    }
}

OperazioneUndo::OperazioneUndo(int tipo_, KorCartella *documento_)
    : tipo(tipo_)
    , documento(documento_)
{}

OperazioneUndo::~OperazioneUndo() = default;

// Creates the list on first use. A null list means that no rows were recorded, and Esegui refuses
// most kinds without one.
RigaList &OperazioneUndo::Righe()
{
    if (!righe)
        righe = std::make_unique<RigaList>();
    return *righe;
}

// The copy carries the row's index in indiceUndo, because the position in the saved list says
// nothing about the position in the table.
void OperazioneUndo::AggiungiRiga(const TipoRiga &record, int indice)
{
    TipoRiga copia(record);
    copia.indiceUndo = indice;
    Righe().AppendRiga(copia, false);
}

void OperazioneUndo::SetRighe(const RigaList &lista)
{
    Righe() = lista;
}

void OperazioneUndo::SetListaVisteSalvata(const ListaViste &listaViste)
{
    listaVisteSalvata = std::make_unique<ListaViste>(listaViste);
}

void OperazioneUndo::SetIntestazioneSalvata(const QString &intestazione)
{
    intestazioneSalvata = std::make_unique<QString>(intestazione);
}

void OperazioneUndo::SetTabellaSalvata(const QString &nome, const QString &nomeXml, bool visibile)
{
    tabellaSalvata = std::make_unique<TabellaSalvata>(TabellaSalvata{nome, nomeXml, visibile});
}

void OperazioneUndo::SetImpostazioniSalvate(const RigaList &impostazioni)
{
    impostazioniSalvate = std::make_unique<RigaList>(impostazioni);
}

// The flag makes RipristinaImpostazioni replace the whole settings list; without it the saved rows
// are merged by key.
void OperazioneUndo::SetImpostazioniSalvateTutte(const RigaList &impostazioni)
{
    SetImpostazioniSalvate(impostazioni);
    impostazioniTutte = true;
}

// Gives a result on the first undo only. An inverse makes no inverse of its own, and a second undo
// after a redo finds the one already made, so callers must accept null and then skip saving.
OperazioneUndo *OperazioneUndo::CreaInversa(int tipoInversa, int rigaInversa, int numeroInversa)
{
    if (inversa || operazioneInversa)
        return nullptr;
    // Taken before anything changes, so the inverse's modificatoPrima is the
    // table's flag after the recorded change.
    if (tabella)
        operazioneInversa = std::make_unique<OperazioneUndo>(
            tipoInversa, tabella, rigaInversa, numeroInversa, posizione.colonna);
    else
        operazioneInversa = std::make_unique<OperazioneUndo>(tipoInversa, documento);
    operazioneInversa->inversa = true;
    operazioneInversa->posizione = posizione;
    return operazioneInversa.get();
}

bool OperazioneUndo::Esegui()
{
    // The range test relies on the kinds from RIGHE_RIMOSSE to DOCUMENTO having consecutive
    // values; STILE_RIGHE is tested by itself.
    const bool noto = (tipo >= RIGHE_RIMOSSE && tipo <= DOCUMENTO) || tipo == STILE_RIGHE;
    if (!noto)
        return false;
    if (tipo != DOCUMENTO) {
        if (!tabella)
            return false;
        // An insertion is undone from riga and numero alone, and a removal without saved rows
        // counts as zero rows. The other table kinds read the list without testing it.
        if (tipo != RIGHE_RIMOSSE && tipo != RIGHE_INSERITE && !righe)
            return false;
    }

    bool ok = false;
    switch (tipo) {
    case RIGHE_RIMOSSE:
        ok = RipristinaRigheRimosse();
        break;
    case RIGHE_INSERITE:
        ok = RimuoviRigheInserite();
        break;
    case RIGHE_MODIFICATE:
        ok = RipristinaRigheModificate(CreaInversa(tipo, riga, numero));
        break;
    case LISTA_SOSTITUITA:
        ok = RipristinaLista(CreaInversa(tipo, riga, numero), false);
        break;
    case LISTA_SOSTITUITA_CON_CONTROLLI:
        ok = RipristinaLista(CreaInversa(tipo, riga, numero), true);
        break;
    case RIGALIST_SOSTITUITA:
        ok = RipristinaRigaList(CreaInversa(tipo, riga, numero));
        break;
    case DOCUMENTO:
        RipristinaParti(CreaInversa(tipo, riga, numero));
        ok = true;
        break;
    case STILE_RIGHE:
        ok = RipristinaStili(CreaInversa(tipo, riga, numero));
        break;
    }

    // Comes after the restoring, so whatever the restoring did to the flag is overridden. The
    // table returns to its flag from before the change, while the document counts as modified
    // after an undo as well.
    if (tabella)
        tabella->SetModificato(modificatoPrima);
    if (documento)
        documento->SetModificata(true);
    // Has to wait until the restored list is in place. tabella is not null here, since the check
    // above rejects this kind without a table.
    if (tipo == RIGALIST_SOSTITUITA && documento && righe)
        documento->AggiornaTabelleDerivate(tabella->GetId(), righe->idLista);
    return ok;
}

// ---- Kinds -----------------------------------------------------------------

bool OperazioneUndo::RipristinaRigheRimosse()
{
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    const int n = righe ? righe->Count() : 0;
    // The list clamps an index past its end; the notification and the inverse
    // must name the rows where they really land.
    const int prima = std::clamp(riga, 0, lista.Count());
    RipristinaParti(CreaInversa(RIGHE_INSERITE, prima, n));

    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), 2 * qlonglong(n));
    tabella->NotifyViewBeginInsertRows(prima, n);
    // Going backwards while inserting at the same index keeps the order: for A, B, C it inserts C,
    // then B above it, then A.
    for (int i = n - 1; i >= 0; --i) {
        Passo(attesa);
        lista.InserisciRiga(prima, righe->At(i), false);
        // The saved index has a meaning only in an operation's list, so the live row is cleared of
        // it.
        lista.At(prima).indiceUndo = 0;
    }
    tabella->NotifyViewEndInsertRows();
    // Redoing an insertion: the ids go on from where the insertion left them.
    if (inversa && ultimoIdPrima >= 0)
        lista.ultimoId = ultimoIdPrima;
    // A second pass, so that recalculating a row already finds all the restored rows in the table.
    for (int i = 0; i < n; ++i) {
        Passo(attesa);
        RicalcolaRiga(prima + i);
    }
    return true;
}

bool OperazioneUndo::RimuoviRigheInserite()
{
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Only rows that exist can go; a count past the end would mislead the views.
    const int n = lista.IsIndiceValido(riga) ? std::min(numero, lista.Count() - riga) : 0;
    OperazioneUndo *nuova = CreaInversa(RIGHE_RIMOSSE, riga, n);
    if (nuova) {
        // Creates the list even when n is 0, so the inverse has one in that case too.
        nuova->Righe();
        for (int i = 0; i < n; ++i)
            nuova->AggiungiRiga(lista.At(riga + i), riga + i);
    }
    RipristinaParti(nuova);

    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), 2 * qlonglong(std::max(n, 0)) + 2);
    if (n > 0) {
        tabella->NotifyViewBeginRemoveRows(riga, n);
        for (int i = 0; i < n; ++i) {
            Passo(attesa);
            // The index stays at riga because each removal moves the next row up to it. The check
            // has to come first, while the row is still there.
            ControllaRiga(riga);
            Passo(attesa);
            lista.RemoveAt(riga);
        }
        tabella->NotifyViewEndRemoveRows();
    }
    // The next insertion gives the ids a fresh insertion would.
    if (!inversa && ultimoIdPrima >= 0)
        lista.ultimoId = ultimoIdPrima;
    return true;
}

bool OperazioneUndo::RipristinaRigheModificate(OperazioneUndo *nuova)
{
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // The application sees the rows with their current values before any of them, or the settings,
    // is changed.
    for (int i = righe->Count() - 1; i >= 0; --i)
        ControllaRiga(righe->At(i).indiceUndo);
    RipristinaParti(nuova);

    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), righe->Count());
    // Backwards, so that the oldest record wins when a row was recorded twice. Row 3 saved as 5,
    // then as 7, and now 9: the loop writes 7, then 5. The inverse collects 9, then 7, and run
    // backwards it ends at 9 again.
    for (int i = righe->Count() - 1; i >= 0; --i) {
        Passo(attesa);
        const TipoRiga &salvata = righe->At(i);
        const int indice = salvata.indiceUndo;
        const bool esiste = lista.IsIndiceValido(indice);
        // Saved before SetRiga overwrites the row. For an index that no longer exists an empty row
        // takes the place in the inverse.
        if (nuova)
            nuova->AggiungiRiga(esiste ? lista.At(indice) : TipoRiga(), indice);
        if (!esiste)
            continue;
        lista.SetRiga(indice, salvata);
        tabella->NotifyViewRowsDataChanged(indice, 1);
        tabella->NotifyViewHeaderDataChanged(Qt::Vertical, indice, 1);
        RicalcolaRiga(indice);
    }
    return true;
}

bool OperazioneUndo::RipristinaLista(OperazioneUndo *nuova, bool conControlli)
{
    RipristinaImpostazioni(nuova);
    const RigaList &attuale = tabella->GetRighe();
    WaitToolGuard attesa(AppMsg(kAppMsgRipristino),
                         conControlli ? 2 * qlonglong(attuale.Count()) : 0);
    tabella->NotifyViewBeginResetTable();
    if (conControlli) {
        for (int i = 0; i < attuale.Count(); ++i) {
            Passo(attesa);
            ControllaRiga(i);
        }
    }
    // attuale refers to the table's own list, so the copy has to be made before SetRighe replaces
    // the content.
    if (nuova)
        nuova->SetRighe(attuale);
    tabella->SetRighe(*righe);
    if (conControlli) {
        // Counts the rows again, since the restored list may be longer or shorter than the one
        // checked above.
        for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
            Passo(attesa);
            RicalcolaRiga(i);
        }
    }
    tabella->NotifyViewEndResetTable();
    RipristinaListaViste(nuova);
    RipristinaIntestazione(nuova);
    return true;
}

bool OperazioneUndo::RipristinaRigaList(OperazioneUndo *nuova)
{
    const int idLista = righe->idLista;
    if (documento)
        documento->GetTabelleModificate();
    RipristinaImpostazioni(nuova);
    tabella->NotifyViewBeginResetTable();
    if (nuova) {
        // When the table has no such list, the inverse notes that with listaAssente and an empty
        // list carrying the id. Redo then removes the list and does not leave an empty one behind.
        if (tabella->ListaEsiste(idLista)) {
            nuova->SetRighe(tabella->GetRigaList(idLista));
        } else {
            RigaList vuota;
            vuota.idLista = idLista;
            nuova->SetRighe(vuota);
            nuova->listaAssente = true;
        }
    }
    if (listaAssente)
        tabella->RimuoviLista(idLista);
    else
        tabella->SetRigaList(*righe);
    tabella->NotifyViewEndResetTable();
    RipristinaListaViste(nuova);
    RipristinaIntestazione(nuova);
    return true;
}

bool OperazioneUndo::RipristinaStili(OperazioneUndo *nuova)
{
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Decides how the views are told: 3 saved rows in a table of 100 send 3 notifications, 100 of
    // 100 send a single one for the whole range.
    const bool perRiga = righe->Count() < lista.Count();
    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), righe->Count());
    for (int i = righe->Count() - 1; i >= 0; --i) {
        Passo(attesa);
        const TipoRiga &salvata = righe->At(i);
        const int indice = salvata.indiceUndo;
        if (!lista.IsIndiceValido(indice))
            continue;
        TipoRiga &corrente = lista.At(indice);
        if (nuova)
            nuova->AggiungiRiga(corrente, indice);
        // Just these two fields go back; the row's data stay as they are, which is why no check or
        // recalculation is made.
        corrente.stile = salvata.stile;
        corrente.aCapo = salvata.aCapo;
        if (perRiga)
            tabella->NotifyViewHeaderDataChanged(Qt::Vertical, indice, 1);
    }
    if (!perRiga)
        tabella->NotifyViewHeaderDataChanged(Qt::Vertical, 0, lista.Count());
    return true;
}

// ---- Saved parts -----------------------------------------------------------

void OperazioneUndo::RipristinaParti(OperazioneUndo *nuova)
{
    RipristinaImpostazioni(nuova);
    RipristinaListaViste(nuova);
    RipristinaIntestazione(nuova);
}

void OperazioneUndo::RipristinaImpostazioni(OperazioneUndo *nuova)
{
    if (!impostazioniSalvate || !documento)
        return;
    KDTabDati *syskey = documento->GetDataUnit(KorCartella::IdTabellaSyskey);
    if (!syskey)
        return;
    // Has to stay ahead of the copy into nuova, as LeggiDatiBase has to stay behind the
    // replacement: the first works on the rows still in force, the second on the restored ones.
    documento->ScriviDatiBase();
    syskey->NotifyViewBeginResetTable();
    RigaList &attuali = syskey->GetRigaList(RigaList::IdListaBase);
    if (impostazioniTutte) {
        if (nuova)
            nuova->SetImpostazioniSalvateTutte(attuali);
        // The assignment takes over the saved list as a whole, so the live list's own id is put
        // back afterwards.
        const int idLista = attuali.idLista;
        attuali = *impostazioniSalvate;
        attuali.idLista = idLista;
    } else {
        if (nuova)
            nuova->SetImpostazioniSalvate(attuali);
        attuali.AggiornaDaChiavi(*impostazioniSalvate);
    }
    documento->LeggiDatiBase();
    syskey->NotifyViewEndResetTable();
    emit documento->PreferitiChanged(QString());
}

void OperazioneUndo::RipristinaListaViste(OperazioneUndo *nuova)
{
    if (!listaVisteSalvata || !tabella)
        return;
    if (nuova)
        nuova->SetListaVisteSalvata(tabella->GetListaViste());
    tabella->SetListaViste(*listaVisteSalvata);
}

// Two independent parts: the table's names and visibility, and its heading. Either can be saved
// without the other.
void OperazioneUndo::RipristinaIntestazione(OperazioneUndo *nuova)
{
    if (tabellaSalvata && tabella) {
        if (nuova)
            nuova->SetTabellaSalvata(tabella->GetNome(), tabella->GetNomeXml(), tabella->IsVisibile());
        tabella->SetNome(tabellaSalvata->nome);
        tabella->SetNomeXml(tabellaSalvata->nomeXml);
        tabella->SetVisibile(tabellaSalvata->visibile);
    }
    if (!intestazioneSalvata || !tabella)
        return;
    if (nuova)
        nuova->SetIntestazioneSalvata(tabella->GetIntestazioneONome());
    tabella->SetIntestazione(*intestazioneSalvata);
}

// Called before a row is changed or removed, with RicalcolaRiga as its counterpart after a row is
// restored. Both do nothing for a table without an application.
void OperazioneUndo::ControllaRiga(int indice) const
{
    if (KorAction *applicazione = tabella->GetApplicazione())
        applicazione->ControllaModificaRigaTabella(
            tabella->GetId(), indice, PosizioneCella::OP_UNDO);
}

void OperazioneUndo::RicalcolaRiga(int indice) const
{
    if (KorAction *applicazione = tabella->GetApplicazione())
        applicazione->RicalcolaRigaTabella(tabella->GetId(), indice, PosizioneCella::OP_UNDO);
}
