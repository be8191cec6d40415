/*
 * Tests a row condition by turning it into a StruRigheEstrai first.
 */
#include "base/table/parserrighe.h"

#include "base/table/strurigheestrai.h"

bool ParserRighe::CondizioneVera(const QString &valore) const
{
    return StruRigheEstrai::DaCondizione(*this).CondizioneVera(valore);
}
