#include "base/table/tiporigabase.h"

#include "base/table/tiporiga.h"

TipoRigaBase::~TipoRigaBase() = default;

void TipoRigaBase::Azzera()
{
    stato = 0;
    riga = -1;
    codice.clear();
}

bool TipoRigaBase::LeggiDaRiga(int indiceRiga, const TipoRiga &rigaLetta)
{
    riga = indiceRiga;
    stato = 0;
    codice = rigaLetta.CampoDatiGetString(2);
    return true;
}
