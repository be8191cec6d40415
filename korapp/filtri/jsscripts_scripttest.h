#pragma once

#include "korapp/filtri/scriptapi_scripttest.h"

class QTextStream;

namespace JsScripts {

// The logger of a test run on the JavaScript engine: its tables are the
// JavaScript table objects.
class JsTestLogger : public ScriptApi::TestLogger
{
public:
    explicit JsTestLogger(QObject *parent = nullptr);
    JsTestLogger(QTextStream *stream, QObject *parent = nullptr);
};

using JsScriptTest = ScriptApi::Test;

} // namespace JsScripts
