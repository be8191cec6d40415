#pragma once

#include "base/services/msgmgr.h"
#include "system/contcampo.h"

#include <QList>
#include <QMarginsF>
#include <QString>

#include <array>
#include <memory>

class CalcolaSeriePeriodi;
class ContBase;
class MarginiPagina;
class ReportBilancioOpzioni;
class TipoRiga;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The enhanced balance sheet of a double-entry document: the accounts of the
// report period by balance class, liabilities and revenues made positive,
// the class totals, the results of the balance sheet and of the profit and
// loss statement with their checks, and the report document in the style of
// the options.
class ReportBilancio
{
public:
    // Numbers of the totals maps: 0 to 9 the class totals, then these.
    enum Totale : int {
        TOT_BILANCIO = 10,       // grand total of both balance-sheet sides
        TOT_UTILE_PASSIVI = 11,  // result on the liabilities side
        TOT_PERDITA_ATTIVI = 12, // loss moved to the assets side, positive
        TOT_RISULTATO = 13,      // assets minus liabilities
        TOT_RISULTATO_CE = 14,   // revenues minus expenses
    };
    static constexpr int NumeroTotali = 15;
    static constexpr int NcdSaldo = 1025;
    static constexpr int NcdPrecedente = 1037;
    static constexpr int NcdPercentuale = 1070;

    // Neither is owned.
    ReportBilancio(ContBase *applicazione, ReportBilancioOpzioni *opzioni);
    ~ReportBilancio();
    ReportBilancio(const ReportBilancio &) = delete;
    ReportBilancio &operator=(const ReportBilancio &) = delete;

    void Calcola();
    // A failed check, no journal, or transactions without a date.
    bool Errori() const;
    // The messages of the failed checks, then the warning on transactions
    // without a date.
    QList<MsgItem> GetErrori() const;
    // Writes the report of the last Calcola; the printer margins are in
    // points. Always true.
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *sheet,
                    const QMarginsF &marginiStampante);
    bool CreaReport(Report::DocumentNode *documento, Report::CssStyleSheet *sheet);

    // First data field of the series; -1 when there is none.
    int ColonnaSerie(int idSerie) const;
    void AggiungiSerie();

    int GetSerieCorrente() const { return serieCorrente; }
    int GetSerieDivisa() const { return serieDivisa; }
    const ContCampo &GetTotali(int numero) const { return totali[numero]; }
    const QList<TipoRiga *> &GetRigheConti() const { return righeConti; }
    CalcolaSeriePeriodi *GetCalcolo() const { return calcolo.get(); }

private:
    // The current amount field of the class: movement for profit and loss,
    // balance otherwise; 0 without a current series.
    int CampoImporto(int classe) const;
    int CampoSerie(int idSerie, int offset) const;
    // The class of an account row, -1 when the analysis takes it as no account.
    int ClasseConto(const TipoRiga &riga, int indice) const;
    QString Percentuale(const QString &importo, const QString &base) const;
    void CalcolaTotaliClassi();
    void CalcolaRisultati();
    void ControllaTotali();
    void CalcolaPercentualiRighe();
    void AggiungiErrore(int idMsg);

    void ApplicaStile(Report::CssStyleSheet *sheet, const MarginiPagina &margini) const;
    void CreaIntestazionePagina(Report::DocumentNode *documento) const;
    void CreaPiePagina(Report::DocumentNode *documento) const;
    void CreaPaginaIniziale(Report::DocumentNode *documento) const;
    void CreaSezioni(Report::DocumentNode *documento) const;
    void CreaAllegati(Report::DocumentNode *documento, Report::CssStyleSheet *sheet) const;
    void CreaTabellaSezione(Report::DocumentNode *documento, int classe) const;
    // Header lines 1 to 4, line 4 that of the period when one is specified.
    std::array<QString, 4> Intestazioni() const;

    ContBase *applicazione;
    ReportBilancioOpzioni *opzioni;
    QList<TipoRiga *> righeConti;
    QList<int> classiConti; // the class of each account row, -1 for none
    int serieCorrente = -1;
    int serieDivisa = -1;
    ContCampo totali[NumeroTotali];
    bool errore = false;
    QList<MsgItem> errori;
    std::unique_ptr<CalcolaSeriePeriodi> calcolo;
};
