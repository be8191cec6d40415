#pragma once

#include "base/services/msgmgr.h"
#include "korapp/invoices/journal/journalinvoices.h"

#include <QJsonArray>
#include <QList>
#include <QObject>

class KDTabDati;
class KorCartella;
class StampeClienti_Parametri;

// What the data builders of the customer print jobs share: the customers'
// journal of invoices of the document, rebuilt by Prepara with the record's
// customer filter, and the messages of the last run.
class StampaClientiDati : public QObject
{
    Q_OBJECT

public:
    // Neither is owned.
    StampaClientiDati(KorCartella *cartella, const StampeClienti_Parametri *parametri);
    ~StampaClientiDati() override;

    // Clears the messages, rebuilds the journal and gives the document's
    // table of counterparties (null without document).
    KDTabDati *Prepara();
    // One JSON object per document to print; after Prepara.
    virtual QJsonArray CreaJson() = 0;

    bool HasMessaggi() const { return !m_messaggi.isEmpty() || m_journal.HasMessages(); }
    // The builder's own messages, then the journal's.
    QList<MsgItem> GetMessaggi() const;
    // A message on the document, with no table or row.
    void AggiungiMessaggio(const QString &testo);

    KorCartella *GetCartella() const { return m_cartella; }
    JournalInvoices &GetJournal() { return m_journal; }

protected:
    KorCartella *m_cartella;
    JournalInvoices m_journal;
    QList<MsgItem> m_messaggi;

private:
    const StampeClienti_Parametri *m_base;
};
