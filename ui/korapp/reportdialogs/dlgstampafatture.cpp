/*
 * Collects which invoices to print, the layout and the wish to mark them as printed, in a
 * StampaFatture_Parametri record. AggiornaDatiDialog copies the record to the controls and
 * LeggiControlli copies them back; a ModelliApps helper manages the layout list and receives both
 * as callbacks. On acceptance LeggiDatiDialog checks the date range before it lets LeggiControlli
 * write. With a null record both copies return at once, but the range is still checked.
 */
#include "ui/korapp/reportdialogs/dlgstampafatture.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "ui/korapp/reportdialogs/modelliapps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Used both to parse and to write the record's dates, so the two directions agree.
const QString kFormatoData = QStringLiteral("yyyyMMdd");

// Hands the pointer back with its own type, so a label can be created and named right inside an
// addWidget call.
template<class T>
T *Nominato(T *widget, const char *nome)
{
    widget->setObjectName(QLatin1String(nome));
    return widget;
}

void ImpostaData(QDateEdit *edit, const QString &testo)
{
    // An invalid text keeps the date shown.
    const QDate data = QDate::fromString(testo, kFormatoData);
    if (data.isValid())
        edit->setDate(data);
}

} // namespace

DlgStampaFatture::DlgStampaFatture(ContBase *conta,
                                   StampaFatture_Parametri *parametri,
                                   QWidget *parent)
    : DlgBase(parent)
    , m_conta(conta)
    , m_parametri(parametri)
{
    setObjectName(QStringLiteral("DlgStampaFatture"));
    setWindowTitle(tr("Print invoices"));
    resize(421, 373);
    auto *layout = Nominato(new QVBoxLayout(this), "verticalLayout_3");

    // The three radio buttons sit in different grid rows but share this box as parent, which is
    // what makes them exclude each other. The grid is only a layout and plays no part in that.
    auto *selezione = Nominato(new QGroupBox(tr("Select"), this), "groupBox_2");
    auto *selezioneLayout = Nominato(new QVBoxLayout(selezione), "verticalLayout_2");
    auto *griglia = Nominato(new QGridLayout(), "gridLayout");
    invoiceNoRadioButton =
        Nominato(new QRadioButton(tr("Invoice &numbers"), selezione), "invoiceNoRadioButton");
    invoicesLineEdit = Nominato(new QLineEdit(selezione), "invoicesLineEdit");
    griglia->addWidget(invoiceNoRadioButton, 0, 0);
    griglia->addWidget(invoicesLineEdit, 0, 1);
    griglia->addWidget(
        Nominato(new QLabel(tr("Example: 1, 3 for single invoices or 5-12 for range"), selezione),
                 "label"),
        1,
        1);
    invoiceDateRadioButton =
        Nominato(new QRadioButton(tr("Invoices &from"), selezione), "invoiceDateRadioButton");
    auto *rigaDate = Nominato(new QHBoxLayout(), "horizontalLayout");
    fromDateEdit = Nominato(new QDateEdit(selezione), "fromDateEdit");
    toDateEdit = Nominato(new QDateEdit(selezione), "toDateEdit");
    rigaDate->addWidget(fromDateEdit);
    rigaDate->addWidget(Nominato(new QLabel(tr("to"), selezione), "label_4"));
    rigaDate->addWidget(toDateEdit);
    rigaDate->addStretch(1);
    griglia->addWidget(invoiceDateRadioButton, 3, 0);
    griglia->addLayout(rigaDate, 3, 1);
    invoiceUnprintedRadioButton = Nominato(new QRadioButton(tr("&Unprinted invoices"), selezione),
                                           "invoiceUnprintedRadioButton");
    griglia->addWidget(invoiceUnprintedRadioButton, 4, 0);
    selezioneLayout->addLayout(griglia);
    layout->addWidget(selezione);

    templateGroupBox = Nominato(new QGroupBox(tr("Layout"), this), "templateGroupBox");
    auto *modelliLayout = Nominato(new QVBoxLayout(templateGroupBox), "verticalLayout");
    auto *rigaModelli = Nominato(new QHBoxLayout(), "horizontalLayout_3");
    templateComboBox = Nominato(new QComboBox(templateGroupBox), "templateComboBox");
    templateComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    manageTemplatesButton =
        Nominato(new QPushButton(tr("&Manage apps..."), templateGroupBox), "manageTemplatesButton");
    rigaModelli->addWidget(templateComboBox);
    rigaModelli->addWidget(manageTemplatesButton);
    modelliLayout->addLayout(rigaModelli);
    layout->addWidget(templateGroupBox);

    auto *rigaStampato = Nominato(new QHBoxLayout(), "horizontalLayout_2");
    rigaStampato->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    updatePrintedCheckBox =
        Nominato(new QCheckBox(tr("&Update 'Printed' column after printing"), this),
                 "updatePrintedCheckBox");
    rigaStampato->addWidget(updatePrintedCheckBox);
    layout->addLayout(rigaStampato);
    layout->addStretch(1);
    auto *pulsanti = Nominato(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                       | QDialogButtonBox::Help,
                                                   this),
                              "buttonBox");
    layout->addWidget(pulsanti);

    QWidget *ordine[] = {invoiceNoRadioButton,
                         invoicesLineEdit,
                         invoiceDateRadioButton,
                         fromDateEdit,
                         toDateEdit,
                         invoiceUnprintedRadioButton,
                         templateComboBox,
                         manageTemplatesButton,
                         updatePrintedCheckBox};
    // Links each control to the one before it, hence the start at 1: nine controls give eight
    // links.
    for (size_t i = 1; i < sizeof(ordine) / sizeof(ordine[0]); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // Built after the combo box and the button, whose pointers it receives. The callbacks let the
    // helper refresh the controls or store them at its own moments; they capture this, so they
    // must not run after the dialog is gone.
    m_modelli = new ModelliApps(
        ModelliApps::TaskFatture,
        templateComboBox,
        manageTemplatesButton,
        m_parametri,
        m_conta ? m_conta->GetCartella() : nullptr,
        this,
        [this] { AggiornaDatiDialog(); },
        [this] { LeggiControlli(); });
    // Dereferences m_modelli, so it cannot move above the line that creates it.
    InizializzaFiltri();

    connect(pulsanti, &QDialogButtonBox::accepted, this, &DlgStampaFatture::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &DlgStampaFatture::reject);
    connect(pulsanti, &QDialogButtonBox::helpRequested, this, &DlgStampaFatture::helpRequested);
    // One click changes two buttons but emits clicked only for the one pressed, so all three are
    // connected. setChecked emits no clicked, which is why AggiornaDatiDialog calls the slot
    // itself.
    for (QRadioButton *pulsante :
         {invoiceNoRadioButton, invoiceDateRadioButton, invoiceUnprintedRadioButton})
        connect(pulsante, &QRadioButton::clicked, this, &DlgStampaFatture::AggiornaControls);
}

