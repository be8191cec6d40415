#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <array>
#include <memory>
#include <utility>

class QCheckBox;
class ReportSempliceOpzioni;

namespace Ui {
class TabReportSemplice;
}

// The "Enhanced statement" page: page and column headers, the parts printed
// and what the printout includes. It shows the header set of the record's
// period and fills the period set from the period each time that changes.
class TabReportSemplice : public TabWidgetBase
{
    Q_OBJECT

public:
    // The record belongs to the caller and outlives the page.
    TabReportSemplice(ReportSempliceOpzioni *parametri, QWidget *parent = nullptr);
    ~TabReportSemplice() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaDatiPeriodo();

private:
    // Each check box with the flag it stands for.
    std::array<std::pair<QCheckBox *, bool *>, 12> Caselle() const;

    std::unique_ptr<Ui::TabReportSemplice> ui;
    ReportSempliceOpzioni *parametri;
    DatiSelezionaPeriodo periodoVisto; // the period the period headers were last made from
};
