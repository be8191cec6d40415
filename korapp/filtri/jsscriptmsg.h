#pragma once

#include "system/textdef.h"

#include <QString>

class QScriptValue;

// Messages of the JavaScript-engine side and the error formats of script
// errors. Context "JsScriptMsg"; every entry is an error.
class JsScriptMsg : public TextDef
{
public:
    // Scoped: the two engine-error formatters below bear the first key's name.
    enum class Id : int {
        ERROR_SCRIPT_ENGINE = 0,
        ERROR_SCRIPT_ENGINE_FILE = 1,
        SCRIPT_ABORTED_BY_USER = 2,
        SCRIPT_ABORTED_BY_TIMEOUT = 3,
        ERROR_SCRIPT_FUNCTION_NOT_FOUND = 4,
        ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND = 5,
        ERROR_SCRIPT_FILE_NOT_FOUND = 6,
        ERROR_SCRIPT_UI_FILE_NOT_VALID = 7,
        ERROR_SCRIPT_FILE_CANNOT_OPEN = 8,
        SECURITY_ERROR_QML_OUTSIDE_RESOURCE = 9,
        ERROR_FILTER_NOTALLOWED_TASK = 10,
        ERROR_FILTER_NOTVALID_APP = 11,
        ERROR_FILTER_NOTVALID_RESOURCEFILE = 12,
        ERROR_FILTER_UNABLE_TO_CONNECT = 13,
        ERROR_FILTER_UNABLE_TO_DELETE = 14,
        ERROR_FILTER_UNABLE_TO_DOWNLOAD = 15,
        ERROR_FILTER_UNABLE_TO_IMPORT = 16,
        ERROR_FILTER_UNABLE_TO_UPDATE = 17,
        FILTER_REMOVE_PACKAGE = 18,
    };

    explicit JsScriptMsg(int id, int number = -1);
    explicit JsScriptMsg(Id id, int number = -1)
        : JsScriptMsg(static_cast<int>(id), number)
    {}

    // "%1 line %2" (no file name) or "%1 File:"%2" Line: %3" for a script
    // Error: its string form, the file name and its "lineNumber". A value that
    // is not an Error leaves the item without arguments.
    static JsScriptMsg FromScriptError(const QScriptValue &errore, const QString &fileName);

    // "%1 line %2" as text: the error text and its line, from an error value;
    // the line is 0 when the value carries none.
    static QString ERROR_SCRIPT_ENGINE(const QScriptValue &errore);
    static QString ERROR_SCRIPT_ENGINE(const QString &testo, int riga);
};
