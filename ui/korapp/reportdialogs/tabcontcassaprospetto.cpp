/*
 * Edits the report options held in ProspettoParam. AggiornaDatiDialog copies the record to the
 * controls and LeggiDatiDialog copies the four check boxes back. The table choice is written by
 * the radio slots at once and is not touched by LeggiDatiDialog. AggiornaControlliAttivi decides
 * from the record, not from the controls, so a slot has to store its value before calling it.
 */
#include "ui/korapp/reportdialogs/tabcontcassaprospetto.h"

#include "korapp/contbase/report/prospettoparam.h"
#include "ui_tabcontcassaprospetto.h"

namespace {

constexpr int kTabellaConti = 100;
constexpr int kTabellaCategorie = 101;

} // namespace

TabContCassaProspetto::TabContCassaProspetto(ContBase *conta,
                                             ProspettoParam *parametri,
                                             QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabContCassaProspetto>())
    , conta(conta)
    , parametri(parametri)
{
    ui->setupUi(this);
    // The slots hang on clicked, which setChecked does not emit, so loading the page never writes
    // back to the record.
    connect(ui->reportAccountsRadioButton,
            &QRadioButton::clicked,
            this,
            &TabContCassaProspetto::CmButtonReportConti);
    connect(ui->reportCategoriesRadioButton,
            &QRadioButton::clicked,
            this,
            &TabContCassaProspetto::CmButtonReportCat);
    connect(
        ui->SoloTotCheckBox, &QCheckBox::clicked, this, &TabContCassaProspetto::CmButtonSoloTotali);
    AggiornaDatiDialog();
}

TabContCassaProspetto::~TabContCassaProspetto() = default;

void TabContCassaProspetto::AggiornaDatiDialog()
{
    // Neither radio button for a table id of neither kind.
    ui->reportAccountsRadioButton->setAutoExclusive(false);
    // Qt refuses to uncheck the checked button of an auto-exclusive group. With exclusivity off,
    // both can be cleared, for example when tabIdVisibile is neither 100 nor 101.
    ui->reportCategoriesRadioButton->setAutoExclusive(false);
    ui->reportAccountsRadioButton->setChecked(parametri->tabIdVisibile == kTabellaConti);
    ui->reportCategoriesRadioButton->setChecked(parametri->tabIdVisibile == kTabellaCategorie);
    ui->reportAccountsRadioButton->setAutoExclusive(true);
    ui->reportCategoriesRadioButton->setAutoExclusive(true);
    ui->saldoZeroCheckBox->setChecked(parametri->opzioneSaldoZero);
    ui->conMovCheckBox->setChecked(parametri->opzioneConMovimento);
    ui->SoloTotCheckBox->setChecked(parametri->opzioneSoloTotali);
    ui->gruppiSenzaContiCheckBox->setChecked(parametri->opzioneEscludiGruppiSenzaConti);
    AggiornaControlliAttivi();
}

bool TabContCassaProspetto::LeggiDatiDialog()
{
    // A disabled box reads back like an enabled one; the table is the radio slots' business.
    parametri->opzioneSaldoZero = ui->saldoZeroCheckBox->isChecked();
    parametri->opzioneConMovimento = ui->conMovCheckBox->isChecked();
    parametri->opzioneSoloTotali = ui->SoloTotCheckBox->isChecked();
    parametri->opzioneEscludiGruppiSenzaConti = ui->gruppiSenzaContiCheckBox->isChecked();
    return true;
}

void TabContCassaProspetto::AggiornaControlliAttivi()
{
    // With opzioneSoloTotali true, conti is false and both boxes go grey but keep their ticks,
    // which come back into use when the option is cleared.
    const bool conti = !parametri->opzioneSoloTotali;
    ui->conMovCheckBox->setEnabled(conti);
    ui->saldoZeroCheckBox->setEnabled(conti);
}

void TabContCassaProspetto::CmButtonReportConti()
{
    parametri->tabIdVisibile = kTabellaConti;
    AggiornaControlliAttivi();
}

void TabContCassaProspetto::CmButtonReportCat()
{
    parametri->tabIdVisibile = kTabellaCategorie;
    AggiornaControlliAttivi();
}

void TabContCassaProspetto::CmButtonSoloTotali()
{
    // Stored first because AggiornaControlliAttivi reads the record; in the other order the two
    // boxes would follow the previous state.
    parametri->opzioneSoloTotali = ui->SoloTotCheckBox->isChecked();
    AggiornaControlliAttivi();
}
