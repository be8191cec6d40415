/*
 * Holds the one program-wide switch between both roads, initially off.
 */
#include "system/stradeprecedenti.h"

bool StradePrecedenti::attive = false;
