#pragma once

#include "base/table/rigalist.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "system/carrotonda.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <vector>

class JournalTransactions;
class KDTabDati;

// Which journal rows a selection takes: column conditions and a period.
struct JournalSelectionFilter
{
    bool allValues = false; // a condition needs all its values (else one)
    bool allKeys = true;    // a row needs all conditions (else one)
    bool startsWith = false;
    // Rows before the period go into one "CarryForward" row at the front.
    bool carryForward = false;
    QMap<int, QStringList> conditions; // column -> values, in column order
    DatiSelezionaPeriodo period;

    void addKeyValue(int column, const QString &text) { conditions[column].append(text); }
};

// How the selected rows are grouped into total rows.
struct JournalGroupingParam
{
    bool totalsOnly = false;                // only the total rows that have detail rows
    bool structureOrder = true;             // members of a group, then its total row
    QList<QPair<int, QString>> groupFields; // outermost first
    QMap<int, CArrotonda> totalColumns;     // further columns to total

    void addGroupField(int column, const QString &name)
    {
        if (column > 0)
            groupFields.append(qMakePair(column, name));
    }
};

// Copies of journal rows kept by a filter, grouped by columns into total
// rows with running balances and invoice data on the total rows. The
// journal itself is only read.
class JournalBaseSelection
{
public:
    // Journal columns.
    enum Colonna : int {
        JDate = 2000,
        JDescription = 2002,
        JGroup = 2005,
        JGr = 2006,
        JAccount = 2015,
        JAccountCurrency = 2017,
        JAccountDescription = 2018,
        JAccountGr = 2021,
        JAccountGrDescription = 2022,
        JAmount = 2024,
        JDebitAmount = 2030,
        JCreditAmount = 2031,
        JBalance = 2034,
        JAmountAccountCurrency = 2035,
        JDebitAmountAccountCurrency = 2036,
        JCreditAmountAccountCurrency = 2037,
        JBalanceAccountCurrency = 2038,
        JInvoiceStatus = 2050,
        JInvoiceDueDate = 2051,
        JInvoiceDaysPastDue = 2052,
        JInvoiceLastReminder = 2053,
        JInvoiceLastReminderDate = 2054,
        JInvoiceIssueDate = 2055,
        JInvoicePaymentDate = 2056,
        JInvoiceDuePeriod = 2057,
        JInvoiceExpectedDate = 2059,
        Date = 1010,
        DocInvoice = 1031,
    };
    // Set on a total row that has detail rows below it.
    static constexpr int NcdConDettaglio = 904;

    explicit JournalBaseSelection(const QSharedPointer<JournalTransactions> &journal);
    // Frees a large selection's rows side by side.
    ~JournalBaseSelection();
    JournalBaseSelection(const JournalBaseSelection &) = delete;
    JournalBaseSelection &operator=(const JournalBaseSelection &) = delete;

    // The rows as the document's journal table; null without a journal.
    virtual KDTabDati *createJournalTable();

    void selectPeriod(const RigaList &source, JournalSelectionFilter filter, bool clearFirst);
    // Only the source rows at the positions, ascending, are looked at; the
    // others count as failing the filter.
    void selectPeriod(const RigaList &source,
                      const JournalSelectionFilter &filter,
                      bool clearFirst,
                      const std::vector<int> &positions);
    void selectPeriodFromJournal(const JournalSelectionFilter &filter, bool clearFirst);
    // Keys, total rows, totals and running balances, total-row data.
    void groupRows(JournalGroupingParam grouping);
    // A copy of the rows, renumbered from 1.
    RigaList getSelectedRows() const;
    // Stable, both ascending; 0 is no key.
    void sortRows(int column1, int column2);
    void sumAmounts(QString &amount, QString &amountAccountCurrency) const;
    // Empty when no row has a value in the column or the sum is zero.
    QString sumColumn(int column, bool documentRounding) const;

    const RigaList &GetRows() const { return rows; }
    RigaList &GetRows() { return rows; }

    // Whether the row passes the column conditions of the filter.
    static bool PassaCondizioni(const TipoRiga &riga, const JournalSelectionFilter &filter);
    // The value of a grouping level read back from a group key: the text
    // between the level's marker "_L<livello>_" and the marker of the level
    // below; empty when the marker is missing.
    static QString ValoreLivello(const QString &chiave, int livello);

    // The general roads: every journal row tested against the filter, group
    // keys looked up as texts, totals by the pass over group codes with the
    // rows sorted by their tree keys, and running balances and sums through
    // their texts. Slower; kept so that tests can compare the roads.
    static inline bool stradaGenerale = false;

private:
    struct StrutturaGruppi;

    CArrotonda ArrotondaImporti() const;
    CArrotonda ArrotondaDivisa() const;
    // positions: the source rows to look at, ascending; null for all.
    void selectRows(const RigaList &source,
                    const JournalSelectionFilter &filter,
                    bool clearFirst,
                    const std::vector<int> *positions);
    void groupKeys(const JournalGroupingParam &grouping);
    // False, with the rows untouched, when a value could make two groups
    // share a key text.
    bool groupKeysDirect(const JournalGroupingParam &grouping, StrutturaGruppi &struttura);
    void calcTotals(const JournalGroupingParam &grouping);
    void calcTotalsDirect(const JournalGroupingParam &grouping, const StrutturaGruppi &struttura);
    // Total-row data, detail rows dropped for totalsOnly, running balances.
    void finishTotals(const JournalGroupingParam &grouping);
    // totale: per row, whether it is a total row.
    void calcBalances(const CArrotonda &arrotonda, const std::vector<char> &totale);
    void completeTotalRows();

    QSharedPointer<JournalTransactions> journal;
    RigaList rows;
};
