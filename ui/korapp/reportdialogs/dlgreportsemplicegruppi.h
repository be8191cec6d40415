#pragma once

#include "ui/dialog/dlgtreetabbase.h"

class ContBase;
class ReportBilancioPerGruppi_Parametri;
class ReportItemBase;
class ReportSezioniSempliceGruppi;
class TabDoppiabaseStampaIncludi;

// "Enhanced statement with groups" of an income and expense file or a cash
// book: the pages in a tree over the caller's record and the two section
// trees (accounts and categories) of its section report. Both "Rows" pages
// edit the one stored set of report options: a click on either writes both
// roots. colonneInvariate as in the balance with groups.
class DlgReportSempliceGruppi : public DlgTreeTabBase
{
    Q_OBJECT

public:
    // All three belong to the caller and outlive the dialog.
    DlgReportSempliceGruppi(ContBase *conta,
                            ReportBilancioPerGruppi_Parametri *parametri,
                            ReportSezioniSempliceGruppi *sezioni,
                            QWidget *parent = nullptr);

    QString TitoloDialog() override { return tr("Enhanced statement with groups"); }
    bool IsColonneInvariate() const { return colonneInvariate; }

protected slots:
    void AggiornaColonneGiornale();

protected:
    void PrimaDiAggiornaDatiDialog() override;
    void DopoLeggiDatiDialog() override;

private:
    void AggiornaSezioni();
    // The row options of one root given to the other, then its page refilled.
    void AllineaRighe(ReportItemBase *da, ReportItemBase *a, TabDoppiabaseStampaIncludi *pagina);
    void SalvaAlbero(ReportItemBase *radice, bool categorie);

    ContBase *conta;
    ReportBilancioPerGruppi_Parametri *parametri;
    ReportSezioniSempliceGruppi *sezioni;
    TabDoppiabaseStampaIncludi *righeConti = nullptr;
    TabDoppiabaseStampaIncludi *righeCategorie = nullptr;
    bool colonneInvariate = false;
};
