/*
 * Assembles the VAT report dialog from an options page and a period page. Both receive pointers
 * into the caller's parameter record, which is dereferenced here and so must not be null.
 */
#include "ui/korapp/reportpages/dlgriassuntoiva.h"

#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "ui/korapp/reportpages/tabopzioniiva.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

DlgRiassuntoIva::DlgRiassuntoIva(ContBase *conta,
                                 RiassuntoIva_Parametri *parametri,
                                 QWidget *parent)
    : DlgTabBase(parent)
{
    setWindowTitle(TitoloDialog());
    paginaOpzioni = new TabOpzioniIva(conta, parametri, this);
    AggiungiTab(paginaOpzioni);
    paginaPeriodo = new TabSelezionaPeriodo(
        &parametri->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta, false), this);
    AggiungiTab(paginaPeriodo);
}

QString DlgRiassuntoIva::TitoloDialog()
{
    return tr("VAT/Sales tax report");
}
