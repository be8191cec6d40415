#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class PeriodoAdvancedSelector;

namespace Ui {
class TabSelezionaPeriodo;
}

// The "Period" page: the whole period ("All") or a start and an end date,
// typed or picked as a month, quarter, semester or year. Every change is
// written into the record at once and announced by periodoChanged().
class TabSelezionaPeriodo : public TabWidgetBase
{
    Q_OBJECT

public:
    // periodo belongs to the caller and outlives the page; limiti gives the
    // default dates, the years offered and the "All" caption.
    TabSelezionaPeriodo(DatiSelezionaPeriodo *periodo,
                        const DatiSelezionaPeriodo &limiti,
                        QWidget *parent);
    ~TabSelezionaPeriodo() override;

    // Checks "All" or "Period selected" and enables the date widgets to match.
    void ImpostaTutto(bool periodAll);
    PeriodoAdvancedSelector *Selettore() const { return selettore; }
    // A chosen period whose date field holds something other than a date is refused.
    bool ValuesValid() override;
    ListaErroriTab ValuesErrors() override;

signals:
    void periodoChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void SelectedPeriodoChanged();
    void PeriodAllChanged(bool periodAll);

private:
    // The typed text that is not a date while from/to is chosen; else empty.
    QString TestoNonLeggibile() const;

    std::unique_ptr<Ui::TabSelezionaPeriodo> ui;
    DatiSelezionaPeriodo *datiPeriodo;
    DatiSelezionaPeriodo periodoLimiti;
    DatiSelezionaPeriodo periodoSalvato;
    PeriodoAdvancedSelector *selettore = nullptr;
};
