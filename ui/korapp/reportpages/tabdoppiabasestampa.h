#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ReportBilancioOpzioni;

namespace Ui {
class TabDoppiabaseStampa;
}

// The "Base" page of the enhanced balance sheet: page header, cover page,
// date and page numbers, the column headers of the current and previous
// year, the parts printed and what the printout includes. The record keeps
// a set of header texts for the whole period and one for a specified
// period; the page shows the set of the record's period and fills the
// period set from the period whenever the period changes.
class TabDoppiabaseStampa : public TabWidgetBase
{
    Q_OBJECT

public:
    // parametri belongs to the caller and outlives the page; multiDivisa
    // shows "Foreign currency".
    TabDoppiabaseStampa(ReportBilancioOpzioni *parametri, bool multiDivisa, QWidget *parent);
    ~TabDoppiabaseStampa() override;

public slots:
    // Also the refresh after a change of period or attachments: what the
    // user typed is read back first, into the set it was typed for.
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // Fills the period texts when the record's period differs from the one
    // seen last.
    void AggiornaDatiPeriodo();

private:
    // The controls into the record, the header texts into the period set
    // when periodoMostrato.
    void LeggiControlli(bool periodoMostrato);

    std::unique_ptr<Ui::TabDoppiabaseStampa> ui;
    ReportBilancioOpzioni *parametri;
    bool multiDivisa;
    DatiSelezionaPeriodo periodoVisto;
    // Whether the controls have been filled, and with which header set.
    bool riempito = false;
    bool periodoMostrato = false;
};
