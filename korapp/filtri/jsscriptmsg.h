#pragma once

#include <QString>

class QScriptValue;

// Messages of the script objects.
class JsScriptMsg
{
public:
    // "%1 line %2": the error text and its line, from an error value; the
    // line is 0 when the value carries none.
    static QString ERROR_SCRIPT_ENGINE(const QScriptValue &errore);
    static QString ERROR_SCRIPT_ENGINE(const QString &testo, int riga);
};
