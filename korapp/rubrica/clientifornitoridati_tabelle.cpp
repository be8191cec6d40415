// The side's invoice rows, the invoice card and the invoices table of the
// customers and suppliers.
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/clientifornitoritext.h"
#include "korapp/rubrica/clientifornitoridati.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>

#include <algorithm>

namespace {

using J = JournalTransactions;
using S = JournalBaseSelection;

constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kScadenzaMovimento = 1016;
constexpr int kPagamentoMovimento = 1017;
constexpr int kDocOriginale = 1024;
constexpr int kFattura = 1031;
constexpr int kFatturaStampata = 1033;
constexpr int kLatoRiga = 2058;
constexpr int kOperazioneRiporto = 21;
constexpr int kProprietaGruppo = 17;
constexpr int kStileGrassetto = 1024;

// Stands in for the number of an opening row that has none, so that such rows of an account form
// one group of their own. ChiaviAperte lists the same text as a status, and Pulisci removes the
// field before the table is shown.
const QString kApertura = QStringLiteral("openBalance");
const QString kVuoto = QStringLiteral("_void_");
const QString kPagata = QStringLiteral("paidInvoice");

bool IsOperazioneFattura(int operazione)
{
    return operazione == J::OPERAZIONE_APERTURA || operazione == J::OPERAZIONE_MOVIMENTO
           || operazione == kOperazioneRiporto;
}

// The leading digit makes the periods sort as text from the longest overdue to the current ones,
// whatever the translated last word is. 90 days give "1_61-90" and 91 give "0_>90"; zero and
// negative counts fall under "4_".
QString PeriodoScadenza(int giorni)
{
    if (giorni > 90)
        return QStringLiteral("0_>90");
    if (giorni > 60)
        return QStringLiteral("1_61-90");
    if (giorni > 30)
        return QStringLiteral("2_31-60");
    if (giorni > 0)
        return QStringLiteral("3_1-30");
    return QStringLiteral("4_") + QCoreApplication::translate("ClientiFornitoriDati", "Current");
}

// Cuts the two sorting characters for display: "2_31-60" becomes "31-60". A text of two characters
// or fewer gives an empty string.
QString SenzaPrefisso(const QString &periodo)
{
    return periodo.size() > 2 ? periodo.mid(2) : QString();
}

// An empty value removes the field rather than storing an empty text, so what the row held there
// before does not survive.
void ImpostaOTogli(TipoRiga &riga, int ncd, const QString &valore)
{
    if (valore.isEmpty())
        riga.CampoDatiRemove(ncd);
    else
        riga.CampoDatiSetString(ncd, valore);
}

TipoRiga RigaConStile(int stile)
{
    TipoRiga riga;
    riga.stile = stile;
    return riga;
}

// The first field is the main key and the later ones break ties. The list must fit the key arrays
// of StruCampiChiaviSort; the callers here pass one or three fields.
void Ordina(RigaList &righe, std::initializer_list<int> campi)
{
    StruCampiChiaviSort chiavi;
    int i = 0;
    for (int campo : campi) {
        chiavi.campoChiave[i] = campo;
        chiavi.ascendente[i] = true;
        ++i;
    }
    righe.Sort(chiavi);
}

// Copies with new row numbers.
RigaList Rinumerate(const RigaList &righe)
{
    RigaList copia;
    for (int i = 0; i < righe.Count(); ++i)
        copia.AppendRiga(righe.At(i), true);
    return copia;
}

} // namespace

// The level is the text between "_L" and the next underscore: "_L2_abc" gives 2 and "_L12_abc"
// gives 12, while "_L_" has nothing between and gives -1. Text there that is not a number gives 0,
// which the fillers treat as a total row, since -1 alone marks a single row.
int ClientiFornitoriDati::LivelloTotale(const TipoRiga &riga)
{
    const QString &gruppo = riga.CampoDatiGetRef(J::J_GROUP);
    if (gruppo.size() <= 2 || !gruppo.startsWith(QLatin1String("_L")))
        return -1;
    const int fine = gruppo.indexOf(QLatin1Char('_'), 2);
    if (fine < 3)
        return -1;
    return gruppo.mid(2, fine - 2).toInt();
}

