#pragma once

#include "ui/korapp/reportdialogs/tabstampacolonnebase.h"

// The "Columns" page of the double-entry balance with groups: balance sheet
// (with the foreign-currency amounts), profit and loss, and notes.
class TabDoppiabaseStampaColonneDefault : public TabStampaColonneBase
{
    Q_OBJECT

public:
    TabDoppiabaseStampaColonneDefault(ContBase *conta,
                                      ReportBilancioPerGruppi_Parametri *parametri,
                                      QWidget *parent = nullptr);

public slots:
    // Whether the report shows every amount or only the foreign-currency ones.
    bool LeggiDatiDialog() override;
};
