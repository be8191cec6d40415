#pragma once

#include "korapp/contbase/selection/listaconti.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

class ClientiFornitori_Parametri;
class ContBase;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "General": the group or account of the side, the previous years of the
// journal and the payment term. The reminder terms stay hidden.
class TabImpostazioniClientiFornitori : public TabWidgetBase
{
    Q_OBJECT

public:
    TabImpostazioniClientiFornitori(ContBase *conta,
                                    ClientiFornitori_Parametri *parametri,
                                    QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CreaListaContiGruppi();

private:
    ContBase *m_conta;
    ClientiFornitori_Parametri *m_parametri;
    ListaContCampo m_lista;
    KorPairModel *m_modello = nullptr;
    QComboBox *accountsComboBox = nullptr;
    QSpinBox *includePreviousYearSpinBox = nullptr;
    QSpinBox *paymentTermSpinBox = nullptr;
};

// "Advanced": the link template of invoice documents, the payment text, the
// invoice rounding and the autocomplete switch.
class TabImpostazioniClientiFornitori2 : public TabWidgetBase
{
    Q_OBJECT

public:
    TabImpostazioniClientiFornitori2(ContBase *conta,
                                     ClientiFornitori_Parametri *parametri,
                                     QWidget *parent);

    // A rounding that does not read as a number is refused.
    bool ValuesValid() override;
    ListaErroriTab ValuesErrors() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ContBase *m_conta;
    ClientiFornitori_Parametri *m_parametri;
    QLineEdit *commandLineEdit = nullptr;
    QLineEdit *altTextPaymentLineEdit = nullptr;
    QLineEdit *invoiceTotalRoundingLineEdit = nullptr;
    QCheckBox *disableAutocompleteCheckBox = nullptr;
};

// "Customers Settings" or "Suppliers Settings" over the record.
class DlgImpostazioniClientiFornitori : public DlgTabBase
{
    Q_OBJECT

public:
    DlgImpostazioniClientiFornitori(ContBase *conta,
                                    ClientiFornitori_Parametri *parametri,
                                    QWidget *parent = nullptr);

    QString TitoloDialog() override;

private:
    ClientiFornitori_Parametri *m_parametri;
};