// Works in two passes, because an invoice's issue date, due date and balance are known only after
// its last row has been read. The first pass copies the side's rows and adds them up per invoice;
// the second applies the single filters and writes the results on each row.
RigaList ClientiFornitoriDati::SelezionaRighe(bool filtriSingoli)
{
    RigaList scelte;
    // Dropped first so that an early return leaves no journal of an earlier call behind. Raggruppa
    // needs the one set below and returns an empty list when there is none.
    journal.reset();
    if (applicazione == nullptr || parametri == nullptr || parametri->csGruppo.isEmpty())
        return scelte;
    journal = JournalFatture();
    if (!journal)
        return scelte;

    struct DatiFattura
    {
        QString emissione;
        QString scadenza;
        CDecimal saldo;
    };
    QHash<QString, DatiFattura> fatture;
    // Remembers the answer for each account, so that IsContoInGruppo is asked once per account and
    // not once per journal row.
    QHash<QString, bool> nelGruppo;
    const int lato = parametri->GetLato();
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        const int operazione = riga.CampoDatiGetInt(J::J_OPERATION_TYPE);
        if (conto.isEmpty() || riga.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI
            || !IsOperazioneFattura(operazione))
            continue;
        auto membro = nelGruppo.find(conto);
        if (membro == nelGruppo.end())
            membro =
                nelGruppo.insert(conto, applicazione->IsContoInGruppo(conto, parametri->csGruppo));
        if (!membro.value())
            continue;
        TipoRiga copia = riga;
        if (operazione == J::OPERAZIONE_APERTURA && copia.CampoDatiGetRef(kFattura).isEmpty())
            copia.CampoDatiSetString(kFattura, kApertura);
        copia.CampoDatiSetInt(kLatoRiga, lato);
        DatiFattura &dati = fatture[conto + copia.CampoDatiGetRef(kFattura)];
        const QString &data = copia.CampoDatiGetRef(J::J_DATE);
        // Dates are compared as text. The earliest date of the rows becomes the issue date,
        // whatever the order of the journal; rows without a date are passed over.
        if (!data.isEmpty() && (dati.emissione.isEmpty() || data < dati.emissione))
            dati.emissione = data;
        const QString &scadenza = copia.CampoDatiGetRef(kScadenzaMovimento);
        // The latest due date among the rows wins. An empty text is never greater than another, so
        // rows without a due date change nothing.
        if (scadenza > dati.scadenza)
            dati.scadenza = scadenza;
        dati.saldo += copia.CampoDatiGetDecimal(J::J_AMOUNT);
        scelte.AppendRiga(copia, true);
    }

    const QDate oggi = QDate::currentDate();
    const int termine = parametri->csScadenzaFattureInGiorni;
    RigaList risultato;
    for (int i = 0; i < scelte.Count(); ++i) {
        TipoRiga &riga = scelte.At(i);
        const QString &numero = riga.CampoDatiGetRef(kFattura);
        const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
        // An exact match on account and number keeps or drops an invoice's rows together, so the
        // totals of the first pass stay right for the rows that remain. A filter that is switched
        // on but has an empty value lets everything through.
        if (filtriSingoli) {
            if (parametri->filtraSingoloConto && !parametri->csSingoloConto.isEmpty()
                && conto != parametri->csSingoloConto)
                continue;
            if (parametri->filtraSingoloDocumento && !parametri->csSingoloDocumento.isEmpty()
                && numero != parametri->csSingoloDocumento)
                continue;
        }
        const DatiFattura &dati = fatture[conto + numero];
        // A due date found in the rows has precedence. Only without one is it worked out from the
        // issue date and the record's term: with a term of 30 it falls 30 days after issue. With a
        // term of zero or less it stays empty.
        QString scadenza = dati.scadenza;
        // CDate's conversions: QDate's format parser costs a time-zone lookup a call.
        if (scadenza.isEmpty() && !dati.emissione.isEmpty() && termine > 0)
            scadenza = CDate::FromQDate(CDate::ToQDate(dati.emissione).addDays(termine));
        ImpostaOTogli(riga, S::JInvoiceIssueDate, dati.emissione);
        ImpostaOTogli(riga, S::JInvoiceDueDate, scadenza);
        ImpostaOTogli(riga, S::JInvoicePaymentDate, riga.CampoDatiGetString(kPagamentoMovimento));
        if (!numero.isEmpty() && numero != kApertura && dati.saldo.IsZero())
            riga.CampoDatiSetString(S::JInvoiceStatus, kPagata);
        const QDate data = CDate::ToQDate(scadenza);
        // Positive when the due date lies before today. A missing or invalid due date counts as 0
        // days and so puts the row in the current period; the days field is written only for rows
        // past due.
        const int giorni = data.isValid() ? static_cast<int>(data.daysTo(oggi)) : 0;
        if (giorni > 0)
            riga.CampoDatiSetInt(S::JInvoiceDaysPastDue, giorni);
        riga.CampoDatiSetString(S::JInvoiceDuePeriod, PeriodoScadenza(giorni));
        risultato.AppendRiga(riga, true);
    }
    return risultato;
}

