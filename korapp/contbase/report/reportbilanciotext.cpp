#include "korapp/contbase/report/reportbilanciotext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "REP_DIALOG_CAPTION", {QT_TRANSLATE_NOOP("ReportBilancioText", "Enhanced balance sheet")}, false},
    {1, "REP_DIALOG_CAPTION2", {QT_TRANSLATE_NOOP("ReportBilancioText", "Enhanced balance sheet with groups")}, false},
    {2, "REP_NCD_TXT_ATTIVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "ASSETS")}, false},
    {3, "REP_NCD_TXT_TOTATTIVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "TOTAL ASSETS")}, false},
    {4, "REP_NCD_TXT_PASSIVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "LIABILITIES")}, false},
    {5, "REP_NCD_TXT_TOTPASSIVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "TOTAL LIABILITIES")}, false},
    {6, "REP_NCD_TXT_COSTI", {QT_TRANSLATE_NOOP("ReportBilancioText", "EXPENSES")}, false},
    {7, "REP_NCD_TXT_TOTCOSTI", {QT_TRANSLATE_NOOP("ReportBilancioText", "TOTAL EXPENSES")}, false},
    {8, "REP_NCD_TXT_RICAVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "REVENUES")}, false},
    {9, "REP_NCD_TXT_TOTRICAVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "TOTAL REVENUE")}, false},
    {10, "REP_NCD_TXT_UTILE", {QT_TRANSLATE_NOOP("ReportBilancioText", "Profit")}, false},
    {11, "REP_NCD_TXT_PERDITA", {QT_TRANSLATE_NOOP("ReportBilancioText", "Loss")}, false},
    {12, "REP_NCD_TXT_UTILEPERDITA", {QT_TRANSLATE_NOOP("ReportBilancioText", "Profit and Loss")}, false},
    {13, "REP_NCD_TXT_IMPORTOZERO", {QT_TRANSLATE_NOOP("ReportBilancioText", "-.-")}, false},
    {14, "REP_NCD_TXT_BUDGET", {QT_TRANSLATE_NOOP("ReportBilancioText", "Budget")}, false},
    {15, "REP_NCD_TXT_BILANCIO", {QT_TRANSLATE_NOOP("ReportBilancioText", "Balance Sheet")}, false},
    {16, "REP_NCD_TXT_CONTO_ECONOMICO", {QT_TRANSLATE_NOOP("ReportBilancioText", "Profit & Loss Statement")}, false},
    {17, "REP_NCD_TXT_ALLEGATI", {QT_TRANSLATE_NOOP("ReportBilancioText", "Attachments")}, false},
    {18, "REP_NCD_TXT_CLIENTI", {QT_TRANSLATE_NOOP("ReportBilancioText", "Clients")}, false},
    {19, "REP_NCD_TXT_FORNITORI", {QT_TRANSLATE_NOOP("ReportBilancioText", "Suppliers")}, false},
    {20, "REP_NCD_TXT_FUORIBILANCIO", {QT_TRANSLATE_NOOP("ReportBilancioText", "Classes off balance sheet")}, false},
    {21, "REP_NCD_TXT_FUORIBILANCIO_ATTIVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "Off balance sheet assets")}, false},
    {22, "REP_NCD_TXT_FUORIBILANCIO_ATTIVI_TOT", {QT_TRANSLATE_NOOP("ReportBilancioText", "Total off balance sheet assets")}, false},
    {23, "REP_NCD_TXT_FUORIBILANCIO_PASSIVI", {QT_TRANSLATE_NOOP("ReportBilancioText", "Off balance sheet liabilities")}, false},
    {24, "REP_NCD_TXT_FUORIBILANCIO_PASSIVI_TOT", {QT_TRANSLATE_NOOP("ReportBilancioText", "Total off balance sheet liabilities")}, false},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

ReportBilancioText::ReportBilancioText(int id, int number)
{
    CaricaRiga("ReportBilancioText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
