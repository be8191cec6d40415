/*
 * Collects the payment reminders of the customers in m_parametri->righeRichiami, turns them into
 * JSON letters with an optional summary, and appends the new ones to the document's transactions.
 * AggiornaListaRichiami refills the list, either with the next reminder due for each open invoice
 * or with reminders already recorded on a given date. The later steps take from it the rows whose
 * CampoSelezionato is "1", so the list must be filled before letters or transactions are made. The
 * letters read their amounts from m_journal, matched to the list by account and invoice number.
 * Oggi supplies the current day to the due check, the default date and the summary.
 */
#include "korapp/invoices/reminders/stamparichiami.h"

#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/reminders/registrazionirichiami.h"
#include "korapp/invoices/reminders/richiami_report.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "report/documentnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/clock.h"
#include "system/cstringnumero.h"
#include "system/langmodule.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>

namespace {

using S = JournalBaseSelection;

QDate Data(const QString &testo)
{
    return CDate::ToQDate(testo);
}

// The leading decimal digits of a text as a number, 0 without any.
int InteroIniziale(const QString &testo)
{
    int valore = 0;
    for (const QChar c : testo) {
        // Stops at the first character that is not a digit: "12 days" gives 12, while "-5" gives 0
        // because of its sign. Days past due below zero therefore count as not overdue.
        if (!c.isDigit())
            break;
        valore = valore * 10 + c.digitValue();
    }
    return valore;
}

// The level of a reminder DocType: the character three places after the
// code, as in "16.2"; empty when there is none.
QString LivelloTipoDocumento(const QString &tipo, const QString &codice)
{
    // With a two-character code at the start, "16.2" has p = 0 and the character at index 3 is
    // "2". A text that ends before that place, such as "16.", has no level.
    const int p = tipo.indexOf(codice);
    if (p < 0 || tipo.size() < 4 || p + 3 >= tipo.size())
        return QString();
    return tipo.mid(p + 3, 1);
}

// The journal fields a reminder row copies from its invoice.
constexpr int kCampiFattura[] = {S::JAccount,
                                 S::JAccountDescription,
                                 S::JBalance,
                                 S::JInvoiceIssueDate,
                                 S::JInvoiceDaysPastDue,
                                 S::JInvoiceDueDate,
                                 S::JInvoiceLastReminder,
                                 S::JInvoiceLastReminderDate};

// Copies one field, to the same field number unless another destination is given. An empty source
// removes the destination field, so an earlier value cannot remain there.
void Copia(TipoRiga &destinazione, const TipoRiga &sorgente, int ncd, int ncdDestinazione = -1)
{
    if (ncdDestinazione < 0)
        ncdDestinazione = ncd;
    const QString &valore = sorgente.CampoDatiGetRef(ncd);
    if (valore.isEmpty())
        destinazione.CampoDatiRemove(ncdDestinazione);
    else
        destinazione.CampoDatiSetString(ncdDestinazione, valore);
}

// "Multiplier" of an exchange-rate row.
constexpr int kMoltiplicatore = 1013;

// The journal the data service reads for a customers' record.
QSharedPointer<JournalTransactions> JournalClienti(ContBase *applicazione,
                                                   const ClientiFornitori_Parametri &clienti)
{
    JournalTransactionsParam param;
    // How many earlier years are read follows the customers' record, which decides whether
    // reminders recorded in those years count as the last reminder of an invoice.
    param.includiAnnoPrecedente = clienti.journalParam.includiAnnoPrecedente;
    param.maxNrAnniPrecedenti = clienti.journalParam.maxNrAnniPrecedenti;
    param.addAccountInfo = true;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = true;
    param.includiAnnoPrecedenteDaConti = false;
    return applicazione->GetJournal(param);
}

} // namespace

// A null application is accepted here and gives the base class a null document; the public methods
// check for it before they use it.
StampaRichiami::StampaRichiami(ContBase *applicazione, StampaRichiami_Parametri *parametri)
    : StampaClientiDati(applicazione ? applicazione->GetCartella() : nullptr, parametri)
    , m_applicazione(applicazione)
    , m_parametri(parametri)
{}

QDate StampaRichiami::Oggi() const
{
    // A valid m_oggi takes the place of the system clock, which fixes the day for the due check
    // and for the dates derived from it.
    return m_oggi.isValid() ? m_oggi : CClock::Today();
}

StampaRichiami::~StampaRichiami() = default;

QString StampaRichiami::CodiceRichiamo()
{
    return registrazionirichiami::CodiceRichiamo();
}

// Scans the transactions table for rows whose document type starts with the reminder code and
// returns the latest valid date. The order of the rows does not matter, and rows without a
// readable date are passed over.
QString StampaRichiami::DataUltimiRichiami() const
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    const KDTabDati *movimenti =
        cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (!movimenti)
        return QString();
    const QString codice = CodiceRichiamo();
    const RigaList &righe = movimenti->GetRighe();
    QDate ultima;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!riga.CampoDatiGetRef(CampoTipoDocumento).startsWith(codice))
            continue;
        const QDate data = Data(riga.CampoDatiGetRef(CampoData));
        if (data.isValid() && (!ultima.isValid() || data > ultima))
            ultima = data;
    }
    return CDate::FromQDate(ultima);
}