// Filters the rows with the conditions in chiavi, then groups them by campi and returns the single
// rows together with the total rows. The order of campi sets the level numbers on which the
// fillers rely: with account and invoice, level 1 is the account and level 2 the invoice.
// SelezionaRighe must have run before, as it sets the journal used here; callers that pass its
// result directly meet this, since arguments are evaluated before the body runs.
RigaList ClientiFornitoriDati::Raggruppa(const RigaList &righe,
                                         const QMap<int, QStringList> &chiavi,
                                         const QList<int> &campi)
{
    if (righe.Count() == 0 || !journal)
        return RigaList();
    JournalBaseSelection selezione(journal);
    JournalSelectionFilter filtro;
    filtro.conditions = chiavi;
    selezione.selectPeriod(righe, filtro, true);
    JournalGroupingParam raggruppamento;
    for (int campo : campi)
        raggruppamento.addGroupField(campo, QString());
    selezione.groupRows(raggruppamento);
    return selezione.getSelectedRows();
}

RigaList ClientiFornitoriDati::RigheSchedaFattura()
{
    RigaList righe = Raggruppa(SelezionaRighe(true), {}, {kFattura});
    for (int i = 0; i < righe.Count(); ++i) {
        // A filled group field marks a total row; the single rows keep their invoice number.
        if (!righe.At(i).CampoDatiGetRef(J::J_GROUP).isEmpty())
            righe.At(i).CampoDatiRemove(kFattura);
    }
    return righe;
}

KDTabDati *ClientiFornitoriDati::TabellaVuota(int caption)
{
    KorCartella *cartella = applicazione != nullptr ? applicazione->GetCartella() : nullptr;
    if (cartella == nullptr || parametri == nullptr)
        return nullptr;
    KDTabDati *tabella = applicazione->CreaTabFatture();
    if (tabella == nullptr)
        return nullptr;
    // The captions passed in are those of the customers. The suppliers' counterparts must stay
    // exactly three places further on in ClientiFornitoriText.
    tabella->SetTesti(
        ColumnTexts(ClientiFornitoriText(parametri->IsFornitori() ? caption + 3 : caption),
                    cartella->GetLangModule()));
    return tabella;
}

void ClientiFornitoriDati::Concludi(KDTabDati *tabella)
{
    tabella->SetProprieta(kProprietaGruppo, parametri->csGruppo);
}

namespace {

// The statuses that count as open. "paidInvoice", which SelezionaRighe sets at a zero balance, is
// left out; the empty text stands for rows that have no status.
const QMap<int, QStringList> &ChiaviAperte()
{
    static const QMap<int, QStringList> chiavi{
        {S::JInvoiceStatus,
         {QString(), QStringLiteral("carryForward"), QStringLiteral("exchangeRate"), kApertura}}};
    return chiavi;
}

} // namespace

// Both fillers are called for totals only. The lists must still contain the single rows, because
// the invoice totals take their texts from them.
KDTabDati *ClientiFornitoriDati::TabellaTotali(int caption, const RigaList &gruppi, bool perScadenza)
{
    KDTabDati *tabella = TabellaVuota(caption);
    if (tabella == nullptr)
        return nullptr;
    if (perScadenza)
        RiempiTabellaPerScadenza(tabella, gruppi, true);
    else
        RiempiTabellaPerConto(tabella, gruppi, true);
    Concludi(tabella);
    return tabella;
}

