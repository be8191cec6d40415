/*
 * Keeps one process-wide engine pointer, null until Set, which replaces it without deleting.
 */
#include "korapp/doppiaba/journal/iformulebudget.h"

namespace {

IFormuleBudget *g_formule = nullptr;

} // namespace

IFormuleBudget *IFormuleBudget::Get()
{
    return g_formule;
}

void IFormuleBudget::Set(IFormuleBudget *formule)
{
    g_formule = formule;
}
