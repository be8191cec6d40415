#pragma once

#include "ui/korapp/reportdialogs/tabstampacolonnebase.h"

// The "Columns" page under "Accounts" of the enhanced statement with groups:
// balance sheet and notes, sharing the record's column list with the
// categories page.
class TabContBaseStampaColonneConti : public TabStampaColonneBase
{
    Q_OBJECT

public:
    TabContBaseStampaColonneConti(ContBase *conta,
                                  ReportBilancioPerGruppi_Parametri *parametri,
                                  QWidget *parent = nullptr);
};
