#include "cloud/google/gcontactstext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "GROUP_MYCONTACTS", {QT_TRANSLATE_NOOP("GContactsText", "My contacts")}, false},
    {1, "GROUP_FAMILY", {QT_TRANSLATE_NOOP("GContactsText", "Family")}, false},
    {2, "GROUP_FRIENDS", {QT_TRANSLATE_NOOP("GContactsText", "Friends")}, false},
    {3, "GROUP_COWORKERS", {QT_TRANSLATE_NOOP("GContactsText", "Coworkers")}, false},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

GContactsText::GContactsText(int id, int number)
{
    CaricaRiga("GContactsText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}

GContactsMsg::GContactsMsg(int id, int number)
{
    CaricaRiga("GContactsMsg", nullptr, 0, id, number);
}
