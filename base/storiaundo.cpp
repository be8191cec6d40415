/*
 * Keeps a bounded deque of owned undo steps and announces each one it accepts with undoChanged. It
 * also remembers the table whose deleted rows are being collected, through a QPointer that turns
 * null if the table is destroyed.
 */
#include "base/storiaundo.h"

#include "base/impostazionibase.h"
#include "base/kdtabdati.h"
#include "base/listaoperazioniundo.h"
#include "base/toolmgr.h"

#include <algorithm>

StoriaUndo::StoriaUndo()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // A setting of 50 becomes 30; a negative one becomes 0, which turns undo off.
    m_massimoPassi = std::clamp(impostazioni ? impostazioni->MaxUndo : 20, 0, MassimoPassiLimite);
}

// Defined here because deleting the steps needs the complete ListaOperazioniUndo type.
StoriaUndo::~StoriaUndo() = default;

bool StoriaUndo::AggiungiPasso(std::unique_ptr<ListaOperazioniUndo> passo)
{
    if (!passo || m_massimoPassi == 0 || passo->Count() == 0)
        return false;
    while (int(m_undo.size()) >= m_massimoPassi)
        m_undo.pop_back();
    m_undo.push_front(std::move(passo));
    emit undoChanged();
    return true;
}

QString StoriaUndo::GetTestoUndo() const
{
    return m_undo.empty() ? QString() : m_undo.front()->GetDescrizione().GetText();
}

void StoriaUndo::ImpostaTabellaCancellazione(KDTabDati *tabella)
{
    m_tabellaCancellazione = tabella;
    m_righeCancellate.Clear();
}

KDTabDati *StoriaUndo::GetTabellaCancellazione() const
{
    return m_tabellaCancellazione.data();
}
