/*
 * Finds a text in the visible cells of a table and replaces it where asked, one cell at a time or
 * over a whole area. Both searches first fix an area of rows and columns, then test cell after
 * cell in the form of text chosen in the find structure. That structure is shared state: a
 * replacement and a result entry both read its testedText, so they belong right after a successful
 * test of the same cell. The search for all cells collects results or changes rows under one undo
 * step, while the search for the next cell only reports a position.
 */
#include "base/table/findmgr.h"
#include "base/table/infomessaggio.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/modificheinblocco.h"
#include "base/document/operazioneundo.h"
#include "base/table/selezionetabella.h"
#include "base/document/storiaundo.h"
#include "base/table/strufindreplace.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "system/apptext.h"

#include <QSet>

#include <memory>

namespace {

bool IsProtettaPerSostituire(const TipoColonna &colonna)
{
    return colonna.IsUserProtetto() || colonna.IsDiSistemaProtetto() || colonna.IsVersionProtetto();
}

} // namespace

// The bounds are inclusive. A single cell or an empty selection does not narrow the search even
// when only the selected area is asked for. The selection counts as its enclosing rectangle, so
// gaps in it are searched too. An empty table gives ultimaRiga = -1, with which the loops do not
// start.
KorTableModel::AreaRicerca KorTableModel::GetAreaRicerca(const StruFindReplace &find,
                                                         const SelezioneTabella &selezione) const
{
    AreaRicerca area;
    if (find.selectedAreaOnly && !selezione.IsVuota() && !selezione.IsCellaSingola()) {
        area.primaRiga = selezione.GetRigaMin();
        area.ultimaRiga = selezione.GetRigaMax();
        area.primaColonna = selezione.GetColonnaMin();
        area.ultimaColonna = selezione.GetColonnaMax();
    } else {
        area.primaRiga = 0;
        area.ultimaRiga = NumeroRigheTabella() - 1;
        area.primaColonna = 0;
        area.ultimaColonna = m_vista.Count() - 1;
    }
    return area;
}

// A row out of range or a hidden or invalid column is no match, so callers may pass unchecked
// positions. The stored value is compared unless one of the two other text forms is asked for.
bool KorTableModel::CellaCorrisponde(int riga, int colonna, StruFindReplace &find) const
{
    const TipoColonna *definizione = Colonna(colonna);
    if (!m_tabDati || !m_tabDati->GetRighe().IsIndiceValido(riga) || !definizione
        || !definizione->IsVisible() || !definizione->IsValid())
        return false;
    const LangModule *lingua = LanguageDll::Instance()->GetLangModuleProgramma();
    QString testo = TestoInterno(riga, *definizione);
    if (find.textForm == StruFindReplace::TESTO_FORMATTATO)
        testo = definizione->GetDefCampo().ValoreInTestoFormato(
            testo, definizione->GetFormato(), lingua);
    else if (find.textForm == StruFindReplace::TESTO_VISUALIZZATO)
        testo = definizione->GetDefCampo().ValoreInTesto(testo, lingua);
    return find.TrovaTesto(testo);
}

// True only says that the row exists, not that the cell changed: a refused write looks the same
// from here. TrovaTutti therefore compares the cell before and after. It also passes no step,
// because it saves each row once itself; with a step, this method records the row before writing.
bool KorTableModel::SostituisciInCella(int riga,
                                       int colonna,
                                       StruFindReplace &find,
                                       ListaOperazioniUndo *passo)
{
    if (!m_tabDati || !m_tabDati->GetRighe().IsIndiceValido(riga))
        return false;
    const TipoColonna *definizione = Colonna(colonna);
    const int ncd = definizione ? definizione->GetNrCampoDati() : 0;
    if (passo) {
        TipoRiga prima;
        m_tabDati->GetRiga(riga, prima);
        OperazioneUndo *operazione = passo->AggiungiOperazioneCella(
            OperazioneUndo::RIGHE_MODIFICATE, m_tabDati, riga, 1, ncd);
        operazione->AggiungiRiga(prima, riga);
        operazione->modificatoPrima = m_tabDati->IsModificato();
    }
    // The stored value is replaced in directly, the displayed text through its way back;
    // the formatted text has none.
    if (find.textForm != StruFindReplace::TESTO_FORMATTATO && definizione
        && definizione->IsValid()) {
        const LangModule *lingua = LanguageDll::Instance()->GetLangModuleProgramma();
        const QString sostituito = find.SostituisciTesto(find.testedText);
        const QString valore = find.textForm == StruFindReplace::TESTO_VALORE
                                   ? sostituito
                                   : definizione->GetDefCampo().TestoInValore(sostituito, lingua);
        const PosizioneCella posizione(m_tabDati->GetId(),
                                       RigaList::IdListaBase,
                                       riga,
                                       ncd,
                                       PosizioneCella::OP_MODIFICA_CELLA);
        m_tabDati->CampoDatiSet(posizione, valore);
    }
    return true;
}

