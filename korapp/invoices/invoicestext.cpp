/*
 * Holds the catalogue of texts the invoices application shows, as a constant array in which the
 * constructor looks up its row by id and loads it into the TextDef base.
 */
#include "korapp/invoices/invoicestext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "APP_NOME", {QT_TRANSLATE_NOOP("InvoicesText", "Invoices")}, false},
    {1, "CONTACT_COLUMN_PREFIX", {QT_TRANSLATE_NOOP("InvoicesText", "C.%1")}, false},
    {2, "PRODUCT_COLUMN_PREFIX", {QT_TRANSLATE_NOOP("InvoicesText", "Pr.%1")}, false},
    {3, "MENUITEM", {QT_TRANSLATE_NOOP("InvoicesText", "Invoices")}, false},
    {4, "UNDO_AGGIUNGIFATTURA", {QT_TRANSLATE_NOOP("InvoicesText", "Add invoice")}, false},
    {5, "UNDO_MODIFICAFATTURA", {QT_TRANSLATE_NOOP("InvoicesText", "Modify invoice")}, false},
    {6, "ERR_FATTURA_NONVALIDA", {QT_TRANSLATE_NOOP("InvoicesText", "The invoice data of this row cannot be read (%1); the row is kept as it is")}, true},
};
// clang-format on
} // namespace

// A row added out of id order stops the build here; the ids are those of InvoicesText::Id.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

InvoicesText::InvoicesText(int id, int number)
{
    CaricaRiga("InvoicesText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
