/*
 * Holds the warning and error texts of customers and suppliers and picks one of them by its id.
 * The constructor hands the whole table, its row count and the wanted id to CaricaRiga, together
 * with the translation context. QT_TRANSLATE_NOOP only marks a literal for the translation tools
 * and leaves it in English, so the context written in the rows and the one given by the
 * constructor have to stay the same.
 */
#include "korapp/invoices/clientifornitorimsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "wrnContoNonAppartieneAlGruppo", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "The selected account does not belong to any customer's or supplier's group")}, true},
    {1, "wrnFatturaConArrotondamenti", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "The invoice %1 has a rounding amount of %2, which has not been entered in accounting")}, true},
    {2, "wrnFatturaNonCreata", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Invoice %1 not created. Please check if the accounts belong to the customers' group.")}, true},
    {3, "wrnIvaIncassatoMancanoGruppi", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Customer and supplier groups missing. It's not possible to calculate the VAT on cash received.")}, true},
    {4, "wrnMancaGruppoClienti", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Customers' group or account missing. Set it up now?")}, true},
    {5, "wrnMancaGruppoFornitori", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Suppliers' group or account missing. Set it up now?")}, true},
    {6, "wrnMancanoGruppi", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Customers' and/or suppliers' group or account missing (Customers/Suppliers and Settings)")}, true},
    {7, "wrnNessunRichiamoCreato", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "No reminder has been created.")}, true},
    {8, "wrnSaldoEstrattoDiversoSaldoCliente", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Customer balance in report %1 is different from the one in the account table %2")}, true},
    {9, "ERRORE_FATTURA_APPARTIENE_DIVERSI_CLIENTI", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "The invoice %1 belongs to the counterparties %2 and %3")}, true},
    {10, "ERRORE_FATTURA_DIVERSE_MONETE", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "The invoice %1 in %2 cannot contain a transaction in %3")}, true},
    {11, "ERRORE_FATTURA_SALDI_CALCOLATI_DIVERSI", {QT_TRANSLATE_NOOP("ClientiFornitoriMsg", "Difference found for counterparty %1: calculated total %2, actual balance %3, difference %4")}, true},
};
// clang-format on
} // namespace

// Checked while compiling, so a row put in the wrong place stops the build. Only the table is
// looked at: the ids are written by hand here and in the enum of the header, and both must be
// changed together.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

ClientiFornitoriMsg::ClientiFornitoriMsg(int id, int number)
{
    // The count comes from the array itself, here 12 rows for the ids 0 to 11, so a new row needs
    // no change on this line. No values for %1 to %4 are passed: filling them is left to whoever
    // creates the message.
    CaricaRiga("ClientiFornitoriMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
