#include "korapp/contbase/selection/journalbaseselection.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/ricalcolotabella.h"
#include "base/services/waittoolguard.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QHash>
#include <QMap>

#include <map>
#include <utility>

namespace {

using S = JournalBaseSelection;

void Passo(const WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

// The leading integer of a text; 0 without one.
long long InteroIniziale(const QString &testo)
{
    int i = 0;
    const QString t = testo.trimmed();
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        ++i;
    while (i < t.size() && t.at(i).isDigit())
        ++i;
    bool ok = false;
    const long long n = t.left(i).toLongLong(&ok);
    return ok ? n : 0;
}

QString Somma(const QString &a, const QString &b, const CArrotonda &arrotonda)
{
    CDecimal somma(a);
    somma += CDecimal(b);
    return somma.GetAsQString(arrotonda, false);
}

QString Sottrai(const QString &a, const QString &b, const CArrotonda &arrotonda)
{
    CDecimal d(a);
    d -= CDecimal(b);
    return d.GetAsQString(arrotonda, false);
}

QString Inverti(const QString &testo, const CArrotonda &arrotonda)
{
    CDecimal v(testo);
    v *= CDecimal(-1);
    return v.GetAsQString(arrotonda, false);
}

// The invoice fields a total row takes, the earliest Date first.
constexpr int kCampiFattura[] = {S::Date,
                                 S::JAccountCurrency,
                                 S::JInvoiceDaysPastDue,
                                 S::JInvoiceDueDate,
                                 S::JInvoiceDuePeriod,
                                 S::JInvoiceIssueDate,
                                 S::JInvoiceExpectedDate,
                                 S::JInvoicePaymentDate,
                                 S::JInvoiceStatus,
                                 S::JInvoiceLastReminder,
                                 S::JInvoiceLastReminderDate};

// What the total rows read from their member rows.
struct DatiTotali
{
    QHash<QString, QString> descrizioni;
    // By account and invoice as a pair: "100" with "12" and "1001" with "2"
    // are two invoices.
    std::map<std::pair<QString, QString>, TipoRiga> fatture;

    explicit DatiTotali(const RigaList &righe)
    {
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &r = righe.At(i);
            const QString &conto = r.CampoDatiGetRef(S::JAccount);
            if (!conto.isEmpty() && !r.CampoDatiGetRef(S::JAccountDescription).isEmpty())
                descrizioni.insert(conto, r.CampoDatiGetString(S::JAccountDescription));
            const QString &fattura = r.CampoDatiGetRef(S::DocInvoice);
            const QString &data = r.CampoDatiGetRef(S::Date);
            if (!r.CampoDatiGetRef(S::JGroup).isEmpty() || fattura.isEmpty() || conto.isEmpty()
                || data.isEmpty())
                continue;
            const auto chiave = std::make_pair(conto, fattura);
            auto trovata = fatture.find(chiave);
            if (trovata == fatture.end()) {
                TipoRiga voce;
                for (int ncd : kCampiFattura)
                    voce.CampoDatiSetString(ncd, r.CampoDatiGetString(ncd));
                fatture.emplace(chiave, voce);
            } else if (data < trovata->second.CampoDatiGetRef(S::Date)) {
                trovata->second.CampoDatiSetString(S::Date, data);
            }
        }
    }

    void Completa(RigaList &righe) const
    {
        static const TipoRiga kVuota;
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &r = righe.At(i);
            if (r.CampoDatiGetRef(S::JGroup).isEmpty())
                continue;
            const QString conto = r.CampoDatiGetString(S::JAccount);
            if (!conto.isEmpty())
                r.CampoDatiSetString(S::JAccountDescription, descrizioni.value(conto));
            const QString fattura = r.CampoDatiGetString(S::DocInvoice);
            if (fattura.isEmpty())
                continue;
            const auto trovata = fatture.find(std::make_pair(conto, fattura));
            const TipoRiga &voce = trovata == fatture.end() ? kVuota : trovata->second;
            for (int ncd : kCampiFattura)
                r.CampoDatiSetString(ncd, voce.CampoDatiGetString(ncd));
        }
    }
};

} // namespace

JournalBaseSelection::JournalBaseSelection(const QSharedPointer<JournalTransactions> &journal)
    : journal(journal)
{
    rows.idLista = RigaList::IdListaBase;
}

