/*
 * Puts a VAT code row back to its defaults, so that nothing of an earlier row, neither texts nor
 * indexes nor check flags, stays in a reused object.
 */
#include "korapp/contbase/tiporigacodiva.h"

TipoRigaCodIva::~TipoRigaCodIva() = default;

void TipoRigaCodIva::Azzera()
{
    TipoRigaBase::Azzera();
    codiceIva.clear();
    gruppo.clear();
    gr.clear();
    contoIva.clear();
    contoIvaTesto.clear();
    contoIvaSenzaParentesi.clear();
    contoIvaCompleto.clear();
    divisaConto.clear();
    tabellaConto = 0;
    rigaConto = -1;
    rigaGr = -1;
    contoNonTrovato = contoDisabilitato = codiceDoppio = gruppoECodice = false;
    gruppoDoppio = grNonTrovato = grUgualeGruppo = contoNonInDivisaBase = false;
}
