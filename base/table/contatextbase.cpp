#include "base/table/contatextbase.h"

#include <QtGlobal>

namespace {
// Sorted by id; must stay equal to the rows of the accounting text table.
// clang-format off
constexpr TextTableRow kRows[] = {
    {278, "TXT_TOTALE", {QT_TRANSLATE_NOOP("ContaText", "Total")}, false},
    {298, "TXT_INS_NUMPROGRESSIVO", {QT_TRANSLATE_NOOP("ContaText", "Automatic progressive number")}, false},
    {299, "TXT_INS_RIPRENDIESEMPI", {QT_TRANSLATE_NOOP("ContaText", "paste recurring transactions")}, false},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

ContaTextBase::ContaTextBase(int id, int number)
{
    CaricaRiga("ContaText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
