/*
 * Builds a column-choice page by handing TabStampaColonneBase a fixed table that pairs check box
 * names with column numbers, together with the sections Bilancio and Note. There is no logic of
 * its own here, so whatever the page does with the boxes comes from the base class. The size is
 * set in the constructor body, after the base constructor has run, so it replaces any size given
 * there.
 */
#include "ui/korapp/reportdialogs/tabcontbasestampacolonneconti.h"

TabContBaseStampaColonneConti::TabContBaseStampaColonneConti(
    ContBase *conta, ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabStampaColonneBase(conta,
                           parametri,
                           "TabContCassaStampaColonneConti",
                           Bilancio | Note,
                           {
                               {"bsAccountNumberCheckBox", 1},
                               {"bsCurrentCheckBox", 2},
                               {"bsPercCheckBox", 3},
                               {"bsOpeningCheckBox", 5},
                               {"bsPrevCheckBox", 6},
                               {"bsPrevChangeCheckBox", 7},
                               {"bsPrevPercCheckBox", 8},
                               {"bsPrevYearCheckBox", 9},
                               {"bsPrevYearChangeCheckBox", 10},
                               {"bsPrevYearPercCheckBox", 11},
                               {"bsBudgetCheckBox", 12},
                               {"bsBudgetChangeCheckBox", 13},
                               {"bsBudgetPercCheckBox", 14},
                               {"notesDescriptionCheckBox", 25},
                           },
                           parent)
{
    resize(337, 410);
}
