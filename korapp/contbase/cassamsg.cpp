/*
 * Keeps the income and expense messages in a compile-time table and loads the row with the
 * requested id through the TextDef base. The ids in the rows repeat the values of the class's
 * enum, so a new message needs the same number in both places.
 */
#include "korapp/contbase/cassamsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "REP_MESS_ERR_DIFFUTILE", {QT_TRANSLATE_NOOP("CassaMsg", "Estate increase from accounts and profit from categories don't correspond. Continue?")}, true},
    {1, "REP_MESS_WARNING_CONTOSENZAGR", {QT_TRANSLATE_NOOP("CassaMsg", "Warning: Account without GR")}, true},
    {2, "REP_MESS_WARNING_CATEGORIASENZAGR", {QT_TRANSLATE_NOOP("CassaMsg", "Warning: Category without GR")}, true},
    {3, "REP_MESS_WARNING_GRUPPOSENZAGR", {QT_TRANSLATE_NOOP("CassaMsg", "Warning: Group without GR")}, true},
    {4, "DIFFREGISTRSUCONTO", {QT_TRANSLATE_NOOP("CassaMsg", "Difference between accounts and categories")}, true},
    {5, "errSaldoOperazioneCassaNonZero", {QT_TRANSLATE_NOOP("CassaMsg", "Transaction balance not at zero")}, true},
    {6, "errContoNonTrovato", {QT_TRANSLATE_NOOP("CassaMsg", "Account not found")}, true},
    {7, "errRipartizioneContoNonTrovata", {QT_TRANSLATE_NOOP("CassaMsg", "Account Segment not found")}, true},
    {8, "errCategoriaNonTrovata", {QT_TRANSLATE_NOOP("CassaMsg", "Category not found")}, true},
    {9, "errRipartizioneCategoriaNonTrovata", {QT_TRANSLATE_NOOP("CassaMsg", "Category Segment not found")}, true},
};
// clang-format on
} // namespace

// Stops the build when a row is out of order. It doesn't compare the rows with the enum, so a
// wrong id that still ascends gets through.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

CassaMsg::CassaMsg(int id, int number)
{
    // The context must match the one in the QT_TRANSLATE_NOOP entries, because Qt finds a
    // translation by context and source text.
    CaricaRiga("CassaMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