// Proposes today, but no later than the end of the accounting period: reminders made in January
// for a period that ended in December get the period's last day. A missing end date leaves today.
QString StampaRichiami::DataNuoviRichiami() const
{
    QDate data = Oggi();
    if (m_applicazione) {
        const QDate fine = Data(m_applicazione->GetDatiBaseConta().dataFine);
        if (fine.isValid() && fine < data)
            data = fine;
    }
    return CDate::FromQDate(data);
}

// Returns true also when the refilled list is empty; false only means that the application or the
// parameters are missing.
bool StampaRichiami::AggiornaListaRichiami()
{
    if (!m_applicazione || !m_parametri)
        return false;
    CreaRigheRichiami();
    return true;
}

// Returns the level of the reminder to send now, 1 to 3, or -1 when none is due. The last level
// and its date are read from the row, so the caller must have completed them, as conUltimo does in
// CreaRigheRichiami.
int StampaRichiami::CalcolaLivelloRichiamo(const TipoRiga &riga) const
{
    if (!m_applicazione)
        return -1;
    if (riga.CampoDatiGetRef(S::JInvoiceStatus) == QLatin1String("openBalance"))
        return -1;
    // A settled invoice or a credit in the customer's favour has a balance of zero or less and is
    // not reminded, and neither is one that is not yet overdue.
    if (riga.CampoDatiGetDecimal(S::JBalanceAccountCurrency) <= CDecimal()
        || InteroIniziale(riga.CampoDatiGetRef(S::JInvoiceDaysPastDue)) <= 0)
        return -1;
    const ClientiFornitori_Parametri &clienti = m_applicazione->GetDatiBaseConta().parametriClienti;
    const int livello = InteroIniziale(riga.CampoDatiGetRef(S::JInvoiceLastReminder));
    const QDate scadenza = Data(riga.CampoDatiGetRef(S::JInvoiceDueDate));
    const QDate ultimo = Data(riga.CampoDatiGetRef(S::JInvoiceLastReminderDate));
    QDate prossimo;
    // The first interval runs from the due date, the later ones from the last reminder. If the
    // date needed is missing, prossimo stays invalid and the check below ends without a reminder.
    if (livello <= 0 && scadenza.isValid())
        prossimo = scadenza.addDays(clienti.csPrimoTermineRichiamoInGiorni);
    else if (livello == 1 && ultimo.isValid())
        prossimo = ultimo.addDays(clienti.csSecondoTermineRichiamoInGiorni);
    else if (livello > 1 && ultimo.isValid())
        prossimo = ultimo.addDays(clienti.csTerzoTermineRichiamoInGiorni);
    // The interval must have passed completely. With the due date on day 0 and a first interval of
    // 10 days, prossimo is day 10: on day 10 daysTo gives 0 and the result is -1, on day 11 it is
    // level 1.
    if (!prossimo.isValid() || prossimo.daysTo(Oggi()) <= 0)
        return -1;
    // Level 3 is the last one: an invoice already at 3 gets 3 again once the third interval has
    // passed.
    return std::min(livello + 1, 3);
}

// Appends to the list the reminder row for one invoice, or nothing when it lacks the account or
// invoice number or has no reminder to show. For new reminders the row is an invoice total and the
// level is calculated; for a reprint it is a recorded reminder that keeps its own document type.
void StampaRichiami::CreaRigaRichiamo(const TipoRiga &riga)
{
    if (!m_applicazione->IsContDoppia())
        return;
    const QString fattura = riga.CampoDatiGetString(CampoFattura);
    const QString conto = riga.CampoDatiGetString(S::JAccount);
    if (fattura.isEmpty() || conto.isEmpty())
        return;
    const QString codice = CodiceRichiamo();
    QString data;
    QString tipo;
    int livello = 0;
    if (m_parametri->creaNuoviMovRichiami) {
        // A date chosen in the parameters wins; an empty one falls back to today limited to the
        // accounting period.
        data = m_parametri->csDataNuoviMovRichiami;
        if (data.isEmpty())
            data = DataNuoviRichiami();
        livello = CalcolaLivelloRichiamo(riga);
        if (livello <= 0)
            return;
        // Code, point and level, for instance level 2 as ".2" after the code. LivelloTipoDocumento
        // reads the level back from this form on the next run, so the two must change together.
        tipo = codice + QLatin1Char('.') + QString::number(livello);
    } else {
        data = m_parametri->csDataMovRichiamiEsistenti;
        tipo = riga.CampoDatiGetString(CampoTipoDocumento);
        // Rows that are not reminders are dropped, whatever the caller passed.
        if (!tipo.startsWith(codice))
            return;
    }
    TipoRiga nuova;
    nuova.CampoDatiSetString(CampoData, data);
    nuova.CampoDatiSetString(CampoFattura, fattura);
    nuova.CampoDatiSetString(CampoTipoDocumento, tipo);
    nuova.CampoDatiSetString(CampoDescrizione,
                             QString::number(livello) + QStringLiteral(". ") + tr("reminder"));
    if (m_applicazione->GetDatiBaseConta().conMultiDivisa) {
        const QString divisa = riga.CampoDatiGetString(S::JAccountCurrency);
        if (!divisa.isEmpty())
            nuova.CampoDatiSetString(CampoDivisa, divisa);
        TipoRiga cambio;
        if (const ContDoppia *doppia = m_applicazione->GetContDoppia()) {
            // The multiplier comes from the exchange-rate row of the account's currency. When no
            // such row is found, the field is simply not set.
            if (doppia->CambioTrovaRiga(divisa, cambio))
                Copia(nuova, cambio, kMoltiplicatore, CampoMoltiplicatore);
        }
    }
    registrazionirichiami::ImpostaConto(nuova, conto);
    // A new row starts selected, so it is printed and recorded unless the flag is changed
    // afterwards.
    nuova.CampoDatiSetString(CampoSelezionato, QStringLiteral("1"));
    // These fields describe the invoice in the list only; CreaNuoviMovimentiRichiami removes the
    // same set before the rows become transactions.
    for (int ncd : kCampiFattura)
        Copia(nuova, riga, ncd);
    m_parametri->righeRichiami.AppendRiga(nuova, true);
}

