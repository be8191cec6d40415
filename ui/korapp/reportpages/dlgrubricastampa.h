#pragma once

#include "base/table/vista.h"
#include "ui/dialog/dlgtabbase.h"

class KorAction;
class StruStampaEtichette;
class TabDisponiCampiLabel;
class TabEstraiFiltra;
class TabEstraiOrdina;
class TabStampaLabel;

// "Print labels": the pages "Options" and "Label" and, with an application,
// the row filter and sort of the record's extraction.
class DlgRubricaStampa : public DlgTabBase
{
    Q_OBJECT

public:
    // The record and the application belong to the caller; idTabella is the
    // table the command came from, listaCampi the fields of the table to print.
    DlgRubricaStampa(KorAction *applicazione,
                     StruStampaEtichette *parametri,
                     const Vista &listaCampi,
                     int idTabella,
                     QWidget *parent = nullptr);

    QString TitoloDialog() override { return tr("Print labels"); }

    TabStampaLabel *PaginaStampa() const { return m_stampa; }
    TabDisponiCampiLabel *PaginaLabel() const { return m_label; }
    // Null without an application.
    TabEstraiFiltra *PaginaFiltra() const { return m_filtra; }
    TabEstraiOrdina *PaginaOrdina() const { return m_ordina; }

public slots:
    // The table chosen on "Options" (0 or less: the command's table) gives
    // its fields to the other pages; an id of no table changes nothing.
    void AggiornaTabsConListaCampi(int nuovaTabDatiId);

private:
    KorAction *m_applicazione;
    StruStampaEtichette *m_parametri;
    Vista m_listaCampi;
    int m_idTabella;
    TabStampaLabel *m_stampa = nullptr;
    TabDisponiCampiLabel *m_label = nullptr;
    TabEstraiFiltra *m_filtra = nullptr;
    TabEstraiOrdina *m_ordina = nullptr;
};
