#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

class ClientiFornitori_Parametri;
class ContBase;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class Richiami_Parametri;

// "Options" of the payment reminder letters: one customer or all, which
// invoices the letters list, the days until each reminder level, what the
// printout includes and whether reminder transactions follow it. Edits the
// letters' record and a copy of the customers' settings.
class TabRichiami : public TabWidgetBase
{
    Q_OBJECT

public:
    TabRichiami(ContBase *conta,
                Richiami_Parametri *richiami,
                ClientiFornitori_Parametri *clienti,
                QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    // The accounts and cost centres whose Gr chain reaches the customers'
    // group; none without an accounts table or a group.
    void CreaListaClienti();

private:
    ContBase *m_conta;
    Richiami_Parametri *m_richiami;
    ClientiFornitori_Parametri *m_clienti;
    ListaContCampo m_listaClienti;
    KorPairModel *m_modello = nullptr;

    QGroupBox *singleCustomerGroupBox = nullptr;
    QComboBox *singleCustomerComboBox = nullptr;
    QRadioButton *openInvoicesRadioButton = nullptr;
    QRadioButton *overdueInvoicesRadioButton = nullptr;
    QRadioButton *balanceDetailRadioButton = nullptr;
    QCheckBox *pageHeadingCheckBox = nullptr;
    QCheckBox *summaryTableCheckBox = nullptr;
    QSpinBox *firstReminderSpinBox = nullptr;
    QSpinBox *secondReminderSpinBox = nullptr;
    QSpinBox *thirdReminderSpinBox = nullptr;
    QCheckBox *reminderTransactionsCheckBox = nullptr;
};

// "Payment Reminders": the options, the margins and the letter texts, which
// are shown and cannot be changed.
class DlgRichiami : public DlgTabBase
{
    Q_OBJECT

public:
    DlgRichiami(ContBase *conta,
                Richiami_Parametri *richiami,
                ClientiFornitori_Parametri *clienti,
                QWidget *parent = nullptr);

    QString TitoloDialog() override;
};
