/*
 * Offers an accounting document to JavaScript: balances, cards, interest, VAT figures, journals,
 * reports and the previous year. The methods turn script values into the texts and the Richiesta
 * that m_conta expects, let it do the calculation, and wrap the outcome as a map, a text or a
 * table object. A script callback given as extraParam travels along as a row filter made by
 * Filtro. NuovoJsDocumento picks the document class for a KorCartella. The short overloads at the
 * end fill in left-out arguments and call the full forms.
 */
#include "korapp/filtri/jsdoccontbaseobject.h"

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
#include "korapp/filtri/jsdocinvoicesobject.h"
#include "korapp/filtri/jstableobject.h"
#include "korapp/invoices/invoices.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QDateTime>
#include <QJSEngine>

#include <memory>

namespace JsScripts {

namespace {

// The table's name as given, also where it is no valid identifier
// ("VatCurrentCard_V*"): the table object's own table would make it one.
void NomeComeDato(KDTabDati *tabella, const QString &nome)
{
    // A null table is passed over, so callers can hand in GetTabDati() directly. The name goes in
    // for the first two texts and the other two stay empty.
    if (tabella)
        tabella->SetTesti(ColumnTexts(nome, nome, QString(), QString()));
}

} // namespace

// Chooses the wrapper by the type of the application in the KorCartella: ContBase gets the
// accounting object, Invoices the invoice object, and everything else, a null application
// included, the plain document object. Null is returned without a KorCartella or an engine, so the
// result needs a test before it is wrapped for a script.
JsDocumentObject *
NuovoJsDocumento(KorCartella *cartella, const QString &scriptId, QJSEngine *engine, QObject *parent)
{
    if (!cartella || !engine)
        return nullptr;
    if (auto *app = qobject_cast<ContBase *>(cartella->GetApplicazione()))
        return new JsDocContBaseObject(app, scriptId, engine, parent);
    if (qobject_cast<Invoices *>(cartella->GetApplicazione()))
        return new JsDocInvoicesObject(cartella, scriptId, engine, parent);
    return new JsDocumentObject(cartella, scriptId, engine, parent);
}

// The base class works on the KorCartella and m_conta on the application, so both are fed from the
// one pointer. A null application gives the base a null KorCartella instead of being dereferenced.
JsDocContBaseObject::JsDocContBaseObject(ContBase *applicazione,
                                         const QString &scriptId,
                                         QJSEngine *engine,
                                         QObject *parent)
    : JsDocumentObject(
        applicazione ? applicazione->GetCartella() : nullptr, scriptId, engine, parent)
    , m_conta(applicazione)
{}

JsDocContBaseObject::~JsDocContBaseObject() = default;

// The journal is kept in m_conta and not in this object, so the calculations there and getJournal
// work from the same one.
void JsDocContBaseObject::setJournal(const QSharedPointer<JournalTransactions> &journal)
{
    m_conta.SetJournal(journal);
}

QSharedPointer<JournalTransactions> JsDocContBaseObject::getJournal() const
{
    return m_conta.GetJournal();
}

// A Date gives its calendar day and loses the time; a string is read as an ISO date. Every other
// type gives an empty text: the number 20240131 is not taken as a date, and neither is undefined,
// which is what the short overloads pass for a date left out.
QString JsDocContBaseObject::ConvertiData(const QJSValue &valore)
{
    if (valore.isDate())
        return CDate::FromQDate(valore.toDateTime().date());
    if (valore.isString())
        return CDate::FromIsoDate(valore.toString());
    return QString();
}

QString JsDocContBaseObject::ConvertiNumero(const QJSValue &valore)
{
    if (valore.isNumber())
        return CDecimal(valore.toNumber()).GetAsQString();
    if (valore.isString())
        return CStringNumero::ConvLocalToSNum(valore.toString());
    return QString();
}

// Packs one query for the core. The account or VAT code goes unchanged into selezione, and the
// three dates pass through ConvertiData, so a missing or unsupported value arrives as an empty
// text. Callers for current and budget figures leave out the projection start.
ScriptContaBaseCore::Richiesta
JsDocContBaseObject::Richiesta(int kind,
                               const QString &selezione,
                               const QJSValue &startDate,
                               const QJSValue &endDate,
                               const QJSValue &projectionStartDate) const
{
    ScriptContaBaseCore::Richiesta richiesta;
    richiesta.kind = kind;
    richiesta.selezione = selezione;
    richiesta.inizio = ConvertiData(startDate);
    richiesta.fine = ConvertiData(endDate);
    richiesta.inizioProiezione = ConvertiData(projectionStartDate);
    return richiesta;
}

// Works in two stages: the returned function takes the journal that the core is calculating on and
// gives back a second function, which decides row by row. If extraParam is not a function, or
// there is no engine, an empty CreaFiltro is returned and no script code runs for the rows.
ScriptContaBaseCore::CreaFiltro JsDocContBaseObject::Filtro(const QJSValue &extraParam)
{
    if (!extraParam.isCallable() || !m_engine)
        return {};
    // Locals are captured in place of this, so the filter doesn't touch the document object when
    // it runs. The engine and the KorCartella are bare pointers and must outlive the filter.
    QJSEngine *engine = m_engine;
    KorCartella *cartella = m_conta.GetCartella();
    return [engine, cartella, extraParam](const QSharedPointer<JournalTransactions> &journal)
               -> ScriptContaBaseCore::FiltroRighe {
        // The copy lives for one call: gone with the last copy of the filter.
        std::shared_ptr<JsTableObject> tabella(new JsTableObject(cartella,
                                                                 QStringLiteral("jornalcalc"),
                                                                 journal->GetColonne(),
                                                                 journal->GetRighe(),
                                                                 engine),
                                               [](JsTableObject *t) { t->deleteLater(); });
        // The name is set after construction, because the table object would otherwise keep the
        // one it made itself.
        NomeComeDato(tabella->GetTabDati(), QStringLiteral("jornalcalc"));
        // Wrapped once per journal and not once per row, so the callback gets the same table
        // object as its third argument on each call.
        const QJSValue oggetto = engine->newQObject(tabella.get());
        // Capturing tabella by value keeps the table alive while any copy of this row function
        // exists; oggetto alone is just the script's view of it. The index n counts in the
        // journal's own row list, which is the list the table was built on.
        return [tabella, oggetto, extraParam](int n) {
            // Captured values are const in a lambda that is not mutable, so the call is made on a
            // local copy.
            QJSValue funzione = extraParam;
            const QJSValue esito = funzione.call({tabella->row(n), QJSValue(n), oggetto});
            // The row is kept for a real boolean true and nothing else. A callback returning 1,
            // "true" or nothing at all rejects the row, and so does one that throws, because
            // call() then returns an error value, which is not a boolean.
            return esito.isBool() && esito.toBool();
        };
    };
}

// Common path of the six card methods: iva tells the core whether the selection is a VAT code or
// an account, and nome becomes the name of the resulting table. The core fills journal and righe.
// If it reports failure the script gets undefined, not an empty table.
QJSValue JsDocContBaseObject::Scheda(bool iva,
                                     const ScriptContaBaseCore::Richiesta &richiesta,
                                     const QJSValue &extraParam,
                                     const QString &nome)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    if (!m_conta.Scheda(iva, richiesta, Filtro(extraParam), journal, righe))
        return QJSValue();
    return TabellaPropria(nome, journal, righe);
}

