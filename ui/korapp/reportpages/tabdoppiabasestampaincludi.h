#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ParametriReport;
class ReportBilancioPerGruppi_Parametri;

namespace Ui {
class TabDoppiabaseStampaIncludi;
}

// The "Rows" page of the balance by groups: which accounts, groups and empty
// rows the report includes, as options of the root report item. Each click
// writes its option at once; there is no copy to go back to.
class TabDoppiabaseStampaIncludi : public TabWidgetBase
{
    Q_OBJECT

public:
    // Both belong to the caller; opzioni may be null (the boxes then change
    // nothing).
    TabDoppiabaseStampaIncludi(ReportBilancioPerGruppi_Parametri *parametri,
                               ParametriReport *opzioni,
                               QWidget *parent);
    ~TabDoppiabaseStampaIncludi() override;

public slots:
    void AggiornaDatiDialog() override;
    // Reads nothing: every change was written at the click.
    bool LeggiDatiDialog() override;
    void EvClicked_IncludiConti(bool checked);
    void EvClicked_IncludiContiConSaldiZero(bool checked);
    void EvClicked_IncludiContiConMovimenti(bool checked);
    void EvClicked_IncludiGruppiConSaldoZero(bool checked);
    void EvClicked_IncludiRigheVuote(bool checked);

private:
    std::unique_ptr<Ui::TabDoppiabaseStampaIncludi> ui;
    ReportBilancioPerGruppi_Parametri *parametri;
    ParametriReport *opzioni;
};