CArrotonda JournalBaseSelection::ArrotondaImporti() const
{
    ContBase *app = journal ? journal->GetApplicazione() : nullptr;
    const KorCartella *cartella = app ? app->GetCartella() : nullptr;
    if (cartella != nullptr)
        return cartella->GetParametri().arrotonda;
    return app ? app->datiBaseConta.arrotondaDivisaBase : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

CArrotonda JournalBaseSelection::ArrotondaDivisa() const
{
    ContBase *app = journal ? journal->GetApplicazione() : nullptr;
    return app ? app->datiBaseConta.arrotondaDivisaBase : ArrotondaImporti();
}

KDTabDati *JournalBaseSelection::createJournalTable()
{
    return journal ? journal->CreaTabDati(rows) : nullptr;
}

bool JournalBaseSelection::PassaCondizioni(const TipoRiga &riga,
                                           const JournalSelectionFilter &filter)
{
    bool risultato = filter.allKeys;
    for (auto it = filter.conditions.cbegin(); it != filter.conditions.cend(); ++it) {
        const int colonna = it.key();
        const QString &testo = riga.CampoDatiGetRef(colonna);
        bool colonnaOk = filter.allValues;
        for (const QString &valore : it.value()) {
            if (filter.allValues && !colonnaOk)
                break;
            if (!filter.allValues && colonnaOk)
                break;
            if (filter.startsWith)
                colonnaOk = testo.startsWith(valore);
            else if (colonna == JInvoiceDaysPastDue)
                colonnaOk = InteroIniziale(testo) >= InteroIniziale(valore);
            else
                colonnaOk = testo == valore;
        }
        risultato = filter.allKeys ? (risultato && colonnaOk) : (risultato || colonnaOk);
    }
    return risultato;
}

void JournalBaseSelection::selectPeriod(const RigaList &source,
                                        JournalSelectionFilter filter,
                                        bool clearFirst)
{
    if (!journal)
        return;
    if (clearFirst)
        rows.ClearRighe();
    const CArrotonda arrotonda = ArrotondaImporti();
    const CArrotonda arrotondaDivisa = ArrotondaDivisa();
    WaitToolGuard attesa(QString(), source.Count());
    QString riporto;
    QString riportoDivisa;
    const DatiSelezionaPeriodo &periodo = filter.period;
    for (int i = 0; i < source.Count(); ++i) {
        Passo(attesa);
        const TipoRiga &riga = source.At(i);
        if (!PassaCondizioni(riga, filter))
            continue;
        if (periodo.periodoSpecificato) {
            const QString &data = riga.CampoDatiGetRef(JDate);
            if (filter.carryForward && (data.isEmpty() || periodo.IsPrimaDelPeriodo(data))) {
                riporto = Somma(riporto, riga.CampoDatiGetRef(JAmount), arrotonda);
                riportoDivisa = Somma(
                    riportoDivisa, riga.CampoDatiGetRef(JAmountAccountCurrency), arrotondaDivisa);
                continue;
            }
            if (!periodo.IsNelPeriodo(data))
                continue;
        }
        rows.AppendRiga(riga, true);
        // The copy reads the journal row's fields and keeps only what it sets.
        AccountingCalc::SuRigaJournal(rows.At(rows.Count() - 1));
    }
    if (!filter.carryForward || (riporto.isEmpty() && riportoDivisa.isEmpty()))
        return;
    TipoRiga riga;
    riga.CampoDatiSetString(JAmount, riporto);
    riga.CampoDatiSetString(JAmountAccountCurrency, riportoDivisa);
    riga.CampoDatiSetString(JDescription, QStringLiteral("CarryForward"));
    if (CDecimal(riporto).GetSign() < 0) {
        riga.CampoDatiSetString(JCreditAmount, Inverti(riporto, arrotonda));
        riga.CampoDatiSetString(JCreditAmountAccountCurrency,
                                Inverti(riportoDivisa, arrotondaDivisa));
    } else {
        riga.CampoDatiSetString(JDebitAmount, riporto);
        riga.CampoDatiSetString(JDebitAmountAccountCurrency, riportoDivisa);
    }
    rows.InserisciRiga(0, riga, true);
}

void JournalBaseSelection::selectPeriodFromJournal(const JournalSelectionFilter &filter,
                                                   bool clearFirst)
{
    if (journal)
        selectPeriod(journal->GetRighe(), filter, clearFirst);
}

QString JournalBaseSelection::ValoreLivello(const QString &chiave, int livello)
{
    const QString marcatore = QStringLiteral("_L%1_").arg(livello);
    const int inizio = chiave.indexOf(marcatore);
    if (inizio < 0)
        return QString();
    const int da = inizio + marcatore.size();
    if (livello <= 1)
        return chiave.mid(da);
    const int fine = chiave.indexOf(QStringLiteral("_L%1_").arg(livello - 1), da);
    return fine < 0 ? chiave.mid(da) : chiave.mid(da, fine - da);
}

void JournalBaseSelection::groupRows(JournalGroupingParam grouping)
{
    const auto &campi = grouping.groupFields;
    struct Gruppo
    {
        QString testo;
        QString padre;
        QString descrizione; // the d the text was made with
    };
    QMap<QString, Gruppo> gruppi;
    // The texts of each level, made once.
    QStringList vuoti;
    QStringList marcatori;
    for (int i = 0; i < campi.size(); ++i) {
        vuoti.append(QStringLiteral("_void_%1").arg(campi.at(i).first));
        marcatori.append(QStringLiteral("_L%1_").arg(i + 1));
    }
    {
        WaitToolGuard attesa(QString(), rows.Count());
        for (int i = 0; i < rows.Count(); ++i) {
            Passo(attesa);
            TipoRiga &riga = rows.At(i);
            for (int c = 0; c < campi.size(); ++c) {
                if (riga.CampoDatiGetRef(campi.at(c).first).isEmpty())
                    riga.CampoDatiSetString(campi.at(c).first, vuoti.at(c));
            }
        }
    }
    for (int i = 0; i < rows.Count(); ++i) {
        TipoRiga &riga = rows.At(i);
        QString chiave;
        QString padre;
        int livello = 1;
        for (const auto &campo : campi) {
            const QString &v = riga.CampoDatiGetRef(campo.first);
            const QString &d = campo.first == JAccount ? riga.CampoDatiGetRef(JAccountDescription)
                               : campo.first == JAccountGr
                                   ? riga.CampoDatiGetRef(JAccountGrDescription)
                                   : riga.CampoDatiGetRef(0);
            if (!v.isEmpty()) {
                chiave = marcatori.at(livello - 1) + v + chiave;
                auto g = gruppi.find(chiave);
                if (g == gruppi.end()) {
                    g = gruppi.insert(chiave, Gruppo());
                    g->testo = QStringLiteral("Total ") + campo.second + QLatin1Char(' ') + v
                               + QLatin1Char(' ') + d;
                    g->descrizione = d;
                } else if (g->descrizione != d) {
                    // The last row's text stands.
                    g->testo = QStringLiteral("Total ") + campo.second + QLatin1Char(' ') + v
                               + QLatin1Char(' ') + d;
                    g->descrizione = d;
                }
                g->padre = padre;
                padre = chiave;
            }
            ++livello;
        }
        riga.CampoDatiSetString(JGr, chiave);
    }
    for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it) {
        TipoRiga totale;
        totale.CampoDatiSetString(JGroup, it.key());
        totale.CampoDatiSetString(JDescription, it.value().testo);
        totale.CampoDatiSetString(JGr, it.value().padre);
        for (int i = 0; i < campi.size(); ++i)
            totale.CampoDatiSetString(campi.at(i).first, ValoreLivello(it.key(), i + 1));
        rows.AppendRiga(totale, true);
    }
    if (journal)
        calcTotals(grouping);
    else
        completeTotalRows();
}

