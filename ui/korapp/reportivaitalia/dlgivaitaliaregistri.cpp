#include "ui/korapp/reportivaitalia/dlgivaitaliaregistri.h"

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "ui/korapp/reportivaitalia/tabivaitaliaopzioniregistri.h"
#include "ui/korapp/reportivaitalia/tabivaitaliatestiregistri.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

DlgIvaItaliaRegistri::DlgIvaItaliaRegistri(ContDoppia *conta,
                                           ReportIvaItalia_Parametri *parametri,
                                           QWidget *parent)
    : DlgTabBase(parent)
    , parametri(parametri)
{
    setWindowTitle(TitoloDialog());
    AggiungiTab(new TabIvaItaliaOpzioniRegistri(parametri, this));
    AggiungiTab(new TabSelezionaPeriodo(
        &parametri->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta), this));
    AggiungiTab(new TabIvaItaliaTestiRegistri(parametri, this));
    AggiungiTab(new TabMargini(&parametri->ccMargini, this));
}

QString DlgIvaItaliaRegistri::TitoloDialog()
{
    return QStringLiteral("Stampa registri iva");
}
