#pragma once

#include "system/textdef.h"

// Messages of the companion table applications.
// Context "FlexMsg"; an id without a row gives an empty item.
class FlexMsg : public TextDef
{
public:
    enum Id : int {
        ERR_CAMPONONTROVATO = 0,
        STAMPAE_NOVALINIZIOLABEL = 4,
        STAMPAE_CAMPILABELVUOTO = 5,
    };

    explicit FlexMsg(int id, int number = -1);

    static FlexMsg GetTesto(int id) { return FlexMsg(id); }
};
