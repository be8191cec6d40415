/*
 * Puts two pages over the same ColonnaReport; both get the caller's pointer, so they work on one
 * object without a copy.
 */
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonneprop.h"

#include "korapp/contbase/report/colonnareport.h"
#include "ui/korapp/reportdialogs/tabcolori.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampacolonneintestazioni.h"

DlgDoppiabaseStampaColonneProp::DlgDoppiabaseStampaColonneProp(ColonnaReport *colonna,
                                                               bool paginaColori,
                                                               QWidget *parent)
    : DlgTabBase(parent)
    , m_colonna(colonna)
{
    setWindowTitle(TitoloDialog());
    AggiungiTab(new TabDoppiabaseStampaColonneIntestazioni(colonna, this));
    AggiungiTab(new TabColori(colonna, this));
    // The page numbers follow the order of the AggiungiTab calls: 0 headers, 1 colours. A page
    // inserted before them shifts this choice.
    ImpostaTabCorrente(paginaColori ? 1 : 0);
}

QString DlgDoppiabaseStampaColonneProp::TitoloDialog()
{
    return tr("Column Properties:") + QLatin1Char(' ') + m_colonna->nomeColonna;
}
