/*
 * Holds the undo and redo steps of a document in two lists with the newest undo step and the next
 * redo step at the front. A step is owned by one list at a time: Annulla moves it from undo to
 * redo, Ripeti moves it back, and AggiungiPasso discards the redo list because its steps no longer
 * fit the new state. Both runs record the last position and table touched.
 */
#include "base/document/storiaundo.h"

#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "system/apptext.h"

#include <algorithm>

namespace {

// Progress caption of undo and redo: the menu text without its accelerator.
QString TestoAttesa(int idTesto)
{
    return RimuoviAcceleratori(AppText(idTesto).GetTextProgramma());
}

} // namespace

// The setting is forced into the range 0 to MassimoPassiLimite; without settings the member keeps
// its initial value.
StoriaUndo::StoriaUndo()
{
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        m_massimoPassi = std::clamp(impostazioni->MaxUndo, 0, MassimoPassiLimite);
}

StoriaUndo::~StoriaUndo() = default;

// Takes ownership in any case: a step refused for being null or empty, or because undo is off, is
// destroyed on return.
bool StoriaUndo::AggiungiPasso(std::unique_ptr<ListaOperazioniUndo> passo)
{
    if (!passo)
        return false;
    if (m_massimoPassi == 0 || passo->IsVuota())
        return false;
    // Makes room for the new step first. With a limit of 3 and three steps stored, the oldest goes
    // and the new one makes three again.
    LimitaUndo(m_massimoPassi - 1);
    m_undo.push_front(std::move(passo));
    m_redo.clear();
    emit undoChanged();
    return true;
}

// A value out of range is ignored. Zero switches undo off and empties both lists; a lower limit
// cuts only the undo list, and Ripeti applies it to redone steps later.
void StoriaUndo::SetMassimoPassi(int massimoPassi)
{
    if (massimoPassi < 0 || massimoPassi > MassimoPassiLimite)
        return;
    m_massimoPassi = massimoPassi;
    if (massimoPassi > 0)
        LimitaUndo(massimoPassi);
    else
        Azzera();
    emit undoChanged();
}

void StoriaUndo::LimitaUndo(int massimo)
{
    while (!m_undo.empty() && int(m_undo.size()) > massimo)
        m_undo.pop_back();
}

bool StoriaUndo::Annulla()
{
    if (m_undo.empty())
        return false;
    std::unique_ptr<ListaOperazioniUndo> passo = std::move(m_undo.front());
    m_undo.pop_front();
    {
        const int n = passo->GetNumeroOperazioni();
        WaitToolGuard attesa(TestoAttesa(AppText::UNDO_DEFAULT), n);
        // Operations are undone last to first, because each one expects the state that the earlier
        // ones left. The recorded position is therefore that of operation 0.
        for (int i = n - 1; i >= 0; --i) {
            OperazioneUndo *operazione = passo->GetOperazione(i);
            operazione->Esegui();
            m_ultimaPosizione = operazione->GetPosizione();
            m_ultimaTabella = operazione->tabella;
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
        }
    }
    passo->DopoAnnulla();
    // Without the first operation's inverse there is nothing redo could run.
    if (!passo->IsVuota() && passo->GetOperazione(0)->GetOperazioneInversa())
        m_redo.push_front(std::move(passo));
    emit undoChanged();
    return true;
}

bool StoriaUndo::Ripeti()
{
    if (m_redo.empty())
        return false;
    std::unique_ptr<ListaOperazioniUndo> passo = std::move(m_redo.front());
    m_redo.pop_front();
    if (m_massimoPassi == 0 || passo->IsVuota() || !passo->GetOperazione(0)->GetOperazioneInversa())
        return false;
    {
        const int n = passo->GetNumeroOperazioni();
        WaitToolGuard attesa(TestoAttesa(AppText::REDO_DEFAULT), n);
        for (int i = 0; i < n; ++i) {
            OperazioneUndo *operazione = passo->GetOperazione(i);
            // An operation without an inverse is passed over, but its position and table still
            // count.
            if (OperazioneUndo *inversa = operazione->GetOperazioneInversa())
                inversa->Esegui();
            m_ultimaPosizione = operazione->GetPosizione();
            m_ultimaTabella = operazione->tabella;
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
        }
    }
    passo->DopoRipeti();
    // The depth may have been lowered while the step waited in the redo list.
    LimitaUndo(m_massimoPassi - 1);
    m_undo.push_front(std::move(passo));
    emit undoChanged();
    return true;
}

