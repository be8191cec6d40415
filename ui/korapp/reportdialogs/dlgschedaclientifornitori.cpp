/*
 * Lets the user choose which invoices a customer or supplier card lists, using one record for both
 * sides and adapting the wording to it. The constructor builds the widgets, fills the account list
 * and then loads the record. OK runs LeggiDatiDialog before closing, while Cancel leaves the
 * record as it was. The three invoice choices are kept in two booleans, so loading and reading
 * must map them alike.
 */
#include "ui/korapp/reportdialogs/dlgschedaclientifornitori.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/invoices/clientifornitori_parametri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// A null parametri is accepted: the dialog opens with the defaults set here and the customer
// wording, and OK closes it without storing anything.
DlgSchedaClientiFornitori::DlgSchedaClientiFornitori(ContBase *conta,
                                                     ClientiFornitori_Parametri *parametri,
                                                     QWidget *parent)
    : DlgBase(parent)
    , m_parametri(parametri)
    , m_conta(conta)
{
    setObjectName(QStringLiteral("DlgSchedaClientiFornitori"));
    resize(318, 305);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));

    // The two sets of radio buttons have different parent boxes. Exclusivity works among buttons
    // with the same parent, so an invoice choice does not clear the customer choice.
    invoicesGroupBox = new QGroupBox(tr("Invoices"), this);
    invoicesGroupBox->setObjectName(QStringLiteral("invoicesGroupBox"));
    auto *fatture = new QVBoxLayout(invoicesGroupBox);
    fatture->setObjectName(QStringLiteral("verticalLayout_5"));
    allInvoicesRadioButton = new QRadioButton(tr("A&ll"), invoicesGroupBox);
    allInvoicesRadioButton->setObjectName(QStringLiteral("allInvoicesRadioButton"));
    openInvoicesRadioButton = new QRadioButton(tr("&Open"), invoicesGroupBox);
    openInvoicesRadioButton->setObjectName(QStringLiteral("openInvoicesRadioButton"));
    openInvoicesRadioButton->setChecked(true);
    overdueInvoicesRadioButton = new QRadioButton(tr("O&verdue"), invoicesGroupBox);
    overdueInvoicesRadioButton->setObjectName(QStringLiteral("overdueInvoicesRadioButton"));
    fatture->addWidget(allInvoicesRadioButton);
    fatture->addWidget(openInvoicesRadioButton);
    fatture->addWidget(overdueInvoicesRadioButton);
    layout->addWidget(invoicesGroupBox);

    // The box and its buttons get no text yet; the wording is set further down, once the side is
    // known.
    customersGroupBox = new QGroupBox(this);
    customersGroupBox->setObjectName(QStringLiteral("customersGroupBox"));
    auto *clienti = new QVBoxLayout(customersGroupBox);
    clienti->setObjectName(QStringLiteral("verticalLayout"));
    allCustomersRadioButton = new QRadioButton(customersGroupBox);
    allCustomersRadioButton->setObjectName(QStringLiteral("allCustomersRadioButton"));
    allCustomersRadioButton->setChecked(true);
    singleCustomerRadioButton = new QRadioButton(customersGroupBox);
    singleCustomerRadioButton->setObjectName(QStringLiteral("singleCustomerRadioButton"));
    auto *riga = new QHBoxLayout();
    riga->setObjectName(QStringLiteral("horizontalLayout"));
    // A fixed gap of 20 pixels indents the combo box under the button it belongs to.
    riga->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    singleCustomerComboBox = new QComboBox(customersGroupBox);
    singleCustomerComboBox->setObjectName(QStringLiteral("singleCustomerComboBox"));
    singleCustomerComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    riga->addWidget(singleCustomerComboBox);
    groupByAccountCheckBox = new QCheckBox(customersGroupBox);
    groupByAccountCheckBox->setObjectName(QStringLiteral("groupByAccountCheckBox"));
    clienti->addWidget(allCustomersRadioButton);
    clienti->addWidget(singleCustomerRadioButton);
    clienti->addLayout(riga);
    clienti->addWidget(groupByAccountCheckBox);
    layout->addWidget(customersGroupBox);
    layout->addStretch(1);

    auto *pulsanti = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    pulsanti->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(pulsanti);

    setTabOrder(allInvoicesRadioButton, openInvoicesRadioButton);
    setTabOrder(openInvoicesRadioButton, overdueInvoicesRadioButton);
    setTabOrder(overdueInvoicesRadioButton, allCustomersRadioButton);
    setTabOrder(allCustomersRadioButton, singleCustomerRadioButton);
    setTabOrder(singleCustomerRadioButton, singleCustomerComboBox);
    setTabOrder(singleCustomerComboBox, groupByAccountCheckBox);

    // Fills the combo box and selects the stored account; AggiornaDatiDialog at the end only
    // enables or disables it.
    CreaListaClienti();
    // Both buttons lead to the same slot, because a button emits clicked only when it is clicked
    // itself, not when its neighbour's click unchecks it.
    connect(singleCustomerRadioButton,
            &QRadioButton::clicked,
            this,
            &DlgSchedaClientiFornitori::CmRadioButton);
    connect(allCustomersRadioButton,
            &QRadioButton::clicked,
            this,
            &DlgSchedaClientiFornitori::CmRadioButton);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &DlgSchedaClientiFornitori::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &DlgSchedaClientiFornitori::reject);
    connect(pulsanti,
            &QDialogButtonBox::helpRequested,
            this,
            &DlgSchedaClientiFornitori::helpRequested);

    const bool fornitori = m_parametri && m_parametri->IsFornitori();
    setWindowTitle(fornitori ? tr("Invoices received from suppliers")
                             : tr("Invoices issued to customers"));
    customersGroupBox->setTitle(fornitori ? tr("Suppliers") : tr("Customers"));
    allCustomersRadioButton->setText(tr("&All"));
    singleCustomerRadioButton->setText(fornitori ? tr("&Only selected supplier")
                                                 : tr("&Only selected customer"));
    groupByAccountCheckBox->setText(fornitori ? tr("&Group by supplier")
                                              : tr("&Group by customer"));
    AggiornaDatiDialog();
}

