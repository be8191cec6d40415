/*
 * Collects the choices for printing customer statements and keeps them in a
 * StampaEstratti_Parametri record. The constructor builds the controls, hands the layout list to a
 * ModelliApps helper and fills the customer list. AggiornaDatiDialog copies the record to the
 * controls and LeggiControlli copies them back; the helper receives both as callbacks, and accept
 * starts a read of its own. Both directions pass the statement date through ImpostaDataEstratto,
 * which can move it forward to the last transaction. With a null record both return at once.
 */
#include "ui/korapp/reportdialogs/dlgstampaestratti.h"

#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "ui/korapp/reportdialogs/modelliapps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Year, month and day have fixed widths, so comparing two such texts as strings also compares the
// dates: "20240131" sorts before "20240201".
const QString kFormatoData = QStringLiteral("yyyyMMdd");

// Returns the same pointer with its concrete type, so an object can be created, named and assigned
// in one expression. It serves layouts as well as widgets, as both are QObjects.
template<class T>
T *Nominato(T *widget, const char *nome)
{
    widget->setObjectName(QLatin1String(nome));
    return widget;
}

} // namespace

DlgStampaEstratti::DlgStampaEstratti(ContBase *conta,
                                     StampaEstratti_Parametri *parametri,
                                     ListaContCampo &clienti,
                                     QWidget *parent)
    : DlgBase(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgStampaEstratti"));
    setWindowTitle(tr("Print statements"));
    resize(413, 623);
    auto *layout = Nominato(new QVBoxLayout(this), "verticalLayout_3");

    auto *rigaData = Nominato(new QHBoxLayout(), "horizontalLayout_5");
    auto *etichettaData = Nominato(new QLabel(tr("Statement &date"), this), "label_6");
    dateEdit = Nominato(new QDateEdit(this), "dateEdit");
    dateEdit->setCalendarPopup(true);
    // A label's & shortcut acts on its buddy; this link is what lets it move the focus to the date
    // field.
    etichettaData->setBuddy(dateEdit);
    rigaData->addWidget(etichettaData);
    rigaData->addWidget(dateEdit);
    rigaData->addStretch(1);
    layout->addLayout(rigaData);

    // Radio buttons with the same parent exclude each other, so these belong to the group box.
    // With the dialog as parent they would form one group with the invoice buttons below, and
    // choosing a customer option would clear the invoice option.
    auto *clientiBox = Nominato(new QGroupBox(tr("Customers"), this), "groupBox");
    auto *clientiLayout = Nominato(new QVBoxLayout(clientiBox), "verticalLayout_4");
    allCustomersRadioButton =
        Nominato(new QRadioButton(tr("&All customers"), clientiBox), "allCustomersRadioButton");
    // Starting state until AggiornaDatiDialog copies the record; with a null record it stays as
    // set here.
    allCustomersRadioButton->setChecked(true);
    clientiLayout->addWidget(allCustomersRadioButton);
    auto *rigaCliente = Nominato(new QHBoxLayout(), "horizontalLayout_9");
    singleCustomerRadioButton =
        Nominato(new QRadioButton(tr("One &customer"), clientiBox), "singleCustomerRadioButton");
    singleCustomerComboBox = Nominato(new QComboBox(clientiBox), "singleCustomerComboBox");
    singleCustomerComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rigaCliente->addWidget(singleCustomerRadioButton);
    rigaCliente->addWidget(singleCustomerComboBox);
    clientiLayout->addLayout(rigaCliente);
    layout->addWidget(clientiBox);

    auto *fattureBox = Nominato(new QGroupBox(tr("Invoices"), this), "invoicesGroupBox");
    auto *fattureLayout = Nominato(new QVBoxLayout(fattureBox), "verticalLayout_5");
    allInvoicesRadioButton =
        Nominato(new QRadioButton(tr("A&ll"), fattureBox), "allInvoicesRadioButton");
    openInvoicesRadioButton =
        Nominato(new QRadioButton(tr("&Open"), fattureBox), "openInvoicesRadioButton");
    openInvoicesRadioButton->setChecked(true);
    fattureLayout->addWidget(allInvoicesRadioButton);
    fattureLayout->addWidget(openInvoicesRadioButton);
    auto *rigaScadute = Nominato(new QHBoxLayout(), "horizontalLayout_10");
    rigaScadute->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    onlyOverdueInvoicesCheckBox =
        Nominato(new QCheckBox(tr("&Include only invoices over"), fattureBox),
                 "onlyOverdueInvoicesCheckBox");
    dueDaysLineEdit = Nominato(new QLineEdit(fattureBox), "dueDaysLineEdit");
    dueDaysLineEdit->setMaximumWidth(100);
    rigaScadute->addWidget(onlyOverdueInvoicesCheckBox);
    rigaScadute->addWidget(dueDaysLineEdit);
    rigaScadute->addWidget(Nominato(new QLabel(tr("days past due date"), fattureBox), "label_7"));
    rigaScadute->addStretch(1);
    fattureLayout->addLayout(rigaScadute);
    layout->addWidget(fattureBox);

    templateGroupBox = Nominato(new QGroupBox(tr("Layout"), this), "templateGroupBox");
    auto *modelliLayout = Nominato(new QVBoxLayout(templateGroupBox), "verticalLayout_2");
    auto *rigaModelli = Nominato(new QHBoxLayout(), "horizontalLayout");
    templateComboBox = Nominato(new QComboBox(templateGroupBox), "templateComboBox");
    templateComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    manageTemplatesButton =
        Nominato(new QPushButton(tr("&Manage apps..."), templateGroupBox), "manageTemplatesButton");
    rigaModelli->addWidget(templateComboBox);
    rigaModelli->addWidget(manageTemplatesButton);
    modelliLayout->addLayout(rigaModelli);
    layout->addWidget(templateGroupBox);

    auto *rigaDettagli = Nominato(new QHBoxLayout(), "horizontalLayout_11");
    rigaDettagli->addStretch(1);
    moreOptionsButton =
        Nominato(new QPushButton(tr("&Show more details") + QStringLiteral(" >>"), this),
                 "moreOptionsButton");
    rigaDettagli->addWidget(moreOptionsButton);
    layout->addLayout(rigaDettagli);

    optionsGroupBox = Nominato(new QGroupBox(tr("Additional options"), this), "optionsGroupBox");
    auto *opzioni = Nominato(new QVBoxLayout(optionsGroupBox), "verticalLayout");
    includeOpeningCheckBox = Nominato(
        new QCheckBox(tr("Include o&pening balances"), optionsGroupBox), "includeOpeningCheckBox");
    opzioni->addWidget(includeOpeningCheckBox);
    opzioni->addWidget(
        Nominato(new QLabel(tr("Do not create statements:"), optionsGroupBox), "label_9"));
    zeroBalanceCheckBox =
        Nominato(new QCheckBox(tr("with a &zero balance"), optionsGroupBox), "zeroBalanceCheckBox");
    opzioni->addWidget(zeroBalanceCheckBox);
    auto *rigaSaldo = Nominato(new QHBoxLayout(), "horizontalLayout_13");
    balanceLessThanCheckBox = Nominato(
        new QCheckBox(tr("with a &balance less than"), optionsGroupBox), "balanceLessThanCheckBox");
    balanceLessThanLineEdit = Nominato(new QLineEdit(optionsGroupBox), "balanceLessThanLineEdit");
    balanceLessThanLineEdit->setMaximumWidth(100);
    rigaSaldo->addWidget(balanceLessThanCheckBox);
    rigaSaldo->addWidget(balanceLessThanLineEdit);
    opzioni->addLayout(rigaSaldo);
    layout->addWidget(optionsGroupBox);
    // Takes the spare height, so the groups above stay together at the top when the dialog is
    // enlarged.
    layout->addStretch(1);

    auto *pulsanti = Nominato(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                       | QDialogButtonBox::Help,
                                                   this),
                              "buttonBox");
    layout->addWidget(pulsanti);

    QWidget *ordine[] = {dateEdit,
                         allCustomersRadioButton,
                         singleCustomerRadioButton,
                         singleCustomerComboBox,
                         allInvoicesRadioButton,
                         openInvoicesRadioButton,
                         onlyOverdueInvoicesCheckBox,
                         dueDaysLineEdit,
                         templateComboBox,
                         manageTemplatesButton,
                         moreOptionsButton,
                         includeOpeningCheckBox,
                         zeroBalanceCheckBox,
                         balanceLessThanCheckBox,
                         balanceLessThanLineEdit};
    // Starts at 1 because each step links a control to the one before it: fifteen controls give
    // fourteen links. The array follows the layout from top to bottom, so a new control belongs at
    // its visual place.
    for (size_t i = 1; i < sizeof(ordine) / sizeof(ordine[0]); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // The combo box and the button must exist by now, as the helper receives their pointers. The
    // last two arguments are the refresh and the read; the read passes false, so one started by
    // the helper shows no message about the date. Both lambdas capture this and are valid only
    // while the dialog lives. A null m_conta becomes a null KorCartella.
    m_modelli = new ModelliApps(
        ModelliApps::TaskEstratti,
        templateComboBox,
        manageTemplatesButton,
        m_parametri,
        m_conta ? m_conta->GetCartella() : nullptr,
        this,
        [this] { AggiornaDatiDialog(); },
        [this] { LeggiControlli(false); });

    RiempiListaClienti(clienti);
    // The customer list is filled before this call, so a refresh run by the helper can already
    // look up the record's customer.
    InizializzaFiltri();

    connect(pulsanti, &QDialogButtonBox::accepted, this, &DlgStampaEstratti::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &DlgStampaEstratti::reject);
    connect(pulsanti, &QDialogButtonBox::helpRequested, this, &DlgStampaEstratti::helpRequested);
    // clicked is emitted for user actions but not for setChecked, so AggiornaDatiDialog has to
    // call the slot itself after filling the controls. The list type is spelled out because radio
    // buttons and check boxes give no common type to deduce.
    for (QAbstractButton *pulsante :
         std::initializer_list<QAbstractButton *>{allCustomersRadioButton,
                                                  singleCustomerRadioButton,
                                                  allInvoicesRadioButton,
                                                  openInvoicesRadioButton,
                                                  onlyOverdueInvoicesCheckBox,
                                                  balanceLessThanCheckBox})
        connect(pulsante, &QAbstractButton::clicked, this, &DlgStampaEstratti::AggiornaControls);
    connect(moreOptionsButton, &QPushButton::clicked, this, &DlgStampaEstratti::VisualizzaDettagli);

    // Hidden before adjustSize, so the dialog shrinks to the remaining controls and the height
    // given to resize no longer counts.
    optionsGroupBox->hide();
    adjustSize();
}