void JournalBaseSelection::calcTotals(const JournalGroupingParam &grouping)
{
    const CArrotonda arrotonda = ArrotondaImporti();
    IndiceChiavi indice(arrotonda);
    indice.colonnaGruppo = JGroup;
    indice.colonnaSommaIn = JGr;
    for (int ncd : {JAmountAccountCurrency,
                    JAmount,
                    JDebitAmountAccountCurrency,
                    JDebitAmount,
                    JCreditAmountAccountCurrency,
                    JCreditAmount})
        indice.Aggiungi(ncd);
    for (auto it = grouping.totalColumns.cbegin(); it != grouping.totalColumns.cend(); ++it)
        indice.Aggiungi(it.key());
    indice.colonnaFlags = NcdConDettaglio;
    indice.impostaStili = true;
    indice.ordinaAlbero = grouping.structureOrder;
    RicalcoloTabella::RicalcolaRighe(indice, rows, nullptr);

    // Read before the detail rows may go: the total rows take their
    // descriptions and invoice data from them.
    const DatiTotali dati(rows);
    if (grouping.totalsOnly) {
        for (int i = rows.Count() - 1; i >= 0; --i) {
            if (rows.At(i).CampoDatiGetRef(NcdConDettaglio).isEmpty())
                rows.RemoveAt(i);
        }
    }

    QString saldo;
    QString saldoDivisa;
    for (int i = 0; i < rows.Count(); ++i) {
        TipoRiga &riga = rows.At(i);
        const bool totale = !riga.CampoDatiGetRef(JGroup).isEmpty();
        if (totale) {
            saldo.clear();
            saldoDivisa.clear();
        }
        QString nuovoSaldo = saldo;
        QString nuovoSaldoDivisa = saldoDivisa;
        if (!riga.CampoDatiGetRef(JDebitAmount).isEmpty()
            || !riga.CampoDatiGetRef(JCreditAmount).isEmpty()) {
            nuovoSaldoDivisa = Sottrai(
                Somma(saldoDivisa, riga.CampoDatiGetRef(JDebitAmountAccountCurrency), arrotonda),
                riga.CampoDatiGetRef(JCreditAmountAccountCurrency),
                arrotonda);
            nuovoSaldo = Sottrai(Somma(saldo, riga.CampoDatiGetRef(JDebitAmount), arrotonda),
                                 riga.CampoDatiGetRef(JCreditAmount),
                                 arrotonda);
            if (!totale) {
                saldo = nuovoSaldo;
                saldoDivisa = nuovoSaldoDivisa;
            }
        }
        riga.CampoDatiSetString(JBalanceAccountCurrency, nuovoSaldoDivisa);
        riga.CampoDatiSetString(JBalance, nuovoSaldo);
    }
    dati.Completa(rows);
}