// Rebuilds the list in three steps: find the last reminder of each invoice in the journal, read
// the open invoices, then pass either the invoice totals or the recorded reminders to
// CreaRigaRichiamo. Both kinds of row are first completed with the last reminder found.
void StampaRichiami::CreaRigheRichiami()
{
    // Cleared before any early return, so rows of an earlier run cannot stay in the list.
    m_parametri->righeRichiami.ClearRighe();
    if (!m_applicazione->IsContDoppia())
        return;
    Clienti_Parametri clienti;
    // Copies the document's customer settings into a local record. The filters set below then
    // apply to this run only and leave the stored settings unchanged.
    static_cast<ClientiFornitori_Parametri &>(clienti) =
        m_applicazione->GetDatiBaseConta().parametriClienti;
    clienti.filtraSingoloConto = m_parametri->filtraSingoloCliente;
    clienti.csSingoloConto = m_parametri->csSingoloCliente;
    // The filter on a single invoice is switched off, because the reminders must consider all the
    // invoices of the chosen customers.
    clienti.filtraSingoloDocumento = false;
    clienti.csSingoloDocumento.clear();
    // The data service receives the address of clienti, so the record is declared first and
    // outlives it.
    ClientiFornitoriDati dati(m_applicazione, &clienti);
    // The reprinted rows and the open invoices read one journal.
    dati.SetRiusaGiornale(true);

    // The last reminder of each invoice, from the reminder rows of the side's
    // accounts in the document's journal (the data service's, cached).
    const QString codice = CodiceRichiamo();
    QHash<QString, QPair<QString, QString>> ultimi; // account + invoice: level, date
    if (const QSharedPointer<JournalTransactions> journal =
            JournalClienti(m_applicazione, clienti)) {
        // Remembers for each account whether it belongs to the customers' group, so that the group
        // is examined once per account and not once per journal row.
        QHash<QString, bool> nelGruppo;
        const RigaList &righe = journal->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString &tipo = riga.CampoDatiGetRef(CampoTipoDocumento);
            const QString &conto = riga.CampoDatiGetRef(S::JAccount);
            const QString &fattura = riga.CampoDatiGetRef(CampoFattura);
            // A usable row has a reminder type, an account and an invoice number, and comes from
            // the transactions table itself. Journal rows of another origin are left out.
            if (!tipo.startsWith(codice) || conto.isEmpty() || fattura.isEmpty()
                || riga.CampoDatiGetInt(JournalTransactions::J_ORIGIN_TYPE)
                       != JournalTransactions::ORIGINE_MOVIMENTI)
                continue;
            const QString livello = LivelloTipoDocumento(tipo, codice);
            if (livello.isEmpty())
                continue;
            auto membro = nelGruppo.find(conto);
            if (membro == nelGruppo.end())
                membro = nelGruppo.insert(conto,
                                          m_applicazione->IsContoInGruppo(conto, clienti.csGruppo));
            if (!membro.value())
                continue;
            // The document date is preferred as the reminder's date, with the transaction date as
            // the fallback. The interval to the next reminder is counted from it.
            QString data = riga.CampoDatiGetString(CampoDataDocumento);
            if (data.isEmpty())
                data = riga.CampoDatiGetString(CampoData);
            const QString chiave = conto + fattura;
            auto trovato = ultimi.find(chiave);
            // The highest level wins, and among equal levels the first one in the journal stays.
            // Rows with levels 1, 2 and 2 leave level 2 with the date of the first of the two.
            if (trovato == ultimi.end())
                ultimi.insert(chiave, qMakePair(livello, data));
            else if (InteroIniziale(livello) > InteroIniziale(trovato->first))
                *trovato = qMakePair(livello, data);
        }
    }

    // The reminders printed again: the side's rows of that date.
    RigaList ristampa;
    if (!m_parametri->creaNuoviMovRichiami) {
        const RigaList righe = dati.SelezionaRighe(true);
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString &conto = riga.CampoDatiGetRef(S::JAccount);
            // The date is compared as text, so csDataMovRichiamiEsistenti must have the form
            // stored in the transactions table.
            if (riga.CampoDatiGetRef(CampoTipoDocumento).startsWith(codice) && !conto.isEmpty()
                && !riga.CampoDatiGetRef(CampoFattura).isEmpty()
                && riga.CampoDatiGetRef(CampoData) == m_parametri->csDataMovRichiamiEsistenti
                && (!m_parametri->filtraSingoloCliente || conto == m_parametri->csSingoloCliente))
                ristampa.AppendRiga(riga, false);
        }
    }

    // Without a table the list stays empty, for a reprint as well.
    const KDTabDati *tabella = dati.TabellaFattureAperte(true, true);
    if (!tabella)
        return;
    const RigaList &aperte = tabella->GetRighe();
    QHash<QString, int> indice; // account + invoice: first total row of the invoice
    for (int i = 0; i < aperte.Count(); ++i) {
        const TipoRiga &riga = aperte.At(i);
        // Level 2 marks the total row of an invoice; detail rows and the totals of other levels
        // are not indexed.
        if (ClientiFornitoriDati::LivelloTotale(riga) != 2)
            continue;
        const QString chiave =
            riga.CampoDatiGetString(S::JAccount) + riga.CampoDatiGetString(CampoFattura);
        // If an invoice has several total rows, the first one is kept for the lookup of the
        // reprint.
        if (!indice.contains(chiave))
            indice.insert(chiave, i);
    }
    // Fills in the last reminder where the row has none of its own. The row is passed by value, so
    // the table is not changed. Without this step an invoice already reminded would be treated as
    // level 0 and get a first reminder again.
    const auto conUltimo = [&](TipoRiga riga) {
        if (riga.CampoDatiGetRef(S::JInvoiceLastReminder).isEmpty()) {
            const auto trovato = ultimi.constFind(riga.CampoDatiGetString(S::JAccount)
                                                  + riga.CampoDatiGetString(CampoFattura));
            if (trovato != ultimi.cend()) {
                riga.CampoDatiSetString(S::JInvoiceLastReminder, trovato->first);
                riga.CampoDatiSetString(S::JInvoiceLastReminderDate, trovato->second);
            }
        }
        return riga;
    };

    // Every invoice total is offered to CreaRigaRichiamo, which itself rejects those without a
    // reminder due.
    if (m_parametri->creaNuoviMovRichiami) {
        for (int i = 0; i < aperte.Count(); ++i) {
            if (ClientiFornitoriDati::LivelloTotale(aperte.At(i)) == 2)
                CreaRigaRichiamo(conUltimo(aperte.At(i)));
        }
        return;
    }
    for (int i = 0; i < ristampa.Count(); ++i) {
        TipoRiga riga = conUltimo(ristampa.At(i));
        // A recorded reminder does not have to carry the invoice's balance and dates, so they are
        // taken from the invoice total with the same account and number. If there is none among
        // the open invoices, the row keeps its own values.
        const auto trovata = indice.constFind(riga.CampoDatiGetString(S::JAccount)
                                              + riga.CampoDatiGetString(CampoFattura));
        if (trovata != indice.cend()) {
            const TipoRiga fattura = conUltimo(aperte.At(*trovata));
            // Account and description are not in this list because the reminder row keeps its own.
            // A value that is empty in the invoice is also removed from the row, as Copia does.
            for (int ncd : {S::JBalance,
                            S::JInvoiceIssueDate,
                            S::JInvoiceDaysPastDue,
                            S::JInvoiceDueDate,
                            S::JInvoiceLastReminder,
                            S::JInvoiceLastReminderDate})
                Copia(riga, fattura, ncd);
        }
        CreaRigaRichiamo(riga);
    }
}

