/*
 * Assembles the three-page reminder wizard and implements its first page, all three pages working
 * on one shared parameter record. The first page fills its controls from the record as soon as it
 * is built, and stores the two reminder dates it computes there. When the wizard reaches the
 * second page, updateOptions makes the first page compare its controls with the record. Only if
 * they differ does it write them back and signal the second page to rebuild its list. On Finish
 * the pages read their controls in the order in which they were connected.
 */
#include "ui/korapp/reportdialogs/dlgstamparichiami.h"

#include "base/services/korhelp.h"
#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "system/cstringnumero.h"
#include "ui/korapp/reportdialogs/tabstamparichiami2.h"
#include "ui/korapp/reportdialogs/tabstamparichiami3.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Returns the object it was given, so that creating, naming and assigning a widget or layout fit
// in one expression.
template<class T>
T *Nominato(T *oggetto, const char *nome)
{
    oggetto->setObjectName(QLatin1String(nome));
    return oggetto;
}

// A radio button followed by an expanding spacer.
QHBoxLayout *RigaPulsante(QRadioButton *pulsante, const char *nome)
{
    // The row is created without a parent; it gets one when the caller passes it to addLayout.
    auto *riga = Nominato(new QHBoxLayout(), nome);
    riga->addWidget(pulsante);
    riga->addStretch(1);
    return riga;
}

} // namespace

TabStampaRichiami::TabStampaRichiami(ContBase *conta,
                                     StampaRichiami_Parametri *parametri,
                                     ListaContCampo &clienti,
                                     QWidget *parent)
    : QWizardPage(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("TabStampaRichiami"));
    setWindowTitle(tr("General"));
    resize(399, 426);
    auto *layout = Nominato(new QVBoxLayout(this), "verticalLayout_2");

    // Radio buttons exclude each other among siblings, so giving each group box its own buttons
    // keeps the transaction choice independent of the customer choice.
    auto *movimenti = Nominato(new QGroupBox(tr("Transactions"), this), "groupBox");
    auto *movimentiLayout = Nominato(new QVBoxLayout(movimenti), "verticalLayout");
    transactionsExistingRadioButton =
        Nominato(new QRadioButton(tr("&Use last payment reminders"), movimenti),
                 "transactionsExistingRadioButton");
    transactionsNewRadioButton =
        Nominato(new QRadioButton(tr("Create new payment reminders on"), movimenti),
                 "transactionsNewRadioButton");
    // This default holds if AggiornaDatiDialog returns early for lack of a record or accounting
    // base; otherwise the record decides.
    transactionsNewRadioButton->setChecked(true);
    movimentiLayout->addLayout(RigaPulsante(transactionsExistingRadioButton, "horizontalLayout_3"));
    movimentiLayout->addLayout(RigaPulsante(transactionsNewRadioButton, "horizontalLayout"));
    layout->addWidget(movimenti);
    layout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *clientiBox = Nominato(new QGroupBox(tr("Customers"), this), "groupBox_2");
    auto *clientiLayout = Nominato(new QVBoxLayout(clientiBox), "verticalLayout_3");
    allCustomersRadioButton =
        Nominato(new QRadioButton(tr("&All customers"), clientiBox), "allCustomersRadioButton");
    allCustomersRadioButton->setChecked(true);
    clientiLayout->addWidget(allCustomersRadioButton);
    auto *rigaCliente = Nominato(new QHBoxLayout(), "horizontalLayout_2");
    singleCustomerRadioButton =
        Nominato(new QRadioButton(tr("&One customer"), clientiBox), "singleCustomerRadioButton");
    singleCustomerComboBox = Nominato(new QComboBox(clientiBox), "singleCustomerComboBox");
    rigaCliente->addWidget(singleCustomerRadioButton);
    rigaCliente->addWidget(singleCustomerComboBox);
    rigaCliente->addStretch(1);
    clientiLayout->addLayout(rigaCliente);
    layout->addWidget(clientiBox);
    layout->addStretch(1);

    QWidget *ordine[] = {transactionsExistingRadioButton,
                         transactionsNewRadioButton,
                         allCustomersRadioButton,
                         singleCustomerRadioButton,
                         singleCustomerComboBox};
    // Links each control to its predecessor, so five entries give four calls. A control added to
    // the page needs a place in the array to be part of this chain.
    for (size_t i = 1; i < sizeof(ordine) / sizeof(ordine[0]); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // The order matters: the customer model must exist before AggiornaDatiDialog looks up the
    // stored customer in it, and AggiornaControls reads the radio buttons that the fill has just
    // set. The buttons are connected through clicked, which setChecked does not emit, so filling
    // the page does not trigger the slot.
    CreaListaClienti(clienti);
    AggiornaDatiDialog();
    AggiornaControls();
    for (QRadioButton *pulsante : {transactionsExistingRadioButton,
                                   transactionsNewRadioButton,
                                   allCustomersRadioButton,
                                   singleCustomerRadioButton})
        connect(pulsante, &QRadioButton::clicked, this, &TabStampaRichiami::AggiornaControls);
}

