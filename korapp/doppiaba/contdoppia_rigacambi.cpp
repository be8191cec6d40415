/*
 * Follows up an edit to one row of the exchange table: it flags what must be recalculated in
 * datiBaseConta, completes a newly chosen currency from an undated row of the same pair, then
 * verifies the row. Completed values go into the local row first, so the verification sees them as
 * well. Its result sets the row marker and decides whether errors are reported.
 */
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/cambi/tipocambiconta.h"
#include "korapp/doppiaba/contdoppia.h"

namespace {

using S = StoricoCambi;

// The first undated row of the pair, exact texts; -1 when there is none.
int TrovaRigaSenzaData(const RigaList &righe, const QString &riferimento, const QString &divisa)
{
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetString(S::CD_CAMBI_DATA).isEmpty()
            && riga.CampoDatiGetString(S::CD_CAMBI_DIVISARIF) == riferimento
            && riga.CampoDatiGetString(S::CD_CAMBI_ID_SIGLA_DIVISA) == divisa)
            return i;
    }
    return -1;
}

} // namespace

void ContDoppia::RicalcolaRigaCambi(bool ricalcola, const PosizioneCella &posizione)
{
    // ControllaModificaRiga passes false and ends here, with no flags raised, nothing completed
    // and no messages touched.
    if (!ricalcola || tabCambi == nullptr)
        return;
    const int indice = posizione.riga;
    TipoRiga riga;
    if (!tabCambi->GetRiga(indice, riga))
        return;

    const int campo = posizione.campo;
    // Only undated rows raise the VAT flag, and only for these two columns or a replaced row; the
    // groups flag below is raised for an edit to any column.
    if (riga.CampoDatiGetString(S::CD_CAMBI_DATA).isEmpty()
        && (campo == S::CD_CAMBI_MOLT || campo == S::CD_CAMBI_APER
            || campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA))
        datiBaseConta.codiciIvaModificati = true;
    datiBaseConta.gruppiDaRicalcolare = true;

    const QString divisa = riga.CampoDatiGetString(S::CD_CAMBI_ID_SIGLA_DIVISA);
    // Completion needs an edit of the currency cell itself with multiplier and rate both empty, so
    // figures already entered are not overwritten.
    if (campo == S::CD_CAMBI_ID_SIGLA_DIVISA && !divisa.isEmpty()
        && riga.CampoDatiGetString(S::CD_CAMBI_MOLT).isEmpty()
        && riga.CampoDatiGetString(S::CD_CAMBI_CAMBIO).isEmpty()) {
        RigaList &righe = tabCambi->GetRigaList(RigaList::IdListaBase);
        const int trovata =
            TrovaRigaSenzaData(righe, riga.CampoDatiGetString(S::CD_CAMBI_DIVISARIF), divisa);
        if (trovata >= 0) {
            const TipoRiga &apertura = righe.At(trovata);
            const QString moltiplicatore = apertura.CampoDatiGetString(S::CD_CAMBI_MOLT);
            const QString descrizione = apertura.CampoDatiGetString(S::CD_CAMBI_DES);
            bool scritto = false;
            if (!moltiplicatore.isEmpty()) {
                riga.CampoDatiSetString(S::CD_CAMBI_MOLT, moltiplicatore);
                scritto = true;
            }
            // A description already present stays. The multiplier needs no such test, as it was
            // found empty above.
            if (riga.CampoDatiGetString(S::CD_CAMBI_DES).isEmpty() && !descrizione.isEmpty()) {
                riga.CampoDatiSetString(S::CD_CAMBI_DES, descrizione);
                scritto = true;
            }
            if (scritto) {
                righe.SetRiga(indice, riga);
                tabCambi->NotifyViewRowsDataChanged(indice, 1);
            }
        }
    }

    // The row's earlier findings go: a row checked again reports once, a
    // corrected row not at all.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->ClearList(tabCambi->GetDocumento(), tabCambi, indice);
    TipoCambiConta risultato;
    S::Cambio_VerificaRiga(tabCambi, indice, riga, risultato);
    // The marker is written only when the state differs; state 2 alone also goes on to the error
    // report.
    if (risultato.stato != tabCambi->GetMarcatoreRiga(indice))
        tabCambi->SetMarcatoreRiga(indice, risultato.stato);
    if (risultato.stato == 2)
        S::Cambio_SegnalaErrori(tabCambi, risultato);
}
