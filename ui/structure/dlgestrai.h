/*
 * Declares three dialogs for picking and sorting table rows. Two are tab dialogs that lay pages
 * over the caller's EstraiRighe_Parametri, the third is a single form over the caller's
 * StruRigheEstrai. They hold plain pointers to these objects, which must stay alive as long as the
 * dialog does.
 */
#pragma once

#include "base/table/vista.h"
#include "ui/dialog/dlgbase.h"
#include "ui/dialog/dlgtabbase.h"

class EstraiRighe_Parametri;
class KorCartella;
class KorPairModel;
class StruRigheEstrai;
class TabEstraiFiltra;
class TabEstraiOrdina;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// "Extract and sort rows": the extract and sort pages over one record.
class DlgEstrai : public DlgTabBase
{
    Q_OBJECT

public:
    DlgEstrai(KorCartella *cartella, EstraiRighe_Parametri *parametri, QWidget *parent = nullptr);

    QString TitoloDialog() override;
    void AbilitaSelezione(bool abilita);

protected slots:
    // Called on acceptance; it does nothing here and is virtual so that a subclass can add its own
    // step.
    virtual void LeggiDatiDialog() {}

private:
    KorCartella *m_cartella = nullptr;
    EstraiRighe_Parametri *m_parametri = nullptr;
    // A child of the dialog, kept to pass AbilitaSelezione on.
    TabEstraiFiltra *m_estrai = nullptr;
};

// "Sort rows": the sort page alone, with "Selected rows only" shown.
class DlgOrdinaRighe : public DlgTabBase
{
    Q_OBJECT

public:
    DlgOrdinaRighe(KorCartella *cartella,
                   EstraiRighe_Parametri *parametri,
                   QWidget *parent = nullptr);

    QString TitoloDialog() override;
    void AbilitaSelezione(bool abilita);

protected slots:
    virtual void LeggiDatiDialog() {}

private:
    KorCartella *m_cartella = nullptr;
    EstraiRighe_Parametri *m_parametri = nullptr;
    // A child of the dialog, kept to pass AbilitaSelezione on.
    TabEstraiOrdina *m_ordina = nullptr;
};

// "Extract rows": all rows, the selected rows, or the rows whose column
// passes one comparison.
class DlgSelezionaRighe : public DlgBase
{
    Q_OBJECT

public:
    DlgSelezionaRighe(StruRigheEstrai *record,
                      KorCartella *cartella,
                      const Vista &vista,
                      QWidget *parent = nullptr);

    void AbilitaSelezione(bool abilita);

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void EnableFilterOptions(bool enabled);

private:
    // Read when the dialog is built and written only on acceptance, so Cancel leaves it unchanged.
    StruRigheEstrai *m_record = nullptr;
    KorCartella *m_cartella = nullptr;
    // Its column positions match the rows of fieldComboBox less one, so both must come from this
    // same copy.
    Vista m_vista;
    // Comparison codes as text keys, each with its wording.
    KorPairModel *m_confronti = nullptr;

    QRadioButton *allRowsRadioButton = nullptr;
    QRadioButton *selectedRowsRadioButton = nullptr;
    QRadioButton *filterRowsRadioButton = nullptr;
    QGroupBox *filterRowsGroupBox = nullptr;
    QComboBox *fieldComboBox = nullptr;
    QComboBox *conditionComboBox = nullptr;
    QLineEdit *valueLineEdit = nullptr;
    QCheckBox *matchCaseCheckBox = nullptr;
    QCheckBox *invertResultCheckBox = nullptr;
};
