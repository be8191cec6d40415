#pragma once

#include "system/posizione.h"

class KDTabDati;
class KorCartella;

// One recorded change of one table, with what is needed to reverse it.
class OperazioneUndo
{
public:
    // Kinds of change.
    enum { RIGHE_RIMOSSE = 1, RIGHE_INSERITE = 2, RIGHE_MODIFICATE = 3 };

    // posizione = (row, column); the document and modificatoPrima come from the table.
    OperazioneUndo(int tipo, KDTabDati *tabella, int riga, int numero, int colonna);
    virtual ~OperazioneUndo();
    OperazioneUndo(const OperazioneUndo &) = delete;
    OperazioneUndo &operator=(const OperazioneUndo &) = delete;

    const Posizione &GetPosizione() const { return posizione; }

    int tipo;
    KDTabDati *tabella; // not owned; the history forgets a table before it is deleted
    KorCartella *documento = nullptr;
    bool modificatoPrima = true;
    Posizione posizione{-1, -1};
    int riga = -1;
    int numero = 0;
};
