#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ReportBilancioPerGruppi_Parametri;

namespace Ui {
class TabDoppiabaseStampaPagina;
}

// The "Header And Footer" page of the balance by groups: four header rows,
// the period in the header, page numbers, date and cover page.
class TabDoppiabaseStampaPagina : public TabWidgetBase
{
    Q_OBJECT

public:
    // parametri belongs to the caller and outlives the page.
    TabDoppiabaseStampaPagina(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent);
    ~TabDoppiabaseStampaPagina() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // The texts do not depend on the period: nothing to do.
    void AggiornaDatiPeriodo() {}

private:
    std::unique_ptr<Ui::TabDoppiabaseStampaPagina> ui;
    ReportBilancioPerGruppi_Parametri *parametri;
};
