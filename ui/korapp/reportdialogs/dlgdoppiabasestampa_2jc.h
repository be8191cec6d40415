#pragma once

#include "ui/dialog/dlgtreetabbase.h"

class ContBase;
class ReportBilancioPerGruppi_Parametri;
class ReportSezioniDoppiaGruppi;

// "Enhanced balance sheet with groups" of a double-entry file: the pages in
// a tree over the caller's record and its section report. The section tree
// is rebuilt when the pages are filled; a page signal that changes columns,
// sections, subdivision, period, texts or attachments clears
// colonneInvariate, which the section report takes on acceptance.
class DlgDoppiabaseStampa_2JC : public DlgTreeTabBase
{
    Q_OBJECT

public:
    // All three belong to the caller and outlive the dialog.
    DlgDoppiabaseStampa_2JC(ContBase *conta,
                            ReportBilancioPerGruppi_Parametri *parametri,
                            ReportSezioniDoppiaGruppi *sezioni,
                            QWidget *parent = nullptr);

    QString TitoloDialog() override;
    bool IsColonneInvariate() const { return colonneInvariate; }

public slots:
    void AggiornaColonneGiornale();
    void VisualizzaTabBilancio();
    void VisualizzaTabCE();

protected:
    void PrimaDiAggiornaDatiDialog() override;
    void DopoLeggiDatiDialog() override;

private:
    void AggiornaSezioni();

    ContBase *conta;
    ReportBilancioPerGruppi_Parametri *parametri;
    ReportSezioniDoppiaGruppi *sezioni;
    bool colonneInvariate = false;
};
