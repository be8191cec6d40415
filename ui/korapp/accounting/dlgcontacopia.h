#pragma once

#include "ui/dialog/dlgbase.h"

class QCheckBox;
class QDialogButtonBox;

// "Accounting copy options": which data a copy of the accounting file keeps.
// The three boxes start unchecked; the dialog keeps no data of its own.
class DlgContaCopia : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgContaCopia(QWidget *parent = nullptr);

    bool IsMantieniAperture() const;
    bool IsMantieniRegistrazioni() const;
    bool IsMantieniRicorrenti() const;

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();

private:
    QCheckBox *keepOpeningBalancesCheckBox = nullptr;
    QCheckBox *keepTransactionsCheckBox = nullptr;
    QCheckBox *keepRecurringTransactionsCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
