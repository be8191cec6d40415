#pragma once

// The documents' change count sits below the tables, which raise it too.
#include "base/services/versionedocumenti.h"
