/*
 * Asks for the date and document number of the exchange difference transactions and whether dated
 * rates are used. The constructor collects the distinct dates of the rate table, and a label then
 * shows the latest one that isn't after the chosen date. Everything works on the copy in
 * m_parametri. The slot that updates the label first reads the widgets into that copy, so it can
 * follow the user's edits before OK is pressed.
 */
#include "ui/korapp/reportdialogs/dlgcreadifferenzecambio.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

DlgCreaDifferenzeCambio::DlgCreaDifferenzeCambio(Parametri_CalcolaDiffCambio parametri,
                                                 ContDoppia *doppia,
                                                 QWidget *parent)
    : DlgBase(parent)
    , m_parametri(std::move(parametri))
    , m_doppia(doppia)
{
    setObjectName(QStringLiteral("DlgCreaDifferenzeCambio"));
    setWindowTitle(tr("Create transactions for exchange rate variation"));
    resize(367, 221);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *label =
        new QLabel(tr("Date of the transactions for the exchange rate differences"), this);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    auto *horizontalLayout = new QHBoxLayout;
    exchangeRatesDateEdit = new QDateEdit(this);
    exchangeRatesDateEdit->setObjectName(QStringLiteral("exchangeRatesDateEdit"));
    exchangeRatesDateEdit->setCalendarPopup(true);
    horizontalLayout->addWidget(exchangeRatesDateEdit);
    horizontalLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *labelDocNum = new QLabel(tr("Document number"), this);
    labelDocNum->setObjectName(QStringLiteral("labelDocNum"));
    verticalLayout->addWidget(labelDocNum);
    auto *horizontalLayout_2 = new QHBoxLayout;
    docNumTextEdit = new QLineEdit(this);
    docNumTextEdit->setObjectName(QStringLiteral("docNumTextEdit"));
    docNumTextEdit->setMaximumWidth(100);
    docNumTextEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(docNumTextEdit);
    horizontalLayout_2->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_2);
    historicalExchangeRatesCheckBox =
        new QCheckBox(tr("&Use historical exchange rates (exchange rate rows with date)"), this);
    historicalExchangeRatesCheckBox->setObjectName(
        QStringLiteral("historicalExchangeRatesCheckBox"));
    verticalLayout->addWidget(historicalExchangeRatesCheckBox);
    historicalExchangeRatesDate = new QLabel(this);
    historicalExchangeRatesDate->setObjectName(QStringLiteral("historicalExchangeRatesDate"));
    verticalLayout->addWidget(historicalExchangeRatesDate);
    verticalLayout->addItem(new QSpacerItem(20, 57, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    setTabOrder(historicalExchangeRatesCheckBox, exchangeRatesDateEdit);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgCreaDifferenzeCambio::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgCreaDifferenzeCambio::reject);
    connect(
        buttonBox, &QDialogButtonBox::helpRequested, this, &DlgCreaDifferenzeCambio::helpRequested);

    // Without an accounting, a document or a rate table the list of dates stays empty, which later
    // disables the historical option.
    KorCartella *cartella = m_doppia ? m_doppia->GetCartella() : nullptr;
    if (KDTabDati *cambi = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CAMBI) : nullptr) {
        const RigaList &righe = cambi->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const QString data = righe.At(i).CampoDatiGetString(StoricoCambi::CD_CAMBI_DATA);
            // A row counts if it has both a date and a currency, and a date shared by several
            // currencies is listed once.
            if (!data.isEmpty() && !m_dateStoriche.contains(data)
                && !righe.At(i)
                        .CampoDatiGetString(StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA)
                        .isEmpty())
                m_dateStoriche.append(data);
        }
        // Latest first, which the search in UdateHistoricalExchangeRatesDateValue relies on. Dates
        // are sorted and compared as text, so this list and csData must share one fixed-width form
        // with the year first; otherwise text order wouldn't be date order.
        std::sort(m_dateStoriche.begin(), m_dateStoriche.end(), std::greater<QString>());
    }
    // The widgets are loaded before the signals below are connected. With the connections in
    // place, setChecked could run the slot while the document number field is still empty, and
    // LeggiDatiDialog would overwrite csDocNumber with that empty text before it was ever shown.
    AggiornaDatiDialog();
    if (!m_dateStoriche.isEmpty()) {
        connect(exchangeRatesDateEdit,
                &QDateEdit::dateChanged,
                this,
                &DlgCreaDifferenzeCambio::UdateHistoricalExchangeRatesDateValue);
        connect(historicalExchangeRatesCheckBox,
                &QCheckBox::stateChanged,
                this,
                &DlgCreaDifferenzeCambio::UdateHistoricalExchangeRatesDateValue);
    }
}

void DlgCreaDifferenzeCambio::AggiornaDatiDialog()
{
    if (m_dateStoriche.isEmpty()) {
        historicalExchangeRatesCheckBox->setEnabled(false);
        // Cleared together with disabling the box, so the record can't ask for historical rates
        // when there are none.
        m_parametri.usaCambiStorici = false;
    }
    historicalExchangeRatesCheckBox->setChecked(m_parametri.usaCambiStorici);
    docNumTextEdit->setText(m_parametri.csDocNumber);
    const QDate data = CDate::ToQDate(m_parametri.csData);
    // A missing or invalid date in the record becomes today's date.
    exchangeRatesDateEdit->setDate(data.isValid() ? data : QDate::currentDate());
    // Called directly because no signal is connected during construction. It also writes the date
    // now displayed, including the fallback to today, back to m_parametri.
    UdateHistoricalExchangeRatesDateValue();
}

bool DlgCreaDifferenzeCambio::LeggiDatiDialog()
{
    m_parametri.usaCambiStorici = historicalExchangeRatesCheckBox->isChecked();
    m_parametri.csData = CDate::FromQDate(exchangeRatesDateEdit->date());
    m_parametri.csDocNumber = docNumTextEdit->text();
    return true;
}

void DlgCreaDifferenzeCambio::CmOk()
{
    if (LeggiDatiDialog())
        accept();
}

// Shows which rate date applies to the chosen transaction date, and colours it when the two
// differ.
void DlgCreaDifferenzeCambio::UdateHistoricalExchangeRatesDateValue()
{
    LeggiDatiDialog();
    // Removes the colour of the previous run, which would otherwise remain after the early returns
    // below.
    historicalExchangeRatesDate->setStyleSheet(QString());
    if (!m_parametri.usaCambiStorici) {
        historicalExchangeRatesDate->clear();
        return;
    }
    QString trovata;
    // Since the list is in descending order, the first date not after csData is the nearest one.
    // With 20241231, 20240930 and 20240630 in the list and 20241115 chosen, the first is too late
    // and 20240930 is taken. If all dates are later, trovata stays empty and the label shows
    // nothing.
    for (const QString &data : qAsConst(m_dateStoriche)) {
        if (data <= m_parametri.csData) {
            trovata = data;
            break;
        }
    }
    historicalExchangeRatesDate->setText(
        trovata.isEmpty() ? QString() : CStringNumero::ConvSNumToDateLongYear(trovata));
    // A rate dated exactly on the chosen day needs no highlight.
    if (trovata == m_parametri.csData)
        return;
    // Red marks the case where the chosen date equals dataFine of the accounting and yet no rate
    // carries that date; on other days an older rate is shown in blue.
    const bool fine = m_doppia && m_parametri.csData == m_doppia->GetDatiBaseConta().dataFine;
    historicalExchangeRatesDate->setStyleSheet(fine ? QStringLiteral("color: red;")
                                                    : QStringLiteral("color: blue;"));
}
