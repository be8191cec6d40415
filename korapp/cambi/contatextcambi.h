#pragma once

#include "system/textdef.h"

// The accounting texts of the exchange-rate table: its name, the history
// view, the column headers and the euro's code. The accounting text table
// hands out these entries for the same ids, so they keep its context
// "ContaText" and its keys; any other id gives an empty item.
class ContaTextCambi : public TextDef
{
public:
    enum Id : int {
        CAMBI_NOMETAB = 251,
        CAMBI_NOMEVISTA_STORICO = 252,
        CD_CAMBI_ID_SIGLA_DIVISA = 253,
        CD_CAMBI_DES = 254,
        CD_CAMBI_ARROT = 255,
        CD_CAMBI_MOLT = 256,
        CD_CAMBI_FISSO = 257,
        CD_CAMBI_CAMBIO = 258,
        CD_CAMBI_DECIMALI = 259,
        CD_CAMBI_APER = 260,
        CD_CAMBI_MIN = 261,
        CD_CAMBI_MAX = 262,
        CD_CAMBI_DIVISARIF = 263,
        CD_CAMBI_DATA = 264,
        CD_CAMBI_NAZIONE = 265,
        EURO_SIGLA = 266,
    };

    explicit ContaTextCambi(int id, int number = -1);
};
