#pragma once

#include "korapp/contbase/selection/importa_parametri.h"
#include "ui/dialog/dlgbase.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;

// "Import accounts": which parts of the file's accounts are taken. With
// nascondiSaldoApertura the opening-balance option is hidden, its flag kept.
class DlgImportaConti : public DlgBase
{
    Q_OBJECT

public:
    DlgImportaConti(ImportaConti_Parametri parametri,
                    bool nascondiSaldoApertura,
                    QWidget *parent = nullptr);

    const ImportaConti_Parametri &GetParametri() const { return m_parametri; }

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CmOk();

private:
    ImportaConti_Parametri m_parametri;
    bool m_nascondiSaldoApertura = false;

    QLabel *fileNameLabel = nullptr;
    QGroupBox *OpzioniGroupBox = nullptr;
    QCheckBox *opCentriCostoCheckBox = nullptr;
    QCheckBox *opAggNuoviCheckBox = nullptr;
    QCheckBox *opSostDescrizioneCheckBox = nullptr;
    QCheckBox *opSostSaldoAperCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
