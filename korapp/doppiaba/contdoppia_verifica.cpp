#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/tipomovdoppia.h"

namespace {

constexpr int kStatoErrore = 2;

} // namespace

bool ContDoppia::VerificaMovimenti(bool &errori)
{
    if (!tabMovimenti)
        return errori;
    const bool dataObbligatoria = datiBaseConta.dataRegistrazioneObbligatoria;
    datiBaseConta.dataRegistrazioneObbligatoria = true;
    for (int r = 0; r < tabMovimenti->GetNumeroRighe(); ++r) {
        const PosizioneCella posizione(ID_TAB_MOVIMENTI, RigaList::IdListaBase, r, 0, 0);
        TipoMovDoppia mov;
        ControllaMovimento(posizione, tabMovimenti->GetRighe().At(r), mov);
        if (mov.stato != kStatoErrore)
            continue;
        SegnalaMovimento(tabMovimenti, mov);
        tabMovimenti->SetMarcatoreRiga(r, kStatoErrore);
        tabMovimenti->NotifyViewHeaderDataChanged(Qt::Vertical, r);
        errori = true;
    }
    datiBaseConta.dataRegistrazioneObbligatoria = dataObbligatoria;
    return errori;
}
