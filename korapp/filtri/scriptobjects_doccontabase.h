#pragma once

#include "korapp/filtri/scriptobjects_document.h"

namespace ScriptObjects {

// Korvel.document of an accounting document in a QtScript app; the
// suppliers' invoices table is "journalSuppliers" here.
using DocContaBase = ScriptApi::DocContaBase;

} // namespace ScriptObjects
