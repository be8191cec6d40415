#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/tipomovcassa.h"

namespace {

constexpr int kStatoErrore = 2;

} // namespace

bool ContCassa::VerificaMovimenti(bool &errori)
{
    if (!tabMovimenti)
        return errori;
    const bool dataObbligatoria = datiBaseConta.dataRegistrazioneObbligatoria;
    datiBaseConta.dataRegistrazioneObbligatoria = true;
    for (int r = 0; r < tabMovimenti->GetNumeroRighe(); ++r) {
        const PosizioneCella posizione(ID_TAB_MOVIMENTI, RigaList::IdListaBase, r, 0, 0);
        TipoMovCassa mov;
        ControllaMovimento(posizione, tabMovimenti->GetRighe().At(r), mov);
        if (mov.stato != kStatoErrore)
            continue;
        MessaggiMovimento(tabMovimenti, mov);
        tabMovimenti->SetMarcatoreRiga(r, kStatoErrore);
        tabMovimenti->NotifyViewHeaderDataChanged(Qt::Vertical, r);
        errori = true;
    }
    datiBaseConta.dataRegistrazioneObbligatoria = dataObbligatoria;
    return errori;
}
