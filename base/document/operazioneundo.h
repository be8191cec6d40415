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
    void AggiungiRiga(const TipoRiga &record, int indice);
    void SetRighe(const RigaList &lista);
    // Parts any kind but 9 puts back besides its rows.
    void SetListaVisteSalvata(const ListaViste &listaViste);
    void SetIntestazioneSalvata(const QString &intestazione);
    // Name, XML name and visibility, put back with the header.
    void SetTabellaSalvata(const QString &nome, const QString &nomeXml, bool visibile);
    void SetImpostazioniSalvate(const RigaList &impostazioni);
    // A copy of every settings row: undo puts back exactly these rows, so
    // rows added after it go and rows removed after it return.
    void SetImpostazioniSalvateTutte(const RigaList &impostazioni);

    // Undoes the change; false when the kind has nothing to work on (no table,
    // no saved rows, an unknown kind).
    bool Esegui();

    const Posizione &GetPosizione() const { return posizione; }
    // Null until the first undo.
    OperazioneUndo *GetOperazioneInversa() const { return operazioneInversa.get(); }

    int tipo;
    KDTabDati *tabella = nullptr;    // not owned; the history forgets a table before it goes
    std::unique_ptr<RigaList> righe; // null until rows are saved
    KorCartella *documento = nullptr;
    bool inversa = false; // an inverse never makes an inverse of its own
    std::unique_ptr<OperazioneUndo> operazioneInversa;
    std::unique_ptr<ListaViste> listaVisteSalvata;
    std::unique_ptr<QString> intestazioneSalvata;
    struct TabellaSalvata
    {
        QString nome;
        QString nomeXml;
        bool visibile = true;
    };
    std::unique_ptr<TabellaSalvata> tabellaSalvata;
    std::unique_ptr<RigaList> impostazioniSalvate;
    bool impostazioniTutte = false; // impostazioniSalvate holds every settings row
    bool modificatoPrima = true; // the table's modified flag before the change
    bool listaAssente = false;   // kind 6: the list did not exist, undo removes it
    // The main list's last row id when the operation was made (-1 without a table): undoing
    // an insertion, and redoing it, puts it back with the rows.
    int ultimoIdPrima = -1;
    Posizione posizione{-1, -1};
    int riga = -1;
    int numero = 0;

private:
    RigaList &Righe();
    // Null when this operation is an inverse or already has one.
    OperazioneUndo *CreaInversa(int tipoInversa, int rigaInversa, int numeroInversa);

    // Kinds 1 and 2 build their inverse themselves: its rows and count depend
    // on what is really there.
    bool RipristinaRigheRimosse();
    bool RimuoviRigheInserite();
    bool RipristinaRigheModificate(OperazioneUndo *nuova);
    bool RipristinaLista(OperazioneUndo *nuova, bool conControlli);
    bool RipristinaRigaList(OperazioneUndo *nuova);
    bool RipristinaStili(OperazioneUndo *nuova);

    void RipristinaImpostazioni(OperazioneUndo *nuova);
    void RipristinaListaViste(OperazioneUndo *nuova);
    void RipristinaIntestazione(OperazioneUndo *nuova);
    void RipristinaParti(OperazioneUndo *nuova);
    void ControllaRiga(int indice) const;
    void RicalcolaRiga(int indice) const;
};
