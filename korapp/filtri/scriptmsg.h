#pragma once

#include "system/textdef.h"

// Texts of the QtScript side of the apps. Context "ScriptText"; an id without
// a row gives an item with only the context set.
class ScriptText : public TextDef
{
public:
    enum Id : int {
        LINE_NUMBER = 0,
    };
    explicit ScriptText(int id, int number = -1);
};

// Messages of the QtScript side of the apps, also used by the runs of both
// engines. Context "ScriptMsg".
class ScriptMsg : public TextDef
{
public:
    enum Id : int {
        SCRIPT_ABORTED_BY_USER = 0,
        SCRIPT_ABORTED_BY_TIMEOUT = 1,
        ERROR_SCRIPT_NOT_VALID = 2,
        ERROR_SCRIPT_ID_NOT_DEFINED = 3,
        ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND = 4,
        ERROR_SCRIPT_EXCEPTION = 5,
        ERROR_SCRIPT_API_VERSION = 6,
        ERROR_SCRIPT_FILE_NOT_FOUND = 7,
        ERROR_SCRIPT_UI_FILE_NOT_VALID = 8,
        ERROR_SCRIPT_FILE_CANNOT_OPEN = 9,
        SECURITY_ERROR_QML_OUTSIDE_RESOURCE = 10,
    };
    explicit ScriptMsg(int id, int number = -1);
};

// Texts of the JavaScript-engine side. Context "JsScriptText".
class JsScriptText : public TextDef
{
public:
    enum Id : int {
        LINE_NUMBER = 0,
    };
    explicit JsScriptText(int id, int number = -1);
};
