#pragma once

#include "ui/dialog/dlgbase.h"

class ContBase;
class ModelliApps;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StampaFatture_Parametri;

// "Print invoices": invoices by number, by date range or the unprinted ones,
// the layout app and the update of the 'Printed' column. A date range that
// ends before it starts keeps the dialog open.
class DlgStampaFatture : public DlgBase
{
    Q_OBJECT

public:
    DlgStampaFatture(ContBase *conta,
                     StampaFatture_Parametri *parametri,
                     QWidget *parent = nullptr);

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void accept() override;
    void AggiornaControls();
    void InizializzaFiltri();
    void DownloadFiltri();
    void DownloadFiltriCompletato();
    void GestisciFiltri();
    void RiempiListaTemplates();

private:
    void LeggiControlli();

    ContBase *m_conta;
    StampaFatture_Parametri *m_parametri;
    ModelliApps *m_modelli = nullptr;

    QRadioButton *invoiceNoRadioButton = nullptr;
    QLineEdit *invoicesLineEdit = nullptr;
    QRadioButton *invoiceDateRadioButton = nullptr;
    QDateEdit *fromDateEdit = nullptr;
    QDateEdit *toDateEdit = nullptr;
    QRadioButton *invoiceUnprintedRadioButton = nullptr;
    QGroupBox *templateGroupBox = nullptr;
    QComboBox *templateComboBox = nullptr;
    QPushButton *manageTemplatesButton = nullptr;
    QCheckBox *updatePrintedCheckBox = nullptr;
};
