#pragma once

#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "system/carrotonda.h"
#include "ui/dialog/dlgbase.h"

class ContDoppia;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Carry forward new balances": which balances of a double-entry file go
// into the next year and how the profit or loss is allocated to up to three
// balance-sheet accounts. Edits a copy of the record; the caller reads it
// back after OK.
class DlgDoppiaRiportaSaldi : public DlgBase
{
    Q_OBJECT

public:
    // importo: the amount to allocate, internal number text.
    DlgDoppiaRiportaSaldi(const CD_RiportaSaldi_Parametri &parametri,
                          const QString &importo,
                          ContDoppia *doppia,
                          QWidget *parent = nullptr);
    ~DlgDoppiaRiportaSaldi() override;

    const CD_RiportaSaldi_Parametri &GetParametri() const { return m_parametri; }
    const KorPairModel *GetModelloConti() const { return m_modelloConti; }

protected slots:
    void AggiornaDatiDialog();
    void AggiornaDatiDialog_Importi();
    void AggiornaDatiDialog_Totale();
    void AggiornaImporti();
    void AggiornaTotale();
    bool LeggiDatiDialog();
    void CmCheckBoxClick();

private:
    void AbilitaRipartizione();
    // Amount rounding of the file: the basic currency's in a multi-currency file.
    CArrotonda Arrotonda() const;

    CD_RiportaSaldi_Parametri m_parametri;
    QString m_importo;
    ContDoppia *m_doppia = nullptr;
    KorPairModel *m_modelloConti = nullptr;
    bool m_riempimento = false; // controls being filled: their signals are not read back

    QGroupBox *carryForwardGroupBox = nullptr;
    QCheckBox *carryBalanceSheetCheckBox = nullptr;
    QCheckBox *carryProfitLossStatementCheckBox = nullptr;
    QCheckBox *carryOffBalanceSheetCheckBox = nullptr;
    QCheckBox *carryCostCenters1CheckBox = nullptr;
    QCheckBox *carryCostCenters2CheckBox = nullptr;
    QCheckBox *carryCostCenters3CheckBox = nullptr;
    QGroupBox *allocateGroupBox = nullptr;
    QLineEdit *totalAmountToAllocateLineEdit = nullptr;
    QComboBox *accountToAllocateCombobox[CD_RiportaSaldi_Parametri::NumeroRipartizioni] = {};
    QLineEdit *amountToAllocateLineEdit[CD_RiportaSaldi_Parametri::NumeroRipartizioni] = {};
    QLabel *labelRemainingToAllocate = nullptr;
    QLineEdit *amountRemainingToAllocate = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
