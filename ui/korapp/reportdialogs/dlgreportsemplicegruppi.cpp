/*
 * Builds the pages of a grouped report dialog and carries the user's edits back into two section
 * trees, one for accounts and one for categories. The section report is refreshed first, because
 * the pages are built on the roots it returns. While the dialog is open, column changes clear a
 * flag, and a click in one rows page copies the row flags to the other root. After the pages have
 * been read, both trees are saved and the flag is handed to the section report.
 */
#include "ui/korapp/reportdialogs/dlgreportsemplicegruppi.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/reportdialogs/tabcontbasestampacolonneconti.h"
#include "ui/korapp/reportdialogs/tabcontcassastampacolonnecategorie.h"
#include "ui/korapp/reportdialogs/paginegruppi.h"
#include "ui/korapp/reportpages/tabdoppiabasestampaincludi.h"
#include "ui/korapp/reportpages/tabdoppiabasestampapagina.h"
#include "ui/korapp/reportpages/tabdoppiabasestampasezionijc.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"
#include "ui/korapp/reportpages/tabstile.h"
#include "ui/korapp/reportpages/tabstilenumeri.h"

#include <QCheckBox>

DlgReportSempliceGruppi::DlgReportSempliceGruppi(ContBase *conta,
                                                 ReportBilancioPerGruppi_Parametri *parametri,
                                                 ReportSezioniSempliceGruppi *sezioni,
                                                 QWidget *parent)
    : DlgTreeTabBase(parent)
    , conta(conta)
    , parametri(parametri)
    , sezioni(sezioni)
{
    // Comes before the roots are taken and the pages are built on them. It also raises
    // colonneInvariate, so only a change signalled later can clear it.
    AggiornaSezioni();
    ReportItemBase *contiRadice = sezioni->GetRootA();
    ReportItemBase *categorieRadice = sezioni->GetRootB();
    // Shared by the section and column pages of both trees and passed on to
    // AggiungiPeriodoStileTesti, so they all clear the same flag. It captures only this: the
    // constructor's parameters are gone when the signals arrive.
    const auto cambia = [this] {
        AggiornaColonneGiornale();
    };

    auto *pagina = PagineGruppi::AggiungiPagina(*this, parametri);

    IniziaGruppo(tr("Accounts"));
    auto *sezioniConti = new TabDoppiabaseStampaSezioniJC(conta, parametri, contiRadice, this);
    connect(sezioniConti, &TabDoppiabaseStampaSezioniJC::listaColonneChanged, this, cambia);
    AggiungiTabConTitolo(sezioniConti, tr("Sections"));
    righeConti = new TabDoppiabaseStampaIncludi(parametri, contiRadice->GetParametri(), this);
    AggiungiTabConTitolo(righeConti, tr("Rows"));
    auto *colonneConti = new TabContBaseStampaColonneConti(conta, parametri, this);
    connect(colonneConti, &TabStampaColonneBase::listaColonneChanged, this, cambia);
    AggiungiTabConTitolo(colonneConti, tr("Columns"));
    TerminaGruppo();

    IniziaGruppo(tr("Categories"));
    auto *sezioniCategorie =
        new TabDoppiabaseStampaSezioniJC(conta, parametri, categorieRadice, this);
    connect(sezioniCategorie, &TabDoppiabaseStampaSezioniJC::listaColonneChanged, this, cambia);
    AggiungiTabConTitolo(sezioniCategorie, tr("Sections"));
    righeCategorie =
        new TabDoppiabaseStampaIncludi(parametri, categorieRadice->GetParametri(), this);
    AggiungiTabConTitolo(righeCategorie, tr("Rows"));
    auto *colonneCategorie = new TabContCassaStampaColonneCategorie(conta, parametri, this);
    connect(colonneCategorie, &TabStampaColonneBase::listaColonneChanged, this, cambia);
    AggiungiTabConTitolo(colonneCategorie, tr("Columns"));
    TerminaGruppo();

    // The pages write their option at the click, before these run.
    for (QCheckBox *casella : righeConti->findChildren<QCheckBox *>())
        connect(casella, &QCheckBox::clicked, this, [this] {
            // Both roots are asked for again at each click. QCheckBox::clicked is not emitted by
            // setChecked, so refilling the other page does not start a copy in the opposite
            // direction.
            AllineaRighe(this->sezioni->GetRootA(), this->sezioni->GetRootB(), righeCategorie);
        });
    for (QCheckBox *casella : righeCategorie->findChildren<QCheckBox *>())
        connect(casella, &QCheckBox::clicked, this, [this] {
            AllineaRighe(this->sezioni->GetRootB(), this->sezioni->GetRootA(), righeConti);
        });

    PagineGruppi::AggiungiPeriodoStileTesti(*this, conta, parametri, pagina, cambia);
}

// The flag stays false until AggiornaSezioni runs again: undoing a column change by hand does not
// bring it back.
void DlgReportSempliceGruppi::AggiornaColonneGiornale()
{
    colonneInvariate = false;
}

void DlgReportSempliceGruppi::AggiornaSezioni()
{
    // The report's flag is false while Aggiorna runs; the dialog's own flag becomes true
    // afterwards and then means that no column change has been signalled yet.
    sezioni->SetColonneInvariate(false);
    sezioni->Aggiorna();
    colonneInvariate = true;
}

void DlgReportSempliceGruppi::PrimaDiAggiornaDatiDialog()
{
    AggiornaSezioni();
}

void DlgReportSempliceGruppi::AllineaRighe(ReportItemBase *da,
                                           ReportItemBase *a,
                                           TabDoppiabaseStampaIncludi *pagina)
{
    // If either root lacks parameters, nothing is copied and the page is not refilled.
    if (!da->GetParametri() || !a->GetParametri())
        return;
    a->GetParametri()->SetParametri(da->GetParametri()->GetFlags());
    pagina->AggiornaDatiDialog();
}

void DlgReportSempliceGruppi::SalvaAlbero(ReportItemBase *radice, bool categorie)
{
    // Without a calculation a null table is passed on; otherwise categorie picks the table that
    // belongs to the root.
    ReportCalcolaSerie *calcolo = sezioni->GetCalcolo();
    KDTabDati *tabella = !calcolo    ? nullptr
                         : categorie ? calcolo->GetTabellaCategorie()
                                     : calcolo->GetTabellaConti();
    PagineGruppi::SalvaAlbero(radice, tabella, parametri);
}

void DlgReportSempliceGruppi::DopoLeggiDatiDialog()
{
    SalvaAlbero(sezioni->GetRootA(), false);
    SalvaAlbero(sezioni->GetRootB(), true);
    // Passes true only if no change was signalled since the last AggiornaSezioni.
    sezioni->SetColonneInvariate(colonneInvariate);
}
