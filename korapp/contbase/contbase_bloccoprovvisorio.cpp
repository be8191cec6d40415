#include "korapp/contbase/contbase.h"

// Provisional: reports a valid chain until the lock verification is merged.
bool ContBase::VerificaBlocco(StatoBlocco &stato)
{
    Q_UNUSED(stato);
    return true;
}
