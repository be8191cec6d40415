/*
 * Holds the factory the application registers and, when a block opens with an application, calls
 * it for the handler that m_gestore owns; destroying that handler closes the block.
 */
#include "base/document/modificheinblocco.h"

namespace {

ModificheInBlocco::Fabbrica &FabbricaRegistrata()
{
    static ModificheInBlocco::Fabbrica fabbrica = nullptr;
    return fabbrica;
}

} // namespace

void ModificheInBlocco::SetFabbrica(Fabbrica fabbrica)
{
    FabbricaRegistrata() = fabbrica;
}

ModificheInBlocco::Fabbrica ModificheInBlocco::GetFabbrica()
{
    return FabbricaRegistrata();
}

ModificheInBlocco::ModificheInBlocco(KorAction *applicazione)
{
    if (applicazione != nullptr && FabbricaRegistrata() != nullptr)
        m_gestore = FabbricaRegistrata()(applicazione);
}

ModificheInBlocco::~ModificheInBlocco() = default;
