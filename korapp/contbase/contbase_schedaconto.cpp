/*
 * Hands back account card tables as they are: CreaSchedaContoTabella passes tabSchedaConto through
 * CreaSchedaConto, CreaSchedeConti returns it directly, and the header and period methods change
 * nothing.
 */
#include "korapp/contbase/contbase.h"

#include "base/table/kdtabdati.h"

KDTabDati *ContBase::CreaSchedaConto(SchedaConto_Parametri &, KDTabDati *tabella)
{
    return tabella;
}

KDTabDati *ContBase::CreaSchedaContoTabella(SchedaConto_Parametri &params)
{
    return CreaSchedaConto(params, tabSchedaConto);
}

KDTabDati *ContBase::CreaSchedeConti(const SchedaConto_Parametri &)
{
    return tabSchedaConto;
}

void ContBase::AggiornaIntestazioneScheda(const SchedaConto_Parametri &, KDTabDati *) {}

void ContBase::ImpostaPeriodoTabella(DatiSelezionaPeriodo &, KDTabDati *, bool) {}
