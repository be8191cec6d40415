#pragma once

#include "base/table/rigalist.h"

#include <QSharedPointer>

class ContBase;
class JournalTransactions;
class JournalTransactionsParam;
class KDTabDati;
class SingleEntryJournal_Param;

// Builds the single-entry journal of a double-entry document into its table
// 160: one account line per row, numbered progressively, with a carried
// forward row, the totals and the running balance. Titles and headers are
// fixed Italian texts.
class SingleEntryJournalBuilder
{
public:
    static constexpr int ID_TAB = 160;
    static constexpr int StileTotali = 1024;

    SingleEntryJournalBuilder(ContBase *contabilita, SingleEntryJournal_Param *parametri);
    ~SingleEntryJournalBuilder();
    SingleEntryJournalBuilder(const SingleEntryJournalBuilder &) = delete;
    SingleEntryJournalBuilder &operator=(const SingleEntryJournalBuilder &) = delete;

    // The table of the document, replaced only by a complete build; null
    // without a document, its language or a journal, and on a cancel, which
    // leaves the table as it was.
    KDTabDati *CreaTabella();
    // The journal the table is built from: openings, transactions, segments,
    // cost centres on lines of their own and the account data; no budget.
    static JournalTransactionsParam ParametriJournal();

private:
    RigaList NumeraRighe() const;
    // False when the user cancelled.
    bool RiempiTabella(const RigaList &numerate, RigaList &righe) const;
    void CalcolaSaldoProgressivo(RigaList &righe) const;
    void ImpostaViste(KDTabDati *tabella) const;

    ContBase *contabilita;
    QSharedPointer<JournalTransactions> journal;
    SingleEntryJournal_Param *parametri;
};
