/*
 * Empties the record of an accounts row and turns its account code into one of five kind flags.
 * The code must be in conto before ImpostaTipoDaCodice runs, since the kind is worked out from it
 * on each call and not stored.
 */
#include "korapp/contbase/tipocontibase.h"

#include "korapp/contbase/codiceconto.h"

TipoContiBase::~TipoContiBase() = default;

void TipoContiBase::Azzera(int nrRiga)
{
    // Only this class's part: a subclass resets its own members.
    testoApplicazione1.clear();
    testoApplicazione2.clear();
    gruppo.clear();
    testoApplicazione3.clear();
    sezione.clear();
    conto.clear();
    gr.clear();
    apertura.clear();
    saldo.clear();
    valoreApplicazione = 0;
    riga = nrRiga;
    rigaGr = -1;
    isConto = isCentroCosto1 = isCentroCosto2 = isCentroCosto3 = isSegmento = false;
    contoDoppio = gruppoEConto = gruppoDoppio = grNonTrovato = grUgualeGruppo = false;
    aperturaSenzaConto = contoConJolly = gruppoConJolly = false;
}

int TipoContiBase::GetTipoConto() const
{
    return GetTipoContoDaCodice(conto);
}

// Flags are only raised here, never lowered: on a reused record Azzera must come first, or the
// previous row's kind stays set beside the new one.
void TipoContiBase::ImpostaTipoDaCodice()
{
    switch (GetTipoConto()) {
    case CODICE_CONTO:
        isConto = true;
        break;
    case CODICE_CENTRO_COSTO1:
        isCentroCosto1 = true;
        break;
    case CODICE_CENTRO_COSTO2:
        isCentroCosto2 = true;
        break;
    case CODICE_CENTRO_COSTO3:
        isCentroCosto3 = true;
        break;
    case CODICE_SEGMENTO:
    case CODICE_SEGMENTO_VUOTO:
    case CODICE_SEGMENTO_NON_ASSEGNATO:
        isSegmento = true;
        break;
    // Other kinds raise no flag.
    default:
        break;
    }
}
