/*
 * Supplies the texts for rate series from a small table sorted by id, loaded by the constructor.
 */
#include "korapp/cambi/cambitext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "NUOVASERIE", {QT_TRANSLATE_NOOP("CambiText", "New exchange rate series")}, false},
    {1, "ULTIMICAMBI", {QT_TRANSLATE_NOOP("CambiText", "Most recent exchange rates")}, false},
    {2, "CAMBIODATABELLA", {QT_TRANSLATE_NOOP("CambiText", "Table %1")}, false},
    {3, "CAMBIODATABELLAALLADATA", {QT_TRANSLATE_NOOP("CambiText", "Table %1 as %2")}, false},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// Rows 2 and 3 come with their %1 and %2 markers still in place; nothing here fills them in.
CambiText::CambiText(int id, int number)
{
    CaricaRiga("CambiText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
