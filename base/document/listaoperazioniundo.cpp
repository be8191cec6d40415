/*
 * Collects the operations of one undo entry in the order they are added. Each helper builds an
 * operation and passes it to Aggiungi, which takes ownership and returns a plain pointer for the
 * caller to fill in further. AggiungiCopiaLista also stores a row list in its operation, so the
 * former contents can be put back.
 */
#include "base/document/listaoperazioniundo.h"

#include "base/table/kdtabdati.h"
#include "base/document/operazioneundo.h"
#include "base/table/rigalist.h"

ListaOperazioniUndo::ListaOperazioniUndo(const TextDef &descrizione)
    : m_descrizione(descrizione)
{}

ListaOperazioniUndo::ListaOperazioniUndo(KorCartella *documentoProprietario,
                                         const TextDef &descrizione)
    : m_documentoProprietario(documentoProprietario)
    , m_descrizione(descrizione)
{}

// Defined here, where OperazioneUndo is a complete type, as deleting it through unique_ptr
// requires.
ListaOperazioniUndo::~ListaOperazioniUndo() = default;

OperazioneUndo *ListaOperazioniUndo::Aggiungi(std::unique_ptr<OperazioneUndo> operazione)
{
    m_operazioni.push_back(std::move(operazione));
    // Not owned by the caller; it stays valid while the list holds the operation, even if the
    // container grows.
    return m_operazioni.back().get();
}

OperazioneUndo *ListaOperazioniUndo::AggiungiOperazioneCella(
    int tipo, KDTabDati *tabella, int riga, int numero, int colonna)
{
    return Aggiungi(std::make_unique<OperazioneUndo>(tipo, tabella, riga, numero, colonna));
}

OperazioneUndo *
ListaOperazioniUndo::AggiungiOperazioneRiga(int tipo, KDTabDati *tabella, int riga, int numero)
{
    return Aggiungi(std::make_unique<OperazioneUndo>(tipo, tabella, riga, numero));
}

OperazioneUndo *ListaOperazioniUndo::AggiungiOperazione(int tipo, KDTabDati *tabella)
{
    return Aggiungi(std::make_unique<OperazioneUndo>(tipo, tabella));
}

OperazioneUndo *ListaOperazioniUndo::AggiungiOperazioneDocumento(int tipo, KorCartella *documento)
{
    return Aggiungi(std::make_unique<OperazioneUndo>(tipo, documento));
}

OperazioneUndo *ListaOperazioniUndo::AggiungiCopiaLista(KDTabDati *tabella, int idLista)
{
    OperazioneUndo *operazione = AggiungiOperazione(OperazioneUndo::RIGALIST_SOSTITUITA, tabella);
    if (tabella && tabella->ListaEsiste(idLista)) {
        operazione->SetRighe(tabella->GetRigaList(idLista));
    } else {
        // Also taken for a null table. An absent list is recorded as an empty one with the same id
        // plus listaAssente, which tells it apart from a list that existed with no rows.
        RigaList vuota;
        vuota.idLista = idLista;
        operazione->SetRighe(vuota);
        operazione->listaAssente = true;
    }
    return operazione;
}

bool ListaOperazioniUndo::ContieneTabella(const KDTabDati *tabella) const
{
    // Answered before the scan, so an operation without a table can't match a null argument.
    if (!tabella)
        return false;
    for (const auto &operazione : m_operazioni) {
        if (operazione->tabella == tabella)
            return true;
    }
    return false;
}

void ListaOperazioniUndo::EliminaOperazioni()
{
    // Destroys the operations, so pointers returned by the Aggiungi methods dangle afterwards; the
    // description and owning document stay.
    m_operazioni.clear();
}
