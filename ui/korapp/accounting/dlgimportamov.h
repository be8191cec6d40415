/*
 * Declares the import options dialog, which takes its input in one struct and gives its result
 * back as a parameter record. The caller fills Dati, runs the dialog and, if it was accepted,
 * reads GetParametri. The dialog edits its own copy in between, so a cancelled run leaves the
 * caller's record as it was.
 */
#pragma once

#include "korapp/contbase/selection/importamov_parametri.h"
#include "ui/dialog/dlgbase.h"

class ContBase;
class KorPairModel;
class PeriodoAdvancedSelector;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Import to accounting": the options of the transactions about to be
// imported (period, duplicates, sorting, completion, destination account and
// document numbers, grouping by invoice). Edits a copy of the importer's
// record; the importer reads it back after an accepted exec.
class DlgImportaMov : public DlgBase
{
    Q_OBJECT

public:
    struct Dati
    {
        ContBase *conta = nullptr;
        ImportaMov_Parametri parametri;
        // Both sections are off unless requested. They differ when hidden: the destination fields
        // are passed through untouched, while the grouping fields are reset.
        bool mostraDestinazione = false;
        bool mostraRaggruppa = false;
        QWidget *parent = nullptr;
    };

    explicit DlgImportaMov(Dati dati);

    void AbilitaEscludiDuplicati(bool abilita);
    // Returns a reference into the dialog, so copy the record if it is needed after the dialog is
    // destroyed.
    const ImportaMov_Parametri &GetParametri() const { return m_parametri; }

protected slots:
    virtual void AggiornaDatiDialog() {}
    void CmdGroupBoxUpdateControls();
    void CmOk();
    bool LeggiDatiDialog();

private:
    ContBase *m_conta = nullptr;
    ImportaMov_Parametri m_parametri;
    KorPairModel *m_conti = nullptr;
    // Null unless the destination section is shown; code that uses it must test for that.
    KorPairModel *m_documenti = nullptr;
    // Null unless the grouping section is shown, and tested in the same way.
    KorPairModel *m_differenze = nullptr;
    PeriodoAdvancedSelector *m_periodo = nullptr;

    QLabel *fileNameLabel = nullptr;
    QLabel *numRowLabel = nullptr;
    QLabel *numRowLabel_2 = nullptr;
    QGroupBox *selectDestinationAccountGroupBox = nullptr;
    QComboBox *destAccountComboBox = nullptr;
    QGroupBox *selectTransactionsGroupBox = nullptr;
    QLineEdit *startDateEdit = nullptr;
    QLineEdit *endDateEdit = nullptr;
    QComboBox *periodMonthComboBox = nullptr;
    QComboBox *periodYearComboBox = nullptr;
    QCheckBox *excludeCopiesCheckBox = nullptr;
    QCheckBox *sortByDateCheckBox = nullptr;
    QGroupBox *completeTransactionsGroupBox = nullptr;
    QCheckBox *autocompleteRowsCheckBox = nullptr;
    QCheckBox *autocompleteContraAccountCheckBox = nullptr;
    QLabel *startDocLabel = nullptr;
    QComboBox *startDocComboBox = nullptr;
    QGroupBox *groupByInvoiceGroupBox = nullptr;
    QLabel *roundAccountLabel = nullptr;
    QComboBox *roundAccountCombobox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