int KorTableModel::TrovaTutti(StruFindReplace &find,
                              const SelezioneTabella &selezione,
                              bool sostituisci)
{
    if (!m_tabDati)
        return 0;
    const AreaRicerca area = GetAreaRicerca(find, selezione);
    QList<int> colonne;
    for (int c = area.primaColonna; c <= area.ultimaColonna; ++c) {
        const TipoColonna *definizione = Colonna(c);
        if (!definizione || !definizione->IsVisible())
            continue;
        if (sostituisci && IsProtettaPerSostituire(*definizione))
            continue;
        colonne.append(c);
    }

    KorCartella *documento = m_tabDati->GetDocumento();
    StoriaUndo *storia = documento ? documento->GetStoriaUndo() : nullptr;
    FindMgr *findMgr = ToolMgr::GetFindMgr();
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO),
                         std::max(0, area.ultimaRiga - area.primaRiga));

    // One step for the whole command; each changed row is saved once, as it
    // was before its first replacement.
    std::unique_ptr<ListaOperazioniUndo> passo;
    OperazioneUndo *operazione = nullptr;
    // Read before the first write, because the undo operation is created only after a replacement
    // has worked, when the table may already count as modified.
    const bool modificatoPrima = m_tabDati->IsModificato();
    int conteggio = 0;
    // The rows' postings leave and return through the same accounts: they are
    // summed and the accounts finished once.
    ModificheInBlocco blocco(sostituisci ? m_tabDati->GetApplicazione() : nullptr);
    for (int riga = area.primaRiga; riga <= area.ultimaRiga; ++riga) {
        // The row count is asked afresh at each turn, since the bounds may come from a selection
        // that reaches past the table. Protected rows are left out of a replacement but still
        // found by a plain search.
        if (riga >= 0 && riga < NumeroRigheTabella() && !(sostituisci && IsRigaProtetta(riga))) {
            TipoRiga prima;
            bool rigaSalvata = false;
            for (const int colonna : colonne) {
                if (!CellaCorrisponde(riga, colonna, find))
                    continue;
                if (!sostituisci) {
                    ++conteggio;
                    if (findMgr)
                        findMgr->AggiungiRisultato(
                            InfoMessaggio(find.testedText,
                                          QString(),
                                          documento,
                                          m_tabDati,
                                          riga,
                                          Colonna(colonna)->GetNrCampoDati()));
                    continue;
                }
                const TipoColonna &definizione = *Colonna(colonna);
                // A replacement that gives the cell's own text back counts as
                // replaced where the row may change, with nothing to write or undo.
                if (find.textForm != StruFindReplace::TESTO_FORMATTATO
                    && find.SostituisciTesto(find.testedText) == find.testedText) {
                    KorAction *applicazione = m_tabDati->GetApplicazione();
                    const PosizioneCella posizione(m_tabDati->GetId(),
                                                   RigaList::IdListaBase,
                                                   riga,
                                                   definizione.GetNrCampoDati(),
                                                   PosizioneCella::OP_MODIFICA_CELLA);
                    if (!applicazione || applicazione->ControllaModificaRiga(posizione))
                        ++conteggio;
                    continue;
                }
                // Must come before the write. It is repeated for each matching cell until one
                // really changes, as only then is the row known to need saving.
                if (!rigaSalvata)
                    m_tabDati->GetRiga(riga, prima);
                const QString valorePrima = TestoInterno(riga, definizione);
                SostituisciInCella(riga, colonna, find, nullptr);
                // Refused writes and forms without a way back leave the cell as it was.
                if (TestoInterno(riga, definizione) == valorePrima)
                    continue;
                ++conteggio;
                if (!rigaSalvata) {
                    rigaSalvata = true;
                    // Created at the first real change, so a command that changes nothing leaves
                    // no step. Later rows join the same operation; with the history off both
                    // pointers stay null and the replacement goes on without them.
                    if (!passo && storia && storia->IsAbilitato()) {
                        passo = std::make_unique<ListaOperazioniUndo>(
                            AppText(AppText::UNDO_SOSTITUISCI));
                        operazione = passo->AggiungiOperazioneRiga(
                            OperazioneUndo::RIGHE_MODIFICATE, m_tabDati, riga, 1);
                        operazione->modificatoPrima = modificatoPrima;
                    }
                    if (operazione)
                        operazione->AggiungiRiga(prima, riga);
                }
            }
        }
        // A cancel ends the loop only: replacements made so far stay, are counted and still get
        // their undo step below.
        if (WaitTool *tool = attesa.GetWaitTool()) {
            if (!tool->Step())
                break;
        }
    }
    // Closed before the step is stored and the application updated, so that both come after the
    // summed postings are finished.
    blocco.Chiudi();
    if (sostituisci && conteggio > 0) {
        if (passo && storia)
            storia->AggiungiPasso(std::move(passo));
        AggiornaApplicazione();
    }
    return conteggio;
}