// Builds a new table from the columns of the journal and the rows passed in, which may be a
// selection of the journal's rows. Without an engine or a journal the result is undefined, so
// callers needn't test the journal themselves.
QJSValue JsDocContBaseObject::TabellaPropria(const QString &nome,
                                             const QSharedPointer<JournalTransactions> &journal,
                                             const RigaList &righe)
{
    if (!m_engine || !journal)
        return QJSValue();
    auto *tabella =
        new JsTableObject(m_conta.GetCartella(), nome, journal->GetColonne(), righe, m_engine);
    // Card names contain the script's selection as typed, so the given name has to be put back
    // after the constructor.
    NomeComeDato(tabella->GetTabDati(), nome);
    return m_engine->newQObject(tabella);
}

// Wraps a table that already exists, keeping its own name, columns and rows, where TabellaPropria
// assembles a new one. The reports come through here; a null table from the core reaches the
// script as undefined.
QJSValue JsDocContBaseObject::TabellaDocumento(KDTabDati *tabella)
{
    if (!m_engine || !tabella)
        return QJSValue();
    return m_engine->newQObject(new JsTableObject(tabella, m_engine));
}

// The KorCartella must not be null, since it is dereferenced at once; previousYear tests it
// beforehand. An application that is not a ContBase gives undefined.
QJSValue JsDocContBaseObject::OggettoDocumento(KorCartella *cartella)
{
    auto *app = qobject_cast<ContBase *>(cartella->GetApplicazione());
    if (!app || !m_engine)
        return QJSValue();
    // The parent is the engine and not this object, so the new document stays valid after this one
    // is destroyed. It carries the same script id.
    return m_engine->newQObject(new JsDocContBaseObject(app, GetScriptId(), m_engine, m_engine));
}