// Records the selected reminders of the list as transactions. It works for new reminders only:
// with a reprint the rows are already in the transactions, and recording them would double them.
// False is returned also when no row is selected.
bool StampaRichiami::CreaNuoviMovimentiRichiami()
{
    if (!m_applicazione || !m_parametri || !m_parametri->creaNuoviMovRichiami
        || m_parametri->righeRichiami.IsEmpty() || !m_applicazione->IsContDoppia())
        return false;
    RigaList nuove;
    const RigaList &righe = m_parametri->righeRichiami;
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetRef(CampoSelezionato) == QLatin1String("1"))
            nuove.AppendRiga(righe.At(i), true);
    }
    if (nuove.IsEmpty())
        return false;
    for (int i = 0; i < nuove.Count(); ++i) {
        // The selection flag and the invoice fields serve the list and do not belong in a
        // transaction, so they are removed before the rows are appended.
        nuove.CampoDatiRemove(i, CampoSelezionato);
        for (int ncd : kCampiFattura)
            nuove.CampoDatiRemove(i, ncd);
    }
    return registrazionirichiami::Accoda(m_applicazione, nuove);
}

// Returns the invoice numbers for one customer's letter: the selected reminders plus, if the
// options ask for them, the paid and the open invoices. With such an option a customer without any
// selected reminder can also get a result.
QStringList StampaRichiami::FattureRichiamo(const QString &controparte) const
{
    using C = InvoiceColumns;
    if (controparte.isEmpty() || !m_parametri)
        return {};
    QSet<QString> selezionate;
    const RigaList &righe = m_parametri->righeRichiami;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (r.CampoDatiGetRef(S::JAccount) == controparte
            && !r.CampoDatiGetRef(CampoFattura).isEmpty()
            && r.CampoDatiGetRef(CampoSelezionato) == QLatin1String("1"))
            selezionate.insert(r.CampoDatiGetString(CampoFattura));
    }
    const QString totale = JournalInvoices::RowTypeToText(JournalInvoices::InvoiceTotal);
    QMap<QString, QString> ordinate;
    const RigaList &fatture = m_journal.GetRows();
    for (int i = 0; i < fatture.Count(); ++i) {
        const TipoRiga &r = fatture.At(i);
        if (r.CampoDatiGetRef(C::CD_REFCOUNTERPARTY) != controparte
            || r.CampoDatiGetRef(C::CD_OBJECTTYPE) != totale)
            continue;
        const QString fattura = r.CampoDatiGetString(C::CD_REFINVOICE);
        // The status is read from the row that FindRow returns for these arguments.
        // AggiungiVoceFattura uses the same lookup, so the choice made here and the printed item
        // rest on the same row.
        const int trovata = m_journal.FindRow(controparte, fattura, totale, QString());
        if (trovata < 0)
            continue;
        const QString stato = fatture.At(trovata).CampoDatiGetString(C::CD_STATUS);
        // An empty status stands for an open invoice that has no other state. Each of the three
        // conditions is enough to include the invoice.
        if (selezionate.contains(fattura)
            || (m_parametri->includiFatturePagate && stato == QLatin1String("paidInvoice"))
            || (m_parametri->includiFattureAperte && stato.isEmpty()))
            ordinate.insert(r.CampoDatiGetString(C::CD_DATE) + fattura, fattura);
    }
    // The map's key is the date followed by the number, so the invoices come out by date and, on
    // the same day, by number as text: "10" precedes "9". Rows with equal date and number give one
    // entry.
    return ordinate.values();
}

