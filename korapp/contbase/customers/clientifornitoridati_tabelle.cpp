// The invoices tables of the customers and suppliers.
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/clientifornitori_parametri.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

using J = JournalTransactions;
using S = JournalBaseSelection;

constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kDocOriginale = 1024;
constexpr int kFattura = 1031;
constexpr int kFatturaStampata = 1033;
constexpr int kProprietaGruppo = 17;
constexpr int kStileGrassetto = 1024;

const QString kApertura = QStringLiteral("openBalance");
const QString kVuoto = QStringLiteral("_void_");

// The statuses of rows still open.
const QStringList &StatiAperti()
{
    static const QStringList stati{
        QString(), QStringLiteral("carryForward"), QStringLiteral("exchangeRate"), kApertura};
    return stati;
}

QString SenzaPrefisso(const QString &periodo)
{
    return periodo.size() > 2 ? periodo.mid(2) : QString();
}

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

RigaList ClientiFornitoriDati::RaggruppaAperte(const RigaList &righe, bool soloScadute) const
{
    if (righe.Count() == 0)
        return RigaList();
    JournalSelectionFilter filtro;
    for (const QString &stato : StatiAperti())
        filtro.addKeyValue(S::JInvoiceStatus, stato);
    if (soloScadute)
        filtro.addKeyValue(S::JInvoiceDaysPastDue, QStringLiteral("1"));
    return Raggruppa(righe, filtro, {J::J_ACCOUNT, kFattura});
}

RigaList ClientiFornitoriDati::RaggruppaTutte(const RigaList &righe) const
{
    return Raggruppa(righe, JournalSelectionFilter(), {J::J_ACCOUNT, kFattura});
}

RigaList ClientiFornitoriDati::RaggruppaPerScadenza(const RigaList &righe) const
{
    if (righe.Count() == 0)
        return RigaList();
    JournalSelectionFilter filtro;
    for (const QString &stato : StatiAperti())
        filtro.addKeyValue(S::JInvoiceStatus, stato);
    return Raggruppa(righe, filtro, {S::JInvoiceDuePeriod, J::J_ACCOUNT, kFattura});
}

KDTabDati *ClientiFornitoriDati::TabellaVuota(int caption)
{
    KorCartella *cartella = applicazione != nullptr ? applicazione->GetCartella() : nullptr;
    if (cartella == nullptr || parametri == nullptr || cartella->GetLangModule() == nullptr)
        return nullptr;
    KDTabDati *tabella = applicazione->CreaTabFatture();
    if (tabella == nullptr)
        return nullptr;
    tabella->SetTesti(
        ColumnTexts(ClientiFornitoriText(parametri->IsFornitori() ? caption + 3 : caption),
                    cartella->GetLangModule()));
    return tabella;
}

KDTabDati *
ClientiFornitoriDati::TabellaRiempita(int caption, const RigaList &gruppi, bool perScadenza)
{
    KDTabDati *tabella = TabellaVuota(caption);
    if (tabella == nullptr)
        return nullptr;
    if (perScadenza)
        RiempiTabellaPerScadenza(tabella, gruppi, true);
    else
        RiempiTabellaPerConto(tabella, gruppi, true);
    tabella->SetProprieta(kProprietaGruppo, parametri->csGruppo);
    return tabella;
}

KDTabDati *ClientiFornitoriDati::TabellaFattureAperte(bool filtriSingoli, bool soloScadute)
{
    if (!CalcolaGiornale())
        return nullptr;
    const RigaList gruppi =
        RaggruppaAperte(giornale.SelezionaRighe(*parametri, filtriSingoli), soloScadute);
    return TabellaRiempita(ClientiFornitoriText::CAPTION_CUSTOMERSOPENINVOICES, gruppi, false);
}

KDTabDati *ClientiFornitoriDati::TabellaDettaglioFatture()
{
    if (!CalcolaGiornale())
        return nullptr;
    const RigaList gruppi = RaggruppaTutte(giornale.SelezionaRighe(*parametri, true));
    return TabellaRiempita(ClientiFornitoriText::CAPTION_CUSTOMERSBALANCEDETAIL, gruppi, false);
}

KDTabDati *ClientiFornitoriDati::TabellaFattureApertePerScadenza()
{
    if (!CalcolaGiornale())
        return nullptr;
    const RigaList gruppi = RaggruppaPerScadenza(giornale.SelezionaRighe(*parametri, false));
    return TabellaRiempita(ClientiFornitoriText::CAPTION_CUSTOMERSOPENINVOICESBYDATE, gruppi, true);
}

