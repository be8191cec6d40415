#pragma once

#include <QWizardPage>

class ContBase;
class KorPairModel;
class ModelliApps;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class StampaRichiami_Parametri;

// "General" of the reminder layout: the layout app, one document per invoice
// or per customer, and for one per customer what else it includes.
class TabStampaRichiami3 : public QWizardPage
{
    Q_OBJECT

public:
    TabStampaRichiami3(ContBase *conta, StampaRichiami_Parametri *parametri, QWidget *parent);

public slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();

protected slots:
    void InizializzaFiltri();
    void DownloadFiltri();
    void DownloadFiltriCompletato();
    void GestisciFiltri();
    void RiempiListaTemplates();
    void RiempiListaRaggruppamentoRichiami();
    // A new grouping: the boxes and the app as the user left them, then the
    // boxes enabled by the grouping.
    void CambiaRaggruppamento();

private:
    // The template, the grouping and the four boxes into the record.
    void LeggiControlli();

    ContBase *m_conta;
    StampaRichiami_Parametri *m_parametri;
    ModelliApps *m_modelli = nullptr;
    KorPairModel *m_modelloRaggruppamento = nullptr;

    QGroupBox *templateGroupBox = nullptr;
    QComboBox *templateComboBox = nullptr;
    QPushButton *manageTemplatesButton = nullptr;
    QComboBox *groupStatementComboBox = nullptr;
    QCheckBox *includeOpenInvoiceCheckBox = nullptr;
    QCheckBox *includePayedInvoiceCheckBox = nullptr;
    QCheckBox *includeOpeningBalanceCheckBox = nullptr;
    QCheckBox *summaryCheckBox = nullptr;
};
