#pragma once

#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/report/reportdatibase.h"
#include "system/carrotonda.h"

#include <QList>
#include <QString>

class ContBase;
class CreaListaSerie_Parametri;
class KorCartella;

namespace Report {
class TableRowNode;
} // namespace Report

// The data provider of a report whose figures come from a period-series
// computation: one table per section with its column header, one table row
// per item with a cell per visible report column (account, description,
// currency, amounts, percentages), amounts written by the style settings.
class ReportDatiSerie : public ReportDatiBase
{
public:
    // Currency of an account row.
    static constexpr int NcdDivisa = 1050;

    // None of them owned; null settings read as the defaults.
    explicit ReportDatiSerie(ContBase *applicazione = nullptr,
                             const DatiStileReport *stile = nullptr,
                             const CreaListaSerie_Parametri *suddivisione = nullptr);
    ~ReportDatiSerie() override;

    // A value in a visible column that is a series column or an Amount field.
    bool HaImporti(int id) const override;
    // The table has a column whose XML name holds "Balance_".
    bool HaColonneSaldo(int id) const override;
    // A value in a column whose XML name holds "Debit_" or "Credit_".
    bool HaMovimenti(int id) const override;
    // A table row with one cell per visible column.
    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) override;
    // A table with its columns, a description row (unless XL hides it) and
    // the column header row.
    Report::BaseNode *
    CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello) override;
    // The zero text of the style settings.
    QString GetTestoVuoto() const override;
    Report::TableCellNode *CreaCellaImporto(Report::BaseNode *riga, const QString &valore) override;
    Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *riga,
                                                const QString &valore) override;

    // Replaces the report columns with copies of the list.
    virtual void SetColonne(const QList<ColonnaReport> &lista);
    // Some "ACTUAL" column and none of them negative in the row (empty is zero).
    virtual bool IsSempreNonNegativo(int id) const;
    // Some "ACTUAL" column and none of them positive in the row.
    virtual bool IsSempreNonPositivo(int id) const;
    // An amount cell in the negative form of the style settings; the text's
    // own sign is dropped.
    virtual Report::TableCellNode *CreaCellaNegativa(Report::BaseNode *riga, const QString &testo);

    const QList<ColonnaReport> &GetColonne() const { return colonne; }
    ContBase *GetApplicazione() const { return applicazione; }
    void SetStile(const DatiStileReport *nuovoStile) { stile = nuovoStile; }
    void SetSuddivisione(const CreaListaSerie_Parametri *nuova) { suddivisione = nuova; }
    // The settings in use: the given ones, else the defaults.
    const DatiStileReport &GetStile() const;

    // Kinds of report columns.
    static bool IsPercentualeRiga(const QString &idColonna);
    static bool IsPercentualeDifferenza(const QString &idColonna);

protected:
    KorCartella *GetCartella() const;
    // The document's amount rounding.
    CArrotonda GetArrotondamento() const;
    QString GetDivisaBase() const;
    // Both visible, next to each other among the visible columns.
    bool HaDescrizioneAccantoConto() const;
    // The cell of "VIRTUAL_ACCOUNT" (unchanged in the groups report).
    Report::TableCellNode *CreaCellaConto(Report::BaseNode *riga, const IReportItem *item) const;
    // Field type of a column of the table, -1 when the table lacks it.
    int GetTipoCampo(int ncd) const;
    // Visible columns only.
    QList<const ColonnaReport *> ColonneVisibili() const;
    // A table row appended to nodo when not null, decorated for the item.
    Report::TableRowNode *CreaRigaTabella(Report::BaseNode *nodo, const IReportItem *item) const;
    // The cell of a "COLTEXT" column for row id appended to riga: an amount
    // cell for numbers and amounts (amounts with the sign inverted when asked),
    // else the value in the column's format; null when the table lacks the column.
    Report::TableCellNode *CreaCellaTesto(Report::TableRowNode *riga,
                                          const ColonnaReport &colonna,
                                          int id,
                                          bool invertiSegno);

    ContBase *applicazione;
    const DatiStileReport *stile;
    const CreaListaSerie_Parametri *suddivisione;
    QList<ColonnaReport> colonne;

private:
    // The sign test over the "ACTUAL" columns: no value with this sign.
    bool NessunValoreConSegno(int id, int segno) const;

    DatiStileReport stileDefault;
};