// Full form behind the shorter currentBalance overloads. The account text is the selection, and
// the map comes back from the core as it is.
QVariantMap JsDocContBaseObject::currentBalance(const QString &account,
                                                const QJSValue &startDate,
                                                const QJSValue &endDate,
                                                const QJSValue &extraParam)
{
    return m_conta.Saldo(Richiesta(ScriptContaBaseCore::KindCurrent, account, startDate, endDate),
                         Filtro(extraParam));
}

// Differs from currentBalance in the kind alone, so the two should be changed together.
QVariantMap JsDocContBaseObject::budgetBalance(const QString &account,
                                               const QJSValue &startDate,
                                               const QJSValue &endDate,
                                               const QJSValue &extraParam)
{
    return m_conta.Saldo(Richiesta(ScriptContaBaseCore::KindBudget, account, startDate, endDate),
                         Filtro(extraParam));
}

// Scripts give the projection start before the period, while Richiesta takes it last. The
// arguments therefore change places here, and keeping the script's order in the call would compile
// and mix up the three dates, as they share one type.
QVariantMap JsDocContBaseObject::projectionBalance(const QString &account,
                                                   const QJSValue &projectionStartDate,
                                                   const QJSValue &startDate,
                                                   const QJSValue &endDate,
                                                   const QJSValue &extraParam)
{
    return m_conta.Saldo(
        Richiesta(
            ScriptContaBaseCore::KindProjection, account, startDate, endDate, projectionStartDate),
        Filtro(extraParam));
}

// The table is named after the selection: account "1000" gives "CurrentCard_1000".
QJSValue JsDocContBaseObject::currentCard(const QString &account,
                                          const QJSValue &startDate,
                                          const QJSValue &endDate,
                                          const QJSValue &extraParam)
{
    return Scheda(false,
                  Richiesta(ScriptContaBaseCore::KindCurrent, account, startDate, endDate),
                  extraParam,
                  QStringLiteral("CurrentCard_") + account);
}

// Same path as currentCard with the budget kind; account "1000" gives "BudgetCard_1000".
QJSValue JsDocContBaseObject::budgetCard(const QString &account,
                                         const QJSValue &startDate,
                                         const QJSValue &endDate,
                                         const QJSValue &extraParam)
{
    return Scheda(false,
                  Richiesta(ScriptContaBaseCore::KindBudget, account, startDate, endDate),
                  extraParam,
                  QStringLiteral("BudgetCard_") + account);
}

// As in projectionBalance, the projection start moves from second place to last when the Richiesta
// is built.
QJSValue JsDocContBaseObject::projectionCard(const QString &account,
                                             const QJSValue &projectionStartDate,
                                             const QJSValue &startDate,
                                             const QJSValue &endDate,
                                             const QJSValue &extraParam)
{
    return Scheda(
        false,
        Richiesta(
            ScriptContaBaseCore::KindProjection, account, startDate, endDate, projectionStartDate),
        extraParam,
        QStringLiteral("ProjectionCard_") + account);
}

// The rate may be a script number or a text in local format, and ConvertiNumero brings both to the
// core's number text. A value of another type arrives there as an empty text. The result is
// returned as text, not as a script number.
QString JsDocContBaseObject::currentInterest(const QString &account,
                                             const QJSValue &interestRate,
                                             const QJSValue &startDate,
                                             const QJSValue &endDate,
                                             const QJSValue &extraParam)
{
    return m_conta.Interesse(
        Richiesta(ScriptContaBaseCore::KindCurrent, account, startDate, endDate),
        ConvertiNumero(interestRate),
        Filtro(extraParam));
}

