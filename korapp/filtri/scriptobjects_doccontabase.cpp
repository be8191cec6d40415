#include "korapp/filtri/scriptobjects_doccontabase.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QDateTime>
#include <QScriptEngine>

namespace ScriptObjects {

namespace {

struct ChiaveSaldo
{
    int campo;
    const char *chiave;
};

// The order of the keys in the result.
constexpr ChiaveSaldo kChiaviSaldo[] = {
    {AccountingCalc::BalOpening, "opening"},
    {AccountingCalc::BalDebit, "debit"},
    {AccountingCalc::BalCredit, "credit"},
    {AccountingCalc::BalBalance, "balance"},
    {AccountingCalc::BalTotal, "total"},
    {AccountingCalc::BalAmount, "amount"},
    {AccountingCalc::BalOpeningCurrency, "openingCurrency"},
    {AccountingCalc::BalDebitCurrency, "debitCurrency"},
    {AccountingCalc::BalCreditCurrency, "creditCurrency"},
    {AccountingCalc::BalBalanceCurrency, "balanceCurrency"},
    {AccountingCalc::BalTotalCurrency, "totalCurrency"},
    {AccountingCalc::BalAmountCurrency, "amountCurrency"},
    {AccountingCalc::BalRowCount, "rowCount"},
    {AccountingCalc::BalBClass, "bClass"},
};

} // namespace

DocContaBase::DocContaBase(ContBase *applicazione, QScriptEngine *engine, QObject *parent)
    : Document(applicazione ? applicazione->GetCartella() : nullptr, engine, parent)
    , m_applicazione(applicazione)
{}

DocContaBase::~DocContaBase() = default;

ContBase *DocContaBase::Aperta() const
{
    ContBase *applicazione = m_applicazione.data();
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    return cartella && !cartella->IsChiusa() ? applicazione : nullptr;
}

void DocContaBase::setJournal(const QSharedPointer<JournalTransactions> &journal)
{
    m_journal = journal;
}

QSharedPointer<JournalTransactions> DocContaBase::getJournal() const
{
    if (m_journal)
        return m_journal;
    if (!Aperta())
        return {};
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addBudget = true;
    param.addAccountInfo = true;
    param.addVatInfo = true;
    param.maxNrAnniPrecedenti = 0;
    return m_applicazione->GetJournal(param, false);
}

QString DocContaBase::ConvertiData(const QScriptValue &valore)
{
    if (valore.isDate())
        return CDate::FromQDate(valore.toDateTime().date());
    if (valore.isString())
        return CDate::FromIsoDate(valore.toString());
    return QString();
}

QString DocContaBase::ConvertiNumero(const QScriptValue &valore)
{
    if (valore.isNumber())
        return CDecimal(valore.toNumber()).GetAsQString();
    if (valore.isString())
        return CStringNumero::ConvLocalToSNum(valore.toString());
    return QString();
}

AccountingCalcParam DocContaBase::Richiesta(const QString &account,
                                            const QScriptValue &startDate,
                                            const QScriptValue &endDate) const
{
    AccountingCalcParam param;
    param.filter = account;
    param.originType = AccountingCalcParam::OriginBudget;
    param.setPeriod(ConvertiData(startDate), ConvertiData(endDate));
    return param;
}

bool DocContaBase::FiltraRighe(const AccountingCalc &calc,
                               AccountingCalcParam &param,
                               const QScriptValue &extraParam,
                               QVector<int> &posizioni)
{
    const QSharedPointer<JournalTransactions> &journal = calc.GetJournal();
    if (!journal)
        return false;
    calc.selectRows(param, posizioni);
    if (!extraParam.isFunction() || !m_engine)
        return true;
    auto *tabella = new Table(m_applicazione ? m_applicazione->GetCartella() : nullptr,
                              QStringLiteral("jornalcalc"),
                              journal->GetColonne(),
                              journal->GetRighe(),
                              m_engine);
    const QScriptValue oggettoTabella =
        m_engine->newQObject(tabella, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
    QScriptValue funzione = extraParam;
    QVector<int> tenute;
    for (int n : qAsConst(posizioni)) {
        const QScriptValue esito = funzione.call(
            m_engine->globalObject(),
            QScriptValueList() << tabella->row(n) << QScriptValue(n) << oggettoTabella);
        if (esito.isBool() && esito.toBool())
            tenute.append(n);
    }
    posizioni = tenute;
    tabella->deleteLater();
    return true;
}

QVariantMap DocContaBase::budgetBalance(const QString &account,
                                        const QScriptValue &startDate,
                                        const QScriptValue &endDate,
                                        const QScriptValue &extraParam)
{
    QVariantMap saldo;
    if (!Aperta())
        return saldo;
    const AccountingCalc calc(getJournal());
    AccountingCalcParam param = Richiesta(account, startDate, endDate);
    param.bClass = 0;
    QVector<int> posizioni;
    if (!FiltraRighe(calc, param, extraParam, posizioni))
        return saldo;
    const ContCampo campi = calc.balance(param, posizioni);
    for (const ChiaveSaldo &chiave : kChiaviSaldo)
        saldo.insert(QString::fromLatin1(chiave.chiave), campi.GetValore(chiave.campo));
    return saldo;
}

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

QString DocContaBase::budgetInterest(const QString &account,
                                     const QScriptValue &interestRate,
                                     const QScriptValue &startDate,
                                     const QScriptValue &endDate,
                                     const QScriptValue &extraParam)
{
    if (!Aperta())
        return QString();
    const AccountingCalc calc(getJournal());
    const QString tasso = ConvertiNumero(interestRate);
    AccountingCalcParam param = Richiesta(account, startDate, endDate);
    QVector<int> posizioni;
    if (!FiltraRighe(calc, param, extraParam, posizioni))
        return QString();
    return calc.interest(param, posizioni, tasso);
}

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

QString DocContaBase::budgetExchangeDifference(const QString &account,
                                               const QScriptValue &date,
                                               const QString &exchangeRate)
{
    if (!Aperta())
        return QString();
    const QSharedPointer<JournalTransactions> journal = getJournal();
    if (!journal)
        return QString();
    return AccountingCalc(journal).budgetExchangeDifference(
        account, ConvertiData(date), exchangeRate);
}

QString DocContaBase::budgetExchangeDifference(const QString &account, const QScriptValue &date)
{
    return budgetExchangeDifference(account, date, QString());
}

QString DocContaBase::budgetExchangeDifference(const QString &account)
{
    return budgetExchangeDifference(account, QScriptValue(), QString());
}

} // namespace ScriptObjects
