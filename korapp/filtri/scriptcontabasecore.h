#pragma once

#include "base/table/rigalist.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class AccountingCalc;
class AccountingCalcParam;
class ContBase;
class JournalTransactions;
class KDTabDati;
class KorCartella;

// What the accounting document objects of both script engines compute,
// without an engine: balances, cards, interest, exchange rates, periods,
// descriptions, the journal, VAT and the reports. Dates come in as yyyymmdd
// texts (empty: open); the engine faces convert the script values and wrap
// the results.
class ScriptContaBaseCore
{
public:
    // Kinds of a request.
    static constexpr int KindCurrent = 1;
    static constexpr int KindBudget = 2;
    static constexpr int KindProjection = 3;

    // Keeps the selected journal row n when it answers true. Made by the engine
    // face for the journal of one call; null keeps every selected row.
    using FiltroRighe = std::function<bool(int n)>;
    using CreaFiltro =
        std::function<FiltroRighe(const QSharedPointer<JournalTransactions> &journal)>;

    // One request of a balance, card or interest.
    struct Richiesta
    {
        int kind = KindCurrent;
        QString selezione; // account expression or VAT code list
        QString inizio;
        QString fine;
        QString inizioProiezione;
    };

    explicit ScriptContaBaseCore(ContBase *applicazione);

    // The application while its document is open: a closed or freed document
    // answers nothing.
    ContBase *Aperta() const;
    KorCartella *GetCartella() const;

    // Fixes the journal the queries read instead of the document's own; null
    // releases it.
    void SetJournal(const QSharedPointer<JournalTransactions> &journal) { m_journal = journal; }
    QSharedPointer<JournalTransactions> GetJournal() const;

    // Keys of the balance object; empty without accounting or journal.
    QVariantMap Saldo(const Richiesta &richiesta, const CreaFiltro &filtro) const;
    // The card rows; false without accounting or journal. Account cards carry
    // the opening and totals rows, VAT cards only the selected rows.
    bool Scheda(bool iva,
                const Richiesta &richiesta,
                const CreaFiltro &filtro,
                QSharedPointer<JournalTransactions> &journal,
                RigaList &righe) const;
    QString
    Interesse(const Richiesta &richiesta, const QString &tasso, const CreaFiltro &filtro) const;
    QString
    DifferenzaCambio(const QString &conto, const QString &data, const QString &cambio) const;
    // The value of one unit of the currency; false where a script gets undefined.
    bool Cambio(const QString &divisa, const QString &data, QString &valore) const;
    QString InizioPeriodo(const QString &codice) const;
    QString FinePeriodo(const QString &codice) const;
    QString DescrizioneConto(const QString &conto, const QString &colonna) const;
    // The document's accounts report table (id 151), refilled; null for a
    // document that is no double entry.
    KDTabDati *ReportConti(const QString &inizio, const QString &fine) const;
    // The document `anni` years back with one use for the caller, or null.
    // Only a regular document file whose content reads as one is opened.
    KorCartella *AnnoPrecedente(int anni) const;

    // The journal rows of that origin and sharing a bit with that account
    // type (0: any); false without accounting or journal.
    bool Journal(int origine,
                 int tipoConto,
                 QSharedPointer<JournalTransactions> &journal,
                 RigaList &righe) const;
    // The same over the open-invoice journal of both sides, which gets the
    // VAT columns: the flag stays on in both settings records.
    bool JournalClientiFornitori(int origine,
                                 int tipoConto,
                                 QSharedPointer<JournalTransactions> &journal,
                                 RigaList &righe) const;
    QVariantMap ImportiIva(const QString &codice,
                           const QString &importo,
                           const QString &percNonDeducibile) const;
    QVariantMap SaldoIva(const Richiesta &richiesta, const CreaFiltro &filtro) const;
    QString DescrizioneIva(const QString &codice, const QString &colonna) const;
    // The document's VAT report table, refilled; null when the summary cannot run.
    KDTabDati *ReportIva(const QString &inizio, const QString &fine) const;

    // A file that is an existing regular document file by its content, links
    // resolved; scripts, packages and folders are not.
    static bool IsDocumentoPerContenuto(const QString &percorso);

private:
    AccountingCalcParam Parametri(const Richiesta &richiesta) const;
    // The selected rows kept by the filter; false without journal.
    static bool FiltraRighe(bool iva,
                            const AccountingCalc &calc,
                            AccountingCalcParam &param,
                            const CreaFiltro &filtro,
                            QVector<int> &posizioni);
    // The stored previous-year name of the accounting, resolved as the
    // accounting resolves it; empty when it names no document file.
    static QString PercorsoAnnoPrecedente(ContBase *conta);

    QPointer<ContBase> m_applicazione;
    QSharedPointer<JournalTransactions> m_journal;
};
