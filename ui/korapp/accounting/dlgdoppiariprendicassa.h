#pragma once

#include "ui/dialog/dlgbase.h"

class CD_RiprendiCassa_Parametri;
class ContBase;
class KorPairModel;
class PeriodoAdvancedSelector;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QRadioButton;

// "Import cash/bank transactions": the period of the cash book, the
// destination account, the first document number and the grouping. Edits
// the importer's record in place; the models belong to the importer.
class DlgDoppiaRiprendiCassa : public DlgBase
{
    Q_OBJECT

public:
    DlgDoppiaRiprendiCassa(CD_RiprendiCassa_Parametri *parametri,
                           const KorPairModel *conti,
                           const KorPairModel *documenti,
                           QWidget *parent = nullptr,
                           const ContBase *conta = nullptr);

protected slots:
    void accept() override;
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void SetRagruppamento();
    void Cm_Tutti();
    void Cm_Mensile();
    void Cm_Trimestrale();
    void Cm_Semestrale();
    void Cm_Annuale();

private:
    void Raggruppa(int mesi);

    CD_RiprendiCassa_Parametri *m_parametri = nullptr;
    const KorPairModel *m_conti = nullptr;
    const KorPairModel *m_documenti = nullptr;
    const ContBase *m_conta = nullptr;
    PeriodoAdvancedSelector *m_periodo = nullptr;

    QComboBox *destAccountComboBox = nullptr;
    QComboBox *startDocComboBox = nullptr;
    QComboBox *periodMonthComboBox = nullptr;
    QComboBox *periodYearComboBox = nullptr;
    QLineEdit *startDateEdit = nullptr;
    QLineEdit *endDateEdit = nullptr;
    QRadioButton *groupNoneButton = nullptr;
    QRadioButton *groupByMonthRadioButton = nullptr;
    QRadioButton *groupBySemesterRadioButton = nullptr;
    QRadioButton *groupByQuarterRadioButton = nullptr;
    QRadioButton *groupByYearRadioButton = nullptr;
    QCheckBox *oneTransactionPerAccountCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
