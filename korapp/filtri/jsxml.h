#pragma once

#include "korapp/filtri/scriptapi_xml.h"

namespace JsScripts {

// Korvel.Xml of the JavaScript engine; its element objects belong to the
// engine's garbage collector.
using JsXml = ScriptApi::Xml;

} // namespace JsScripts
