/*
 * Builds the column-choice page for profit and loss by passing TabStampaColonneBase the sections
 * ContoEconomico and Note and a table of check box names with their column numbers, 12 to 25
 * without a gap. The names must match those the base class looks for, since they are plain strings
 * that the compiler cannot check. Nothing is overridden, and the constructor body just sets the
 * starting size.
 */
#include "ui/korapp/reportdialogs/tabcontcassastampacolonnecategorie.h"

TabContCassaStampaColonneCategorie::TabContCassaStampaColonneCategorie(
    ContBase *conta, ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabStampaColonneBase(conta,
                           parametri,
                           "TabContCassaStampaColonneCategorie",
                           ContoEconomico | Note,
                           {
                               {"plAccountNumberCheckBox", 12},
                               {"plCurrentCheckBox", 13},
                               {"plPercCheckBox", 14},
                               {"plPrevCheckBox", 15},
                               {"plPrevChangeCheckBox", 16},
                               {"plPrevPercCheckBox", 17},
                               {"plPrevYearCheckBox", 18},
                               {"plPrevYearChangeCheckBox", 19},
                               {"plPrevYearPercCheckBox", 20},
                               {"plYtdCheckBox", 21},
                               {"plBudgetCheckBox", 22},
                               {"plBudgetChangeCheckBox", 23},
                               {"plBudgetPercCheckBox", 24},
                               {"notesDescriptionCheckBox", 25},
                           },
                           parent)
{
    resize(406, 530);
}
