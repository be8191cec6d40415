#pragma once

#include <QWizard>
#include <QWizardPage>

class ContBase;
class KorPairModel;
class ListaContCampo;
class QComboBox;
class QRadioButton;
class StampaRichiami_Parametri;
class TabStampaRichiami2;
class TabStampaRichiami3;

// "General" of the reminder printing: new reminders dated today (or the
// period's end) or the last ones recorded, and all customers or one. It
// writes the two reminder dates into the record while it fills.
class TabStampaRichiami : public QWizardPage
{
    Q_OBJECT

public:
    TabStampaRichiami(ContBase *conta,
                      StampaRichiami_Parametri *parametri,
                      ListaContCampo &clienti,
                      QWidget *parent);

signals:
    // The reminder list is to be built again.
    void updateRigaListRichiami();

public slots:
    void AggiornaDatiDialog();
    void AggiornaControls();
    // Reads the page and asks for a new list when the choices differ from
    // the record's.
    void AggiornaOpzioni();
    void CreaListaClienti(ListaContCampo &ccListaClienti);
    bool LeggiDatiDialog();

private:
    QString ChiaveCliente() const;

    ContBase *m_conta;
    StampaRichiami_Parametri *m_parametri;
    KorPairModel *m_modelloClienti = nullptr;

    QRadioButton *transactionsExistingRadioButton = nullptr;
    QRadioButton *transactionsNewRadioButton = nullptr;
    QRadioButton *allCustomersRadioButton = nullptr;
    QRadioButton *singleCustomerRadioButton = nullptr;
    QComboBox *singleCustomerComboBox = nullptr;
};

// "Print payment reminders": the transactions and customers, the list of
// reminders to tick, and the layout. Every page edits the caller's record;
// Finish reads them in page order.
class DlgStampaRichiami : public QWizard
{
    Q_OBJECT

public:
    DlgStampaRichiami(ContBase *conta,
                      StampaRichiami_Parametri *parametri,
                      ListaContCampo &clienti,
                      QWidget *parent = nullptr);

signals:
    void updateOptions();

protected slots:
    // Entering the list asks the first page for its choices.
    bool AggiornaDati(int idPage);

private slots:
    void ShowHelp();

private:
    TabStampaRichiami *m_pagina1 = nullptr;
    TabStampaRichiami2 *m_pagina2 = nullptr;
    TabStampaRichiami3 *m_pagina3 = nullptr;
};
