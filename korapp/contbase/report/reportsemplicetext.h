#pragma once

#include "system/textdef.h"

// Fixed labels of the income and expense report and of the cash-book group
// report. Context "ReportSempliceText"; an id without a row gives an empty item.
class ReportSempliceText : public TextDef
{
public:
    enum Id : int {
        REP_NCD_TXT_CAT_TIT = 0,
        REP_NCD_TXT_CAT_TIT_IMPORTO1 = 1,
        REP_NCD_TXT_CAT_TIT_IMPORTO2 = 2,
        REP_NCD_TXT_CAT_TOT = 3,
        REP_NCD_TXT_CAT_UTILE = 4,
        REP_NCD_TXT_CAT_PERDITA = 5,
        REP_NCD_TXT_PERC_TIT = 6,
        REP_NCD_TXT_CONTI_TIT = 7,
        REP_NCD_TXT_CONTI_TOT = 8,
        REP_NCD_TXT_CONTI_UTILE = 9,
        REP_NCD_TXT_CONTI_PERDITA = 10,
        REP_NCD_TXT_DIFFERENZA = 11,
        REP_NCD_TXT_BUDGET = 12,
        REP_NCD_TXT_IMPORTOZERO = 13,
    };

    explicit ReportSempliceText(int id, int number = -1);
};
