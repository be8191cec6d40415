/*
 * Rebuilds the journal of customer invoices for a print job and joins the job's own messages with
 * the journal's. Prepara has to run before the rows are read, since derived builders work on what
 * it leaves in m_journal.
 */
#include "korapp/invoices/printing/stampaclientidati.h"

#include "korapp/invoices/printing/stampeclienti_parametri.h"

StampaClientiDati::StampaClientiDati(KorCartella *cartella,
                                     const StampeClienti_Parametri *parametri)
    : m_cartella(cartella)
    , m_journal(cartella)
    , m_base(parametri)
{}

StampaClientiDati::~StampaClientiDati() = default;

KDTabDati *StampaClientiDati::Prepara()
{
    m_messaggi.clear();
    // A missing record counts as no customer filter.
    const bool filtro = m_base && m_base->filtraSingoloCliente;
    m_journal.InvoicesCustomers(filtro ? m_base->csSingoloCliente : QString(), QString());
    return m_journal.CreateTable();
}

QList<MsgItem> StampaClientiDati::GetMessaggi() const
{
    return m_messaggi + m_journal.GetMessages();
}

void StampaClientiDati::AggiungiMessaggio(const QString &testo)
{
    m_messaggi.append(JournalInvoices::MessaggioCartella(m_cartella, testo));
}
