#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocontibase.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovbase.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"

bool ContBase::CompilaTipoConto(KDTabDati *tabella,
                                int riga,
                                const TipoRiga &dati,
                                TipoContiBase *record)
{
    if (record == nullptr)
        return false;
    ContDoppia *doppia = GetContDoppia();
    auto *contoDoppia = dynamic_cast<TipoContiDoppia *>(record);
    if (doppia != nullptr && contoDoppia != nullptr)
        return doppia->LeggiConto(tabella, riga, dati, *contoDoppia);
    ContCassa *cassa = GetContCassa();
    auto *contoCassa = dynamic_cast<TipoContiCassa *>(record);
    if (cassa != nullptr && contoCassa != nullptr)
        return cassa->ControllaConto(tabella, riga, dati, *contoCassa);
    record->Azzera(riga);
    return false;
}

bool ContBase::CompilaTipoMov(const PosizioneCella &posizione,
                              const TipoRiga &dati,
                              TipoMovBase *record)
{
    if (record == nullptr)
        return false;
    ContDoppia *doppia = GetContDoppia();
    auto *movDoppia = dynamic_cast<TipoMovDoppia *>(record);
    if (doppia != nullptr && movDoppia != nullptr)
        return doppia->ControllaMovimento(posizione, dati, *movDoppia);
    ContCassa *cassa = GetContCassa();
    auto *movCassa = dynamic_cast<TipoMovCassa *>(record);
    if (cassa != nullptr && movCassa != nullptr)
        return cassa->ControllaMovimento(posizione, dati, *movCassa);
    record->Inizializza(posizione.riga);
    return false;
}
