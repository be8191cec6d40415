/*
 * Holds the default labels of the report as a constant table and loads the row with the requested
 * id into the text object. Texts are marked for translation in the table and stay in English
 * there. The two "Total" rows carry different notes, so that they can be translated separately.
 */
#include "korapp/contbase/report/reportsemplicetext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "REP_NCD_TXT_CAT_TIT", {QT_TRANSLATE_NOOP("ReportSempliceText", "Operating result")}, false},
    {1, "REP_NCD_TXT_CAT_TIT_IMPORTO1", {QT_TRANSLATE_NOOP("ReportSempliceText", "Income")}, false},
    {2, "REP_NCD_TXT_CAT_TIT_IMPORTO2", {QT_TRANSLATE_NOOP("ReportSempliceText", "Expenses")}, false},
    {3, "REP_NCD_TXT_CAT_TOT", QT_TRANSLATE_NOOP3("ReportSempliceText", "Total", "Categories Total"), false},
    {4, "REP_NCD_TXT_CAT_UTILE", {QT_TRANSLATE_NOOP("ReportSempliceText", "Profit")}, false},
    {5, "REP_NCD_TXT_CAT_PERDITA", {QT_TRANSLATE_NOOP("ReportSempliceText", "Loss")}, false},
    {6, "REP_NCD_TXT_PERC_TIT", {QT_TRANSLATE_NOOP("ReportSempliceText", "%")}, false},
    {7, "REP_NCD_TXT_CONTI_TIT", {QT_TRANSLATE_NOOP("ReportSempliceText", "Estate")}, false},
    {8, "REP_NCD_TXT_CONTI_TOT", QT_TRANSLATE_NOOP3("ReportSempliceText", "Total", "Accounts Total"), false},
    {9, "REP_NCD_TXT_CONTI_UTILE", {QT_TRANSLATE_NOOP("ReportSempliceText", "Estate increase")}, false},
    {10, "REP_NCD_TXT_CONTI_PERDITA", {QT_TRANSLATE_NOOP("ReportSempliceText", "Estate decrease")}, false},
    {11, "REP_NCD_TXT_DIFFERENZA", {QT_TRANSLATE_NOOP("ReportSempliceText", "Difference (Error)")}, false},
    {12, "REP_NCD_TXT_BUDGET", {QT_TRANSLATE_NOOP("ReportSempliceText", "Budget")}, false},
    {13, "REP_NCD_TXT_IMPORTOZERO", {QT_TRANSLATE_NOOP("ReportSempliceText", "-.-")}, false},
};
// clang-format on
} // namespace

// Stops the build when a row is out of id order. These ids are not label ids;
// ReportSempliceOpzioni::IdTestoEtichetta maps one to the other.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

ReportSempliceText::ReportSempliceText(int id, int number)
{
    // The context name must match the one in the table's markers, or Qt finds no translation. The
    // row count follows the table's size by itself.
    CaricaRiga("ReportSempliceText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
