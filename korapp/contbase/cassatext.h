#pragma once

#include "system/textdef.h"

// Texts of income and expense accounting and the cash book: the cash account row of a new document
// and the table columns.
// Context "CassaText"; an id without a row gives an empty item.
class CassaText : public TextDef
{
public:
    enum Id : int {
        CONTI_CONTOCASSA = 0,
        CD_CONTI_CAT = 1,
        CD_CONTI_ID_CONTO_DOPPIA = 2,
        CD_CONTI_IMP_ENTRATE = 3,
        CD_CONTI_IMP_USCITE = 4,
        CD_CONTI_IMP_PERIODO_ENTRATE = 5,
        CD_CONTI_IMP_PERIODO_USCITE = 6,
        CD_CONTI_IMP_ENTRATE_DIVISA2 = 7,
        CD_CONTI_IMP_USCITE_DIVISA2 = 8,
        CD_MOV_CAT = 9,
        CD_MOV_CAT_DES = 10,
        CD_MOV_CONTO = 11,
        CD_MOV_CONTO_DES = 12,
        CD_MOV_IMP_ENTRATE = 13,
        CD_MOV_IMP_USCITE = 14,
        CD_MOV_IMP_SALDO = 15,
        CD_MOV_CONTO_SELECTED = 16,
        CD_MOV_IMP_CONTO_DIVISA2 = 17,
        CD_MOV_IMP_SALDO_DIVISA2 = 18,
        CD_MOV_EXTRA_IMPORTO_CONTO = 19,
        CD_MOV_EXTRA_IMPORTO_CAT = 20,
    };

    explicit CassaText(int id, int number = -1);
};
