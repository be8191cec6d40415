/*
 * Builds two exports for the cash book: a balance report from a saved composition, and account
 * figures by period. Both set up a temporary report object on this document, let it do the work
 * and pass success or failure back to the caller.
 */
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/doppiaba/accountingreportcassa.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportsemplice.h"
#include "report/documentnode.h"

bool ContCassa::CreaBilancioComposizione(const IPreferiti &composizioni,
                                         const QString &nome,
                                         int,
                                         Report::DocumentNode *documento,
                                         Report::CssStyleSheet *sheet,
                                         QString &errore)
{
    // The options start from the document and are then overlaid with the composition called nome.
    ReportSempliceOpzioni opzioni(GetCartella());
    composizioni.LeggiPreferito(nome, opzioni);
    ReportSemplice report(this, &opzioni);
    // Not built (the user did not go on past the difference between the
    // estate and the profit): the export fails with that message.
    if (CreaReportBilancio::Semplice(report, documento, sheet))
        return true;
    errore = CassaMsg(CassaMsg::REP_MESS_ERR_DIFFUTILE).GetText(GetCartella()->GetLangModule());
    return false;
}

bool ContCassa::CalcolaContiPeriodi(
    const ProspettoParam &prospetto,
    bool,
    const std::function<bool(KDTabDati *conti, KDTabDati *categorie)> &scrivi)
{
    AccountingReportCassa report(this, prospetto);
    // The callback runs only if the calculation succeeds, and its own result is returned. The
    // report ends with this method, so scrivi must finish with both tables before it returns.
    return report.Calcola() && scrivi(report.GetTabella(), report.GetTabellaCategorie());
}
