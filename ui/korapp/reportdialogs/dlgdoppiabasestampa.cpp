/*
 * Assembles the tabs of the balance sheet dialog, handing each page the part of the caller's
 * options that it edits. The base page holds the whole record and is told to reload when the
 * period or the attachments change. The accounting may be null, in which case the dialog has no
 * attachments tab.
 */
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampaallegati.h"
#include "ui/korapp/reportpages/tabdoppiabasestampa.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabstile.h"

DlgDoppiabaseStampa::DlgDoppiabaseStampa(ContBase *conta,
                                         ReportBilancioOpzioni *parametri,
                                         QWidget *parent)
    : DlgTabBase(parent)
    , conta(conta)
    , parametri(parametri)
{
    setMinimumWidth(580);
    const bool multiDivisa = conta && conta->GetDatiBaseConta().conMultiDivisa;
    paginaBase = new TabDoppiabaseStampa(parametri, multiDivisa, this);
    AggiungiTabConTitolo(paginaBase, tr("Base"));

    paginaPeriodo = new TabSelezionaPeriodo(
        &parametri->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta, false), this);
    AggiungiTab(paginaPeriodo);
    // The period page edits parametri->periodo, which the base page reaches through its own
    // pointer to the record. The signal therefore needs to carry no data; a reload is enough.
    connect(paginaPeriodo,
            &TabSelezionaPeriodo::periodoChanged,
            paginaBase,
            &TabDoppiabaseStampa::AggiornaDatiDialog);

    // Without an accounting or a document the style page gets an empty file name.
    const KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    AggiungiTab(new TabStile(
        &parametri->parametriStile, cartella ? cartella->GetNomeFile() : QString(), this));

    paginaTesti = new TabTesti(&parametri->ccTestiOri, &parametri->ccTesti, this);
    paginaTesti->SetModificabile(false);
    AggiungiTab(paginaTesti);

    AggiungiTab(new TabMargini(&parametri->ccMargini, this));

    // The attachments page is built on the accounting, so the tab exists only when there is one.
    // Its changes reach the base page by the same kind of reload as the period.
    if (conta) {
        auto *allegati = new TabDoppiabaseStampaAllegati(conta, &parametri->mapAllegati, this);
        AggiungiTabConTitolo(allegati, tr("Attachments"));
        connect(allegati,
                &TabDoppiabaseStampaAllegati::listaAllegatiChanged,
                paginaBase,
                &TabDoppiabaseStampa::AggiornaDatiDialog);
    }
}

QString DlgDoppiabaseStampa::TitoloDialog()
{
    return ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION).GetTextProgramma();
}
