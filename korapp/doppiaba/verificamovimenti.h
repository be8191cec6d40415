#pragma once

#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"

#include <Qt>

// The transaction check of an accounting application: every row of the
// transactions table checked with the application's record, as if a date
// were required; a row with errors gets its messages (segnala) and the error
// marker. errori is set when any row has errors and is answered.
template<class Mov, class App, class Segnala>
bool VerificaRigheMovimenti(App &app, KDTabDati *movimenti, bool &errori, Segnala segnala)
{
    constexpr int kStatoErrore = 2;
    if (!movimenti)
        return errori;
    // The setting comes back however the loop is left.
    struct Ripristina
    {
        bool &valore;
        const bool prima;
        ~Ripristina() { valore = prima; }
    } ripristina{app.datiBaseConta.dataRegistrazioneObbligatoria,
                 app.datiBaseConta.dataRegistrazioneObbligatoria};
    ripristina.valore = true;
    for (int r = 0; r < movimenti->GetNumeroRighe(); ++r) {
        const PosizioneCella posizione(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, r, 0, 0);
        Mov mov;
        app.ControllaMovimento(posizione, movimenti->GetRighe().At(r), mov);
        if (mov.stato != kStatoErrore)
            continue;
        segnala(movimenti, mov);
        movimenti->SetMarcatoreRiga(r, kStatoErrore);
        movimenti->NotifyViewHeaderDataChanged(Qt::Vertical, r);
        errori = true;
    }
    return errori;
}
