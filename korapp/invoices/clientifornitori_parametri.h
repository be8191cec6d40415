#pragma once

// The customers' and suppliers' settings are part of the accounting settings.
#include "korapp/contbase/clientifornitori_parametri.h"
