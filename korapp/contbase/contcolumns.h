#pragma once

#include "base/table/columndef.h"

#include <QVector>

class TipoColonna;

// Columns that recur in several accounting tables (group, account, item,
// quantity and stock columns), in the translation context "ContColumns". An
// entry's data-field number is its kind; the table builder puts its own
// data-field number in place before the column is made.
class ContColumns : public ColumnDef
{
public:
    enum Id : int {
        CD_GENERAL_GRUPPO = 1500,
        CD_GENERAL_CONTO = 1501,
        CD_GENERAL_COD_IVA = 1502,
        CD_GENERAL_DESCRIPTION = 1503,
        CD_GENERAL_RAGR_GR0 = 1504,
        CD_GENERAL_DISABLE = 1505,
        CD_GENERAL_SIGLA_DIVISA = 1506,
        CD_GENERAL_ITEM_ID = 1507,
        CD_GENERAL_ITEM_UNITREF = 1508,
        CD_GENERAL_QUANTITY_BEGIN = 1509,
        CD_GENERAL_PRICE_BEGIN = 1510,
        CD_GENERAL_VALUE_BEGIN = 1511,
        CD_GENERAL_EXCHANGE_BEGIN = 1512,
        CD_GENERAL_VALUE_BEGIN_CURRENCY = 1513,
        CD_GENERAL_QUANTITY_CURRENT = 1514,
        CD_GENERAL_PRICE_CURRENT = 1515,
        CD_GENERAL_VALUE_CURRENT = 1516,
        CD_GENERAL_EXCHANGE_CURRENT = 1517,
        CD_GENERAL_VALUE_CURRENT_CURRENCY = 1518,
        CD_GENERAL_ITEM_COST = 1519,
        CD_GENERAL_ITEM_SELLINPRICE = 1520,
        CD_GENERAL_INVOICE_PRINTED = 1521,
        CD_GENERAL_DATA_EXPECTED = 1522,
        CD_GENERAL_ITEM_QUANTITY = 1523,
        CD_GENERAL_ITEM_UNITPRICE = 1524,
    };

    // A kind outside the catalogue leaves the data-field number at -1. The
    // key is also the translator's disambiguation comment.
    explicit ContColumns(int tipo, int number = -1);

    // The column of the kind under the table's data-field number, with the
    // entry's width and no extra flags.
    static TipoColonna GetTipoColonna(int ncd, int tipo, const ParametriColonne &parametri);

    // The kinds of the catalogue in ascending order.
    static QVector<int> ElencoId();
};
