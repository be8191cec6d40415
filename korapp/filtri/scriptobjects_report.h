#pragma once

#include "korapp/filtri/scriptapi_report.h"

namespace ScriptObjects {

// Korvel.Report of a QtScript app: its wrappers are the script's, the number
// 0 stands for no node, the nodes also have excludeFromTest, and a missing
// style sheet file is named by the provider's error.
using ReportEngine = ScriptApi::ReportEngine;

} // namespace ScriptObjects
