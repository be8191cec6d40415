#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ReportBilancioPerGruppi_Parametri;

namespace Ui {
class TabDoppiabaseStampaDevelopers;
}

// Developer switches of the balance by groups: the working tables shown in
// the report, rows kept despite their exclusions, error messages printed.
class TabDoppiabaseStampaDevelopers : public TabWidgetBase
{
    Q_OBJECT

public:
    // parametri belongs to the caller and outlives the page.
    TabDoppiabaseStampaDevelopers(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent);
    ~TabDoppiabaseStampaDevelopers() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    std::unique_ptr<Ui::TabDoppiabaseStampaDevelopers> ui;
    ReportBilancioPerGruppi_Parametri *parametri;
};
