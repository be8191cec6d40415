#include "korapp/invoices/payroll/payrolltext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kTesti[] = {
    {0, "APP_NOME", {QT_TRANSLATE_NOOP("PayrollText", "Payroll")}, false},
    {1, "NIENTE_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "Data;Data")}, false},
    {2, "CD_BASE_GROUP_ID", {QT_TRANSLATE_NOOP("PayrollText", "GroupId;Group Id;Group Id")}, false},
    {3, "CD_BASE_PROGRESSIVE_ID", {QT_TRANSLATE_NOOP("PayrollText", "ProgressiveId;Progr.Id;Progressive Id")}, false},
    {4, "CD_BASE_ID", {QT_TRANSLATE_NOOP("PayrollText", "IDBase;IDBase")}, false},
    {5, "CD_BASE_COLUMN", {QT_TRANSLATE_NOOP("PayrollText", "ColumnName;Column")}, false},
    {6, "CD_BASE_DESCRIPTION", {QT_TRANSLATE_NOOP("PayrollText", "Description;Description")}, false},
    {7, "CD_BASE_XML_NAME", {QT_TRANSLATE_NOOP("PayrollText", "XMLName;XML Name")}, false},
    {8, "CD_BASE_VARIABLE_SCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "VariableScript;Var.Script;Variable script")}, false},
    {9, "CD_BASE_VARIABLE_VALUE", {QT_TRANSLATE_NOOP("PayrollText", "VariablelValue;Var.Value;Variable value")}, false},
    {10, "CD_BASE_VARIABLE_TYPE", {QT_TRANSLATE_NOOP("PayrollText", "VariableType;Var.Type;Variable type")}, false},
    {11, "CD_BASE_COMMAND", {QT_TRANSLATE_NOOP("PayrollText", "Command;Command;Command")}, false},
    {12, "CD_BASE_COMMAND_PERMANENT", {QT_TRANSLATE_NOOP("PayrollText", "Permanent;Perm.;Permanent")}, false},
    {13, "CD_BASE_VARIABLE_VALIDVALUES", {QT_TRANSLATE_NOOP("PayrollText", "VariableValidValues;Var.Valid Values;Variable valid values")}, false},
    {14, "CD_BASE_VARIABLE_CLEANSCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "VariableCleanScript;Var.Clean S.;Variable clean script")}, false},
    {15, "CD_BASE_VARIABLE_VERIFYSCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "VariableVerifyScript;Var.Verify S.;Variable verify script")}, false},
    {16, "FORMULA_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "Formula;Formula")}, false},
    {17, "VISTA_SELEZIONI", {QT_TRANSLATE_NOOP("PayrollText", "Select;Select")}, false},
    {18, "CD_FORMULA_LINETYPE", {QT_TRANSLATE_NOOP("PayrollText", "LineType;Line T.;Line Type")}, false},
    {19, "CD_FORMULA_INCLUDELINE_SCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "IncludeLineScript;Inc.Script;Include line script")}, false},
    {20, "CD_FORMULA_INCLUDELINE_BOOL", {QT_TRANSLATE_NOOP("PayrollText", "IncludeLineBool;Include;Include line boolean")}, false},
    {21, "CD_FORMULA_BASE_AMOUNT", {QT_TRANSLATE_NOOP("PayrollText", "BaseAmount;B.Amount;Base mount")}, false},
    {22, "CD_FORMULA_BASE_SCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "BaseScript;B.Script;Base script")}, false},
    {23, "CD_FORMULA_QUANTITY_OPERATOR", {QT_TRANSLATE_NOOP("PayrollText", "QuantityOperator;Qt.Op.;Quantity operator")}, false},
    {24, "CD_FORMULA_QUANTITY_NUMBER", {QT_TRANSLATE_NOOP("PayrollText", "QuantityNumber;Qt;Quantity number")}, false},
    {25, "CD_FORMULA_QUANTITY_SCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "QuantityScript;Qt.Script;Quantity script")}, false},
    {26, "CD_FORMULA_FACTOR_OPERATOR", {QT_TRANSLATE_NOOP("PayrollText", "FactorOperator;F.Oper.;Factor operator")}, false},
    {27, "CD_FORMULA_FACTOR_NUMBER", {QT_TRANSLATE_NOOP("PayrollText", "FactorNumber;Factor;Factor number")}, false},
    {28, "CD_FORMULA_FACTOR_SCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "FactorScript;F.Script;Factor script")}, false},
    {29, "CD_FORMULA_TOTAL_AMOUNT", {QT_TRANSLATE_NOOP("PayrollText", "TotalAmount;Total")}, false},
    {30, "CD_FORMULA_TOTAL_AMOUNT_PREV", {QT_TRANSLATE_NOOP("PayrollText", "PreviousAmount;Prev.Amt.;Previous amount")}, false},
    {31, "CD_FORMULA_TOTAL_DIFF_PREV", {QT_TRANSLATE_NOOP("PayrollText", "PreviousDifference;Prev.Diff.;Previous difference")}, false},
    {32, "CD_FORMULA_TAGFIX", {QT_TRANSLATE_NOOP("PayrollText", "TagFix;Tag F.;Tag fix")}, false},
    {33, "CD_FORMULA_TAGVARIABLE", {QT_TRANSLATE_NOOP("PayrollText", "TagVariable;Tag V.;Tag variable")}, false},
    {34, "CD_FORMULA_CATEGORY3", {QT_TRANSLATE_NOOP("PayrollText", "Group3;Group3")}, false},
    {35, "CD_FORMULA_CALCPASSAGGIO", {QT_TRANSLATE_NOOP("PayrollText", "CalcPassages;CalcP;Calc passages")}, false},
    {36, "CD_FORMULA_INCLUDE", {QT_TRANSLATE_NOOP("PayrollText", "CalcInclude;Include;Include")}, false},
    {37, "VISTA_FORMULA_SCRIPT", {QT_TRANSLATE_NOOP("PayrollText", "Script;Script")}, false},
    {38, "VISTA_FORMULA_RESULTS", {QT_TRANSLATE_NOOP("PayrollText", "Results;Results")}, false},
    {39, "VISTA_FORMULA_GROUP", {QT_TRANSLATE_NOOP("PayrollText", "Groups;Groups")}, false},
    {40, "VISTA_FORMULA_VARIABLE", {QT_TRANSLATE_NOOP("PayrollText", "Variables;Variables")}, false},
    {41, "VISTA_FORMULA_COMPLETA", {QT_TRANSLATE_NOOP("PayrollText", "Complete;Complete")}, false},
    {42, "CALC_CORRENTE_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "CalcCurrent;Calc corrente")}, false},
    {43, "CALC_COMPLETO_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "CalcCurrent;Calc completo")}, false},
    {44, "TAB_VARIABLE_BASE_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "Base;Base")}, false},
    {45, "TAB_VARIABLE_COMPANY_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "Company;Company")}, false},
    {46, "TAB_VARIABLE_EMPLOYEE_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "Employee;Employee")}, false},
    {47, "MOV_NOMETAB", {QT_TRANSLATE_NOOP("PayrollText", "Transactions;Transactions")}, false},
    {48, "MENU1", {QT_TRANSLATE_NOOP("PayrollText", "P&1")}, false},
    {49, "MENUITEM", {QT_TRANSLATE_NOOP("PayrollText", "P1")}, false},
};

constexpr TextTableRow kMessaggi[] = {
    {0, "NOVALINIZIOLABEL", {QT_TRANSLATE_NOOP("PayrollMsg", "Value exceeding the number of existing labels")}, false},
};
// clang-format on
} // namespace

static_assert(TextTableOrdinata(kTesti), "rows must be sorted by id");

PayrollText::PayrollText(int id, int number)
{
    CaricaRiga("PayrollText", kTesti, int(sizeof(kTesti) / sizeof(kTesti[0])), id, number);
}

PayrollMsg::PayrollMsg(int id, int number)
{
    CaricaRiga("PayrollMsg", kMessaggi, int(sizeof(kMessaggi) / sizeof(kMessaggi[0])), id, number);
}
