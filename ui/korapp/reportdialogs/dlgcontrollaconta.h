#pragma once

#include "korapp/contbase/parametri_controllaconta.h"
#include "ui/dialog/dlgbase.h"

class ContBase;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;

// "Check Accounting": which checks the recalculation of the accounting runs.
// Edits a copy of the options; the caller reads it back after an accepted exec.
class DlgControllaConta : public DlgBase
{
    Q_OBJECT

public:
    DlgControllaConta(ContBase *conta,
                      const Parametri_ControllaConta &parametri,
                      QWidget *parent = nullptr);

    const Parametri_ControllaConta &GetParametri() const { return m_parametri; }

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void AggiornaCheckBoxes();
    void CmOk();
    // The app entries: an empty one, then the enabled installed apps that
    // suit the document. Empty without an accounting.
    void RiempiListaAddons();

private:
    QCheckBox *Casella(const char *nome, const QString &testo);

    ContBase *m_conta = nullptr;
    Parametri_ControllaConta m_parametri;
    QList<QPair<QString, QString>> m_addons;
    KorPairModel *m_modello = nullptr;

    QCheckBox *checkProprietaFile = nullptr;
    QCheckBox *checkTransactions = nullptr;
    QCheckBox *checkTansactions_DifferenzaRegistrazioni = nullptr;
    QCheckBox *checkTansactions_DifferenzaRegistrazioniDaInizio = nullptr;
    QCheckBox *checkTransactions_CheckBalance = nullptr;
    QCheckBox *checkTansactions_DocConDataDiversa = nullptr;
    QCheckBox *checkAccounts = nullptr;
    QCheckBox *checkAccounts_PianoContabile = nullptr;
    QCheckBox *checkAccounts_DifferenzaCambi = nullptr;
    QCheckBox *checkAccounts_DiffSaldiAperturaChiusura = nullptr;
    QCheckBox *checkAddOns = nullptr;
    QComboBox *addonComboBox = nullptr;
    QCheckBox *additionalChecksWithShortcutCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
