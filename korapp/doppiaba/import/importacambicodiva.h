#pragma once

#include "korapp/contbase/import/importacontabase.h"
#include "korapp/contbase/selection/importa_parametri.h"

class KDTabDati;

// Refreshes the exchange rates of the open document from another accounting
// file, an exchange-rate history or text with column headers: current rates
// replaced at a chosen date, missing currencies added. One undo step.
class ImportaCambi : public ImportaContaBase
{
public:
    ImportaCambi(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti);

    bool ImportaAc2();
    bool ImportaTxtColHeader();
    // Dialog and merge; true when the table changed.
    bool Esegui();

    ImportaCambi_Parametri parametri;

private:
    bool SostituisciCambi(KDTabDati *tabella);
    bool AggiungiRighe(KDTabDati *tabella);
};

// Brings VAT codes and their groups into the open document from another
// accounting file or text with column headers. One undo step.
class ImportaCodIva : public ImportaContaBase
{
public:
    ImportaCodIva(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti);

    bool ImportaAc2();
    bool ImportaTxtColHeader();
    // Dialog and merge; true when the table changed.
    bool Esegui();

    ImportaCodIva_Parametri parametri;

private:
    void AggiungiNuovi(KDTabDati *tabella);
};