void DlgSchedaClientiFornitori::CreaListaClienti()
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    KDTabDati *conti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CONTI) : nullptr;
    // Without an accounts table, a record or a group the combo box stays without entries and
    // m_modello stays null. Beyond this line m_conta cannot be null, since conti came through it.
    if (!conti || !m_parametri || m_parametri->csGruppo.isEmpty())
        return;
    ListaConti lista;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    lista.CreaListaConti(conti, filtro);
    // Only the accounts of the side's group, directly or through its groups.
    ListaContCampo nelGruppo;
    for (int i = 0; i < lista.lista.Count(); ++i) {
        if (m_conta->IsContoInGruppo(lista.lista.At(i).GetValore(1), m_parametri->csGruppo))
            nelGruppo.Aggiungi(lista.lista.At(i));
    }
    m_modello = new KorPairModel(this);
    m_modello->korFillListaCc(nelGruppo);
    singleCustomerComboBox->setModel(m_modello);
    singleCustomerComboBox->setModelColumn(1);
    // Set after setModel, which selects a row of its own accord and would otherwise hide the
    // stored account.
    singleCustomerComboBox->setCurrentIndex(
        m_modello->korFindRowFromKey(m_parametri->csSingoloConto));
}

void DlgSchedaClientiFornitori::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    // Only the single account case needs a call: the constructor has already checked the button
    // for all customers.
    if (m_parametri->filtraSingoloConto)
        singleCustomerRadioButton->setChecked(true);
    for (QRadioButton *pulsante :
         {allInvoicesRadioButton, openInvoicesRadioButton, overdueInvoicesRadioButton}) {
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity
        // is switched off for the moment of clearing and restored at once.
        pulsante->setAutoExclusive(false);
        pulsante->setChecked(false);
        pulsante->setAutoExclusive(true);
    }
    // The first test wins if both flags are set: the dialog shows All, and OK then stores
    // stampaEstratto true and soloFattureScadute false. With neither flag set the choice is Open.
    if (m_parametri->stampaEstratto)
        allInvoicesRadioButton->setChecked(true);
    else if (m_parametri->soloFattureScadute)
        overdueInvoicesRadioButton->setChecked(true);
    else
        openInvoicesRadioButton->setChecked(true);
    // The stored flag has the opposite sense: removeGroupbyCustomer true shows as an unchecked
    // box. LeggiDatiDialog inverts it again.
    groupByAccountCheckBox->setChecked(!m_parametri->removeGroupbyCustomer);
    // Called directly because setChecked does not emit clicked, so the connected slot has not run
    // for the loaded state.
    CmRadioButton();
}

void DlgSchedaClientiFornitori::CmRadioButton()
{
    singleCustomerComboBox->setEnabled(singleCustomerRadioButton->isChecked());
}

// Returns true on both paths, so accept always goes on to close the dialog.
bool DlgSchedaClientiFornitori::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    m_parametri->filtraSingoloConto = singleCustomerRadioButton->isChecked();
    const int riga = singleCustomerComboBox->currentIndex();
    // Stored even when all customers are selected; filtraSingoloConto says whether the account
    // counts. No model or no selected row gives an empty string.
    m_parametri->csSingoloConto = (m_modello && riga >= 0) ? m_modello->korGetKey(riga) : QString();
    // Both flags are cleared first, so Open needs no branch of its own and at most one of them
    // ends up true.
    m_parametri->soloFattureScadute = false;
    m_parametri->stampaEstratto = false;
    if (overdueInvoicesRadioButton->isChecked())
        m_parametri->soloFattureScadute = true;
    else if (allInvoicesRadioButton->isChecked())
        m_parametri->stampaEstratto = true;
    m_parametri->removeGroupbyCustomer = !groupByAccountCheckBox->isChecked();
    return true;
}

// The record is written before the base class closes the dialog, so the caller finds the new
// values once it has been accepted.
void DlgSchedaClientiFornitori::accept()
{
    if (LeggiDatiDialog())
        DlgBase::accept();
}
