#include "base/services/flexmsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "ERR_CAMPONONTROVATO", {QT_TRANSLATE_NOOP("FlexMsg", "Field not found: %1")}, true},
    {4, "STAMPAE_NOVALINIZIOLABEL", {QT_TRANSLATE_NOOP("FlexMsg", "Value exceeding the number of existing labels")}, true},
    {5, "STAMPAE_CAMPILABELVUOTO", {QT_TRANSLATE_NOOP("FlexMsg", "Selection fields area for printing labels is blank")}, true},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

FlexMsg::FlexMsg(int id, int number)
{
    CaricaRiga("FlexMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
