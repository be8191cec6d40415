#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/tipomovcassa.h"
#include "korapp/doppiaba/verificamovimenti.h"

bool ContCassa::VerificaMovimenti(bool &errori)
{
    return VerificaRigheMovimenti<TipoMovCassa>(
        *this, tabMovimenti, errori, [this](KDTabDati *tabella, const TipoMovCassa &mov) {
            MessaggiMovimento(tabella, mov);
        });
}
