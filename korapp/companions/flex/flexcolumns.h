#pragma once

// The column catalogue lives with the accounting base, which takes its
// address columns from it.
#include "korapp/contbase/flexcolumns.h"
