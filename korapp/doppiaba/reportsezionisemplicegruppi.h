#pragma once

#include "base/services/msgmgr.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/report/reportsezioni.h"
#include "korapp/contbase/report/strutturapianocontisemplice.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QString>

#include <memory>

class ContBase;
class MarginiPagina;
class ReportBilancioPerGruppi_Parametri;
class ReportCalcolaSerie;
class ReportDatiBase;
class ReportDatiSempliceGruppi;
class ReportDatiSerieNote;

namespace Report {
class DocumentNode;
}

// The balance by groups of an income and expense file or a cash book: one
// item tree over the computed accounts table, one over the categories table,
// written with the page header, footer, cover page and style of the options.
// Aggiorna rebuilds both trees; CreaReport only reads them.
class ReportSezioniSempliceGruppi : public QObject, public ReportSezioni
{
    Q_OBJECT

public:
    // Neither is owned.
    ReportSezioniSempliceGruppi(ContBase *documento,
                                ReportBilancioPerGruppi_Parametri *opzioni,
                                int colonnaFlags);
    ~ReportSezioniSempliceGruppi() override;

    // The document exists and has both an accounts and a categories table.
    bool IsPronto() const;
    // Recomputes the series and rebuilds both trees, unless the columns are
    // unchanged since the last computation.
    void Aggiorna();
    // Set by the dialog when it was accepted without a change to the
    // columns, subdivision, period or texts; cleared to compute again.
    bool IsColonneInvariate() const { return colonneInvariate; }
    void SetColonneInvariate(bool invariate) { colonneInvariate = invariate; }
    // Errors, or warnings of the series computation to show.
    bool HaErrori() const;
    // The chart messages of the accounts and of the categories, the report's
    // own, then those of the series computation.
    QList<MsgItem> GetMessaggi() const;
    // The minimum margins are in points; they count only when the options'
    // margins ask to stay inside the printable area.
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *sheet,
                    const QMarginsF &marginiMinimi);
    bool CreaReport(Report::DocumentNode *documento, Report::CssStyleSheet *sheet);

    IReportItem *CreaItem(int id, ParametriReport *parametri, IReportItem *padre) override;

    ReportItemBase *GetRootA() { return &m_rootA; }
    ReportItemBase *GetRootB() { return &m_rootB; }
    QString GetTestoPeriodo() const { return testoPeriodo; }
    ReportCalcolaSerie *GetCalcolo() const { return calcolo.get(); }

private:
    void AggiornaAlbero(KDTabDati *copia,
                        StrutturaPianoContiSemplice &struttura,
                        ReportItemBase &root,
                        ReportDatiBase &base,
                        ReportDatiSempliceGruppi &serie,
                        ReportDatiSerieNote &note);
    void ControllaDifferenza();
    void ApplicaStile(Report::CssStyleSheet *sheet, const MarginiPagina &margini) const;
    void ScriviIntestazione(Report::DocumentNode *documento) const;
    void ScriviPiePagina(Report::DocumentNode *documento) const;
    void ScriviPaginaIniziale(Report::DocumentNode *documento) const;
    QString TestoPeriodoStampa() const;
    bool IsCassa() const;

    ContBase *documento;
    ReportBilancioPerGruppi_Parametri *opzioni;
    std::unique_ptr<ReportCalcolaSerie> calcolo;
    ReportItemBase m_rootA;
    std::unique_ptr<ReportDatiBase> datiBaseA;
    std::unique_ptr<ReportDatiSempliceGruppi> datiSerieA;
    std::unique_ptr<ReportDatiSerieNote> datiNoteA;
    ReportItemBase m_rootB;
    std::unique_ptr<ReportDatiBase> datiBaseB;
    std::unique_ptr<ReportDatiSempliceGruppi> datiSerieB;
    std::unique_ptr<ReportDatiSerieNote> datiNoteB;
    QString testoPeriodo;
    QList<MsgItem> errori;
    QList<MsgItem> errori2; // kept for callers that report more; only emptied here
    bool flagErrori = false;
    bool colonneInvariate = false;
    int tabellaCorrente = 0;
    StrutturaPianoContiSemplice strutturaA;
    StrutturaPianoContiSemplice strutturaB;
};
