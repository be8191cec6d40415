/*
 * Holds the message texts in a constant table and lets the TextDef base class load the row whose
 * id is asked for. QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it
 * in English here; its context is the same "FlexMsg" that the constructor passes on.
 */
#include "base/services/flexmsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "ERR_CAMPONONTROVATO", {QT_TRANSLATE_NOOP("FlexMsg", "Field not found: %1")}, true},
    {1, "ERR_ISBN_NONTROVATO", {QT_TRANSLATE_NOOP("FlexMsg", "ISBN %1: No entry in the database")}, true},
    {2, "ERR_ISBN_NONVALIDO", {QT_TRANSLATE_NOOP("FlexMsg", "ISBN %1 not valid")}, true},
    {3, "ERR_HTTP_CONNECTION_ERROR", {QT_TRANSLATE_NOOP("FlexMsg", "Connection error (%1) for request %2")}, true},
    {4, "STAMPAE_NOVALINIZIOLABEL", {QT_TRANSLATE_NOOP("FlexMsg", "Value exceeding the number of existing labels")}, true},
    {5, "STAMPAE_CAMPILABELVUOTO", {QT_TRANSLATE_NOOP("FlexMsg", "Selection fields area for printing labels is blank")}, true},
    {6, "WRN_ITEM_PRESTITOPRECEDENTE", {QT_TRANSLATE_NOOP("FlexMsg", "Same items:'%1' already taken")}, true},
    {7, "ERR_DUPLICATEVALUE", {QT_TRANSLATE_NOOP("FlexMsg", "Same value:'%1'already used in another row")}, true},
    {8, "ERR_VALUENONINLIST", {QT_TRANSLATE_NOOP("FlexMsg", "Value not in the list")}, true},
    {9, "ERR_VALUEREQUIRED", {QT_TRANSLATE_NOOP("FlexMsg", "Need to insert a value")}, true},
    {10, "ERR_BOOKS_NOT_CONFIGURED", {QT_TRANSLATE_NOOP("FlexMsg", "The book lookup is not configured: give the address of the books service as \"BooksUrl\" in the group \"Google\" of the program settings")}, true},
};
// clang-format on
} // namespace

// A row out of order stops the build. The ids in the header's enum are not compared, so a new
// message needs matching numbers in both places.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

FlexMsg::FlexMsg(int id, int number)
{
    // The row count comes from the array's size and follows when rows are added.
    CaricaRiga("FlexMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