void DlgStampaFatture::AggiornaDatiDialog()
{
    if (!m_parametri)
        return;
    // Numbers are the fallback: a value other than the two tested here selects the invoice number
    // button, so one of the three is checked after a refresh.
    if (m_parametri->tipoSelezione == StampaFatture_Parametri::SelezioneNonStampate)
        invoiceUnprintedRadioButton->setChecked(true);
    else if (m_parametri->tipoSelezione == StampaFatture_Parametri::SelezioneDate)
        invoiceDateRadioButton->setChecked(true);
    else
        invoiceNoRadioButton->setChecked(true);
    invoicesLineEdit->setText(m_parametri->csNumeriFatture);
    ImpostaData(fromDateEdit, m_parametri->csFromDate);
    ImpostaData(toDateEdit, m_parametri->csToDate);
    RiempiListaTemplates();
    updatePrintedCheckBox->setChecked(m_parametri->aggiornaColonnaStampato);
    // Runs after the radio buttons are set, because it reads them to decide which fields are
    // enabled.
    AggiornaControls();
}

// With unprinted invoices chosen both flags are false, so the number field and both dates are
// disabled. Their contents stay and return to use when the user switches back.
void DlgStampaFatture::AggiornaControls()
{
    const bool numeri = invoiceNoRadioButton->isChecked();
    const bool date = invoiceDateRadioButton->isChecked();
    invoicesLineEdit->setEnabled(numeri);
    fromDateEdit->setEnabled(date);
    toDateEdit->setEnabled(date);
}

// Stores the controls without checking the date range, as the helper's callback may ask for it
// while the user is still editing. The check belongs to LeggiDatiDialog.
void DlgStampaFatture::LeggiControlli()
{
    if (!m_parametri)
        return;
    if (invoiceUnprintedRadioButton->isChecked())
        m_parametri->tipoSelezione = StampaFatture_Parametri::SelezioneNonStampate;
    else if (invoiceDateRadioButton->isChecked())
        m_parametri->tipoSelezione = StampaFatture_Parametri::SelezioneDate;
    else
        m_parametri->tipoSelezione = StampaFatture_Parametri::SelezioneNumeri;
    // The numbers and both dates are stored whatever the selection type, so tipoSelezione tells
    // which of them applies. The number text is kept as typed, for example "1, 3" or "5-12".
    m_parametri->csNumeriFatture = invoicesLineEdit->text();
    // Writes the date shown, so a record whose date was empty or invalid gets the control's date
    // here.
    m_parametri->csFromDate = fromDateEdit->date().toString(kFormatoData);
    m_parametri->csToDate = toDateEdit->date().toString(kFormatoData);
    m_modelli->LeggiScelta();
    m_parametri->aggiornaColonnaStampato = updatePrintedCheckBox->isChecked();
}

// Tests the controls before anything is written, so a refused range leaves the record as it was.
// From 10 March to 1 March is refused, while equal dates pass as a range of one day. The other
// selection types skip the test, since their dates are not in use.
bool DlgStampaFatture::LeggiDatiDialog()
{
    // A range that ends before it starts selects nothing.
    if (invoiceDateRadioButton->isChecked() && toDateEdit->date() < fromDateEdit->date()) {
        ToolMgr::GetDialoghi()->information(tr("From date greater than to date"));
        return false;
    }
    LeggiControlli();
    return true;
}

// A false result returns without calling the base class, so the dialog stays open and the user can
// correct the dates.
void DlgStampaFatture::accept()
{
    if (LeggiDatiDialog())
        DlgBase::accept();
}

// Like the four slots below, it passes the call to the helper and needs m_modelli to exist.
void DlgStampaFatture::InizializzaFiltri()
{
    m_modelli->InizializzaFiltri();
}

void DlgStampaFatture::DownloadFiltri()
{
    m_modelli->DownloadFiltri();
}

void DlgStampaFatture::DownloadFiltriCompletato()
{
    m_modelli->DownloadFiltriCompletato();
}

void DlgStampaFatture::GestisciFiltri()
{
    m_modelli->GestisciFiltri();
}

void DlgStampaFatture::RiempiListaTemplates()
{
    m_modelli->RiempiListaTemplates();
}
