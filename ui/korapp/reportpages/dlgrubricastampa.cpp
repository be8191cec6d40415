/*
 * Builds the label printing dialog and keeps its pages on the fields of one table. The constructor
 * creates the pages over one shared parameter record; the options page then signals a table change
 * to AggiornaTabsConListaCampi, which hands the new field list to the others.
 */
#include "ui/korapp/reportpages/dlgrubricastampa.h"

#include "base/document/korcartella.h"
#include "base/document/strustampaetichette.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"
#include "ui/korapp/reportpages/tabdisponicampilabel.h"
#include "ui/korapp/reportpages/tabstampalabel.h"
#include "ui/structure/tabestrai.h"

DlgRubricaStampa::DlgRubricaStampa(KorAction *applicazione,
                                   StruStampaEtichette *parametri,
                                   const Vista &listaCampi,
                                   int idTabella,
                                   QWidget *parent)
    : DlgTabBase(parent)
    , m_applicazione(applicazione)
    , m_parametri(parametri)
    , m_listaCampi(listaCampi)
    , m_idTabella(idTabella)
{
    m_stampa = new TabStampaLabel(applicazione, parametri, this);
    AggiungiTabConTitolo(m_stampa, m_stampa->windowTitle());
    m_label = new TabDisponiCampiLabel(parametri, m_listaCampi, this);
    AggiungiTabConTitolo(m_label, m_label->windowTitle());
    // The filter and sort pages need the document, which comes from the application; both edit the
    // same paramEstraiRighe. Without an application they stay null, hence the tests before they
    // are used below.
    if (applicazione) {
        KorCartella *cartella = applicazione->GetCartella();
        m_filtra = new TabEstraiFiltra(cartella, &parametri->paramEstraiRighe, this);
        AggiungiTabConTitolo(m_filtra, m_filtra->windowTitle());
        m_ordina = new TabEstraiOrdina(cartella, &parametri->paramEstraiRighe, this);
        AggiungiTabConTitolo(m_ordina, m_ordina->windowTitle());
    }
    connect(m_stampa,
            &TabStampaLabel::tabDatiIdChanged,
            this,
            &DlgRubricaStampa::AggiornaTabsConListaCampi);
}

void DlgRubricaStampa::AggiornaTabsConListaCampi(int nuovaTabDatiId)
{
    // With m_idTabella 5, an id of 0 resolves to 5 and an id of 7 stays 7; the filter and sort
    // pages get the resolved id.
    const int id = nuovaTabDatiId > 0 ? nuovaTabDatiId : m_idTabella;
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(id) : nullptr;
    if (!tabella)
        return;
    m_listaCampi = tabella->GetListaViste().GetVista();
    m_label->ImpostaListaCampi(m_listaCampi);
    if (m_filtra)
        m_filtra->ImpostaListaCampi(m_listaCampi, id);
    if (m_ordina)
        m_ordina->ImpostaListaCampi(m_listaCampi, id);
}
