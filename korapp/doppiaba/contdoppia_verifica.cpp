#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/tipomovdoppia.h"
#include "korapp/doppiaba/verificamovimenti.h"

bool ContDoppia::VerificaMovimenti(bool &errori)
{
    return VerificaRigheMovimenti<TipoMovDoppia>(
        *this, tabMovimenti, errori, [this](KDTabDati *tabella, const TipoMovDoppia &mov) {
            SegnalaMovimento(tabella, mov);
        });
}
