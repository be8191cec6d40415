/*
 * Builds the tree of pages for the balance sheet by groups over the caller's parameters and
 * sections. Sections are refreshed before the pages are created and again before data is loaded
 * into them. From then on, page signals that affect the columns clear a flag. Once the pages have
 * been read, the section tree is saved into the parameters and the flag is passed to the sections.
 */
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa_2jc.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampaallegati.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampacolonnedefault.h"
#include "ui/korapp/reportdialogs/paginegruppi.h"
#include "ui/korapp/reportpages/tabdoppiabasestampaincludi.h"
#include "ui/korapp/reportpages/tabdoppiabasestampapagina.h"
#include "ui/korapp/reportpages/tabdoppiabasestampasezionijc.h"
#include "ui/korapp/reportpages/tabmargini.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"
#include "ui/korapp/reportpages/tabstile.h"
#include "ui/korapp/reportpages/tabstilenumeri.h"

namespace {

// These positions follow from the order in which the constructor adds its pages, some of them
// through PagineGruppi. Adding, removing or moving a page ahead of them means adjusting both
// numbers.
constexpr int kIndiceSuddivisione = 6;
constexpr int kIndicePeriodo = 7;

} // namespace

DlgDoppiabaseStampa_2JC::DlgDoppiabaseStampa_2JC(ContBase *conta,
                                                 ReportBilancioPerGruppi_Parametri *parametri,
                                                 ReportSezioniDoppiaGruppi *sezioni,
                                                 QWidget *parent)
    : DlgTreeTabBase(parent)
    , conta(conta)
    , parametri(parametri)
    , sezioni(sezioni)
{
    // Runs before GetRoot, so the pages below receive the root of refreshed sections.
    AggiornaSezioni();
    ReportItemBase *radice = sezioni->GetRoot();
    // One callback shared by the sections, columns and attachments pages and by those PagineGruppi
    // adds, so that each of them reports a column change in the same way.
    const auto cambia = [this] {
        AggiornaColonneGiornale();
    };

    auto *pagina = PagineGruppi::AggiungiPagina(*this, parametri);

    IniziaGruppo(tr("Chart of accounts"));
    auto *sezioniPagina = new TabDoppiabaseStampaSezioniJC(conta, parametri, radice, this);
    connect(sezioniPagina, &TabDoppiabaseStampaSezioniJC::listaColonneChanged, this, cambia);
    AggiungiTabConTitolo(sezioniPagina, tr("Sections"));
    auto *righe = new TabDoppiabaseStampaIncludi(parametri, radice->GetParametri(), this);
    AggiungiTabConTitolo(righe, tr("Rows"));
    connect(sezioniPagina,
            &TabDoppiabaseStampaSezioniJC::sezioniChanged,
            righe,
            &TabDoppiabaseStampaIncludi::AggiornaDatiDialog);
    TerminaGruppo();

    auto *colonne = new TabDoppiabaseStampaColonneDefault(conta, parametri, this);
    connect(colonne, &TabStampaColonneBase::listaColonneChanged, this, cambia);
    AggiungiTabConTitolo(colonne, tr("Columns"));

    PagineGruppi::AggiungiPeriodoStileTesti(*this, conta, parametri, pagina, cambia);

    if (conta) {
        auto *allegati = new TabDoppiabaseStampaAllegati(conta, &parametri->mapAllegati, this);
        connect(allegati, &TabDoppiabaseStampaAllegati::listaAllegatiChanged, this, cambia);
        AggiungiTabConTitolo(allegati, tr("Attachments"));
    }
}

QString DlgDoppiabaseStampa_2JC::TitoloDialog()
{
    return ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION2).GetTextProgramma();
}

// Only ever clears the flag; AggiornaSezioni is what sets it again.
void DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale()
{
    colonneInvariate = false;
}

void DlgDoppiabaseStampa_2JC::VisualizzaTabBilancio()
{
    ImpostaTabCorrente(kIndiceSuddivisione);
}

void DlgDoppiabaseStampa_2JC::VisualizzaTabCE()
{
    ImpostaTabCorrente(kIndicePeriodo);
}

// The sections' own flag is switched off first, so Aggiorna doesn't run with a true value left by
// an earlier DopoLeggiDatiDialog. Setting colonneInvariate afterwards makes the refreshed state
// the one later changes are measured against.
void DlgDoppiabaseStampa_2JC::AggiornaSezioni()
{
    sezioni->SetColonneInvariate(false);
    sezioni->Aggiorna();
    colonneInvariate = true;
}

void DlgDoppiabaseStampa_2JC::PrimaDiAggiornaDatiDialog()
{
    AggiornaSezioni();
}

void DlgDoppiabaseStampa_2JC::DopoLeggiDatiDialog()
{
    ReportItemBase *radice = sezioni->GetRoot();
    // The table stays null when the sections hold no calculation, and is handed on as such.
    KDTabDati *tabella = sezioni->GetCalcolo() ? sezioni->GetCalcolo()->GetTabellaConti() : nullptr;
    PagineGruppi::SalvaAlbero(radice, tabella, parametri);
    // If the attachments list changed since the last refresh, false is passed here; if no page
    // reported a change, true.
    sezioni->SetColonneInvariate(colonneInvariate);
}
