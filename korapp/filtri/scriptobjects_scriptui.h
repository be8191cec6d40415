#pragma once

#include "korapp/filtri/scriptapi_ui.h"
#include "korapp/filtri/scriptapi_valori.h"

namespace ScriptObjects {

// Korvel.Ui of a QtScript app: the shared dialogs, plus createUi; a failing
// createUi or createQml raises a script error.
using ScriptUi = ScriptApi::Ui;

} // namespace ScriptObjects
