/*
 * Supplies the fixed wording of double-entry accounting: column headings, names of views and
 * tables, descriptions of totals, report sections and key hints. The rows with ids 0 to 36 pack
 * two or three parts into one string, separated by semicolons, such as "Amount;Amount"; the rows
 * from 37 on hold a single plain text. Constructing a DoppiaText hands the table and the wanted id
 * to CaricaRiga, which loads the row into the object. Nothing is split or filled in at this level,
 * so the strings are passed on with their semicolons and %1 marks. The table is read-only and
 * shared by the objects.
 */
#include "korapp/contbase/doppiatext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "CD_CONTI_IMP_DARE", {QT_TRANSLATE_NOOP("DoppiaText", "Debit;Debit;Total debit transactions")}, false},
    {1, "CD_CONTI_IMP_AVERE", {QT_TRANSLATE_NOOP("DoppiaText", "Credit;Credit;Total credit transactions")}, false},
    {2, "CD_CONTI_IMP_PERIODO_DARE", {QT_TRANSLATE_NOOP("DoppiaText", "PeriodDebit;Debit Per.;Total debit for period")}, false},
    {3, "CD_CONTI_IMP_PERIODO_AVERE", {QT_TRANSLATE_NOOP("DoppiaText", "PeriodCredit;Credit Per.;Total credit for period")}, false},
    {4, "CD_CONTI_IMP_DARE_DIVISA2", {QT_TRANSLATE_NOOP("DoppiaText", "DebitCurrency2;Debit")}, false},
    {5, "CD_CONTI_IMP_AVERE_DIVISA2", {QT_TRANSLATE_NOOP("DoppiaText", "CreditCurrency2;Credit")}, false},
    {6, "MOV_NOMEVISTA_DIVISABASE", {QT_TRANSLATE_NOOP("DoppiaText", "BasicCurrency;Basic Currency")}, false},
    {7, "MOV_NOMEVISTA_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "Currency;Currency")}, false},
    {8, "CD_MOV_CD", {QT_TRANSLATE_NOOP("DoppiaText", "AccountDebit;Debit A/C ;Debit account")}, false},
    {9, "CD_MOV_CA", {QT_TRANSLATE_NOOP("DoppiaText", "AccountCredit;Credit A/C ;Credit account")}, false},
    {10, "CD_MOV_CD_DES", {QT_TRANSLATE_NOOP("DoppiaText", "AccountDebitDes;Debit A/C Des.")}, false},
    {11, "CD_MOV_CA_DES", {QT_TRANSLATE_NOOP("DoppiaText", "AccountCreditDes;Credit A/C Des.")}, false},
    {12, "CD_MOV_IMPORTO", {QT_TRANSLATE_NOOP("DoppiaText", "Amount;Amount")}, false},
    {13, "CD_MOV_SIGLA_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "ExchangeCurrency;Currency")}, false},
    {14, "CD_MOV_CAMBIO", {QT_TRANSLATE_NOOP("DoppiaText", "ExchangeRate;Exchange Rate")}, false},
    {15, "CD_MOV_CAMBIO_MOLT", {QT_TRANSLATE_NOOP("DoppiaText", "ExchangeMultiplier;Mult.;Multiplier")}, false},
    {16, "CD_MOV_IMP_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "AmountCurrency;Currency Amount;Amount in currency")}, false},
    {17, "CD_MOV_IMP_MOV_DARE_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "DebitCurrency;Debit Currency")}, false},
    {18, "CD_MOV_IMP_MOV_AVERE_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "CreditCurrency;Credit Currency")}, false},
    {19, "CD_MOV_IMP_MOV_RIPORTO_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "BalanceCurrency;Balance Currency")}, false},
    {20, "CD_MOV_IMP_MOV_DARE_DIVISA2", {QT_TRANSLATE_NOOP("DoppiaText", "DebitCurrency2;Debit")}, false},
    {21, "CD_MOV_IMP_MOV_AVERE_DIVISA2", {QT_TRANSLATE_NOOP("DoppiaText", "CreditCurrency2;Credit")}, false},
    {22, "CD_MOV_IMP_MOV_RIPORTO_DIVISA2", {QT_TRANSLATE_NOOP("DoppiaText", "BalanceCurrency2;Balance")}, false},
    {23, "CD_MOV_EXTRA_IMPORTO_CD", {QT_TRANSLATE_NOOP("DoppiaText", "AccountDebitAmount;Amt. Debit;Amount registered on debit account")}, false},
    {24, "CD_MOV_EXTRA_IMPORTO_CD_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account")}, false},
    {25, "CD_MOV_EXTRA_IMPORTO_CA", {QT_TRANSLATE_NOOP("DoppiaText", "AccountCreditAmount;Amt. Credit;Amount registered on credit account")}, false},
    {26, "CD_MOV_EXTRA_IMPORTO_CA_DIVISA", {QT_TRANSLATE_NOOP("DoppiaText", "AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit account")}, false},
    {27, "CD_MOV_CONTO_SELECTED", {QT_TRANSLATE_NOOP("DoppiaText", "AccountSelected;Acct.Sel.;Account selected ")}, false},
    {28, "CD_MOV_CTRP", {QT_TRANSLATE_NOOP("DoppiaText", "ContraAccount;C-Acct.;Contra Account")}, false},
    {29, "CD_MOV_CTRP_DES", {QT_TRANSLATE_NOOP("DoppiaText", "ContraAccountDes;C-Acct. Des.;Contra Account Description")}, false},
    {30, "CD_MOV_IMP_MOV_DARE", {QT_TRANSLATE_NOOP("DoppiaText", "Debit;Debit;Debit Movements")}, false},
    {31, "CD_MOV_IMP_MOV_AVERE", {QT_TRANSLATE_NOOP("DoppiaText", "Credit;Credit;Credit Movements")}, false},
    {32, "CD_MOV_IMP_MOV_RIPORTO", {QT_TRANSLATE_NOOP("DoppiaText", "Balance;Balance")}, false},
    {33, "TOT_NOMETAB", {QT_TRANSLATE_NOOP("DoppiaText", "Totals;Totals")}, false},
    {34, "CD_TOT_GRUPPO", {QT_TRANSLATE_NOOP("DoppiaText", "Group;Group;Group name")}, false},
    {35, "CD_TOT_SALDO", {QT_TRANSLATE_NOOP("DoppiaText", "Balance;Balance")}, false},
    {36, "CD_TOT_RAGR_GR0", {QT_TRANSLATE_NOOP("DoppiaText", "Gr;Gr")}, false},
    {37, "TOT_TEID1DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total Assets")}, false},
    {38, "TOT_TEID2DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total Liabilities and Equity")}, false},
    {39, "TOT_TEID3DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total Expenses")}, false},
    {40, "TOT_TEID4DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total Revenue")}, false},
    {41, "TOT_TEID5DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total off balance sheet: Assets")}, false},
    {42, "TOT_TEID6DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total off balance sheet: Liabilities")}, false},
    {43, "TOT_TEID7DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total class 7")}, false},
    {44, "TOT_TEID8DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total class 8")}, false},
    {45, "TOT_TEID9DES", {QT_TRANSLATE_NOOP("DoppiaText", "Total class 9")}, false},
    {46, "TOT_TEIDUT1DES", {QT_TRANSLATE_NOOP("DoppiaText", "Net Profit(+) Loss(-) from Balance Sheet")}, false},
    {47, "TOT_TEIDUT2DES", {QT_TRANSLATE_NOOP("DoppiaText", "Loss(+)  Profit(-) from Profit & Loss Statement")}, false},
    {48, "TOT_TEIDDIFFDES", {QT_TRANSLATE_NOOP("DoppiaText", "Difference should be = 0 (or empty)")}, false},
    {49, "TOT_TEID10DES", {QT_TRANSLATE_NOOP("DoppiaText", "DEBIT-CREDIT difference (should be = 0)")}, false},
    {50, "PRO_TXT_DIVISABASE", {QT_TRANSLATE_NOOP("DoppiaText", "Basic Currency")}, false},
    {51, "PRO_TXT_DIVISA2", {QT_TRANSLATE_NOOP("DoppiaText", "Currency 2")}, false},
    {52, "REP_SEC_ATTIVI", {QT_TRANSLATE_NOOP("DoppiaText", "Assets")}, false},
    {53, "REP_SEC_PASSIVI", {QT_TRANSLATE_NOOP("DoppiaText", "Liabilities")}, false},
    {54, "REP_SEC_COSTI", {QT_TRANSLATE_NOOP("DoppiaText", "Expenses")}, false},
    {55, "REP_SEC_RICAVI", {QT_TRANSLATE_NOOP("DoppiaText", "Revenue")}, false},
    {56, "REP_SEC_VISTA_ATTIVI", {QT_TRANSLATE_NOOP("DoppiaText", "Similar to Assets")}, false},
    {57, "REP_SEC_VISTA_PASSIVI", {QT_TRANSLATE_NOOP("DoppiaText", "Similar to Liabilities")}, false},
    {58, "REP_SEC_VISTA_COSTI", {QT_TRANSLATE_NOOP("DoppiaText", "Similar to Expenses")}, false},
    {59, "REP_SEC_VISTA_RICAVI", {QT_TRANSLATE_NOOP("DoppiaText", "Similar to Revenues")}, false},
    {60, "TXT_F6_CAMBIOAUT", {QT_TRANSLATE_NOOP("DoppiaText", "%1 key = calculate exchange rate and amount in basic currency")}, false},
    {61, "TXT_F6_CALCCAMBIO", {QT_TRANSLATE_NOOP("DoppiaText", "%1 key = calculate exchange rate")}, false},
    {62, "TXT_F6_CALCIMP", {QT_TRANSLATE_NOOP("DoppiaText", "%1 key = calculate amount in basic currency")}, false},
    {63, "TXT_F6_SWAPCONTI", {QT_TRANSLATE_NOOP("DoppiaText", "%1 key = swap debit and credit accounts")}, false},
    {64, "TXT_EXCLUDE_FROMREEVALUATION", {QT_TRANSLATE_NOOP("DoppiaText", "Exclude from exchange rate revaluation")}, false},
    {65, "TXT_PERDCAMBIO", {QT_TRANSLATE_NOOP("DoppiaText", "Exchange rate loss")}, false},
    {66, "TXT_UTILECAMBIO", {QT_TRANSLATE_NOOP("DoppiaText", "Exchange rate profit")}, false},
    {67, "TXT_PERDITA", {QT_TRANSLATE_NOOP("DoppiaText", "Loss")}, false},
    {68, "TXT_UTILE", {QT_TRANSLATE_NOOP("DoppiaText", "Profit")}, false},
    {69, "TXT_BILANCIO", {QT_TRANSLATE_NOOP("DoppiaText", "Balance")}, false},
    {70, "TXT_CONTOECONOMICO", {QT_TRANSLATE_NOOP("DoppiaText", "Income statement")}, false},
};
// clang-format on
} // namespace

// The build stops when the ids are out of order, for instance if a new column text with id 71 were
// slipped in next to its relatives between rows 32 and 33. New rows therefore go at the end, after
// 70, even when they belong to an earlier theme; renumbering the rows that follow would change the
// numbers callers use. The condition is about ids only, so a semicolon lost from a heading has to
// be noticed by whoever edits the row.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// Different ids can lead to the same wording: 32 and 35 both hold "Balance;Balance", 4 and 20
// share the debit heading of the second currency, and 5 and 21 the credit one. Qt keeps one
// translation for equal source texts in one context, so such a pair cannot be translated in two
// ways unless one of the source texts is changed. Ids 60 to 63 carry %1 where the name of the key
// belongs, and a translation has to keep that mark for the name to appear.
DoppiaText::DoppiaText(int id, int number)
{
    // Translations are found by the exact source text within this context, so spaces count too:
    // the blank after "Debit A/C" in row 8 and the double blank in row 47 are part of the key.
    // Tidying such a literal, or changing the context here but not in the marks, detaches the
    // translations that already exist and leaves the English text on show. The number of rows, 71
    // for ids 0 to 70, is worked out from the array and needs no upkeep.
    CaricaRiga("DoppiaText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
