#pragma once

#include "base/table/listacontcampo.h"
#include "korapp/contbase/selection/importa_parametri.h"
#include "ui/dialog/dlgbase.h"

class KorPairModel;
class QDialogButtonBox;
class QLabel;
class QListView;
class QRadioButton;

// "Import Exchange rates": which date of the file is imported and how. The
// dates list holds the key in field 1 and the shown text in field 3. Edits a
// copy of the importer's record; the importer reads it after an accepted exec.
class DlgImportaCambi : public DlgBase
{
    Q_OBJECT

public:
    DlgImportaCambi(ImportaCambi_Parametri parametri,
                    const ListaContCampo &date,
                    QWidget *parent = nullptr);

    const ImportaCambi_Parametri &GetParametri() const { return m_parametri; }

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CmOk();

private:
    ImportaCambi_Parametri m_parametri;
    KorPairModel *m_date = nullptr;

    QLabel *fileNameLabel = nullptr;
    QLabel *listaDateLabel = nullptr;
    QListView *listaDateListView = nullptr;
    QRadioButton *opSostCambiRadioButton = nullptr;
    QRadioButton *opAddRigheRadioButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
