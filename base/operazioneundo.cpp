#include "base/operazioneundo.h"

#include "base/kdtabdati.h"

OperazioneUndo::OperazioneUndo(int tipo_, KDTabDati *tabella_, int riga_, int numero_, int colonna)
    : tipo(tipo_)
    , tabella(tabella_)
    , posizione(colonna, riga_)
    , riga(riga_)
    , numero(numero_)
{
    if (tabella) {
        documento = tabella->GetDocumento();
        modificatoPrima = tabella->IsModificato();
    }
}

OperazioneUndo::~OperazioneUndo() = default;
