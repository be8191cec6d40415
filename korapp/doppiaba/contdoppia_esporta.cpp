/*
 * Fills a report document with a balance by groups from a saved composition, and separately hands
 * the table of a computed accounting report to a callback. The two functions share only the
 * accounting document.
 */
#include "base/document/ipreferiti.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "report/documentnode.h"

bool ContDoppia::CreaBilancioComposizione(const IPreferiti &composizioni,
                                          const QString &nome,
                                          int ncdOpzioni,
                                          Report::DocumentNode *documento,
                                          Report::CssStyleSheet *sheet,
                                          QString &errore)
{
    ReportBilancioPerGruppi_Parametri opzioni(this, ncdOpzioni);
    // The report receives the address of opzioni, so the saved settings are read in first.
    composizioni.LeggiPreferito(nome, opzioni);
    ReportSezioniDoppiaGruppi report(this, &opzioni, ncdOpzioni);
    if (CreaReportBilancio::BilancioPerGruppi(report, opzioni, documento, sheet))
        return true;
    // Just the first error's text goes out; a failure without errors gives an empty text, and
    // success leaves errore untouched.
    errore = report.Errori() && !report.GetErrori().isEmpty() ? report.GetErrori().first().testo
                                                              : QString();
    return false;
}

bool ContDoppia::CalcolaContiPeriodi(
    const ProspettoParam &prospetto,
    bool conti,
    const std::function<bool(KDTabDati *conti, KDTabDati *categorie)> &scrivi)
{
    // Not asking for accounts counts as success, without calling scrivi.
    if (!conti)
        return true;
    AccountingReportDoppia report(this, prospetto);
    // A failed calculation skips scrivi; the null means no categories table.
    return report.Calcola() && scrivi(report.GetTabella(), nullptr);
}
