/*
 * Builds a print range and decides once, at construction, whether it covers the whole table.
 * Changing the row or column members later does not update intera; IsIntera has to be called again
 * for that.
 */
#include "base/table/intervallotabella.h"

#include <QtGlobal>

IntervalloTabella::IntervalloTabella(
    const Vista &vista_, int primaRiga_, int ultimaRiga_, int primaColonna_, int ultimaColonna_)
    : vista(vista_)
    , primaRiga(primaRiga_)
    , ultimaRiga(ultimaRiga_)
    , primaColonna(primaColonna_)
    , ultimaColonna(ultimaColonna_)
    , intera(IsIntera(primaRiga_, ultimaRiga_, primaColonna_, ultimaColonna_))
{}

bool IntervalloTabella::IsIntera(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna)
{
    // In 64 bits: the sum of two signed 32-bit values must not overflow.
    return qint64(primaRiga) + qint64(primaColonna) == 0 && ultimaRiga == Fine
           && ultimaColonna == Fine;
}
