/*
 * Builds one undo step from heap-allocated operations that the step owns.
 */
#include "base/listaoperazioniundo.h"

#include "base/operazioneundo.h"

ListaOperazioniUndo::ListaOperazioniUndo(const TextDef &descrizione)
    : m_descrizione(descrizione)
{}

ListaOperazioniUndo::~ListaOperazioniUndo() = default;

OperazioneUndo *ListaOperazioniUndo::AggiungiOperazioneCella(
    int tipo, KDTabDati *tabella, int riga, int numero, int colonna)
{
    // Each operation has its own allocation, so the returned pointer stays valid when the vector
    // grows.
    m_operazioni.push_back(std::make_unique<OperazioneUndo>(tipo, tabella, riga, numero, colonna));
    return m_operazioni.back().get();
}