// Follows currentInterest with the budget kind, including the conversion of the rate.
QString JsDocContBaseObject::budgetInterest(const QString &account,
                                            const QJSValue &interestRate,
                                            const QJSValue &startDate,
                                            const QJSValue &endDate,
                                            const QJSValue &extraParam)
{
    return m_conta.Interesse(
        Richiesta(ScriptContaBaseCore::KindBudget, account, startDate, endDate),
        ConvertiNumero(interestRate),
        Filtro(extraParam));
}

// The date accepts a Date or an ISO string. The rate is passed on exactly as received, without the
// local-format conversion that interest rates get.
QString JsDocContBaseObject::budgetExchangeDifference(const QString &account,
                                                      const QJSValue &date,
                                                      const QString &exchangeRate)
{
    return m_conta.DifferenzaCambio(account, ConvertiData(date), exchangeRate);
}

// The date is already a QString here, so it is read as ISO directly and ConvertiData is not
// involved. When the core finds no rate the script gets undefined, which it can tell apart from a
// text.
QJSValue JsDocContBaseObject::exchangeRate(const QString &currency, const QString &dDate)
{
    QString valore;
    if (!m_conta.Cambio(currency, CDate::FromIsoDate(dDate), valore))
        return QJSValue();
    return QJSValue(valore);
}

// The period text goes to the core as written; nothing here checks it.
QString JsDocContBaseObject::startPeriod(const QString &period)
{
    return m_conta.InizioPeriodo(period);
}

QString JsDocContBaseObject::endPeriod(const QString &period)
{
    return m_conta.FinePeriodo(period);
}

// Opens the document of an earlier year through the core, wraps it for the script and then gives
// back the hold on the KorCartella. If the core returns none, the result is undefined and there is
// nothing to release.
QJSValue JsDocContBaseObject::previousYear(int years)
{
    KorCartella *precedente = m_conta.AnnoPrecedente(years);
    if (!precedente)
        return QJSValue();
    // Must come before the release, because OggettoDocumento reads the application through this
    // pointer.
    const QJSValue oggetto = OggettoDocumento(precedente);
    // The release runs through the manager if there is one, else directly on the KorCartella. It
    // is done even when oggetto is undefined, so a document of another application type is not
    // left held.
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(precedente, false);
    else
        precedente->Release();
    return oggetto;
}

// Both texts go unchanged to the core, which also decides what an empty column means.
QString JsDocContBaseObject::accountDescription(const QString &account, const QString &column)
{
    return m_conta.DescrizioneConto(account, column);
}

// The report is a table made by the core, so it is wrapped as it stands and not rebuilt from
// journal rows.
QJSValue JsDocContBaseObject::accountsReport(const QJSValue &startDateValue,
                                             const QJSValue &endDateValue)
{
    return TabellaDocumento(
        m_conta.ReportConti(ConvertiData(startDateValue), ConvertiData(endDateValue)));
}

// The core fills both the journal, which supplies the columns, and the rows that match the two
// type numbers. These numbers are passed on unchecked. A failed call gives undefined.
QJSValue JsDocContBaseObject::journal(int originType, int accountType)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    if (!m_conta.Journal(originType, accountType, journal, righe))
        return QJSValue();
    return TabellaPropria(QStringLiteral("Journal"), journal, righe);
}

// Same steps as journal with another core query. The table is also named "Journal", so a script
// can't tell the two apart by name.
QJSValue JsDocContBaseObject::journalCustomersSuppliers(int originType, int accountType)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    if (!m_conta.JournalClientiFornitori(originType, accountType, journal, righe))
        return QJSValue();
    return TabellaPropria(QStringLiteral("Journal"), journal, righe);
}

QJSValue JsDocContBaseObject::invoicesCustomers()
{
    return TabellaFatture(false);
}

QJSValue JsDocContBaseObject::invoicesSuppliers()
{
    return TabellaFatture(true);
}

// Shared by both invoice methods: fornitori selects the query and the table name together, so rows
// and name can't disagree. A missing engine, KorCartella or table gives undefined.
QJSValue JsDocContBaseObject::TabellaFatture(bool fornitori)
{
    KorCartella *cartella = m_conta.GetCartella();
    if (!m_engine || !cartella)
        return QJSValue();
    RigaList righe;
    KDTabDati *tabella = nullptr;
    {
        // The journal object exists just for this block. What is needed later, the rows and the
        // table pointer, is therefore stored in variables declared outside it.
        JournalInvoices journal(cartella);
        righe = fornitori ? journal.InvoicesSuppliers(QString(), QString())
                          : journal.InvoicesCustomers(QString(), QString());
        tabella = journal.CreateTable();
    }
    if (!tabella)
        return QJSValue();
    const QString nome = fornitori ? QStringLiteral("JournalSuppliers") : QStringLiteral("JournalCustomers");
    // Columns and rows have different sources: the view of the created table gives the columns,
    // and the rows are those returned by the query above.
    auto *oggetto = new JsTableObject(cartella, nome, tabella->GetListaViste().GetVista(), righe, m_engine);
    NomeComeDato(oggetto->GetTabDati(), nome);
    return m_engine->newQObject(oggetto);
}

