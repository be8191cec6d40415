#pragma once

#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/scriptcontabasecore.h"
#include "korapp/filtri/scriptdocumentocore.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class ContBase;
class FileProviderKorvel;
class JournalTransactions;
class KDTabDati;
class KorCartella;
class QJSEngine;
class QScriptEngine;
class RigaList;
class Vista;

namespace ScriptApi {

class CursorPosition;

// What a document object asks of the engine that runs it: the engine's own
// table and document objects, its script functions and its refusals.
class IDocumentoMotore
{
public:
    virtual ~IDocumentoMotore() = default;

    // The engine object: the parent of objects that live as long as it.
    virtual QObject *Motore() const = 0;
    virtual QVariant Undefined() const = 0;
    // True, with the engine's error raised, where the run may not change
    // the document.
    virtual bool RifiutaScrittura(const char *operazione) const = 0;
    // Whether value() gives a text attachment's text (the Mime case).
    virtual bool CasoMime() const = 0;
    // The name of the suppliers' invoices table.
    virtual QString NomeFornitori() const = 0;

    // A table object over a table of the document.
    virtual QVariant Tabella(KDTabDati *tabella) const = 0;
    // A table object over that row list of the table; undefined without it.
    virtual QVariant Lista(KDTabDati *tabella, const QString &lista) const = 0;
    // A table object owning a new table of those rows, named as given.
    virtual QVariant Righe(KorCartella *cartella,
                           const QString &nome,
                           const Vista &colonne,
                           const RigaList &righe) const = 0;
    // The accounting object of another document, a child of the engine.
    virtual QVariant Documento(ContBase *applicazione, const QString &scriptId) const = 0;

    // The script function given as that argument of the running call, the
    // value the engine made of it in hand; invalid when it is none.
    virtual QVariant Funzione(const QVariant &valore, int argomento) const = 0;
    // The filter of one call: the function asked of each row of a
    // "jornalcalc" copy of the journal.
    virtual ScriptContaBaseCore::FiltroRighe
    Filtro(const QVariant &funzione,
           KorCartella *cartella,
           const QSharedPointer<JournalTransactions> &journal) const = 0;
};

using DocumentoMotore = QSharedPointer<const IDocumentoMotore>;

// The table's name as given, also where it is no valid identifier
// ("VatCurrentCard_V*"): the table object's own table would make it one.
void NomeComeDato(KDTabDati *tabella, const QString &nome);

// A table object of an engine owning a new table of those rows.
template<class Tabella, class Engine>
Tabella *NuovaTabella(KorCartella *cartella,
                      const QString &nome,
                      const Vista &colonne,
                      const RigaList &righe,
                      Engine *engine)
{
    auto *tabella = new Tabella(cartella, nome, colonne, righe, engine);
    NomeComeDato(tabella->GetTabDati(), nome);
    return tabella;
}

// The "jornalcalc" copy of a journal for the filter of one call: gone with
// the last copy of the filter.
template<class Tabella, class Engine>
std::shared_ptr<Tabella>
TabellaCalcolo(KorCartella *cartella, const JournalTransactions &journal, Engine *engine)
{
    return std::shared_ptr<Tabella>(NuovaTabella<Tabella>(cartella,
                                                          QStringLiteral("jornalcalc"),
                                                          journal.GetColonne(),
                                                          journal.GetRighe(),
                                                          engine),
                                    [](Tabella *t) { t->deleteLater(); });
}

// Korvel.document, the same object for both engines: the open document of a
// run, its tables, cells, file information, messages and the app's own
// settings text. It holds one use of the document; a closed or freed
// document answers as none.
class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale)
    Q_PROPERTY(QStringList tableNames READ tableNames)
    Q_PROPERTY(QVariantMap rounding READ rounding)
    Q_PROPERTY(QObject *cursor READ cursor CONSTANT)

public:
    // Parent: the given one, else the engine.
    Document(KorCartella *cartella,
             const QString &scriptId,
             const DocumentoMotore &motore,
             QObject *parent);
    // Each engine's own, next to that engine's objects.
    Document(KorCartella *cartella, QScriptEngine *engine, QObject *parent = nullptr);
    Document(KorCartella *cartella,
             const QString &scriptId,
             QScriptEngine *engine,
             QObject *parent = nullptr);
    Document(KorCartella *cartella,
             const QString &scriptId,
             QJSEngine *engine,
             QObject *parent = nullptr);
    ~Document() override;

    KorCartella *GetCartella() const { return m_core.GetCartella(); }
    QString GetScriptId() const { return m_core.GetScriptId(); }
    void SetScriptId(const QString &id) { m_core.SetScriptId(id); }
    void SetFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
    {
        m_core.SetFileProvider(provider);
    }

    CursorPosition *GetCursore() const { return m_cursore; }
    QObject *cursor() const;

    QString locale() const { return m_core.Locale(); }
    QStringList tableNames() const { return m_core.NomiTabelle(); }
    QVariantMap rounding() const { return m_core.Arrotondamento(); }

signals:
    void dataChanged();

