#pragma once

#include "ui/dialog/dlgbase.h"

class ContBase;
class KorPairModel;
class ListaContCampo;
class ModelliApps;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StampaEstratti_Parametri;

// "Print statements": the statement date, all customers or one, all or open
// invoices (optionally only overdue ones), the layout app and the additional
// options of a statements record. A statement date is never left before the
// last transaction.
class DlgStampaEstratti : public DlgBase
{
    Q_OBJECT

public:
    DlgStampaEstratti(ContBase *conta,
                      StampaEstratti_Parametri *parametri,
                      ListaContCampo &clienti,
                      QWidget *parent = nullptr);

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void accept() override;
    void AggiornaControls();
    void ImpostaDataEstratto(bool warning);
    void ImpostaDataEstratto() { ImpostaDataEstratto(false); }
    void RiempiListaClienti(ListaContCampo &ccListaClienti);
    void VisualizzaDettagli();
    void InizializzaFiltri();
    void DownloadFiltri();
    void DownloadFiltriCompletato();
    void GestisciFiltri();
    void RiempiListaTemplates();

private:
    // Every control into the record; the date without its warning.
    void LeggiControlli(bool warning);

    ContBase *m_conta;
    StampaEstratti_Parametri *m_parametri;
    KorPairModel *m_modelloClienti = nullptr;
    ModelliApps *m_modelli = nullptr;

    QDateEdit *dateEdit = nullptr;
    QRadioButton *allCustomersRadioButton = nullptr;
    QRadioButton *singleCustomerRadioButton = nullptr;
    QComboBox *singleCustomerComboBox = nullptr;
    QRadioButton *allInvoicesRadioButton = nullptr;
    QRadioButton *openInvoicesRadioButton = nullptr;
    QCheckBox *onlyOverdueInvoicesCheckBox = nullptr;
    QLineEdit *dueDaysLineEdit = nullptr;
    QGroupBox *templateGroupBox = nullptr;
    QComboBox *templateComboBox = nullptr;
    QPushButton *manageTemplatesButton = nullptr;
    QPushButton *moreOptionsButton = nullptr;
    QGroupBox *optionsGroupBox = nullptr;
    QCheckBox *includeOpeningCheckBox = nullptr;
    QCheckBox *zeroBalanceCheckBox = nullptr;
    QCheckBox *balanceLessThanCheckBox = nullptr;
    QLineEdit *balanceLessThanLineEdit = nullptr;
};
