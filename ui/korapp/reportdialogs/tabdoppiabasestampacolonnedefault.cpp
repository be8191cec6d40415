/*
 * Builds the column-choice page with all three sections, Bilancio, ContoEconomico and Note, by
 * passing TabStampaColonneBase a table of check box names and column numbers. The only behaviour
 * added is LeggiDatiDialog, which stores the choice of the currency combo box in the style
 * parameters.
 */
#include "ui/korapp/reportdialogs/tabdoppiabasestampacolonnedefault.h"

#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"

#include <QComboBox>

// The table uses each number from 1 to 28 once. The numbers do not follow the sections: the
// balance sheet budget columns have 26 to 28, after the notes column 25, so a new entry needs a
// number not yet taken and not one next to its neighbours.
TabDoppiabaseStampaColonneDefault::TabDoppiabaseStampaColonneDefault(
    ContBase *conta, ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabStampaColonneBase(conta,
                           parametri,
                           "TabDoppiabaseStampaColonneDefault",
                           Bilancio | ContoEconomico | Note,
                           {
                               {"bsAccountNumberCheckBox", 1},
                               {"bsCurrentCheckBox", 2},
                               {"bsPercCheckBox", 3},
                               {"bsForeignCurCheckBox", 4},
                               {"bsOpeningCheckBox", 5},
                               {"bsPrevCheckBox", 6},
                               {"bsPrevChangeCheckBox", 7},
                               {"bsPrevPercCheckBox", 8},
                               {"bsPrevYearCheckBox", 9},
                               {"bsPrevYearChangeCheckBox", 10},
                               {"bsPrevYearPercCheckBox", 11},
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
                               {"bsBudgetCheckBox", 26},
                               {"bsBudgetChangeCheckBox", 27},
                               {"bsBudgetPercCheckBox", 28},
                           },
                           parent)
{
    resize(461, 550);
}

bool TabDoppiabaseStampaColonneDefault::LeggiDatiDialog()
{
    // Only the second entry, index 1, sets the flag; index 0 and an empty selection, index -1,
    // both clear it. The base version is not called, so nothing else is stored here.
    Parametri()->parametriStile.visualizzaImportiDivisaBase = ComboValuta()->currentIndex() == 1;
    return true;
}
