/*
 * Declares the ids of the fixed-asset columns and the class that turns an id into a column
 * definition. The ids double as data-field numbers with which rows store and read their cells.
 */
#pragma once

#include "base/table/columndef.h"

#include <QString>

// A forward declaration is enough for a return type; code that calls the factory needs the full
// type.
class TipoColonna;

// The columns of the fixed-asset register, ids 1500 to 1570. Texts
// "XmlName;Header;Description" are translated in the context "FAssetsColumns".
class FAssetsColumns : public ColumnDef
{
public:
    // Unscoped, so an id converts to int wherever a field number is expected.
    enum Id : int {
        CD_VALUE_BEGIN = 1500,
        // From here to 1516 the ids run in blocks of four: variation, increase, decrease, value.
        // The journal code also lists the first three of each block as plain numbers, so
        // renumbering must include it.
        CD_PURCHASE_VARIATION = 1501,
        CD_PURCHASE_INCREASE = 1502,
        CD_PURCHASE_DECREASE = 1503,
        CD_PURCHASE_VALUE = 1504,
        CD_HISTORICAL_VARIATION = 1505,
        CD_HISTORICAL_INCREASE = 1506,
        CD_HISTORICAL_DECREASE = 1507,
        CD_HISTORICAL_VALUE = 1508,
        CD_BOOK_VARIATION = 1509,
        CD_BOOK_INCREASE = 1510,
        CD_BOOK_DECREASE = 1511,
        CD_BOOK_VALUE = 1512,
        CD_FISCAL_VARIATION = 1513,
        CD_FISCAL_INCREASE = 1514,
        CD_FISCAL_DECREASE = 1515,
        CD_FISCAL_VALUE = 1516,
        CD_RESIDUAL_VALUE = 1530,
        CD_ESTIMATE_VALUE = 1531,
        CD_AMORTISATION_TYPE = 1540,
        CD_AMORTISATION_TYPE_DESCRIPTION = 1541,
        CD_AMORTISATION_MONTHFIRSYEAR = 1542,
        CD_AMORTISATION_PERC = 1543,
        CD_AMORTISATION_PERC2 = 1544,
        CD_AMORTISATION_AMOUNT = 1545,
        CD_TRANSACTION_TYPE = 1550,
        CD_TRANSACTION_TYPE_DESCRIPTION = 1551,
        CD_SERIALNUMBER = 1560,
        CD_DATE_GUARANTEE = 1561,
        CD_REFERENCE_AMOUNT = 1570,
    };

    // An id the catalogue lacks leaves the data-field number at -1.
    explicit FAssetsColumns(int id, int number = -1);

    static TipoColonna createAssetsColumn(int id,
                                          const ParametriColonne &parametri,
                                          int flagsExtra = 0,
                                          int larghezza = 0);
};
