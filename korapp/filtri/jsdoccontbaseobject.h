#pragma once

#include "korapp/filtri/jsdocumentobject.h"
#include "korapp/filtri/scriptcontabasecore.h"

#include <QJSValue>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

class ContBase;
class JournalTransactions;
class KDTabDati;
class KorCartella;
class QJSEngine;
class RigaList;

namespace JsScripts {

// Korvel.document of an accounting document on the JavaScript engine: the
// document members and what the accounting computes. A slot that cannot
// answer gives its neutral value (undefined for objects), never an exception.
class JsDocContBaseObject : public JsDocumentObject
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
    // Parent: the given one, else the engine.
    JsDocContBaseObject(ContBase *applicazione,
                        const QString &scriptId,
                        QJSEngine *engine,
                        QObject *parent = nullptr);
    ~JsDocContBaseObject() override;

    // Fixes the journal the queries read instead of the document's own; null
    // releases it.
    void setJournal(const QSharedPointer<JournalTransactions> &journal);
    QSharedPointer<JournalTransactions> getJournal() const;

    // Date values of the scripts as yyyymmdd: a Date, or a text in
    // "yyyy-mm-dd" or "yyyymmdd" form; anything else is empty.
    static QString ConvertiData(const QJSValue &valore);
    // A number, or a text in the user's number form; anything else is empty.
    static QString ConvertiNumero(const QJSValue &valore);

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
                               const QJSValue &startDate,
                               const QJSValue &endDate,
                               const QJSValue &extraParam);
    QVariantMap
    currentBalance(const QString &account, const QJSValue &startDate, const QJSValue &endDate);
    QVariantMap currentBalance(const QString &account, const QJSValue &startDate);
    QVariantMap currentBalance(const QString &account);
    QVariantMap budgetBalance(const QString &account,
                              const QJSValue &startDate,
                              const QJSValue &endDate,
                              const QJSValue &extraParam);
    QVariantMap
    budgetBalance(const QString &account, const QJSValue &startDate, const QJSValue &endDate);
    QVariantMap budgetBalance(const QString &account, const QJSValue &startDate);
    QVariantMap budgetBalance(const QString &account);
    QVariantMap projectionBalance(const QString &account,
                                  const QJSValue &projectionStartDate,
                                  const QJSValue &startDate,
                                  const QJSValue &endDate,
                                  const QJSValue &extraParam);
    QVariantMap projectionBalance(const QString &account,
                                  const QJSValue &projectionStartDate,
                                  const QJSValue &startDate,
                                  const QJSValue &endDate);
    QVariantMap projectionBalance(const QString &account,
                                  const QJSValue &projectionStartDate,
                                  const QJSValue &startDate);
    QVariantMap projectionBalance(const QString &account, const QJSValue &projectionStartDate);
    QVariantMap projectionBalance(const QString &account);
    QJSValue currentCard(const QString &account,
                         const QJSValue &startDate,
                         const QJSValue &endDate,
                         const QJSValue &extraParam);
    QJSValue
    currentCard(const QString &account, const QJSValue &startDate, const QJSValue &endDate);
    QJSValue currentCard(const QString &account, const QJSValue &startDate);
    QJSValue currentCard(const QString &account);
    QJSValue budgetCard(const QString &account,
                        const QJSValue &startDate,
                        const QJSValue &endDate,
                        const QJSValue &extraParam);
    QJSValue budgetCard(const QString &account, const QJSValue &startDate, const QJSValue &endDate);
    QJSValue budgetCard(const QString &account, const QJSValue &startDate);
    QJSValue budgetCard(const QString &account);
    QJSValue projectionCard(const QString &account,
                            const QJSValue &projectionStartDate,
                            const QJSValue &startDate,
                            const QJSValue &endDate,
                            const QJSValue &extraParam);
    QJSValue projectionCard(const QString &account,
                            const QJSValue &projectionStartDate,
                            const QJSValue &startDate,
                            const QJSValue &endDate);
    QJSValue projectionCard(const QString &account,
                            const QJSValue &projectionStartDate,
                            const QJSValue &startDate);
    QJSValue projectionCard(const QString &account, const QJSValue &projectionStartDate);
    QJSValue projectionCard(const QString &account);
    QString currentInterest(const QString &account,
                            const QJSValue &interestRate,
                            const QJSValue &startDate,
                            const QJSValue &endDate,
                            const QJSValue &extraParam);
    QString currentInterest(const QString &account,
                            const QJSValue &interestRate,
                            const QJSValue &startDate,
                            const QJSValue &endDate);
    QString currentInterest(const QString &account,
                            const QJSValue &interestRate,
                            const QJSValue &startDate);
    QString currentInterest(const QString &account, const QJSValue &interestRate);
    QString budgetExchangeDifference(const QString &account,
                                     const QJSValue &date,
                                     const QString &exchangeRate);
    QString budgetExchangeDifference(const QString &account, const QJSValue &date);
    QString budgetExchangeDifference(const QString &account);
    QString budgetInterest(const QString &account,
                           const QJSValue &interestRate,
                           const QJSValue &startDate,
                           const QJSValue &endDate,
                           const QJSValue &extraParam);
    QString budgetInterest(const QString &account,
                           const QJSValue &interestRate,
                           const QJSValue &startDate,
                           const QJSValue &endDate);
    QString
    budgetInterest(const QString &account, const QJSValue &interestRate, const QJSValue &startDate);
    QString budgetInterest(const QString &account, const QJSValue &interestRate);
    QJSValue exchangeRate(const QString &currency, const QString &dDate);
    QJSValue exchangeRate(const QString &currency);
    QString startPeriod(const QString &period);
    QString startPeriod();
    QString endPeriod(const QString &period);
    QString endPeriod();
    QJSValue previousYear(int years);
    QJSValue previousYear();
    QString accountDescription(const QString &account, const QString &column);
    QString accountDescription(const QString &account);
    QJSValue accountsReport(const QJSValue &startDateValue, const QJSValue &endDateValue);
    QJSValue accountsReport(const QJSValue &startDateValue);
    QJSValue accountsReport();
    QJSValue journal(int originType, int accountType);
    QJSValue journal(int originType);
    QJSValue journal();
    QJSValue journalCustomersSuppliers(int originType, int accountType);
    QJSValue journalCustomersSuppliers(int originType);
    QJSValue journalCustomersSuppliers();
    QJSValue invoicesCustomers();
    QJSValue invoicesSuppliers();
    QVariantMap vatAmountsCalc(const QString &vatCode,
                               const QString &amountTransaction,
                               const QString &VatPercentNonDeductible);
    QVariantMap vatAmountsCalc(const QString &vatCode, const QString &amountTransaction);
    QVariantMap vatCurrentBalance(const QString &vatCode,
                                  const QJSValue &startDate,
                                  const QJSValue &endDate,
                                  const QJSValue &extraParam);
    QVariantMap
    vatCurrentBalance(const QString &vatCode, const QJSValue &startDate, const QJSValue &endDate);
    QVariantMap vatCurrentBalance(const QString &vatCode, const QJSValue &startDate);
    QVariantMap vatCurrentBalance(const QString &vatCode);
    QVariantMap vatBudgetBalance(const QString &vatCode,
                                 const QJSValue &startDate,
                                 const QJSValue &endDate,
                                 const QJSValue &extraParam);
    QVariantMap
    vatBudgetBalance(const QString &vatCode, const QJSValue &startDate, const QJSValue &endDate);
    QVariantMap vatBudgetBalance(const QString &vatCode, const QJSValue &startDate);
    QVariantMap vatBudgetBalance(const QString &vatCode);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QJSValue &projectionStartDate,
                                     const QJSValue &startDate,
                                     const QJSValue &endDate,
                                     const QJSValue &extraParam);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QJSValue &projectionStartDate,
                                     const QJSValue &startDate,
                                     const QJSValue &endDate);
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QJSValue &projectionStartDate,
                                     const QJSValue &startDate);
    QVariantMap vatProjectionBalance(const QString &vatCode, const QJSValue &projectionStartDate);
    QVariantMap vatProjectionBalance(const QString &vatCode);
    QJSValue vatCurrentCard(const QString &vatCode,
                            const QJSValue &startDate,
                            const QJSValue &endDate,
                            const QJSValue &extraParam);
    QJSValue
    vatCurrentCard(const QString &vatCode, const QJSValue &startDate, const QJSValue &endDate);
    QJSValue vatCurrentCard(const QString &vatCode, const QJSValue &startDate);
    QJSValue vatCurrentCard(const QString &vatCode);
    QJSValue vatBudgetCard(const QString &vatCode,
                           const QJSValue &startDate,
                           const QJSValue &endDate,
                           const QJSValue &extraParam);
    QJSValue
    vatBudgetCard(const QString &vatCode, const QJSValue &startDate, const QJSValue &endDate);
    QJSValue vatBudgetCard(const QString &vatCode, const QJSValue &startDate);
    QJSValue vatBudgetCard(const QString &vatCode);
    QJSValue vatProjectionCard(const QString &vatCode,
                               const QJSValue &projectionStartDate,
                               const QJSValue &startDate,
                               const QJSValue &endDate,
                               const QJSValue &extraParam);
    QJSValue vatProjectionCard(const QString &vatCode,
                               const QJSValue &projectionStartDate,
                               const QJSValue &startDate,
                               const QJSValue &endDate);
    QJSValue vatProjectionCard(const QString &vatCode,
                               const QJSValue &projectionStartDate,
                               const QJSValue &startDate);
    QJSValue vatProjectionCard(const QString &vatCode, const QJSValue &projectionStartDate);
    QJSValue vatProjectionCard(const QString &vatCode);
    QString vatDescription(const QString &vatCode, const QString &column);
    QString vatDescription(const QString &vatCode);
    QJSValue vatReport(const QJSValue &startDateValue, const QJSValue &endDateValue);
    QJSValue vatReport(const QJSValue &startDateValue);
    QJSValue vatReport();