public slots:
    void addMessage(const QString &msg, const QString &idMsg = QString());
    void clearMessages();
    QVariant info(const QString &section, const QString &id);
    QVariant table(const QString &tableName);
    QVariant table(const QString &tableName, const QString &listName);
    QVariant value(const QString &tableName, int rowNr, const QString &colName);
    QString scriptReadSettings();
    // Marks the document modified when the text changes.
    void scriptSaveSettings(const QString &settings);

protected:
    const DocumentoMotore &GetMotore() const { return m_motore; }

private:
    DocumentoMotore m_motore;
    ScriptDocumentoCore m_core;
    CursorPosition *m_cursore;
};

// Korvel.document of an accounting document, the same object for both
// engines: the document members and what the accounting computes
// (balances, cards, interest, exchange rates, periods, descriptions, the
// journal, VAT and the reports). Dates are script dates or texts in
// "yyyy-mm-dd" or "yyyymmdd" form; an extraParam function keeps the journal
// rows it answers true for. A slot that cannot answer gives its neutral
// value (undefined for objects), never a script error.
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
    DocContaBase(ContBase *applicazione,
                 const QString &scriptId,
                 const DocumentoMotore &motore,
                 QObject *parent);
    // Each engine's own, next to that engine's objects.
    DocContaBase(ContBase *applicazione, QScriptEngine *engine, QObject *parent);
    DocContaBase(ContBase *applicazione,
                 const QString &scriptId,
                 QJSEngine *engine,
                 QObject *parent = nullptr);
    ~DocContaBase() override;

    // Fixes the journal the queries read instead of the document's own (the
    // journal being built, for the budget formulas); null releases it.
    void setJournal(const QSharedPointer<JournalTransactions> &journal);
    QSharedPointer<JournalTransactions> getJournal() const;

    // Date values of the scripts as yyyymmdd: a date, or a text in
    // "yyyy-mm-dd" or "yyyymmdd" form; anything else is empty.
    static QString ConvertiData(const QVariant &valore);
    // A number, or a text in the user's number form; anything else is empty.
    static QString ConvertiNumero(const QVariant &valore);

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
                               const QVariant &startDate = QVariant(),
                               const QVariant &endDate = QVariant(),
                               const QVariant &extraParam = QVariant())
    {
        return Saldo(
            false, ScriptContaBaseCore::KindCurrent, account, startDate, endDate, {}, extraParam);
    }
    QVariantMap budgetBalance(const QString &account,
                              const QVariant &startDate = QVariant(),
                              const QVariant &endDate = QVariant(),
                              const QVariant &extraParam = QVariant())
    {
        return Saldo(
            false, ScriptContaBaseCore::KindBudget, account, startDate, endDate, {}, extraParam);
    }
    QVariantMap projectionBalance(const QString &account,
                                  const QVariant &projectionStartDate = QVariant(),
                                  const QVariant &startDate = QVariant(),
                                  const QVariant &endDate = QVariant(),
                                  const QVariant &extraParam = QVariant())
    {
        return Saldo(false,
                     ScriptContaBaseCore::KindProjection,
                     account,
                     startDate,
                     endDate,
                     projectionStartDate,
                     extraParam);
    }
    QVariant currentCard(const QString &account,
                         const QVariant &startDate = QVariant(),
                         const QVariant &endDate = QVariant(),
                         const QVariant &extraParam = QVariant())
    {
        return Scheda(
            false, ScriptContaBaseCore::KindCurrent, account, startDate, endDate, {}, extraParam);
    }
    QVariant budgetCard(const QString &account,
                        const QVariant &startDate = QVariant(),
                        const QVariant &endDate = QVariant(),
                        const QVariant &extraParam = QVariant())
    {
        return Scheda(
            false, ScriptContaBaseCore::KindBudget, account, startDate, endDate, {}, extraParam);
    }
    QVariant projectionCard(const QString &account,
                            const QVariant &projectionStartDate = QVariant(),
                            const QVariant &startDate = QVariant(),
                            const QVariant &endDate = QVariant(),
                            const QVariant &extraParam = QVariant())
    {
        return Scheda(false,
                      ScriptContaBaseCore::KindProjection,
                      account,
                      startDate,
                      endDate,
                      projectionStartDate,
                      extraParam);
    }
    QString currentInterest(const QString &account,
                            const QVariant &interestRate,
                            const QVariant &startDate = QVariant(),
                            const QVariant &endDate = QVariant(),
                            const QVariant &extraParam = QVariant())
    {
        return Interesse(ScriptContaBaseCore::KindCurrent,
                         account,
                         interestRate,
                         startDate,
                         endDate,
                         extraParam);
    }
    QString budgetInterest(const QString &account,
                           const QVariant &interestRate,
                           const QVariant &startDate = QVariant(),
                           const QVariant &endDate = QVariant(),
                           const QVariant &extraParam = QVariant())
    {
        return Interesse(
            ScriptContaBaseCore::KindBudget, account, interestRate, startDate, endDate, extraParam);
    }
    QString budgetExchangeDifference(const QString &account,
                                     const QVariant &date = QVariant(),
                                     const QString &exchangeRate = QString());
    QVariant exchangeRate(const QString &currency, const QString &dDate = QString());
    QString startPeriod(const QString &period = QString());
    QString endPeriod(const QString &period = QString());
    QVariant previousYear(int years = 1);
    QString accountDescription(const QString &account, const QString &column = QString());
    QVariant accountsReport(const QVariant &startDateValue = QVariant(),
                            const QVariant &endDateValue = QVariant());
    QVariant journal(int originType = 0, int accountType = 0);
    QVariant journalCustomersSuppliers(int originType = 0, int accountType = 0);
    QVariant invoicesCustomers();
    QVariant invoicesSuppliers();
    QVariantMap vatAmountsCalc(const QString &vatCode,
                               const QString &amountTransaction,
                               const QString &VatPercentNonDeductible = QString());
    QVariantMap vatCurrentBalance(const QString &vatCode,
                                  const QVariant &startDate = QVariant(),
                                  const QVariant &endDate = QVariant(),
                                  const QVariant &extraParam = QVariant())
    {
        return Saldo(
            true, ScriptContaBaseCore::KindCurrent, vatCode, startDate, endDate, {}, extraParam);
    }
    QVariantMap vatBudgetBalance(const QString &vatCode,
                                 const QVariant &startDate = QVariant(),
                                 const QVariant &endDate = QVariant(),
                                 const QVariant &extraParam = QVariant())
    {
        return Saldo(
            true, ScriptContaBaseCore::KindBudget, vatCode, startDate, endDate, {}, extraParam);
    }
    QVariantMap vatProjectionBalance(const QString &vatCode,
                                     const QVariant &projectionStartDate = QVariant(),
                                     const QVariant &startDate = QVariant(),
                                     const QVariant &endDate = QVariant(),
                                     const QVariant &extraParam = QVariant())
    {
        return Saldo(true,
                     ScriptContaBaseCore::KindProjection,
                     vatCode,
                     startDate,
                     endDate,
                     projectionStartDate,
                     extraParam);
    }
    QVariant vatCurrentCard(const QString &vatCode,
                            const QVariant &startDate = QVariant(),
                            const QVariant &endDate = QVariant(),
                            const QVariant &extraParam = QVariant())
    {
        return Scheda(
            true, ScriptContaBaseCore::KindCurrent, vatCode, startDate, endDate, {}, extraParam);
    }
    QVariant vatBudgetCard(const QString &vatCode,
                           const QVariant &startDate = QVariant(),
                           const QVariant &endDate = QVariant(),
                           const QVariant &extraParam = QVariant())
    {
        return Scheda(
            true, ScriptContaBaseCore::KindBudget, vatCode, startDate, endDate, {}, extraParam);
    }
    QVariant vatProjectionCard(const QString &vatCode,
                               const QVariant &projectionStartDate = QVariant(),
                               const QVariant &startDate = QVariant(),
                               const QVariant &endDate = QVariant(),
                               const QVariant &extraParam = QVariant())
    {
        return Scheda(true,
                      ScriptContaBaseCore::KindProjection,
                      vatCode,
                      startDate,
                      endDate,
                      projectionStartDate,
                      extraParam);
    }
    QString vatDescription(const QString &vatCode, const QString &column = QString());
    QVariant vatReport(const QVariant &startDateValue = QVariant(),
                       const QVariant &endDateValue = QVariant());

