#pragma once

#include "system/textdef.h"

// Texts of the companion table applications.
// Context "FlexText"; an id without a row gives an empty item.
class FlexText : public TextDef
{
public:
    enum Id : int {
        APP_NOME = 0,
        TAB_CONTACTS = 1,
        TAB_CONTACTS_GROUPS = 3,
        TAB_TRANSACTIONS = 6,
        TAB_JOURNAL = 7,
        TAB_LOANS = 8,
        TAB_DIARY = 9,
        TAB_ITEMS = 13,
        NOME_VISTA_ADDRESS = 15,
        NOME_VISTA_ADDRESS2 = 16,
        NOME_VISTA_COMMUNICATION = 19,
        NOME_VISTA_CONTACT = 20,
        NOME_VISTA_NOME = 23,
        NOME_VISTA_OPERABASE = 25,
        NOME_VISTA_ORGANISATION = 28,
        NOME_VISTA_INSURANCE = 31,
        TEXT_INFO_ADDRESS = 32,
        TEXT_INFO_COMMUNICATION = 33,
        TEXT_INFO_CONTACTS = 34,
        TEXT_INFO_NOTES = 35,
        TABLE_NAME = 36,
        MENUITEM = 37,
        F6TEXT_FIRSTLASTNAME = 38,
        F6TEXT_SPOSTATELEFONO = 39,
        F6TEXT_ISBNRIPRENDIDATI = 40,
        F6TEXT_AUTOPROGRESSIVENUMBER = 41,
    };

    explicit FlexText(int id, int number = -1);

    static FlexText GetTesto(int id) { return FlexText(id); }
};
