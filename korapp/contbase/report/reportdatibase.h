#pragma once

#include "korapp/contbase/report/ireportdati.h"

#include <QString>

class TipoRiga;

// The plain data provider of report items over a working copy of an accounts
// table: row kinds and texts, a section with its heading for titles and
// sections, a paragraph for rows, and the amount and percentage cells the
// series providers build on.
class ReportDatiBase : public IReportDati
{
public:
    // Columns of the accounts table read here.
    static constexpr int NcdGruppo = 1010;
    static constexpr int NcdConto = 1011;
    static constexpr int NcdDescrizione = 1012;
    static constexpr int NcdGr = 1014;
    static constexpr int NcdBudget = 1035;
    static constexpr int NcdSaldo = 1025;
    static constexpr int NcdSaldoCalcolato = 1050;

    ReportDatiBase() = default;
    ~ReportDatiBase() override;

    ReportDatiBase(const ReportDatiBase &) = delete;
    ReportDatiBase &operator=(const ReportDatiBase &) = delete;

    QString GetConto(int id) const override;
    QString GetDescrizioneRiga(int id) const override;
    QString GetGruppo(int id) const override;
    QString GetGr(int id) const override;
    QString GetBudget(int id) const override;
    // The Balance column of the row; empty outside the table.
    QString GetSaldo(int id) const;
    // False here.
    bool HaImporti(int id) const override;
    // True here.
    bool HaColonneSaldo(int id) const override;
    // True here.
    bool HaMovimenti(int id) const override;
    bool IsConto(int id) const override;
    bool IsGruppo(int id) const override;
    bool IsTitoloGruppo(int id) const override;
    bool IsRigaVuota(int id) const override;
    // A paragraph with the item's description; null without a table or when
    // the item's row is not in it.
    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool invertiSegno) override;
    // A section with the section classes, the item's section text as test
    // section and, unless XL hides it, a heading paragraph "title".
    Report::BaseNode *
    CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello) override;
    QString GetSaldoCalcolato(int id) const override;
    void SetTabella(KDTabDati *tabella) override;
    void SetClasseSezione(const QString &classi) override;
    void DecoraElemento(Report::BaseNode *elemento, const IReportItem *item) const override;
    QString GetTestoColonna(int id, int colonna) const override;
    // Column of row id as a percentage of row idBase with 1 decimal; "****"
    // from 1000 %; empty for a missing row or value, or a zero base.
    QString GetPercentuale(int id, int idBase, int colonna) const override;
    // Empty here.
    QString GetTestoVuoto() const override;
    // Class "amount"; the local form with "negative" for a negative value, or
    // the empty text with "zero".
    Report::TableCellNode *CreaCellaImporto(Report::BaseNode *riga, const QString &valore) override;
    // As an amount cell with class "percentage"; a value gets the local
    // decimal point and "%".
    Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *riga,
                                                const QString &valore) override;

    KDTabDati *GetTabella() const { return tabella; }
    const QString &GetClasseSezione() const { return classeSezione; }

    // Percentages from this value up are shown as this text.
    static QString TestoPercentualeFuoriScala() { return QStringLiteral("****"); }

protected:
    // The row of the table, or null without a table or outside its rows.
    const TipoRiga *GetRiga(int id) const;
    // Appends the node to the parent when there is one.
    static void Aggiungi(Report::BaseNode *padre, Report::BaseNode *nodo);

    KDTabDati *tabella = nullptr; // Not owned.
    QString classeSezione;
};
