#include "ui/korapp/reportivaitalia/dlgivaitaliaclientifornitori.h"

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "ui/korapp/reportivaitalia/tabivaitaliaopzioniclientifornitori.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

namespace {

// Options page, period over the document's period, margins.
void AggiungiPagine(DlgTabBase *dialogo,
                    QWidget *opzioni,
                    ContDoppia *conta,
                    ReportIvaItalia_Parametri *parametri)
{
    dialogo->AggiungiTab(opzioni);
    const DatiSelezionaPeriodo documento = DatiSelezionaPeriodo::CreaDaDocumento(conta);
    dialogo->AggiungiTab(new TabSelezionaPeriodo(&parametri->periodo, documento, dialogo));
    dialogo->AggiungiTab(new TabMargini(&parametri->ccMargini, dialogo));
}

} // namespace

DlgIvaItaliaClientiFornitori::DlgIvaItaliaClientiFornitori(ContDoppia *conta,
                                                           ReportIvaItalia_Parametri *parametri,
                                                           QWidget *parent)
    : DlgTabBase(parent)
    , parametri(parametri)
{
    setWindowTitle(TitoloDialog());
    AggiungiPagine(
        this, new TabIvaItaliaOpzioniClientiFornitori(parametri, this), conta, parametri);
}

QString DlgIvaItaliaClientiFornitori::TitoloDialog()
{
    return QStringLiteral("Stampa totali clienti/fornitori");
}

DlgIvaItaliaClientiFornitoriDettaglio::DlgIvaItaliaClientiFornitoriDettaglio(
    ContDoppia *conta, ReportIvaItalia_Parametri *parametri, QWidget *parent)
    : DlgTabBase(parent)
    , parametri(parametri)
{
    setWindowTitle(TitoloDialog());
    AggiungiPagine(
        this, new TabIvaItaliaOpzioniClientiFornitoriDettaglio(parametri, this), conta, parametri);
}

QString DlgIvaItaliaClientiFornitoriDettaglio::TitoloDialog()
{
    return QStringLiteral("Stampa riepilogo aliquote IVA clienti/fornitori");
}
