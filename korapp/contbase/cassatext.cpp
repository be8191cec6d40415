/*
 * Supplies the column texts of income and expense accounting from a compile-time table, from which
 * the constructor loads one row by id. Each text packs two or three parts separated by semicolons,
 * such as "PeriodIncome;Income Per.;Period Income". Rows may share a text: ids 3 and 13 are both
 * "Income;Income" and so share one translation, while id 7 differs in its first part.
 */
#include "korapp/contbase/cassatext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "CONTI_CONTOCASSA", {QT_TRANSLATE_NOOP("CassaText", "AAAA;Account")}, false},
    {1, "CD_CONTI_CAT", {QT_TRANSLATE_NOOP("CassaText", "Category;Category")}, false},
    {2, "CD_CONTI_ID_CONTO_DOPPIA", {QT_TRANSLATE_NOOP("CassaText", "Category2;Category2")}, false},
    {3, "CD_CONTI_IMP_ENTRATE", {QT_TRANSLATE_NOOP("CassaText", "Income;Income")}, false},
    {4, "CD_CONTI_IMP_USCITE", {QT_TRANSLATE_NOOP("CassaText", "Expenses;Expenses")}, false},
    {5, "CD_CONTI_IMP_PERIODO_ENTRATE", {QT_TRANSLATE_NOOP("CassaText", "PeriodIncome;Income Per.;Period Income")}, false},
    {6, "CD_CONTI_IMP_PERIODO_USCITE", {QT_TRANSLATE_NOOP("CassaText", "PeriodExpenses;Expenses Per.;Period Expenses")}, false},
    {7, "CD_CONTI_IMP_ENTRATE_DIVISA2", {QT_TRANSLATE_NOOP("CassaText", "IncomeCurrency2;Income")}, false},
    {8, "CD_CONTI_IMP_USCITE_DIVISA2", {QT_TRANSLATE_NOOP("CassaText", "ExpensesCurrency2;Expenses")}, false},
    {9, "CD_MOV_CAT", {QT_TRANSLATE_NOOP("CassaText", "Category;Category")}, false},
    {10, "CD_MOV_CAT_DES", {QT_TRANSLATE_NOOP("CassaText", "CategoryDes;Category Des.;Category Description")}, false},
    {11, "CD_MOV_CONTO", {QT_TRANSLATE_NOOP("CassaText", "Account;Account")}, false},
    {12, "CD_MOV_CONTO_DES", {QT_TRANSLATE_NOOP("CassaText", "AccountDes;Account Des.;Account Description")}, false},
    {13, "CD_MOV_IMP_ENTRATE", {QT_TRANSLATE_NOOP("CassaText", "Income;Income")}, false},
    {14, "CD_MOV_IMP_USCITE", {QT_TRANSLATE_NOOP("CassaText", "Expenses;Expenses")}, false},
    {15, "CD_MOV_IMP_SALDO", {QT_TRANSLATE_NOOP("CassaText", "Balance;Balance")}, false},
    {16, "CD_MOV_CONTO_SELECTED", {QT_TRANSLATE_NOOP("CassaText", "AccountSelected;Acct.Sel.;Account selected for account card")}, false},
    {17, "CD_MOV_IMP_CONTO_DIVISA2", {QT_TRANSLATE_NOOP("CassaText", "AmountCurrency2;Amount")}, false},
    {18, "CD_MOV_IMP_SALDO_DIVISA2", {QT_TRANSLATE_NOOP("CassaText", "BalanceCurrency2;Balance")}, false},
    {19, "CD_MOV_EXTRA_IMPORTO_CONTO", {QT_TRANSLATE_NOOP("CassaText", "AccountAmount;Account Amt.;Amount registered on the account")}, false},
    {20, "CD_MOV_EXTRA_IMPORTO_CAT", {QT_TRANSLATE_NOOP("CassaText", "CategoryAmount;Category Amt;Amount registred on the category")}, false},
};
// clang-format on
} // namespace

// The order is checked on the numeric ids, so a new row goes where its number belongs, not beside
// related columns.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

CassaText::CassaText(int id, int number)
{
    // Qt uses the whole string, semicolons included, as the key of the translation. Changing one
    // part of a row therefore detaches the translations made for it, and so does a context here
    // that differs from the one in the rows.
    CaricaRiga("CassaText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
