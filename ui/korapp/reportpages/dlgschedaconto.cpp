/*
 * Collects the choices for account cards on pages that work on one caller-owned record, and closes
 * with OK only once the account page reports a selection.
 */
#include "ui/korapp/reportpages/dlgschedaconto.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "ui/korapp/reportpages/tabschedacontobase.h"
#include "ui/korapp/reportpages/tabschedacontoopzioni.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

DlgSchedaConto::DlgSchedaConto(ContBase *conta,
                               SchedaConto_Parametri *parametri,
                               bool senzaOpzioni,
                               QWidget *parent)
    : DlgTabBase(parent)
    , conta(conta)
    , parametri(parametri)
{
    // The virtual call resolves to this class during construction and reads conta, which the
    // initialiser list has already set.
    setWindowTitle(TitoloDialog());
    paginaConti = new TabSchedaContoBase(conta, parametri, this);
    AggiungiTab(paginaConti);
    paginaPeriodo = new TabSelezionaPeriodo(
        &parametri->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta, true), this);
    AggiungiTab(paginaPeriodo);
    if (!senzaOpzioni) {
        paginaOpzioni = new TabSchedaContoOpzioni(conta, parametri, this);
        AggiungiTab(paginaOpzioni);
    }
}

QString DlgSchedaConto::TitoloDialog()
{
    // A null conta gets the plain title.
    return conta && conta->IsContCassa() ? tr("Account/Category cards") : tr("Account cards");
}

void DlgSchedaConto::accept()
{
    // An empty selection is refused also with text in the search field: it
    // would give an empty card report.
    ListaContCampo scelti;
    // The page is asked for its selection directly, since the base accept() below has not run yet;
    // returning before it keeps the dialog open.
    paginaConti->GetListaContiSelezionati(scelti);
    if (scelti.IsEmpty()) {
        ToolMgr::GetDialoghi()->information(
            tr("No account selected.\nSelect at least one account."));
        return;
    }
    DlgTabBase::accept();
}
