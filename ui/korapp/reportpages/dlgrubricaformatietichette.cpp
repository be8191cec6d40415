/*
 * Shows a single TabPageSettingsLabel over the caller's FormatoEtichette, inside the tab dialog
 * supplied by DlgTabBase.
 */
#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"

#include "ui/korapp/reportpages/tabpagesettingslabel.h"

DlgRubricaFormatiEtichette::DlgRubricaFormatiEtichette(FormatoEtichette *formato, QWidget *parent)
    : DlgTabBase(parent)
{
    m_pagina = new TabPageSettingsLabel(formato, this);
    AggiungiTab(m_pagina);
}
