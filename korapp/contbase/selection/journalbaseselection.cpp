/*
 * Builds a selection of journal rows, groups it and works out its totals and running balances.
 * selectPeriod and selectPeriodFromJournal copy matching rows into the shared list rows; groupRows
 * then writes group keys, appends total rows and fills in sums, balances and invoice data. Several
 * steps exist twice, as a general road over texts and keys and as a direct road over indexes and
 * fixed-point integers, and stradaGenerale forces the general one. Both roads are meant to give
 * the same texts, so a change to one needs its match in the other. Select first, sort if wanted,
 * then group, because balances follow the row order found at that moment.
 */
#include "korapp/contbase/selection/journalbaseselection.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/waittoolguard.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/cdecimal.h"
#include "system/chiavisorttesto.h"
#include "system/lavoroparallelo.h"
#include "system/struccampichiavisort.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

namespace {

using S = JournalBaseSelection;

// Passes over the rows where each row is read or written on its own go
// side by side in parts of this many rows: such passes mostly wait for the
// rows' memory. lavoro(parte, inizio, fine); returns the number of parts.
constexpr int kRighePerParte = 4096;

// The parts run at the same time, so a body may write only the rows of its own range or state
// picked by its part number. Whatever the parts share has to stay read-only until the call
// returns.
int PerRighe(int righe, const std::function<void(int, int, int)> &lavoro)
{
    return LavoroParallelo::PerIntervalli(righe, LavoroParallelo::Minimo(kRighePerParte), lavoro);
}

// Steps of a guard given in batches: the same count, far fewer calls.
class Passi
{
public:
    // Only a reference to the guard is kept, so the guard has to be declared before this object
    // and outlive it.
    explicit Passi(const WaitToolGuard &attesa)
        : attesa(attesa)
    {}
    // Hands over the steps still pending, so leaving a scope early does not lose the last
    // incomplete batch.
    ~Passi() { Fine(); }
    void Avanza(int passi = 1)
    {
        contati += passi;
        // With 600 single steps the tool gets 256, 256 and, from the last Fine, 88.
        if (contati >= kLotto)
            Fine();
    }
    void Fine()
    {
        if (contati == 0)
            return;
        // Without a tool the steps are dropped, and the counter still goes back to zero.
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step(contati);
        contati = 0;
    }

private:
    static constexpr int kLotto = 256;
    const WaitToolGuard &attesa;
    int contati = 0;
};

// The leading integer of a text; 0 without one.
long long InteroIniziale(const QString &testo)
{
    // Takes an optional sign and the digits right after it: "30 days" gives 30, "-5x" gives -5 and
    // "12.7" gives 12. A lone sign, a text without leading digits and a number too large for long
    // long give 0, because the conversion then reports failure.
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

// Rounds on each call, so a chain of these calls carries rounded partial sums. Adding 0.004 three
// times at two decimals, half up, stays at zero here, while one rounding at the end would give
// 0.01.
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

// Used to show a negative amount on the credit side without its sign, as -70.00 becoming 70.00.
QString Inverti(const QString &testo, const CArrotonda &arrotonda)
{
    CDecimal v(testo);
    v *= CDecimal(-1);
    return v.GetAsQString(arrotonda, false);
}

// The value the text of a rounded sum reads back as: the rounded value, or
// zero where the text is empty (zero, NaN, infinities).
CDecimal Arrotondato(const CDecimal &valore, const CArrotonda &arrotonda)
{
    const CDecimal arrotondato = valore.Arrotonda(arrotonda);
    if (arrotondato.IsZero() || arrotondato.IsNaN() || arrotondato.IsInfinite())
        return CDecimal();
    return arrotondato;
}

// A running balance: plus debit, rounded, minus credit, rounded; what
// Sottrai(Somma(saldo, dare), avere) gives over the texts.
CDecimal Saldo(const CDecimal &saldo,
               const QString &dare,
               const QString &avere,
               const CArrotonda &arrotonda)
{
    // Rounding twice is part of the result. From a zero balance at two decimals, half up, a debit
    // of 0.005 becomes 0.01, and taking off a credit of 0.005 leaves 0.005, which rounds to 0.01;
    // a single rounding at the end would give zero.
    CDecimal valore = saldo;
    valore.ImportoAddiziona(dare);
    valore = Arrotondato(valore, arrotonda);
    valore.ImportoSottrai(avere);
    return Arrotondato(valore, arrotonda);
}

// Amounts in fixed point, in units of the rounding's last decimal. Only
// plain texts ("-", digits, ".", no more decimals than the rounding keeps)
// read: their sums are exact both here and as decimals, and rounding them to
// the rule's decimals changes nothing, whatever the mode. Sums are checked
// against a bound on the absolute values summed, so they never overflow.
class ImportiFissi
{
public:
    explicit ImportiFissi(const CArrotonda &arrotonda)
        : decimali(arrotonda.GetDecimals())
    {}

    // Without decimals Testo would end in a bare point, and a larger count would leave fewer of
    // the kMaxCifre digits for the whole part. Outside 1 to 6 the callers work with CDecimal
    // instead.
    bool Valido() const { return decimali >= 1 && decimali <= 6; }

    // The empty text reads as zero.
    bool Leggi(const QString &testo, qint64 &unita) const
    {
        // With two decimals "-12.5" reads the digits 12, then 5, is padded to 1250 and comes out
        // as -1250. "+5", ".5", "5.", "1e3", "1,234.00" and "12.345" are refused, and the caller
        // then has to take the whole column by the decimal road.
        const int n = testo.size();
        unita = 0;
        if (n == 0)
            return true;
        const QChar *c = testo.constData();
        int i = c[0] == QLatin1Char('-') ? 1 : 0;
        const bool negativo = i == 1;
        qint64 valore = 0;
        int cifre = 0;
        for (; i < n && c[i].unicode() >= '0' && c[i].unicode() <= '9'; ++i) {
            // Whole digits, leading zeros included, and the rounding's decimals share the 17
            // places: at two decimals up to 15 whole digits are accepted.
            if (++cifre + decimali > kMaxCifre)
                return false;
            valore = valore * 10 + (c[i].unicode() - '0');
        }
        if (cifre == 0)
            return false;
        int dopo = 0;
        if (i < n) {
            if (c[i] != QLatin1Char('.'))
                return false;
            for (++i; i < n && c[i].unicode() >= '0' && c[i].unicode() <= '9'; ++i, ++dopo)
                valore = valore * 10 + (c[i].unicode() - '0');
            if (i != n || dopo == 0 || dopo > decimali)
                return false;
        }
        // Brings the value to full units when the text has fewer decimals than the rounding:
        // "12.5" and "12" become 1250 and 1200 at two decimals.
        for (; dopo < decimali; ++dopo)
            valore *= 10;
        unita = negativo ? -valore : valore;
        return true;
    }

    // Adds the units' absolute value to a running bound; false past it.
    static bool Limita(quint64 &assoluti, qint64 unita)
    {
        // Amounts that cancel out still use up the bound: 5.00 and -5.00 at two decimals count as
        // 1000 units. That is why the bound covers each partial sum, whatever the order or
        // grouping in which the amounts are added later.
        assoluti += quint64(unita < 0 ? -unita : unita);
        return assoluti <= kLimite;
    }

    // What the decimal road prints for the value: empty for zero, else
    // exactly the rounding's decimals.
    QString Testo(qint64 unita) const
    {
        // The text is written backwards from the end of the buffer. At two decimals -5 units give
        // the digits 5 and 0, the point, a 0 and the sign, so "-0.05".
        if (unita == 0)
            return QString();
        char buffer[32];
        char *fine = buffer + sizeof(buffer);
        char *p = fine;
        quint64 v = quint64(unita < 0 ? -unita : unita);
        for (int d = 0; d < decimali; ++d) {
            *--p = char('0' + v % 10);
            v /= 10;
        }
        *--p = '.';
        // Runs at least once, so an amount below one still gets a zero before its point.
        do {
            *--p = char('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (unita < 0)
            *--p = '-';
        return QString::fromLatin1(p, int(fine - p));
    }

private:
    static constexpr int kMaxCifre = 17;
    static constexpr quint64 kLimite = quint64(1) << 62;
    int decimali;
};

// Positions of the journal rows that may pass the filter, ascending, from the
// journal's account index; false when the filter asks for more than exact
// accounts every selected row needs, or the index does not cover the rows.
bool CandidatiDaIndice(const JournalTransactions &journal,
                       const JournalSelectionFilter &filter,
                       std::vector<int> &posizioni)
{
    // A prefix cannot be looked up by exact key. With several conditions of which one is enough, a
    // row with another account could pass through a different column, so the account lists would
    // leave rows out.
    if (filter.startsWith || (!filter.allKeys && filter.conditions.size() > 1))
        return false;
    // An account condition without values is decided by allValues alone, the same way for each
    // row, so the index has nothing to narrow down.
    const auto conti = filter.conditions.constFind(S::JAccount);
    if (conti == filter.conditions.cend() || conti->isEmpty())
        return false;
    const QHash<QString, QVector<int>> &indice = journal.GetIndiceConti();
    const int righe = journal.GetRighe().Count();
    // The lists' lengths are added up and compared with the row count: for a journal of 100 rows,
    // an index holding 98 positions is turned down and the rows are scanned instead.
    qint64 indicizzate = 0;
    for (auto it = indice.cbegin(); it != indice.cend(); ++it)
        indicizzate += it->size();
    if (indicizzate != righe)
        return false;
    // A row's account equals a value only if their upper cases do.
    for (const QString &valore : *conti) {
        // The lookup ignores case, so "ab1" also brings the rows of "AB1". These are candidates
        // only: PassaCondizioni still compares the exact text of each one.
        const auto trovate = indice.constFind(valore.toUpper());
        if (trovate != indice.cend())
            posizioni.insert(posizioni.end(), trovate->cbegin(), trovate->cend());
    }
    // The lists of several accounts follow one another, so they are put back into journal order;
    // the selected rows then come out in the order a full scan would give.
    if (!std::is_sorted(posizioni.cbegin(), posizioni.cend()))
        std::sort(posizioni.begin(), posizioni.end());
    // Two values that differ only in case, or a repeated value, bring the same list twice, and
    // without this step their rows would be selected twice.
    posizioni.erase(std::unique(posizioni.begin(), posizioni.end()), posizioni.end());
    // An empty result still counts as success: no row has these accounts, so a scan is not needed.
    // A position outside the journal turns the index down.
    return posizioni.empty() || (posizioni.front() >= 0 && posizioni.back() < righe);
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

// Per row, whether it is a total row (has a group code).
std::vector<char> RigheTotale(const RigaList &righe)
{
    // One char per row instead of vector<bool>: packed bits would make two parts write into the
    // same byte at their border.
    std::vector<char> totali(size_t(righe.Count()));
    PerRighe(righe.Count(), [&](int, int inizio, int fine) {
        for (int i = inizio; i < fine; ++i)
            totali[size_t(i)] = !righe.At(i).CampoDatiGetRef(S::JGroup).isEmpty();
    });
    return totali;
}

// What the total rows read from their member rows.
struct DatiTotali
{
    // By account, its last non-empty description in row order; a later row overwrites an earlier
    // one.
    QHash<QString, QString> descrizioni;
    // By account and invoice as a pair: "100" with "12" and "1001" with "2"
    // are two invoices.
    std::map<std::pair<QString, QString>, TipoRiga> fatture;

    // totali: per row, whether it is a total row.
    DatiTotali(const RigaList &righe, const std::vector<char> &totali)
    {
        // Neighbouring rows mostly share account and invoice: the last
        // description and invoice entry are tried first.
        QString ultimoConto;
        QString ultimaDescrizione;
        // Stands for "no entry yet". Keeping an iterator across insertions works because std::map
        // does not invalidate iterators when it grows; a hash table that moves its entries would
        // break this shortcut.
        auto ultimaFattura = fatture.end();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &r = righe.At(i);
            const QString &conto = r.CampoDatiGetRef(S::JAccount);
            const QString &descrizione = r.CampoDatiGetRef(S::JAccountDescription);
            if (!conto.isEmpty() && !descrizione.isEmpty()
                && (conto != ultimoConto || descrizione != ultimaDescrizione)) {
                descrizioni.insert(conto, descrizione);
                ultimoConto = conto;
                ultimaDescrizione = descrizione;
            }
            // Total rows can carry an account and an invoice as group values, so they are left out
            // here: invoice data is to come from member rows only.
            if (totali[size_t(i)] || conto.isEmpty())
                continue;
            const QString &fattura = r.CampoDatiGetRef(S::DocInvoice);
            const QString &data = r.CampoDatiGetRef(S::Date);
            // An undated row opens no entry. An invoice whose rows are all undated is therefore
            // not found in Completa, and its total row gets empty invoice fields.
            if (fattura.isEmpty() || data.isEmpty())
                continue;
            auto trovata = ultimaFattura;
            if (trovata == fatture.end() || trovata->first.first != conto
                || trovata->first.second != fattura)
                trovata = fatture.find(std::make_pair(conto, fattura));
            if (trovata == fatture.end()) {
                // The first dated row supplies all the invoice fields; later rows of the same
                // invoice can only bring Date forward.
                TipoRiga voce;
                for (int ncd : kCampiFattura)
                    voce.CampoDatiSetString(ncd, r.CampoDatiGetRef(ncd));
                trovata = fatture.emplace(std::make_pair(conto, fattura), voce).first;
            } else if (data < trovata->second.CampoDatiGetRef(S::Date)) {
                // Dates are compared as text, which finds the earliest day for forms that sort
                // like their dates, such as 20240105 before 20240131.
                trovata->second.CampoDatiSetString(S::Date, data);
            }
            ultimaFattura = trovata;
        }
    }

    // totali has to match the rows as they are now, so a caller that removes rows in between must
    // shorten both together, as finishTotals does.
    void Completa(RigaList &righe, const std::vector<char> &totali) const
    {
        // Stands in for an invoice without an entry, so that the invoice fields of its total row
        // are emptied instead of keeping what they held.
        static const TipoRiga kVuota;
        for (int i = 0; i < righe.Count(); ++i) {
            if (!totali[size_t(i)])
                continue;
            TipoRiga &r = righe.At(i);
            const QString conto = r.CampoDatiGetString(S::JAccount);
            if (!conto.isEmpty())
                r.CampoDatiSetString(S::JAccountDescription, descrizioni.value(conto));
            const QString fattura = r.CampoDatiGetString(S::DocInvoice);
            // A total row without an invoice, such as one for a whole account, keeps its Date and
            // other invoice fields untouched.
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

// journal may be null. selectPeriod then adds nothing and the sums come back empty, while
// groupRows still makes keys and total rows but leaves out amounts and balances.
JournalBaseSelection::JournalBaseSelection(const QSharedPointer<JournalTransactions> &journal)
    : journal(journal)
{
    rows.idLista = RigaList::IdListaBase;
}

// Frees the rows in parts side by side before the list itself goes. The list holds null pointers
// after this, so nothing may read rows any more.
JournalBaseSelection::~JournalBaseSelection()
{
    PerRighe(rows.Count(), [this](int, int inizio, int fine) {
        for (int i = inizio; i < fine; ++i)
            rows.righe[size_t(i)].reset();
    });
}

// The rounding comes from the document's parameters if there is a document, else from the
// application's base currency, else it is two decimals, half up.
CArrotonda JournalBaseSelection::ArrotondaImporti() const
{
    ContBase *app = journal ? journal->GetApplicazione() : nullptr;
    const KorCartella *cartella = app ? app->GetCartella() : nullptr;
    if (cartella != nullptr)
        return cartella->GetParametri().arrotonda;
    return app ? app->datiBaseConta.arrotondaDivisaBase : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

// Prefers the base currency's rounding even when a document is open. Without an application it
// ends in the same two decimals, half up, as ArrotondaImporti.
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
    // The start value decides a filter without conditions: with allKeys each row passes, without
    // it none does.
    bool risultato = filter.allKeys;
    for (auto it = filter.conditions.cbegin(); it != filter.conditions.cend(); ++it) {
        const int colonna = it.key();
        const QString &testo = riga.CampoDatiGetRef(colonna);
        // A column without values counts as matched under allValues and as not matched otherwise.
        // From this start, one failing value settles the first case and one matching value the
        // second, which is what the two breaks below use.
        bool colonnaOk = filter.allValues;
        for (const QString &valore : it.value()) {
            if (filter.allValues && !colonnaOk)
                break;
            if (!filter.allValues && colonnaOk)
                break;
            // A prefix search comes first, so with startsWith even the days past due are compared
            // as text. Otherwise they are a minimum: a row with "45" passes for the value "30",
            // and a row with an empty text counts as 0.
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
    selectRows(source, filter, clearFirst, nullptr);
}

// The positions index into source, and rows are appended in their order. They only narrow the rows
// looked at: each one still has to pass the filter and the period.
void JournalBaseSelection::selectPeriod(const RigaList &source,
                                        const JournalSelectionFilter &filter,
                                        bool clearFirst,
                                        const std::vector<int> &positions)
{
    selectRows(source, filter, clearFirst, &positions);
}

// Common road of the selections. Each row passes the conditions first and the period second; rows
// before the period may go into the carry-forward instead of the list. A null positions means all
// rows of source.
void JournalBaseSelection::selectRows(const RigaList &source,
                                      const JournalSelectionFilter &filter,
                                      bool clearFirst,
                                      const std::vector<int> *positions)
{
    if (!journal)
        return;
    // Without clearing, the new rows are added after those of earlier calls, which lets a caller
    // build one selection from several filters.
    if (clearFirst)
        rows.ClearRighe();
    const CArrotonda arrotonda = ArrotondaImporti();
    const CArrotonda arrotondaDivisa = ArrotondaDivisa();
    WaitToolGuard attesa(QString(), source.Count());
    Passi passi(attesa);
    QString riporto;
    QString riportoDivisa;
    const DatiSelezionaPeriodo &periodo = filter.period;
    const int quante = positions ? int(positions->size()) : source.Count();
    // The number of candidates is a close upper bound here. In a full scan the row count could be
    // far above what passes, so nothing is reserved.
    if (positions)
        rows.righe.reserve(rows.righe.size() + size_t(quante));
    for (int p = 0; p < quante; ++p) {
        passi.Avanza();
        const TipoRiga &riga = source.At(positions ? (*positions)[size_t(p)] : p);
        if (!PassaCondizioni(riga, filter))
            continue;
        if (periodo.periodoSpecificato) {
            const QString &data = riga.CampoDatiGetRef(JDate);
            // Rows before the period, and rows without a date, are summed and not listed. With
            // 100.00 and -30.00 before the period the carry is 70.00. If no period is specified
            // this branch is not reached and no carry row is made.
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
    // The rows the index left out count as looked at.
    passi.Avanza(source.Count() - quante);
    passi.Fine();
    // A zero sum is an empty text, so earlier rows that balance out, such as 100.00 and -100.00,
    // add no carry row.
    if (!filter.carryForward || (riporto.isEmpty() && riportoDivisa.isEmpty()))
        return;
    TipoRiga riga;
    riga.CampoDatiSetString(JAmount, riporto);
    riga.CampoDatiSetString(JAmountAccountCurrency, riportoDivisa);
    riga.CampoDatiSetString(JDescription, QStringLiteral("CarryForward"));
    // The sign of the base amount picks the side for both currencies. A carry of -70.00 becomes a
    // credit of 70.00, and the account currency amount is turned around with it; JAmount keeps its
    // sign.
    if (CDecimal(riporto).GetSign() < 0) {
        riga.CampoDatiSetString(JCreditAmount, Inverti(riporto, arrotonda));
        riga.CampoDatiSetString(JCreditAmountAccountCurrency,
                                Inverti(riportoDivisa, arrotondaDivisa));
    } else {
        riga.CampoDatiSetString(JDebitAmount, riporto);
        riga.CampoDatiSetString(JDebitAmountAccountCurrency, riportoDivisa);
    }
    // Goes in front of all rows, including those an earlier call left in the list.
    rows.InserisciRiga(0, riga, true);
}

void JournalBaseSelection::selectPeriodFromJournal(const JournalSelectionFilter &filter,
                                                   bool clearFirst)
{
    if (!journal)
        return;
    std::vector<int> candidati;
    // Both branches select the same rows in the same order; the index only spares the look at rows
    // whose account cannot match. After a refusal candidati may be partly filled, so it is not
    // passed on.
    if (!stradaGenerale && CandidatiDaIndice(*journal, filter, candidati))
        selectRows(journal->GetRighe(), filter, clearFirst, &candidati);
    else
        selectRows(journal->GetRighe(), filter, clearFirst, nullptr);
}

// A key lists its levels from the innermost to the outermost. In "_L2_EUR_L1_1000" level 2 gives
// "EUR", the text up to the marker of level 1, and level 1 gives "1000". A level the key does not
// hold, as level 2 in "_L1_1000", gives an empty text.
QString JournalBaseSelection::ValoreLivello(const QString &chiave, int livello)
{
    const QString marcatore = QStringLiteral("_L%1_").arg(livello);
    const int inizio = chiave.indexOf(marcatore);
    if (inizio < 0)
        return QString();
    const int da = inizio + marcatore.size();
    // Level 1 is the outermost and stands last, so its value runs to the end of the key.
    if (livello <= 1)
        return chiave.mid(da);
    const int fine = chiave.indexOf(QStringLiteral("_L%1_").arg(livello - 1), da);
    return fine < 0 ? chiave.mid(da) : chiave.mid(da, fine - da);
}

// The groups of a selection as the direct road finds them: a group is its
// level's value under its parent group, so no key text is looked up per row.
struct JournalBaseSelection::StrutturaGruppi
{
    struct Gruppo
    {
        int padre = -1; // -1 at the top
        int campo = 0;  // index in the grouping's fields
        QString valore;
        QString descrizione; // of the group's last row
        QString chiave;
        int riga = -1; // of its total row
        int livello = 0;
        std::vector<int> figli; // groups, in the order of their total rows
    };

    std::vector<Gruppo> gruppi; // in order of first use: parents before members
    std::vector<int> gruppoDi;  // per detail row: its innermost group, -1 without
    // The detail rows carry none of the fields the totals pass reads or
    // drops (group codes, sequence, level, tree key, flags).
    bool righeSemplici = true;
};

namespace {

// A group's level value under its parent, for looking groups up.
struct ChiaveLivello
{
    // The field index is part of the key, so equal texts at different levels, or under different
    // parents, remain different groups.
    int campo;
    int padre;
    QString valore;

    bool operator==(const ChiaveLivello &altra) const
    {
        return campo == altra.campo && padre == altra.padre && valore == altra.valore;
    }
};

// Equal hashes do no harm, since operator== compares all three parts. A parent of -1 simply wraps
// around in the conversion to uint.
uint qHash(const ChiaveLivello &chiave, uint seed = 0)
{
    return ::qHash(chiave.valore, seed) ^ uint(chiave.padre * 31 + chiave.campo);
}

constexpr int kCampiPassoTotali[] = {RicalcoloTabella::NcdLivello,
                                     RicalcoloTabella::NcdChiaveSort,
                                     RicalcoloTabella::NcdSequenza,
                                     S::NcdConDettaglio,
                                     S::JGroup,
                                     S::JGr};

// True for the columns the totals pass uses for its own work; a group field or total column among
// them sends groupRows down the general road.
bool CampoPassoTotali(int ncd)
{
    return std::find(std::begin(kCampiPassoTotali), std::end(kCampiPassoTotali), ncd)
           != std::end(kCampiPassoTotali);
}

// The tree keys of the totals pass ("<path>.<row>.ZZZZ", digit runs by value)
// put a group's members before its total row only while the end mark sorts
// after every digit; true when the collation says so.
bool FineDopoLeCifre()
{
    // The first key stands for a group's own row and the ten others for members whose number
    // begins with each digit. The first has to rank strictly above all of them: where letters sort
    // before digits, "1.ZZZZ" would come ahead of "1.5.ZZZZ" and the total row ahead of its
    // members.
    ChiaviSortTesto chiavi(true);
    chiavi.Aggiungi(QStringLiteral("1.ZZZZ"));
    for (char cifra = '0'; cifra <= '9'; ++cifra)
        chiavi.Aggiungi(QStringLiteral("1.%1.ZZZZ").arg(QLatin1Char(cifra)));
    std::vector<int> ranghi;
    chiavi.Ranghi(true, ranghi);
    return std::all_of(ranghi.cbegin() + 1, ranghi.cend(), [&ranghi](int r) {
        return r < ranghi.front();
    });
}

} // namespace

// Works in this order: fill empty group fields, write the keys and append the total rows, then
// work out amounts and balances. Call it once per selection, because a second call would take the
// total rows already appended for detail rows.
void JournalBaseSelection::groupRows(JournalGroupingParam grouping)
{
    const auto &campi = grouping.groupFields;
    {
        // An empty group field gets a placeholder made from its column number, so each row has a
        // value at every level. With grouping by account and invoice, rows without an invoice form
        // a group of their own under their account. The placeholder stays in the detail rows
        // afterwards.
        QStringList vuoti;
        for (const auto &campo : campi)
            vuoti.append(QStringLiteral("_void_%1").arg(campo.first));
        WaitToolGuard attesa(QString(), rows.Count());
        Passi passi(attesa);
        // The parts share vuoti and campi but only read them; QString counts its references
        // atomically, so the same placeholder may be copied from several parts at once.
        PerRighe(rows.Count(), [&](int, int inizio, int fine) {
            for (int i = inizio; i < fine; ++i) {
                TipoRiga &riga = rows.At(i);
                for (int c = 0; c < campi.size(); ++c) {
                    if (riga.CampoDatiGetRef(campi.at(c).first).isEmpty())
                        riga.CampoDatiSetString(campi.at(c).first, vuoti.at(c));
                }
            }
        });
        passi.Avanza(rows.Count());
    }
    StrutturaGruppi struttura;
    // groupKeysDirect gives up before it changes any row, so groupKeys can start from the same
    // rows. struttura may then be half filled, which is why it is used only when diretta is true.
    const bool diretta = !stradaGenerale && groupKeysDirect(grouping, struttura);
    if (!diretta)
        groupKeys(grouping);
    // Without a journal no amounts are worked out; the total rows get only descriptions and
    // invoice data.
    if (!journal) {
        completeTotalRows();
        return;
    }
    // The direct pass stands for the general one where the rows and columns
    // leave nothing to the general pass's rules on codes and keys.
    bool totaliDiretti = diretta && struttura.righeSemplici && campi.size() < 90
                         && FineDopoLeCifre();
    // A group field that is summed as well would hold a group value on the total rows. The direct
    // pass adds up detail rows only and does not look at what total rows already hold, so such a
    // grouping goes the general way.
    for (int i = 0; totaliDiretti && i < campi.size(); ++i) {
        const int ncd = campi.at(i).first;
        totaliDiretti = !CampoPassoTotali(ncd) && !grouping.totalColumns.contains(ncd);
        for (int fisso : {JAmountAccountCurrency,
                          JAmount,
                          JDebitAmountAccountCurrency,
                          JDebitAmount,
                          JCreditAmountAccountCurrency,
                          JCreditAmount})
            totaliDiretti = totaliDiretti && ncd != fisso;
    }
    for (auto it = grouping.totalColumns.cbegin(); totaliDiretti && it != grouping.totalColumns.cend();
         ++it)
        totaliDiretti = !CampoPassoTotali(it.key()) && ContCampo::IsColonnaValida(it.key());
    // Either call ends in finishTotals, which does the balances and the invoice data.
    if (totaliDiretti)
        calcTotalsDirect(grouping, struttura);
    else
        calcTotals(grouping);
}

// Builds each row's key from the outermost field inwards by putting every level in front. Account
// 1000 and currency EUR give "_L1_1000" and then "_L2_EUR_L1_1000"; each step also registers the
// group and its parent.
void JournalBaseSelection::groupKeys(const JournalGroupingParam &grouping)
{
    const auto &campi = grouping.groupFields;
    struct Gruppo
    {
        QString testo;
        QString padre;
        QString descrizione; // the d the text was made with
    };
    // The map is ordered by key text, and the total rows are appended in that order.
    // groupKeysDirect sorts its groups to reach the same sequence.
    QMap<QString, Gruppo> gruppi;
    QStringList marcatori;
    for (int i = 0; i < campi.size(); ++i)
        marcatori.append(QStringLiteral("_L%1_").arg(i + 1));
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
            // Counts on even when a field was empty, so a marker's number stays tied to the
            // field's place in the grouping.
            ++livello;
        }
        // A detail row refers to its innermost group only; the outer groups are reached through
        // the total rows. The write comes after the loop because v and d refer to fields of this
        // row.
        riga.CampoDatiSetString(JGr, chiave);
    }
    for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it) {
        TipoRiga totale;
        // JGroup names the group this row totals and JGr the group it belongs to itself. The
        // totals pass uses this link to carry sums from level to level.
        totale.CampoDatiSetString(JGroup, it.key());
        totale.CampoDatiSetString(JDescription, it.value().testo);
        totale.CampoDatiSetString(JGr, it.value().padre);
        for (int i = 0; i < campi.size(); ++i)
            totale.CampoDatiSetString(campi.at(i).first, ValoreLivello(it.key(), i + 1));
        rows.AppendRiga(totale, true);
    }
}

bool JournalBaseSelection::groupKeysDirect(const JournalGroupingParam &grouping,
                                           StrutturaGruppi &struttura)
{
    using Gruppo = StrutturaGruppi::Gruppo;
    // Finds the same groups as groupKeys but identifies them by number and builds a key text just
    // once per group. Until all rows have been read it writes only into struttura, so returning
    // false leaves the rows as they were.
    const auto &campi = grouping.groupFields;
    const int numeroCampi = campi.size();
    const int righe = rows.Count();
    std::vector<Gruppo> &gruppi = struttura.gruppi;
    struttura.gruppoDi.assign(size_t(righe), -1);
    QHash<ChiaveLivello, int> indice;
    // Neighbouring rows mostly share their groups: the last lookup of each
    // level is tried first.
    std::vector<int> ultimoPadre(size_t(numeroCampi), -2);
    // The remembered parents start at -2 because -1 is a real one, that of the top groups. The
    // first row therefore goes to the lookup at each level.
    std::vector<int> ultimoGruppo(size_t(numeroCampi), -1);
    std::vector<QString> ultimoValore(static_cast<size_t>(numeroCampi));
    const QString nessunaDescrizione;
    for (int i = 0; i < righe; ++i) {
        const TipoRiga &riga = rows.At(i);
        if (struttura.righeSemplici) {
            for (int ncd : kCampiPassoTotali) {
                // JGr is left out of the test, since it is rewritten for all detail rows further
                // down and its old content does not matter.
                if (ncd != JGr && !riga.CampoDatiGetRef(ncd).isEmpty())
                    struttura.righeSemplici = false;
            }
        }
        // Walks down the levels: the group found for one field becomes the parent used for the
        // next, and the last one found is the row's innermost group.
        int gruppo = -1;
        for (int c = 0; c < numeroCampi; ++c) {
            const int ncd = campi.at(c).first;
            const QString &v = riga.CampoDatiGetRef(ncd);
            if (v.isEmpty())
                continue;
            const QString &d = ncd == JAccount     ? riga.CampoDatiGetRef(JAccountDescription)
                               : ncd == JAccountGr ? riga.CampoDatiGetRef(JAccountGrDescription)
                                                   : nessunaDescrizione;
            int trovato = -1;
            if (ultimoPadre[size_t(c)] == gruppo && ultimoValore[size_t(c)] == v) {
                trovato = ultimoGruppo[size_t(c)];
            } else {
                ChiaveLivello chiave{c, gruppo, v};
                auto it = indice.find(chiave);
                // Testing for the marker on new entries is enough, as each value passes here the
                // first time it appears under its parent.
                if (it == indice.end()) {
                    // A value holding a level marker could give two groups
                    // one key text: the text keys decide then.
                    if (v.contains(QLatin1String("_L")))
                        return false;
                    Gruppo nuovo;
                    nuovo.padre = gruppo;
                    nuovo.campo = c;
                    nuovo.valore = v;
                    nuovo.chiave = QStringLiteral("_L%1_").arg(c + 1) + v
                                   + (gruppo >= 0 ? gruppi[size_t(gruppo)].chiave : QString());
                    // The current size is the number the new group will get, so it has to be read
                    // before the push_back. A parent is created at an earlier level, so it always
                    // has a lower number than its members.
                    it = indice.insert(chiave, int(gruppi.size()));
                    gruppi.push_back(std::move(nuovo));
                }
                trovato = it.value();
                ultimoPadre[size_t(c)] = gruppo;
                ultimoValore[size_t(c)] = v;
                ultimoGruppo[size_t(c)] = trovato;
            }
            // Taken only after the possible push_back, which may move the groups in memory and
            // would leave an earlier reference dangling.
            Gruppo &g = gruppi[size_t(trovato)];
            // The last row's text stands.
            if (g.descrizione != d)
                g.descrizione = d;
            gruppo = trovato;
        }
        struttura.gruppoDi[size_t(i)] = gruppo;
    }

    // Total rows in the order of their key texts, after the detail rows.
    std::vector<int> ordine(gruppi.size());
    for (size_t g = 0; g < ordine.size(); ++g)
        ordine[g] = int(g);
    // Plain text order, so "_L1_1000" comes before "_L1_200", and all keys of level 1 come before
    // those of level 2, just as in the map of groupKeys.
    std::sort(ordine.begin(), ordine.end(), [&gruppi](int a, int b) {
        return gruppi[size_t(a)].chiave < gruppi[size_t(b)].chiave;
    });
    // With 100 detail rows the first total row will be row 100. These numbers hold only because
    // the rows are appended below in the same order.
    for (size_t r = 0; r < ordine.size(); ++r)
        gruppi[size_t(ordine[r])].riga = righe + int(r);
    // Following ordine puts each parent's members in the order of their total rows, which the tree
    // order relies on later.
    for (const int g : ordine) {
        const int padre = gruppi[size_t(g)].padre;
        if (padre >= 0)
            gruppi[size_t(padre)].figli.push_back(g);
    }

    PerRighe(righe, [&](int, int inizio, int fine) {
        for (int i = inizio; i < fine; ++i) {
            const int g = struttura.gruppoDi[size_t(i)];
            rows.At(i).CampoDatiSetString(JGr, g >= 0 ? gruppi[size_t(g)].chiave : QString());
        }
    });
    rows.righe.reserve(rows.righe.size() + gruppi.size());
    for (const int g : ordine) {
        const Gruppo &gruppo = gruppi[size_t(g)];
        TipoRiga totale;
        totale.CampoDatiSetString(JGroup, gruppo.chiave);
        totale.CampoDatiSetString(JDescription,
                                  QStringLiteral("Total ") + campi.at(gruppo.campo).second
                                      + QLatin1Char(' ') + gruppo.valore + QLatin1Char(' ')
                                      + gruppo.descrizione);
        totale.CampoDatiSetString(JGr,
                                  gruppo.padre >= 0 ? gruppi[size_t(gruppo.padre)].chiave
                                                    : QString());
        // Levels deeper than the group's own are not in its key, so those fields stay empty on its
        // total row.
        for (int c = 0; c < numeroCampi; ++c)
            totale.CampoDatiSetString(campi.at(c).first, ValoreLivello(gruppo.chiave, c + 1));
        rows.AppendRiga(totale, true);
    }
    return true;
}

// The general road: the recalculation matches JGr of one row with JGroup of another and adds up
// through all levels, whatever the rows hold in their fields.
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
    finishTotals(grouping);
}

// What the totals pass over group codes gives for the groups of groupKeys:
// each group's members are known, so the sums, levels, flags and the tree
// order come from the structure, and amounts are added as they are read.
void JournalBaseSelection::calcTotalsDirect(const JournalGroupingParam &grouping,
                                            const StrutturaGruppi &struttura)
{
    using Gruppo = StrutturaGruppi::Gruppo;
    const CArrotonda arrotonda = ArrotondaImporti();
    // The columns in the pass's order, all with the document's rounding.
    std::vector<int> colonne = {JAmountAccountCurrency,
                                JAmount,
                                JDebitAmountAccountCurrency,
                                JDebitAmount,
                                JCreditAmountAccountCurrency,
                                JCreditAmount};
    for (auto it = grouping.totalColumns.cbegin(); it != grouping.totalColumns.cend(); ++it)
        colonne.push_back(it.key());
    // Drops a total column that repeats one of the six fixed amounts, so each column is worked out
    // once.
    std::sort(colonne.begin(), colonne.end());
    colonne.erase(std::unique(colonne.begin(), colonne.end()), colonne.end());
    const size_t numeroColonne = colonne.size();

    const std::vector<Gruppo> &gruppi = struttura.gruppi;
    // The detail rows come first and the total rows follow, as groupKeysDirect left them; the code
    // below relies on this split until the rows are reordered.
    const int righeDettaglio = int(struttura.gruppoDi.size());
    const int numeroRighe = rows.Count();

    // A group ends one level above its deepest member; parents come before
    // their members in the list.
    std::vector<int> livelli(gruppi.size(), 0);
    std::vector<char> conDettaglio(gruppi.size(), 0);
    // Groups that hold detail rows directly start at level 1; details themselves are level 0.
    for (const int g : struttura.gruppoDi) {
        if (g >= 0) {
            livelli[size_t(g)] = 1;
            conDettaglio[size_t(g)] = 1;
        }
    }
    int livelloMassimo = 0;
    // Going backwards visits members before their parent, so each level is final when it is passed
    // up. For currency groups under an account the currencies are 1 and the account 2, which with
    // the details makes 3 levels.
    for (size_t g = gruppi.size(); g-- > 0;) {
        livelloMassimo = std::max(livelloMassimo, livelli[g]);
        const int padre = gruppi[g].padre;
        if (padre >= 0)
            livelli[size_t(padre)] = std::max(livelli[size_t(padre)], livelli[g] + 1);
    }
    const int numeroLivelli = livelloMassimo + 1;

    const int stileDettaglio = RicalcoloTabella::StileLivello(0, numeroLivelli);
    // Each column in fixed point while all its texts read so, else as decimals.
    const ImportiFissi fissi(arrotonda);
    // The detail rows' amounts read side by side, each part with its own
    // bound per column; the sums by group then in row order.
    std::vector<qint64> unitaRighe(fissi.Valido() ? size_t(righeDettaglio) * numeroColonne : 0, 0);
    // Indexed by part number, so there must be at least as many entries as parts. Each part works
    // on its own flags and bounds, and they are brought together after the pass.
    std::vector<std::vector<char>> fissePerParte(
        static_cast<size_t>(LavoroParallelo::ThreadMassimi()));
    std::vector<std::vector<quint64>> assolutiPerParte(fissePerParte.size());
    const int numeroParti = PerRighe(righeDettaglio, [&](int parte, int inizio, int fine) {
        std::vector<char> &fisse = fissePerParte[size_t(parte)];
        std::vector<quint64> &assoluti = assolutiPerParte[size_t(parte)];
        fisse.assign(numeroColonne, fissi.Valido() ? 1 : 0);
        assoluti.assign(numeroColonne, 0);
        for (int i = inizio; i < fine; ++i) {
            TipoRiga &riga = rows.At(i);
            // Set before the group test, so rows without a group get the detail style too.
            riga.stile = stileDettaglio;
            if (struttura.gruppoDi[size_t(i)] < 0)
                continue;
            qint64 *unita = unitaRighe.data() + size_t(i) * numeroColonne;
            for (size_t c = 0; c < numeroColonne; ++c) {
                // Once a text does not read, or the bound is passed, the part stops reading that
                // column. Units already stored for it are ignored later, because one failed part
                // turns the whole column over to the decimals.
                if (fisse[c]
                    && !(fissi.Leggi(riga.CampoDatiGetRef(colonne[c]), unita[c])
                         && ImportiFissi::Limita(assoluti[c], unita[c])))
                    fisse[c] = 0;
            }
        }
    });
    // A column stays in fixed point only if all parts read it and their bounds together stay
    // within the limit. The part's flag is tested first, as the bound of a failed part may be past
    // the limit. One "12.345" at two decimals sends just its own column to the decimals.
    std::vector<char> colonnaFissa(numeroColonne, fissi.Valido() ? 1 : 0);
    for (size_t c = 0; c < numeroColonne; ++c) {
        quint64 assoluti = 0;
        for (int p = 0; colonnaFissa[c] && p < numeroParti; ++p)
            colonnaFissa[c] = fissePerParte[size_t(p)][c]
                              && ImportiFissi::Limita(assoluti,
                                                      qint64(assolutiPerParte[size_t(p)][c]));
    }
    // A sum of any group, outer ones included, adds up some of the detail amounts, so the bound
    // checked over all of them covers it.
    std::vector<qint64> sommeFisse(gruppi.size() * numeroColonne, 0);
    for (int i = 0; fissi.Valido() && i < righeDettaglio; ++i) {
        const int g = struttura.gruppoDi[size_t(i)];
        if (g < 0)
            continue;
        qint64 *somma = &sommeFisse[size_t(g) * numeroColonne];
        const qint64 *unita = unitaRighe.data() + size_t(i) * numeroColonne;
        for (size_t c = 0; c < numeroColonne; ++c)
            somma[c] += colonnaFissa[c] ? unita[c] : 0;
    }
    const bool tutteFisse =
        std::all_of(colonnaFissa.cbegin(), colonnaFissa.cend(), [](char f) { return f != 0; });
    // Stays empty when all columns are fixed, and the second pass over the rows is then skipped.
    std::vector<CDecimal> somme(tutteFisse ? 0 : gruppi.size() * numeroColonne);
    for (int i = 0; !tutteFisse && i < righeDettaglio; ++i) {
        const int g = struttura.gruppoDi[size_t(i)];
        if (g < 0)
            continue;
        const TipoRiga &riga = rows.At(i);
        CDecimal *somma = &somme[size_t(g) * numeroColonne];
        for (size_t c = 0; c < numeroColonne; ++c) {
            if (!colonnaFissa[c])
                somma[c].ImportoAddiziona(riga.CampoDatiGetRef(colonne[c]));
        }
    }
    // Groups by level, each level in the order of the total rows.
    std::vector<int> perRiga(gruppi.size());
    // The reverse of riga: from the place among the total rows to the number of the group.
    for (size_t g = 0; g < gruppi.size(); ++g)
        perRiga[size_t(gruppi[g].riga - righeDettaglio)] = int(g);
    std::vector<char> flags = conDettaglio;
    // Levels are taken from the lowest up, so a group has received all its members' sums before
    // its own is written and passed on.
    for (int livello = 1; livello < numeroLivelli; ++livello) {
        for (const int g : perRiga) {
            if (livelli[size_t(g)] != livello)
                continue;
            const Gruppo &gruppo = gruppi[size_t(g)];
            TipoRiga &riga = rows.At(gruppo.riga);
            riga.stile = RicalcoloTabella::StileLivello(livello, numeroLivelli);
            const size_t inizio = size_t(g) * numeroColonne;
            // For a top group the parent is -1 and this offset is meaningless; it is used only
            // after the test for a parent.
            const size_t inizioPadre = size_t(gruppo.padre) * numeroColonne;
            for (size_t c = 0; c < numeroColonne; ++c) {
                if (colonnaFissa[c]) {
                    const qint64 somma = sommeFisse[inizio + c];
                    // A zero sum leaves the field as it is and has nothing to add to the parent.
                    if (somma == 0)
                        continue;
                    riga.CampoDatiSetString(colonne[c], fissi.Testo(somma));
                    if (gruppo.padre >= 0)
                        sommeFisse[inizioPadre + c] += somma;
                    continue;
                }
                const CDecimal &somma = somme[inizio + c];
                if (somma.IsZero())
                    continue;
                riga.CampoDatiSetString(colonne[c], somma.GetAsQString(arrotonda));
                // The parent gets the rounded sum, so it equals the sum of the totals shown below
                // it. Two groups of 0.005 at two decimals, half up, show 0.01 each and give their
                // parent 0.02. In fixed point the sums are exact already, so no such step is
                // needed there.
                if (gruppo.padre >= 0)
                    somme[inizioPadre + c] += somma.Arrotonda(arrotonda);
            }
            // The mark for having details climbs with the sums, so an outer group holding only
            // other groups gets it as well.
            if (gruppo.padre >= 0)
                flags[size_t(gruppo.padre)] |= flags[size_t(g)];
        }
    }
    for (size_t g = 0; g < gruppi.size(); ++g) {
        if (flags[g] != 0)
            rows.At(gruppi[g].riga).CampoDatiSetInt(NcdConDettaglio, flags[g]);
    }

    if (grouping.structureOrder && numeroRighe > 0) {
        // Records where each row stood before the rows are moved.
        for (int i = 0; i < numeroRighe; ++i)
            rows.At(i).campiDati.SetPosizione(i);
        // Rows without a group first, then each top group's tree: members
        // in row order, then the groups below, then the group's own row.
        std::vector<std::vector<int>> membri(gruppi.size());
        std::vector<int> ordine;
        ordine.reserve(size_t(numeroRighe));
        for (int i = 0; i < righeDettaglio; ++i) {
            const int g = struttura.gruppoDi[size_t(i)];
            if (g < 0)
                ordine.push_back(i);
            else
                membri[size_t(g)].push_back(i);
        }
        // An explicit stack in place of recursion: each entry holds a group and the number of its
        // next member group. With rows 0 and 2 in EUR and row 1 in USD under account 1000, the
        // result is 0, 2, total EUR, 1, total USD, total 1000.
        std::vector<std::pair<int, size_t>> pila;
        for (const int radice : perRiga) {
            if (gruppi[size_t(radice)].padre >= 0)
                continue;
            pila.emplace_back(radice, 0);
            while (!pila.empty()) {
                const int g = pila.back().first;
                const Gruppo &gruppo = gruppi[size_t(g)];
                // Refers into the stack, so it must not be used after the emplace_back below,
                // which may move the entries; the counter is advanced before it and the loop
                // starts over after it.
                size_t &prossimo = pila.back().second;
                // Zero means the group is seen for the first time. After a return from a member
                // group the counter is at least 1, so the detail rows are not added again.
                if (prossimo == 0)
                    ordine.insert(ordine.end(), membri[size_t(g)].cbegin(), membri[size_t(g)].cend());
                if (prossimo < gruppo.figli.size()) {
                    const int figlio = gruppo.figli[prossimo++];
                    pila.emplace_back(figlio, 0);
                    continue;
                }
                ordine.push_back(gruppo.riga);
                pila.pop_back();
            }
        }
        std::vector<std::unique_ptr<TipoRiga>> ordinate(static_cast<size_t>(numeroRighe));
        // Moves the row pointers, not the rows. ordine names each row exactly once, each detail
        // directly or through its group and each total row when its group is closed, so no place
        // is left null.
        for (int i = 0; i < numeroRighe; ++i)
            ordinate[size_t(i)] = std::move(rows.righe[size_t(ordine[size_t(i)])]);
        rows.righe.swap(ordinate);
    }
    // The pass drops its tree key and level columns from every row; only
    // secondary fields can hold them here.
    PerRighe(rows.Count(), [&](int, int inizio, int fine) {
        for (int i = inizio; i < fine; ++i) {
            TipoRiga &riga = rows.At(i);
            if (riga.CampiSecondari().IsEmpty())
                continue;
            if (grouping.structureOrder)
                riga.CampiSecondari().Rimuovi(RicalcoloTabella::NcdChiaveSort);
            riga.CampiSecondari().Rimuovi(RicalcoloTabella::NcdLivello);
        }
    });
    finishTotals(grouping);
}

// The shared end of both totals roads: it drops the detail rows if only totals are wanted, works
// out the balances on the rows that remain, and completes the total rows last.
void JournalBaseSelection::finishTotals(const JournalGroupingParam &grouping)
{
    const CArrotonda arrotonda = ArrotondaImporti();
    std::vector<char> totali = RigheTotale(rows);
    // Read before the detail rows may go: the total rows take their
    // descriptions and invoice data from them.
    const DatiTotali dati(rows, totali);
    if (grouping.totalsOnly) {
        size_t restano = 0;
        for (size_t i = 0; i < rows.righe.size(); ++i) {
            // The totals pass marks groups with details in this column, so the rows without the
            // mark, the detail rows among them, are dropped.
            if (rows.righe[i]->CampoDatiGetRef(NcdConDettaglio).isEmpty())
                continue;
            // restano does not run ahead of i, so no row still to be read is overwritten, and
            // moving a unique_ptr onto itself keeps its row. totali is shortened in step, since it
            // is used by row number below.
            rows.righe[restano] = std::move(rows.righe[i]);
            totali[restano++] = totali[i];
        }
        rows.righe.resize(restano);
        totali.resize(restano);
    }

    if (stradaGenerale) {
        QString saldo;
        QString saldoDivisa;
        for (int i = 0; i < rows.Count(); ++i) {
            TipoRiga &riga = rows.At(i);
            const bool totale = !riga.CampoDatiGetRef(JGroup).isEmpty();
            // A total row closes its block. Details with a debit of 100.00 and then a credit of
            // 30.00 show 100.00 and 70.00; their total row shows its own 70.00, and the next block
            // starts from zero.
            if (totale) {
                saldo.clear();
                saldoDivisa.clear();
            }
            QString nuovoSaldo = saldo;
            QString nuovoSaldoDivisa = saldoDivisa;
            // The base currency columns decide for both balances: a row with amounts only in the
            // account currency shows the balance carried so far.
            if (!riga.CampoDatiGetRef(JDebitAmount).isEmpty()
                || !riga.CampoDatiGetRef(JCreditAmount).isEmpty()) {
                nuovoSaldoDivisa = Sottrai(Somma(saldoDivisa,
                                                 riga.CampoDatiGetRef(JDebitAmountAccountCurrency),
                                                 arrotonda),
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
    } else {
        calcBalances(arrotonda, totali);
    }
    dati.Completa(rows, totali);
}

// The running balances of each total row's block: the detail rows carry
// theirs on, a total row shows its own debit minus credit. The amounts in
// fixed point where all texts of a pair of columns read so, else as the
// decimals their texts read back as. The fixed road reads and writes the
// rows side by side; only the running sum goes row by row.
void JournalBaseSelection::calcBalances(const CArrotonda &arrotonda,
                                        const std::vector<char> &totale)
{
    const int numeroRighe = rows.Count();
    const ImportiFissi fissi(arrotonda);
    struct Coppia
    {
        int dare;
        int avere;
        int saldo;
    };
    // The two pairs are handled apart, so one unreadable text in the account currency leaves the
    // base currency in fixed point.
    static constexpr Coppia coppie[] = {
        {JDebitAmountAccountCurrency, JCreditAmountAccountCurrency, JBalanceAccountCurrency},
        {JDebitAmount, JCreditAmount, JBalance}};
    constexpr size_t numeroCoppie = sizeof(coppie) / sizeof(coppie[0]);

    // Per row, whether it has an amount; per pair, each row's debit minus
    // credit, while every text of the pair reads in fixed point.
    std::vector<char> conImporti(size_t(numeroRighe), 0);
    std::vector<qint64> movimenti[numeroCoppie];
    for (auto &m : movimenti)
        m.assign(fissi.Valido() ? size_t(numeroRighe) : 0, 0);
    struct Parte
    {
        bool fisso[numeroCoppie];
        quint64 assoluti[numeroCoppie];
    };
    std::vector<Parte> parti(static_cast<size_t>(LavoroParallelo::ThreadMassimi()));
    const int numeroParti = PerRighe(numeroRighe, [&](int parte, int inizio, int fine) {
        Parte &p = parti[size_t(parte)];
        for (size_t c = 0; c < numeroCoppie; ++c) {
            p.fisso[c] = fissi.Valido();
            p.assoluti[c] = 0;
        }
        for (int i = inizio; i < fine; ++i) {
            const TipoRiga &riga = rows.At(i);
            // Tests the base currency columns for both pairs, as the general road does.
            if (riga.CampoDatiGetRef(JDebitAmount).isEmpty()
                && riga.CampoDatiGetRef(JCreditAmount).isEmpty())
                continue;
            conImporti[size_t(i)] = 1;
            for (size_t c = 0; c < numeroCoppie; ++c) {
                if (!p.fisso[c])
                    continue;
                qint64 unitaDare = 0;
                qint64 unitaAvere = 0;
                // Stops at the first failure, and the movement stored below is then incomplete.
                // That does not matter, since the failed pair is worked out again from its texts.
                p.fisso[c] = fissi.Leggi(riga.CampoDatiGetRef(coppie[c].dare), unitaDare)
                             && fissi.Leggi(riga.CampoDatiGetRef(coppie[c].avere), unitaAvere)
                             && ImportiFissi::Limita(p.assoluti[c], unitaDare)
                             && ImportiFissi::Limita(p.assoluti[c], unitaAvere);
                movimenti[c][size_t(i)] = unitaDare - unitaAvere;
            }
        }
    });
    bool fisso[numeroCoppie];
    for (size_t c = 0; c < numeroCoppie; ++c) {
        // The bounds of the parts are added up because the running balance crosses their borders
        // and can collect the amounts of all rows.
        fisso[c] = fissi.Valido();
        quint64 assoluti = 0;
        for (int p = 0; fisso[c] && p < numeroParti; ++p)
            fisso[c] = parti[size_t(p)].fisso[c]
                       && ImportiFissi::Limita(assoluti, qint64(parti[size_t(p)].assoluti[c]));
    }

    // Each row's balance in fixed point: a row without amounts shows the
    // balance carried so far, a total row does not carry its own on.
    for (size_t c = 0; c < numeroCoppie; ++c) {
        if (!fisso[c])
            continue;
        // Worked out in place: each entry holds the row's movement until it is read and its
        // balance afterwards, so the rows have to be taken in order.
        std::vector<qint64> &saldi = movimenti[c];
        qint64 saldo = 0;
        for (int i = 0; i < numeroRighe; ++i) {
            if (totale[size_t(i)])
                saldo = 0;
            if (!conImporti[size_t(i)]) {
                saldi[size_t(i)] = saldo;
                continue;
            }
            const qint64 nuovo = saldo + saldi[size_t(i)];
            saldi[size_t(i)] = nuovo;
            if (!totale[size_t(i)])
                saldo = nuovo;
        }
    }

    for (size_t c = 0; c < numeroCoppie; ++c) {
        if (fisso[c])
            continue;
        const int dare = coppie[c].dare;
        const int avere = coppie[c].avere;
        const int colonnaSaldo = coppie[c].saldo;
        // The text is kept beside the number so that rows without amounts can repeat it without
        // formatting the same balance again.
        QString testoSaldo;
        CDecimal saldo;
        for (int i = 0; i < numeroRighe; ++i) {
            TipoRiga &riga = rows.At(i);
            if (totale[size_t(i)]) {
                saldo = CDecimal();
                testoSaldo.clear();
            }
            if (!conImporti[size_t(i)]) {
                riga.CampoDatiSetString(colonnaSaldo, testoSaldo);
                continue;
            }
            const CDecimal nuovo = Saldo(
                saldo, riga.CampoDatiGetRef(dare), riga.CampoDatiGetRef(avere), arrotonda);
            const QString testo = nuovo.GetAsQString(arrotonda, false);
            riga.CampoDatiSetString(colonnaSaldo, testo);
            if (!totale[size_t(i)]) {
                saldo = nuovo;
                testoSaldo = testo;
            }
        }
    }

    if (std::none_of(std::begin(fisso), std::end(fisso), [](bool f) { return f; }))
        return;
    // The balances are known by now, so the rows no longer depend on each other and can be written
    // side by side.
    PerRighe(numeroRighe, [&](int, int inizio, int fine) {
        for (int i = inizio; i < fine; ++i) {
            TipoRiga &riga = rows.At(i);
            for (size_t c = 0; c < numeroCoppie; ++c) {
                if (fisso[c])
                    riga.CampoDatiSetString(coppie[c].saldo, fissi.Testo(movimenti[c][size_t(i)]));
            }
        }
    });
}

// Used when there is no journal: fills descriptions and invoice fields from the member rows and
// leaves sums and balances alone.
void JournalBaseSelection::completeTotalRows()
{
    const std::vector<char> totali = RigheTotale(rows);
    const DatiTotali dati(rows, totali);
    dati.Completa(rows, totali);
}

RigaList JournalBaseSelection::getSelectedRows() const
{
    RigaList copia;
    copia.idLista = rows.idLista;
    WaitToolGuard attesa(QString(), rows.Count());
    Passi passi(attesa);
    copia.righe.reserve(rows.righe.size());
    for (int i = 0; i < rows.Count(); ++i) {
        passi.Avanza();
        copia.AppendRiga(rows.At(i), true);
    }
    return copia;
}

// Sorts by the first column, with the second deciding between equal values. It belongs before
// groupRows: afterwards it would move total rows away from their members, and the balances are not
// worked out again here.
void JournalBaseSelection::sortRows(int column1, int column2)
{
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = column1;
    chiavi.ascendente[0] = true;
    chiavi.campoChiave[1] = column2;
    chiavi.ascendente[1] = true;
    rows.Sort(chiavi);
}

// Adds up all rows of the list, so after groupRows the total rows count along with their details.
// The sums are rounded once at the end, unlike the carry-forward, which is rounded row by row.
void JournalBaseSelection::sumAmounts(QString &amount, QString &amountAccountCurrency) const
{
    // Emptied first, so the caller does not keep old values when there is no journal.
    amount.clear();
    amountAccountCurrency.clear();
    if (!journal)
        return;
    CDecimal somma;
    CDecimal sommaDivisa;
    for (int i = 0; i < rows.Count(); ++i) {
        const QString &importo = rows.At(i).CampoDatiGetRef(JAmount);
        const QString &importoDivisa = rows.At(i).CampoDatiGetRef(JAmountAccountCurrency);
        if (stradaGenerale) {
            somma += CDecimal(importo);
            sommaDivisa += CDecimal(importoDivisa);
        } else {
            somma.ImportoAddiziona(importo);
            sommaDivisa.ImportoAddiziona(importoDivisa);
        }
    }
    amount = somma.GetAsQString(ArrotondaImporti(), false);
    amountAccountCurrency = sommaDivisa.GetAsQString(ArrotondaDivisa(), false);
}

// Rounds the sum once, at the end. documentRounding chooses the document's rounding over the base
// currency's, and a column without any text gives an empty result.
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
        if (stradaGenerale)
            somma += CDecimal(testo);
        else
            somma.ImportoAddiziona(testo);
    }
    if (!valori)
        return QString();
    return somma.GetAsQString(documentRounding ? ArrotondaImporti() : ArrotondaDivisa(), false);
}
