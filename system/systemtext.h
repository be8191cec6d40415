#pragma once

#include "system/textdef.h"

// The program's names and captions.
// Context "SystemText"; an id without a row gives an empty item.
class SystemText : public TextDef
{
public:
    enum Id : int {
        NAME_APP = 0,
        CAPTION_APP = 1,
        CAPTION_APP_STAMPA = 2,
        NAME_APP_EXPERIMENTAL = 3,
        CAPTION_APP_EXPERIMENTAL = 4,
        CAPTION_APP_EXPERIMENTAL_STAMPA = 5,
    };

    explicit SystemText(int id, int number = -1);
};
