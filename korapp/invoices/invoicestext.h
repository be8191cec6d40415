#pragma once

#include "system/textdef.h"

// Texts of the invoices application. Context "InvoicesText"; an id without a
// row gives an empty item. Only the message of a stored invoice that does not
// read is an error.
class InvoicesText : public TextDef
{
public:
    enum Id : int {
        APP_NOME = 0,
        CONTACT_COLUMN_PREFIX = 1,
        PRODUCT_COLUMN_PREFIX = 2,
        MENUITEM = 3,
        UNDO_AGGIUNGIFATTURA = 4,
        UNDO_MODIFICAFATTURA = 5,
        ERR_FATTURA_NONVALIDA = 6,
    };

    explicit InvoicesText(int id, int number = -1);

    static InvoicesText GetTesto(int id, int number = -1) { return InvoicesText(id, number); }
};
