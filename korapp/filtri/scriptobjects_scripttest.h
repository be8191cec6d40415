#pragma once

#include "korapp/filtri/scriptapi_scripttest.h"

namespace ScriptObjects {

// The logger of a test run on the QtScript engine, and Korvel.Test.
using ScriptTestLogger = ScriptApi::TestLogger;
using ScriptTest = ScriptApi::Test;

} // namespace ScriptObjects
