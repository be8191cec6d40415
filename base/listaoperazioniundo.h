#pragma once

#include "system/textdef.h"

#include <memory>
#include <vector>

class KDTabDati;
class OperazioneUndo;

// One undoable user step: its operations in recording order, and the text that
// names it in the undo and redo menu entries.
class ListaOperazioniUndo
{
public:
    explicit ListaOperazioniUndo(const TextDef &descrizione);
    ~ListaOperazioniUndo();
    ListaOperazioniUndo(const ListaOperazioniUndo &) = delete;
    ListaOperazioniUndo &operator=(const ListaOperazioniUndo &) = delete;

    // Appends the operation and returns it for further filling; the step owns it.
    OperazioneUndo *
    AggiungiOperazioneCella(int tipo, KDTabDati *tabella, int riga, int numero, int colonna);

    const TextDef &GetDescrizione() const { return m_descrizione; }
    int Count() const { return int(m_operazioni.size()); }
    const OperazioneUndo &At(int indice) const { return *m_operazioni[size_t(indice)]; }

private:
    TextDef m_descrizione;
    std::vector<std::unique_ptr<OperazioneUndo>> m_operazioni;
};
