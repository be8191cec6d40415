/*
 * Gives symbolic ids to the style texts and builds the text object for one of them. Report styles
 * use these ids to label their parameters, while the matching texts are in styletext.cpp.
 */
#pragma once

#include "system/textdef.h"

// Names of the style parameters and of their values, the page orientations
// and the kinds of segment header. Context "StyleText"; an id without a row
// gives an empty item.
class StyleText : public TextDef
{
public:
    // Each value must equal the id of the row with the same name in kRows. The numbers are written
    // out so that inserting a name cannot silently shift those after it; a new name also needs its
    // own row, in id order.
    enum Id : int {
        ORIENTATION_AUTO = 0,
        ORIENTATION_LANDSCAPE = 1,
        ORIENTATION_PORTRAIT = 2,
        BORDERSTYLE_SOLID_1PX = 3,
        BORDERSTYLE_SOLID_2PX = 4,
        BORDERSTYLE_DASHED = 5,
        BORDERSTYLE_DOTTED = 6,
        BORDERSTYLE_DOUBLE = 7,
        BORDERSTYLE_DOUBLE_STRONG = 8,
        BORDERSTYLE_NONE = 9,
        ALLINEA_SIN = 10,
        ALLINEA_DES = 11,
        ALLINEA_CENTRO = 12,
        FONTFAMILY_SSERIF = 13,
        FONTFAMILY_SERIF = 14,
        ACCOUNTS_COLOR_BORDER_BOTTOM = 15,
        ACCOUNTS_BORDER_BOTTOM = 16,
        ACCOUNTS_GROUPS_BORDER_BOTTOM = 17,
        COLUMN_AMOUNT_COLOR_BACKGROUND = 18,
        COLUMN_BALANCE_COLOR_BACKGROUND = 19,
        GROUPS_BORDER_TOP = 20,
        GROUPS_BORDER_BOTTOM = 21,
        GROUPS_HEADERS_COLOR_TEXT = 22,
        GROUPS_HEADERS_COLOR_BACKGROUND = 23,
        GROUPS_TOTALS_COLOR_TEXT_BORDER = 24,
        GROUPS_TOTALS_COLOR_BACKGROUND = 25,
        GROUPS_COLOR_BACKGROUND = 26,
        HEADER_COLOR_BACKGROUND = 27,
        REPORT_COLOR_BORDER_BOTTOM = 28,
        REPORT_FONT = 29,
        REPORT_COLOR_TEXT_BORDER = 30,
        REPORT_HEADER_ALIGNMENT = 31,
        TOTALS_BORDER_TOP = 32,
        TOTALS_BORDER_BOTTOM = 33,
        TOTALS_COLOR_BACKGROUND = 34,
        OPTIONS = 35,
        INLINE_STYLE = 36,
        SEGMENT_HEADER_CODE = 37,
        SEGMENT_HEADER_DESCRIPTION = 38,
        SEGMENT_HEADER_ALTTEXT = 39,
    };

    // Being explicit, it keeps a plain int from turning into a text object unnoticed.
    explicit StyleText(int id, int number = -1);
    static StyleText GetTesto(int id, int number = -1) { return StyleText(id, number); }
};
