/*
 * Resets the record of a double-entry transaction and answers the amounts it posts to its debit
 * and credit accounts. Both sides go through GetImportiConto and differ only in the account
 * reference and the sign.
 */
#include "korapp/doppiaba/tipomovdoppia.h"

#include "system/cstringnumero.h"

TipoMovDoppia::~TipoMovDoppia() = default;

// The base part is reset first, then every amount, rate, flag and account reference here, so
// nothing of an earlier row survives when a record is reused.
void TipoMovDoppia::Inizializza(int nrRiga)
{
    TipoMovBase::Inizializza(nrRiga);
    importoDivisa.clear();
    importo.clear();
    importoInDivisaCalcolato.clear();
    importoBaseCalcolato.clear();
    divisa.clear();
    cambio.clear();
    moltiplicatore.clear();
    cambioTabella.clear();
    moltiplicatoreTabella.clear();
    cambioMinimo.clear();
    cambioMassimo.clear();
    cambioFisso.clear();
    cambioSottoMinimo = cambioSopraMassimo = cambioInesatto = divisaNonTrovata = false;
    mancaImportoBase = mancaImportoDivisa = importiBaseDiversi = cambioConImportiBase = false;
    cambioNonFisso = moltiplicatoreDiverso = false;
    contoDare.Azzera();
    contoAvere.Azzera();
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

// An amount of 100.00 stays 100.00 on the debit side and becomes -100.00 on the credit side.
bool TipoMovDoppia::GetImportiConto(const RiferimentoConto &conto,
                                    bool negativo,
                                    QString &importoRef,
                                    QString &importoDivisaRef) const
{
    // Cleared before any return, so false always comes with two empty amounts.
    importoRef.clear();
    importoDivisaRef.clear();
    if (!conto.registra || escluso)
        return false;
    importoRef = conto.importo;
    importoDivisaRef = conto.importoDivisa;
    // The credit side posts the opposite of the amount: a negative amount
    // (a reversal) becomes a debit.
    if (negativo) {
        importoRef = CStringNumero::ImportoInvertiSegno(importoRef);
        importoDivisaRef = CStringNumero::ImportoInvertiSegno(importoDivisaRef);
    }
    // One amount is enough, in either currency.
    return !importoRef.isEmpty() || !importoDivisaRef.isEmpty();
}
