#pragma once

#include "system/textdef.h"

#include <functional>
#include <memory>
#include <vector>

class KDTabDati;
class KorCartella;
class OperazioneUndo;

// One undoable user step: the operations of one command in recording order,
// with the text that names the step in the undo and redo menu entries.
class ListaOperazioniUndo
{
public:
    explicit ListaOperazioniUndo(const TextDef &descrizione);
    ListaOperazioniUndo(KorCartella *documentoProprietario, const TextDef &descrizione);
    ~ListaOperazioniUndo();

    ListaOperazioniUndo(const ListaOperazioniUndo &) = delete;
    ListaOperazioniUndo &operator=(const ListaOperazioniUndo &) = delete;

    // Each appends a new operation and returns it for further filling.
    OperazioneUndo *
    AggiungiOperazioneCella(int tipo, KDTabDati *tabella, int riga, int numero, int colonna);
    OperazioneUndo *AggiungiOperazioneRiga(int tipo, KDTabDati *tabella, int riga, int numero);
    OperazioneUndo *AggiungiOperazione(int tipo, KDTabDati *tabella);
    OperazioneUndo *AggiungiOperazioneDocumento(int tipo, KorCartella *documento);
    // A list replacement (kind 6) holding a copy of the table's list with that id;
    // when the table has no such list, undo removes the list again.
    OperazioneUndo *AggiungiCopiaLista(KDTabDati *tabella, int idLista);

    bool ContieneTabella(const KDTabDati *tabella) const;
    void EliminaOperazioni();

    int GetNumeroOperazioni() const { return int(m_operazioni.size()); }
    int Count() const { return GetNumeroOperazioni(); }
    const OperazioneUndo &At(int indice) const { return *m_operazioni.at(size_t(indice)); }
    bool IsVuota() const { return m_operazioni.empty(); }
    OperazioneUndo *GetOperazione(int indice) const
    {
        return m_operazioni.at(size_t(indice)).get();
    }
    KorCartella *GetDocumentoProprietario() const { return m_documentoProprietario; }

    // State the step changed outside the tables: the first runs after the
    // operations are undone, the second after they are redone.
    void SetAzioniStato(std::function<void()> dopoAnnulla, std::function<void()> dopoRipeti)
    {
        m_dopoAnnulla = std::move(dopoAnnulla);
        m_dopoRipeti = std::move(dopoRipeti);
    }
    void DopoAnnulla() const
    {
        if (m_dopoAnnulla)
            m_dopoAnnulla();
    }
    void DopoRipeti() const
    {
        if (m_dopoRipeti)
            m_dopoRipeti();
    }
    const TextDef &GetDescrizione() const { return m_descrizione; }

private:
    OperazioneUndo *Aggiungi(std::unique_ptr<OperazioneUndo> operazione);

    std::vector<std::unique_ptr<OperazioneUndo>> m_operazioni;
    KorCartella *m_documentoProprietario = nullptr;
    TextDef m_descrizione;
    std::function<void()> m_dopoAnnulla;
    std::function<void()> m_dopoRipeti;
};