KDTabDati *ClientiFornitoriDati::TabellaFattureAperte(bool filtriSingoli, bool soloScadute)
{
    const RigaList righe = SelezionaRighe(filtriSingoli);
    // A copy, so the extra condition below does not get into the shared static map.
    QMap<int, QStringList> chiavi = ChiaviAperte();
    if (soloScadute)
        chiavi.insert(S::JInvoiceDaysPastDue, {QStringLiteral("1")});
    const RigaList gruppi = Raggruppa(righe, chiavi, {J::J_ACCOUNT, kFattura});
    return TabellaTotali(ClientiFornitoriText::CAPTION_CUSTOMERSOPENINVOICES, gruppi, false);
}

KDTabDati *ClientiFornitoriDati::TabellaDettaglioFatture()
{
    // No conditions are given, so paid invoices are listed too.
    const RigaList gruppi = Raggruppa(SelezionaRighe(true), {}, {J::J_ACCOUNT, kFattura});
    return TabellaTotali(ClientiFornitoriText::CAPTION_CUSTOMERSBALANCEDETAIL, gruppi, false);
}

KDTabDati *ClientiFornitoriDati::TabellaFattureApertePerScadenza()
{
    // The period comes first here, which shifts the levels: 1 is the period, 2 the account within
    // it and 3 the invoice. RiempiTabellaPerScadenza depends on this order.
    const RigaList gruppi = Raggruppa(
        SelezionaRighe(false), ChiaviAperte(), {S::JInvoiceDuePeriod, J::J_ACCOUNT, kFattura});
    return TabellaTotali(ClientiFornitoriText::CAPTION_CUSTOMERSOPENINVOICESBYDATE, gruppi, true);
}

namespace {

// Sums of the debit, credit and balance of the total rows of one level.
struct Somme
{
    CDecimal dare;
    CDecimal avere;
    CDecimal saldo;
    // Meant for level 1 rows only, as the deeper totals repeat the same amounts. An account with
    // invoices of 100 and 50 has a total of 150; adding the invoice totals as well would give 300.
    void Aggiungi(const TipoRiga &riga)
    {
        dare += riga.CampoDatiGetDecimal(J::J_DEBIT_AMOUNT);
        avere += riga.CampoDatiGetDecimal(J::J_CREDIT_AMOUNT);
        saldo += riga.CampoDatiGetDecimal(J::J_BALANCE);
    }
};

// Carries the first texts of an invoice's rows onto its total row.
class Accumulatore
{
public:
    explicit Accumulatore(const QString &testoIva)
        : m_testoIva(testoIva)
    {}
    // Keeps the first text that is not empty for each field, so the values may come from different
    // rows. It must see all rows of an invoice before Totale is called for it.
    void Riga(const TipoRiga &riga)
    {
        for (int ncd : {kDescrizione, kDoc, kDocOriginale, kFatturaStampata}) {
            if (m_valori.value(ncd).isEmpty())
                m_valori[ncd] = riga.CampoDatiGetString(ncd);
        }
        if (riga.CampoDatiGetRef(J::J_ORIGIN_FILE) == QLatin1String("C") && !m_origine) {
            m_origine = true;
            m_tabellaOrigine = riga.CampoDatiGetString(J::J_TABLE_ORIGIN);
            m_posizione = riga.origine;
        }
    }
    // Writes the collected values on the invoice total and then empties the store, so that nothing
    // passes to the next invoice. Fields for which no row had a text are removed from the total.
    void Totale(TipoRiga &riga)
    {
        QString descrizione = m_valori.value(kDescrizione);
        // With an empty text the search string would be a single space, and every space in the
        // description would be lost.
        if (!m_testoIva.isEmpty())
            descrizione.remove(m_testoIva + QLatin1Char(' '));
        ImpostaOTogli(riga, kDescrizione, descrizione);
        for (int ncd : {kDoc, kDocOriginale, kFatturaStampata})
            ImpostaOTogli(riga, ncd, m_valori.value(ncd));
        if (m_origine) {
            riga.CampoDatiSetString(J::J_TABLE_ORIGIN, m_tabellaOrigine);
            riga.origine = m_posizione;
        }
        m_valori.clear();
        m_origine = false;
    }

private:
    QString m_testoIva;
    QHash<int, QString> m_valori;
    bool m_origine = false;
    QString m_tabellaOrigine;
    PosizioneCella m_posizione;
};

// Takes the placeholder texts out of the finished rows. It has to come last, because the fillers
// recognise openings by kApertura in the invoice field.
void Pulisci(RigaList &righe)
{
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString &fattura = riga.CampoDatiGetRef(kFattura);
        if (fattura.contains(kVuoto) || fattura.contains(kApertura))
            riga.CampoDatiRemove(kFattura);
        if (riga.CampoDatiGetRef(S::JInvoiceStatus).contains(kVuoto))
            riga.CampoDatiRemove(S::JInvoiceStatus);
    }
}

