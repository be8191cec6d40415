/*
 * Holds the message rows in a table sorted by id, from which the constructor loads the requested
 * one into the TextDef base.
 */
#include "korapp/cambi/cambimsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "DIVISANONTROVINSTORICO", {QT_TRANSLATE_NOOP("CambiMsg", "Currency not found in the exchange rate history file")}, true},
    {1, "CAMBIOCONDATA", {QT_TRANSLATE_NOOP("CambiMsg", "If the exchange rate has a date, this exchange rate is being used to fill out new transactions")}, false},
    {2, "MANCA_FILECAMBI", {QT_TRANSLATE_NOOP("CambiMsg", "File with currency list not found or not valid")}, true},
    {3, "CAMBINONCOMPATIBILI", {QT_TRANSLATE_NOOP("CambiMsg", "This file uses incompatible exchange rates.\nSome calculated amounts can differ from previous versions of the program.\nYou have to correct the exchange rates manually.")}, true},
    {4, "MOLTNONCOMPATIBILE", {QT_TRANSLATE_NOOP("CambiMsg", "Possible incompatible indirect exchange rate when multiplier is greater than 1.0.")}, true},
    {5, "errCambioAperturaNonTrovato", {QT_TRANSLATE_NOOP("CambiMsg", "Exchange rate without date not found")}, true},
    {6, "wrnCambioDoppio", {QT_TRANSLATE_NOOP("CambiMsg", "Warning: exchange rate already exists")}, true},
    {7, "errCambioStoricoConMoltDiverso", {QT_TRANSLATE_NOOP("CambiMsg", "Warning: historical exchange rate with different multiplier")}, true},
};
// clang-format on
} // namespace

// Checked while compiling, so a row inserted out of order stops the build. The ids themselves are
// typed twice, here and in the header's enum, and have to be kept equal by hand.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

CambiMsg::CambiMsg(int id, int number)
{
    // The row count follows the array, so a new row needs no change here. The context must equal
    // the one in the QT_TRANSLATE_NOOP marks, under which the strings are extracted.
    CaricaRiga("CambiMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
