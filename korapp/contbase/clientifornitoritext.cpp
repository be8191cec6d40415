/*
 * Provides the captions and row descriptions of the customers and suppliers lists from a
 * compile-time table, one row for each object built. Customer and supplier captions are separate
 * rows, ids 0 to 2 and 3 to 5, so the code that asks for a text chooses the side by id.
 */
#include "korapp/contbase/clientifornitoritext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "CAPTION_CUSTOMERSOPENINVOICES", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Open invoices by customer")}, false},
    {1, "CAPTION_CUSTOMERSOPENINVOICESBYDATE", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Open customer invoices by due date")}, false},
    {2, "CAPTION_CUSTOMERSBALANCEDETAIL", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Invoices issued to customers")}, false},
    {3, "CAPTION_SUPPLIERSOPENINVOICES", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Open invoices by supplier")}, false},
    {4, "CAPTION_SUPPLIERSOPENINVOICESBYDATE", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Open supplier invoices by due date")}, false},
    {5, "CAPTION_SUPPLIERSBALANCEDETAIL", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Invoices received from suppliers")}, false},
    {6, "CAPTION_TABFATTURE", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Invoices")}, false},
    {7, "CAPTION_TABCOUNTERPARTY", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Counterparties")}, false},
    {8, "TXT_AUTOMATICSETTLEMENT", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Automatic settlement")}, false},
    {9, "TXT_CARRYFORWARD", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Carry forward")}, false},
    {10, "TXT_DESCRIPTIONPREFIXFORPAYMENT", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Payment %1")}, false},
    {11, "TXT_OPENINGAMOUNT", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Opening amount")}, false},
    {12, "TXT_OPENINGAMOUNTCANCELLATION", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Opening amount cancellation")}, false},
    {13, "TXT_OVERALLTOTAL", {QT_TRANSLATE_NOOP("ClientiFornitoriText", "Overall total")}, false},
};
// clang-format on
} // namespace

// Guards the ascending order only; that a number means the same here and in the enum has to be
// kept by hand.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

ClientiFornitoriText::ClientiFornitoriText(int id, int number)
{
    // The row count is worked out from the array, so adding a row needs no change here.
    // Translations of id 10, "Payment %1", must keep the %1, or the value has no place to go.
    CaricaRiga("ClientiFornitoriText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
