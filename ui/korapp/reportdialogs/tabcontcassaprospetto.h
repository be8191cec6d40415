#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ContBase;
class ProspettoParam;

namespace Ui {
class TabContCassaProspetto;
}

// The "Report" page of the cash-book accounting report: the table shown
// (accounts or categories) and four inclusion options. The table choice and
// "Exclude accounts" reach the record at the click.
class TabContCassaProspetto : public TabWidgetBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the page.
    TabContCassaProspetto(ContBase *conta, ProspettoParam *parametri, QWidget *parent = nullptr);
    ~TabContCassaProspetto() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaControlliAttivi();
    void CmButtonReportConti();
    void CmButtonReportCat();
    void CmButtonSoloTotali();

private:
    std::unique_ptr<Ui::TabContCassaProspetto> ui;
    ContBase *conta;
    ProspettoParam *parametri;
};
