#pragma once

#include "korapp/filtri/scriptapi_scripttest.h"

namespace JsScripts {

// Korvel.Test of the JavaScript engine, and the logger of its test runs.
using JsScriptTest = ScriptApi::Test;
using JsTestLogger = ScriptApi::TestLogger;

} // namespace JsScripts
