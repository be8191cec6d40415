/*
 * Builds a window of three check boxes over an Ok, Cancel and Help row and reports the choices
 * through getters that read the boxes live. Nothing is copied into members, so a getter answers
 * for what its box shows at the moment of the call and needs the dialog object to be still alive.
 */
#include "ui/korapp/accounting/dlgcontacopia.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

DlgContaCopia::DlgContaCopia(QWidget *parent)
    : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgContaCopia"));
    setWindowTitle(tr("Accounting copy options"));

    auto *layout = new QVBoxLayout(this);
    keepOpeningBalancesCheckBox = new QCheckBox(tr("Keep &Opening balances"), this);
    keepOpeningBalancesCheckBox->setObjectName(QStringLiteral("keepOpeningBalancesCheckBox"));
    keepTransactionsCheckBox = new QCheckBox(tr("Keep &Transactions"), this);
    keepTransactionsCheckBox->setObjectName(QStringLiteral("keepTransactionsCheckBox"));
    keepRecurringTransactionsCheckBox = new QCheckBox(tr("Keep &Recurring transactions"), this);
    keepRecurringTransactionsCheckBox->setObjectName(
        QStringLiteral("keepRecurringTransactionsCheckBox"));
    layout->addWidget(keepOpeningBalancesCheckBox);
    layout->addWidget(keepTransactionsCheckBox);
    layout->addWidget(keepRecurringTransactionsCheckBox);
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgContaCopia::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgContaCopia::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgContaCopia::helpRequested);
    // Must follow the creation of the three boxes, because it dereferences them.
    AggiornaDatiDialog();
}

bool DlgContaCopia::IsMantieniAperture() const
{
    return keepOpeningBalancesCheckBox->isChecked();
}

bool DlgContaCopia::IsMantieniRegistrazioni() const
{
    return keepTransactionsCheckBox->isChecked();
}

bool DlgContaCopia::IsMantieniRicorrenti() const
{
    return keepRecurringTransactionsCheckBox->isChecked();
}

// Unticks the three boxes; a later call therefore also drops what the user has ticked.
void DlgContaCopia::AggiornaDatiDialog()
{
    keepOpeningBalancesCheckBox->setChecked(false);
    keepTransactionsCheckBox->setChecked(false);
    keepRecurringTransactionsCheckBox->setChecked(false);
}

// Has nothing to store or refuse: the getters take the state from the boxes, so the answer is true
// in every case.
bool DlgContaCopia::LeggiDatiDialog()
{
    return true;
}