private:
    ScriptContaBaseCore::Richiesta
    Richiesta(int kind,
              const QString &selezione,
              const QJSValue &startDate,
              const QJSValue &endDate,
              const QJSValue &projectionStartDate = QJSValue()) const;
    // The filter function of extraParam over a "jornalcalc" copy of the
    // journal; null when extraParam is no function.
    ScriptContaBaseCore::CreaFiltro Filtro(const QJSValue &extraParam);
    QJSValue Scheda(bool iva,
                    const ScriptContaBaseCore::Richiesta &richiesta,
                    const QJSValue &extraParam,
                    const QString &nome);
    // A table object owning a new table of those rows, a child of the engine.
    QJSValue TabellaFatture(bool fornitori);
    QJSValue TabellaPropria(const QString &nome,
                            const QSharedPointer<JournalTransactions> &journal,
                            const RigaList &righe);
    // A table object over a table of the document; undefined for null.
    QJSValue TabellaDocumento(KDTabDati *tabella);
    // The accounting object of another document, a child of the engine.
    QJSValue OggettoDocumento(KorCartella *cartella);

    ScriptContaBaseCore m_conta;
};

// The document object of a document for the JavaScript engine: the
// accounting object for an accounting document, the invoices object for an
// invoices document, the plain one otherwise.
JsDocumentObject *NuovoJsDocumento(KorCartella *cartella,
                                   const QString &scriptId,
                                   QJSEngine *engine,
                                   QObject *parent);

} // namespace JsScripts
