/*
 * Moves four header texts and four print flags between the caller's report parameters and the
 * widgets. Construction loads the widgets; later edits live only in them until LeggiDatiDialog
 * copies them back.
 */
#include "ui/korapp/reportpages/tabdoppiabasestampapagina.h"

#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "ui_tabdoppiabasestampapagina.h"

TabDoppiabaseStampaPagina::TabDoppiabaseStampaPagina(ReportBilancioPerGruppi_Parametri *parametri,
                                                     QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaPagina>())
    , parametri(parametri)
{
    ui->setupUi(this);
    // The widgets exist only after setupUi, so the first load has to follow it. It reads through
    // parametri, which must therefore be non-null already here.
    AggiornaDatiDialog();
}

TabDoppiabaseStampaPagina::~TabDoppiabaseStampaPagina() = default;

void TabDoppiabaseStampaPagina::AggiornaDatiDialog()
{
    ui->intest1LineEdit->setText(parametri->csIntestazione1);
    ui->intest2LineEdit->setText(parametri->csIntestazione2);
    ui->intest3LineEdit->setText(parametri->csIntestazione3);
    ui->intest4LineEdit->setText(parametri->csIntestazione4);
    ui->headerPeriodCheckBox->setChecked(parametri->conIntestazionePeriodo);
    ui->pageNumberCheckBox->setChecked(parametri->conNumeriPagina);
    ui->dateCheckBox->setChecked(parametri->conData);
    ui->coverPageCheckBox->setChecked(parametri->conPaginaIniziale);
}

// Writes back the same eight fields that AggiornaDatiDialog loads. A field added to one method
// needs its line in the other, or the user's edit is lost. The texts are taken as typed, so the
// result is true.
bool TabDoppiabaseStampaPagina::LeggiDatiDialog()
{
    parametri->csIntestazione1 = ui->intest1LineEdit->text();
    parametri->csIntestazione2 = ui->intest2LineEdit->text();
    parametri->csIntestazione3 = ui->intest3LineEdit->text();
    parametri->csIntestazione4 = ui->intest4LineEdit->text();
    parametri->conIntestazionePeriodo = ui->headerPeriodCheckBox->isChecked();
    parametri->conNumeriPagina = ui->pageNumberCheckBox->isChecked();
    parametri->conData = ui->dateCheckBox->isChecked();
    parametri->conPaginaIniziale = ui->coverPageCheckBox->isChecked();
    return true;
}