// Amount and percentage are texts handed over unchanged, without ConvertiNumero, so scripts must
// already write them in the form the core reads.
QVariantMap JsDocContBaseObject::vatAmountsCalc(const QString &vatCode,
                                                const QString &amountTransaction,
                                                const QString &VatPercentNonDeductible)
{
    return m_conta.ImportiIva(vatCode, amountTransaction, VatPercentNonDeductible);
}

// The VAT code takes the place of the account in the Richiesta; what makes this a VAT query is the
// call to SaldoIva instead of Saldo.
QVariantMap JsDocContBaseObject::vatCurrentBalance(const QString &vatCode,
                                                   const QJSValue &startDate,
                                                   const QJSValue &endDate,
                                                   const QJSValue &extraParam)
{
    return m_conta.SaldoIva(
        Richiesta(ScriptContaBaseCore::KindCurrent, vatCode, startDate, endDate),
        Filtro(extraParam));
}

// Budget twin of vatCurrentBalance; period and row filter are treated alike.
QVariantMap JsDocContBaseObject::vatBudgetBalance(const QString &vatCode,
                                                  const QJSValue &startDate,
                                                  const QJSValue &endDate,
                                                  const QJSValue &extraParam)
{
    return m_conta.SaldoIva(Richiesta(ScriptContaBaseCore::KindBudget, vatCode, startDate, endDate),
                            Filtro(extraParam));
}

// The projection start again moves to the last place in the Richiesta.
QVariantMap JsDocContBaseObject::vatProjectionBalance(const QString &vatCode,
                                                      const QJSValue &projectionStartDate,
                                                      const QJSValue &startDate,
                                                      const QJSValue &endDate,
                                                      const QJSValue &extraParam)
{
    return m_conta.SaldoIva(
        Richiesta(
            ScriptContaBaseCore::KindProjection, vatCode, startDate, endDate, projectionStartDate),
        Filtro(extraParam));
}

// The true sends the selection down the VAT route of Scheda. With code "V*" the table is called
// "VatCurrentCard_V*", with the star kept.
QJSValue JsDocContBaseObject::vatCurrentCard(const QString &vatCode,
                                             const QJSValue &startDate,
                                             const QJSValue &endDate,
                                             const QJSValue &extraParam)
{
    return Scheda(true,
                  Richiesta(ScriptContaBaseCore::KindCurrent, vatCode, startDate, endDate),
                  extraParam,
                  QStringLiteral("VatCurrentCard_") + vatCode);
}

// Kind and name prefix are the differences from vatCurrentCard; both must stay matched, because
// the name tells a script which card it holds.
QJSValue JsDocContBaseObject::vatBudgetCard(const QString &vatCode,
                                            const QJSValue &startDate,
                                            const QJSValue &endDate,
                                            const QJSValue &extraParam)
{
    return Scheda(true,
                  Richiesta(ScriptContaBaseCore::KindBudget, vatCode, startDate, endDate),
                  extraParam,
                  QStringLiteral("VatBudgetCard_") + vatCode);
}

// Combines the VAT route with the projection order of dates: second argument in the script, last
// in the Richiesta.
QJSValue JsDocContBaseObject::vatProjectionCard(const QString &vatCode,
                                                const QJSValue &projectionStartDate,
                                                const QJSValue &startDate,
                                                const QJSValue &endDate,
                                                const QJSValue &extraParam)
{
    return Scheda(
        true,
        Richiesta(
            ScriptContaBaseCore::KindProjection, vatCode, startDate, endDate, projectionStartDate),
        extraParam,
        QStringLiteral("VatProjectionCard_") + vatCode);
}

// VAT counterpart of accountDescription, with the same handling of an empty column.
QString JsDocContBaseObject::vatDescription(const QString &vatCode, const QString &column)
{
    return m_conta.DescrizioneIva(vatCode, column);
}

