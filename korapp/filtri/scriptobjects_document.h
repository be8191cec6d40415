#pragma once

#include "base/document/korcartella.h"
#include "korapp/filtri/scriptapi_document.h"

namespace ScriptObjects {

// Korvel.document of a QtScript app. Its objects are script-owned, it
// answers isValid, a read-only root refuses its writes with a script error,
// and value() gives a text attachment's stored data.
using Document = ScriptApi::Document;

} // namespace ScriptObjects