void DlgStampaEstratti::RiempiListaClienti(ListaContCampo &ccListaClienti)
{
    // The combo box does not take ownership of a model, so the dialog is made its parent and
    // deletes it.
    m_modelloClienti = new KorPairModel(this);
    m_modelloClienti->korFillListaCc(ccListaClienti);
    singleCustomerComboBox->setModel(m_modelloClienti);
    // Column 1 is only what the user sees; the record stores the row's key, read through
    // korGetKey.
    singleCustomerComboBox->setModelColumn(1);
    // Setting a model can make the combo box select a row by itself, so the index is set
    // explicitly afterwards. With a null record, -1 clears the selection.
    singleCustomerComboBox->setCurrentIndex(
        m_parametri ? m_modelloClienti->korFindRowFromKey(m_parametri->csSingoloCliente) : -1);
}

// Corrects the date in the record, not in the control. A text that is no valid date first becomes
// today's date; then a later transaction date replaces it. With 20240115 in the record and
// 20240131 as the last transaction, the record ends with 20240131; with 20240210 it keeps its own
// date. The warning argument only decides whether the user is told.
void DlgStampaEstratti::ImpostaDataEstratto(bool warning)
{
    if (!m_parametri)
        return;
    if (!QDate::fromString(m_parametri->csDataEstratto, kFormatoData).isValid())
        m_parametri->csDataEstratto = QDate::currentDate().toString(kFormatoData);
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    KDTabDati *movimenti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    // Stays at -1 when m_conta, its KorCartella or the table is null, so the test below ends the
    // method for these cases too, with the date already made valid.
    const int ncd = movimenti ? movimenti->TrovaNcdDaNomeXml(QStringLiteral("Date")) : -1;
    if (ncd < 0)
        return;
    const QString ultima = MaxTestoCampo(movimenti, ncd);
    // The validity test keeps a text that is no date, such as an empty one, out of the record.
    // Equal dates stop here as well, since nothing would change and no message is due.
    if (!QDate::fromString(ultima, kFormatoData).isValid() || ultima <= m_parametri->csDataEstratto)
        return;
    if (warning)
        ToolMgr::GetDialoghi()->information(tr("Transaction's date after statement's date"));
    m_parametri->csDataEstratto = ultima;
}

