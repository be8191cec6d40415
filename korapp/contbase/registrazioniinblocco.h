#pragma once

#include "base/document/modificheinblocco.h"
#include "korapp/contbase/sommeregistrazioni.h"

#include <memory>

class ContBase;
class KorAction;

// A block of row recalculations of a double-entry document: the postings are
// summed instead of being written cell by cell, then written once, and each
// account row that received any gets its row hooks (the check before and the
// recalculation after a change) as the cell-by-cell road gave it after its
// last posting.
class RegistrazioniInBlocco : public ModificheInBlocco::Gestore
{
public:
    // Null unless the application is a double-entry one that posts cell by
    // cell at this moment (no block or full recalculation open, no test switch).
    static std::unique_ptr<ModificheInBlocco::Gestore> Crea(KorAction *applicazione);

    explicit RegistrazioniInBlocco(ContBase *applicazione);
    ~RegistrazioniInBlocco() override;

private:
    ContBase *m_applicazione;
    SommeRegistrazioni m_somme;
};
