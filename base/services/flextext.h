/*
 * Gives names to the numbers of the table texts; the class adds no data of its own, and its
 * constructor fills the TextDef part from the row with the given id.
 */
#pragma once

#include "system/textdef.h"

// Texts of the companion table applications.
// Context "FlexText"; an id without a row gives an empty item.
class FlexText : public TextDef
{
public:
    // Each value equals the first column of its row in the table of the .cpp file. The numbers are
    // written out, so inserting a name in the middle does not shift the others.
    enum Id : int {
        APP_NOME = 0,
        TAB_CONTACTS = 1,
        TAB_CONTACTS_ARCHIVED = 2,
        TAB_CONTACTS_GROUPS = 3,
        TAB_PROJECTS = 4,
        TAB_PRODUCTS = 5,
        TAB_TRANSACTIONS = 6,
        TAB_JOURNAL = 7,
        TAB_LOANS = 8,
        TAB_DIARY = 9,
        TAB_INVOICES = 10,
        TAB_INVOICES_TEMPLATES = 11,
        TAB_MEMBERS = 12,
        TAB_ITEMS = 13,
        NOME_VISTA_ACCOUNTING = 14,
        NOME_VISTA_ADDRESS = 15,
        NOME_VISTA_ADDRESS2 = 16,
        NOME_VISTA_ADDRESS3 = 17,
        NOME_VISTA_DETAILS = 18,
        NOME_VISTA_COMMUNICATION = 19,
        NOME_VISTA_CONTACT = 20,
        NOME_VISTA_GROUPS = 21,
        NOME_VISTA_MEMBERSHIP = 22,
        NOME_VISTA_NOME = 23,
        NOME_VISTA_PHONES = 24,
        NOME_VISTA_OPERABASE = 25,
        NOME_VISTA_OPERACOMPLETE = 26,
        NOME_VISTA_OTHER = 27,
        NOME_VISTA_ORGANISATION = 28,
        NOME_VISTA_QUANTITY = 29,
        NOME_VISTA_WAREHOUSE = 30,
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
        DOCUMENTFILE_USERSCHECKS = 42,
    };

    // Takes a plain int, so an id that is not in the enum compiles too.
    explicit FlexText(int id, int number = -1);

    // Same result as the constructor, returned by value.
    static FlexText GetTesto(int id, int number = -1) { return FlexText(id, number); }
};