// Each run of invoice totals in order of issue.
void OrdinaFatturePerEmissione(RigaList &righe)
{
    RigaList risultato;
    RigaList corsa;
    // Sorts the collected run and puts it out. Only level 2 rows are collected; any other row ends
    // the run, so headings, blank lines and account totals keep their places. The call after the
    // loop is for a run that reaches the end of the list.
    const auto svuota = [&] {
        Ordina(corsa, {S::JInvoiceIssueDate});
        for (int j = 0; j < corsa.Count(); ++j)
            risultato.AppendRiga(corsa.At(j), false);
        corsa.ClearRighe();
    };
    for (int i = 0; i < righe.Count(); ++i) {
        if (ClientiFornitoriDati::LivelloTotale(righe.At(i)) == 2) {
            corsa.AppendRiga(righe.At(i), false);
            continue;
        }
        svuota();
        risultato.AppendRiga(righe.At(i), false);
    }
    svuota();
    righe = risultato;
}

} // namespace

// The first pass completes the total rows in a working copy; the second builds the output, with a
// heading per account, its openings, its invoices and its total. The rows must arrive grouped by
// account with each total after its own rows, since the texts and account descriptions are
// collected on the way.
void ClientiFornitoriDati::RiempiTabellaPerConto(KDTabDati *tabella,
                                                 const RigaList &gruppi,
                                                 bool soloTotali)
{
    KorCartella *cartella = applicazione->GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    const QString totale = ContaText(ContaText::TXT_TOTALE).GetText(lingua);
    tabella->NotifyViewBeginResetTable();
    RigaList lavoro = gruppi;
    Somme somme;
    Accumulatore accumulatore(ContaText(ContaText::TXT_TESTOIVASCHEDA).GetText(lingua));
    QHash<QString, QString> descrizioniConti;
    for (int i = 0; i < lavoro.Count(); ++i) {
        TipoRiga &riga = lavoro.At(i);
        const int livello = LivelloTotale(riga);
        const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
        if (livello == -1) {
            accumulatore.Riga(riga);
            if (!descrizioniConti.contains(conto))
                descrizioniConti.insert(conto, riga.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION));
        } else if (livello == 1) {
            somme.Aggiungi(riga);
            // The total row may lack the account's description; it then takes that of the first
            // single row seen for the account.
            if (riga.CampoDatiGetRef(J::J_ACCOUNT_DESCRIPTION).isEmpty())
                ImpostaOTogli(riga, J::J_ACCOUNT_DESCRIPTION, descrizioniConti.value(conto));
            riga.CampoDatiSetString(kDescrizione,
                                    totale + QLatin1Char(' ')
                                        + riga.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION));
        } else {
            accumulatore.Totale(riga);
        }
    }

    RigaList uscita;
    QString contoPrecedente;
    int blocchi = 0;
    for (int i = 0; i < lavoro.Count(); ++i) {
        TipoRiga riga = lavoro.At(i);
        const int livello = LivelloTotale(riga);
        // Account totals are bold. Invoice totals are bold only when single rows are listed too;
        // in a list of totals they are the ordinary lines.
        riga.stile = (livello == -1 || (livello > 1 && soloTotali)) ? 0 : kStileGrassetto;
        const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
        // A new account opens a block, with a blank line before it except at the top of the table.
        if (conto != contoPrecedente && !conto.isEmpty()) {
            if (uscita.Count() > 0)
                uscita.AppendRiga(TipoRiga(), false);
            TipoRiga intestazione = RigaConStile(kStileGrassetto);
            const QString descrizione = riga.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION);
            intestazione.CampoDatiSetString(kDescrizione, descrizione);
            intestazione.CampoDatiSetString(J::J_ACCOUNT_DESCRIPTION, descrizione);
            intestazione.CampoDatiSetString(J::J_ACCOUNT, conto);
            uscita.AppendRiga(intestazione, false);
            // The account's opening totals.
            for (int j = 0; j < lavoro.Count(); ++j) {
                // Searches the whole list, so the openings come directly below the heading
                // wherever the grouping placed them. The check on kApertura further down keeps
                // them from being put out a second time.
                const TipoRiga &apertura = lavoro.At(j);
                if (apertura.CampoDatiGetRef(J::J_ACCOUNT) != conto
                    || !apertura.CampoDatiGetRef(kFattura).contains(kApertura))
                    continue;
                const bool totaleApertura = !apertura.CampoDatiGetRef(J::J_GROUP).isEmpty();
                if (soloTotali && !totaleApertura)
                    continue;
                TipoRiga copia = apertura;
                copia.stile = (!soloTotali && totaleApertura) ? kStileGrassetto : 0;
                uscita.AppendRiga(copia, false);
            }
            ++blocchi;
        }
        contoPrecedente = conto;
        if (!riga.CampoDatiGetRef(kFattura).contains(kApertura) && (!soloTotali || livello != -1))
            uscita.AppendRiga(riga, false);
    }

    if (uscita.Count() > 0) {
        OrdinaFatturePerEmissione(uscita);
        // With a single account the overall total would only repeat the account's own.
        if (blocchi >= 2) {
            uscita.AppendRiga(TipoRiga(), false);
            TipoRiga complessivo = RigaConStile(kStileGrassetto);
            complessivo.CampoDatiSetString(
                kDescrizione,
                ClientiFornitoriText(ClientiFornitoriText::TXT_OVERALLTOTAL).GetText(lingua));
            complessivo.CampoDatiSetString(J::J_DEBIT_AMOUNT,
                                           applicazione->ImportoToString(somme.dare));
            complessivo.CampoDatiSetString(J::J_CREDIT_AMOUNT,
                                           applicazione->ImportoToString(somme.avere));
            complessivo.CampoDatiSetString(J::J_BALANCE,
                                           applicazione->ImportoToString(somme.saldo));
            uscita.AppendRiga(complessivo, false);
        }
        Pulisci(uscita);
    }
    tabella->SetRighe(Rinumerate(uscita));
    tabella->NotifyViewEndResetTable();
}

