#pragma once

#include "korapp/contbase/import/importacontabase.h"
#include "korapp/contbase/selection/importa_parametri.h"

class KDTabDati;

// Brings accounts (or categories) from another accounting file or from text
// with column headers into a table of the open document: missing accounts
// are inserted next to their neighbours in the source, existing ones can get
// the source's description and opening balance. One undo step.
class ImportaConti : public ImportaContaBase
{
public:
    // Options from the document, asked in the dialog before the merge.
    ImportaConti(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti);
    // The given options, no dialog; the stored options stay untouched.
    ImportaConti(ContBase *destinazione,
                 const QString &nomeSorgente,
                 const ImportaConti_Parametri &parametri,
                 bool daAppunti);

    bool ImportaAc2(KDTabDati *tabella);
    bool ImportaTxtColHeader(KDTabDati *tabella);
    // False only when the options dialog was cancelled.
    bool ImportaRighe(KDTabDati *tabella);

    ImportaConti_Parametri parametri;
    bool destinazioneCategorie = false;

private:
    bool m_mostraDialogo = true;
};
