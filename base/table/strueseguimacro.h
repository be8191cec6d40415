#pragma once

#include "base/services/posizionecella.h"

#include <QString>

// The command record of a cell: where the command runs, the text being
// edited, and what the application answers. The table page fills the
// position, the flag and the texts; the application fills the command text
// and may name a cell to move to.
struct StruEseguiMacro
{
    StruEseguiMacro() = default;
    StruEseguiMacro(int idTabella_, int riga_, int campo_, const QString &testo_)
        : idTabella(idTabella_)
        , riga(riga_)
        , campo(campo_)
        , testo(testo_)
    {}

    // The cell as a hook position.
    PosizioneCella Posizione() const
    {
        return PosizioneCella(idTabella, idLista, riga, campo, PosizioneCella::OP_MODIFICA_CELLA);
    }

    int idTabella = 0;
    int idLista = PosizioneCella::LISTA_PRINCIPALE;
    int riga = -1;
    int riservato1 = 0;
    int campo = 0; // data-field number (ncd)
    int riservato2 = 0;
    bool daPagina = false;           // set by the table page
    QString testo;                   // the cell's text, still unsaved
    QString descrizioneSuggerimento; // the description of the chosen suggestion
    QString testoComando;            // the command's label, filled by EseguiMacroEnabled
    int rigaDestinazione = -1;       // -1: stay
    int campoDestinazione = 0;       // 0: stay
    int riservato3 = 0;
};