// Like the filling by account, but the rows are sorted again after the totals have been completed.
// That order matters: Accumulatore needs each invoice's rows before its total, which the sort does
// not preserve.
void ClientiFornitoriDati::RiempiTabellaPerScadenza(KDTabDati *tabella,
                                                    const RigaList &gruppi,
                                                    bool soloTotali)
{
    KorCartella *cartella = applicazione->GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    const QString totale = ContaText(ContaText::TXT_TOTALE).GetText(lingua);
    tabella->NotifyViewBeginResetTable();
    RigaList lavoro;
    Somme somme;
    Accumulatore accumulatore(ContaText(ContaText::TXT_TESTOIVASCHEDA).GetText(lingua));
    for (int i = 0; i < gruppi.Count(); ++i) {
        TipoRiga riga = gruppi.At(i);
        const int livello = LivelloTotale(riga);
        // The account totals within a period are not shown, and they must not reach Accumulatore,
        // which would take them for invoice totals.
        if (livello == 2)
            continue;
        if (livello == -1) {
            accumulatore.Riga(riga);
        } else if (livello == 1) {
            somme.Aggiungi(riga);
            const QString periodo = SenzaPrefisso(riga.CampoDatiGetString(S::JInvoiceDuePeriod));
            riga.CampoDatiSetString(kDescrizione,
                                    periodo.isEmpty() ? totale + QLatin1Char(' ')
                                                      : totale + QLatin1Char(' ') + periodo);
            // A sort value only, later than the usual due dates, which puts the period's total
            // behind its invoices. It is removed again before output.
            riga.CampoDatiSetString(S::JInvoiceDueDate, QStringLiteral("20990101"));
        } else {
            accumulatore.Totale(riga);
        }
        lavoro.AppendRiga(riga, false);
    }
    // A period's total sorts after its invoices: it takes their highest days
    // past due for the sort only.
    QHash<QString, int> giorniPeriodo;
    for (int i = 0; i < lavoro.Count(); ++i) {
        const TipoRiga &riga = lavoro.At(i);
        int &giorni = giorniPeriodo[riga.CampoDatiGetString(S::JInvoiceDuePeriod)];
        giorni = std::max(giorni, riga.CampoDatiGetString(S::JInvoiceDaysPastDue).toInt());
    }
    for (int i = 0; i < lavoro.Count(); ++i) {
        TipoRiga &riga = lavoro.At(i);
        const int giorni = giorniPeriodo.value(riga.CampoDatiGetString(S::JInvoiceDuePeriod));
        // With rows 35 and 58 days past due, the period's total gets 58; it then ties with the
        // last of them and the far due date puts it behind. In the current period the field stays
        // unset and the due date alone decides.
        if (LivelloTotale(riga) == 1 && giorni > 0)
            riga.CampoDatiSetInt(S::JInvoiceDaysPastDue, giorni);
    }
    Ordina(lavoro, {S::JInvoiceDuePeriod, S::JInvoiceDaysPastDue, S::JInvoiceDueDate});

    RigaList uscita;
    QString periodoPrecedente;
    for (int i = 0; i < lavoro.Count(); ++i) {
        TipoRiga riga = lavoro.At(i);
        const int livello = LivelloTotale(riga);
        if (livello == -1 || (livello > 1 && soloTotali)) {
            riga.stile = 0;
        } else {
            riga.stile = kStileGrassetto;
            if (livello == 1) {
                // Both fields held sort values on the period's total and would otherwise show up
                // as real data.
                riga.CampoDatiRemove(S::JInvoiceDueDate);
                riga.CampoDatiRemove(S::JInvoiceDaysPastDue);
            }
        }
        const QString periodo = riga.CampoDatiGetString(S::JInvoiceDuePeriod);
        if (periodo != periodoPrecedente && !periodo.isEmpty()) {
            if (uscita.Count() > 0)
                uscita.AppendRiga(TipoRiga(), false);
            TipoRiga intestazione = RigaConStile(kStileGrassetto);
            intestazione.CampoDatiSetString(kDescrizione, SenzaPrefisso(periodo));
            uscita.AppendRiga(intestazione, false);
        }
        periodoPrecedente = periodo;
        if (!soloTotali || livello != -1)
            uscita.AppendRiga(riga, false);
    }
    // Unlike the table by account, this one gets an overall total even when there is a single
    // period.
    if (uscita.Count() > 0) {
        uscita.AppendRiga(TipoRiga(), false);
        TipoRiga complessivo = RigaConStile(kStileGrassetto);
        complessivo.CampoDatiSetString(
            kDescrizione,
            ClientiFornitoriText(ClientiFornitoriText::TXT_OVERALLTOTAL).GetText(lingua));
        complessivo.CampoDatiSetString(J::J_DEBIT_AMOUNT,
                                       applicazione->ImportoToString(somme.dare));
        complessivo.CampoDatiSetString(J::J_CREDIT_AMOUNT,
                                       applicazione->ImportoToString(somme.avere));
        complessivo.CampoDatiSetString(J::J_BALANCE, applicazione->ImportoToString(somme.saldo));
        uscita.AppendRiga(complessivo, false);
        Pulisci(uscita);
    }
    tabella->SetRighe(Rinumerate(uscita));
    tabella->NotifyViewEndResetTable();
}

void ClientiFornitoriDati::RimuoviRaggruppamentoConti(KDTabDati *tabella)
{
    if (tabella == nullptr || tabella->GetDocumento() == nullptr)
        return;
    const RigaList &righe = tabella->GetRighe();
    // Copied before the rows are replaced, and added after the sort so that it stays at the
    // bottom. An empty table gives an empty row here.
    const TipoRiga ultima = righe.Count() > 0 ? righe.At(righe.Count() - 1) : TipoRiga();
    RigaList fatture;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // Headings and blank lines have no group and drop out, as do the account totals of level
        // 1; what remains are the invoice totals.
        if (!riga.CampoDatiGetRef(J::J_GROUP).isEmpty() && LivelloTotale(riga) != 1)
            fatture.AppendRiga(riga, false);
    }
    Ordina(fatture, {kFattura});
    fatture.AppendRiga(ultima, false);
    tabella->NotifyViewBeginResetTable();
    tabella->SetRighe(Rinumerate(fatture));
    tabella->NotifyViewEndResetTable();
}
