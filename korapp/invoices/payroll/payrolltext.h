/*
 * Gives the payroll application two separate catalogues, one of names and labels and one of
 * messages, both served by the base TextDef. A caller picks a value of the class's own enum and
 * constructs an object from it; reading the text is left to the base. The constructors take plain
 * integers, so the class chosen, not the type of the id, decides which catalogue is read.
 */
#pragma once

#include "system/textdef.h"

// Texts of the payroll application: tables, views and columns as
// "name;header;description". Context "PayrollText"; an id outside 0-49 gives
// an empty item.
class PayrollText : public TextDef
{
public:
    // Each value is written out, so moving a line does not change an id. A new one takes the next
    // free number, 50, and the range named above grows with it.
    enum Id : int {
        APP_NOME = 0,
        NIENTE_NOMETAB = 1,
        CD_BASE_GROUP_ID = 2,
        CD_BASE_PROGRESSIVE_ID = 3,
        CD_BASE_ID = 4,
        CD_BASE_COLUMN = 5,
        CD_BASE_DESCRIPTION = 6,
        CD_BASE_XML_NAME = 7,
        CD_BASE_VARIABLE_SCRIPT = 8,
        CD_BASE_VARIABLE_VALUE = 9,
        CD_BASE_VARIABLE_TYPE = 10,
        CD_BASE_COMMAND = 11,
        CD_BASE_COMMAND_PERMANENT = 12,
        CD_BASE_VARIABLE_VALIDVALUES = 13,
        CD_BASE_VARIABLE_CLEANSCRIPT = 14,
        CD_BASE_VARIABLE_VERIFYSCRIPT = 15,
        FORMULA_NOMETAB = 16,
        VISTA_SELEZIONI = 17,
        CD_FORMULA_LINETYPE = 18,
        CD_FORMULA_INCLUDELINE_SCRIPT = 19,
        CD_FORMULA_INCLUDELINE_BOOL = 20,
        CD_FORMULA_BASE_AMOUNT = 21,
        CD_FORMULA_BASE_SCRIPT = 22,
        CD_FORMULA_QUANTITY_OPERATOR = 23,
        CD_FORMULA_QUANTITY_NUMBER = 24,
        CD_FORMULA_QUANTITY_SCRIPT = 25,
        CD_FORMULA_FACTOR_OPERATOR = 26,
        CD_FORMULA_FACTOR_NUMBER = 27,
        CD_FORMULA_FACTOR_SCRIPT = 28,
        CD_FORMULA_TOTAL_AMOUNT = 29,
        CD_FORMULA_TOTAL_AMOUNT_PREV = 30,
        CD_FORMULA_TOTAL_DIFF_PREV = 31,
        CD_FORMULA_TAGFIX = 32,
        CD_FORMULA_TAGVARIABLE = 33,
        CD_FORMULA_CATEGORY3 = 34,
        CD_FORMULA_CALCPASSAGGIO = 35,
        CD_FORMULA_INCLUDE = 36,
        VISTA_FORMULA_SCRIPT = 37,
        VISTA_FORMULA_RESULTS = 38,
        VISTA_FORMULA_GROUP = 39,
        VISTA_FORMULA_VARIABLE = 40,
        VISTA_FORMULA_COMPLETA = 41,
        CALC_CORRENTE_NOMETAB = 42,
        CALC_COMPLETO_NOMETAB = 43,
        TAB_VARIABLE_BASE_NOMETAB = 44,
        TAB_VARIABLE_COMPANY_NOMETAB = 45,
        TAB_VARIABLE_EMPLOYEE_NOMETAB = 46,
        MOV_NOMETAB = 47,
        MENU1 = 48,
        MENUITEM = 49,
    };

    // An enum value converts to int by itself, while explicit keeps a bare integer from silently
    // becoming a text.
    explicit PayrollText(int id, int number = -1);
};

// Messages of the payroll application. Context "PayrollMsg"; an id without a
// row gives an empty item.
class PayrollMsg : public TextDef
{
public:
    // PayrollText has an id 0 as well, so an id passed to the other class still compiles and picks
    // another text.
    enum Id : int {
        NOVALINIZIOLABEL = 0,
    };

    explicit PayrollMsg(int id, int number = -1);
};
