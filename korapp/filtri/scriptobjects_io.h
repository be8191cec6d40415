#pragma once

#include "korapp/filtri/scriptapi_io.h"

namespace ScriptObjects {

// Korvel.IO of a QtScript app. Its files start with no codec, and a save
// dialog grants reading too.
using ScriptIO = ScriptApi::IO;

} // namespace ScriptObjects