QString StoriaUndo::GetTestoUndo() const
{
    return m_undo.empty() ? QString() : m_undo.front()->GetDescrizione().GetTextProgramma();
}

QString StoriaUndo::GetTestoRedo() const
{
    return m_redo.empty() ? QString() : m_redo.front()->GetDescrizione().GetTextProgramma();
}

// The table must not be null; both callers check this first.
bool StoriaUndo::IsPassoTabella(const ListaOperazioniUndo &passo, const KDTabDati *tabella)
{
    // A step that changed other tables of the document is not the table's own; one
    // that changed the document itself (its settings, its headers) is every table's.
    if (passo.ContieneTabella(tabella))
        return true;
    const KorCartella *documento = tabella->GetDocumento();
    for (int i = 0; i < passo.Count(); ++i) {
        const OperazioneUndo &operazione = passo.At(i);
        if (!operazione.tabella && documento && operazione.documento == documento)
            return true;
    }
    return false;
}

bool StoriaUndo::IsUndoTabella(const KDTabDati *tabella) const
{
    return tabella && !m_undo.empty() && IsPassoTabella(*m_undo.front(), tabella);
}

bool StoriaUndo::IsRedoTabella(const KDTabDati *tabella) const
{
    return tabella && !m_redo.empty() && IsPassoTabella(*m_redo.front(), tabella);
}

// Index 0 is the next step to undo. The history keeps ownership, so the pointer is good only until
// the lists change.
const ListaOperazioniUndo *StoriaUndo::GetPassoUndo(int indice) const
{
    return indice >= 0 && indice < GetNumeroUndo() ? m_undo[size_t(indice)].get() : nullptr;
}

const ListaOperazioniUndo *StoriaUndo::GetPassoRedo(int indice) const
{
    return indice >= 0 && indice < GetNumeroRedo() ? m_redo[size_t(indice)].get() : nullptr;
}

// The collected deleted rows belong to one table, so naming a table starts with none.
void StoriaUndo::ImpostaTabellaCancellazione(KDTabDati *tabella)
{
    m_tabellaCancellazione = tabella;
    m_righeCancellate.ClearRighe();
}

// Cuts the list from the first step that touches the table to its end. Steps run strictly from the
// front, so those behind a missing step would meet a state they do not expect. Of the steps A, B,
// C with B touching the table, only A remains.
void StoriaUndo::RimuoviDaTabella(ListaPassi &passi, const KDTabDati *tabella)
{
    const auto primo = std::find_if(passi.begin(), passi.end(), [tabella](const auto &passo) {
        return passo->ContieneTabella(tabella);
    });
    passi.erase(primo, passi.end());
}

// Has to be called while the table still exists, as the steps are matched by its pointer.
void StoriaUndo::RimuoviDataUnit(const KDTabDati *tabella)
{
    if (!tabella)
        return;
    if (tabella == m_tabellaCancellazione.data()) {
        m_tabellaCancellazione = nullptr;
        m_righeCancellate.ClearRighe();
    }
    RimuoviDaTabella(m_undo, tabella);
    RimuoviDaTabella(m_redo, tabella);
    // The view must not be sent to a table that is about to go.
    if (tabella == m_ultimaTabella)
        m_ultimaTabella = nullptr;
}

void StoriaUndo::SvuotaRedo()
{
    m_redo.clear();
}

// Emits no signal itself; SetMassimoPassi does so after calling it.
void StoriaUndo::Azzera()
{
    m_tabellaCancellazione = nullptr;
    m_righeCancellate.ClearRighe();
    m_undo.clear();
    m_redo.clear();
}

// The oldest step is at the back, as new ones enter at the front.
void StoriaUndo::RimuoviPassoPiuVecchio()
{
    if (!m_undo.empty())
        m_undo.pop_back();
}
