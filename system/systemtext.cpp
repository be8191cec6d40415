/*
 * Loads a program name or caption by id from a constant table of translatable texts. Each row also
 * carries a comment that takes part in the translation lookup, so equal source texts such as the
 * two "Korvel" captions can be translated differently.
 */
#include "system/systemtext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "NAME_APP", QT_TRANSLATE_NOOP3("SystemText", "Korvel Accounting", "Localised application name"), false},
    {1, "CAPTION_APP", QT_TRANSLATE_NOOP3("SystemText", "Korvel", "Main windows caption"), false},
    {2, "CAPTION_APP_STAMPA", QT_TRANSLATE_NOOP3("SystemText", "Korvel", "Print preview caption"), false},
    {3, "NAME_APP_EXPERIMENTAL", QT_TRANSLATE_NOOP3("SystemText", "Korvel Experimental", "Localised application name, experimental package"), false},
    {4, "CAPTION_APP_EXPERIMENTAL", QT_TRANSLATE_NOOP3("SystemText", "Korvel Experimental", "Main windows caption, experimental package"), false},
    {5, "CAPTION_APP_EXPERIMENTAL_STAMPA", QT_TRANSLATE_NOOP3("SystemText", "Korvel Experimental", "Print preview caption, experimental package"), false},
};
// clang-format on
} // namespace

// The lookup is a binary search, which could miss a row out of order; this stops the build
// instead.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

SystemText::SystemText(int id, int number)
{
    CaricaRiga("SystemText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
