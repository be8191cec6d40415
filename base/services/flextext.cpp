#include "base/services/flextext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "APP_NOME", {QT_TRANSLATE_NOOP("FlexText", "Flex")}, false},
    {1, "TABLE_NAME", {QT_TRANSLATE_NOOP("FlexText", "Table")}, false},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

FlexText::FlexText(int id, int number)
{
    CaricaRiga("FlexText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
