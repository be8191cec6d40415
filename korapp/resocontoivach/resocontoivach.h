#pragma once

#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/resocontoivach/resocontoivachasaldoparam.h"
#include "system/carrotonda.h"
#include "system/contcampo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class ContBase;
class JournalTransactions;
class KDTabDati;
namespace Report {
class CssStyleSheet;
class DocumentNode;
class TableRowNode;
class TableCellNode;
} // namespace Report

// One entry of the Swiss VAT form's value table.
struct VatFormEntry
{
    QString code;
    double vatTaxable = 0;
    double vatPosted = 0;
    double vatAmount = 0;
};

// The Swiss VAT return of an accounting, by the effective or the flat-rate
// method: the value table of the form codes from the VAT balances of the
// VAT codes tied to them in Gr1, the checks, and the report. The report
// creators of the accounting window rest on it.
class ResocontoIvaCh
{
public:
    ResocontoIvaCh(ContBase *accounting, bool flatRate);
    virtual ~ResocontoIvaCh();
    ResocontoIvaCh(const ResocontoIvaCh &) = delete;
    ResocontoIvaCh &operator=(const ResocontoIvaCh &) = delete;

    bool IsFlatRate() const { return m_flatRate; }
    // The first two letters choose the texts: "it", "fr", else German.
    void ImpostaLingua(const QString &lingua);
    const QString &Lingua() const { return m_lingua; }
    void ImpostaArrotonda(const CArrotonda &arrotonda) { m_arrotonda = arrotonda; }
    const CArrotonda &Arrotonda() const { return m_arrotonda; }
    // The period of the return (that inside the flat-rate parameters).
    DatiSelezionaPeriodo &Periodo();
    const DatiSelezionaPeriodo &Periodo() const;
    ResocontoIvaChASaldoParam &ParametriSaldo() { return m_saldo; }
    ContBase *Accounting() const { return m_accounting; }
    // The accounting period as a period selection.
    DatiSelezionaPeriodo PeriodoContabile() const;
    // Texts of the page header; each build copies them from the file
    // properties of the accounting's document.
    void ImpostaDatiAzienda(const QString &company, const QString &city, const QString &vatNumber);

    // Builds the report into the empty document and style sheet.
    bool Build(Report::DocumentNode *documento, Report::CssStyleSheet *stili);

    // Value table and checks
    void createEntries();
    void checkVatCodes();
    // Within a build, from the sums per code of one pass over the journal;
    // outside, a pass of its own.
    ContCampo vatCodeBalance(const QString &filter) const;
    ContCampo formCodeBalance(const QString &formCode) const;
    void loadEntries();
    void loadPostedTotal();
    void computeFlatRateTax();
    void computeTotals();
    bool checkTurnover();
    // The class of the control line: "normal" within 0.01 of zero (both
    // ends excluded), else "error".
    static QString StatoDifferenza(double differenza);
    bool findEntry(VatFormEntry &entry) const;
    QString formatAmount(double value) const;
    // Flat-rate method: records which of "321", "331", "320", "330" have VAT
    // codes and their rates; sets a ContaMsg id (or -1), the row and column
    // (-1: none) of a problem; false stops the command.
    bool checkFlatRateVatCodes(const KDTabDati *table, int &messaggio, int &row, int &column);

    const QList<VatFormEntry> &Entries() const { return m_entries; }
    const QStringList &Errors() const { return m_errors; }
    void ClearErrors() { m_errors.clear(); }
    const QMap<QString, QString> &Texts() const { return m_texts; }
    QString Text(const QString &key) const { return m_texts.value(key); }
    const QString &ReportId() const { return m_reportId; }

    // What checkFlatRateVatCodes found, in the order "321", "331", "320", "330".
    static const char *const kFigureSaldo[4];
    bool figureFound[4] = {false, false, false, false};
    bool ratesOnCodes = false;
    double figureRate[4] = {0, 0, 0, 0};

    // The message ids of checkFlatRateVatCodes.
    enum MessaggioSaldo : int {
        MSG_ALIQUOTEDIVERSE = 39,
        MSG_CODICIIVANONTROVATI = 40,
        MSG_PERCENTUALEALLORDONONVALIDA = 41,
        MSG_TABELLANONVALIDA = 42,
        MSG_TIPOIMPORTONONVALIDO = 43,
    };

protected:
    QList<VatFormEntry> &EntriesModificabili() { return m_entries; }
    // The accounting's journal with the VAT rows; null when none can be had.
    virtual QSharedPointer<JournalTransactions> Journal() const;

private:
    void buildStyle(Report::CssStyleSheet *stili);
    void buildHeader(Report::DocumentNode *documento);
    void buildErrors(Report::DocumentNode *documento);
    void buildFooter(Report::DocumentNode *documento);
    void buildForm(Report::DocumentNode *documento);
    void buildFormFlatRate(Report::DocumentNode *documento);
    // Shared pieces of the two forms.
    void buildPeriod(Report::DocumentNode *documento);
    void buildResult(Report::DocumentNode *documento, bool variantB);
    void buildNotes(Report::DocumentNode *documento);
    void addError(const QString &key, const QString &argument = QString());
    // A cell showing one amount of an entry, with the entry's test id.
    enum Campo { Taxable, Posted, Amount };
    Report::TableCellNode *
    cellaImporto(Report::TableRowNode *riga, const QString &code, Campo campo, const QString &id);
    KDTabDati *TabellaCodici() const;

    bool m_flatRate;
    QString m_reportId;
    QStringList m_errors;
    QList<VatFormEntry> m_entries;
    QString m_city;
    QString m_company;
    QString m_vatNumber;
    QMap<QString, QString> m_texts;
    CArrotonda m_arrotonda{0, CArrotonda::ARROT_HALF_UP};
    ContBase *m_accounting;
    QString m_lingua = QStringLiteral("de");
    DatiSelezionaPeriodo m_periodo;
    ResocontoIvaChASaldoParam m_saldo;
    // During a build: its journal (null when none could be had) and the VAT
    // sums per code of the period.
    bool m_inBuild = false;
    bool m_senzaJournal = false;
    QSharedPointer<JournalTransactions> m_journal;
    QHash<QString, AccountingCalc::VatCodeSums> m_sommeIva;
};
