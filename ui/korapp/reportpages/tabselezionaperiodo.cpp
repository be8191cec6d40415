#include "ui/korapp/reportpages/tabselezionaperiodo.h"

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
    periodoSalvato = *datiPeriodo;
    if (datiPeriodo->csPeriodo_DataInizio.isEmpty())
        datiPeriodo->csPeriodo_DataInizio = periodoLimiti.csPeriodo_DataInizio;
    if (datiPeriodo->csPeriodo_DataFine.isEmpty())
        datiPeriodo->csPeriodo_DataFine = periodoLimiti.csPeriodo_DataFine;
    ui->periodAllRadioButton->setText(tr("&All %1").arg(periodoLimiti.GetTestoPeriodo()));
    {
        const QSignalBlocker blocco(ui->periodAllRadioButton);
        ImpostaTutto(!datiPeriodo->periodoSpecificato);
    }
    selettore->ImpostaDate(datiPeriodo->csPeriodo_DataInizio,
                           datiPeriodo->csPeriodo_DataFine,
                           periodoLimiti.csPeriodo_DataInizio,
                           periodoLimiti.csPeriodo_DataFine);
}

void TabSelezionaPeriodo::ImpostaTutto(bool periodAll)
{
    if (periodAll)
        ui->periodAllRadioButton->setChecked(true);
    else
        ui->periodSelectionRadioButton->setChecked(true);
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
        datiPeriodo->csPeriodo_DataInizio = selettore->GetDataInizio();
        datiPeriodo->csPeriodo_DataFine = selettore->GetDataFine();
    } else {
        datiPeriodo->csPeriodo_DataInizio = periodoSalvato.csPeriodo_DataInizio;
        datiPeriodo->csPeriodo_DataFine = periodoSalvato.csPeriodo_DataFine;
    }
    return true;
}

void TabSelezionaPeriodo::SelectedPeriodoChanged()
{
    LeggiDatiDialog();
    emit periodoChanged();
}

void TabSelezionaPeriodo::PeriodAllChanged(bool periodAll)
{
    ImpostaTutto(periodAll);
    LeggiDatiDialog();
    emit periodoChanged();
}
