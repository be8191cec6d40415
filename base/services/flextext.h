#pragma once

#include "system/textdef.h"

// Texts of the companion table applications.
// Context "FlexText"; an id without a row gives an empty item.
class FlexText : public TextDef
{
public:
    enum Id : int {
        APP_NOME = 0,
        TABLE_NAME = 1,
    };

    explicit FlexText(int id, int number = -1);

    static FlexText GetTesto(int id) { return FlexText(id); }
};
