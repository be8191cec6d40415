#pragma once

#include "base/services/posizionecella.h"

#include <QChar>

// What the cell editor's completer needs to know about one cell: the cell
// (table, row list, row, a further index, data field), whether its text is made
// of parts joined by a separator, whether completion is offered and whether a
// chosen suggestion replaces the typed text as listed. The application fills
// the flags and the separator.
struct FormatoTesto
{
    FormatoTesto() = default;
    FormatoTesto(int idTabella_, int riga_, int campo_)
        : idTabella(idTabella_)
        , riga(riga_)
        , campo(campo_)
    {}

    // The cell as the table hooks see it.
    PosizioneCella Posizione() const
    {
        return PosizioneCella(idTabella, idLista, riga, campo, PosizioneCella::OP_SCRITTURA);
    }

    int idTabella = 0;
    int idLista = PosizioneCella::LISTA_PRINCIPALE;
    int riga = -1;
    int indice = 0;
    int campo = 0; // data-field number

    bool conParti = false;      // several values joined by the separator
    bool completamento = false; // the editor offers completion
    bool chiaveIntera = false;  // a chosen key replaces the typed letters
    QChar separatore;           // null until the application sets it
};