// Chooses between one letter per customer and one per selected row. Without parameters the second
// branch is taken, which then returns an empty array.
QJsonArray StampaRichiami::CreaRichiamiJson()
{
    if (m_parametri
        && m_parametri->raggruppamentoRichiami == StampaRichiami_Parametri::RaggruppaPerCliente)
        return CreaRichiamiPerCliente();
    return CreaRichiamiPerRiga();
}

QJsonArray StampaRichiami::CreaJson()
{
    const QJsonArray richiami = CreaRichiamiJson();
    Report::DocumentNode *documento = m_sommarioIn;
    // The target document is released before the summary is written, so it is used for one call; a
    // later call writes a summary only if a document has been set again.
    m_sommarioIn = nullptr;
    if (documento && !richiami.isEmpty() && m_parametri && m_parametri->stampaSommario)
        CreaSommario(documento, richiami);
    return richiami;
}

// Translates with the language of the document, not of the program, and returns the source text
// when there is no language module.
QString StampaRichiami::Tradotto(const char *testo) const
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    return lingua ? lingua->Translate("StampaRichiami", testo) : QString::fromLatin1(testo);
}

// Builds the part that both groupings share: document information, addresses and supplier. The
// caller adds "items" afterwards.
QJsonObject StampaRichiami::Richiamo(const QString &controparte, const QString &data) const
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    const int decimali = cartella ? cartella->GetParametri().arrotonda.GetDecimals() : 2;
    QJsonObject info;
    info.insert(QStringLiteral("date"), data);
    info.insert(QStringLiteral("decimals_amounts"), decimali);
    info.insert(QStringLiteral("description"), QString());
    info.insert(QStringLiteral("locale"), m_journal.GetLocale());
    info.insert(QStringLiteral("number"), QString());
    info.insert(QStringLiteral("type"), QStringLiteral("reminder"));
    auto &fatture = const_cast<JournalInvoices &>(m_journal);
    QJsonObject richiamo;
    richiamo.insert(QStringLiteral("document_info"), info);
    richiamo.insert(QStringLiteral("billing_info"),
                    m_journal.GetBillingInfo(controparte, QString()));
    richiamo.insert(QStringLiteral("customer_info"),
                    fatture.GetCustomerInfo(controparte, QString()));
    richiamo.insert(QStringLiteral("shipping_info"),
                    m_journal.GetShippingInfo(controparte, QString()));
    richiamo.insert(QStringLiteral("supplier_info"), m_journal.GetSupplierInfo());
    return richiamo;
}

