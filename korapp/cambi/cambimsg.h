#pragma once

#include "system/textdef.h"

// Messages of the exchange-rate history.
// Context "CambiMsg"; an id without a row gives an empty item.
class CambiMsg : public TextDef
{
public:
    enum Id : int {
        DIVISANONTROVINSTORICO = 0,
        CAMBIOCONDATA = 1,
        MANCA_FILECAMBI = 2,
        CAMBINONCOMPATIBILI = 3,
        MOLTNONCOMPATIBILE = 4,
        errCambioAperturaNonTrovato = 5,
        wrnCambioDoppio = 6,
        errCambioStoricoConMoltDiverso = 7,
    };

    explicit CambiMsg(int id, int number = -1);
};
