/*
 * Takes four kinds of accounting report, on objects the caller has prepared, through their last
 * steps. Calculation or refresh comes first, then found errors go to the message list, then the
 * document and style sheet are filled. The result of that last step is what the caller gets back;
 * found errors alone do not turn it into false.
 */
#include "korapp/doppiaba/creareportbilancio.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/doppiaba/reportbilancio.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsemplice.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"

void CreaReportBilancio::MostraErrori(const QList<MsgItem> &errori)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // An empty list returns before the display is switched on, so a report that flags errors but
    // has no messages leaves the pane as it was.
    if (!messaggi || errori.isEmpty())
        return;
    messaggi->SetMsgDisplay(true);
    for (const MsgItem &msg : errori)
        messaggi->AggiungiMsg(msg);
}

bool CreaReportBilancio::Bilancio(ReportBilancio &report,
                                  Report::DocumentNode *documento,
                                  Report::CssStyleSheet *sheet,
                                  const QMarginsF &margini)
{
    report.Calcola();
    // Errors are read after Calcola and before CreaReport, so they are listed even when the
    // writing then fails.
    if (report.Errori())
        MostraErrori(report.GetErrori());
    return report.CreaReport(documento, sheet, margini);
}

bool CreaReportBilancio::BilancioPerGruppi(ReportSezioniDoppiaGruppi &sezioni,
                                           const ReportBilancioPerGruppi_Parametri &parametri,
                                           Report::DocumentNode *documento,
                                           Report::CssStyleSheet *sheet,
                                           const QMarginsF &margini)
{
    if (parametri.usaReportContabile) {
        sezioni.AggiornaDaReportContabile();
    } else {
        sezioni.Aggiorna();
        if (sezioni.Errori())
            MostraErrori(sezioni.GetErrori());
    }
    return sezioni.CreaReport(documento, sheet, margini);
}

bool CreaReportBilancio::Semplice(ReportSemplice &report,
                                  Report::DocumentNode *documento,
                                  Report::CssStyleSheet *sheet,
                                  const QMarginsF &margini)
{
    // Nothing is calculated and no error list is read in this step: the return value is the one
    // sign of failure.
    return report.CreaReport(documento, sheet, margini);
}

bool CreaReportBilancio::SempliceGruppi(ReportSezioniSempliceGruppi &sezioni,
                                        Report::DocumentNode *documento,
                                        Report::CssStyleSheet *sheet,
                                        const QMarginsF &margini)
{
    sezioni.Aggiorna();
    if (sezioni.HaErrori())
        MostraErrori(sezioni.GetMessaggi());
    return sezioni.CreaReport(documento, sheet, margini);
}