void DlgStampaEstratti::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    // Comes first so that the date control gets a valid date even from an empty record. Filling
    // the controls shows no message.
    ImpostaDataEstratto(false);
    dateEdit->setDate(QDate::fromString(m_parametri->csDataEstratto, kFormatoData));
    // The flag counts only together with a key: a record that filters by one customer but names
    // none is shown as all customers.
    if (m_parametri->filtraSingoloCliente && !m_parametri->csSingoloCliente.isEmpty())
        singleCustomerRadioButton->setChecked(true);
    else
        allCustomersRadioButton->setChecked(true);
    singleCustomerComboBox->setCurrentIndex(
        m_modelloClienti ? m_modelloClienti->korFindRowFromKey(m_parametri->csSingoloCliente) : -1);
    if (m_parametri->includiSoloFattureAperte)
        openInvoicesRadioButton->setChecked(true);
    else
        allInvoicesRadioButton->setChecked(true);
    onlyOverdueInvoicesCheckBox->setChecked(m_parametri->includiSoloFattureScadute);
    dueDaysLineEdit->setText(m_parametri->csGiorniFattureScadute);
    includeOpeningCheckBox->setChecked(m_parametri->includiAperture);
    zeroBalanceCheckBox->setChecked(m_parametri->escludiSaldiZero);
    balanceLessThanCheckBox->setChecked(m_parametri->escludiSaldiInferiori);
    balanceLessThanLineEdit->setText(m_parametri->csImportoMinimoSaldo);
    RiempiListaTemplates();
    // Comes after the check marks are set, because the enabled states are derived from them.
    AggiornaControls();
}

