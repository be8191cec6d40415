/*
 * Keeps a title text of its own in m_testo, beside the row's parameters, and lets a defined
 * description parameter take precedence over it.
 */
#include "korapp/contbase/report/reportitemtitoloproxy.h"

#include "korapp/contbase/report/parametrireport.h"

ReportItemTitoloProxy::ReportItemTitoloProxy(IReportDati *dati,
                                             int id,
                                             ParametriReport *parametri,
                                             IReportItem *padre)
    : ReportItemTitolo(dati, id, parametri, padre)
{}

ReportItemTitoloProxy::~ReportItemTitoloProxy() = default;

QString ReportItemTitoloProxy::GetDescrizione() const
{
    if (m_parametri) {
        const TriStateQString descrizione = m_parametri->GetDescrizione();
        if (!descrizione.IsIndefinito())
            return descrizione.GetValore();
    }
    // Without data the description is empty, though GetTestoDati still returns the text.
    return m_dati ? m_testo : QString();
}

QString ReportItemTitoloProxy::GetTestoDati() const
{
    return m_testo;
}

void ReportItemTitoloProxy::SetDescrizione(const QString &testo)
{
    // A defined description parameter still hides the text set here.
    m_testo = testo;
}
