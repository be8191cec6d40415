/*
 * Empties an items row, its nested account reference included, so that a reused object keeps
 * nothing of an earlier row.
 */
#include "korapp/contbase/tiporigaitems.h"

TipoRigaItems::~TipoRigaItems() = default;

void TipoRigaItems::Azzera()
{
    TipoRigaBase::Azzera();
    itemId.clear();
    gruppo.clear();
    gr.clear();
    conto.Azzera();
    codiceIva.clear();
    rigaCodiceIva = -1;
    itemDoppio = gruppoDoppio = grNonTrovato = grUgualeGruppo = codiceIvaNonTrovato = false;
    gruppoEItem = false;
}
