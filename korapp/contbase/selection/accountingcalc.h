#pragma once

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class AccountingFilter;
class ContBase;
class JournalTransactions;
class LangModule;
class TipoRiga;

// Balances, account cards, interest and VAT totals over the journal of an
// accounting document. Read only and without mutable state: worker threads
// may share one object. A null journal gives empty results everywhere.
class AccountingCalc
{
public:
    explicit AccountingCalc(const QSharedPointer<JournalTransactions> &journal);

    // Fields of the balance result.
    enum BalanceField : int {
        BalOpening = 1,
        BalDebit = 2,
        BalCredit = 3,
        BalBalance = 4,
        BalTotal = 5,
        BalOpeningCurrency = 6,
        BalDebitCurrency = 7,
        BalCreditCurrency = 8,
        BalBalanceCurrency = 9,
        BalTotalCurrency = 10,
        BalBClass = 11,
        BalAmount = 12,
        BalAmountCurrency = 13,
        BalRowCount = 14,
        BalProjectionStart = 15,
    };
    // Fields of the VAT result.
    enum VatField : int {
        VatTaxable = 1,
        VatAmount = 2,
        VatNotDeductible = 3,
        VatPosted = 4,
        VatRowCount = 5,
        VatProjectionStart = 6,
    };

    // Positions (ascending indexes into the journal rows) of the account
    // expression in param.filter; may fill projectionStart and bClass.
    void selectRows(AccountingCalcParam &param, QVector<int> &positions) const;
    // Positions of the VAT rows of the code list in param.filter.
    void selectVatRows(AccountingCalcParam &param, QVector<int> &positions) const;

    ContCampo balance(const AccountingCalcParam &param, const QVector<int> &positions) const;
    ContCampo accountBalance(const AccountingCalcParam &param) const;
    ContCampo vatBalance(const AccountingCalcParam &param, const QVector<int> &positions) const;
    ContCampo vatBalance(const AccountingCalcParam &param) const;
    // The VAT rows of one code in the period, summed.
    struct VatCodeSums
    {
        CDecimal taxable;
        CDecimal amount;
        CDecimal notDeductible;
        CDecimal posted;
        int count = 0;
    };
    // The VAT rows that selectVatRows would select for any code list, in the
    // period, summed per code (upper-cased unless caseSensitive) in one pass
    // over the journal; param.filter is not read.
    QHash<QString, VatCodeSums> vatSumsByCode(const AccountingCalcParam &param) const;
    // vatBalance of param.filter from those sums: the codes the list selects,
    // added up. The sums are exact, so the result equals vatBalance's.
    ContCampo vatBalance(const AccountingCalcParam &param,
                         const QHash<QString, VatCodeSums> &sums) const;
    // Budget balance of a foreign-currency account up to the date less its
    // value at the rate (empty: the rate of the date; "current"; or a rate).
    QString budgetExchangeDifference(const QString &account,
                                     const QString &date,
                                     const QString &exchangeRate) const;
    static QString
    accountDescription(ContBase *accounting, const QString &expression, const QString &column);
    static QString
    vatDescription(ContBase *accounting, const QString &vatCode, const QString &column);

    RigaList accountCard(const AccountingCalcParam &param, const QVector<int> &positions) const;
    RigaList accountCard(const AccountingCalcParam &param) const;
    RigaList vatAccountCard(const AccountingCalcParam &param) const;
    QString interest(const AccountingCalcParam &param,
                     const QVector<int> &positions,
                     const QString &rate) const;
    QString interest(const AccountingCalcParam &param, const QString &rate) const;
    RigaList vatCard(const AccountingCalcParam &param, const QVector<int> &positions) const;
    TipoRiga openingRow(bool pure,
                        const AccountingCalcParam &param,
                        const TipoRiga &lastOpeningRow,
                        const QString &openingDate) const;
    static QString originPrefix(int originType, const LangModule *language);

    const QSharedPointer<JournalTransactions> &GetJournal() const { return journal; }

    // For every copy of journal rows (account cards, journal selections, the
    // single-entry journal): full copies, as they were before the copies
    // rested on the journal rows' fields; slower, kept to check the quick
    // road against.
    static inline bool copieIntere = false;
    // The fields of a copy of a journal row rest on the journal row's, unless
    // copieIntere.
    static void SuRigaJournal(TipoRiga &copia)
    {
        if (!copieIntere)
            copia.campiDati = ContCampo::SuBase(copia.campiDati);
    }

private:
    // Selection and balance helpers
    // Class of a selected row against the period: opening balances and rows
    // before the start, rows of the period, rows after its end.
    enum ClasseRiga : int { RigaApertura = 0, RigaNelPeriodo = 1, RigaDopoPeriodo = 2 };
    // The period of startDate and endDate.
    static DatiSelezionaPeriodo Periodo(const AccountingCalcParam &param);
    static ClasseRiga GetClasseRiga(const TipoRiga &riga, const DatiSelezionaPeriodo &periodo);
    // The row's origin against originType, with the projection start.
    static bool IsOrigineSelezionata(const TipoRiga &riga, const AccountingCalcParam &param);
    // Fills an empty projectionStart of a projection: the first day of the
    // month after the last transaction date of originFile.
    void ImpostaInizioProiezione(AccountingCalcParam &param) const;
    // The accounting of the journal; null without a journal.
    ContBase *GetApplicazione() const;
    // The document's amount rounding, and that of amounts in account currency.
    CArrotonda GetArrotondaImporti() const;
    CArrotonda GetArrotondaDivisa() const;
    bool IsMultiDivisa() const;
    // Base class 1 to 4 of the account expression's first value; 0 when
    // none, unknown or a wildcard.
    int GetClasseBaseEspressione(const QString &filtro) const;
    // Parses an account expression (the text before the first "&&" or a
    // JContraAccount value) into the slots of the filter.
    void
    LeggiEspressioneConti(const QString &testo, bool caseSensitive, AccountingFilter &filtro) const;

    // Card helpers
    // The opening row with the currency of a single-currency card.
    TipoRiga openingRow(bool pure,
                        const AccountingCalcParam &param,
                        const TipoRiga &lastOpeningRow,
                        const QString &openingDate,
                        const QString &cardCurrency) const;
    // The language of the journal's document; null for the program's.
    const LangModule *GetLinguaDocumento() const;
    // The valid positions in card order: stably by JOperationType, then by
    // the sort value (ValoreOrdine); with sortColumn 0 the journal order, unless
    // ordinaSempre, which then sorts by JDate.
    QVector<int> OrdineCard(const AccountingCalcParam &param,
                            const QVector<int> &positions,
                            bool ordinaSempre) const;
    // The value a card row is sorted by: JDate for sortColumn 0 and 1010,
    // else the row's value in sortColumn, JDate when that is empty.
    static const QString &ValoreOrdine(const TipoRiga &riga, int sortColumn);
    // A copy of a journal row for the card, the sort value in the work column,
    // with room for that many more fields.
    static std::unique_ptr<TipoRiga>
    CopiaCard(const TipoRiga &riga, int sortColumn, int campiAggiunti = 0);

    QSharedPointer<JournalTransactions> journal;
};
