#include "korapp/invoices/reminders/stamparichiami.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "korapp/rubrica/clientifornitoridati.h"
#include "system/cdate.h"
#include "system/cdecimal.h"

#include <QHash>
#include <QPair>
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

void Copia(TipoRiga &destinazione, const TipoRiga &sorgente, int ncd)
{
    const QString &valore = sorgente.CampoDatiGetRef(ncd);
    if (valore.isEmpty())
        destinazione.CampoDatiRemove(ncd);
    else
        destinazione.CampoDatiSetString(ncd, valore);
}

// The journal the data service reads for a customers' record.
QSharedPointer<JournalTransactions> JournalClienti(ContBase *applicazione,
                                                   const ClientiFornitori_Parametri &clienti)
{
    JournalTransactionsParam param;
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

StampaRichiami::StampaRichiami(ContBase *applicazione, StampaRichiami_Parametri *parametri)
    : m_applicazione(applicazione)
    , m_parametri(parametri)
    , m_oggi(QDate::currentDate())
{}

StampaRichiami::~StampaRichiami() = default;

QString StampaRichiami::CodiceRichiamo()
{
    return ContaText(ContaText::DOCTYPE_TXT_16).GetTextProgramma().section(QLatin1Char(';'), 0, 0);
}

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

QString StampaRichiami::DataNuoviRichiami() const
{
    QDate data = m_oggi;
    if (m_applicazione) {
        const QDate fine = Data(m_applicazione->GetDatiBaseConta().dataFine);
        if (fine.isValid() && fine < data)
            data = fine;
    }
    return CDate::FromQDate(data);
}

bool StampaRichiami::AggiornaListaRichiami()
{
    if (!m_applicazione || !m_parametri)
        return false;
    CreaRigheRichiami();
    return true;
}

int StampaRichiami::CalcolaLivelloRichiamo(const TipoRiga &riga) const
{
    if (!m_applicazione)
        return -1;
    if (riga.CampoDatiGetRef(S::JInvoiceStatus) == QLatin1String("openBalance"))
        return -1;
    if (riga.CampoDatiGetDecimal(S::JBalanceAccountCurrency) <= CDecimal()
        || InteroIniziale(riga.CampoDatiGetRef(S::JInvoiceDaysPastDue)) <= 0)
        return -1;
    const ClientiFornitori_Parametri &clienti = m_applicazione->GetDatiBaseConta().parametriClienti;
    const int livello = InteroIniziale(riga.CampoDatiGetRef(S::JInvoiceLastReminder));
    const QDate scadenza = Data(riga.CampoDatiGetRef(S::JInvoiceDueDate));
    const QDate ultimo = Data(riga.CampoDatiGetRef(S::JInvoiceLastReminderDate));
    QDate prossimo;
    if (livello <= 0 && scadenza.isValid())
        prossimo = scadenza.addDays(clienti.csPrimoTermineRichiamoInGiorni);
    else if (livello == 1 && ultimo.isValid())
        prossimo = ultimo.addDays(clienti.csSecondoTermineRichiamoInGiorni);
    else if (livello > 1 && ultimo.isValid())
        prossimo = ultimo.addDays(clienti.csTerzoTermineRichiamoInGiorni);
    if (!prossimo.isValid() || prossimo.daysTo(m_oggi) <= 0)
        return -1;
    return std::min(livello + 1, 3);
}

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
        data = m_parametri->csDataNuoviMovRichiami;
        if (data.isEmpty())
            data = DataNuoviRichiami();
        livello = CalcolaLivelloRichiamo(riga);
        if (livello <= 0)
            return;
        tipo = codice + QLatin1Char('.') + QString::number(livello);
    } else {
        data = m_parametri->csDataMovRichiamiEsistenti;
        tipo = riga.CampoDatiGetString(CampoTipoDocumento);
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
    }
    const QChar primo = conto.at(0);
    if (primo == QLatin1Char('.'))
        nuova.CampoDatiSetString(CampoCc1, conto.mid(1));
    else if (primo == QLatin1Char(','))
        nuova.CampoDatiSetString(CampoCc2, conto.mid(1));
    else if (primo == QLatin1Char(';'))
        nuova.CampoDatiSetString(CampoCc3, conto.mid(1));
    else
        nuova.CampoDatiSetString(CampoContoDare, conto);
    nuova.CampoDatiSetString(CampoSelezionato, QStringLiteral("1"));
    for (int ncd : kCampiFattura)
        Copia(nuova, riga, ncd);
    m_parametri->righeRichiami.AppendRiga(nuova, true);
}

