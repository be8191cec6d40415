#pragma once

#include "ui/dialog/dlgbase.h"

class ClientiFornitori_Parametri;
class ContBase;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// Which invoices the card of customers (or suppliers) shows: all, open or
// overdue ones, of all accounts or of one account of the side's group, grouped
// by account or not. Edits the record in place on OK; no validation.
class DlgSchedaClientiFornitori : public DlgBase
{
    Q_OBJECT

public:
    DlgSchedaClientiFornitori(ContBase *conta,
                              ClientiFornitori_Parametri *parametri,
                              QWidget *parent = nullptr);

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CmRadioButton();
    void CreaListaClienti();
    void accept() override;

private:
    ClientiFornitori_Parametri *m_parametri = nullptr;
    ContBase *m_conta = nullptr;
    KorPairModel *m_modello = nullptr;

    QGroupBox *invoicesGroupBox = nullptr;
    QRadioButton *allInvoicesRadioButton = nullptr;
    QRadioButton *openInvoicesRadioButton = nullptr;
    QRadioButton *overdueInvoicesRadioButton = nullptr;
    QGroupBox *customersGroupBox = nullptr;
    QRadioButton *allCustomersRadioButton = nullptr;
    QRadioButton *singleCustomerRadioButton = nullptr;
    QComboBox *singleCustomerComboBox = nullptr;
    QCheckBox *groupByAccountCheckBox = nullptr;
};