// Like accountsReport, both dates may be left out and then reach the core as empty texts.
QJSValue JsDocContBaseObject::vatReport(const QJSValue &startDateValue,
                                        const QJSValue &endDateValue)
{
    return TabellaDocumento(
        m_conta.ReportIva(ConvertiData(startDateValue), ConvertiData(endDateValue)));
}

// From here on, each overload has fewer parameters and passes a neutral value for the missing
// ones. An undefined QJSValue becomes an empty date in ConvertiData and no row filter in Filtro.
// The full form must stay the single place with logic, so that all argument counts behave alike.
QVariantMap JsDocContBaseObject::currentBalance(const QString &account,
                                                const QJSValue &startDate,
                                                const QJSValue &endDate)
{
    return currentBalance(account, startDate, endDate, QJSValue());
}

QVariantMap JsDocContBaseObject::currentBalance(const QString &account, const QJSValue &startDate)
{
    return currentBalance(account, startDate, QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::currentBalance(const QString &account)
{
    return currentBalance(account, QJSValue(), QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::budgetBalance(const QString &account,
                                               const QJSValue &startDate,
                                               const QJSValue &endDate)
{
    return budgetBalance(account, startDate, endDate, QJSValue());
}

QVariantMap JsDocContBaseObject::budgetBalance(const QString &account, const QJSValue &startDate)
{
    return budgetBalance(account, startDate, QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::budgetBalance(const QString &account)
{
    return budgetBalance(account, QJSValue(), QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::projectionBalance(const QString &account,
                                                   const QJSValue &projectionStartDate,
                                                   const QJSValue &startDate,
                                                   const QJSValue &endDate)
{
    return projectionBalance(account, projectionStartDate, startDate, endDate, QJSValue());
}

QVariantMap JsDocContBaseObject::projectionBalance(const QString &account,
                                                   const QJSValue &projectionStartDate,
                                                   const QJSValue &startDate)
{
    return projectionBalance(account, projectionStartDate, startDate, QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::projectionBalance(const QString &account,
                                                   const QJSValue &projectionStartDate)
{
    return projectionBalance(account, projectionStartDate, QJSValue(), QJSValue(), QJSValue());
}

// Here even the projection start is undefined, so the core gets the projection kind with three
// empty dates.
QVariantMap JsDocContBaseObject::projectionBalance(const QString &account)
{
    return projectionBalance(account, QJSValue(), QJSValue(), QJSValue(), QJSValue());
}

// Leaves out the callback, so Filtro returns an empty function and no script code is run per row.
QJSValue JsDocContBaseObject::currentCard(const QString &account,
                                          const QJSValue &startDate,
                                          const QJSValue &endDate)
{
    return currentCard(account, startDate, endDate, QJSValue());
}

QJSValue JsDocContBaseObject::currentCard(const QString &account, const QJSValue &startDate)
{
    return currentCard(account, startDate, QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::currentCard(const QString &account)
{
    return currentCard(account, QJSValue(), QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::budgetCard(const QString &account,
                                         const QJSValue &startDate,
                                         const QJSValue &endDate)
{
    return budgetCard(account, startDate, endDate, QJSValue());
}

QJSValue JsDocContBaseObject::budgetCard(const QString &account, const QJSValue &startDate)
{
    return budgetCard(account, startDate, QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::budgetCard(const QString &account)
{
    return budgetCard(account, QJSValue(), QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::projectionCard(const QString &account,
                                             const QJSValue &projectionStartDate,
                                             const QJSValue &startDate,
                                             const QJSValue &endDate)
{
    return projectionCard(account, projectionStartDate, startDate, endDate, QJSValue());
}

QJSValue JsDocContBaseObject::projectionCard(const QString &account,
                                             const QJSValue &projectionStartDate,
                                             const QJSValue &startDate)
{
    return projectionCard(account, projectionStartDate, startDate, QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::projectionCard(const QString &account,
                                             const QJSValue &projectionStartDate)
{
    return projectionCard(account, projectionStartDate, QJSValue(), QJSValue(), QJSValue());
}

// The table name still depends on the account alone: "1000" gives "ProjectionCard_1000" whichever
// dates are left out.
QJSValue JsDocContBaseObject::projectionCard(const QString &account)
{
    return projectionCard(account, QJSValue(), QJSValue(), QJSValue(), QJSValue());
}

QString JsDocContBaseObject::currentInterest(const QString &account,
                                             const QJSValue &interestRate,
                                             const QJSValue &startDate,
                                             const QJSValue &endDate)
{
    return currentInterest(account, interestRate, startDate, endDate, QJSValue());
}

QString JsDocContBaseObject::currentInterest(const QString &account,
                                             const QJSValue &interestRate,
                                             const QJSValue &startDate)
{
    return currentInterest(account, interestRate, startDate, QJSValue(), QJSValue());
}

// The rate has no shorter form: account and rate are the least a script must give for interest.
QString JsDocContBaseObject::currentInterest(const QString &account, const QJSValue &interestRate)
{
    return currentInterest(account, interestRate, QJSValue(), QJSValue(), QJSValue());
}

// The missing rate is an empty QString and not an undefined value, because that parameter is a
// text.
QString JsDocContBaseObject::budgetExchangeDifference(const QString &account, const QJSValue &date)
{
    return budgetExchangeDifference(account, date, QString());
}

QString JsDocContBaseObject::budgetExchangeDifference(const QString &account)
{
    return budgetExchangeDifference(account, QJSValue(), QString());
}

QString JsDocContBaseObject::budgetInterest(const QString &account,
                                            const QJSValue &interestRate,
                                            const QJSValue &startDate,
                                            const QJSValue &endDate)
{
    return budgetInterest(account, interestRate, startDate, endDate, QJSValue());
}

QString JsDocContBaseObject::budgetInterest(const QString &account,
                                            const QJSValue &interestRate,
                                            const QJSValue &startDate)
{
    return budgetInterest(account, interestRate, startDate, QJSValue(), QJSValue());
}

QString JsDocContBaseObject::budgetInterest(const QString &account, const QJSValue &interestRate)
{
    return budgetInterest(account, interestRate, QJSValue(), QJSValue(), QJSValue());
}

// An empty date text goes through CDate::FromIsoDate like a given one, and the core receives the
// outcome.
QJSValue JsDocContBaseObject::exchangeRate(const QString &currency)
{
    return exchangeRate(currency, QString());
}

QString JsDocContBaseObject::startPeriod()
{
    return startPeriod(QString());
}

QString JsDocContBaseObject::endPeriod()
{
    return endPeriod(QString());
}

// Without an argument the script goes back one year.
QJSValue JsDocContBaseObject::previousYear()
{
    return previousYear(1);
}

QString JsDocContBaseObject::accountDescription(const QString &account)
{
    return accountDescription(account, QString());
}

QJSValue JsDocContBaseObject::accountsReport(const QJSValue &startDateValue)
{
    return accountsReport(startDateValue, QJSValue());
}

QJSValue JsDocContBaseObject::accountsReport()
{
    return accountsReport(QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::journal(int originType)
{
    return journal(originType, 0);
}

// Zero stands for both type numbers when they are left out, the same value that
// journal(originType) passes for the account type.
QJSValue JsDocContBaseObject::journal()
{
    return journal(0, 0);
}

QJSValue JsDocContBaseObject::journalCustomersSuppliers(int originType)
{
    return journalCustomersSuppliers(originType, 0);
}

QJSValue JsDocContBaseObject::journalCustomersSuppliers()
{
    return journalCustomersSuppliers(0, 0);
}

// The missing percentage is passed as an empty text, not as "0", and its meaning is left to the
// core.
QVariantMap JsDocContBaseObject::vatAmountsCalc(const QString &vatCode,
                                                const QString &amountTransaction)
{
    return vatAmountsCalc(vatCode, amountTransaction, QString());
}

QVariantMap JsDocContBaseObject::vatCurrentBalance(const QString &vatCode,
                                                   const QJSValue &startDate,
                                                   const QJSValue &endDate)
{
    return vatCurrentBalance(vatCode, startDate, endDate, QJSValue());
}

QVariantMap JsDocContBaseObject::vatCurrentBalance(const QString &vatCode,
                                                   const QJSValue &startDate)
{
    return vatCurrentBalance(vatCode, startDate, QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::vatCurrentBalance(const QString &vatCode)
{
    return vatCurrentBalance(vatCode, QJSValue(), QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::vatBudgetBalance(const QString &vatCode,
                                                  const QJSValue &startDate,
                                                  const QJSValue &endDate)
{
    return vatBudgetBalance(vatCode, startDate, endDate, QJSValue());
}

QVariantMap JsDocContBaseObject::vatBudgetBalance(const QString &vatCode, const QJSValue &startDate)
{
    return vatBudgetBalance(vatCode, startDate, QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::vatBudgetBalance(const QString &vatCode)
{
    return vatBudgetBalance(vatCode, QJSValue(), QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::vatProjectionBalance(const QString &vatCode,
                                                      const QJSValue &projectionStartDate,
                                                      const QJSValue &startDate,
                                                      const QJSValue &endDate)
{
    return vatProjectionBalance(vatCode, projectionStartDate, startDate, endDate, QJSValue());
}

QVariantMap JsDocContBaseObject::vatProjectionBalance(const QString &vatCode,
                                                      const QJSValue &projectionStartDate,
                                                      const QJSValue &startDate)
{
    return vatProjectionBalance(vatCode, projectionStartDate, startDate, QJSValue(), QJSValue());
}

QVariantMap JsDocContBaseObject::vatProjectionBalance(const QString &vatCode,
                                                      const QJSValue &projectionStartDate)
{
    return vatProjectionBalance(vatCode, projectionStartDate, QJSValue(), QJSValue(), QJSValue());
}

// Full chain for a bare code: three undefined dates become empty texts and the undefined callback
// becomes an empty filter before SaldoIva is called.
QVariantMap JsDocContBaseObject::vatProjectionBalance(const QString &vatCode)
{
    return vatProjectionBalance(vatCode, QJSValue(), QJSValue(), QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::vatCurrentCard(const QString &vatCode,
                                             const QJSValue &startDate,
                                             const QJSValue &endDate)
{
    return vatCurrentCard(vatCode, startDate, endDate, QJSValue());
}

QJSValue JsDocContBaseObject::vatCurrentCard(const QString &vatCode, const QJSValue &startDate)
{
    return vatCurrentCard(vatCode, startDate, QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::vatCurrentCard(const QString &vatCode)
{
    return vatCurrentCard(vatCode, QJSValue(), QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::vatBudgetCard(const QString &vatCode,
                                            const QJSValue &startDate,
                                            const QJSValue &endDate)
{
    return vatBudgetCard(vatCode, startDate, endDate, QJSValue());
}

QJSValue JsDocContBaseObject::vatBudgetCard(const QString &vatCode, const QJSValue &startDate)
{
    return vatBudgetCard(vatCode, startDate, QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::vatBudgetCard(const QString &vatCode)
{
    return vatBudgetCard(vatCode, QJSValue(), QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::vatProjectionCard(const QString &vatCode,
                                                const QJSValue &projectionStartDate,
                                                const QJSValue &startDate,
                                                const QJSValue &endDate)
{
    return vatProjectionCard(vatCode, projectionStartDate, startDate, endDate, QJSValue());
}

QJSValue JsDocContBaseObject::vatProjectionCard(const QString &vatCode,
                                                const QJSValue &projectionStartDate,
                                                const QJSValue &startDate)
{
    return vatProjectionCard(vatCode, projectionStartDate, startDate, QJSValue(), QJSValue());
}

QJSValue JsDocContBaseObject::vatProjectionCard(const QString &vatCode,
                                                const QJSValue &projectionStartDate)
{
    return vatProjectionCard(vatCode, projectionStartDate, QJSValue(), QJSValue(), QJSValue());
}

// Ends in the five-argument form like the other VAT cards, so the name and the undefined result on
// failure are the same for every argument count.
QJSValue JsDocContBaseObject::vatProjectionCard(const QString &vatCode)
{
    return vatProjectionCard(vatCode, QJSValue(), QJSValue(), QJSValue(), QJSValue());
}

QString JsDocContBaseObject::vatDescription(const QString &vatCode)
{
    return vatDescription(vatCode, QString());
}

QJSValue JsDocContBaseObject::vatReport(const QJSValue &startDateValue)
{
    return vatReport(startDateValue, QJSValue());
}

// With no arguments both dates reach ReportIva empty, just as accountsReport() does for
// ReportConti.
QJSValue JsDocContBaseObject::vatReport()
{
    return vatReport(QJSValue(), QJSValue());
}

} // namespace JsScripts
