#pragma once

#include "system/textdef.h"

// Texts of the customers and suppliers feature: list captions, table names
// and the descriptions the open-invoice journal writes into rows.
// Context "ClientiFornitoriText"; an id without a row gives an empty item.
class ClientiFornitoriText : public TextDef
{
public:
    enum Id : int {
        CAPTION_CUSTOMERSOPENINVOICES = 0,
        CAPTION_CUSTOMERSOPENINVOICESBYDATE = 1,
        CAPTION_CUSTOMERSBALANCEDETAIL = 2,
        CAPTION_SUPPLIERSOPENINVOICES = 3,
        CAPTION_SUPPLIERSOPENINVOICESBYDATE = 4,
        CAPTION_SUPPLIERSBALANCEDETAIL = 5,
        CAPTION_TABFATTURE = 6,
        CAPTION_TABCOUNTERPARTY = 7,
        TXT_AUTOMATICSETTLEMENT = 8,
        TXT_CARRYFORWARD = 9,
        TXT_DESCRIPTIONPREFIXFORPAYMENT = 10,
        TXT_OPENINGAMOUNT = 11,
        TXT_OPENINGAMOUNTCANCELLATION = 12,
        TXT_OVERALLTOTAL = 13,
    };

    explicit ClientiFornitoriText(int id, int number = -1);
};
