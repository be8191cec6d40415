#pragma once

#include "korapp/filtri/scriptcontabasecore.h"
#include "korapp/filtri/scriptobjects_document.h"

#include <QObject>
#include <QScriptValue>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

class ContBase;
class JournalTransactions;
class KDTabDati;
class KorCartella;
class QScriptEngine;
class RigaList;

namespace ScriptObjects {

// Korvel.document of an accounting document: the document members and what
// the accounting computes (balances, cards, interest, exchange rates, periods,
// descriptions, the journal, VAT and the reports). A slot that cannot answer
// gives its neutral value, never a script error.
class DocContaBase : public Document
{
    Q_OBJECT
    Q_PROPERTY(int ORIGINTYPE_CURRENT READ ORIGINTYPE_CURRENT CONSTANT)
    Q_PROPERTY(int ORIGINTYPE_BUDGET READ ORIGINTYPE_BUDGET CONSTANT)
    Q_PROPERTY(int OPERATIONTYPE_OPENING READ OPERATIONTYPE_OPENING CONSTANT)
    Q_PROPERTY(int OPERATIONTYPE_CARRYFORWARD READ OPERATIONTYPE_CARRYFORWARD CONSTANT)
    Q_PROPERTY(int OPERATIONTYPE_TRANSACTION READ OPERATIONTYPE_TRANSACTION CONSTANT)
    Q_PROPERTY(int ACCOUNTTYPE_NORMAL READ ACCOUNTTYPE_NORMAL CONSTANT)
    Q_PROPERTY(int ACCOUNTTYPE_CC1 READ ACCOUNTTYPE_CC1 CONSTANT)
    Q_PROPERTY(int ACCOUNTTYPE_CC2 READ ACCOUNTTYPE_CC2 CONSTANT)
    Q_PROPERTY(int ACCOUNTTYPE_CC3 READ ACCOUNTTYPE_CC3 CONSTANT)
    Q_PROPERTY(int ACCOUNTTYPE_CC READ ACCOUNTTYPE_CC CONSTANT)
    Q_PROPERTY(int CONTRAACCOUNTTYPE_DIRECT READ CONTRAACCOUNTTYPE_DIRECT CONSTANT)
    Q_PROPERTY(int CONTRAACCOUNTTYPE_MULTIPLEFIRS READ CONTRAACCOUNTTYPE_MULTIPLEFIRS CONSTANT)
    Q_PROPERTY(int CONTRAACCOUNTTYPE_MULTIPLEFOLLOW READ CONTRAACCOUNTTYPE_MULTIPLEFOLLOW CONSTANT)
    Q_PROPERTY(int CONTRAACCOUNTTYPE_VAT READ CONTRAACCOUNTTYPE_VAT CONSTANT)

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

