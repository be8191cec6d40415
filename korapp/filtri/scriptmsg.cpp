/*
 * Holds the message tables of three text classes and loads one row when an object is built. Each
 * constructor hands its context name, table, row count, id and number to CaricaRiga. The context
 * name must match the one in QT_TRANSLATE_NOOP, which marks a text for translation without
 * translating it.
 */
#include "korapp/filtri/scriptmsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kScriptText[] = {
    {0, "LINE_NUMBER", {QT_TRANSLATE_NOOP("ScriptText", "Line: %1")}, false},
};

// The same wording as in kScriptText, but under its own context, so the two can be translated
// differently.
constexpr TextTableRow kJsScriptText[] = {
    {0, "LINE_NUMBER", {QT_TRANSLATE_NOOP("JsScriptText", "Line: %1")}, false},
};

// The ids repeat the values of ScriptMsg::Id, so a new message needs an entry in both. The %1 and
// %2 marks stay in the text here and are not filled by the table.
constexpr TextTableRow kScriptMsg[] = {
    {0, "SCRIPT_ABORTED_BY_USER", {QT_TRANSLATE_NOOP("ScriptMsg", "Script aborted by user")}, false},
    {1, "SCRIPT_ABORTED_BY_TIMEOUT", {QT_TRANSLATE_NOOP("ScriptMsg", "Script aborted by timeout")}, true},
    {2, "ERROR_SCRIPT_NOT_VALID", {QT_TRANSLATE_NOOP("ScriptMsg", "Script not valid.")}, true},
    {3, "ERROR_SCRIPT_ID_NOT_DEFINED", {QT_TRANSLATE_NOOP("ScriptMsg", "Script id is not defined.")}, true},
    {4, "ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND", {QT_TRANSLATE_NOOP("ScriptMsg", "Function 'exec(string)' not found")}, true},
    {5, "ERROR_SCRIPT_EXCEPTION", {QT_TRANSLATE_NOOP("ScriptMsg", "Script exception: %1.")}, true},
    {6, "ERROR_SCRIPT_API_VERSION", {QT_TRANSLATE_NOOP("ScriptMsg", "Script requires API version %1.\nApplication API Version is %2.")}, true},
    {7, "ERROR_SCRIPT_FILE_NOT_FOUND", {QT_TRANSLATE_NOOP("ScriptMsg", "File not found: %1")}, true},
    {8, "ERROR_SCRIPT_UI_FILE_NOT_VALID", {QT_TRANSLATE_NOOP("ScriptMsg", "Ui file not valid: %1")}, true},
    {9, "ERROR_SCRIPT_FILE_CANNOT_OPEN", {QT_TRANSLATE_NOOP("ScriptMsg", "Unable to open file: %1, %2")}, true},
    {10, "SECURITY_ERROR_QML_OUTSIDE_RESOURCE", {QT_TRANSLATE_NOOP("ScriptMsg", "Security error: qml outside a .rcc resource file")}, true},
};
// clang-format on

static_assert(TextTableOrdinata(kScriptMsg), "rows must be sorted by id");

// The compiler deduces the length from the array, so the count follows when a row is added: 11 for
// kScriptMsg. A plain pointer would not compile.
template<int N>
constexpr int Righe(const TextTableRow (&)[N])
{
    return N;
}

} // namespace

ScriptText::ScriptText(int id, int number)
{
    CaricaRiga("ScriptText", kScriptText, Righe(kScriptText), id, number);
}

ScriptMsg::ScriptMsg(int id, int number)
{
    CaricaRiga("ScriptMsg", kScriptMsg, Righe(kScriptMsg), id, number);
}

JsScriptText::JsScriptText(int id, int number)
{
    CaricaRiga("JsScriptText", kJsScriptText, Righe(kJsScriptText), id, number);
}
