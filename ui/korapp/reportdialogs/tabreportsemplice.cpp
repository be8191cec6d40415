/*
 * Edits the headers and print options of a report record through one form. The record holds two
 * sets of the fourth header line and the two date headers, one for use while a period is specified
 * and one for use otherwise; showing and reading both pick the set from that flag.
 * AggiornaDatiPeriodo derives the period set from the period and remembers that period in
 * periodoVisto. AggiornaDatiDialog runs it before showing the fields, LeggiDatiDialog after
 * storing them.
 */
#include "ui/korapp/reportdialogs/tabreportsemplice.h"

#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "system/cstringnumero.h"
#include "ui_tabreportsemplice.h"

#include <QCheckBox>

TabReportSemplice::TabReportSemplice(ReportSempliceOpzioni *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabReportSemplice>())
    , parametri(parametri)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
}

TabReportSemplice::~TabReportSemplice() = default;

// Showing and reading both loop over this one table, so a new option needs a row here and a larger
// array size in the declaration and the definition. Too few rows would leave null pairs that the
// loops dereference. The flags point into the record, which lets LeggiDatiDialog write through
// them even though this method is const.
std::array<std::pair<QCheckBox *, bool *>, 12> TabReportSemplice::Caselle() const
{
    return {{
        {ui->contiCheckBox, &parametri->stampaConti},
        {ui->categorieCheckBox, &parametri->stampaCategorie},
        {ui->paginaInizialeCheckBox, &parametri->conPaginaIniziale},
        {ui->finePaginaCheckBox, &parametri->finePaginaDopoConti},
        {ui->conNumeriContoCheckBox, &parametri->conNumeriConto},
        {ui->conSaldiAZeroCheckBox, &parametri->conSaldiAZero},
        {ui->conPercentualiCheckBox, &parametri->conPercentuali},
        {ui->conMovimentoContoCheckBox, &parametri->conMovimentoConto},
        {ui->conSaldoPrecedenteCheckBox, &parametri->conSaldoPrecedente},
        {ui->dataCheckBox, &parametri->conData},
        {ui->budgetCheckBox, &parametri->conBudget},
        {ui->numeriPaginaCheckBox, &parametri->conNumeriPagina},
    }};
}

void TabReportSemplice::AggiornaDatiPeriodo()
{
    const DatiSelezionaPeriodo &periodo = parametri->periodo;
    // An unchanged period stops here, which keeps period texts that the user has edited.
    if (periodo == periodoVisto)
        return;
    periodoVisto = periodo;
    // The period is remembered before this test, so an unspecified one also replaces the earlier
    // one in periodoVisto, while the period texts stay as they were.
    if (!periodo.periodoSpecificato)
        return;
    parametri->csIntestazione4Periodo = periodo.GetTestoPeriodo();
    parametri->csInt_Conti_Importo1Periodo =
        CStringNumero::ConvSNumToDate(periodo.csPeriodo_DataInizio, QString());
    parametri->csInt_Conti_Importo2Periodo =
        CStringNumero::ConvSNumToDate(periodo.csPeriodo_DataFine, QString());
}

void TabReportSemplice::AggiornaDatiDialog()
{
    // This must come first, since the fields below show the texts it may just have rebuilt.
    AggiornaDatiPeriodo();
    ui->intest1LineEdit->setText(parametri->csIntestazione1);
    ui->intest2LineEdit->setText(parametri->csIntestazione2);
    ui->intest3LineEdit->setText(parametri->csIntestazione3);
    const bool periodo = parametri->periodo.periodoSpecificato;
    if (periodo) {
        ui->intest4LineEdit->setText(parametri->csIntestazione4Periodo);
        ui->dataInizialeLineEdit->setText(parametri->csInt_Conti_Importo1Periodo);
        ui->dataFinaleLineEdit->setText(parametri->csInt_Conti_Importo2Periodo);
    } else {
        ui->intest4LineEdit->setText(parametri->csIntestazione4);
        ui->dataInizialeLineEdit->setText(parametri->csInt_Conti_Importo1);
        ui->dataFinaleLineEdit->setText(parametri->csInt_Conti_Importo2);
    }
    // A period has no previous year nor budget of its own.
    ui->annoPrecedenteLineEdit->setEnabled(!periodo);
    ui->conSaldoPrecedenteCheckBox->setEnabled(!periodo);
    ui->budgetCheckBox->setEnabled(!periodo);
    ui->annoPrecedenteLineEdit->setText(parametri->csInt_Cat_Prec);
    for (const auto &[box, flag] : Caselle())
        box->setChecked(*flag);
}

bool TabReportSemplice::LeggiDatiDialog()
{
    parametri->csIntestazione1 = ui->intest1LineEdit->text();
    parametri->csIntestazione2 = ui->intest2LineEdit->text();
    parametri->csIntestazione3 = ui->intest3LineEdit->text();
    if (parametri->periodo.periodoSpecificato) {
        parametri->csIntestazione4Periodo = ui->intest4LineEdit->text();
        parametri->csInt_Conti_Importo1Periodo = ui->dataInizialeLineEdit->text();
        parametri->csInt_Conti_Importo2Periodo = ui->dataFinaleLineEdit->text();
    } else {
        parametri->csIntestazione4 = ui->intest4LineEdit->text();
        parametri->csInt_Conti_Importo1 = ui->dataInizialeLineEdit->text();
        parametri->csInt_Conti_Importo2 = ui->dataFinaleLineEdit->text();
    }
    parametri->csInt_Cat_Prec = ui->annoPrecedenteLineEdit->text();
    // Boxes disabled by a specified period are read as well; they still hold the values shown from
    // the record, so conSaldoPrecedente and conBudget survive the round trip.
    for (const auto &[box, flag] : Caselle())
        *flag = box->isChecked();
    // Running this after the fields are stored means that, if the period has changed since the
    // page was filled, the texts made from the new period replace those just read.
    AggiornaDatiPeriodo();
    return true;
}
