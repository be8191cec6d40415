/*
 * Offers the accounting functions of a document to QtScript scripts. A typical call converts its
 * script values to texts, packs them in a Richiesta, wraps the script's callback with Filtro and
 * lets m_conta do the calculation. Balances return as maps, while cards, journals and invoices
 * become new tables that the script owns, and reports wrap a table that m_conta supplies. The
 * short overloads in the second half fill in the missing arguments and call the full forms. Most
 * results need m_engine, so the helpers that build script objects check it first.
 */
#include "korapp/filtri/scriptobjects_doccontabase.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/invoices/journal/journalinvoices.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QDateTime>
#include <QScriptEngine>

#include <memory>

namespace ScriptObjects {

namespace {

// The table's name as given, also where it is no valid identifier
// ("VatCurrentCard_V*"): the table object's own table would make it one.
void NomeComeDato(KDTabDati *tabella, const QString &nome)
{
    // A null table is passed over, so callers can hand on the result of GetTabDati() unchecked.
    if (tabella)
        tabella->SetTesti(ColumnTexts(nome, nome, QString(), QString()));
}

} // namespace

// A null application is accepted: the base class then gets a null folder, and m_conta receives the
// null pointer as it is.
DocContaBase::DocContaBase(ContBase *applicazione, QScriptEngine *engine, QObject *parent)
    : Document(applicazione ? applicazione->GetCartella() : nullptr, engine, parent)
    , m_conta(applicazione)
{}

DocContaBase::~DocContaBase() = default;

// The journal is kept in m_conta and not in this class, so getJournal and the calculations refer
// to one place.
void DocContaBase::setJournal(const QSharedPointer<JournalTransactions> &journal)
{
    m_conta.SetJournal(journal);
}

QSharedPointer<JournalTransactions> DocContaBase::getJournal() const
{
    return m_conta.GetJournal();
}

// A script Date loses its time of day: new Date(2024, 2, 15, 18, 30) counts as 15 March 2024,
// because script months start at 0. A string is read as an ISO date. Anything else, such as
// undefined, null or a number, gives an empty text, and this is how an omitted date reaches
// m_conta.
QString DocContaBase::ConvertiData(const QScriptValue &valore)
{
    if (valore.isDate())
        return CDate::FromQDate(valore.toDateTime().date());
    if (valore.isString())
        return CDate::FromIsoDate(valore.toString());
    return QString();
}

// A script number goes through CDecimal, while a string is converted by ConvLocalToSNum, so the
// number 5 and the text "5" take different routes to the text m_conta receives. Any other value
// gives an empty text and no error.
QString DocContaBase::ConvertiNumero(const QScriptValue &valore)
{
    if (valore.isNumber())
        return CDecimal(valore.toNumber()).GetAsQString();
    if (valore.isString())
        return CStringNumero::ConvLocalToSNum(valore.toString());
    return QString();
}

// The method has the same name as the structure it fills, which is why the structure is written
// with its class in front. The field selezione takes an account or a VAT code; the request itself
// does not say which, so the caller must pass it to the matching method of m_conta.
ScriptContaBaseCore::Richiesta
DocContaBase::Richiesta(int kind,
                        const QString &selezione,
                        const QScriptValue &startDate,
                        const QScriptValue &endDate,
                        const QScriptValue &projectionStartDate) const
{
    ScriptContaBaseCore::Richiesta richiesta;
    richiesta.kind = kind;
    richiesta.selezione = selezione;
    richiesta.inizio = ConvertiData(startDate);
    richiesta.fine = ConvertiData(endDate);
    richiesta.inizioProiezione = ConvertiData(projectionStartDate);
    return richiesta;
}

// Works in two stages. The function returned here is called with the journal once that is known,
// and prepares a table of its rows; it returns a second function that is called with a row index
// and asks the script whether to keep that row. This way the table and its script object are built
// once per calculation and not once per row.
ScriptContaBaseCore::CreaFiltro DocContaBase::Filtro(const QScriptValue &extraParam)
{
    // The short overloads pass an invalid value here, so they end up with an empty CreaFiltro, as
    // does any argument that is not a function.
    if (!extraParam.isFunction() || !m_engine)
        return {};
    // The lambda captures these copies and not this object. They are bare pointers, so the engine
    // and the folder must outlive every copy of the filter.
    QScriptEngine *engine = m_engine;
    KorCartella *cartella = m_conta.GetCartella();
    return [engine, cartella, extraParam](const QSharedPointer<JournalTransactions> &journal)
               -> ScriptContaBaseCore::FiltroRighe {
        // The copy lives for one call: gone with the last copy of the filter.
        std::shared_ptr<Table> tabella(new Table(cartella,
                                                 QStringLiteral("jornalcalc"),
                                                 journal->GetColonne(),
                                                 journal->GetRighe(),
                                                 engine),
                                       [](Table *t) { t->deleteLater(); });
        // The name is set before the script sees the table, so the callback finds it exactly as
        // written here.
        NomeComeDato(tabella->GetTabDati(), QStringLiteral("jornalcalc"));
        // The shared pointer already owns the table, hence QtOwnership: with script ownership the
        // garbage collector could delete it as well.
        const QScriptValue oggetto =
            engine->newQObject(tabella.get(), QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
        // Capturing tabella keeps the table alive for as long as a copy of this function exists.
        // Without it the table would be released when the outer function returns, and oggetto
        // would refer to a deleted object.
        return [engine, tabella, oggetto, extraParam](int n) {
            // The captured value is const inside the lambda and call() is not a const method, so a
            // copy is needed. It still refers to the same script function.
            QScriptValue funzione = extraParam;
            // The script function receives the row, its index and the whole table, in that order,
            // with the global object as "this".
            const QScriptValue esito =
                funzione.call(engine->globalObject(),
                              QScriptValueList() << tabella->row(n) << QScriptValue(n) << oggetto);
            // The row is kept when the function returns the boolean true. Other values that a
            // script would treat as true, such as 1 or "yes", drop the row, and so does a function
            // that ends without a return or throws an Error.
            return esito.isBool() && esito.toBool();
        };
    };
}

// The common path of the six card methods. The flag iva chooses between VAT codes and accounts,
// and nome becomes the name of the resulting table.
QScriptValue DocContaBase::Scheda(bool iva,
                                  const ScriptContaBaseCore::Richiesta &richiesta,
                                  const QScriptValue &extraParam,
                                  const QString &nome)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    // On success m_conta fills both journal and righe. They are needed together, because the rows
    // are shown with the columns of that journal. On failure the script gets an invalid value and
    // no empty table.
    if (!m_conta.Scheda(iva, richiesta, Filtro(extraParam), journal, righe))
        return QScriptValue();
    return TabellaPropria(nome, journal, righe);
}

// Builds a new table from the given rows, with the columns of the journal they came from. Unlike
// TabellaDocumento it does not start from an existing table.
QScriptValue DocContaBase::TabellaPropria(const QString &nome,
                                          const QSharedPointer<JournalTransactions> &journal,
                                          const RigaList &righe)
{
    // Tested before the allocation, because without an engine nobody would take over the new
    // table.
    if (!m_engine || !journal)
        return QScriptValue();
    auto *tabella = new Table(m_conta.GetCartella(), nome, journal->GetColonne(), righe, m_engine);
    NomeComeDato(tabella->GetTabDati(), nome);
    // From here on the script owns the table: the garbage collector deletes it when the script no
    // longer refers to it, so C++ code must not keep the pointer.
    return m_engine->newQObject(tabella, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

// Wraps a table that m_conta has produced. Callers pass its result straight in, so a report that
// could not be made arrives as null and becomes an invalid value. The script owns the new Table
// object around it.
QScriptValue DocContaBase::TabellaDocumento(KDTabDati *tabella)
{
    if (!m_engine || !tabella)
        return QScriptValue();
    return m_engine->newQObject(
        new Table(tabella, m_engine), QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

// Makes the script object for another document opened by this one. The folder must not be null,
// since it is used at once; previousYear checks that before calling.
QScriptValue DocContaBase::OggettoDocumento(KorCartella *cartella)
{
    // The cast gives null when the folder belongs to another kind of application, and such a
    // document is not offered to the script.
    auto *app = qobject_cast<ContBase *>(cartella->GetApplicazione());
    if (!app || !m_engine)
        return QScriptValue();
    // The engine is the parent, so the object lives until the engine is destroyed, even if the
    // script drops it earlier. That is why it is wrapped with QtOwnership below.
    auto *documento = new DocContaBase(app, m_engine, m_engine);
    // The new document object takes over the script id of this one, so both act for the same
    // script.
    documento->SetScriptId(GetScriptId());
    // Clearing ExcludeSuperClassContents makes the members inherited from Document visible too.
    // With the usual options the script would see just those declared in DocContaBase.
    return m_engine->newQObject(
        documento,
        QScriptEngine::QtOwnership,
        Korvel::OpzioniOggetti()
            & ~QScriptEngine::QObjectWrapOptions(QScriptEngine::ExcludeSuperClassContents));
}

// The three account balances differ in the kind they ask for. The optional function in extraParam
// decides row by row what is counted.
QVariantMap DocContaBase::currentBalance(const QString &account,
                                         const QScriptValue &startDate,
                                         const QScriptValue &endDate,
                                         const QScriptValue &extraParam)
{
    return m_conta.Saldo(Richiesta(ScriptContaBaseCore::KindCurrent, account, startDate, endDate),
                         Filtro(extraParam));
}

QVariantMap DocContaBase::budgetBalance(const QString &account,
                                        const QScriptValue &startDate,
                                        const QScriptValue &endDate,
                                        const QScriptValue &extraParam)
{
    return m_conta.Saldo(Richiesta(ScriptContaBaseCore::KindBudget, account, startDate, endDate),
                         Filtro(extraParam));
}

// Scripts give the projection start before the period, but Richiesta takes it last. All three
// dates have the same type, so the compiler would not notice if they were swapped.
QVariantMap DocContaBase::projectionBalance(const QString &account,
                                            const QScriptValue &projectionStartDate,
                                            const QScriptValue &startDate,
                                            const QScriptValue &endDate,
                                            const QScriptValue &extraParam)
{
    return m_conta.Saldo(
        Richiesta(
            ScriptContaBaseCore::KindProjection, account, startDate, endDate, projectionStartDate),
        Filtro(extraParam));
}

// The first argument of Scheda is false for accounts and true for VAT codes. The account becomes
// part of the table name: "1000" gives "CurrentCard_1000".
QScriptValue DocContaBase::currentCard(const QString &account,
                                       const QScriptValue &startDate,
                                       const QScriptValue &endDate,
                                       const QScriptValue &extraParam)
{
    return Scheda(false,
                  Richiesta(ScriptContaBaseCore::KindCurrent, account, startDate, endDate),
                  extraParam,
                  QStringLiteral("CurrentCard_") + account);
}

// Takes the same path as currentCard, with the budget kind and its own name prefix, so a script
// can tell the tables apart by name.
QScriptValue DocContaBase::budgetCard(const QString &account,
                                      const QScriptValue &startDate,
                                      const QScriptValue &endDate,
                                      const QScriptValue &extraParam)
{
    return Scheda(false,
                  Richiesta(ScriptContaBaseCore::KindBudget, account, startDate, endDate),
                  extraParam,
                  QStringLiteral("BudgetCard_") + account);
}

// The projection start moves to the end of the request, as in projectionBalance.
QScriptValue DocContaBase::projectionCard(const QString &account,
                                          const QScriptValue &projectionStartDate,
                                          const QScriptValue &startDate,
                                          const QScriptValue &endDate,
                                          const QScriptValue &extraParam)
{
    return Scheda(
        false,
        Richiesta(
            ScriptContaBaseCore::KindProjection, account, startDate, endDate, projectionStartDate),
        extraParam,
        QStringLiteral("ProjectionCard_") + account);
}

// The rate may be a script number or a text, as ConvertiNumero accepts both. Any other value
// reaches Interesse as an empty text, with no error raised here.
QString DocContaBase::currentInterest(const QString &account,
                                      const QScriptValue &interestRate,
                                      const QScriptValue &startDate,
                                      const QScriptValue &endDate,
                                      const QScriptValue &extraParam)
{
    return m_conta.Interesse(
        Richiesta(ScriptContaBaseCore::KindCurrent, account, startDate, endDate),
        ConvertiNumero(interestRate),
        Filtro(extraParam));
}

// Differs from currentInterest in the kind alone; rate, dates and filter are treated in the same
// way.
QString DocContaBase::budgetInterest(const QString &account,
                                     const QScriptValue &interestRate,
                                     const QScriptValue &startDate,
                                     const QScriptValue &endDate,
                                     const QScriptValue &extraParam)
{
    return m_conta.Interesse(
        Richiesta(ScriptContaBaseCore::KindBudget, account, startDate, endDate),
        ConvertiNumero(interestRate),
        Filtro(extraParam));
}

// The exchange rate is already a text and is passed on as it is, unlike the interest rate above,
// which goes through ConvertiNumero.
QString DocContaBase::budgetExchangeDifference(const QString &account,
                                               const QScriptValue &date,
                                               const QString &exchangeRate)
{
    return m_conta.DifferenzaCambio(account, ConvertiData(date), exchangeRate);
}

// The date arrives as a text and is read directly as an ISO date, without ConvertiData. A rate
// that is not found gives an invalid value, so it cannot be mistaken for an empty rate; a rate
// that is found is returned as text and not as a script number.
QScriptValue DocContaBase::exchangeRate(const QString &currency, const QString &dDate)
{
    QString valore;
    if (!m_conta.Cambio(currency, CDate::FromIsoDate(dDate), valore))
        return QScriptValue();
    return QScriptValue(valore);
}

// The period is not examined here; its text goes to m_conta as the script wrote it. The same holds
// for endPeriod.
QString DocContaBase::startPeriod(const QString &period)
{
    return m_conta.InizioPeriodo(period);
}

QString DocContaBase::endPeriod(const QString &period)
{
    return m_conta.FinePeriodo(period);
}

// Opens the document of an earlier year, makes its script object and then gives the folder back.
// The order matters, because the object is built from the folder.
QScriptValue DocContaBase::previousYear(int years)
{
    // A read-only root (a web filter) opens no other document.
    if (RifiutaScrittura(m_engine, "previousYear"))
        return QScriptValue();
    // Null means that there is no such document to offer, and then there is nothing to give back
    // either.
    KorCartella *precedente = m_conta.AnnoPrecedente(years);
    if (!precedente)
        return QScriptValue();
    // Done while the folder is still held here, since OggettoDocumento reads its application.
    const QScriptValue oggetto = OggettoDocumento(precedente);
    // The folder goes back through the manager when there is one, otherwise directly. Exactly one
    // branch runs, so the hold is given up once, and this happens even when no script object could
    // be made.
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(precedente, false);
    else
        precedente->Release();
    return oggetto;
}

// An empty column is what the overload without a column passes; choosing the text for it is left
// to m_conta.
QString DocContaBase::accountDescription(const QString &account, const QString &column)
{
    return m_conta.DescrizioneConto(account, column);
}

// Both dates go through ConvertiData, so scripts may mix Date objects and ISO texts in one call.
QScriptValue DocContaBase::accountsReport(const QScriptValue &startDateValue,
                                          const QScriptValue &endDateValue)
{
    return TabellaDocumento(
        m_conta.ReportConti(ConvertiData(startDateValue), ConvertiData(endDateValue)));
}

// The journal and its rows are filled in by m_conta and used when it returns true. The rows are
// copied under a new table named "Journal", which belongs to the script.
QScriptValue DocContaBase::journal(int originType, int accountType)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    if (!m_conta.Journal(originType, accountType, journal, righe))
        return QScriptValue();
    return TabellaPropria(QStringLiteral("Journal"), journal, righe);
}

// The table has the same name as the one from journal(), so a script that uses both cannot tell
// them apart by name.
QScriptValue DocContaBase::journalCustomersSuppliers(int originType, int accountType)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    if (!m_conta.JournalClientiFornitori(originType, accountType, journal, righe))
        return QScriptValue();
    return TabellaPropria(QStringLiteral("Journal"), journal, righe);
}

// The flag passed to TabellaFatture means suppliers: false here, true in invoicesSuppliers.
QScriptValue DocContaBase::invoicesCustomers()
{
    return TabellaFatture(false);
}

QScriptValue DocContaBase::invoicesSuppliers()
{
    return TabellaFatture(true);
}

// Invoices come from JournalInvoices, which offers its columns through a table and not through
// GetColonne(), so TabellaPropria cannot be used and the script table is put together here.
QScriptValue DocContaBase::TabellaFatture(bool fornitori)
{
    KorCartella *cartella = m_conta.GetCartella();
    // Checked before any work is done: the journal needs the folder and the result needs the
    // engine.
    if (!m_engine || !cartella)
        return QScriptValue();
    RigaList righe;
    KDTabDati *tabella = nullptr;
    {
        // The journal exists for this block alone. The rows and the table are declared outside
        // because they are used after it is gone, so neither may depend on the journal object.
        JournalInvoices journal(cartella);
        righe = fornitori ? journal.InvoicesSuppliers(QString(), QString())
                          : journal.InvoicesCustomers(QString(), QString());
        tabella = journal.CreateTable();
    }
    if (!tabella)
        return QScriptValue();
    const QString nome = fornitori ? QStringLiteral("journalSuppliers") : QStringLiteral("JournalCustomers");
    // Just the columns are taken from tabella, by way of its view; the rows are the ones collected
    // above. The script receives the new Table and not tabella.
    auto *oggetto = new Table(cartella, nome, tabella->GetListaViste().GetVista(), righe, m_engine);
    NomeComeDato(oggetto->GetTabDati(), nome);
    return m_engine->newQObject(oggetto, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

// All three arguments are texts and go to m_conta unconverted, so a number format that needs
// converting is not handled here.
QVariantMap DocContaBase::vatAmountsCalc(const QString &vatCode,
                                         const QString &amountTransaction,
                                         const QString &VatPercentNonDeductible)
{
    return m_conta.ImportiIva(vatCode, amountTransaction, VatPercentNonDeductible);
}

// The VAT code travels in the same field as an account would. Calling SaldoIva and not Saldo is
// what makes it count as a VAT code.
QVariantMap DocContaBase::vatCurrentBalance(const QString &vatCode,
                                            const QScriptValue &startDate,
                                            const QScriptValue &endDate,
                                            const QScriptValue &extraParam)
{
    return m_conta.SaldoIva(
        Richiesta(ScriptContaBaseCore::KindCurrent, vatCode, startDate, endDate),
        Filtro(extraParam));
}

// Follows vatCurrentBalance with the budget kind.
QVariantMap DocContaBase::vatBudgetBalance(const QString &vatCode,
                                           const QScriptValue &startDate,
                                           const QScriptValue &endDate,
                                           const QScriptValue &extraParam)
{
    return m_conta.SaldoIva(Richiesta(ScriptContaBaseCore::KindBudget, vatCode, startDate, endDate),
                            Filtro(extraParam));
}

// As with accounts, the projection start comes second for the script and last in the request.
QVariantMap DocContaBase::vatProjectionBalance(const QString &vatCode,
                                               const QScriptValue &projectionStartDate,
                                               const QScriptValue &startDate,
                                               const QScriptValue &endDate,
                                               const QScriptValue &extraParam)
{
    return m_conta.SaldoIva(
        Richiesta(
            ScriptContaBaseCore::KindProjection, vatCode, startDate, endDate, projectionStartDate),
        Filtro(extraParam));
}

// The flag true makes Scheda treat the selection as a VAT code. A code such as "V*" gives the
// table name "VatCurrentCard_V*", which NomeComeDato keeps although it is no valid identifier.
QScriptValue DocContaBase::vatCurrentCard(const QString &vatCode,
                                          const QScriptValue &startDate,
                                          const QScriptValue &endDate,
                                          const QScriptValue &extraParam)
{
    return Scheda(true,
                  Richiesta(ScriptContaBaseCore::KindCurrent, vatCode, startDate, endDate),
                  extraParam,
                  QStringLiteral("VatCurrentCard_") + vatCode);
}

// The prefix sets this table apart from the current and projection cards of the same VAT code.
QScriptValue DocContaBase::vatBudgetCard(const QString &vatCode,
                                         const QScriptValue &startDate,
                                         const QScriptValue &endDate,
                                         const QScriptValue &extraParam)
{
    return Scheda(true,
                  Richiesta(ScriptContaBaseCore::KindBudget, vatCode, startDate, endDate),
                  extraParam,
                  QStringLiteral("VatBudgetCard_") + vatCode);
}

// Combines the reordered projection start with the VAT flag; with accounts the same request is
// passed with false.
QScriptValue DocContaBase::vatProjectionCard(const QString &vatCode,
                                             const QScriptValue &projectionStartDate,
                                             const QScriptValue &startDate,
                                             const QScriptValue &endDate,
                                             const QScriptValue &extraParam)
{
    return Scheda(
        true,
        Richiesta(
            ScriptContaBaseCore::KindProjection, vatCode, startDate, endDate, projectionStartDate),
        extraParam,
        QStringLiteral("VatProjectionCard_") + vatCode);
}

// Passes both texts on unchanged; vatDescription without a column sends an empty one.
QString DocContaBase::vatDescription(const QString &vatCode, const QString &column)
{
    return m_conta.DescrizioneIva(vatCode, column);
}

// Like accountsReport, wraps the table m_conta returns, and gives an invalid value when there is
// none.
QScriptValue DocContaBase::vatReport(const QScriptValue &startDateValue,
                                     const QScriptValue &endDateValue)
{
    return TabellaDocumento(
        m_conta.ReportIva(ConvertiData(startDateValue), ConvertiData(endDateValue)));
}

// From here on come the shorter forms that scripts can call. An invalid QScriptValue is neither a
// date, a string nor a function, so in the full form it becomes an empty date or an empty filter.
// The forms are told apart by the number of arguments: if this call dropped its last one, it would
// call itself without end.
QVariantMap DocContaBase::currentBalance(const QString &account,
                                         const QScriptValue &startDate,
                                         const QScriptValue &endDate)
{
    return currentBalance(account, startDate, endDate, QScriptValue());
}

QVariantMap DocContaBase::currentBalance(const QString &account, const QScriptValue &startDate)
{
    return currentBalance(account, startDate, QScriptValue(), QScriptValue());
}

// Without dates the request has an empty start and an empty end.
QVariantMap DocContaBase::currentBalance(const QString &account)
{
    return currentBalance(account, QScriptValue(), QScriptValue(), QScriptValue());
}

// Goes directly to the four-argument form, as the two shorter versions below do, so no call passes
// through more than one overload.
QVariantMap DocContaBase::budgetBalance(const QString &account,
                                        const QScriptValue &startDate,
                                        const QScriptValue &endDate)
{
    return budgetBalance(account, startDate, endDate, QScriptValue());
}

QVariantMap DocContaBase::budgetBalance(const QString &account, const QScriptValue &startDate)
{
    return budgetBalance(account, startDate, QScriptValue(), QScriptValue());
}

QVariantMap DocContaBase::budgetBalance(const QString &account)
{
    return budgetBalance(account, QScriptValue(), QScriptValue(), QScriptValue());
}

QVariantMap DocContaBase::projectionBalance(const QString &account,
                                            const QScriptValue &projectionStartDate,
                                            const QScriptValue &startDate,
                                            const QScriptValue &endDate)
{
    return projectionBalance(account, projectionStartDate, startDate, endDate, QScriptValue());
}

// The third argument is the start of the period, not its end. Scripts that want to give an end
// must use a longer form.
QVariantMap DocContaBase::projectionBalance(const QString &account,
                                            const QScriptValue &projectionStartDate,
                                            const QScriptValue &startDate)
{
    return projectionBalance(
        account, projectionStartDate, startDate, QScriptValue(), QScriptValue());
}

// The second argument is the projection start here, while in currentBalance and budgetBalance it
// is the start of the period.
QVariantMap DocContaBase::projectionBalance(const QString &account,
                                            const QScriptValue &projectionStartDate)
{
    return projectionBalance(
        account, projectionStartDate, QScriptValue(), QScriptValue(), QScriptValue());
}

// Still asks for the projection kind, though with an empty projection start, so it is not the same
// request as currentBalance(account).
QVariantMap DocContaBase::projectionBalance(const QString &account)
{
    return projectionBalance(
        account, QScriptValue(), QScriptValue(), QScriptValue(), QScriptValue());
}

// Without a filter function the full form hands Scheda an empty CreaFiltro, and no temporary table
// is built for a callback.
QScriptValue DocContaBase::currentCard(const QString &account,
                                       const QScriptValue &startDate,
                                       const QScriptValue &endDate)
{
    return currentCard(account, startDate, endDate, QScriptValue());
}

QScriptValue DocContaBase::currentCard(const QString &account, const QScriptValue &startDate)
{
    return currentCard(account, startDate, QScriptValue(), QScriptValue());
}

// The table name depends on the account alone, so this card has the same name as one limited to a
// period.
QScriptValue DocContaBase::currentCard(const QString &account)
{
    return currentCard(account, QScriptValue(), QScriptValue(), QScriptValue());
}

// The missing filter is the one thing added; dates are converted in the full form and not here.
QScriptValue DocContaBase::budgetCard(const QString &account,
                                      const QScriptValue &startDate,
                                      const QScriptValue &endDate)
{
    return budgetCard(account, startDate, endDate, QScriptValue());
}

QScriptValue DocContaBase::budgetCard(const QString &account, const QScriptValue &startDate)
{
    return budgetCard(account, startDate, QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::budgetCard(const QString &account)
{
    return budgetCard(account, QScriptValue(), QScriptValue(), QScriptValue());
}

// Keeps the argument order of the full form, with the projection start ahead of the period.
QScriptValue DocContaBase::projectionCard(const QString &account,
                                          const QScriptValue &projectionStartDate,
                                          const QScriptValue &startDate,
                                          const QScriptValue &endDate)
{
    return projectionCard(account, projectionStartDate, startDate, endDate, QScriptValue());
}

QScriptValue DocContaBase::projectionCard(const QString &account,
                                          const QScriptValue &projectionStartDate,
                                          const QScriptValue &startDate)
{
    return projectionCard(account, projectionStartDate, startDate, QScriptValue(), QScriptValue());
}

// As in projectionBalance, a single date is taken as the projection start.
QScriptValue DocContaBase::projectionCard(const QString &account,
                                          const QScriptValue &projectionStartDate)
{
    return projectionCard(
        account, projectionStartDate, QScriptValue(), QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::projectionCard(const QString &account)
{
    return projectionCard(account, QScriptValue(), QScriptValue(), QScriptValue(), QScriptValue());
}

// The rate stays second in every form, ahead of the dates, so a date given in its place would be
// read as a rate.
QString DocContaBase::currentInterest(const QString &account,
                                      const QScriptValue &interestRate,
                                      const QScriptValue &startDate,
                                      const QScriptValue &endDate)
{
    return currentInterest(account, interestRate, startDate, endDate, QScriptValue());
}

QString DocContaBase::currentInterest(const QString &account,
                                      const QScriptValue &interestRate,
                                      const QScriptValue &startDate)
{
    return currentInterest(account, interestRate, startDate, QScriptValue(), QScriptValue());
}

// The shortest form still takes a rate, since the calculation has no default for it here.
QString DocContaBase::currentInterest(const QString &account, const QScriptValue &interestRate)
{
    return currentInterest(account, interestRate, QScriptValue(), QScriptValue(), QScriptValue());
}

// The budget forms mirror those of currentInterest, so a script can switch between the two by
// changing the name.
QString DocContaBase::budgetInterest(const QString &account,
                                     const QScriptValue &interestRate,
                                     const QScriptValue &startDate,
                                     const QScriptValue &endDate)
{
    return budgetInterest(account, interestRate, startDate, endDate, QScriptValue());
}

QString DocContaBase::budgetInterest(const QString &account,
                                     const QScriptValue &interestRate,
                                     const QScriptValue &startDate)
{
    return budgetInterest(account, interestRate, startDate, QScriptValue(), QScriptValue());
}

QString DocContaBase::budgetInterest(const QString &account, const QScriptValue &interestRate)
{
    return budgetInterest(account, interestRate, QScriptValue(), QScriptValue(), QScriptValue());
}

// The empty text stands for a rate that was not given; m_conta receives it unchanged.
QString DocContaBase::budgetExchangeDifference(const QString &account, const QScriptValue &date)
{
    return budgetExchangeDifference(account, date, QString());
}

// Both the date and the rate reach m_conta as empty texts.
QString DocContaBase::budgetExchangeDifference(const QString &account)
{
    return budgetExchangeDifference(account, QScriptValue(), QString());
}

// The empty date still passes through CDate::FromIsoDate in the full form before the rate is
// looked up.
QScriptValue DocContaBase::exchangeRate(const QString &currency)
{
    return exchangeRate(currency, QString());
}

// An empty period is passed on, and its meaning is left to m_conta; endPeriod() does the same.
QString DocContaBase::startPeriod()
{
    return startPeriod(QString());
}

QString DocContaBase::endPeriod()
{
    return endPeriod(QString());
}

// Goes back one year. The refusal for a read-only root is in the full form, so it covers this call
// too.
QScriptValue DocContaBase::previousYear()
{
    return previousYear(1);
}

QString DocContaBase::accountDescription(const QString &account)
{
    return accountDescription(account, QString());
}

// The single date is the start of the report; the end stays empty.
QScriptValue DocContaBase::accountsReport(const QScriptValue &startDateValue)
{
    return accountsReport(startDateValue, QScriptValue());
}

QScriptValue DocContaBase::accountsReport()
{
    return accountsReport(QScriptValue(), QScriptValue());
}

// The account type left out is passed as 0.
QScriptValue DocContaBase::journal(int originType)
{
    return journal(originType, 0);
}

// Both types are passed as 0, the same value journal(originType) uses for the one it lacks.
QScriptValue DocContaBase::journal()
{
    return journal(0, 0);
}

QScriptValue DocContaBase::journalCustomersSuppliers(int originType)
{
    return journalCustomersSuppliers(originType, 0);
}

// Uses 0 for both types, in line with journal().
QScriptValue DocContaBase::journalCustomersSuppliers()
{
    return journalCustomersSuppliers(0, 0);
}

// The non-deductible percentage left out is passed as an empty text and not as "0", so m_conta can
// see that it was not given.
QVariantMap DocContaBase::vatAmountsCalc(const QString &vatCode, const QString &amountTransaction)
{
    return vatAmountsCalc(vatCode, amountTransaction, QString());
}

// The VAT forms follow the account forms one by one, with the VAT code in the place of the
// account.
QVariantMap DocContaBase::vatCurrentBalance(const QString &vatCode,
                                            const QScriptValue &startDate,
                                            const QScriptValue &endDate)
{
    return vatCurrentBalance(vatCode, startDate, endDate, QScriptValue());
}

QVariantMap DocContaBase::vatCurrentBalance(const QString &vatCode, const QScriptValue &startDate)
{
    return vatCurrentBalance(vatCode, startDate, QScriptValue(), QScriptValue());
}

QVariantMap DocContaBase::vatCurrentBalance(const QString &vatCode)
{
    return vatCurrentBalance(vatCode, QScriptValue(), QScriptValue(), QScriptValue());
}

// Adds an invalid filter; the rest is passed on in the same order.
QVariantMap DocContaBase::vatBudgetBalance(const QString &vatCode,
                                           const QScriptValue &startDate,
                                           const QScriptValue &endDate)
{
    return vatBudgetBalance(vatCode, startDate, endDate, QScriptValue());
}

QVariantMap DocContaBase::vatBudgetBalance(const QString &vatCode, const QScriptValue &startDate)
{
    return vatBudgetBalance(vatCode, startDate, QScriptValue(), QScriptValue());
}

QVariantMap DocContaBase::vatBudgetBalance(const QString &vatCode)
{
    return vatBudgetBalance(vatCode, QScriptValue(), QScriptValue(), QScriptValue());
}

// Four arguments make the last one the end of the period, and the filter is the part left out.
QVariantMap DocContaBase::vatProjectionBalance(const QString &vatCode,
                                               const QScriptValue &projectionStartDate,
                                               const QScriptValue &startDate,
                                               const QScriptValue &endDate)
{
    return vatProjectionBalance(vatCode, projectionStartDate, startDate, endDate, QScriptValue());
}

QVariantMap DocContaBase::vatProjectionBalance(const QString &vatCode,
                                               const QScriptValue &projectionStartDate,
                                               const QScriptValue &startDate)
{
    return vatProjectionBalance(
        vatCode, projectionStartDate, startDate, QScriptValue(), QScriptValue());
}

// The one date is the projection start, not the start of the period.
QVariantMap DocContaBase::vatProjectionBalance(const QString &vatCode,
                                               const QScriptValue &projectionStartDate)
{
    return vatProjectionBalance(
        vatCode, projectionStartDate, QScriptValue(), QScriptValue(), QScriptValue());
}

QVariantMap DocContaBase::vatProjectionBalance(const QString &vatCode)
{
    return vatProjectionBalance(
        vatCode, QScriptValue(), QScriptValue(), QScriptValue(), QScriptValue());
}

// The resulting table belongs to the script, as with the full form that creates it.
QScriptValue DocContaBase::vatCurrentCard(const QString &vatCode,
                                          const QScriptValue &startDate,
                                          const QScriptValue &endDate)
{
    return vatCurrentCard(vatCode, startDate, endDate, QScriptValue());
}

QScriptValue DocContaBase::vatCurrentCard(const QString &vatCode, const QScriptValue &startDate)
{
    return vatCurrentCard(vatCode, startDate, QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::vatCurrentCard(const QString &vatCode)
{
    return vatCurrentCard(vatCode, QScriptValue(), QScriptValue(), QScriptValue());
}

// Leaves out the filter alone, so rows are not offered to a script function.
QScriptValue DocContaBase::vatBudgetCard(const QString &vatCode,
                                         const QScriptValue &startDate,
                                         const QScriptValue &endDate)
{
    return vatBudgetCard(vatCode, startDate, endDate, QScriptValue());
}

QScriptValue DocContaBase::vatBudgetCard(const QString &vatCode, const QScriptValue &startDate)
{
    return vatBudgetCard(vatCode, startDate, QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::vatBudgetCard(const QString &vatCode)
{
    return vatBudgetCard(vatCode, QScriptValue(), QScriptValue(), QScriptValue());
}

// The projection start must stay ahead of the two period dates, since nothing checks their order.
QScriptValue DocContaBase::vatProjectionCard(const QString &vatCode,
                                             const QScriptValue &projectionStartDate,
                                             const QScriptValue &startDate,
                                             const QScriptValue &endDate)
{
    return vatProjectionCard(vatCode, projectionStartDate, startDate, endDate, QScriptValue());
}

QScriptValue DocContaBase::vatProjectionCard(const QString &vatCode,
                                             const QScriptValue &projectionStartDate,
                                             const QScriptValue &startDate)
{
    return vatProjectionCard(
        vatCode, projectionStartDate, startDate, QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::vatProjectionCard(const QString &vatCode,
                                             const QScriptValue &projectionStartDate)
{
    return vatProjectionCard(
        vatCode, projectionStartDate, QScriptValue(), QScriptValue(), QScriptValue());
}

// All dates are empty, but the kind and the table name are still those of the projection card.
QScriptValue DocContaBase::vatProjectionCard(const QString &vatCode)
{
    return vatProjectionCard(
        vatCode, QScriptValue(), QScriptValue(), QScriptValue(), QScriptValue());
}

// The empty column is handed to m_conta, as in accountDescription(account).
QString DocContaBase::vatDescription(const QString &vatCode)
{
    return vatDescription(vatCode, QString());
}

QScriptValue DocContaBase::vatReport(const QScriptValue &startDateValue)
{
    return vatReport(startDateValue, QScriptValue());
}

// Asks for the report with both dates empty, like accountsReport().
QScriptValue DocContaBase::vatReport()
{
    return vatReport(QScriptValue(), QScriptValue());
}

} // namespace ScriptObjects
