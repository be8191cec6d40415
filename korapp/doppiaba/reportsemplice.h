#pragma once

#include "base/table/rigalist.h"

#include <QMarginsF>
#include <QString>

#include <array>
#include <memory>

class CalcolaSeriePeriodi;
class ContBase;
class KDTabDati;
class MarginiPagina;
class ReportSempliceOpzioni;
class TipoRiga;

namespace Report {
class CssStyleSheet;
class DocumentNode;
class TableNode;
} // namespace Report

// The income and expense report of a cash-book document: the accounts with
// their opening amounts and balances and the change of the estate, the
// categories with their income or expense and the profit or loss, and a
// difference row when the two results disagree. The lines are first written
// into internal rows, summed and checked there, and rendered last.
class ReportSemplice
{
public:
    // Numbered fields of the internal rows.
    enum Campo : int {
        CAMPO_SEZIONE = 1, // 1 accounts, 2 categories
        CAMPO_TIPO = 2,
        CAMPO_ID = 3,     // row id of total, result and difference rows
        CAMPO_TOTALE = 4, // the total row a detail row sums into
        CAMPO_NUMERO = 5, // account or category
        CAMPO_DESCRIZIONE = 6,
        CAMPO_IMPORTO1 = 7, // opening (accounts), income (categories)
        CAMPO_PERC1 = 8,
        CAMPO_IMPORTO2 = 9, // balance (accounts), expense (categories)
        CAMPO_PERC2 = 10,
        CAMPO_BUDGET = 11,
        CAMPO_PRECEDENTE = 12, // previous year
    };
    enum Sezione : int { SEZIONE_CONTI = 1, SEZIONE_CATEGORIE = 2 };
    enum TipoRigaReport : int {
        RIGA_INTESTAZIONE = 1,
        RIGA_DETTAGLIO = 2,
        RIGA_TOTALE = 3,
        RIGA_RISULTATO = 4,
        RIGA_DIFFERENZA = 5,
    };

    // Neither is owned.
    ReportSemplice(ContBase *applicazione, ReportSempliceOpzioni *opzioni);
    ~ReportSemplice();
    ReportSemplice(const ReportSemplice &) = delete;
    ReportSemplice &operator=(const ReportSemplice &) = delete;

    // Computes and writes the whole report. False, with nothing written, when
    // the user does not go on at the difference question. The minimum
    // margins are in points and count only when the options' margins ask to
    // stay inside the printable area.
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *sheet,
                    const QMarginsF &marginiMinimi);
    bool CreaReport(Report::DocumentNode *documento, Report::CssStyleSheet *sheet);
    // The computation only: series, rows, totals, check and percentages.
    bool Calcola();

    // First result column of the series; -1 without it.
    int ColonnaSerie(int idSerie) const;
    // Columns of the report's own series; -1 each while it has none.
    int ColonnaApertura() const { return ColonnaOffset(0); }
    int ColonnaDare() const { return ColonnaOffset(1); }
    int ColonnaAvere() const { return ColonnaOffset(2); }
    int ColonnaSaldo() const { return ColonnaOffset(3); }
    int ColonnaMovimento() const { return ColonnaOffset(4); }

    const RigaList &GetRighe() const { return righe; }
    CalcolaSeriePeriodi *GetCalcolo() const { return calcolo.get(); }
    int GetIdSerie() const { return idSerie; }
    QString GetDifferenza() const { return differenza; }
    QString GetVariazionePatrimonio() const { return variazionePatrimonio; }
    QString GetUtile() const { return utile; }

private:
    int ColonnaOffset(int offset) const;
    void Inizializza();
    void AggiungiSerie();
    void ControllaRegistrazioniSenzaData();
    void CreaRigheConti();
    void CreaRigheCategorie();
    bool CalcolaTotali();
    void CalcolaPercentuali();
    bool HaMovimentiConCategoria() const;
    QString Sottrai(const QString &a, const QString &b) const;
    void ApplicaStile(Report::CssStyleSheet *sheet, const MarginiPagina &margini) const;
    void CreaIntestazionePagina(Report::DocumentNode *documento) const;
    void CreaPiePagina(Report::DocumentNode *documento) const;
    void CreaPaginaIniziale(Report::DocumentNode *documento) const;
    void CreaCorpo(Report::DocumentNode *documento) const;
    void CreaTabella(Report::TableNode *tabella, int sezione) const;
    // Header lines 1 to 4, line 4 that of the period when one is specified.
    std::array<QString, 4> Intestazioni() const;
    TipoRiga *TrovaRigaId(const QString &id);

    ContBase *applicazione;
    RigaList righe;
    int idSerie = -1;
    QString differenza;
    QString aperturaConti;
    QString saldoConti;
    QString entrate;
    QString uscite;
    QString variazionePatrimonio;
    QString utile;
    QString totalePrecedente;
    QString totaleBudget;
    ReportSempliceOpzioni *opzioni;
    std::unique_ptr<CalcolaSeriePeriodi> calcolo;
};
