#pragma once

#include "base/services/msgmgr.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/report/reportsezioni.h"
#include "korapp/contbase/strutturapianoconti.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class ContBase;
class MarginiPagina;
class ReportBilancioPerGruppi_Parametri;
class ReportCalcolaSerie;
class ReportDatiBase;
class ReportDatiSerie;
class ReportDatiSerieNote;
class TextDef;

namespace Report {
class DocumentNode;
}

// The balance sheet by groups of a double-entry file: the period series of
// the accounts, an item tree over the computed rows (or over the rows of an
// accounting report file), the result groups with their texts, the checks
// of the chart of accounts, and the report document with its header,
// footer, cover page and attachments.
class ReportSezioniDoppiaGruppi : public QObject, public ReportSezioni
{
    Q_OBJECT

public:
    // Neither is owned; the options must outlive the builder.
    ReportSezioniDoppiaGruppi(ContBase *applicazione,
                              ReportBilancioPerGruppi_Parametri *parametri,
                              int colonnaFlags);
    ~ReportSezioniDoppiaGruppi() override;

    // Computes the series (once, unless the computed flag of the series is
    // cleared) and rebuilds the tree from the document's accounts.
    void Aggiorna();
    // The same from the accounting report file of the options; nothing
    // unless the options ask for it and the document is a double-entry one.
    void AggiornaDaReportContabile();
    // The series computed last are still those the options ask for: set by
    // a computation, kept by the dialog when nothing changed, cleared to
    // compute again. While set, Aggiorna keeps the series and the tree.
    bool IsColonneInvariate() const;
    void SetColonneInvariate(bool invariate);
    // Structure errors, chart warnings or undated transactions.
    bool Errori() const;
    // The chart's messages, those of the checks, then the undated warnings.
    QList<MsgItem> GetErrori() const;

    // The result groups take "Profit", "Loss" or "Profit and Loss" by the
    // sign of their amounts, unless the row has a text of its own.
    virtual void ImpostaTestiRisultato();
    // Duplicate parts, no parts at all, the result of the year; false when
    // this load found an error.
    virtual bool VerificaStruttura();
    // The group rows directly under a result group.
    virtual void CalcolaSottogruppiRisultato();
    // Chart structure, tree and checks of the table; true without errors and
    // for a null table.
    virtual bool CaricaStruttura(KDTabDati *tabella);
    // The printer margins are in points; they count only when the options'
    // margins ask to stay inside the printable area.
    virtual bool CreaReport(Report::DocumentNode *documento,
                            Report::CssStyleSheet *sheet,
                            const QMarginsF &marginiStampante);
    virtual bool CreaReport(Report::DocumentNode *documento, Report::CssStyleSheet *sheet);

    IReportItem *CreaItem(int id, ParametriReport *parametri, IReportItem *padre) override;
    ParametriReport *CreaParametri(const KDTabDati *tabella, int id) override;

    ReportItemBase *GetRoot() { return &root; }
    ReportCalcolaSerie *GetCalcolo() const { return calcolo.get(); }
    const StrutturaPianoConti &GetStruttura() const { return struttura; }
    QString GetTestoPeriodoSerie() const { return testoPeriodoSerie; }
    const QSet<int> &GetRigheSottogruppiRisultato() const { return righeSottogruppiRisultato; }

private:
    // Period text, segment headers, percentages and the providers' columns.
    void CompletaCaricamento(KDTabDati *tabella);
    void AggiungiErrore(const TextDef &testo, const QString &extra, int riga, int colonna, int tipo);
    void ApplicaStile(Report::CssStyleSheet *sheet, const MarginiPagina &margini);
    void AggiungiIntestazioniPagina(Report::DocumentNode *documento) const;
    void AggiungiPiePagina(Report::DocumentNode *documento) const;
    void AggiungiPaginaTitolo(Report::DocumentNode *documento) const;
    void AggiungiAllegati(Report::DocumentNode *documento, Report::CssStyleSheet *sheet) const;
    QString TestoPeriodoStampa() const;
    bool IsReportContabile() const;
    KDTabDati *TabellaConti() const;

    ContBase *applicazione;
    ReportBilancioPerGruppi_Parametri *parametri;
    std::unique_ptr<ReportCalcolaSerie> calcolo;
    ReportItemBase root;
    std::unique_ptr<ReportDatiBase> datiBase;
    std::unique_ptr<ReportDatiSerie> datiBilancio;
    std::unique_ptr<ReportDatiSerie> datiEconomico;
    std::unique_ptr<ReportDatiSerieNote> datiNote;
    QString testoPeriodoSerie;
    bool erroreStruttura = false;
    QList<MsgItem> listaErrori;
    QSet<int> righeSottogruppiRisultato;
    StrutturaPianoConti struttura;
};
