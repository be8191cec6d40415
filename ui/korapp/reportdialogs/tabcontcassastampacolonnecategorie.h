#pragma once

#include "ui/korapp/reportdialogs/tabstampacolonnebase.h"

// The "Columns" page under "Categories" of the enhanced statement with
// groups: profit and loss and notes, sharing the record's column list with
// the accounts page.
class TabContCassaStampaColonneCategorie : public TabStampaColonneBase
{
    Q_OBJECT

public:
    TabContCassaStampaColonneCategorie(ContBase *conta,
                                       ReportBilancioPerGruppi_Parametri *parametri,
                                       QWidget *parent = nullptr);
};
