/*
 * Resets a double-entry transaction row in separate parts and gives the signed amounts its debit
 * and credit accounts post. Inizializza runs all the parts; a caller using
 * InizializzaTranneLettura alone must itself replace what the other parts would have cleared. The
 * getters rely on registra and escluso being settled.
 */
#include "korapp/contbase/tipomovdoppia.h"

#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/stradeprecedenti.h"

TipoMovDoppia::~TipoMovDoppia() = default;

void TipoMovDoppia::Inizializza(int nrRiga)
{
    InizializzaTranneLettura(nrRiga);
    AzzeraLettura();
    AzzeraDivisa();
    sysCod.clear();
    data.clear();
}

void TipoMovDoppia::AzzeraDivisa()
{
    importoDivisa.clear();
    divisa.clear();
    cambio.clear();
    moltiplicatore.clear();
}

void TipoMovDoppia::AzzeraLettura()
{
    importo.clear();
    contoDare.AzzeraLettura();
    contoAvere.AzzeraLettura();
}

// Leaves sysCod, data, the currency fields and the read part of both accounts untouched, so values
// of the previous row remain there until they are overwritten.
void TipoMovDoppia::InizializzaTranneLettura(int nrRiga)
{
    TipoMovBase::InizializzaTranneData(nrRiga);
    importoInDivisaCalcolato.clear();
    importoBaseCalcolato.clear();
    cambioTabella.clear();
    moltiplicatoreTabella.clear();
    cambioMinimo.clear();
    cambioMassimo.clear();
    cambioFisso.clear();
    cambioSottoMinimo = cambioSopraMassimo = cambioInesatto = divisaNonTrovata = false;
    mancaImportoBase = mancaImportoDivisa = importiBaseDiversi = cambioConImportiBase = false;
    cambioNonFisso = moltiplicatoreDiverso = false;
    contoDare.AzzeraTranneLettura();
    contoAvere.AzzeraTranneLettura();
    ivaDareSenzaConto = ivaImponibileNonInBase = ivaAvereSenzaConto = false;
}

bool TipoMovDoppia::GetImportiContoDare(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImportiConto(contoDare, false, importoRef, importoDivisaRef);
}

bool TipoMovDoppia::GetImportiContoAvere(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImportiConto(contoAvere, true, importoRef, importoDivisaRef);
}

// The side alone decides the sign, and conto.negativo is not consulted: "100.00" gives "100.00" in
// debit and "-100.00" in credit, while "-100.00" in credit gives "100.00".
bool TipoMovDoppia::GetImportiConto(const RiferimentoConto &conto,
                                    bool negativo,
                                    QString &importoRef,
                                    QString &importoDivisaRef) const
{
    if (!conto.registra || escluso) {
        importoRef.clear();
        importoDivisaRef.clear();
        return false;
    }
    // The credit side posts the opposite of the amount: a negative amount
    // (a reversal) becomes a debit. Each text is written once.
    if (negativo) {
        // Has to be written first: when both amounts have the same characters, the currency amount
        // is copied from this result instead of being inverted again.
        importoRef = CStringNumero::ImportoInvertiSegno(conto.importo);
        // Most often the amount in currency is the amount's own text.
        if (!StradePrecedenti::attive
            && CStringTesto::StessiCaratteri(conto.importoDivisa, conto.importo))
            CStringTesto::Copia(importoDivisaRef, importoRef);
        else
            importoDivisaRef = CStringNumero::ImportoInvertiSegno(conto.importoDivisa);
    } else {
        CStringTesto::Copia(importoRef, conto.importo);
        CStringTesto::Copia(importoDivisaRef, conto.importoDivisa);
    }
    // One filled amount is enough; a posted account with neither gives false.
    return !importoRef.isEmpty() || !importoDivisaRef.isEmpty();
}
