#pragma once

#include "korapp/filtri/scriptapi_report.h"

namespace JsScripts {

// Korvel.Report of the JavaScript engine: undefined stands for no node, and
// a missing style sheet file is named as the script gave it.
using JsReportEngine = ScriptApi::ReportEngine;

} // namespace JsScripts
