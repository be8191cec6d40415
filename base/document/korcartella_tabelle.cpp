#include "base/document/korcartella.h"
#include "base/table/kordataunit.h"

void KorCartella::AggiornaListaTabelle(KorCartella *altra)
{
    CopiaTabelleDa(altra);
}

void KorCartella::RinominaTabelle(const KorCartella *altra)
{
    if (!altra || altra == this)
        return;
    for (KorDataUnit *unit : altra->GetListaDataUnitOrdinata(false, false)) {
        KorDataUnit *gemella = TrovaDataUnitId(unit->GetId());
        if (!gemella)
            continue;
        gemella->SetNome(unit->GetNome());
        gemella->SetIntestazione(unit->GetIntestazione());
        gemella->SetOrdine(unit->GetOrdine());
    }
}
