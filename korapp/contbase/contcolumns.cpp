/*
 * Keeps the catalogue of recurring columns as constant rows and makes table columns from them. The
 * constructor loads the row of a kind through the base class; GetTipoColonna builds such a
 * definition, puts the caller's data-field number in place and creates the column. ElencoId lists
 * the kinds from the same rows. The rows must stay in ascending order of id, which is checked at
 * compile time.
 */
#include "korapp/contbase/contcolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <QtGlobal>

#include <iterator>

namespace {
// Has to match the context written out in each QT_TRANSLATE_NOOP below: the texts are extracted
// under that literal, while the constructor passes on this constant.
constexpr const char *kContext = "ContColumns";

// Short names for the field types, used in the fourth value of each catalogue row.
constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int I = TipoDefCampo::IMPORTO;
constexpr int D = TipoDefCampo::DATA;

// clang-format off
constexpr ColumnDefRow kRows[] = {
    {1500, "CD_GENERAL_GRUPPO", QT_TRANSLATE_NOOP("ContColumns", "Group; Group; Group name"), T, 0x1, 100},
    {1501, "CD_GENERAL_CONTO", QT_TRANSLATE_NOOP("ContColumns", "Account;Account;Account number"), T, 0x1, 125},
    {1502, "CD_GENERAL_COD_IVA", QT_TRANSLATE_NOOP("ContColumns", "VatCode;VAT code;VAT/Sales tax code"), T, 0x1, 125},
    {1503, "CD_GENERAL_DESCRIPTION", QT_TRANSLATE_NOOP("ContColumns", "Description;Description"), T, 0x1, 600},
    {1504, "CD_GENERAL_RAGR_GR0", QT_TRANSLATE_NOOP("ContColumns", "Gr;Gr;Belongs to group"), T, 0x1, 100},
    {1505, "CD_GENERAL_DISABLE", QT_TRANSLATE_NOOP("ContColumns", "Disable;Disable;Disable account or group"), T, 0x21, 100},
    {1506, "CD_GENERAL_SIGLA_DIVISA", QT_TRANSLATE_NOOP("ContColumns", "Currency;Currency;Currency"), T, 0x1, 125},
    {1507, "CD_GENERAL_ITEM_ID", QT_TRANSLATE_NOOP("ContColumns", "ItemsId;Item;Items Id"), T, 0x40021, 150},
    {1508, "CD_GENERAL_ITEM_UNITREF", QT_TRANSLATE_NOOP("ContColumns", "ReferenceUnit;Unit;Reference unit"), T, 0x20021, 100},
    {1509, "CD_GENERAL_QUANTITY_BEGIN", QT_TRANSLATE_NOOP("ContColumns", "QuantityBegin;Begin Qt.;Begin quantity"), I, 0x1001021, 125},
    {1510, "CD_GENERAL_PRICE_BEGIN", QT_TRANSLATE_NOOP("ContColumns", "UnitPriceBegin;Price Begin;Begin unit price"), I, 0x1001021, 125},
    {1511, "CD_GENERAL_VALUE_BEGIN", QT_TRANSLATE_NOOP("ContColumns", "ValueBegin;Value.Begin;Value begin"), I, 0x1, 250},
    {1512, "CD_GENERAL_EXCHANGE_BEGIN", QT_TRANSLATE_NOOP("ContColumns", "ExchangeBegin;Exch. begin;Exchange begin"), N, 0x2001, 250},
    {1513, "CD_GENERAL_VALUE_BEGIN_CURRENCY", QT_TRANSLATE_NOOP("ContColumns", "ValueBeginCurrency;V. begin currency;Value begin currecy"), I, 0x1, 250},
    {1514, "CD_GENERAL_QUANTITY_CURRENT", QT_TRANSLATE_NOOP("ContColumns", "QuantityCurrent;Current Qt.;Current quantity"), I, 0x1001021, 125},
    {1515, "CD_GENERAL_PRICE_CURRENT", QT_TRANSLATE_NOOP("ContColumns", "UnitPriceCurrent;Price Current;Current unit price"), I, 0x1001021, 125},
    {1516, "CD_GENERAL_VALUE_CURRENT", QT_TRANSLATE_NOOP("ContColumns", "ValueCurrent;Value Current;Value current"), I, 0x1, 250},
    {1517, "CD_GENERAL_EXCHANGE_CURRENT", QT_TRANSLATE_NOOP("ContColumns", "ExchangeCurrent;Exchange;Exchange current"), N, 0x2001, 250},
    {1518, "CD_GENERAL_VALUE_CURRENT_CURRENCY", QT_TRANSLATE_NOOP("ContColumns", "CurrencyCurrentValue;Currency V.;Currency current value"), I, 0x1, 250},
    {1519, "CD_GENERAL_ITEM_COST", QT_TRANSLATE_NOOP("ContColumns", "Cost;Cost;Product cost"), I, 0x1001021, 125},
    {1520, "CD_GENERAL_ITEM_SELLINPRICE", QT_TRANSLATE_NOOP("ContColumns", "SellingPrice;Selling;Selling price"), I, 0x1001021, 125},
    {1521, "CD_GENERAL_INVOICE_PRINTED", QT_TRANSLATE_NOOP("ContColumns", "InvoicePrinted;Printed;Invoice printed"), T, 0x21, 100},
    {1522, "CD_GENERAL_DATA_EXPECTED", QT_TRANSLATE_NOOP("ContColumns", "DateExpected;Expected;Date expected"), D, 0x21, 0},
    {1523, "CD_GENERAL_ITEM_QUANTITY", QT_TRANSLATE_NOOP("ContColumns", "Quantity;Qt.;Quantity"), I, 0x1001021, 125},
    {1524, "CD_GENERAL_ITEM_UNITPRICE", QT_TRANSLATE_NOOP("ContColumns", "UnitPrice;Unit/Price;Unit price"), I, 0x1001021, 125},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
} // namespace

// The row count comes from std::size, so a new row needs no change here. The key is read after the
// definition is loaded, since it belongs to the loaded entry.
ContColumns::ContColumns(int tipo, int number)
{
    CaricaDefinizione(kContext, kRows, int(std::size(kRows)), tipo, number);
    SetComment(GetKey());
}

// For example, ncd 1011 with kind 1501 gives the account column under data field 1011.
TipoColonna ContColumns::GetTipoColonna(int ncd, int tipo, const ParametriColonne &parametri)
{
    ContColumns definizione(tipo);
    // The test for an unknown kind must come before SetNrCampoDati: once the caller's number is in
    // place, the -1 that marks a failed lookup is gone. An unknown kind gives a default column.
    if (definizione.GetNrCampoDati() < 0)
        return TipoColonna();
    definizione.SetNrCampoDati(ncd);
    return definizione.createColumn(parametri, 0, definizione.GetLarghezza());
}

// Taken from the rows and not from the Id enumeration, so a new enumerator shows up here only when
// it has its row.
QVector<int> ContColumns::ElencoId()
{
    return ElencoIdRighe(kRows, int(std::size(kRows)));
}
