#pragma once

#include "korapp/filtri/scriptapi_xml.h"

namespace ScriptObjects {

// Korvel.Xml of a QtScript app; its element objects are script-owned.
using ScriptXml = ScriptApi::Xml;

} // namespace ScriptObjects