namespace {

// Sums of the debit, credit and balance of the total rows of one level.
struct Somme
{
    CDecimal dare;
    CDecimal avere;
    CDecimal saldo;
    void Aggiungi(const TipoRiga &riga)
    {
        dare += riga.CampoDatiGetDecimal(J::J_DEBIT_AMOUNT);
        avere += riga.CampoDatiGetDecimal(J::J_CREDIT_AMOUNT);
        saldo += riga.CampoDatiGetDecimal(J::J_BALANCE);
    }
};

// An empty row, then the bold row of the overall total.
void AggiungiTotaleComplessivo(RigaList &uscita,
                               const Somme &somme,
                               const LangModule *lingua,
                               const ContBase *applicazione)
{
    uscita.AppendRiga(TipoRiga(), false);
    TipoRiga complessivo = RigaConStile(kStileGrassetto);
    complessivo.CampoDatiSetString(
        kDescrizione, ClientiFornitoriText(ClientiFornitoriText::TXT_OVERALLTOTAL).GetText(lingua));
    complessivo.CampoDatiSetString(J::J_DEBIT_AMOUNT, applicazione->ImportoToString(somme.dare));
    complessivo.CampoDatiSetString(J::J_CREDIT_AMOUNT, applicazione->ImportoToString(somme.avere));
    complessivo.CampoDatiSetString(J::J_BALANCE, applicazione->ImportoToString(somme.saldo));
    uscita.AppendRiga(complessivo, false);
}

// Carries the first texts of an invoice's rows onto its total row.
class Accumulatore
{
public:
    explicit Accumulatore(const QString &testoIva)
        : m_testoIva(testoIva)
    {}
    void Riga(const TipoRiga &riga)
    {
        for (int ncd : {kDescrizione, kDoc, kDocOriginale, kFatturaStampata}) {
            if (m_valori.value(ncd).isEmpty())
                m_valori[ncd] = riga.CampoDatiGetString(ncd);
        }
        if (riga.CampoDatiGetRef(J::J_ORIGIN_FILE) == QLatin1String("C") && !m_origine) {
            m_origine = true;
            m_tabellaOrigine = riga.CampoDatiGetString(J::J_TABLE_ORIGIN);
            m_posizione = riga.GetOrigine();
        }
    }
    void Totale(TipoRiga &riga)
    {
        QString descrizione = m_valori.value(kDescrizione);
        if (!m_testoIva.isEmpty())
            descrizione.remove(m_testoIva + QLatin1Char(' '));
        ImpostaOTogli(riga, kDescrizione, descrizione);
        for (int ncd : {kDoc, kDocOriginale, kFatturaStampata})
            ImpostaOTogli(riga, ncd, m_valori.value(ncd));
        if (m_origine) {
            riga.CampoDatiSetString(J::J_TABLE_ORIGIN, m_tabellaOrigine);
            riga.SetOrigine(m_posizione);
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

} // namespace

void ClientiFornitoriDati::OrdinaFatturePerEmissione(RigaList &righe)
{
    RigaList risultato;
    RigaList corsa;
    const auto svuota = [&] {
        Ordina(corsa, {S::JInvoiceIssueDate});
        for (int j = 0; j < corsa.Count(); ++j)
            risultato.AppendRiga(corsa.At(j), false);
        corsa.ClearRighe();
    };
    for (int i = 0; i < righe.Count(); ++i) {
        if (LivelloTotale(righe.At(i)) == 2) {
            corsa.AppendRiga(righe.At(i), false);
            continue;
        }
        svuota();
        risultato.AppendRiga(righe.At(i), false);
    }
    svuota();
    righe = risultato;
}

void ClientiFornitoriDati::AggiungiRigheApertura(RigaList &tabella,
                                                 const RigaList &righe,
                                                 bool soloTotali,
                                                 const QString &conto)
{
    if (conto.isEmpty())
        return;
    for (int j = 0; j < righe.Count(); ++j) {
        const TipoRiga &apertura = righe.At(j);
        if (apertura.CampoDatiGetRef(J::J_ACCOUNT) != conto
            || !apertura.CampoDatiGetRef(kFattura).contains(kApertura))
            continue;
        const bool totale = !apertura.CampoDatiGetRef(J::J_GROUP).isEmpty();
        if (soloTotali && !totale)
            continue;
        TipoRiga copia = apertura;
        copia.stile = (!soloTotali && totale) ? kStileGrassetto : 0;
        tabella.AppendRiga(copia, false);
    }
}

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
        riga.stile = (livello == -1 || (livello > 1 && soloTotali)) ? 0 : kStileGrassetto;
        const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
        if (conto != contoPrecedente && !conto.isEmpty()) {
            if (uscita.Count() > 0)
                uscita.AppendRiga(TipoRiga(), false);
            TipoRiga intestazione = RigaConStile(kStileGrassetto);
            const QString descrizione = riga.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION);
            intestazione.CampoDatiSetString(kDescrizione, descrizione);
            intestazione.CampoDatiSetString(J::J_ACCOUNT_DESCRIPTION, descrizione);
            intestazione.CampoDatiSetString(J::J_ACCOUNT, conto);
            uscita.AppendRiga(intestazione, false);
            AggiungiRigheApertura(uscita, lavoro, soloTotali, conto);
            ++blocchi;
        }
        contoPrecedente = conto;
        if (!riga.CampoDatiGetRef(kFattura).contains(kApertura) && (!soloTotali || livello != -1))
            uscita.AppendRiga(riga, false);
    }

    if (uscita.Count() > 0) {
        OrdinaFatturePerEmissione(uscita);
        if (blocchi >= 2)
            AggiungiTotaleComplessivo(uscita, somme, lingua, applicazione);
        Pulisci(uscita);
    }
    tabella->SetRighe(Rinumerate(uscita));
    tabella->NotifyViewEndResetTable();
}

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
    if (uscita.Count() > 0) {
        AggiungiTotaleComplessivo(uscita, somme, lingua, applicazione);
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
    const TipoRiga ultima = righe.Count() > 0 ? righe.At(righe.Count() - 1) : TipoRiga();
    RigaList fatture;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!riga.CampoDatiGetRef(J::J_GROUP).isEmpty() && LivelloTotale(riga) != 1)
            fatture.AppendRiga(riga, false);
    }
    Ordina(fatture, {kFattura});
    fatture.AppendRiga(ultima, false);
    tabella->NotifyViewBeginResetTable();
    tabella->SetRighe(Rinumerate(fatture));
    tabella->NotifyViewEndResetTable();
}
