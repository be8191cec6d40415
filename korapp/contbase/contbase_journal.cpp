/*
 * Leaves the journal cache untouched: the call has no effect.
 */
#include "korapp/contbase/contbase.h"

void ContBase::SvuotaCacheJournal() {}
