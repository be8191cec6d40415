/*
 * Gives the fixed-asset register numeric ids for its texts and its messages: both classes derive
 * from TextDef and are built from an id and an optional number that defaults to -1. The two
 * enumerations overlap from 0 to 4, so an id has a meaning only together with its class.
 */
#pragma once

#include "system/textdef.h"

// Texts of the fixed-asset register; context "FAssetsText".
class FAssetsText : public TextDef
{
public:
    enum Id : int {
        AMORTISATION_TYPE_NOMETAB = 0,
        TRANSACTION_TYPE_NOMETAB = 1,
        ASSETS_VISTA_AMOUNTS = 2,
        ASSETS_VISTA_AMORTISATION = 3,
        ASSETS_VISTA_INFO = 4,
        ASSETS_AMRTTYPE_00 = 5,
        ASSETS_AMRTTYPE_01 = 6,
        ASSETS_AMRTTYPE_02 = 7,
        ASSETS_AMRTTYPE_10 = 8,
        ASSETS_AMRTTYPE_11 = 9,
        // Value 10 is skipped, so ids cannot be derived by counting the enumerators.
        ASSETS_TRANSTYPE_01 = 11,
        ASSETS_TRANSTYPE_11 = 12,
        ASSETS_TRANSTYPE_15 = 13,
        ASSETS_TRANSTYPE_21 = 14,
        ASSETS_TRANSTYPE_25 = 15,
        ASSETS_TRANSTYPE_31 = 16,
        ASSETS_TRANSTYPE_35 = 17,
        ASSETS_TRANSTYPE_36 = 18,
        ASSETS_TRANSTYPE_41 = 19,
        ASSETS_TRANSTYPE_45 = 20,
    };

    explicit FAssetsText(int id, int number = -1);
};

// Messages of the register's module; context "XbrlMsg", all error messages.
class FAssetsMsg : public TextDef
{
public:
    enum Id : int {
        ASSETS_MSG_ELEMENTNOTFOUND = 0,
        ASSETS_MSG_ELEMENTSAMEBALANCE = 1,
        ASSETS_MSG_MAPPINGMISSING = 2,
        ASSETS_MSG_LOADING = 3,
        ASSETS_MSG_LOADINGSCHEMA = 4,
    };

    explicit FAssetsMsg(int id, int number = -1);
};
