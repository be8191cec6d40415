/*
 * Stands for a title whose drawing, children included, is left to the base's
 * CreaElementoSezioneFigli; its own part is to apply XS.
 */
#include "korapp/contbase/report/reportitemtitolo.h"

#include "korapp/contbase/report/parametrireport.h"

ReportItemTitolo::ReportItemTitolo(IReportDati *dati,
                                   int id,
                                   ParametriReport *parametri,
                                   IReportItem *padre)
    : ReportItemBase(dati, id, parametri, padre)
{}

ReportItemTitolo::~ReportItemTitolo() = default;

bool ReportItemTitolo::IsFiglioEscluso(const IReportItem *figlio) const
{
    // XS refuses each child here, while IsIncluso drops the title itself. Both must test the same
    // option, or title and children would disagree.
    if (IsOpzioneVera(this, &ParametriReport::GetOpzioneXS))
        return true;
    return ReportItemBase::IsFiglioEscluso(figlio);
}

bool ReportItemTitolo::IsIncluso() const
{
    if (IsOpzioneVera(this, &ParametriReport::GetOpzioneXS))
        return false;
    return IsInclusoDalPadre();
}

Report::BaseNode *ReportItemTitolo::CreaElementoReport(Report::BaseNode *nodo, int livello)
{
    return CreaElementoSezioneFigli(nodo, livello);
}

int ReportItemTitolo::GetTipoItem() const
{
    return 1;
}