void JournalBaseSelection::completeTotalRows()
{
    const DatiTotali dati(rows);
    dati.Completa(rows);
}

RigaList JournalBaseSelection::getSelectedRows() const
{
    RigaList copia;
    copia.idLista = rows.idLista;
    WaitToolGuard attesa(QString(), rows.Count());
    for (int i = 0; i < rows.Count(); ++i) {
        Passo(attesa);
        copia.AppendRiga(rows.At(i), true);
    }
    return copia;
}

void JournalBaseSelection::sortRows(int column1, int column2)
{
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = column1;
    chiavi.ascendente[0] = true;
    chiavi.campoChiave[1] = column2;
    chiavi.ascendente[1] = true;
    rows.Sort(chiavi);
}

void JournalBaseSelection::sumAmounts(QString &amount, QString &amountAccountCurrency) const
{
    amount.clear();
    amountAccountCurrency.clear();
    if (!journal)
        return;
    CDecimal somma;
    CDecimal sommaDivisa;
    for (int i = 0; i < rows.Count(); ++i) {
        somma += CDecimal(rows.At(i).CampoDatiGetRef(JAmount));
        sommaDivisa += CDecimal(rows.At(i).CampoDatiGetRef(JAmountAccountCurrency));
    }
    amount = somma.GetAsQString(ArrotondaImporti(), false);
    amountAccountCurrency = sommaDivisa.GetAsQString(ArrotondaDivisa(), false);
}

QString JournalBaseSelection::sumColumn(int column, bool documentRounding) const
{
    if (!journal)
        return QString();
    bool valori = false;
    CDecimal somma;
    for (int i = 0; i < rows.Count(); ++i) {
        const QString &testo = rows.At(i).CampoDatiGetRef(column);
        if (testo.isEmpty())
            continue;
        valori = true;
        somma += CDecimal(testo);
    }
    if (!valori)
        return QString();
    return somma.GetAsQString(documentRounding ? ArrotondaImporti() : ArrotondaDivisa(), false);
}
