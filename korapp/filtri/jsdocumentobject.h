#pragma once

#include "korapp/filtri/scriptapi_document.h"

namespace JsScripts {

// Korvel.document on the JavaScript engine. Its objects are children of the
// engine, it signals dataChanged with the document, and value() gives a
// text cell's shown text.
using JsDocumentObject = ScriptApi::Document;

} // namespace JsScripts
