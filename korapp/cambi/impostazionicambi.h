#pragma once

#include "system/carrotonda.h"

#include <QString>

// The accounting settings a rate lookup reads: the basic currency and its
// rounding, and the document's second currency with its fixed rate, which
// stands in when there is no rate table.
struct ImpostazioniCambi
{
    bool conMultiDivisa = false; // not saved: set by the application from the file type
    QString divisaBase;
    QString divisa2;
    CArrotonda arrotondaDivisaBase;
    QString divisa2Molt;
    QString divisa2Cambio;
};
