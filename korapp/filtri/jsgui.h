#pragma once

#include "korapp/filtri/scriptapi_ui.h"

namespace JsScripts {

// Korvel.Ui of the JavaScript engine: the shared dialogs without createUi;
// a failing createQml answers an Error object.
using JsGui = ScriptApi::Ui;

} // namespace JsScripts
