/*
 * Assembles the report dialog from five tab pages that edit parts of one ReportSempliceOpzioni in
 * place. Missing headings are filled in first, then the pages are created on the addresses of the
 * record's fields, so the record must not be null, while the document may be.
 */
#include "ui/korapp/reportdialogs/dlgreportsemplice.h"

#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/reportdialogs/tabreportsemplice.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabstile.h"

DlgReportSemplice::DlgReportSemplice(ContBase *conta,
                                     ReportSempliceOpzioni *parametri,
                                     QWidget *parent)
    : DlgTabBase(parent)
    , conta(conta)
    , parametri(parametri)
{
    // Runs before the pages are created, so that they find the default headings already in the
    // record.
    DlgReportSemplice::PrimaDiAggiornaDatiDialog();
    paginaOpzioni = new TabReportSemplice(parametri, this);
    AggiungiTab(paginaOpzioni);
    paginaPeriodo = new TabSelezionaPeriodo(
        &parametri->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta, false), this);
    // The options page is refreshed when the period changes; it has to exist before this
    // connection.
    connect(paginaPeriodo,
            &TabSelezionaPeriodo::periodoChanged,
            paginaOpzioni,
            &TabReportSemplice::AggiornaDatiDialog);
    AggiungiTab(paginaPeriodo);
    const KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    AggiungiTab(new TabStile(
        &parametri->parametriStile, cartella ? cartella->GetNomeFile() : QString(), this));
    paginaTesti = new TabTesti(&parametri->ccTestiOri, &parametri->ccTesti, this);
    paginaTesti->SetModificabile(false);
    AggiungiTab(paginaTesti);
    AggiungiTab(new TabMargini(&parametri->ccMargini, this));
}

void DlgReportSemplice::PrimaDiAggiornaDatiDialog()
{
    // A first heading that is already set protects all the fields below, column headings included.
    if (!parametri || !parametri->csIntestazione1.isEmpty())
        return;
    const KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (cartella) {
        parametri->csIntestazione1 = cartella->GetParametri().Intestazione1;
        parametri->csIntestazione2 = cartella->GetParametri().Intestazione2;
    }
    if (!conta)
        return;
    const QString apertura = conta->GetDatiBaseConta().dataInizio;
    parametri->csInt_Conti_Importo1 = CStringNumero::ConvSNumToDateLongYear(apertura, QString());
    parametri->csInt_Conti_Importo2 =
        CStringNumero::ConvSNumToDateLongYear(conta->GetDatiBaseConta().dataFine, QString());
    // An opening date of 20240101 has 8 characters and gives the heading 2023. A date of another
    // length gives year 0 and an empty heading.
    const int anno = apertura.size() == 8 ? CDate::GetAnno(apertura) : 0;
    parametri->csInt_Cat_Prec = anno > 0 ? CStringNumero::ConvFromli(anno - 1) : QString();
}
