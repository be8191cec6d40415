#pragma once

#include "korapp/filtri/scriptapi_application.h"

namespace ScriptObjects {

// Korvel.application of a QtScript app: opened documents are script-owned
// document objects that also show the members of the document class.
using Application = ScriptApi::Application;
using ScriptConsole = ScriptApi::Console;
using Script = ScriptApi::Script;

} // namespace ScriptObjects
