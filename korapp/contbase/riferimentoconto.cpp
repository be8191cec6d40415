#include "korapp/contbase/riferimentoconto.h"

#include "system/cstringnumero.h"

void RiferimentoConto::CalcolaImportiRegistrati(bool escluso)
{
    importoRegistrato.clear();
    importoDivisaRegistrato.clear();
    if (!registra || escluso)
        return;
    importoRegistrato = importo;
    importoDivisaRegistrato = importoDivisa;
    if (importoRegistrato.isEmpty() && importoDivisaRegistrato.isEmpty())
        return;
    if (negativo) {
        importoRegistrato = CStringNumero::ImportoSetSegnoNegativo(importoRegistrato);
        importoDivisaRegistrato = CStringNumero::ImportoSetSegnoNegativo(importoDivisaRegistrato);
    }
}
