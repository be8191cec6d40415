#pragma once

#include "system/textdef.h"

// Texts of the exchange-rate history: names of rate series.
// Context "CambiText"; an id without a row gives an empty item.
class CambiText : public TextDef
{
public:
    enum Id : int {
        NUOVASERIE = 0,
        ULTIMICAMBI = 1,
        CAMBIODATABELLA = 2,
        CAMBIODATABELLAALLADATA = 3,
    };

    explicit CambiText(int id, int number = -1);
};
