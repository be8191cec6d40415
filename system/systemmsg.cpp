/*
 * Fills a message item by looking its id up in a constant table, whose order is checked at compile
 * time.
 */
#include "system/systemmsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "ERR_FILENONTROVATO", {QT_TRANSLATE_NOOP("SystemMsg", "File not found")}, true},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

SystemMsg::SystemMsg(int id, int number)
{
    CaricaRiga("SystemMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
