#pragma once

#include "system/posizione.h"

#include <QString>

#include <memory>

class KDTabDati;
class KorCartella;
class ListaViste;
class RigaList;
class TipoRiga;

// One recorded change of one table (or of the document's settings) with what
// is needed to reverse it. The first undo builds the inverse operation from the
// state it overwrites; redo runs that inverse, and later cycles reuse both.
class OperazioneUndo
{
public:
    enum Tipo : int {
        RIGHE_RIMOSSE = 1,                  // righe: the removed rows, riga: first index
        RIGHE_INSERITE = 2,                 // numero rows inserted at riga
        RIGHE_MODIFICATE = 3,               // righe: previous content, indiceUndo = row index
        LISTA_SOSTITUITA = 4,               // righe: the previous main list
        LISTA_SOSTITUITA_CON_CONTROLLI = 5, // as 4, running the row hooks
        RIGALIST_SOSTITUITA = 6,            // righe: the previous list, with its id
        DOCUMENTO = 7,                      // settings rows, view set, header only
        STILE_RIGHE = 9 // righe: previous rows, indiceUndo = row index; style only
    };

    // posizione = (riga, colonna).
    OperazioneUndo(int tipo, KDTabDati *tabella, int riga, int numero, int colonna);
    // posizione = (riga, 0).
    OperazioneUndo(int tipo, KDTabDati *tabella, int riga, int numero);
    // riga and numero 0, posizione (-1, -1).
    OperazioneUndo(int tipo, KDTabDati *tabella);
    // A document-level operation: no table.
    OperazioneUndo(int tipo, KorCartella *documento);
    virtual ~OperazioneUndo();

    OperazioneUndo(const OperazioneUndo &) = delete;
    OperazioneUndo &operator=(const OperazioneUndo &) = delete;

    // A copy of the row, its indiceUndo = indice.
    void AggiungiRiga(const TipoRiga &riga, int indice);
    void SetRighe(const RigaList &lista);
    // Parts any kind but 9 puts back besides its rows.
    void SetListaVisteSalvata(const ListaViste &listaViste);
    void SetIntestazioneSalvata(const QString &intestazione);
    void SetImpostazioniSalvate(const RigaList &impostazioni);
    void SetModificatoPrima(bool modificato) { m_modificatoPrima = modificato; }

    // Undoes the change; false when the kind has nothing to work on (no table,
    // no saved rows, an unknown kind).
    bool Esegui();

    int GetTipo() const { return m_tipo; }
    KDTabDati *GetTabella() const { return m_tabella; }
    KorCartella *GetDocumento() const { return m_documento; }
    // Null until rows are saved.
    const RigaList *GetRighe() const { return m_righe.get(); }
    bool IsInversa() const { return m_inversa; }
    // Null until the first undo.
    OperazioneUndo *GetOperazioneInversa() const { return m_operazioneInversa.get(); }
    const ListaViste *GetListaVisteSalvata() const { return m_listaVisteSalvata.get(); }
    const QString *GetIntestazioneSalvata() const { return m_intestazioneSalvata.get(); }
    const RigaList *GetImpostazioniSalvate() const { return m_impostazioniSalvate.get(); }
    bool IsModificatoPrima() const { return m_modificatoPrima; }
    Posizione GetPosizione() const { return m_posizione; }
    int GetRiga() const { return m_riga; }
    int GetNumero() const { return m_numero; }

private:
    RigaList &Righe();
    // Null when this operation is an inverse or already has one.
    OperazioneUndo *CreaInversa(int tipo, int riga, int numero);

    // Kinds 1 and 2 build their inverse themselves: its rows and count depend
    // on what is really there.
    bool RipristinaRigheRimosse();
    bool RimuoviRigheInserite();
    bool RipristinaRigheModificate(OperazioneUndo *inversa);
    bool RipristinaLista(OperazioneUndo *inversa, bool conControlli);
    bool RipristinaRigaList(OperazioneUndo *inversa);
    bool RipristinaStili(OperazioneUndo *inversa);

    void RipristinaImpostazioni(OperazioneUndo *inversa);
    void RipristinaListaViste(OperazioneUndo *inversa);
    void RipristinaIntestazione(OperazioneUndo *inversa);
    void RipristinaParti(OperazioneUndo *inversa);
    void ControllaRiga(int riga) const;
    void RicalcolaRiga(int riga) const;

    int m_tipo;
    KDTabDati *m_tabella = nullptr;
    std::unique_ptr<RigaList> m_righe;
    KorCartella *m_documento = nullptr;
    bool m_inversa = false;
    std::unique_ptr<OperazioneUndo> m_operazioneInversa;
    std::unique_ptr<ListaViste> m_listaVisteSalvata;
    std::unique_ptr<QString> m_intestazioneSalvata;
    std::unique_ptr<RigaList> m_impostazioniSalvate;
    bool m_modificatoPrima = true;
    Posizione m_posizione{-1, -1};
    int m_riga = -1;
    int m_numero = 0;
};
