#pragma once

#include "korapp/filtri/scriptobjects_document.h"

#include <QObject>
#include <QPointer>
#include <QScriptValue>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

class AccountingCalc;
class AccountingCalcParam;
class ContBase;
class JournalTransactions;
class QScriptEngine;

namespace ScriptObjects {

// Korvel.document of an accounting document: the document members, balances, interest and exchange
// differences of the budget, summed by AccountingCalc over the journal.
class DocContaBase : public Document
{
    Q_OBJECT

public:
    DocContaBase(ContBase *applicazione, QScriptEngine *engine, QObject *parent);
    ~DocContaBase() override;

    // Fixes the journal the queries read instead of the document's own (the
    // journal being built, for the budget formulas); null releases it.
    void setJournal(const QSharedPointer<JournalTransactions> &journal);
    QSharedPointer<JournalTransactions> getJournal() const;

    // Date values of the scripts as yyyymmdd: a script date, or a text in
    // "yyyy-mm-dd" or "yyyymmdd" form; anything else is empty.
    static QString ConvertiData(const QScriptValue &valore);
    // A number, or a text in the user's number form; anything else is empty.
    static QString ConvertiNumero(const QScriptValue &valore);

public slots:
    // Keys "opening", "debit", "credit", "balance", "total", "amount", the
    // same with "Currency", "rowCount", "bClass"; zero amounts are empty.
    QVariantMap budgetBalance(const QString &account,
                              const QScriptValue &startDate,
                              const QScriptValue &endDate,
                              const QScriptValue &extraParam);
    QVariantMap budgetBalance(const QString &account,
                              const QScriptValue &startDate,
                              const QScriptValue &endDate);
    QVariantMap budgetBalance(const QString &account, const QScriptValue &startDate);
    QVariantMap budgetBalance(const QString &account);

    QString budgetInterest(const QString &account,
                           const QScriptValue &interestRate,
                           const QScriptValue &startDate,
                           const QScriptValue &endDate,
                           const QScriptValue &extraParam);
    QString budgetInterest(const QString &account,
                           const QScriptValue &interestRate,
                           const QScriptValue &startDate,
                           const QScriptValue &endDate);
    QString budgetInterest(const QString &account,
                           const QScriptValue &interestRate,
                           const QScriptValue &startDate);
    QString budgetInterest(const QString &account, const QScriptValue &interestRate);

    QString budgetExchangeDifference(const QString &account,
                                     const QScriptValue &date,
                                     const QString &exchangeRate);
    QString budgetExchangeDifference(const QString &account, const QScriptValue &date);
    QString budgetExchangeDifference(const QString &account);

private:
    // The application while its document is open: a closed or freed document
    // answers nothing.
    ContBase *Aperta() const;
    // The budget request of the account over the two dates.
    AccountingCalcParam Richiesta(const QString &account,
                                  const QScriptValue &startDate,
                                  const QScriptValue &endDate) const;
    // The selected rows, kept by the filter function when extraParam is one.
    bool FiltraRighe(const AccountingCalc &calc,
                     AccountingCalcParam &param,
                     const QScriptValue &extraParam,
                     QVector<int> &posizioni);

    QPointer<ContBase> m_applicazione;
    QSharedPointer<JournalTransactions> m_journal;
};

} // namespace ScriptObjects
