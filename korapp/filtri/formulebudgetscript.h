#pragma once

#include "korapp/doppiaba/journal/iformulebudget.h"

// The budget formulas on the QtScript engine and the program's script
// objects: Korvel, its document with the journal being built, and the
// budget rows as a table.
class FormuleBudgetScript : public IFormuleBudget
{
public:
    std::unique_ptr<Motore> Crea(KorCartella *cartella, JournalTransactions *journal) override;

    // Installs the one instance as the journal's formula engine; again does nothing.
    static void Registra();
};
