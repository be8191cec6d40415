/*
 * Holds the table of style texts and loads one row of it into each StyleText object.
 * QT_TRANSLATE_NOOP leaves the English source text in the constant table and marks it for Qt's
 * translation tools, so nothing is translated while the table is being built. The constructor
 * passes the context name, the table and its length to CaricaRiga together with the requested id.
 * The context "StyleText" is written both in the rows and in that call, and the two must stay
 * identical for a lookup to find the translations.
 */
#include "korapp/contbase/report/styletext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "ORIENTATION_AUTO", {QT_TRANSLATE_NOOP("StyleText", "Auto")}, false},
    {1, "ORIENTATION_LANDSCAPE", {QT_TRANSLATE_NOOP("StyleText", "Landscape")}, false},
    {2, "ORIENTATION_PORTRAIT", {QT_TRANSLATE_NOOP("StyleText", "Portrait")}, false},
    {3, "BORDERSTYLE_SOLID_1PX", {QT_TRANSLATE_NOOP("StyleText", "solid 1px")}, false},
    {4, "BORDERSTYLE_SOLID_2PX", {QT_TRANSLATE_NOOP("StyleText", "solid 2px")}, false},
    {5, "BORDERSTYLE_DASHED", {QT_TRANSLATE_NOOP("StyleText", "dashed")}, false},
    {6, "BORDERSTYLE_DOTTED", {QT_TRANSLATE_NOOP("StyleText", "dotted")}, false},
    {7, "BORDERSTYLE_DOUBLE", {QT_TRANSLATE_NOOP("StyleText", "double")}, false},
    {8, "BORDERSTYLE_DOUBLE_STRONG", {QT_TRANSLATE_NOOP("StyleText", "double-strong")}, false},
    {9, "BORDERSTYLE_NONE", {QT_TRANSLATE_NOOP("StyleText", "none")}, false},
    {10, "ALLINEA_SIN", {QT_TRANSLATE_NOOP("StyleText", "Left")}, false},
    {11, "ALLINEA_DES", {QT_TRANSLATE_NOOP("StyleText", "Right")}, false},
    {12, "ALLINEA_CENTRO", {QT_TRANSLATE_NOOP("StyleText", "Center")}, false},
    {13, "FONTFAMILY_SSERIF", {QT_TRANSLATE_NOOP("StyleText", "arial, helvetica, sans-serif")}, false},
    {14, "FONTFAMILY_SERIF", {QT_TRANSLATE_NOOP("StyleText", "times, serif")}, false},
    {15, "ACCOUNTS_COLOR_BORDER_BOTTOM", {QT_TRANSLATE_NOOP("StyleText", "Accounts: Bottom border: Color")}, false},
    {16, "ACCOUNTS_BORDER_BOTTOM", {QT_TRANSLATE_NOOP("StyleText", "Accounts: Bottom border: Style")}, false},
    {17, "ACCOUNTS_GROUPS_BORDER_BOTTOM", {QT_TRANSLATE_NOOP("StyleText", "Accounts and groups: Bottom border: Style")}, false},
    {18, "COLUMN_AMOUNT_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Amount Columns: Background: Color")}, false},
    {19, "COLUMN_BALANCE_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Balance column: Background: Color")}, false},
    {20, "GROUPS_BORDER_TOP", {QT_TRANSLATE_NOOP("StyleText", "Groups: Top border: Style")}, false},
    {21, "GROUPS_BORDER_BOTTOM", {QT_TRANSLATE_NOOP("StyleText", "Groups: Bottom border: Style")}, false},
    {22, "GROUPS_HEADERS_COLOR_TEXT", {QT_TRANSLATE_NOOP("StyleText", "Groups headers: Text: Color")}, false},
    {23, "GROUPS_HEADERS_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Groups headers: Background: Color")}, false},
    {24, "GROUPS_TOTALS_COLOR_TEXT_BORDER", {QT_TRANSLATE_NOOP("StyleText", "Groups and totals: Text and border: Color")}, false},
    {25, "GROUPS_TOTALS_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Groups and totals: Background: Color")}, false},
    {26, "GROUPS_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Groups: Background: Color")}, false},
    {27, "HEADER_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Table: Header: Background: Color")}, false},
    {28, "REPORT_COLOR_BORDER_BOTTOM", {QT_TRANSLATE_NOOP("StyleText", "Report: Bottom border: Color")}, false},
    {29, "REPORT_FONT", {QT_TRANSLATE_NOOP("StyleText", "Report: Font name")}, false},
    {30, "REPORT_COLOR_TEXT_BORDER", {QT_TRANSLATE_NOOP("StyleText", "Report: Text and border: Color")}, false},
    {31, "REPORT_HEADER_ALIGNMENT", {QT_TRANSLATE_NOOP("StyleText", "Report: Header: Alignment")}, false},
    {32, "TOTALS_BORDER_TOP", {QT_TRANSLATE_NOOP("StyleText", "Final totals: Top border: Style")}, false},
    {33, "TOTALS_BORDER_BOTTOM", {QT_TRANSLATE_NOOP("StyleText", "Final totals: Bottom border: Style")}, false},
    {34, "TOTALS_COLOR_BACKGROUND", {QT_TRANSLATE_NOOP("StyleText", "Final totals: Background: Color")}, false},
    {35, "OPTIONS", {QT_TRANSLATE_NOOP("StyleText", "Options")}, false},
    {36, "INLINE_STYLE", {QT_TRANSLATE_NOOP("StyleText", "Inline style")}, false},
    {37, "SEGMENT_HEADER_CODE", {QT_TRANSLATE_NOOP("StyleText", "Code")}, false},
    {38, "SEGMENT_HEADER_DESCRIPTION", {QT_TRANSLATE_NOOP("StyleText", "Description")}, false},
    {39, "SEGMENT_HEADER_ALTTEXT", {QT_TRANSLATE_NOOP("StyleText", "Alternate Text")}, false},
};
// clang-format on
} // namespace

// Checked at compile time, so a row put in the wrong place stops the build. Just the table is
// passed in, which means agreement with the enum is not covered: the number and name of a row must
// be matched by hand with StyleText::Id. For example, row 27 has to stay HEADER_COLOR_BACKGROUND,
// or the style that uses this id would show another label.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

StyleText::StyleText(int id, int number)
{
    // The row count comes from the size of the array, at present 40 for ids 0 to 39, so adding a
    // row needs no change here. Both id and number go through unchanged; the constructor does no
    // range check of its own.
    CaricaRiga("StyleText", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
