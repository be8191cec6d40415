/*
 * Holds the message table of double-entry accounting and loads one row of it into the object being
 * constructed. Each row ties an id to its code name and an English source text; the ids are the
 * values of the enum in the class. A constructor call passes the id, together with the table and
 * its context, to CaricaRiga, and from then on the object stands for that single message. The
 * table is constant and built at compile time, so the objects share it without any set-up. A new
 * message needs both an enumerator and a row with the same number.
 */
#include "korapp/contbase/doppiamsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "DIFFDAREAVERE", {QT_TRANSLATE_NOOP("DoppiaMsg", "DEBIT-CREDIT difference")}, true},
    {1, "PROSPNONTROVATO", {QT_TRANSLATE_NOOP("DoppiaMsg", "Accounting report not found")}, true},
    {2, "DIFFERENZA_GRUPPO_00", {QT_TRANSLATE_NOOP("DoppiaMsg", "The total for group '00' is different than the one in the Totals table")}, true},
    {3, "CTUTILICNONTROVAT", {QT_TRANSLATE_NOOP("DoppiaMsg", "Account 'Exchange rate profit' not found (check file and accounting properties)")}, true},
    {4, "CTPERDCNONTROVAT", {QT_TRANSLATE_NOOP("DoppiaMsg", "Account 'Exchange rate loss' not found (check file and accounting properties)")}, true},
    {5, "CTDIFFCNONDIVBASE", {QT_TRANSLATE_NOOP("DoppiaMsg", "Exchange rate differences account not in basic currency")}, true},
    {6, "CONTOSENZARAGR", {QT_TRANSLATE_NOOP("DoppiaMsg", "Account without grouping")}, true},
    {7, "NON_PROSPETTO", {QT_TRANSLATE_NOOP("DoppiaMsg", "This is not an accounting report file")}, true},
    {8, "NON_LIBROCASSA", {QT_TRANSLATE_NOOP("DoppiaMsg", "This file is not a cash book")}, true},
    {9, "NON_DOPPIA", {QT_TRANSLATE_NOOP("DoppiaMsg", "This file is not a double-entry accounting")}, true},
    {10, "NON_SEMPLICE", {QT_TRANSLATE_NOOP("DoppiaMsg", "This file is not an income & expense accounting")}, true},
    {11, "NON_STORICOCAMBI", {QT_TRANSLATE_NOOP("DoppiaMsg", "This file is not an exchange rate history file")}, true},
    {12, "NON_TABCAMBI", {QT_TRANSLATE_NOOP("DoppiaMsg", "The file contains no exchange rates")}, true},
    {13, "UTILE_NONRIPARTITO", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: profit/loss not yet assigned")}, true},
    {14, "MOLT_CAMBIODIVERSO", {QT_TRANSLATE_NOOP("DoppiaMsg", "Different exchange rate multiplier")}, true},
    {15, "CONTOCONDIVISEDIVERSE", {QT_TRANSLATE_NOOP("DoppiaMsg", "Account with different currencies")}, true},
    {16, "RIPRENDISALDICONMULTI", {QT_TRANSLATE_NOOP("DoppiaMsg", "Accounting file not of multi-currency type: cannot recover opening balances")}, true},
    {17, "CONVMULTI_MANCADIVISABASE", {QT_TRANSLATE_NOOP("DoppiaMsg", "Before proceeding, you need to indicate the basic accounting currency (File and accounting properties)")}, true},
    {18, "CAMBI_NESSUNADIFFERENZA", {QT_TRANSLATE_NOOP("DoppiaMsg", "No exchange rate differences")}, false},
    {19, "CAMBI_MANCANOCONTIUTILI", {QT_TRANSLATE_NOOP("DoppiaMsg", "File and accounting properties: accounts exchange rate profit or exchange rate loss are missing. Continue anyway?")}, true},
    {20, "CAMBI_CISONOSBILANCI", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: there are imbalances.\nContinue anyway?")}, true},
    {21, "CAMBI_INSERIREDATA", {QT_TRANSLATE_NOOP("DoppiaMsg", "Date of the transactions for the exchange rate differences")}, false},
    {22, "CHIUSURA_WRNDIFFCAMBI", {QT_TRANSLATE_NOOP("DoppiaMsg", "There are exchange rate differences not entered.\nContinue anyway?")}, true},
    {23, "APERTURA_WRNDIFFCAMBI_ARROT", {QT_TRANSLATE_NOOP("DoppiaMsg", "There is a difference in the opening balances due to rounding. You have to balance the opening balances manually.")}, true},
    {24, "MANCANO_SEZIONI_AGGIUNGI", {QT_TRANSLATE_NOOP("DoppiaMsg", "No sections in accounting plan.\nDo you want to have them automatically added?")}, true},
    {25, "REP_ERR_DIFFUTILEATTUALE", {QT_TRANSLATE_NOOP("DoppiaMsg", "Profit from balance sheet and profit & loss statement (balance column) don't match")}, true},
    {26, "REP_ERR_DIFFUTILEPREC", {QT_TRANSLATE_NOOP("DoppiaMsg", "Profit from balance sheet and profit & loss statement (balance from previous year column) don't match")}, true},
    {27, "REP_CONFIRM_TO_CONTINUE", {QT_TRANSLATE_NOOP("DoppiaMsg", "There are errors in the report, continue?")}, true},
    {28, "REP_ERR_DIFFUTILETOT", {QT_TRANSLATE_NOOP("DoppiaMsg", "Profit doesn't match the Totals table")}, true},
    {29, "ERR_RIPORTASALDI_MANCANOCONTI", {QT_TRANSLATE_NOOP("DoppiaMsg", "Can't find valid accounts for profit/loss allocation")}, true},
    {30, "errDivisaContoNonTrovata", {QT_TRANSLATE_NOOP("DoppiaMsg", "Currency symbol does not exist.")}, true},
    {31, "errCambioNonTrovato", {QT_TRANSLATE_NOOP("DoppiaMsg", "For this currency the opening or current exchange rate is missing")}, true},
    {32, "errClasseNonTrovata", {QT_TRANSLATE_NOOP("DoppiaMsg", "BClass is not valid")}, true},
    {33, "errDivisaSenzaConto", {QT_TRANSLATE_NOOP("DoppiaMsg", "Currency symbol exists but not the account")}, true},
    {34, "wrnContoNormaleSenzaClasse", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Account without BClass")}, true},
    {35, "errContoDareNonTrovato", {QT_TRANSLATE_NOOP("DoppiaMsg", "Debit account not found")}, true},
    {36, "errContoDareNonInDivisaReg", {QT_TRANSLATE_NOOP("DoppiaMsg", "Debit account not in transaction currency")}, true},
    {37, "errContoDareConIvaNonInDivisaBase", {QT_TRANSLATE_NOOP("DoppiaMsg", "Debit account with VAT/Sales tax and not in basic currency")}, true},
    {38, "wrnIvaBaseImponibileConImportoNonInDivisaBase", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: VAT/Sales tax with net amount not in basic currency")}, true},
    {39, "wrnIvaInDareSenzaContoDare", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: VAT/Sales tax in debit without debit account")}, true},
    {40, "wrnContoDareSenzaClasse", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Debit account has no BClass")}, true},
    {41, "errContoAvereNonTrovato", {QT_TRANSLATE_NOOP("DoppiaMsg", "Credit account not found")}, true},
    {42, "errContoAvereNonInDivisaReg", {QT_TRANSLATE_NOOP("DoppiaMsg", "Credit account not in transaction currency")}, true},
    {43, "errContoAvereConIvaNonInDivisaBase", {QT_TRANSLATE_NOOP("DoppiaMsg", "Credit account with VAT/Sales tax and not in basic currency")}, true},
    {44, "wrnIvaInAvereSenzaContoAvere", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: VAT/Sales tax in credit without credit account")}, true},
    {45, "wrnContoAvereSenzaClasse", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Credit account has no BClass")}, true},
    {46, "wrnReportBClasse1234SenzaGr", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Account without a Gr")}, true},
    {47, "errSezioneDoppia", {QT_TRANSLATE_NOOP("DoppiaMsg", "This section already exists")}, true},
    {48, "wrnPianoSenzaSezioni", {QT_TRANSLATE_NOOP("DoppiaMsg", "The chart of accounts doesn't have any section")}, true},
    {49, "wrnPianoSenzaDiffZero", {QT_TRANSLATE_NOOP("DoppiaMsg", "Chart of accounts doesn't have a group for Balance Sheet / Profit & Loss Statement")}, true},
    {50, "wrnReportGruppo1234SenzaGr", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Group without a Gr")}, true},
    {51, "errRipartizioneContoDareNonTrovata", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Debit account segment not found")}, true},
    {52, "errRipartizioneContoAvereNonTrovata", {QT_TRANSLATE_NOOP("DoppiaMsg", "Warning: Credit account segment not found")}, true},
};
// clang-format on
} // namespace

// Checked by the compiler, so a row put in the wrong place stops the build instead of showing up
// at run time; row 20 placed after row 21, for example, would break the order. The check sees only
// kRows. It does not compare the ids with the enum, so renumbering an enumerator without its row
// would still compile and make that name fetch another message. Adding a message at the end, with
// id 53 after 52, keeps the order and leaves the existing numbers alone.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// The base class is default-constructed first and the row is loaded in the body, so the lookup is
// done by the time construction ends. DoppiaMsg(DoppiaMsg::CAMBI_CISONOSBILANCI) passes 20 and so
// selects the row that warns of imbalances. The parameter is a plain int, which lets callers pass
// a stored or computed number as well as an enumerator. The second argument is handed on
// untouched, as -1 when the caller gives none.
DoppiaMsg::DoppiaMsg(int id, int number)
{
    // The context string must stay equal to the one in the QT_TRANSLATE_NOOP marks above, because
    // Qt files translations under context and source text; the macro only marks the literal and
    // leaves it in English. The row count comes from the array itself, 53 for ids 0 to 52, so it
    // follows when rows are added. The division works only while kRows is visible here as an
    // array: through a pointer, sizeof would give the size of the pointer.
    CaricaRiga("DoppiaMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
