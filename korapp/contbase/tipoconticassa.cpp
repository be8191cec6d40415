/*
 * Resets a cash account row through the base alone, having no fields of its own.
 */
#include "korapp/contbase/tipoconticassa.h"

TipoContiCassa::~TipoContiCassa() = default;

void TipoContiCassa::Azzera(int nrRiga)
{
    TipoContiBase::Azzera(nrRiga);
}
