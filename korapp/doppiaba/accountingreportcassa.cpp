/*
 * Computes the period series, then selects rows in the accounts copy and the categories copy. Both
 * public computations end in EseguiReportConti, and the two row methods pass their arguments on to
 * inherited helpers.
 */
#include "korapp/doppiaba/accountingreportcassa.h"

#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"

AccountingReportCassa::AccountingReportCassa(ContBase *contabilita, const ProspettoParam &parametri)
    : AccountingReport(contabilita, parametri)
{}

AccountingReportCassa::~AccountingReportCassa() = default;

bool AccountingReportCassa::Calcola()
{
    WaitToolGuard attesa(NomeReportConti(), 0);
    // Other report kinds end here, before the series are computed.
    if (parametri.tipoProspetto != ProspettoParam::ProspettoNormale)
        return false;
    return EseguiReportConti();
}

bool AccountingReportCassa::CalcolaNormale()
{
    return EseguiReportConti();
}

void AccountingReportCassa::SegnaRighePerTipo(KDTabDati *tabella,
                                              bool righeTesto,
                                              bool righeConti,
                                              bool righeGruppi,
                                              bool righeVuote,
                                              bool righeSezioni)
{
    SegnaRighe(tabella, righeTesto, righeConti, righeGruppi, righeVuote, righeSezioni);
}

bool AccountingReportCassa::EseguiReportConti()
{
    if (!CalcolaProspetto())
        return false;
    // One missing copy is accepted and skipped in the loop below; the report fails when both are
    // missing.
    if (GetTabella() == nullptr && GetTabellaCategorie() == nullptr)
        return false;
    for (KDTabDati *tabella : {GetTabella(), GetTabellaCategorie()}) {
        if (tabella != nullptr)
            SelezionaRigheNormali(tabella);
    }
    return true;
}

void AccountingReportCassa::SelezionaRighe(KDTabDati *tabella)
{
    // The double-entry report passes true here, so the two reports do not share this choice.
    SelezionaRigheSegnate(tabella, false);
}
