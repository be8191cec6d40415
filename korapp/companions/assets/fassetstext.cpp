/*
 * Holds the texts of the fixed-asset tables and a second set of messages, each in its own table
 * with its own translation context. The two constructors pass their table, context and the
 * requested id to CaricaRiga, which loads the row. Ids are positions in these lists and not the
 * codes stored in the rows: transaction type "35" has its text under id 17.
 */
#include "korapp/companions/assets/fassetstext.h"

#include <QtGlobal>

#include <iterator>

namespace {
// clang-format off
constexpr TextTableRow kTesti[] = {
    {0, "AMORTISATION_TYPE_NOMETAB", {QT_TRANSLATE_NOOP("FAssetsText", "AmortisationType;Amrt. Type;Amortisation type")}, false},
    {1, "TRANSACTION_TYPE_NOMETAB", {QT_TRANSLATE_NOOP("FAssetsText", "TransactionType;Trans. Type;Transaction type")}, false},
    {2, "ASSETS_VISTA_AMOUNTS", {QT_TRANSLATE_NOOP("FAssetsText", "Amounts;Amounts;Amounts")}, false},
    {3, "ASSETS_VISTA_AMORTISATION", {QT_TRANSLATE_NOOP("FAssetsText", "Amortisation;Amortisation;Amortisation")}, false},
    {4, "ASSETS_VISTA_INFO", {QT_TRANSLATE_NOOP("FAssetsText", "Information;Information;Information")}, false},
    {5, "ASSETS_AMRTTYPE_00", {QT_TRANSLATE_NOOP("FAssetsText", "No amortisation")}, false},
    {6, "ASSETS_AMRTTYPE_01", {QT_TRANSLATE_NOOP("FAssetsText", "Full amortisation at once")}, false},
    {7, "ASSETS_AMRTTYPE_02", {QT_TRANSLATE_NOOP("FAssetsText", "Specified amount")}, false},
    {8, "ASSETS_AMRTTYPE_10", {QT_TRANSLATE_NOOP("FAssetsText", "On the historical value")}, false},
    {9, "ASSETS_AMRTTYPE_11", {QT_TRANSLATE_NOOP("FAssetsText", "On the book value")}, false},
    {11, "ASSETS_TRANSTYPE_01", {QT_TRANSLATE_NOOP("FAssetsText", "Initial value")}, false},
    {12, "ASSETS_TRANSTYPE_11", {QT_TRANSLATE_NOOP("FAssetsText", "Purchases or production")}, false},
    {13, "ASSETS_TRANSTYPE_15", {QT_TRANSLATE_NOOP("FAssetsText", "Selling or inventory reduction")}, false},
    {14, "ASSETS_TRANSTYPE_21", {QT_TRANSLATE_NOOP("FAssetsText", "Revaluation")}, false},
    {15, "ASSETS_TRANSTYPE_25", {QT_TRANSLATE_NOOP("FAssetsText", "Devaluation")}, false},
    {16, "ASSETS_TRANSTYPE_31", {QT_TRANSLATE_NOOP("FAssetsText", "Inverse depreciation")}, false},
    {17, "ASSETS_TRANSTYPE_35", {QT_TRANSLATE_NOOP("FAssetsText", "Depreciation")}, false},
    {18, "ASSETS_TRANSTYPE_36", {QT_TRANSLATE_NOOP("FAssetsText", "Supplementary depreciation")}, false},
    {19, "ASSETS_TRANSTYPE_41", {QT_TRANSLATE_NOOP("FAssetsText", "Fiscal increase")}, false},
    {20, "ASSETS_TRANSTYPE_45", {QT_TRANSLATE_NOOP("FAssetsText", "Fiscal decrease")}, false},
};

// These ids start again from 0 and are separate from those above, so an id has a meaning only
// together with its class. The markers %1 and %2 are places for values and must survive
// translation.
constexpr TextTableRow kMessaggi[] = {
    {0, "ASSETS_MSG_ELEMENTNOTFOUND", {QT_TRANSLATE_NOOP("XbrlMsg", "Xbrl element not found: %1")}, true},
    {1, "ASSETS_MSG_ELEMENTSAMEBALANCE", {QT_TRANSLATE_NOOP("XbrlMsg", "Xbrl elements with the same balance %1. AccountId: %2")}, true},
    {2, "ASSETS_MSG_MAPPINGMISSING", {QT_TRANSLATE_NOOP("XbrlMsg", "Xbrl mapping missing.")}, true},
    {3, "ASSETS_MSG_LOADING", {QT_TRANSLATE_NOOP("XbrlMsg", "Loading table %1")}, true},
    {4, "ASSETS_MSG_LOADINGSCHEMA", {QT_TRANSLATE_NOOP("XbrlMsg", "Loading schemas")}, true},
};
// clang-format on
static_assert(TextTableOrdinata(kTesti), "rows must be sorted by id");
// A row out of order stops the build. Gaps are accepted, as the step from 9 to 11 in the first
// table shows.
static_assert(TextTableOrdinata(kMessaggi), "rows must be sorted by id");
} // namespace

// The context must be the same literal as in the rows of kTesti, or the translations are not
// found.
FAssetsText::FAssetsText(int id, int number)
{
    CaricaRiga("FAssetsText", kTesti, int(std::size(kTesti)), id, number);
}

// The context here is "XbrlMsg" and not the class name, because the rows of kMessaggi are marked
// for translation under it.
FAssetsMsg::FAssetsMsg(int id, int number)
{
    CaricaRiga("XbrlMsg", kMessaggi, int(std::size(kMessaggi)), id, number);
}
