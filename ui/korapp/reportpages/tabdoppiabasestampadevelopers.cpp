/*
 * Copies four check boxes from and to the record of the balance by groups; two of the flags lie in
 * the record itself and two in its parametriStile.
 */
#include "ui/korapp/reportpages/tabdoppiabasestampadevelopers.h"

#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui_tabdoppiabasestampadevelopers.h"

TabDoppiabaseStampaDevelopers::TabDoppiabaseStampaDevelopers(
    ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaDevelopers>())
    , parametri(parametri)
{
    ui->setupUi(this);
    // Filled here so that the boxes hold the record's flags from the start; otherwise a
    // LeggiDatiDialog without an earlier refresh would store the form's own defaults.
    AggiornaDatiDialog();
}

TabDoppiabaseStampaDevelopers::~TabDoppiabaseStampaDevelopers() = default;

void TabDoppiabaseStampaDevelopers::AggiornaDatiDialog()
{
    ui->tabJournalCalcCheckBox->setChecked(parametri->visualizzaTabellaJournalCalc);
    ui->tabPeriodCheckBox->setChecked(parametri->visualizzaTabellaPeriodo);
    ui->noEsclusioneRigheCheckBox->setChecked(parametri->parametriStile.rimuoviEsclusioneRighe);
    ui->stampaErroriCheckBox->setChecked(parametri->parametriStile.stampaMessaggiErrore);
}

bool TabDoppiabaseStampaDevelopers::LeggiDatiDialog()
{
    // All four flags are written whether touched or not, and no combination is refused.
    parametri->visualizzaTabellaJournalCalc = ui->tabJournalCalcCheckBox->isChecked();
    parametri->visualizzaTabellaPeriodo = ui->tabPeriodCheckBox->isChecked();
    parametri->parametriStile.rimuoviEsclusioneRighe = ui->noEsclusioneRigheCheckBox->isChecked();
    parametri->parametriStile.stampaMessaggiErrore = ui->stampaErroriCheckBox->isChecked();
    return true;
}