void TabStampaRichiami::CreaListaClienti(ListaContCampo &ccListaClienti)
{
    // The page owns the model, because setModel leaves ownership where it is. The combo displays
    // column 1, while ChiaveCliente asks the model for the row's key.
    m_modelloClienti = new KorPairModel(this);
    m_modelloClienti->korFillListaCc(ccListaClienti);
    singleCustomerComboBox->setModel(m_modelloClienti);
    singleCustomerComboBox->setModelColumn(1);
}

QString TabStampaRichiami::ChiaveCliente() const
{
    // With no row selected currentIndex is -1, and the key is an empty string.
    const int riga = singleCustomerComboBox->currentIndex();
    return (m_modelloClienti && riga >= 0) ? m_modelloClienti->korGetKey(riga) : QString();
}

void TabStampaRichiami::AggiornaDatiDialog()
{
    if (!m_conta || !m_parametri)
        return;
    // The builder works on the same record. Both dates it returns are stored there at once, so
    // filling the page changes the record even if the user touches nothing.
    StampaRichiami builder(m_conta, m_parametri);
    m_parametri->csDataMovRichiamiEsistenti = builder.DataUltimiRichiami();
    const QString esistenti = m_parametri->csDataMovRichiamiEsistenti;
    if (!esistenti.isEmpty()) {
        transactionsExistingRadioButton->setEnabled(true);
        transactionsExistingRadioButton->setText(
            tr("Use last payment reminders of %1")
                .arg(CStringNumero::ConvSNumToDateLongYear(esistenti)));
    } else {
        // With no earlier reminders there is nothing to reuse, so the choice is forced to new ones
        // whatever the record said.
        transactionsExistingRadioButton->setEnabled(false);
        m_parametri->creaNuoviMovRichiami = true;
    }
    m_parametri->csDataNuoviMovRichiami = builder.DataNuoviRichiami();
    transactionsNewRadioButton->setText(
        tr("Create new payment reminders on") + QLatin1Char(' ')
        + CStringNumero::ConvSNumToDateLongYear(m_parametri->csDataNuoviMovRichiami));
    // New reminders are preselected only if the record wants them and their date differs from the
    // last one. With the last reminders on 31 January and a new date of 31 January, the existing
    // ones are checked and the flag is cleared; with a new date of 29 February the flag stands and
    // the new ones are checked.
    if (m_parametri->creaNuoviMovRichiami && m_parametri->csDataNuoviMovRichiami != esistenti) {
        transactionsNewRadioButton->setChecked(true);
    } else {
        // A date that has its reminders already prints them again.
        transactionsExistingRadioButton->setChecked(true);
        m_parametri->creaNuoviMovRichiami = false;
    }
    // A single-customer flag without a key is shown as all customers. The flag itself stays set
    // here, so AggiornaOpzioni later sees a difference and writes the page back.
    if (m_parametri->filtraSingoloCliente && !m_parametri->csSingoloCliente.isEmpty())
        singleCustomerRadioButton->setChecked(true);
    else
        allCustomersRadioButton->setChecked(true);
    singleCustomerComboBox->setCurrentIndex(
        m_modelloClienti ? m_modelloClienti->korFindRowFromKey(m_parametri->csSingoloCliente) : -1);
}

