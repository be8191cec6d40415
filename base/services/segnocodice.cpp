/*
 * Brackets go before the sign is tested, so "[-A1]" counts as negative: it becomes "A1", or "+A1"
 * when the replacement is "+".
 */
#include "base/services/segnocodice.h"

bool NormalizzaSegnoCodice(QString &codice, QChar sostituto)
{
    if (codice.isEmpty())
        return false;
    codice.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (codice.startsWith(QLatin1Char('-'))) {
        if (sostituto.isNull())
            codice.remove(0, 1);
        else
            codice[0] = sostituto;
        return true;
    }
    if (!sostituto.isNull())
        codice.prepend(sostituto);
    return false;
}
