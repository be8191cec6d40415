/*
 * Holds the catalogue of the fixed-asset columns and hands it to the shared column base class.
 * Each row ties an id to its name, its translatable texts, a field type and settings for the
 * column. The constructor passes the whole table with the requested id to CaricaDefinizione, and
 * createAssetsColumn builds on that to produce a table column in one call. The rows must stay in
 * ascending order of id, which is checked when the code is compiled, so a new column has to go in
 * at its place and not at the end.
 */
#include "korapp/companions/assets/fassetscolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <iterator>

namespace {
// Must equal the literal context in the QT_TRANSLATE_NOOP calls below. Qt's extraction tool reads
// those literals from the source, so they cannot use this constant, and a translation stored under
// one context is not found under another.
constexpr const char *kContext = "FAssetsColumns";

// clang-format off
constexpr ColumnDefRow kRows[] = {
    {1500, "CD_VALUE_BEGIN", QT_TRANSLATE_NOOP("FAssetsColumns", "AmountBegin;Begin;Amount begin"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1501, "CD_PURCHASE_VARIATION", QT_TRANSLATE_NOOP("FAssetsColumns", "PurchaseVariation;+/-Purchase;Purchase variation"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1504, "CD_PURCHASE_VALUE", QT_TRANSLATE_NOOP("FAssetsColumns", "PurchaseValue;Purchase;Purchase"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1505, "CD_HISTORICAL_VARIATION", QT_TRANSLATE_NOOP("FAssetsColumns", "HistoricalVariation;+/-Historical;Historical variation"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1508, "CD_HISTORICAL_VALUE", QT_TRANSLATE_NOOP("FAssetsColumns", "HistoricalValue;Historical;Historical"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1509, "CD_BOOK_VARIATION", QT_TRANSLATE_NOOP("FAssetsColumns", "BookVariation;+/-Book value;Book value variation"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1512, "CD_BOOK_VALUE", QT_TRANSLATE_NOOP("FAssetsColumns", "BookValue;Book value;Book value"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1513, "CD_FISCAL_VARIATION", QT_TRANSLATE_NOOP("FAssetsColumns", "FiscalVariation;+/-Fiscal;Fiscal variation"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1516, "CD_FISCAL_VALUE", QT_TRANSLATE_NOOP("FAssetsColumns", "FiscalValue;Fiscal;Fiscal value"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1530, "CD_RESIDUAL_VALUE", QT_TRANSLATE_NOOP("FAssetsColumns", "ResidualValue;Residual;Residual value"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1531, "CD_ESTIMATE_VALUE", QT_TRANSLATE_NOOP("FAssetsColumns", "EstimateValue;Estimate;Estimate value"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1540, "CD_AMORTISATION_TYPE", QT_TRANSLATE_NOOP("FAssetsColumns", "AmortisationTypeId;Amrt. Type;Amortisation type"), TipoDefCampo::TESTO, 0x0, 100},
    {1541, "CD_AMORTISATION_TYPE_DESCRIPTION", QT_TRANSLATE_NOOP("FAssetsColumns", "AmortisationTypeDescription;Amrt. Description;Amortisation description"), TipoDefCampo::TESTO, 0x0, 0},
    {1542, "CD_AMORTISATION_MONTHFIRSYEAR", QT_TRANSLATE_NOOP("FAssetsColumns", "AmortisationMonthFirstYear;Month 1.Year;Amortisation month first year"), TipoDefCampo::NUMERO, 0x100, 0},
    {1543, "CD_AMORTISATION_PERC", QT_TRANSLATE_NOOP("FAssetsColumns", "AmortisationPercentage;Amrt.%;Percentage amortisation"), TipoDefCampo::NUMERO, 0x0, 0},
    {1544, "CD_AMORTISATION_PERC2", QT_TRANSLATE_NOOP("FAssetsColumns", "AmortisationPercentage2;Amrt.2 %;Percentage amortisation 2"), TipoDefCampo::NUMERO, 0x0, 0},
    {1545, "CD_AMORTISATION_AMOUNT", QT_TRANSLATE_NOOP("FAssetsColumns", "AmortisationAmount;Amrt. Amount;Amortisation amount"), TipoDefCampo::IMPORTO, 0x0, 0},
    {1550, "CD_TRANSACTION_TYPE", QT_TRANSLATE_NOOP("FAssetsColumns", "TransactionTypeId;Type;Transaction's type"), TipoDefCampo::TESTO, 0x0, 100},
    {1551, "CD_TRANSACTION_TYPE_DESCRIPTION", QT_TRANSLATE_NOOP("FAssetsColumns", "TransactionTypeDescription;Transaction type Description;Transaction type description"), TipoDefCampo::TESTO, 0x0, 0},
    {1560, "CD_SERIALNUMBER", QT_TRANSLATE_NOOP("FAssetsColumns", "SerialNumber;Serial;Serial number"), TipoDefCampo::TESTO, 0x0, 0},
    {1561, "CD_DATE_GUARANTEE", QT_TRANSLATE_NOOP("FAssetsColumns", "WarrantyDate;Warranty;Warranty date"), TipoDefCampo::DATA, 0x0, 0},
    {1570, "CD_REFERENCE_AMOUNT", QT_TRANSLATE_NOOP("FAssetsColumns", "ReferenceAmount;Reference;Reference amount"), TipoDefCampo::IMPORTO, 0x0, 0},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
} // namespace

// Looks up one id in the catalogue. An id such as 1502, which has no row in it, is the case for
// which the header promises a data-field number of -1.
FAssetsColumns::FAssetsColumns(int id, int number)
{
    // The row count is passed along because the array reaches the base class as a pointer, without
    // its length. Taking it from std::size keeps it right when rows are added.
    CaricaDefinizione(kContext, kRows, int(std::size(kRows)), id, number);
}

// Builds a temporary definition for the id and returns the column made from it, so callers need no
// FAssetsColumns object of their own. The last argument of createColumn is passed as an empty
// string.
TipoColonna FAssetsColumns::createAssetsColumn(int id,
                                               const ParametriColonne &parametri,
                                               int flagsExtra,
                                               int larghezza)
{
    return FAssetsColumns(id).createColumn(parametri, flagsExtra, larghezza, QString());
}
