#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"
#include "ui/settings/dlgkorcartellaimpostazionibase.h"

class ContBase;
class DatiBaseConta;
class KorPairModel;
class ParametriCartella;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Accounting": the page headers, the accounting period and the basic
// currency. The dates are checked while the user types.
class TabContBaseBase : public TabWidgetBase
{
    Q_OBJECT

public:
    TabContBaseBase(ParametriCartella *parametri, DatiBaseConta *dati, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QLineEdit *HeaderLeftLineEdit() const { return headerLeftLineEdit; }
    QLineEdit *HeaderRightLineEdit() const { return headerRightLineEdit; }
    QLineEdit *OpeningDateLineEdit() const { return openingDateLineEdit; }
    QLineEdit *ClosingDateLineEdit() const { return closingDateLineEdit; }
    QComboBox *BasicCurrencyComboBox() const { return basicCurrencyComboBox; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    bool ValuesValid() override { return m_valido; }
    ListaErroriTab ValuesErrors() override;
    bool VerificaDate();

private:
    ParametriCartella *m_parametri;
    DatiBaseConta *m_dati;
    ListaContCampo m_divise;
    KorPairModel *m_modelloDivise = nullptr;
    bool m_valido = true;
    TextDef m_errore;
    QString m_argomento;

    QLineEdit *headerLeftLineEdit = nullptr;
    QLineEdit *headerRightLineEdit = nullptr;
    QLineEdit *openingDateLineEdit = nullptr;
    QLineEdit *closingDateLineEdit = nullptr;
    QComboBox *basicCurrencyComboBox = nullptr;
};

// "Options": how transactions are entered and recalculated, and the file
// of the previous year (kept relative to the document's folder).
class TabContBaseOpzioni : public TabWidgetBase
{
    Q_OBJECT

public:
    TabContBaseOpzioni(DatiBaseConta *dati, ContBase *conta, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QLineEdit *PreviousYearFileLineEdit() const { return previousYearFileLineEdit; }
    QPushButton *PreviousYearFileBrowseButton() const { return previousYearFileBrowseButton; }
    QCheckBox *RecordCostCentersAccordingToCategoryCheckBox() const
    {
        return recordCostCentersAccordingToCategoryCheckBox;
    }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void BrowsePreviousYear();

private:
    DatiBaseConta *m_dati;
    ContBase *m_conta;

    QCheckBox *dateRequiredCheckBox = nullptr;
    QCheckBox *recalculateManuallyCheckBox = nullptr;
    QGroupBox *previousYearGroupBox = nullptr;
    QLineEdit *previousYearFileLineEdit = nullptr;
    QPushButton *previousYearFileBrowseButton = nullptr;
    QCheckBox *previousYearSmartFillChekBox = nullptr;
    QCheckBox *minusAsSegmentSeparatorCheckBox = nullptr;
    QCheckBox *recordCostCentersAccordingToCategoryCheckBox = nullptr;
};

// "VAT/Sales tax": the VAT account, the VAT rounding and what the three
// cost-centre levels record of a transaction with VAT.
class TabContBaseIva : public TabWidgetBase
{
    Q_OBJECT

public:
    TabContBaseIva(DatiBaseConta *dati, ContBase *conta, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QComboBox *VatAccountComboBox() const { return vatAccountComboBox; }
    QLineEdit *VatRoundingLineEdit() const { return vatRoundingLineEdit; }
    QComboBox *CostCenter1ComboBox() const { return costCenter1ComboBox; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    DatiBaseConta *m_dati;
    ContBase *m_conta;
    ListaContCampo m_conti;
    KorPairModel *m_modelloConti = nullptr;
    KorPairModel *m_modelloUso = nullptr;

    QComboBox *vatAccountComboBox = nullptr;
    QLineEdit *vatRoundingLineEdit = nullptr;
    QComboBox *costCenter1ComboBox = nullptr;
    QComboBox *costCenter2ComboBox = nullptr;
    QComboBox *costCenter3ComboBox = nullptr;
};

// "Currency 2" of an income-and-expense or cash-book file: the second
// currency with its decimals, multiplier and rate.
class TabContBaseMulti : public TabWidgetBase
{
    Q_OBJECT

public:
    TabContBaseMulti(DatiBaseConta *dati, ContBase *conta, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QComboBox *SymbolComboBox() const { return symbolComboBox; }
    QSpinBox *DecimalPointsSpinBox() const { return decimalPointsSpinBox; }
    QLineEdit *MultiplierLineEdit() const { return multiplierLineEdit; }
    QLineEdit *ExchangeRateLineEdit() const { return exchangeRateLineEdit; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    DatiBaseConta *m_dati;
    ContBase *m_conta;
    ListaContCampo m_divise;
    KorPairModel *m_modelloDivise = nullptr;

    QComboBox *symbolComboBox = nullptr;
    QSpinBox *decimalPointsSpinBox = nullptr;
    QLineEdit *multiplierLineEdit = nullptr;
    QLineEdit *exchangeRateLineEdit = nullptr;
};

// "Foreign currency" of a double-entry file: the accounts of exchange-rate
// profit and loss and the second currency with its decimals.
class TabDoppiaBaseMulti : public TabWidgetBase
{
    Q_OBJECT

public:
    TabDoppiaBaseMulti(DatiBaseConta *dati, ContBase *conta, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QComboBox *Currency2ComboBox() const { return currency2ComboBox; }
    QSpinBox *DecimalPointsSpinBox() const { return decimalPointsSpinBox; }
    QComboBox *AccountProfitComboBox() const { return accountProfitComboBox; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    virtual void CmCurrency2Changed();

private:
    DatiBaseConta *m_dati;
    ContBase *m_conta;
    ListaContCampo m_divise;
    KorPairModel *m_modelloDivise = nullptr;
    ListaContCampo m_conti;
    KorPairModel *m_modelloConti = nullptr;

    QComboBox *accountProfitComboBox = nullptr;
    QComboBox *accountLossComboBox = nullptr;
    QComboBox *currency2ComboBox = nullptr;
    QSpinBox *decimalPointsSpinBox = nullptr;
};

// The file properties of an accounting file: the general dialog with the
// accounting pages, without "File properties" (its headers are on
// "Accounting"). The currency page is "Currency 2" here.
class DlgContBaseImpostazioniBase : public DlgKorCartellaImpostazioniBase
{
    Q_OBJECT

public:
    DlgContBaseImpostazioniBase(ParametriCartella *parametri,
                                DatiBaseConta *dati,
                                ContBase *conta,
                                QWidget *parent = nullptr);

    void AggiungiTabSpecifiche() override;

protected:
    DatiBaseConta *m_dati;
    ContBase *m_conta;
};

// The double-entry variant: its currency page is "Foreign currency".
class DlgDoppiaBaseImpostazioniBase : public DlgContBaseImpostazioniBase
{
    Q_OBJECT

public:
    using DlgContBaseImpostazioniBase::DlgContBaseImpostazioniBase;

    void AggiungiTabSpecifiche() override;
};
