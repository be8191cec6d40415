#pragma once

// The double-entry texts live with the accounting base, which shows them too.
#include "korapp/contbase/doppiatext.h"
