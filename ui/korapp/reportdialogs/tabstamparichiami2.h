#pragma once

#include <QWizardPage>

class ContBase;
class QStandardItemModel;
class QTableView;
class StampaRichiami_Parametri;

// "Payment Reminders": the reminders the first page's choices give, one
// ticked row each; the unticked ones lose their print mark when the wizard
// is accepted. Each row keeps the index of its reminder row, so the right
// mark goes whatever the sort and however alike two reminders are.
class TabStampaRichiami2 : public QWizardPage
{
    Q_OBJECT

public:
    // The row's index in the record's list, on the item of column 0.
    static constexpr int RuoloIndice = Qt::UserRole + 1;

    TabStampaRichiami2(ContBase *conta, StampaRichiami_Parametri *parametri, QWidget *parent);

public slots:
    // Has the reminder rows rebuilt and shows them, all ticked.
    void CreaListaRichiami();
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();

private:
    ContBase *m_conta;
    StampaRichiami_Parametri *m_parametri;
    QTableView *tableView = nullptr;
    QStandardItemModel *m_modello = nullptr;
};