void StampaRichiami::CreaRigheRichiami()
{
    m_parametri->righeRichiami.ClearRighe();
    if (!m_applicazione->IsContDoppia())
        return;
    Clienti_Parametri clienti;
    static_cast<ClientiFornitori_Parametri &>(clienti) =
        m_applicazione->GetDatiBaseConta().parametriClienti;
    clienti.filtraSingoloConto = m_parametri->filtraSingoloCliente;
    clienti.csSingoloConto = m_parametri->csSingoloCliente;
    clienti.filtraSingoloDocumento = false;
    clienti.csSingoloDocumento.clear();
    ClientiFornitoriDati dati(m_applicazione, &clienti);
    // The reprinted rows and the open invoices read one journal.
    dati.SetRiusaGiornale(true);

    // The last reminder of each invoice, from the reminder rows of the side's
    // accounts in the document's journal (the data service's, cached).
    const QString codice = CodiceRichiamo();
    QHash<QString, QPair<QString, QString>> ultimi; // account + invoice: level, date
    if (const QSharedPointer<JournalTransactions> journal =
            JournalClienti(m_applicazione, clienti)) {
        QHash<QString, bool> nelGruppo;
        const RigaList &righe = journal->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString &tipo = riga.CampoDatiGetRef(CampoTipoDocumento);
            const QString &conto = riga.CampoDatiGetRef(S::JAccount);
            const QString &fattura = riga.CampoDatiGetRef(CampoFattura);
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
            QString data = riga.CampoDatiGetString(CampoDataDocumento);
            if (data.isEmpty())
                data = riga.CampoDatiGetString(CampoData);
            const QString chiave = conto + fattura;
            auto trovato = ultimi.find(chiave);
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
            if (riga.CampoDatiGetRef(CampoTipoDocumento).startsWith(codice) && !conto.isEmpty()
                && !riga.CampoDatiGetRef(CampoFattura).isEmpty()
                && riga.CampoDatiGetRef(CampoData) == m_parametri->csDataMovRichiamiEsistenti
                && (!m_parametri->filtraSingoloCliente || conto == m_parametri->csSingoloCliente))
                ristampa.AppendRiga(riga, false);
        }
    }

    const KDTabDati *tabella = dati.TabellaFattureAperte(true, true);
    if (!tabella)
        return;
    const RigaList &aperte = tabella->GetRighe();
    QHash<QString, int> indice; // account + invoice: first total row of the invoice
    for (int i = 0; i < aperte.Count(); ++i) {
        const TipoRiga &riga = aperte.At(i);
        if (ClientiFornitoriDati::LivelloTotale(riga) != 2)
            continue;
        const QString chiave =
            riga.CampoDatiGetString(S::JAccount) + riga.CampoDatiGetString(CampoFattura);
        if (!indice.contains(chiave))
            indice.insert(chiave, i);
    }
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

    if (m_parametri->creaNuoviMovRichiami) {
        for (int i = 0; i < aperte.Count(); ++i) {
            if (ClientiFornitoriDati::LivelloTotale(aperte.At(i)) == 2)
                CreaRigaRichiamo(conUltimo(aperte.At(i)));
        }
        return;
    }
    for (int i = 0; i < ristampa.Count(); ++i) {
        TipoRiga riga = conUltimo(ristampa.At(i));
        const auto trovata = indice.constFind(riga.CampoDatiGetString(S::JAccount)
                                              + riga.CampoDatiGetString(CampoFattura));
        if (trovata != indice.cend()) {
            const TipoRiga fattura = conUltimo(aperte.At(*trovata));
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
