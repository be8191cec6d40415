#pragma once

#include "korapp/filtri/scriptapi_io.h"

namespace JsScripts {

// Korvel.IO of the JavaScript engine: its files are Latin-1 unless
// codecName says otherwise, and a save dialog grants writing only.
using JsIO = ScriptApi::IO;

} // namespace JsScripts
