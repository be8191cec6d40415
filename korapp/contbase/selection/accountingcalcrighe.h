#pragma once

#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

// Reading the journal's DatiRiga the way the calculations read the rows'
// texts; shared by the AccountingCalc sources.
namespace accountingcalcrighe {

// The bounds of a period as yyyymmdd numbers; not numerici when a bound is
// some other text, and the rows' texts must be compared then.
struct LimitiPeriodo
{
    bool numerici = true;
    bool conInizio = false;
    bool conFine = false;
    int inizio = 0;
    int fine = 0;
};

inline LimitiPeriodo Limiti(const DatiSelezionaPeriodo &periodo)
{
    LimitiPeriodo limiti;
    if (!periodo.periodoSpecificato)
        return limiti;
    const QString inizio = periodo.GetDataInizio();
    const QString fine = periodo.GetDataFine();
    limiti.conInizio = !inizio.isEmpty();
    limiti.conFine = !fine.isEmpty();
    limiti.inizio = limiti.conInizio ? JournalTransactions::DataNumero(inizio) : 0;
    limiti.fine = limiti.conFine ? JournalTransactions::DataNumero(fine) : 0;
    limiti.numerici = limiti.inizio >= 0 && limiti.fine >= 0;
    return limiti;
}

// The journal's DatiRiga when they match its rows, else null.
inline const JournalTransactions::DatiRiga *DatiRighe(const JournalTransactions &journal)
{
    const auto &dati = journal.GetDatiRighe();
    return !dati.empty() && dati.size() == size_t(journal.GetRighe().Count()) ? dati.data()
                                                                              : nullptr;
}

} // namespace accountingcalcrighe
