/*
 * Gives empty answers for invoices: no account is found, no table is made, and headers stay
 * unchanged.
 */
#include "korapp/contbase/contbase.h"

#include "base/table/kdtabdati.h"

bool ContBase::TrovaContoFattura(KDTabDati *, int, QString &conto, QString &fattura)
{
    conto.clear();
    fattura.clear();
    return false;
}

void ContBase::AggiornaIntestazioneFattura(const ClientiFornitori_Parametri &, KDTabDati *) {}

bool ContBase::CreaTabellaScadenze()
{
    return false;
}
