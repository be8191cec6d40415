#pragma once

// The catalogue of installed apps lives with the script filters.
#include "korapp/filtri/addonslibrary.h"
