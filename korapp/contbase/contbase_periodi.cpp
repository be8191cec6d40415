/*
 * Chooses the separator of account parts: '-' when the document settings ask for it, otherwise
 * ':'.
 */
#include "korapp/contbase/contbase.h"

TipoCampoConParti ContBase::GetTipoCampoConParti() const
{
    return TipoCampoConParti(datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti ? QLatin1Char('-')
                                                                              : QLatin1Char(':'));
}
