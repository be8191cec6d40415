/*
 * Shows a single period page that edits the dialog's own copy of the period.
 */
#include "ui/korapp/reportdialogs/dlgsoloperiodo.h"

#include "ui/korapp/reportpages/tabselezionaperiodo.h"

DlgSoloPeriodo::DlgSoloPeriodo(const DatiSelezionaPeriodo &periodo,
                               const DatiSelezionaPeriodo &limiti,
                               const QString &titolo,
                               QWidget *parent)
    : DlgTabBase(parent)
    , periodo(periodo)
    , limiti(limiti)
    , titolo(titolo)
{
    setWindowTitle(titolo);
    // Without this-> the names would mean the constructor's parameters, which are the caller's
    // objects.
    paginaPeriodo = new TabSelezionaPeriodo(&this->periodo, this->limiti, this);
    AggiungiTab(paginaPeriodo);
}
