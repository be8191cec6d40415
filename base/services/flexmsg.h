#pragma once

#include "system/textdef.h"

// Messages of the companion table applications.
// Context "FlexMsg"; an id without a row gives an empty item.
class FlexMsg : public TextDef
{
public:
    enum Id : int {
        ERR_CAMPONONTROVATO = 0,
        ERR_ISBN_NONTROVATO = 1,
        ERR_ISBN_NONVALIDO = 2,
        ERR_HTTP_CONNECTION_ERROR = 3,
        STAMPAE_NOVALINIZIOLABEL = 4,
        STAMPAE_CAMPILABELVUOTO = 5,
        WRN_ITEM_PRESTITOPRECEDENTE = 6,
        ERR_DUPLICATEVALUE = 7,
        ERR_VALUENONINLIST = 8,
        ERR_VALUEREQUIRED = 9,
        ERR_BOOKS_NOT_CONFIGURED = 10,
    };

    explicit FlexMsg(int id, int number = -1);

    static FlexMsg GetTesto(int id, int number = -1) { return FlexMsg(id, number); }
};