namespace {

// Starts an item with every key present and empty, so that invoices, openings and totals have the
// same structure. Voce and Totale then replace the values they know.
QJsonObject VoceVuota()
{
    QJsonObject voce;
    for (const char *chiave : {"balance",
                               "balance_base_currency",
                               "base_currency",
                               "credit",
                               "credit_base_currency",
                               "currency",
                               "date",
                               "debit",
                               "debit_base_currency",
                               "item_type",
                               "number",
                               "status"})
        voce.insert(QLatin1String(chiave), QString());
    return voce;
}

CArrotonda Arrotonda(ContBase *applicazione)
{
    KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    // Without a document, amounts are rounded half up to two decimals.
    return cartella ? cartella->GetParametri().arrotonda : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

} // namespace

// Turns one row of m_journal into an item and, as a side effect, adds its debit, credit and
// balance to somme in that order. It must therefore be called exactly once for each item that goes
// into the letter.
QJsonObject
StampaRichiami::Voce(int indice, const QString &tipo, const QString &numero, QString somme[3]) const
{
    using C = InvoiceColumns;
    const TipoRiga &r = m_journal.GetRows().At(indice);
    QJsonObject voce = VoceVuota();
    voce.insert(QStringLiteral("item_type"), tipo);
    voce.insert(QStringLiteral("number"), numero);
    voce.insert(QStringLiteral("date"), r.CampoDatiGetString(C::CD_DATE));
    voce.insert(QStringLiteral("currency"), r.CampoDatiGetString(C::CD_CURRENCY));
    const QString importi[3] = {r.CampoDatiGetString(C::CD_DEBITCURRENCY),
                                r.CampoDatiGetString(C::CD_CREDITCURRENCY),
                                r.CampoDatiGetString(C::CD_BALANCECURRENCY)};
    voce.insert(QStringLiteral("debit"), importi[0]);
    voce.insert(QStringLiteral("credit"), importi[1]);
    voce.insert(QStringLiteral("balance"), importi[2]);
    const CArrotonda arrotonda = Arrotonda(m_applicazione);
    for (int k = 0; k < 3; ++k)
        somme[k] = CStringNumero::ImportoAddiziona(somme[k], importi[k], arrotonda);
    QString stato = r.CampoDatiGetString(C::CD_STATUS);
    // A status of the row itself has priority. Otherwise the last reminder is shown, so level "2"
    // becomes "2. reminder" in the document's language. Opening balances get no such text.
    if (stato.isEmpty() && tipo != QLatin1String("opening")) {
        const QString ultimo = r.CampoDatiGetString(C::CD_INVOICELASTREMINDER);
        if (!ultimo.isEmpty())
            stato = ultimo + QStringLiteral(". ")
                    + Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "reminder"));
    }
    voce.insert(QStringLiteral("status"), stato);
    return voce;
}

// Adds the total row of one invoice to the items. If the journal has no such row, both the items
// and the sums stay as they were.
void StampaRichiami::AggiungiVoceFattura(QJsonArray &voci,
                                         const QString &controparte,
                                         const QString &fattura,
                                         QString somme[3]) const
{
    using C = InvoiceColumns;
    const int riga =
        m_journal.FindRow(controparte,
                          fattura,
                          JournalInvoices::RowTypeToText(JournalInvoices::InvoiceTotal),
                          QString());
    if (riga >= 0)
        voci.append(Voce(riga,
                         m_journal.GetRows().At(riga).CampoDatiGetString(C::CD_OBJECTTYPE),
                         fattura,
                         somme));
}

// Expects somme as Voce leaves it: debit, credit, balance. It has to be called after the last
// item, because later amounts would be missing from the total.
QJsonObject StampaRichiami::Totale(const QString somme[3]) const
{
    QJsonObject voce = VoceVuota();
    voce.insert(QStringLiteral("item_type"), QStringLiteral("total"));
    voce.insert(QStringLiteral("debit"), somme[0]);
    voce.insert(QStringLiteral("credit"), somme[1]);
    voce.insert(QStringLiteral("balance"), somme[2]);
    return voce;
}

// Makes one letter per customer with all its invoices, dated today. When no letter results, a
// warning is added to m_messaggi, so the user learns why nothing is printed.
QJsonArray StampaRichiami::CreaRichiamiPerCliente()
{
    QJsonArray richiami;
    const QString movimento = JournalInvoices::RowTypeToText(JournalInvoices::Transaction);
    const QSet<QString> aperture = m_journal.GetOpeningBalanceCounterparties();
    for (const QString &controparte : m_journal.GetCounterparties()) {
        const bool conApertura =
            m_parametri && m_parametri->includiAperture && aperture.contains(controparte);
        const QStringList fatture = FattureRichiamo(controparte);
        // An opening balance alone does not produce a letter; at least one invoice is needed.
        if (fatture.isEmpty())
            continue;
        QJsonObject richiamo = Richiamo(controparte, CDate::FromQDate(Oggi()));
        QJsonArray voci;
        // The sums start empty for each customer, so amounts do not carry over from one letter to
        // the next.
        QString somme[3];
        if (conApertura) {
            // The opening balance is stored in the journal as a transaction row under the invoice
            // name "openBalance". It goes before the invoices and is included in the letter's
            // total.
            const int riga =
                m_journal.FindRow(controparte, QStringLiteral("openBalance"), movimento, QString());
            if (riga >= 0)
                voci.append(Voce(riga, QStringLiteral("opening"), QString(), somme));
        }
        for (const QString &fattura : fatture) {
            AggiungiVoceFattura(voci, controparte, fattura, somme);
        }
        voci.append(Totale(somme));
        richiamo.insert(QStringLiteral("items"), voci);
        richiami.append(richiamo);
    }
    if (richiami.isEmpty()) {
        MsgItem msg;
        msg.cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
        // The message concerns the run as a whole, so it points to no row.
        msg.riga = -1;
        msg.colonna = 0;
        const ClientiFornitoriMsg testo(ClientiFornitoriMsg::wrnNessunRichiamoCreato);
        msg.testo = testo.GetText(msg.cartella ? msg.cartella->GetLangModule() : nullptr);
        msg.helpId = testo.GetHelpIdErrore();
        m_messaggi.append(msg);
    }
    return richiami;
}

