#pragma once

#include "korapp/filtri/scriptapi_document.h"

namespace JsScripts {

// Korvel.document on the JavaScript engine. Its objects are children of the
// engine, and value() gives a text attachment's text.
using JsDocumentObject = ScriptApi::Document;

} // namespace JsScripts
