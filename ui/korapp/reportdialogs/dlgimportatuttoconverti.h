#pragma once

#include "korapp/doppiaba/import/contaimportatuttoconverti.h"
#include "ui/dialog/dlgbase.h"

class ContBase;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// "Import ac2 file": which tables of another accounting file are merged and
// whether account numbers go through a column of matches. The caller fills
// the four column lists, then calls CmAggiornaListaColonneAlias. Edits a
// copy of the record; the caller reads it after an accepted exec.
class DlgImportaTuttoConverti : public DlgBase
{
    Q_OBJECT

public:
    enum Lista { ContiSorgente, CategorieSorgente, ContiDestinazione, CategorieDestinazione };

    DlgImportaTuttoConverti(ContBase *conta,
                            const Param_ImportaTutto &parametri,
                            const QString &fileSorgente,
                            const QString &fileDestinazione,
                            QWidget *parent = nullptr);

    const Param_ImportaTutto &GetParametri() const { return m_parametri; }
    KorPairModel *GetListaColonne(Lista lista) const { return m_colonne[lista]; }

public slots:
    void CmAggiornaListaColonneAlias();

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CmOk();

private:
    bool HasCategorie() const;

    ContBase *m_conta = nullptr;
    QString m_fileSorgente;
    QString m_fileDestinazione;
    Param_ImportaTutto m_parametri;
    KorPairModel *m_colonne[4] = {};

    QLabel *fileNameSourceLabel = nullptr;
    QLabel *fileNameSource = nullptr;
    QLabel *fileNameDestinationLabel = nullptr;
    QLabel *fileNameDestination = nullptr;
    QGroupBox *optionsGroupBox = nullptr;
    QCheckBox *importTransactionsCheckBox = nullptr;
    QCheckBox *importRecurringTransactionsCheckBox = nullptr;
    QCheckBox *importTabBudgetCheckBox = nullptr;
    QCheckBox *replaceAmountsCheckBox = nullptr;
    QCheckBox *replaceAccountingPropCheckBox = nullptr;
    QGroupBox *accountNumberConversionGroupBox = nullptr;
    QRadioButton *accountNumberSourceRadioButton = nullptr;
    QRadioButton *accountNumberDestinationRadioButton = nullptr;
    QLabel *columnAccountsLabel = nullptr;
    QComboBox *columnAccountsComboBox = nullptr;
    QLabel *columnCategoriesLabel = nullptr;
    QComboBox *columnCategoriesComboBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