// Makes one letter for each selected row of the list, in the list's order and without grouping.
// Two selected rows for the same invoice give two letters.
QJsonArray StampaRichiami::CreaRichiamiPerRiga()
{
    QJsonArray richiami;
    if (!m_parametri)
        return richiami;
    const RigaList &righe = m_parametri->righeRichiami;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const QString conto = r.CampoDatiGetString(S::JAccount);
        const QString fattura = r.CampoDatiGetString(CampoFattura);
        if (conto.isEmpty() || fattura.isEmpty()
            || r.CampoDatiGetRef(CampoSelezionato) != QLatin1String("1"))
            continue;
        // Here the letter carries the date of its reminder row in ISO form, unlike the letters per
        // customer, which carry today's date.
        QJsonObject richiamo = Richiamo(conto, CDate::ToIsoDate(r.CampoDatiGetString(CampoData)));
        QJsonArray voci;
        QString somme[3];
        AggiungiVoceFattura(voci, conto, fattura, somme);
        voci.append(Totale(somme));
        richiamo.insert(QStringLiteral("items"), voci);
        richiami.append(richiamo);
    }
    return richiami;
}

Report::TableCellNode *StampaRichiami::AggiungiCellaImporto(Report::TableRowNode *riga,
                                                            const QString &importo)
{
    // The text for an empty amount is a zero with the document's decimals in the local form, so it
    // lines up with the other amounts of the column.
    const QString zero = CStringNumero::ConvFromd(0.0, Arrotonda(m_applicazione), true);
    return Richiami_Report::CellaImporto(riga, importo, CStringNumero::ConvSNumToLocal(zero));
}

