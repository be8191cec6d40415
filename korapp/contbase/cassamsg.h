#pragma once

#include "system/textdef.h"

// Messages of income and expense accounting and the cash book.
// Context "CassaMsg"; an id without a row gives an empty item.
class CassaMsg : public TextDef
{
public:
    enum Id : int {
        REP_MESS_ERR_DIFFUTILE = 0,
        REP_MESS_WARNING_CONTOSENZAGR = 1,
        REP_MESS_WARNING_CATEGORIASENZAGR = 2,
        REP_MESS_WARNING_GRUPPOSENZAGR = 3,
        DIFFREGISTRSUCONTO = 4,
        errSaldoOperazioneCassaNonZero = 5,
        errContoNonTrovato = 6,
        errRipartizioneContoNonTrovata = 7,
        errCategoriaNonTrovata = 8,
        errRipartizioneCategoriaNonTrovata = 9,
    };

    explicit CassaMsg(int id, int number = -1);
};
