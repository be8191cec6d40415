/*
 * Builds a tabbed dialog whose report, period and subdivision pages all work on one parameter
 * record owned by the caller. When the subdivision changes, the view settings kept in that same
 * record are initialised again.
 */
#include "ui/korapp/reportdialogs/dlgcontcassaprospetto.h"

#include "korapp/contbase/report/prospettoparam.h"
#include "ui/korapp/reportdialogs/tabcontcassaprospetto.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"

DlgContCassaProspetto::DlgContCassaProspetto(ContBase *conta,
                                             ProspettoParam *parametri,
                                             QWidget *parent)
    : DlgTabBase(parent)
    , parametri(parametri)
{
    const DatiSelezionaPeriodo periodoDocumento =
        DatiSelezionaPeriodo::CreaDaDocumento(conta, false);
    paginaReport = new TabContCassaProspetto(conta, parametri, this);
    AggiungiTab(paginaReport);
    // This page gets the address of periodo inside paramContiPeriodo and the subdivision page gets
    // the whole of paramContiPeriodo, so both see the same period without passing it between them.
    paginaPeriodo =
        new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo, periodoDocumento, this);
    AggiungiTab(paginaPeriodo);
    paginaSuddivisione =
        new TabSelezionaSuddivisionePeriodo(conta, &parametri->paramContiPeriodo, this);
    connect(paginaSuddivisione,
            &TabSelezionaSuddivisionePeriodo::suddivisioneChanged,
            this,
            &DlgContCassaProspetto::ResetViewsToDefault);
    paginaSuddivisione->CreaListaTipiIntestazioneSegmentoBase();
    AggiungiTab(paginaSuddivisione);
}

void DlgContCassaProspetto::ResetViewsToDefault()
{
    // Acts on the caller's record itself; the dialog holds no copy.
    parametri->parametriViste.Inizializza();
}