// Writes the summary from the finished JSON, not from the list, so it shows the same items and
// totals as the letters. It is made only when the letters are grouped by customer.
void StampaRichiami::CreaSommario(Report::DocumentNode *documento, const QJsonArray &richiami)
{
    if (!documento || !m_parametri
        || m_parametri->raggruppamentoRichiami != StampaRichiami_Parametri::RaggruppaPerCliente)
        return;
    const bool multi = m_applicazione->GetDatiBaseConta().conMultiDivisa;
    // Date, number, balance, currency and status make five columns; several currencies add the
    // balance in the base currency as the sixth. The cell spans below must add up to this number.
    const int colonne = multi ? 6 : 5;
    const CArrotonda arrotonda = Arrotonda(m_applicazione);
    documento->AddParagraph(
        Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Payment Reminder Summary")),
        QStringLiteral("summary_title"));
    documento->AddParagraph(CStringNumero::ConvSNumToDateLongYear(CDate::FromQDate(Oggi())),
                            QStringLiteral("summary_title2"));
    Report::TableNode *tabella = documento->AddTable(QStringLiteral("summary_table"));
    for (int c = 0; c < colonne; ++c)
        tabella->AddColumnNode(QStringLiteral("summary_table_col") + QString::number(c));
    Report::TableRowNode *testa = tabella->AddHeaderRow(QStringLiteral("summary_table_header"));
    testa->SetTestNode(QStringLiteral("summary_table"));
    testa->AddCell(
        Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Date")), QStringLiteral("date"), 1);
    testa->AddCell(
        Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Nr.")), QStringLiteral("number"), 1);
    // Spans two columns: the amount and, next to it, its currency.
    testa->AddCell(
        Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Balance")), QStringLiteral("balance"), 2);
    if (multi)
        testa->AddCell(Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Balance in"))
                           + QLatin1Char(' ') + m_applicazione->GetDatiBaseConta().divisaBase,
                       QStringLiteral("balance"),
                       1);
    testa->AddCell(
        Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Status")), QStringLiteral("status"), 1);

    QString totale;
    QString totaleBase;
    int clienti = 0;
    for (const QJsonValue &valore : richiami) {
        const QJsonObject richiamo = valore.toObject();
        const QJsonObject cliente = richiamo.value(QStringLiteral("customer_info")).toObject();
        const QString numero = cliente.value(QStringLiteral("number")).toString();
        // A customer without a number is left out completely, and so its amounts do not reach the
        // grand total.
        if (numero.isEmpty())
            continue;
        // The heading is the number followed by the names that are not empty, each after a space.
        QString testo = numero;
        for (const char *chiave : {"first_name", "last_name", "business_name"}) {
            const QString parte = cliente.value(QLatin1String(chiave)).toString();
            if (!parte.isEmpty())
                testo += QLatin1Char(' ') + parte;
        }
        Report::TableRowNode *rigaCliente =
            tabella->AddRow(QStringLiteral("summary_table_customer"));
        // The heading spans the whole table. The counter in the test label rises only for
        // customers that are shown.
        rigaCliente->AddCell(testo, QStringLiteral("description group"), colonne)
            ->SetTestNode(QStringLiteral("customer ") + numero + QStringLiteral(" row ")
                          + QString::number(clienti++));
        const QJsonArray voci = richiamo.value(QStringLiteral("items")).toArray();
        // The row number in the test labels starts again at 0 for each customer.
        int i = 0;
        for (const QJsonValue &v : voci) {
            const QJsonObject voce = v.toObject();
            const auto testoVoce = [&voce](const char *chiave) {
                return voce.value(QLatin1String(chiave)).toString();
            };
            const QString fine = QStringLiteral(" row ") + QString::number(i++);
            Report::TableRowNode *riga =
                tabella->AddRow(QStringLiteral("summary_table_details ") + testoVoce("item_type"));
            const QString data = CStringNumero::ConvSNumToDateLongYear(testoVoce("date"));
            riga->AddCell(data, QStringLiteral("detail_row date"), 1)
                ->SetTestNode(QStringLiteral("DATE ") + data + fine);
            riga->AddCell(testoVoce("number"), QStringLiteral("detail_row number"), 1)
                ->SetTestNode(QStringLiteral("NUMBER ") + testoVoce("number") + fine);
            Report::TableCellNode *saldo = AggiungiCellaImporto(riga, testoVoce("balance"));
            saldo->AddClasses(QStringLiteral("detail_row balance amount"));
            saldo->SetTestNode(QStringLiteral("BALANCE ") + testoVoce("balance") + fine);
            riga->AddCell(
                    testoVoce("currency"), QStringLiteral("detail_row currency description"), 1)
                ->SetTestNode(QStringLiteral("CURRENCY ") + testoVoce("currency") + fine);
            if (multi) {
                Report::TableCellNode *base =
                    AggiungiCellaImporto(riga, testoVoce("balance_base_currency"));
                base->AddClasses(QStringLiteral("detail_row balance amount"));
                base->SetTestNode(QStringLiteral("BALANCE_BASE_CURRENCY ")
                                  + testoVoce("balance_base_currency") + fine);
            }
            riga->AddCell(testoVoce("status"), QStringLiteral("detail_row status description"), 1)
                ->SetTestNode(QStringLiteral("STATUS ") + testoVoce("status") + fine);
            // Only the "total" items enter the grand total, because each already contains the
            // items before it. With invoices of 100 and 50 and a total of 150, the grand total
            // grows by 150; adding every item would give 300.
            if (testoVoce("item_type") == QLatin1String("total")) {
                totale = CStringNumero::ImportoAddiziona(totale, testoVoce("balance"), arrotonda);
                if (multi)
                    totaleBase = CStringNumero::ImportoAddiziona(
                        totaleBase, testoVoce("balance_base_currency"), arrotonda);
            }
        }
    }
    Report::TableRowNode *somma = tabella->AddRow(QStringLiteral("summary_table_grandtotal"));
    const QString grandTotal = Tradotto(QT_TRANSLATE_NOOP("StampaRichiami", "Grand total"));
    if (multi) {
        somma->SetTestNode(QStringLiteral("csGrandTotalBalanceBaseCurrency ") + totaleBase);
        // The label covers date, number, balance and currency, which puts the amount under the
        // base currency column: 4 + 1 + 1 makes the six columns.
        somma->AddCell(grandTotal, QStringLiteral("total_row description"), 4);
        AggiungiCellaImporto(somma, totaleBase)->AddClasses(QStringLiteral("total_row amount"));
        somma->AddCell(QString(), QStringLiteral("total_row"), 1);
    } else {
        somma->SetTestNode(QStringLiteral("csGrandTotalBalance ") + totale);
        // The label covers date and number, so the amount falls under the balance: 2 + 1 + 1 + 1
        // makes the five columns.
        somma->AddCell(grandTotal, QStringLiteral("total_row description"), 2);
        AggiungiCellaImporto(somma, totale)->AddClasses(QStringLiteral("total_row amount"));
        somma->AddCell(QString(), QStringLiteral("currency total_row"), 1);
        somma->AddCell(QString(), QStringLiteral("total_row"), 1);
    }
    KorCartella *cartella = m_applicazione->GetCartella();
    // The paragraph is added in any case, with an empty text when there is no document to take the
    // path from.
    documento->AddParagraph(cartella ? TipoFile::GetFilePath(cartella->GetNomeFile()) : QString(),
                            QStringLiteral("summary_filename"));
}