// Changes only which controls are enabled, never their values. The days field depends on two
// choices: with the overdue box checked but all invoices selected, both the box and the field are
// disabled while the check mark stays.
void DlgStampaEstratti::AggiornaControls()
{
    singleCustomerComboBox->setEnabled(singleCustomerRadioButton->isChecked());
    const bool aperte = openInvoicesRadioButton->isChecked();
    onlyOverdueInvoicesCheckBox->setEnabled(aperte);
    dueDaysLineEdit->setEnabled(aperte && onlyOverdueInvoicesCheckBox->isChecked());
    balanceLessThanLineEdit->setEnabled(balanceLessThanCheckBox->isChecked());
}

void DlgStampaEstratti::LeggiControlli(bool warning)
{
    if (!m_parametri)
        return;
    m_parametri->csDataEstratto = dateEdit->date().toString(kFormatoData);
    // Needs the user's date in the record first, because it reads and corrects it there.
    ImpostaDataEstratto(warning);
    m_parametri->filtraSingoloCliente = !allCustomersRadioButton->isChecked();
    // The index is -1 when nothing is selected, which gives an empty key. The key is stored even
    // when all customers are chosen, so the flag above decides whether it applies.
    const int riga = singleCustomerComboBox->currentIndex();
    m_parametri->csSingoloCliente =
        (m_modelloClienti && riga >= 0) ? m_modelloClienti->korGetKey(riga) : QString();
    m_parametri->includiSoloFattureAperte = !allInvoicesRadioButton->isChecked();
    // Disabled controls are read too, so the overdue choice and its days are kept while all
    // invoices are selected.
    m_parametri->includiSoloFattureScadute = onlyOverdueInvoicesCheckBox->isChecked();
    m_parametri->csGiorniFattureScadute = dueDaysLineEdit->text();
    m_modelli->LeggiScelta();
    m_parametri->includiAperture = includeOpeningCheckBox->isChecked();
    m_parametri->escludiSaldiZero = zeroBalanceCheckBox->isChecked();
    m_parametri->escludiSaldiInferiori = balanceLessThanCheckBox->isChecked();
    m_parametri->csImportoMinimoSaldo = balanceLessThanLineEdit->text();
}

// Only this read allows the message. A later transaction moves the date and informs the user, but
// the result is still true, so the dialog goes on to close.
bool DlgStampaEstratti::LeggiDatiDialog()
{
    LeggiControlli(true);
    return true;
}

// The record is filled before the base class accepts, so a caller that sees the dialog accepted
// finds the final values in it.
void DlgStampaEstratti::accept()
{
    if (LeggiDatiDialog())
        DlgBase::accept();
}

void DlgStampaEstratti::VisualizzaDettagli()
{
    // isHidden tells whether the group itself was hidden. isVisible would also be false while the
    // dialog is not on screen, and would then give the wrong branch.
    if (!optionsGroupBox->isHidden()) {
        optionsGroupBox->hide();
        moreOptionsButton->setText(tr("&Show more details") + QStringLiteral(" >>"));
    } else {
        optionsGroupBox->show();
        moreOptionsButton->setText(tr("&Hide more details") + QStringLiteral(" <<"));
    }
    // Fits the dialog to the new content in both directions, growing or shrinking it.
    adjustSize();
}

// This slot and the four below forward to the helper without a null test, so they may run only
// after the constructor has created m_modelli.
void DlgStampaEstratti::InizializzaFiltri()
{
    m_modelli->InizializzaFiltri();
}

void DlgStampaEstratti::DownloadFiltri()
{
    m_modelli->DownloadFiltri();
}

void DlgStampaEstratti::DownloadFiltriCompletato()
{
    m_modelli->DownloadFiltriCompletato();
}

void DlgStampaEstratti::GestisciFiltri()
{
    m_modelli->GestisciFiltri();
}

void DlgStampaEstratti::RiempiListaTemplates()
{
    m_modelli->RiempiListaTemplates();
}