    int ORIGINTYPE_CURRENT() const { return 1; }
    int ORIGINTYPE_BUDGET() const { return 2; }
    int OPERATIONTYPE_OPENING() const { return 1; }
    int OPERATIONTYPE_CARRYFORWARD() const { return 2; }
    int OPERATIONTYPE_TRANSACTION() const { return 3; }
    int ACCOUNTTYPE_NORMAL() const { return 1; }
    int ACCOUNTTYPE_CC1() const { return 2; }
    int ACCOUNTTYPE_CC2() const { return 4; }
    int ACCOUNTTYPE_CC3() const { return 8; }
    int ACCOUNTTYPE_CC() const { return 14; }
    int CONTRAACCOUNTTYPE_DIRECT() const { return 1; }
    int CONTRAACCOUNTTYPE_MULTIPLEFIRS() const { return 2; }
    int CONTRAACCOUNTTYPE_MULTIPLEFOLLOW() const { return 4; }
    int CONTRAACCOUNTTYPE_VAT() const { return 8; }

public slots:
    QVariantMap currentBalance(const QString &account,
                               const QScriptValue &startDate,
                               const QScriptValue &endDate,
                               const QScriptValue &extraParam);
    QVariantMap currentBalance(const QString &account,
                               const QScriptValue &startDate,
                               const QScriptValue &endDate);
    QVariantMap currentBalance(const QString &account, const QScriptValue &startDate);
    QVariantMap currentBalance(const QString &account);
    QVariantMap budgetBalance(const QString &account,
                              const QScriptValue &startDate,
                              const QScriptValue &endDate,
                              const QScriptValue &extraParam);
    QVariantMap budgetBalance(const QString &account,
                              const QScriptValue &startDate,
                              const QScriptValue &endDate);
    QVariantMap budgetBalance(const QString &account, const QScriptValue &startDate);
    QVariantMap budgetBalance(const QString &account);
    QVariantMap projectionBalance(const QString &account,
                                  const QScriptValue &projectionStartDate,
                                  const QScriptValue &startDate,
                                  const QScriptValue &endDate,
                                  const QScriptValue &extraParam);
    QVariantMap projectionBalance(const QString &account,
                                  const QScriptValue &projectionStartDate,
                                  const QScriptValue &startDate,
                                  const QScriptValue &endDate);
    QVariantMap projectionBalance(const QString &account,
                                  const QScriptValue &projectionStartDate,
                                  const QScriptValue &startDate);
    QVariantMap projectionBalance(const QString &account, const QScriptValue &projectionStartDate);
    QVariantMap projectionBalance(const QString &account);
    QScriptValue currentCard(const QString &account,
                             const QScriptValue &startDate,
                             const QScriptValue &endDate,
                             const QScriptValue &extraParam);
    QScriptValue
    currentCard(const QString &account, const QScriptValue &startDate, const QScriptValue &endDate);
    QScriptValue currentCard(const QString &account, const QScriptValue &startDate);
    QScriptValue currentCard(const QString &account);
    QScriptValue budgetCard(const QString &account,
                            const QScriptValue &startDate,
                            const QScriptValue &endDate,
                            const QScriptValue &extraParam);
    QScriptValue
    budgetCard(const QString &account, const QScriptValue &startDate, const QScriptValue &endDate);
    QScriptValue budgetCard(const QString &account, const QScriptValue &startDate);
    QScriptValue budgetCard(const QString &account);
    QScriptValue projectionCard(const QString &account,
                                const QScriptValue &projectionStartDate,
                                const QScriptValue &startDate,
                                const QScriptValue &endDate,
                                const QScriptValue &extraParam);
    QScriptValue projectionCard(const QString &account,
                                const QScriptValue &projectionStartDate,
                                const QScriptValue &startDate,
                                const QScriptValue &endDate);
    QScriptValue projectionCard(const QString &account,
                                const QScriptValue &projectionStartDate,
                                const QScriptValue &startDate);
    QScriptValue projectionCard(const QString &account, const QScriptValue &projectionStartDate);
    QScriptValue projectionCard(const QString &account);
    QString currentInterest(const QString &account,
                            const QScriptValue &interestRate,
                            const QScriptValue &startDate,
                            const QScriptValue &endDate,
                            const QScriptValue &extraParam);
    QString currentInterest(const QString &account,
                            const QScriptValue &interestRate,
                            const QScriptValue &startDate,
                            const QScriptValue &endDate);
    QString currentInterest(const QString &account,
                            const QScriptValue &interestRate,
                            const QScriptValue &startDate);
    QString currentInterest(const QString &account, const QScriptValue &interestRate);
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
    QScriptValue exchangeRate(const QString &currency, const QString &dDate);
    QScriptValue exchangeRate(const QString &currency);
    QString startPeriod(const QString &period);
    QString startPeriod();
    QString endPeriod(const QString &period);
    QString endPeriod();
    QScriptValue previousYear(int years);
    QScriptValue previousYear();
    QString accountDescription(const QString &account, const QString &column);
    QString accountDescription(const QString &account);
    QScriptValue accountsReport(const QScriptValue &startDateValue,
                                const QScriptValue &endDateValue);
    QScriptValue accountsReport(const QScriptValue &startDateValue);
    QScriptValue accountsReport();
    QScriptValue journal(int originType, int accountType);
    QScriptValue journal(int originType);
    QScriptValue journal();
    QScriptValue journalCustomersSuppliers(int originType, int accountType);
    QScriptValue journalCustomersSuppliers(int originType);
    QScriptValue journalCustomersSuppliers();
    QScriptValue invoicesCustomers();
    QScriptValue invoicesSuppliers();
    QVariantMap vatAmountsCalc(const QString &vatCode,
                               const QString &amountTransaction,
                               const QString &VatPercentNonDeductible);
    QVariantMap vatAmountsCalc(const QString &vatCode, const QString &amountTransaction);
    QVariantMap vatCurrentBalance(const QString &vatCode,
                                  const QScriptValue &startDate,
                                  const QScriptValue &endDate,
                                  const QScriptValue &extraParam);
    QVariantMap vatCurrentBalance(const QString &vatCode,
                                  const QScriptValue &startDate,
                                  const QScriptValue &endDate);
    QVariantMap vatCurrentBalance(const QString &vatCode, const QScriptValue &startDate);
    QVariantMap vatCurrentBalance(const QString &vatCode);
    QVariantMap vatBudgetBalance(const QString &vatCode,
                                 const QScriptValue &startDate,
                                 const QScriptValue &endDate,
                                 const QScriptValue &extraParam);
    QVariantMap vatBudgetBalance(const QString &vatCode,
                                 const QScriptValue &startDate,
                                 const QScriptValue &endDate);
    QVariantMap vatBudgetBalance(const QString &vatCode, const QScriptValue &startDate);
    QVariantMap vatBudgetBalance(const QString &vatCode);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QScriptValue &projectionStartDate,
                                     const QScriptValue &startDate,
                                     const QScriptValue &endDate,
                                     const QScriptValue &extraParam);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QScriptValue &projectionStartDate,
                                     const QScriptValue &startDate,
                                     const QScriptValue &endDate);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QScriptValue &projectionStartDate,
                                     const QScriptValue &startDate);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QScriptValue &projectionStartDate);
    QVariantMap vatProjectionBalance(const QString &vatCode);
    QScriptValue vatCurrentCard(const QString &vatCode,
                                const QScriptValue &startDate,
                                const QScriptValue &endDate,
                                const QScriptValue &extraParam);
    QScriptValue vatCurrentCard(const QString &vatCode,
                                const QScriptValue &startDate,
                                const QScriptValue &endDate);
    QScriptValue vatCurrentCard(const QString &vatCode, const QScriptValue &startDate);
    QScriptValue vatCurrentCard(const QString &vatCode);
    QScriptValue vatBudgetCard(const QString &vatCode,
                               const QScriptValue &startDate,
                               const QScriptValue &endDate,
                               const QScriptValue &extraParam);
    QScriptValue vatBudgetCard(const QString &vatCode,
                               const QScriptValue &startDate,
                               const QScriptValue &endDate);
    QScriptValue vatBudgetCard(const QString &vatCode, const QScriptValue &startDate);
    QScriptValue vatBudgetCard(const QString &vatCode);
    QScriptValue vatProjectionCard(const QString &vatCode,
                                   const QScriptValue &projectionStartDate,
                                   const QScriptValue &startDate,
                                   const QScriptValue &endDate,
                                   const QScriptValue &extraParam);
    QScriptValue vatProjectionCard(const QString &vatCode,
                                   const QScriptValue &projectionStartDate,
                                   const QScriptValue &startDate,
                                   const QScriptValue &endDate);
    QScriptValue vatProjectionCard(const QString &vatCode,
                                   const QScriptValue &projectionStartDate,
                                   const QScriptValue &startDate);
    QScriptValue vatProjectionCard(const QString &vatCode, const QScriptValue &projectionStartDate);
    QScriptValue vatProjectionCard(const QString &vatCode);
    QString vatDescription(const QString &vatCode, const QString &column);
    QString vatDescription(const QString &vatCode);
    QScriptValue vatReport(const QScriptValue &startDateValue, const QScriptValue &endDateValue);
    QScriptValue vatReport(const QScriptValue &startDateValue);
    QScriptValue vatReport();

private:
    ScriptContaBaseCore::Richiesta
    Richiesta(int kind,
              const QString &selezione,
              const QScriptValue &startDate,
              const QScriptValue &endDate,
              const QScriptValue &projectionStartDate = QScriptValue()) const;
    // The filter function of extraParam over a "jornalcalc" copy of the
    // journal; null when extraParam is no function.
    ScriptContaBaseCore::CreaFiltro Filtro(const QScriptValue &extraParam);
    QScriptValue Scheda(bool iva,
                        const ScriptContaBaseCore::Richiesta &richiesta,
                        const QScriptValue &extraParam,
                        const QString &nome);
    // A table object owning a new table of those rows, deleted by the collector.
    QScriptValue TabellaFatture(bool fornitori);
    QScriptValue TabellaPropria(const QString &nome,
                                const QSharedPointer<JournalTransactions> &journal,
                                const RigaList &righe);
    // A table object over a table of the document; undefined for null.
    QScriptValue TabellaDocumento(KDTabDati *tabella);
    // The accounting object of another document, a child of the engine.
    QScriptValue OggettoDocumento(KorCartella *cartella);

    ScriptContaBaseCore m_conta;
};

} // namespace ScriptObjects