void TabStampaRichiami::AggiornaControls()
{
    // Disabling the combo does not clear it: its key is still compared and stored while all
    // customers is chosen.
    singleCustomerComboBox->setEnabled(singleCustomerRadioButton->isChecked());
}

void TabStampaRichiami::AggiornaOpzioni()
{
    if (!m_parametri)
        return;
    // The first test compares the reminder choice, the other two catch a switch between all
    // customers and one in either direction. The customer key is compared separately below, so
    // picking another customer counts as a change even when no radio button moved.
    const bool cambiate =
        transactionsNewRadioButton->isChecked() != m_parametri->creaNuoviMovRichiami
        || (m_parametri->filtraSingoloCliente && allCustomersRadioButton->isChecked())
        || (!m_parametri->filtraSingoloCliente && singleCustomerRadioButton->isChecked());
    if (cambiate || ChiaveCliente() != m_parametri->csSingoloCliente) {
        // The record must be written before the signal, because directly connected slots run
        // inside the emit and would otherwise find the old choices.
        LeggiDatiDialog();
        emit updateRigaListRichiami();
    }
}

bool TabStampaRichiami::LeggiDatiDialog()
{
    if (!m_parametri)
        return true;
    m_parametri->creaNuoviMovRichiami = transactionsNewRadioButton->isChecked();
    m_parametri->filtraSingoloCliente = !allCustomersRadioButton->isChecked();
    m_parametri->csSingoloCliente = ChiaveCliente();
    return true;
}

DlgStampaRichiami::DlgStampaRichiami(ContBase *conta,
                                     StampaRichiami_Parametri *parametri,
                                     ListaContCampo &clienti,
                                     QWidget *parent)
    : QWizard(parent)
{
    setObjectName(QStringLiteral("DlgStampaRichiami"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::HelpButtonOnRight, false);
    setWindowTitle(tr("Print payment reminders"));
    setMinimumSize(350, 280);

    // addPage numbers the pages 0, 1 and 2 in this order. AggiornaDati and ShowHelp test those
    // ids, so moving or inserting a page means changing them too.
    m_pagina1 = new TabStampaRichiami(conta, parametri, clienti, this);
    addPage(m_pagina1);
    m_pagina2 = new TabStampaRichiami2(conta, parametri, this);
    addPage(m_pagina2);
    m_pagina3 = new TabStampaRichiami3(conta, parametri, this);
    addPage(m_pagina3);

    connect(this, &QWizard::currentIdChanged, this, &DlgStampaRichiami::AggiornaDati);
    connect(
        this, &DlgStampaRichiami::updateOptions, m_pagina1, &TabStampaRichiami::AggiornaOpzioni);
    connect(m_pagina1,
            &TabStampaRichiami::updateRigaListRichiami,
            m_pagina2,
            &TabStampaRichiami2::CreaListaRichiami);
    // Cancelling the wizard does not emit accepted, so these reads are skipped. Nothing here
    // undoes what the first page has already written, such as the dates or choices stored on
    // entering the list.
    connect(this, &QWizard::accepted, m_pagina1, &TabStampaRichiami::LeggiDatiDialog);
    connect(this, &QWizard::accepted, m_pagina2, &TabStampaRichiami2::LeggiDatiDialog);
    connect(this, &QWizard::accepted, m_pagina3, &TabStampaRichiami3::LeggiDatiDialog);
    connect(this, &QWizard::helpRequested, this, &DlgStampaRichiami::ShowHelp);
}

bool DlgStampaRichiami::AggiornaDati(int idPage)
{
    // This runs on each arrival at the second page, also when going back from the third;
    // AggiornaOpzioni then keeps the list if nothing changed.
    if (idPage == 1)
        emit updateOptions();
    return true;
}

void DlgStampaRichiami::ShowHelp()
{
    // The first page is the fallback for every id other than 1 and 2. metaObject is virtual, so
    // the help id gets the class name of the actual page although the pointer is a plain
    // QWizardPage.
    const QWizardPage *pagina = m_pagina1;
    if (currentId() == 1)
        pagina = m_pagina2;
    else if (currentId() == 2)
        pagina = m_pagina3;
    ApriHelpTopic(ComponiHelpId(QString::fromLatin1(metaObject()->className()),
                                QString::fromLatin1(pagina->metaObject()->className())));
}
