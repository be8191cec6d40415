#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/dlgtabbase.h"

class TabSelezionaPeriodo;

// Only a period, under the caller's title: the period page on copies of the
// caller's period and limits. The caller reads GetPeriodo after acceptance;
// its own records are never written.
class DlgSoloPeriodo : public DlgTabBase
{
    Q_OBJECT

public:
    DlgSoloPeriodo(const DatiSelezionaPeriodo &periodo,
                   const DatiSelezionaPeriodo &limiti,
                   const QString &titolo,
                   QWidget *parent = nullptr);

    QString TitoloDialog() override { return titolo; }
    DatiSelezionaPeriodo GetPeriodo() const { return periodo; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }

private:
    DatiSelezionaPeriodo periodo;
    DatiSelezionaPeriodo limiti;
    QString titolo;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
};
