#pragma once

// Where a cell or row hook applies: a table, one of its row lists, a row and a
// field, with the code of the operation that caused the call.
struct PosizioneCella
{
    // Field numbers that stand for more than one cell.
    static constexpr int CAMPO_RIGA = -1;            // the whole row
    static constexpr int CAMPO_RIGA_SOSTITUITA = -2; // a row replaced as a whole
    static constexpr int LISTA_PRINCIPALE = 1;

    // Operation codes; applications add their own.
    enum {
        OP_SCRITTURA = 0,
        OP_RIGHE_INSERITE = 1,
        OP_RIGHE_CANCELLATE = 2,
        OP_MODIFICA_CELLA = 3,
        OP_RICALCOLO = 7,
        OP_UNDO = 9
    };

    PosizioneCella() = default;
    PosizioneCella(int idTabella_, int idLista_, int riga_, int campo_, int operazione_)
        : idTabella(idTabella_)
        , idLista(idLista_)
        , riga(riga_)
        , campo(campo_)
        , operazione(operazione_)
    {}

    bool operator==(const PosizioneCella &altra) const
    {
        return idTabella == altra.idTabella && idLista == altra.idLista && riga == altra.riga
               && campo == altra.campo && operazione == altra.operazione;
    }
    bool operator!=(const PosizioneCella &altra) const { return !(*this == altra); }

    int idTabella = 0;
    int idLista = 0;
    int riga = -1;
    int campo = 0; // Data-field number (ncd), or CAMPO_RIGA / CAMPO_RIGA_SOSTITUITA.
    int operazione = OP_SCRITTURA;
};
