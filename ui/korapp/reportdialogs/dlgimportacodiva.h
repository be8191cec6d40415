#pragma once

#include "korapp/contbase/selection/importa_parametri.h"
#include "ui/dialog/dlgbase.h"

class QDialogButtonBox;
class QLabel;
class QRadioButton;

// "Import VAT codes": add the missing codes or replace every row. The
// radio buttons write their flags as they toggle.
class DlgImportaCodIva : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgImportaCodIva(ImportaCodIva_Parametri parametri, QWidget *parent = nullptr);

    const ImportaCodIva_Parametri &GetParametri() const { return m_parametri; }

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CmAggiungiNuovi(bool checked);
    void CmRimpiazzaRighe(bool checked);

private:
    ImportaCodIva_Parametri m_parametri;

    QLabel *fileNameLabel = nullptr;
    QRadioButton *opAggNuoviRadioButton = nullptr;
    QRadioButton *opRimpiazzaRigheRadioButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
