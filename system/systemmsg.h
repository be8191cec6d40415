#pragma once

#include "system/textdef.h"

// System errors.
// Context "SystemMsg"; an id without a row gives an empty item.
class SystemMsg : public TextDef
{
public:
    enum Id : int {
        ERR_FILENONTROVATO = 0,
    };

    explicit SystemMsg(int id, int number = -1);
};
