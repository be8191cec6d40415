/*
 * Holds the XBRL text tables and the two constructors that pick a row from them. kTesti covers ids
 * 0 to 6 for tables and 7 to 64 for columns, while kMessaggi has its own ids starting again at 0.
 * An id therefore means something only together with the class: 3 is XBRL_INFO_NOMETAB through
 * XbrlText but XBRL_MSG_LOADING through XbrlMsg. Each kTesti text packs three parts divided by
 * semicolons, as id 15 does with "XbrlCalculationOrder", "C.Order" and "Calculation Order". Both
 * constructors leave the row handling to CaricaRiga, and the order of both tables is checked
 * during the build.
 */
#include "korapp/xbrl/xbrltext.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kTesti[] = {
    {0, "XBRL_CALCULATION_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculation;Calculation;Xbrl Calculation")}, false},
    {1, "XBRL_CONCEPTS_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlConcepts;Concepts;Xbrl Concepts")}, false},
    {2, "XBRL_DIMENSION_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimension;Dimension;Xbrl Dimension")}, false},
    {3, "XBRL_INFO_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlInfo;Info;Xbrl Info")}, false},
    {4, "XBRL_MAPPING_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlMapping;Mapping;Xbrl Mapping")}, false},
    {5, "XBRL_PRESENTATION_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentation;Presentation;Xbrl Presentation")}, false},
    {6, "XBRL_SCRIPTPARAM_NOMETAB", {QT_TRANSLATE_NOOP("XbrlText", "XbrlScriptParam;ScriptParam;Xbrl ScriptParam")}, false},
    {7, "CD_XBRL_CALCULATION_BALANCE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationBalance;Balance;Balance")}, false},
    {8, "CD_XBRL_CALCULATION_DES", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationDescription;Description;Description")}, false},
    {9, "CD_XBRL_CALCULATION_GR0", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationGr;Gr;Gr")}, false},
    {10, "CD_XBRL_CALCULATION_GROUP", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationGroup;Group;Group")}, false},
    {11, "CD_XBRL_CALCULATION_GROUP_HASCHILDREN", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationGroupHasChildren;Has Children;Group Has Children")}, false},
    {12, "CD_XBRL_CALCULATION_GRPATH", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationGrPath;GrPath;GrPath")}, false},
    {13, "CD_XBRL_CALCULATION_INTERNAL_SORT", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationInternalSort;InternalSort;Internal Sort")}, false},
    {14, "CD_XBRL_CALCULATION_LEVEL", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationLevel;Level;Level")}, false},
    {15, "CD_XBRL_CALCULATION_ORDER", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationOrder;C.Order;Calculation Order")}, false},
    {16, "CD_XBRL_CALCULATION_WEIGHT", {QT_TRANSLATE_NOOP("XbrlText", "XbrlCalculationWeight;Weight;Weight")}, false},
    {17, "CD_XBRL_CONCEPTS_ABSTRACT", {QT_TRANSLATE_NOOP("XbrlText", "XbrlAbstract;Abstract;Abstract")}, false},
    {18, "CD_XBRL_CONCEPTS_BALANCE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlBalance;Balance;Balance")}, false},
    {19, "CD_XBRL_CONCEPTS_ID", {QT_TRANSLATE_NOOP("XbrlText", "XbrlId;ID;ID")}, false},
    {20, "CD_XBRL_CONCEPTS_LABEL_LANG1", {QT_TRANSLATE_NOOP("XbrlText", "XbrlLabel_Lang1;Label Lang1;Label (Lang 1)")}, false},
    {21, "CD_XBRL_CONCEPTS_LABEL_LANG2", {QT_TRANSLATE_NOOP("XbrlText", "XbrlLabel_Lang2;Label Lang2;Label (Lang 2)")}, false},
    {22, "CD_XBRL_CONCEPTS_LABEL_LANG3", {QT_TRANSLATE_NOOP("XbrlText", "XbrlLabel_Lang3;Label Lang3;Label (Lang 3)")}, false},
    {23, "CD_XBRL_CONCEPTS_LABEL_LANG4", {QT_TRANSLATE_NOOP("XbrlText", "XbrlLabel_Lang4;Label Lang4;Label (Lang 4)")}, false},
    {24, "CD_XBRL_CONCEPTS_NAME", {QT_TRANSLATE_NOOP("XbrlText", "XbrlName;Name;Name")}, false},
    {25, "CD_XBRL_CONCEPTS_NILLABLE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlNillable;Nillable;Nillable")}, false},
    {26, "CD_XBRL_CONCEPTS_PERIODTYPE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPeriodType;PeriodType;Period Type")}, false},
    {27, "CD_XBRL_CONCEPTS_PREFIXEDNAME", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPrefixedName;Prefixed Name;Prefixed Name")}, false},
    {28, "CD_XBRL_CONCEPTS_SUBSTITUTIONGROUP", {QT_TRANSLATE_NOOP("XbrlText", "XbrlSubstitutionGroup;Subs Grp;Substition Group")}, false},
    {29, "CD_XBRL_CONCEPTS_TYPE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlType;Type;Type")}, false},
    {30, "CD_XBRL_DIMENSION_ARCROLE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionArcrole;Arcrole;Arcrole")}, false},
    {31, "CD_XBRL_DIMENSION_CONTEXT", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionContext;Context;Context")}, false},
    {32, "CD_XBRL_DIMENSION_CLOSED", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionClosed;Closed;Closed")}, false},
    {33, "CD_XBRL_DIMENSION_DES", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionDescription;Description;Description")}, false},
    {34, "CD_XBRL_DIMENSION_GR0", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionGr;Gr;Gr")}, false},
    {35, "CD_XBRL_DIMENSION_GROUP", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionGroup;Group;Group")}, false},
    {36, "CD_XBRL_DIMENSION_GROUP_HASCHILDREN", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionGroupHasChildren;Group Has Children;Group Has Children")}, false},
    {37, "CD_XBRL_DIMENSION_GRPATH", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionGrPath;GrPath;GrPath")}, false},
    {38, "CD_XBRL_DIMENSION_INTERNAL_SORT", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionInternalSort;InternalSort;Internal Sort")}, false},
    {39, "CD_XBRL_DIMENSION_LEVEL", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionLevel;Level;Level")}, false},
    {40, "CD_XBRL_DIMENSION_ORDER", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionOrder;D.Order;Dimension Order")}, false},
    {41, "CD_XBRL_DIMENSION_USABLE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlDimensionUsable;Usable;Usable")}, false},
    {42, "CD_XBRL_INFO_KEY1", {QT_TRANSLATE_NOOP("XbrlText", "XbrlInfoKey1;Key1;Key1")}, false},
    {43, "CD_XBRL_INFO_KEY2", {QT_TRANSLATE_NOOP("XbrlText", "XbrlInfoKey2;Key2;Key2")}, false},
    {44, "CD_XBRL_INFO_KEY3", {QT_TRANSLATE_NOOP("XbrlText", "XbrlInfoKey3;Key3;Key3")}, false},
    {45, "CD_XBRL_INFO_VALUE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlInfoValue;Value;Value")}, false},
    {46, "CD_XBRL_MAPPING_ACCOUNT_ID", {QT_TRANSLATE_NOOP("XbrlText", "XbrlMappingAccountId;AccountId;AccountId")}, false},
    {47, "CD_XBRL_MAPPING_ACCOUNT_ID_LAST", {QT_TRANSLATE_NOOP("XbrlText", "XbrlMappingAccountIdLast;AccountIdLast;AccountIdLast")}, false},
    {48, "CD_XBRL_MAPPING_ACCOUNT_DES", {QT_TRANSLATE_NOOP("XbrlText", "XbrlMappingAccountDes;AccountDes;AccountDes")}, false},
    {49, "CD_XBRL_MAPPING_ELEMENT_ID", {QT_TRANSLATE_NOOP("XbrlText", "XbrlMappingElementId;XbrlId;XbrlId")}, false},
    {50, "CD_XBRL_PRESENTATION_DES", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationDescription;Description;Description")}, false},
    {51, "CD_XBRL_PRESENTATION_GR0", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationGr;Gr;Gr")}, false},
    {52, "CD_XBRL_PRESENTATION_GROUP", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationGroup;Group;Group")}, false},
    {53, "CD_XBRL_PRESENTATION_GROUP_HASCHILDREN", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationGroupHasChildren;Group Has Children;Group Has Children")}, false},
    {54, "CD_XBRL_PRESENTATION_GRPATH", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationGrPath;GrPath;GrPath")}, false},
    {55, "CD_XBRL_PRESENTATION_INTERNAL_SORT", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationInternalSort;InternalSort;Internal Sort")}, false},
    {56, "CD_XBRL_PRESENTATION_LEVEL", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationLevel;Level;Level")}, false},
    {57, "CD_XBRL_PRESENTATION_ORDER", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationOrder;P.Order;Presentation Order")}, false},
    {58, "CD_XBRL_PRESENTATION_PREFERREDLABEL", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationPreferredLabel;Pref. Label;PreferredLabel")}, false},
    {59, "CD_XBRL_PRESENTATION_REFERENCES", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationReferences;References;References")}, false},
    {60, "CD_XBRL_PRESENTATION_TYPE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlPresentationType;Type;Type")}, false},
    {61, "CD_XBRL_SCRIPTPARAM_KEY1", {QT_TRANSLATE_NOOP("XbrlText", "XbrlScriptParamKey1;Key1;Key1")}, false},
    {62, "CD_XBRL_SCRIPTPARAM_KEY2", {QT_TRANSLATE_NOOP("XbrlText", "XbrlScriptParamKey2;Key2;Key2")}, false},
    {63, "CD_XBRL_SCRIPTPARAM_KEY3", {QT_TRANSLATE_NOOP("XbrlText", "XbrlScriptParamKey3;Key3;Key3")}, false},
    {64, "CD_XBRL_SCRIPTPARAM_VALUE", {QT_TRANSLATE_NOOP("XbrlText", "XbrlScriptParamValue;Value;Value")}, false},
};
// Message texts, kept under the translation context "XbrlMsg". QT_TRANSLATE_NOOP only marks a
// literal for Qt's lupdate and expands to the plain source text, which is what lets the table be
// constexpr; the translation itself has to be looked up at run time. Qt finds a translation by
// context and source text, so rewording a row here detaches it from its existing translations. The
// %1 and %2 markers are places for values: row 1 takes a balance and an account id, rows 0 and 3
// take one value, rows 2 and 4 none. Translations must keep the same markers.
constexpr TextTableRow kMessaggi[] = {
    {0, "XBRL_MSG_ELEMENTNOTFOUND", {QT_TRANSLATE_NOOP("XbrlMsg", "Xbrl element not found: %1")}, true},
    {1, "XBRL_MSG_ELEMENTSAMEBALANCE", {QT_TRANSLATE_NOOP("XbrlMsg", "Xbrl elements with the same balance %1. AccountId: %2")}, true},
    {2, "XBRL_MSG_MAPPINGMISSING", {QT_TRANSLATE_NOOP("XbrlMsg", "Xbrl mapping missing.")}, true},
    {3, "XBRL_MSG_LOADING", {QT_TRANSLATE_NOOP("XbrlMsg", "Loading table %1")}, true},
    {4, "XBRL_MSG_LOADINGSCHEMA", {QT_TRANSLATE_NOOP("XbrlMsg", "Loading schemas")}, true},
};
// clang-format on
} // namespace

// Evaluated by the compiler, so a row added out of order stops the build instead of surfacing at
// run time. A new text therefore goes where its id belongs, not simply next to a row with a
// similar name. The check covers order only: it does not compare the ids with constants used
// elsewhere, so renumbering a row also means checking the callers that pass that id.
static_assert(TextTableOrdinata(kTesti), "rows must be sorted by id");
// Checked separately because this table has its own id sequence, which need not continue that of
// kTesti.
static_assert(TextTableOrdinata(kMessaggi), "rows must be sorted by id");

// Selects a table or column text by its kTesti id. The number argument is handed on untouched, and
// no range check on either argument is made here, so how an unknown id or number is treated is
// decided entirely by CaricaRiga.
XbrlText::XbrlText(int id, int number)
{
    // The context string has to be the same as the one inside the QT_TRANSLATE_NOOP entries of
    // kTesti, since Qt files translations by context. The row count is the array size divided by
    // the size of one row, 65 for the present table, so adding a row needs no change here. This
    // works only while kTesti is a true array; through a pointer sizeof would give a wrong count.
    // The cast turns the unsigned size into an int.
    CaricaRiga("XbrlText", kTesti, int(sizeof(kTesti) / sizeof(kTesti[0])), id, number);
}

// Same scheme as XbrlText, but the id is looked up among the messages, so the ids of the two
// classes must not be mixed. The %1 and %2 markers are not filled in here, because the constructor
// receives no values for them.
XbrlMsg::XbrlMsg(int id, int number)
{
    // Context, table and count belong together: all three have to name the message set. The count
    // comes to 5 with the present rows.
    CaricaRiga("XbrlMsg", kMessaggi, int(sizeof(kMessaggi) / sizeof(kMessaggi[0])), id, number);
}
