/*
 * Gives scripts a document and its accounting data. Document and DocContaBase turn script
 * arguments into the program's texts, leave the work to their cores (m_core, m_conta) and hand the
 * results back through the DocumentoMotore, which makes the values of the engine in use. Failure
 * reaches the script as undefined or an empty text. Balances, cards and interest share one path:
 * Richiesta gathers selection and dates, Filtro wraps the script's filter function, and the core
 * calculates. Methods guarded by RifiutaScrittura stop before they touch anything when the root is
 * read-only.
 */
#include "korapp/filtri/scriptapi_document.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/scriptapi_application.h"
#include "korapp/invoices/journal/journalinvoices.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QDateTime>

namespace ScriptApi {

namespace {

// Where the extraParam stands among the arguments of a call: last, after
// the projection's start where there is one.
constexpr int kFiltroQuarto = 3;
constexpr int kFiltroQuinto = 4;

// Positions count from 0: a projection call has one more date ahead of its extraParam, which moves
// it from 3 to 4. The position must match the script's call, because it goes to the engine
// together with the value.
int ArgomentoFiltro(int kind)
{
    return kind == ScriptContaBaseCore::KindProjection ? kFiltroQuinto : kFiltroQuarto;
}

} // namespace

// Puts the same name in the first two column texts and leaves the other two empty. A null table is
// ignored.
void NomeComeDato(KDTabDati *tabella, const QString &nome)
{
    if (tabella)
        tabella->SetTesti(ColumnTexts(nome, nome, QString(), QString()));
}

// Without a parent the object belongs to the engine. A null document is allowed: the core is built
// with it and no signal is connected.
Document::Document(KorCartella *cartella,
                   const QString &scriptId,
                   const DocumentoMotore &motore,
                   QObject *parent)
    : QObject(parent ? parent : motore->Motore())
    , m_motore(motore)
    , m_core(cartella, scriptId)
    , m_cursore(new CursorPosition(this))
{
    if (!cartella)
        return;
    // Connected before dataChanged, and Qt calls slots in the order of connection. A script that
    // answers dataChanged by calling info therefore finds the stored values already dropped. With
    // this as context, both connections end with the object.
    connect(cartella, &KorCartella::CartellaModified, this, [this] { m_core.InvalidaInfo(); });
    connect(cartella, &KorCartella::CartellaModified, this, &Document::dataChanged);
}

Document::~Document() = default;

QObject *Document::cursor() const
{
    return m_cursore;
}

void Document::addMessage(const QString &msg, const QString &idMsg)
{
    // True means the write is refused; the core is then not reached and the script gets no result.
    if (m_motore->RifiutaScrittura("addMessage"))
        return;
    m_core.AggiungiMessaggio(msg, idMsg);
}

void Document::clearMessages()
{
    if (m_motore->RifiutaScrittura("clearMessages"))
        return;
    m_core.CancellaMessaggi();
}

QVariant Document::info(const QString &section, const QString &id)
{
    QString valore;
    // Found and empty differ: an entry with an empty text returns that text, and only an entry the
    // core does not find returns undefined.
    return m_core.Info(section, id, valore) ? QVariant(valore) : m_motore->Undefined();
}

QVariant Document::table(const QString &tableName)
{
    // Without an engine there is nothing to wrap the table in, so it is not even looked up.
    KDTabDati *tabella = m_motore->Motore() ? m_core.TrovaTabella(tableName) : nullptr;
    return tabella ? m_motore->Tabella(tabella) : m_motore->Undefined();
}

QVariant Document::table(const QString &tableName, const QString &listName)
{
    // The same lookup as above; the list name goes to the engine's side, which gets the table and
    // picks the list.
    KDTabDati *tabella = m_motore->Motore() ? m_core.TrovaTabella(tableName) : nullptr;
    return tabella ? m_motore->Lista(tabella, listName) : m_motore->Undefined();
}

QVariant Document::value(const QString &tableName, int rowNr, const QString &colName)
{
    QString testo;
    // CasoMime comes from the engine in use, so the core can treat MIME columns as that engine
    // needs.
    if (!m_core.Valore(tableName, rowNr, colName, m_motore->CasoMime(), testo))
        return m_motore->Undefined();
    return testo;
}

QString Document::scriptReadSettings()
{
    return m_core.LeggiImpostazioni();
}

void Document::scriptSaveSettings(const QString &settings)
{
    if (m_motore->RifiutaScrittura("scriptSaveSettings"))
        return;
    m_core.SalvaImpostazioni(settings);
}

DocContaBase::DocContaBase(ContBase *applicazione,
                           const QString &scriptId,
                           const DocumentoMotore &motore,
                           QObject *parent)
    : Document(applicazione ? applicazione->GetCartella() : nullptr, scriptId, motore, parent)
    , m_conta(applicazione)
{}

DocContaBase::~DocContaBase() = default;

void DocContaBase::setJournal(const QSharedPointer<JournalTransactions> &journal)
{
    m_conta.SetJournal(journal);
}

QSharedPointer<JournalTransactions> DocContaBase::getJournal() const
{
    return m_conta.GetJournal();
}

// Accepts a script Date, of which only the day is kept, or an ISO text. Other types give an empty
// text, numbers included: 20240315 passed as a number is no date here, while "2024-03-15" is one.
QString DocContaBase::ConvertiData(const QVariant &valore)
{
    switch (valore.userType()) {
    case QMetaType::QDateTime:
        return CDate::FromQDate(valore.toDateTime().date());
    case QMetaType::QString:
        return CDate::FromIsoDate(valore.toString());
    default:
        return QString();
    }
}

// Numbers and texts take different ways: a number goes through CDecimal, while a text is read in
// the local number format. A bool, a missing value or an object gives an empty text.
QString DocContaBase::ConvertiNumero(const QVariant &valore)
{
    switch (valore.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return CDecimal(valore.toDouble()).GetAsQString();
    case QMetaType::QString:
        return CStringNumero::ConvLocalToSNum(valore.toString());
    default:
        return QString();
    }
}

// The type is written with its namespace because this method bears the same name. A date that
// cannot be converted goes into the request as an empty text, without an error.
ScriptContaBaseCore::Richiesta DocContaBase::Richiesta(int kind,
                                                       const QString &selezione,
                                                       const QVariant &startDate,
                                                       const QVariant &endDate,
                                                       const QVariant &projectionStartDate)
{
    ScriptContaBaseCore::Richiesta richiesta;
    richiesta.kind = kind;
    richiesta.selezione = selezione;
    richiesta.inizio = ConvertiData(startDate);
    richiesta.fine = ConvertiData(endDate);
    richiesta.inizioProiezione = ConvertiData(projectionStartDate);
    return richiesta;
}

// Returns a factory and not a filter, since the filter needs the journal, which the core only has
// once it works on the request. An empty factory means that the script passed no usable function.
ScriptContaBaseCore::CreaFiltro DocContaBase::Filtro(const QVariant &extraParam,
                                                     int argomento) const
{
    const DocumentoMotore motore = GetMotore();
    const QVariant funzione = motore->Funzione(extraParam, argomento);
    if (!funzione.isValid())
        return {};
    KorCartella *cartella = m_conta.GetCartella();
    // Holds copies of the engine side and of the function, and not this. The document is a plain
    // pointer, so it must still be open when the core calls the factory.
    return [motore, cartella, funzione](const QSharedPointer<JournalTransactions> &journal) {
        return motore->Filtro(funzione, cartella, journal);
    };
}

// One way for plain and VAT balances: iva only selects the core method, while request and filter
// are built alike. The extraParam position follows from kind, so callers must pass the kind that
// matches the script's call.
QVariantMap DocContaBase::Saldo(bool iva,
                                int kind,
                                const QString &selezione,
                                const QVariant &startDate,
                                const QVariant &endDate,
                                const QVariant &projectionStartDate,
                                const QVariant &extraParam) const
{
    const ScriptContaBaseCore::Richiesta richiesta =
        Richiesta(kind, selezione, startDate, endDate, projectionStartDate);
    const ScriptContaBaseCore::CreaFiltro filtro = Filtro(extraParam, ArgomentoFiltro(kind));
    return iva ? m_conta.SaldoIva(richiesta, filtro) : m_conta.Saldo(richiesta, filtro);
}

QVariant DocContaBase::Scheda(bool iva,
                              int kind,
                              const QString &selezione,
                              const QVariant &startDate,
                              const QVariant &endDate,
                              const QVariant &projectionStartDate,
                              const QVariant &extraParam)
{
    // Indexed by kind, so the names must stay in step with the kind constants; the table covers 0
    // to 3.
    static const char *const kNomi[] = {"", "Current", "Budget", "Projection"};
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    // The core fills journal and righe together: the rows are shown with the columns of that same
    // journal.
    if (!m_conta.Scheda(iva,
                        Richiesta(kind, selezione, startDate, endDate, projectionStartDate),
                        Filtro(extraParam, ArgomentoFiltro(kind)),
                        journal,
                        righe))
        return GetMotore()->Undefined();
    // With iva set, kind 2 and the selection "V77" the name is "VatBudgetCard_V77"; without iva,
    // kind 1 and "1000" it is "CurrentCard_1000".
    const QString nome = QLatin1String(iva ? "Vat" : "") + QLatin1String(kNomi[kind])
                         + QStringLiteral("Card_") + selezione;
    return TabellaPropria(nome, journal, righe);
}

QString DocContaBase::Interesse(int kind,
                                const QString &account,
                                const QVariant &interestRate,
                                const QVariant &startDate,
                                const QVariant &endDate,
                                const QVariant &extraParam) const
{
    // The extraParam is at position 4 for every kind here, since the interest rate comes between
    // the account and the dates.
    return m_conta.Interesse(Richiesta(kind, account, startDate, endDate),
                             ConvertiNumero(interestRate),
                             Filtro(extraParam, kFiltroQuinto));
}

// For rows that the calculation made and that belong to no table of the document: the journal
// supplies the columns and righe the content. Without an engine or a journal the result is
// undefined.
QVariant DocContaBase::TabellaPropria(const QString &nome,
                                      const QSharedPointer<JournalTransactions> &journal,
                                      const RigaList &righe)
{
    if (!GetMotore()->Motore() || !journal)
        return GetMotore()->Undefined();
    return GetMotore()->Righe(m_conta.GetCartella(), nome, journal->GetColonne(), righe);
}

// For a table that exists as such, like a report; a null one, which is how a failed report
// arrives, becomes undefined.
QVariant DocContaBase::TabellaDocumento(KDTabDati *tabella)
{
    if (!GetMotore()->Motore() || !tabella)
        return GetMotore()->Undefined();
    return GetMotore()->Tabella(tabella);
}

QVariant DocContaBase::TabellaFatture(bool fornitori)
{
    KorCartella *cartella = m_conta.GetCartella();
    if (!GetMotore()->Motore() || !cartella)
        return GetMotore()->Undefined();
    RigaList righe;
    // Declared outside the block because rows and table are still needed after the journal has
    // gone at its end.
    KDTabDati *tabella = nullptr;
    {
        JournalInvoices journal(cartella);
        righe = fornitori ? journal.InvoicesSuppliers(QString(), QString())
                          : journal.InvoicesCustomers(QString(), QString());
        tabella = journal.CreateTable();
    }
    if (!tabella)
        return GetMotore()->Undefined();
    const QString nome =
        fornitori ? GetMotore()->NomeFornitori() : QStringLiteral("JournalCustomers");
    // The table lends only its columns, through its view; the content is righe.
    return GetMotore()->Righe(cartella, nome, tabella->GetListaViste().GetVista(), righe);
}

QString DocContaBase::budgetExchangeDifference(const QString &account,
                                               const QVariant &date,
                                               const QString &exchangeRate)
{
    // Only the date is converted; the exchange rate goes to the core as the text the script gave,
    // unlike the interest rate above.
    return m_conta.DifferenzaCambio(account, ConvertiData(date), exchangeRate);
}

QVariant DocContaBase::exchangeRate(const QString &currency, const QString &dDate)
{
    QString valore;
    // The date is a text here and not a variant, so it is read as ISO directly, without
    // ConvertiData.
    if (!m_conta.Cambio(currency, CDate::FromIsoDate(dDate), valore))
        return GetMotore()->Undefined();
    return valore;
}

QString DocContaBase::startPeriod(const QString &period)
{
    return m_conta.InizioPeriodo(period);
}

QString DocContaBase::endPeriod(const QString &period)
{
    return m_conta.FinePeriodo(period);
}

QVariant DocContaBase::previousYear(int years)
{
    // A read-only root (a web filter) opens no other document.
    if (GetMotore()->RifiutaScrittura("previousYear"))
        return GetMotore()->Undefined();
    // The document comes with a use that this method must give back, so no return may be added
    // between here and the release below.
    KorCartella *precedente = m_conta.AnnoPrecedente(years);
    if (!precedente)
        return GetMotore()->Undefined();
    auto *app = qobject_cast<ContBase *>(precedente->GetApplicazione());
    // Made before the release, so that the document is still held while its new object is built.
    // The script id goes along, which keeps both years under the same script. A document of
    // another application gives undefined but is released all the same.
    const QVariant oggetto = app && GetMotore()->Motore()
                                 ? GetMotore()->Documento(app, GetScriptId())
                                 : GetMotore()->Undefined();
    // The manager releases the document where there is one; otherwise the use is given back
    // directly.
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(precedente, false);
    else
        precedente->Release();
    return oggetto;
}

QString DocContaBase::accountDescription(const QString &account, const QString &column)
{
    return m_conta.DescrizioneConto(account, column);
}

QVariant DocContaBase::accountsReport(const QVariant &startDateValue, const QVariant &endDateValue)
{
    // The report is calculated before TabellaDocumento looks for an engine, so its cost arises
    // even when undefined comes back.
    return TabellaDocumento(
        m_conta.ReportConti(ConvertiData(startDateValue), ConvertiData(endDateValue)));
}

QVariant DocContaBase::journal(int originType, int accountType)
{
    return Journal(false, originType, accountType);
}

QVariant DocContaBase::journalCustomersSuppliers(int originType, int accountType)
{
    return Journal(true, originType, accountType);
}

// Both public journal methods end here and differ only in the core call. The table is named
// "Journal" in either case, so the name does not tell a script which one it got.
QVariant DocContaBase::Journal(bool clientiFornitori, int originType, int accountType)
{
    QSharedPointer<JournalTransactions> journal;
    RigaList righe;
    const bool fatto =
        clientiFornitori ? m_conta.JournalClientiFornitori(originType, accountType, journal, righe)
                         : m_conta.Journal(originType, accountType, journal, righe);
    if (!fatto)
        return GetMotore()->Undefined();
    return TabellaPropria(QStringLiteral("Journal"), journal, righe);
}

QVariant DocContaBase::invoicesCustomers()
{
    return TabellaFatture(false);
}

QVariant DocContaBase::invoicesSuppliers()
{
    return TabellaFatture(true);
}

QVariantMap DocContaBase::vatAmountsCalc(const QString &vatCode,
                                         const QString &amountTransaction,
                                         const QString &VatPercentNonDeductible)
{
    // The three values pass as texts, without conversion, so reading their number format is left
    // to the core.
    return m_conta.ImportiIva(vatCode, amountTransaction, VatPercentNonDeductible);
}

QString DocContaBase::vatDescription(const QString &vatCode, const QString &column)
{
    return m_conta.DescrizioneIva(vatCode, column);
}

QVariant DocContaBase::vatReport(const QVariant &startDateValue, const QVariant &endDateValue)
{
    // Takes the same way as accountsReport: dates that cannot be read arrive as empty texts, and a
    // null report becomes undefined.
    return TabellaDocumento(
        m_conta.ReportIva(ConvertiData(startDateValue), ConvertiData(endDateValue)));
}

} // namespace ScriptApi
