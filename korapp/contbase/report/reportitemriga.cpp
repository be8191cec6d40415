/*
 * Answers for one row by passing its id to the shared data object; without data it builds no
 * element, counts as empty and reports kind 4.
 */
#include "korapp/contbase/report/reportitemriga.h"

#include "korapp/contbase/report/ireportdati.h"

ReportItemRiga::ReportItemRiga(IReportDati *dati,
                               int id,
                               ParametriReport *parametri,
                               IReportItem *padre)
    : ReportItemBase(dati, id, parametri, padre)
{}

ReportItemRiga::~ReportItemRiga() = default;

Report::BaseNode *ReportItemRiga::CreaElementoReport(Report::BaseNode *nodo, int)
{
    // The last argument is the inverted-sign flag, which a section works out for its children;
    // here it is fixed to false.
    return m_dati ? m_dati->CreaElementoRiga(nodo, this, false) : nullptr;
}

int ReportItemRiga::GetTipoItem() const
{
    return m_dati && m_dati->IsGruppo(m_id) ? 3 : 4;
}

bool ReportItemRiga::IsVuoto() const
{
    return m_dati ? m_dati->IsRigaVuota(m_id) : true;
}
