#include "korapp/contbase/tipomovbase.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "system/cstringnumero.h"

namespace {

constexpr int kCampoNumeroBlocco = 1050;

// The kind of rows a table holds: its origin for a computed table, else its id.
int TipoTabella(const ContBase *cont, int idTabella)
{
    if (cont == nullptr || cont->GetCartella() == nullptr)
        return idTabella;
    const KDTabDati *tabella = cont->GetCartella()->GetDataUnit(idTabella);
    if (tabella != nullptr && tabella->GetTabellaOrigine() != 0)
        return tabella->GetTabellaOrigine();
    return idTabella;
}

} // namespace

TipoMovBase::~TipoMovBase() = default;

void TipoMovBase::Inizializza(int nrRiga)
{
    importo.SetZero();
    stato = 0;
    riga = nrRiga;
    escluso = false;
    sysCod.clear();
    data.clear();
    conDatiContabili = false;
    codiceIva.clear();
    codiceIvaTesto.clear();
    rigaCodiceIva = -1;
    ivaNonAvvisare = false;
    ivaNonTrovato = false;
    ivaNonUsabile = false;
    ivaDatiDiversi = false;
    contoIva.Azzera();
    item.Azzera();
    importoContoConIva.clear();
    importoContoSenzaIva.clear();
    contoIvaGemello.clear();
    ivaSegnoNegativo = false;
    erroreApplicazione1 = false;
    ivaCodiceBloccato = false;
    avvisoApplicazione1 = false;
    avvisoApplicazione2 = false;
    avvisoApplicazione3 = false;
    contoIvaNonRegistrabile = false;
    percCcConTipoImporto = false;
    percCcPresente = false;
    cc1.Azzera();
    cc2.Azzera();
    cc3.Azzera();
    ccSegnoMeno = false;
    primaDelPeriodo = false;
    dopoIlPeriodo = false;
    senzaDataConCc = false;
    dataBloccata = false;
}

bool TipoMovBase::ImpostaRegistrazioni(bool conIva)
{
    if (conIva && !contoIva.registra && contoIva.riga >= 0) {
        if (contoIva.nonTrovato || erroreApplicazione1 || contoIva.disabilitato)
            contoIvaNonRegistrabile = true;
        else
            contoIva.registra = true;
    }
    for (RiferimentoConto *cc : {&cc1, &cc2, &cc3}) {
        cc->erroreRiassunto = cc->nonTrovato;
        if (cc->riga >= 0)
            cc->erroreRiassunto = cc->nonTrovato || cc->errore3 || cc->disabilitato || cc->errore2;
        if (!cc->erroreRiassunto)
            cc->registra = true;
    }
    return true;
}

bool TipoMovBase::CalcolaStato(const PosizioneCella &posizione,
                               const TipoRiga &dati,
                               ContBase *cont)
{
    if (cont != nullptr && TipoTabella(cont, posizione.idTabella) == ContBase::ID_TAB_MOVIMENTI) {
        const DatiBaseConta &d = cont->datiBaseConta;
        if (!data.isEmpty()) {
            if (!d.dataInizio.isEmpty() && data < d.dataInizio)
                primaDelPeriodo = true;
            if (!d.dataFine.isEmpty() && data > d.dataFine)
                dopoIlPeriodo = true;
            if (!d.bloccoRegistrazioniData.isEmpty() && data <= d.bloccoRegistrazioniData
                && dati.CampoDatiGetRef(kCampoNumeroBlocco).isEmpty())
                dataBloccata = true;
        } else if ((d.dataRegistrazioneObbligatoria || !d.bloccoRegistrazioniData.isEmpty())
                   && conDatiContabili) {
            senzaDataConCc = true;
        }
    }

    if (percCcConTipoImporto || percCcPresente || primaDelPeriodo || dopoIlPeriodo || ccSegnoMeno
        || avvisoApplicazione3 || avvisoApplicazione1 || avvisoApplicazione2) {
        if (stato < 2)
            stato = 1;
    }
    if (ivaNonTrovato || ivaNonUsabile || contoIva.nonTrovato || contoIva.disabilitato
        || item.nonTrovato || item.disabilitato || ivaDatiDiversi || erroreApplicazione1
        || ivaCodiceBloccato || cc1.erroreRiassunto || cc2.erroreRiassunto || cc3.erroreRiassunto
        || contoIva.erroreSegmenti)
        stato = 2;
    if (dataBloccata || senzaDataConCc) {
        stato = 2;
        escluso = true;
    }

    contoIva.CalcolaImportiRegistrati(escluso);
    cc1.CalcolaImportiRegistrati(escluso);
    cc2.CalcolaImportiRegistrati(escluso);
    cc3.CalcolaImportiRegistrati(escluso);
    return true;
}

bool TipoMovBase::GetImporti(const RiferimentoConto &ref,
                             bool escluso,
                             QString &importoRef,
                             QString &importoDivisaRef)
{
    importoRef.clear();
    importoDivisaRef.clear();
    if (!ref.registra || escluso || (ref.importo.isEmpty() && ref.importoDivisa.isEmpty()))
        return false;
    importoRef = ref.importo;
    importoDivisaRef = ref.importoDivisa;
    if (ref.negativo) {
        importoRef = CStringNumero::ImportoSetSegnoNegativo(importoRef);
        importoDivisaRef = CStringNumero::ImportoSetSegnoNegativo(importoDivisaRef);
    }
    return true;
}

bool TipoMovBase::GetImportiContoIva(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(contoIva, escluso, importoRef, importoDivisaRef);
}

bool TipoMovBase::GetImportiCc1(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(cc1, escluso, importoRef, importoDivisaRef);
}

bool TipoMovBase::GetImportiCc2(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(cc2, escluso, importoRef, importoDivisaRef);
}

bool TipoMovBase::GetImportiCc3(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(cc3, escluso, importoRef, importoDivisaRef);
}
