/*
 * Brings tables, names and rows over from another document, and adapts tables built on another
 * table of the same document. AggiornaListaTabelle adds the tables that are missing, while
 * CopiaRigheDa fills only tables that already exist here, so the tables have to be in place before
 * the rows. RinominaTabelle pairs tables by id alone; CopiaRigheDa pairs user tables by name.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/kordataunit.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"

#include <algorithm>

namespace {

// Columns numbered from here up are the ones CopiaRigheDa may add to a table that lacks them.
constexpr int kPrimoNcdUtente = 4096;

bool IsTabellaUtente(int id)
{
    return id >= KorCartella::IdPrimaTabellaUtente && id <= KorCartella::IdUltimaTabellaUtente;
}

// User tables pair by exact name, letter case included, and the first match wins; other tables
// pair by id. Null means no partner.
const KorDataUnit *UnitaGemella(const KorCartella *altra, const KorDataUnit *unit)
{
    if (!IsTabellaUtente(unit->GetId()))
        return altra->TrovaDataUnitId(unit->GetId());
    for (KorDataUnit *candidata : altra->GetListaDataUnitOrdinata(false, false)) {
        if (IsTabellaUtente(candidata->GetId()) && candidata->GetNome() == unit->GetNome())
            return candidata;
    }
    return nullptr;
}

} // namespace

void KorCartella::AggiornaListaTabelle(KorCartella *altra)
{
    CopiaTabelleDa(altra);
}

void KorCartella::RinominaTabelle(const KorCartella *altra)
{
    if (!altra || altra == this)
        return;
    for (KorDataUnit *unit : altra->GetListaDataUnitOrdinata(false, false)) {
        // A table known only to the other document is passed over; none is created here.
        KorDataUnit *gemella = TrovaDataUnitId(unit->GetId());
        if (!gemella)
            continue;
        gemella->SetNome(unit->GetNome());
        gemella->SetIntestazione(unit->GetIntestazione());
        gemella->SetOrdine(unit->GetOrdine());
    }
}

void KorCartella::CopiaRigheDa(const KorCartella *altra, const QList<int> &escluse)
{
    if (!altra || altra == this)
        return;
    const KDTabDati *impostazioni = TabellaImpostazioni();
    for (KorDataUnit *unit : GetListaDataUnitOrdinata(false, false)) {
        if (!unit->IsSalvaDati() || unit == impostazioni || unit->GetId() == IdTabellaSyskey
            || escluse.contains(unit->GetId()))
            continue;
        const KorDataUnit *origine = UnitaGemella(altra, unit);
        if (!origine)
            continue;
        auto *tabella = qobject_cast<KDTabDati *>(unit);
        auto *sorgente = qobject_cast<KDTabDati *>(const_cast<KorDataUnit *>(origine));
        // Unless both sides are KDTabDati there are no columns and row lists to walk, so
        // ImportaDati takes the unit as a whole.
        if (!tabella || !sorgente) {
            unit->ImportaDati(*origine);
            continue;
        }
        for (const TipoColonna &colonna : sorgente->GetListaViste().GetCampi().GetColonne()) {
            const int ncd = colonna.GetNrCampoDati();
            // Done before the rows arrive, so that their values find a column. A source column
            // 4100 missing here is added; a missing column 20 is not.
            if (ncd >= kPrimoNcdUtente && !tabella->NcdExist(ncd))
                tabella->AggiungiCampo(colonna);
        }
        tabella->NotifyViewBeginResetTable();
        // Lists go over by id; a list that only this table has is not touched.
        for (const int idLista : sorgente->GetListeIds())
            tabella->SetRigaList(sorgente->GetRigaList(idLista));
        tabella->NotifyViewEndResetTable();
        tabella->SetModificato(true);
    }
}

void KorCartella::AdattaTabelleVista(int idTabella, const Vista &vista, ListaOperazioniUndo *passo)
{
    // A table without a number is no source: 0 is the source of no table.
    if (idTabella <= 0)
        return;
    for (KDTabDati *tabella : GetListaDataUnit(false, false)) {
        if (!tabella || tabella->GetId() == idTabella || tabella->GetTabellaOrigine() != idTabella)
            continue;
        // Only the deleted columns the table has: its other columns are its own.
        Vista cancellate;
        for (const TipoColonna &colonna : vista.GetColonne()) {
            if (colonna.IsCancellata() && tabella->NcdExist(colonna.GetNrCampoDati()))
                cancellate.AggiungiColonna(colonna);
        }
        if (cancellate.GetColonne().isEmpty())
            continue;
        if (passo) {
            // Recorded before the columns go: afterwards the rows and views would already lack
            // what undo must bring back.
            OperazioneUndo *operazione =
                passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabella);
            operazione->SetRighe(tabella->GetRighe());
            operazione->SetListaVisteSalvata(tabella->GetListaViste());
        }
        tabella->RimuoviCampiCancellati(cancellate);
        tabella->SetModificato(true);
        tabella->NotifyViewResetTable();
    }
}
