#pragma once

#include "korapp/contbase/journal/journaltransactions.h"

#include <QString>

#include <vector>

// Builds the journal rows of one accounting file for a journal; made by the
// file's application (ContBase::CreaCalcoloJournal) and kept for one file.
class ICalcoloJournal
{
public:
    virtual ~ICalcoloJournal() = default;

    // The whole build of the file, steered by the journal's parameters.
    virtual void Calcola() = 0;
    // Only the "previous year amount" rows of the accounts, dated data.
    virtual void AggiungiAnnoPrecedente(const QString &data) = 0;

    // The rows built, to be taken over by the journal.
    virtual RigaList &GetRighe() = 0;
    virtual const Vista &GetColonne() const = 0;
    virtual const RigaList &GetRigheBudget() const = 0;
    virtual bool HasMovimentiSenzaData() const = 0;
    // For a journal of postings: the transactions' postings, and how many
    // rows were built before them (-1: the transactions made rows).
    virtual std::vector<JournalTransactions::ParteRegistrazioni> PrendiRegistrazioni() = 0;
    virtual int GetInizioRegistrazioni() const = 0;
};
