/*
 * Serves the accounting texts that belong to the exchange-rate table from a local block of rows,
 * loaded by id through the constructor. The entries stay under the context "ContaText", so their
 * translations are shared with the accounting texts.
 */
#include "korapp/cambi/contatextcambi.h"

#include <QtGlobal>

namespace {
// Sorted by id; ids of the accounting text table, whose context they keep.
// clang-format off
constexpr TextTableRow kRows[] = {
    {251, "CAMBI_NOMETAB", {QT_TRANSLATE_NOOP("ContaText", "ExchangeRates;Exchange rates")}, false},
    {252, "CAMBI_NOMEVISTA_STORICO", {QT_TRANSLATE_NOOP("ContaText", "History;History")}, false},
    {253, "CD_CAMBI_ID_SIGLA_DIVISA", {QT_TRANSLATE_NOOP("ContaText", "Currency;Currency")}, false},
    {254, "CD_CAMBI_DES", {QT_TRANSLATE_NOOP("ContaText", "Description;Text")}, false},
    {255, "CD_CAMBI_ARROT", {QT_TRANSLATE_NOOP("ContaText", "Rounding;Rounding")}, false},
    {256, "CD_CAMBI_MOLT", {QT_TRANSLATE_NOOP("ContaText", "Multiplier;Mult.;Multiplier")}, false},
    {257, "CD_CAMBI_FISSO", {QT_TRANSLATE_NOOP("ContaText", "IsFixed;Fixed;Is fixed")}, false},
    {258, "CD_CAMBI_CAMBIO", {QT_TRANSLATE_NOOP("ContaText", "Rate;Exchange rate")}, false},
    {259, "CD_CAMBI_DECIMALI", {QT_TRANSLATE_NOOP("ContaText", "DecimalPoints;Decimal points")}, false},
    {260, "CD_CAMBI_APER", {QT_TRANSLATE_NOOP("ContaText", "RateOpening;Rate Opening;Opening exchange rate")}, false},
    {261, "CD_CAMBI_MIN", {QT_TRANSLATE_NOOP("ContaText", "RateMin;Min")}, false},
    {262, "CD_CAMBI_MAX", {QT_TRANSLATE_NOOP("ContaText", "RateMax;Max")}, false},
    {263, "CD_CAMBI_DIVISARIF", {QT_TRANSLATE_NOOP("ContaText", "CurrencyReference;Ref.Currency;Reference Currency")}, false},
    {264, "CD_CAMBI_DATA", {QT_TRANSLATE_NOOP("ContaText", "Date;Date")}, false},
    {265, "CD_CAMBI_NAZIONE", {QT_TRANSLATE_NOOP("ContaText", "Country;Country")}, false},
    {266, "EURO_SIGLA", {QT_TRANSLATE_NOOP("ContaText", "EUR")}, false},
};
// clang-format on
} // namespace

// The ids start at 251, so an id is not an index into the array: 251 is at position 0 and 266 at
// position 15. The rows are kept in id order, and this stops the build when they are not.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// Most rows pack several texts into one string, separated by semicolons, such as
// "Multiplier;Mult.;Multiplier"; a translation has to keep the separators. EURO_SIGLA is a single
// text.
ContaTextCambi::ContaTextCambi(int id, int number)
{
    CaricaRiga("ContaText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
