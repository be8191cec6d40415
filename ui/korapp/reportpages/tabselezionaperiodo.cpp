/*
 * Edits a caller's period record through two radio buttons and a date selector. AggiornaDatiDialog
 * takes a copy of the record, fills missing dates from the limits and loads the widgets. After
 * that each change runs through LeggiDatiDialog into the record before periodoChanged is emitted,
 * so listeners read current values. The copy serves to put the dates back when the whole period is
 * chosen.
 */
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include "system/appmsg.h"
#include "system/cdate.h"
#include "ui/korapp/reportpages/periodoadvancedselector.h"
#include "ui_tabselezionaperiodo.h"

#include <QSignalBlocker>

TabSelezionaPeriodo::TabSelezionaPeriodo(DatiSelezionaPeriodo *periodo,
                                         const DatiSelezionaPeriodo &limiti,
                                         QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabSelezionaPeriodo>())
    , datiPeriodo(periodo)
    , periodoLimiti(limiti)
{
    ui->setupUi(this);
    selettore = new PeriodoAdvancedSelector(
        ui->startDateEdit, ui->endDateEdit, ui->monthComboBox, ui->yearComboBox, this);
    connect(selettore,
            &PeriodoAdvancedSelector::periodoChanged,
            this,
            &TabSelezionaPeriodo::SelectedPeriodoChanged);
    AggiornaDatiDialog();
    connect(ui->periodAllRadioButton,
            &QRadioButton::toggled,
            this,
            &TabSelezionaPeriodo::PeriodAllChanged);
}

TabSelezionaPeriodo::~TabSelezionaPeriodo() = default;

void TabSelezionaPeriodo::AggiornaDatiDialog()
{
    if (!datiPeriodo)
        return;
    // Copied before the empty dates are filled in, so that LeggiDatiDialog can restore them as
    // empty. Each refresh replaces the copy.
    periodoSalvato = *datiPeriodo;
    if (datiPeriodo->csPeriodo_DataInizio.isEmpty())
        datiPeriodo->csPeriodo_DataInizio = periodoLimiti.csPeriodo_DataInizio;
    if (datiPeriodo->csPeriodo_DataFine.isEmpty())
        datiPeriodo->csPeriodo_DataFine = periodoLimiti.csPeriodo_DataFine;
    ui->periodAllRadioButton->setText(tr("&All %1").arg(periodoLimiti.GetTestoPeriodo()));
    {
        // Without the blocker the toggle would run PeriodAllChanged, which reads the dates back
        // before the selector has received them below.
        const QSignalBlocker blocco(ui->periodAllRadioButton);
        ImpostaTutto(!datiPeriodo->periodoSpecificato);
    }
    selettore->ImpostaDate(datiPeriodo->csPeriodo_DataInizio,
                           datiPeriodo->csPeriodo_DataFine,
                           periodoLimiti.csPeriodo_DataInizio,
                           periodoLimiti.csPeriodo_DataFine);
}

// When a call from elsewhere changes the choice, the toggled signal runs PeriodAllChanged, so the
// record is written and periodoChanged emitted as well.
void TabSelezionaPeriodo::ImpostaTutto(bool periodAll)
{
    if (periodAll)
        ui->periodAllRadioButton->setChecked(true);
    else
        ui->periodSelectionRadioButton->setChecked(true);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget *w : {static_cast<QWidget *>(ui->startDateEdit),
                       static_cast<QWidget *>(ui->endDateEdit),
                       static_cast<QWidget *>(ui->monthComboBox),
                       static_cast<QWidget *>(ui->yearComboBox)})
        w->setEnabled(!periodAll);
}

bool TabSelezionaPeriodo::LeggiDatiDialog()
{
    if (!datiPeriodo)
        return true;
    datiPeriodo->periodoSpecificato = ui->periodSelectionRadioButton->isChecked();
    if (datiPeriodo->periodoSpecificato) {
        // A side that does not read keeps its date: OK refuses it, and an
        // empty date would drop that side of the period.
        QString letta;
        if (CDate::TestaDataLocale(ui->startDateEdit->text(), letta))
            datiPeriodo->csPeriodo_DataInizio = selettore->GetDataInizio();
        if (CDate::TestaDataLocale(ui->endDateEdit->text(), letta))
            datiPeriodo->csPeriodo_DataFine = selettore->GetDataFine();
    } else {
        // An empty start date that was shown as the limit's start goes back to empty here, not to
        // the limit.
        datiPeriodo->csPeriodo_DataInizio = periodoSalvato.csPeriodo_DataInizio;
        datiPeriodo->csPeriodo_DataFine = periodoSalvato.csPeriodo_DataFine;
    }
    return true;
}

QString TabSelezionaPeriodo::TestoNonLeggibile() const
{
    // With the whole period chosen, unreadable text in the disabled fields does not count as an
    // error.
    return ui->periodSelectionRadioButton->isChecked() ? selettore->TestoNonLeggibile() : QString();
}

bool TabSelezionaPeriodo::ValuesValid()
{
    return TestoNonLeggibile().isEmpty();
}

ListaErroriTab TabSelezionaPeriodo::ValuesErrors()
{
    const QString illeggibile = TestoNonLeggibile();
    if (illeggibile.isEmpty())
        return {};
    return {ErroreTab(AppMsg(AppMsg::ERR_DATAINESATTA), illeggibile)};
}

void TabSelezionaPeriodo::SelectedPeriodoChanged()
{
    LeggiDatiDialog();
    emit periodoChanged();
}

// Connected to the "All" button alone, which toggles in both directions. ImpostaTutto comes first
// so that the radio buttons and fields match the choice when the record is written.
void TabSelezionaPeriodo::PeriodAllChanged(bool periodAll)
{
    ImpostaTutto(periodAll);
    LeggiDatiDialog();
    emit periodoChanged();
}