private:
    static ScriptContaBaseCore::Richiesta
    Richiesta(int kind,
              const QString &selezione,
              const QVariant &startDate,
              const QVariant &endDate,
              const QVariant &projectionStartDate = QVariant());
    // The filter of the extraParam given as that argument of the call; null
    // when it is no function.
    ScriptContaBaseCore::CreaFiltro Filtro(const QVariant &extraParam, int argomento) const;
    QVariantMap Saldo(bool iva,
                      int kind,
                      const QString &selezione,
                      const QVariant &startDate,
                      const QVariant &endDate,
                      const QVariant &projectionStartDate,
                      const QVariant &extraParam) const;
    // The card's table is named after the kind and the selection.
    QVariant Scheda(bool iva,
                    int kind,
                    const QString &selezione,
                    const QVariant &startDate,
                    const QVariant &endDate,
                    const QVariant &projectionStartDate,
                    const QVariant &extraParam);
    QString Interesse(int kind,
                      const QString &account,
                      const QVariant &interestRate,
                      const QVariant &startDate,
                      const QVariant &endDate,
                      const QVariant &extraParam) const;
    // The journal, or the one that marks the customers' and suppliers' rows.
    QVariant Journal(bool clientiFornitori, int originType, int accountType);
    QVariant TabellaFatture(bool fornitori);
    QVariant TabellaPropria(const QString &nome,
                            const QSharedPointer<JournalTransactions> &journal,
                            const RigaList &righe);
    // A table object over a table of the document; undefined for null.
    QVariant TabellaDocumento(KDTabDati *tabella);

    ScriptContaBaseCore m_conta;
};

} // namespace ScriptApi

Q_DECLARE_METATYPE(ScriptApi::Document *)
