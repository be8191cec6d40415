/*
 * Gives access to the second-currency conversion: one method prepares it and reports whether it is
 * ready, false without a divisa2, the other forwards to ConvertiInDivisa2.
 */
#include "korapp/doppiaba/contdoppia.h"

bool ContDoppia::PreparaDivisa2Scheda()
{
    if (datiBaseConta.divisa2.isEmpty())
        return false;
    PreparaDivisa2();
    return divisa2Pronta;
}

bool ContDoppia::ConvertiDivisa2Scheda(const QString &divisa,
                                       const QString &importoDivisa,
                                       const QString &importoBase,
                                       QString &risultato) const
{
    return ConvertiInDivisa2(divisa, importoDivisa, importoBase, risultato);
}
