/*
 * Lets the user choose which accounts, groups and empty rows are included, through check boxes
 * tied to the options in opzioni, which may be null. Each click goes to one slot, which stores the
 * option at once and calls AggiornaDatiDialog to set the ticks and enabled states again. That
 * leaves LeggiDatiDialog nothing to collect. parametri is only read, for usaReportContabile, which
 * decides what can be changed.
 */
#include "ui/korapp/reportpages/tabdoppiabasestampaincludi.h"

#include "korapp/contbase/report/parametrireport.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui_tabdoppiabasestampaincludi.h"

TabDoppiabaseStampaIncludi::TabDoppiabaseStampaIncludi(ReportBilancioPerGruppi_Parametri *parametri,
                                                       ParametriReport *opzioni,
                                                       QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaIncludi>())
    , parametri(parametri)
    , opzioni(opzioni)
{
    ui->setupUi(this);
    // clicked is not emitted by setChecked, so the refresh inside the slots does not call them
    // again.
    connect(ui->accountsCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiConti);
    connect(ui->accountsZeroCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConSaldiZero);
    connect(ui->accountsWithTransCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConMovimenti);
    connect(ui->groupsZeroCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiGruppiConSaldoZero);
    connect(ui->emptyRowsCheckBox,
            &QCheckBox::clicked,
            this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiRigheVuote);
    AggiornaDatiDialog();
}

TabDoppiabaseStampaIncludi::~TabDoppiabaseStampaIncludi() = default;

void TabDoppiabaseStampaIncludi::AggiornaDatiDialog()
{
    // GetOpzioneXA and GetOpzioneXE mean the opposite of their boxes and are negated, so an unset
    // one shows as ticked, while the other three show as unticked.
    if (opzioni) {
        // An option unset here and in every parent counts as false.
        ui->accountsCheckBox->setChecked(!opzioni->GetOpzioneXA().GetValore());
        ui->accountsZeroCheckBox->setChecked(opzioni->GetOpzioneB0().GetValore());
        ui->accountsWithTransCheckBox->setChecked(opzioni->GetOpzioneM0().GetValore());
        ui->groupsZeroCheckBox->setChecked(opzioni->GetOpzioneD0().GetValore());
        ui->emptyRowsCheckBox->setChecked(!opzioni->GetOpzioneXE().GetValore());
    }
    if (parametri && parametri->usaReportContabile) {
        // The rows come from the report file: only empty rows can be chosen.
        ui->accountsCheckBox->setEnabled(false);
        ui->accountsZeroCheckBox->setEnabled(false);
        ui->accountsWithTransCheckBox->setEnabled(false);
        ui->groupsZeroCheckBox->setEnabled(false);
        return;
    }
    // Taken from the box, so it must come after the ticks are set; without opzioni it is the box's
    // own state. The two boxes that depend on it are disabled when it is false but keep their
    // ticks.
    const bool conti = ui->accountsCheckBox->isChecked();
    // Enabled explicitly, since an earlier refresh with usaReportContabile may have disabled them.
    ui->accountsCheckBox->setEnabled(true);
    ui->groupsZeroCheckBox->setEnabled(true);
    ui->accountsZeroCheckBox->setEnabled(conti);
    ui->accountsWithTransCheckBox->setEnabled(conti);
}

bool TabDoppiabaseStampaIncludi::LeggiDatiDialog()
{
    return true;
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiConti(bool checked)
{
    // Ticking stores false and unticking stores true; the refresh then enables or disables the two
    // boxes that depend on this one.
    if (opzioni)
        opzioni->SetOpzioneXA(TriStateBool(!checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConSaldiZero(bool checked)
{
    if (opzioni)
        opzioni->SetOpzioneB0(TriStateBool(checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConMovimenti(bool checked)
{
    if (opzioni)
        opzioni->SetOpzioneM0(TriStateBool(checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiGruppiConSaldoZero(bool checked)
{
    if (opzioni)
        opzioni->SetOpzioneD0(TriStateBool(checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiRigheVuote(bool checked)
{
    // Negated like the accounts option: a tick stores false.
    if (opzioni)
        opzioni->SetOpzioneXE(TriStateBool(!checked));
    AggiornaDatiDialog();
}