bool KorTableModel::TrovaSuccessivo(StruFindReplace &find,
                                    const SelezioneTabella &selezione,
                                    bool indietro)
{
    if (!m_tabDati)
        return false;
    AreaRicerca area = GetAreaRicerca(find, selezione);
    // A selection may reach past the last row; without the cut, the wrap-around would count cells
    // that do not exist.
    area.ultimaRiga = std::min(area.ultimaRiga, NumeroRigheTabella() - 1);
    const int altezza = area.ultimaRiga - area.primaRiga + 1;
    const int larghezza = area.ultimaColonna - area.primaColonna + 1;
    if (altezza <= 0 || larghezza <= 0)
        return false;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 0);

    // The area's cells in reading order, numbered 0 .. totale - 1.
    const qlonglong totale = qlonglong(altezza) * larghezza;
    const int rigaCorrente = find.start.riga;
    const int colonnaCorrente = find.start.colonna;
    const bool dentro = rigaCorrente >= area.primaRiga && rigaCorrente <= area.ultimaRiga
                        && colonnaCorrente >= area.primaColonna
                        && colonnaCorrente <= area.ultimaColonna;
    qlonglong cella = 0;
    // A start outside the area begins at its first cell, which is then tested
    // too; a start inside is the one cell the search does not test again.
    qlonglong daProvare = totale;
    // For an area of 3 rows by 4 columns, a start in its row 1 and column 2 is cell 6. Forwards,
    // the 11 cells 7 .. 11 and 0 .. 5 are tested. In an area of one cell, a start on that cell
    // leaves nothing to test.
    if (dentro) {
        cella = qlonglong(rigaCorrente - area.primaRiga) * larghezza
                + (colonnaCorrente - area.primaColonna);
        daProvare = totale - 1;
    } else {
        // The loop moves before it tests. With 12 cells, starting from 11 makes cell 0 the first
        // one tested forwards, and starting from 0 makes cell 11 the first one tested backwards.
        cella = indietro ? 0 : totale - 1;
    }
    for (qlonglong i = 0; i < daProvare; ++i) {
        // Adding totale before going back keeps the remainder from turning negative at cell 0.
        cella = indietro ? (cella + totale - 1) % totale : (cella + 1) % totale;
        const int riga = area.primaRiga + int(cella / larghezza);
        const int colonna = area.primaColonna + int(cella % larghezza);
        if (CellaCorrisponde(riga, colonna, find)) {
            // Posizione takes the column first. When nothing matches, find.found keeps its earlier
            // value.
            find.found = Posizione(colonna, riga);
            return true;
        }
    }
    return false;
}
