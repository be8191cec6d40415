#include "korapp/contbase/contbase.h"

bool ContBase::AzzeraCampiProtettiRiga(const PosizioneCella &)
{
    return true;
}
