#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QString>

// What a journal of transactions holds: which kinds of rows, which derived
// columns, the budget period and the previous years. The cached journal of a
// document serves every request its parameters cover (RichiedeNuovoCalcolo).
class JournalTransactionsParam : public ParametriDlgXML
{
public:
    JournalTransactionsParam();
    ~JournalTransactionsParam() override;

    JournalTransactionsParam(const JournalTransactionsParam &) = default;
    JournalTransactionsParam &operator=(const JournalTransactionsParam &) = default;

    static QString NomeElemento() { return QStringLiteral("JournalTransactionsParam"); }

    // Every member back to its default; includiAnnoPrecedenteDaConti keeps its value.
    void Inizializza() override;
    // The child element "JournalTransactionsParam", else the node itself; a
    // missing element keeps its member. Members without an element are not stored.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // Called on the cached journal's parameters: true when a journal built with
    // them does not serve the request.
    bool RichiedeNuovoCalcolo(const JournalTransactionsParam &richiesta) const;

    // Everything but VAT, closing entries and previous years.
    static JournalTransactionsParam ParametriCompleti();
    static JournalTransactionsParam ParametriConCentriCosto();
    // What a period-series report reads: opening amounts, transactions,
    // segments, cost-centre lines, account info, the budget over the given
    // period, and the previous year.
    static JournalTransactionsParam ParametriSerie(const DatiSelezionaPeriodo &periodoBudget);

    DatiSelezionaPeriodo periodoBudget;
    bool addOpeningAmounts = false;
    bool addTransactions = false;
    bool addVatInfo = false; // not stored
    bool addSegmenti = false;
    bool addSeparateLineForCostCenters = false;
    bool addBudget = false;
    bool addBudgetOpeningAmounts = true; // not stored
    bool addAccountInfo = false;
    bool addClosingEntries = false;     // not stored
    bool addTransactionCurrency = true; // not stored
    QString filtroRigheBudget;          // not stored
    bool includiAnnoPrecedente = false;
    // A previous year without a usable file comes from the accounts' Prior
    // column; set by the constructor only.
    bool includiAnnoPrecedenteDaConti = true;
    int maxNrAnniPrecedenti = 1;

private:
    void ValoriPredefiniti();
};
