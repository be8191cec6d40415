/*
 * Holds the message texts of the JavaScript side and turns script errors into messages. A message
 * is built from its id, which selects a row of the table, and its placeholders are then filled in
 * order. Script errors take one of two ways: FromScriptError gives a message object that can name
 * the file, while the ERROR_SCRIPT_ENGINE overloads give finished text without one.
 */
#include "korapp/filtri/jsscriptmsg.h"

#include <QScriptValue>
#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "ERROR_SCRIPT_ENGINE", {QT_TRANSLATE_NOOP("JsScriptMsg", "%1 line %2")}, true},
    {1, "ERROR_SCRIPT_ENGINE_FILE", {QT_TRANSLATE_NOOP("JsScriptMsg", "%1 File:\"%2\" Line: %3")}, true},
    {2, "SCRIPT_ABORTED_BY_USER", {QT_TRANSLATE_NOOP("JsScriptMsg", "Script aborted by user")}, true},
    {3, "SCRIPT_ABORTED_BY_TIMEOUT", {QT_TRANSLATE_NOOP("JsScriptMsg", "Script aborted by timeout")}, true},
    {4, "ERROR_SCRIPT_FUNCTION_NOT_FOUND", {QT_TRANSLATE_NOOP("JsScriptMsg", "Function '%1' not found")}, true},
    {5, "ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND", {QT_TRANSLATE_NOOP("JsScriptMsg", "Function 'exec(string)' not found")}, true},
    {6, "ERROR_SCRIPT_FILE_NOT_FOUND", {QT_TRANSLATE_NOOP("JsScriptMsg", "File not found: %1")}, true},
    {7, "ERROR_SCRIPT_UI_FILE_NOT_VALID", {QT_TRANSLATE_NOOP("JsScriptMsg", "Ui file not valid: %1")}, true},
    {8, "ERROR_SCRIPT_FILE_CANNOT_OPEN", {QT_TRANSLATE_NOOP("JsScriptMsg", "Unable to open file: %1, %2")}, true},
    {9, "SECURITY_ERROR_QML_OUTSIDE_RESOURCE", {QT_TRANSLATE_NOOP("JsScriptMsg", "Security error: qml outside a .rcc resource file")}, true},
    {10, "ERROR_FILTER_NOTALLOWED_TASK", {QT_TRANSLATE_NOOP("JsScriptMsg", "Cannot import the filter. Your filter task '%1' is not allowed. Allowed tasks: '%2'.")}, true},
    {11, "ERROR_FILTER_NOTVALID_APP", {QT_TRANSLATE_NOOP("JsScriptMsg", "The resource file does not contain a valid app.")}, true},
    {12, "ERROR_FILTER_NOTVALID_RESOURCEFILE", {QT_TRANSLATE_NOOP("JsScriptMsg", "The resource file is not valid.")}, true},
    {13, "ERROR_FILTER_UNABLE_TO_CONNECT", {QT_TRANSLATE_NOOP("JsScriptMsg", "Update failed. Unable to connect to the update server, check the internet connection and retry later.")}, true},
    {14, "ERROR_FILTER_UNABLE_TO_DELETE", {QT_TRANSLATE_NOOP("JsScriptMsg", "Cannot delete the filter %1. Only user's filters can be deleted.")}, true},
    {15, "ERROR_FILTER_UNABLE_TO_DOWNLOAD", {QT_TRANSLATE_NOOP("JsScriptMsg", "Could not download %1.\n%2")}, true},
    {16, "ERROR_FILTER_UNABLE_TO_IMPORT", {QT_TRANSLATE_NOOP("JsScriptMsg", "Import failed. Unable to save filters to '%1', check the access rights to the folder.")}, true},
    {17, "ERROR_FILTER_UNABLE_TO_UPDATE", {QT_TRANSLATE_NOOP("JsScriptMsg", "Update failed. Unable to save filters to '%1', check the access rights to the folder.")}, true},
    {18, "FILTER_REMOVE_PACKAGE", {QT_TRANSLATE_NOOP("JsScriptMsg", "This app belongs to the package %1. All apps included in this package will be removed. Continue?")}, true},
};
// clang-format on
} // namespace

// Only the order is checked here. A new row also needs the same number in the Id enumeration,
// because callers select rows through it.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

JsScriptMsg::JsScriptMsg(int id, int number)
{
    // The name is the translation context, and must stay equal to the one in the rows'
    // QT_TRANSLATE_NOOP.
    CaricaRiga("JsScriptMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}

JsScriptMsg JsScriptMsg::FromScriptError(const QScriptValue &errore, const QString &fileName)
{
    JsScriptMsg msg(fileName.isEmpty() ? Id::ERROR_SCRIPT_ENGINE : Id::ERROR_SCRIPT_ENGINE_FILE);
    if (!errore.isError())
        return msg;
    msg.Arg(errore.toString());
    // The file name must go in between text and line, since it is %2 in the longer format and the
    // line is %3.
    if (!fileName.isEmpty())
        msg.Arg(fileName);
    msg.ArgNumber(errore.property(QStringLiteral("lineNumber")).toInt32());
    return msg;
}

QString JsScriptMsg::ERROR_SCRIPT_ENGINE(const QScriptValue &errore)
{
    const QScriptValue riga = errore.property(QStringLiteral("lineNumber"));
    return ERROR_SCRIPT_ENGINE(errore.toString(), riga.isNumber() ? riga.toInt32() : 0);
}

QString JsScriptMsg::ERROR_SCRIPT_ENGINE(const QString &testo, int riga)
{
    return JsScriptMsg(Id::ERROR_SCRIPT_ENGINE).Arg(testo).ArgNumber(riga).GetText();
}
