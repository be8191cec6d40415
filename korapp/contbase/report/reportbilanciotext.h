#pragma once

#include "system/textdef.h"

// Dialog captions and default section, total and result texts of the
// enhanced balance sheet, with and without groups. Context
// "ReportBilancioText"; an id without a row gives an item with only its
// context and number.
class ReportBilancioText : public TextDef
{
public:
    enum Id : int {
        REP_DIALOG_CAPTION = 0,
        REP_DIALOG_CAPTION2 = 1,
        REP_NCD_TXT_ATTIVI = 2,
        REP_NCD_TXT_TOTATTIVI = 3,
        REP_NCD_TXT_PASSIVI = 4,
        REP_NCD_TXT_TOTPASSIVI = 5,
        REP_NCD_TXT_COSTI = 6,
        REP_NCD_TXT_TOTCOSTI = 7,
        REP_NCD_TXT_RICAVI = 8,
        REP_NCD_TXT_TOTRICAVI = 9,
        REP_NCD_TXT_UTILE = 10,
        REP_NCD_TXT_PERDITA = 11,
        REP_NCD_TXT_UTILEPERDITA = 12,
        REP_NCD_TXT_IMPORTOZERO = 13,
        REP_NCD_TXT_BUDGET = 14,
        REP_NCD_TXT_BILANCIO = 15,
        REP_NCD_TXT_CONTO_ECONOMICO = 16,
        REP_NCD_TXT_ALLEGATI = 17,
        REP_NCD_TXT_CLIENTI = 18,
        REP_NCD_TXT_FORNITORI = 19,
        REP_NCD_TXT_FUORIBILANCIO = 20,
        REP_NCD_TXT_FUORIBILANCIO_ATTIVI = 21,
        REP_NCD_TXT_FUORIBILANCIO_ATTIVI_TOT = 22,
        REP_NCD_TXT_FUORIBILANCIO_PASSIVI = 23,
        REP_NCD_TXT_FUORIBILANCIO_PASSIVI_TOT = 24,
    };

    explicit ReportBilancioText(int id, int number = -1);
    static ReportBilancioText GetTesto(int id, int number = -1)
    {
        return ReportBilancioText(id, number);
    }
};
