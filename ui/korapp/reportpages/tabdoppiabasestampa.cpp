/*
 * Moves the report options between the record and the controls, where three header fields serve
 * two sets of texts. periodoMostrato remembers which set the fields hold, periodoVisto the period
 * last dealt with. A refresh first saves the controls, then renews the period texts if the period
 * changed, and only then fills the controls; LeggiDatiDialog does just the first two steps.
 * Nothing here writes the record's period, so whoever changes it must call AggiornaDatiDialog for
 * the page to show the matching set.
 */
#include "ui/korapp/reportpages/tabdoppiabasestampa.h"

#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "system/cstringnumero.h"
#include "ui_tabdoppiabasestampa.h"

namespace {

// Whether the record's period texts are in use.
bool HaTestiPeriodo(const ReportBilancioOpzioni &parametri)
{
    // One filled text is enough, so a partly filled set counts as in use and its empty texts stay
    // empty until the period changes.
    return !parametri.csIntestazione4Periodo.isEmpty()
           || !parametri.csInt_CurrentBilPeriodo.isEmpty()
           || !parametri.csInt_CurrentCEPeriodo.isEmpty();
}

} // namespace

TabDoppiabaseStampa::TabDoppiabaseStampa(ReportBilancioOpzioni *parametri,
                                         bool multiDivisa,
                                         QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampa>())
    , parametri(parametri)
    , multiDivisa(multiDivisa)
{
    ui->setupUi(this);
    // Texts stored for the record's specified period are the user's: they
    // are refilled only once the period changes.
    if (parametri->periodo.periodoSpecificato && HaTestiPeriodo(*parametri))
        periodoVisto = parametri->periodo;
    AggiornaDatiDialog();
}

TabDoppiabaseStampa::~TabDoppiabaseStampa() = default;

void TabDoppiabaseStampa::AggiornaDatiPeriodo()
{
    const DatiSelezionaPeriodo &periodo = parametri->periodo;
    if (periodo == periodoVisto)
        return;
    // Noted for an unspecified period too: going from a quarter to the whole and back to the same
    // quarter is two changes, and the second writes the texts afresh over any edits.
    periodoVisto = periodo;
    if (!periodo.periodoSpecificato)
        return;
    // csInt_CurrentBilPeriodo gets only the end date, so 31 March for January to March, while the
    // other two get the text of the period.
    parametri->csIntestazione4Periodo = periodo.GetTestoPeriodo();
    parametri->csInt_CurrentBilPeriodo =
        CStringNumero::ConvSNumToDate(periodo.GetDataFine(), QString());
    parametri->csInt_CurrentCEPeriodo = periodo.GetTestoPeriodo();
}

void TabDoppiabaseStampa::AggiornaDatiDialog()
{
    // The fields still hold the set shown last, though the record's period may already differ, so
    // periodoMostrato and not the record decides where they go. This must come before
    // AggiornaDatiPeriodo, or the old texts would overwrite those of the new period. On the first
    // call the controls have not been filled yet, and reading them would replace the record's
    // values.
    if (riempito)
        LeggiControlli(periodoMostrato);
    AggiornaDatiPeriodo();
    ui->intest1LineEdit->setText(parametri->csIntestazione1);
    ui->intest2LineEdit->setText(parametri->csIntestazione2);
    ui->intest3LineEdit->setText(parametri->csIntestazione3);
    const bool specificato = parametri->periodo.periodoSpecificato;
    if (specificato) {
        ui->intest4LineEdit->setText(parametri->csIntestazione4Periodo);
        ui->intCurrentBilLineEdit->setText(parametri->csInt_CurrentBilPeriodo);
        ui->intCurrentCeLineEdit->setText(parametri->csInt_CurrentCEPeriodo);
    } else {
        ui->intest4LineEdit->setText(parametri->csIntestazione4);
        ui->intCurrentBilLineEdit->setText(parametri->csInt_CurrentBil);
        ui->intCurrentCeLineEdit->setText(parametri->csInt_CurrentCE);
    }
    // With a specified period these are only disabled: they go on showing the stored values, and
    // LeggiControlli writes the same values back.
    ui->intPrecBilLineEdit->setEnabled(!specificato);
    ui->intPrecCeLineEdit->setEnabled(!specificato);
    ui->conSaldoPrecedenteCheckBox->setEnabled(!specificato);
    ui->intPrecBilLineEdit->setText(parametri->csInt_PrecBil);
    ui->intPrecCeLineEdit->setText(parametri->csInt_PrecCE);

    ui->stampaAttiviCheckBox->setChecked(parametri->stampaAttivi);
    ui->stampaPassiviCheckBox->setChecked(parametri->stampaPassivi);
    ui->stampaCostiCheckBox->setChecked(parametri->stampaCosti);
    ui->stampaRicaviCheckBox->setChecked(parametri->stampaRicavi);
    ui->stampaFuoriBilancioAttiviCheckBox->setChecked(parametri->stampaFuoriBilancioAttivi);
    ui->stampaFuoriBilancioPassiviCheckBox->setChecked(parametri->stampaFuoriBilancioPassivi);
    ui->perditaNeiPassiviCheckBox->setChecked(parametri->perditaNeiPassivi);
    ui->dueclassiPerPaginaCheckBox->setChecked(parametri->dueClassiPerPagina);
    ui->conNumeriContoCheckBox->setChecked(parametri->conNumeriConto);
    ui->conPercentualiCheckBox->setChecked(parametri->conPercentuali);
    ui->conSaldiAZeroCheckBox->setChecked(parametri->conSaldiAZero);
    ui->conImportiInDivisaCheckBox->setChecked(parametri->conImportiInDivisa);
    ui->conSaldoPrecedenteCheckBox->setChecked(parametri->conSaldoPrecedente);
    ui->conMovimentoContoCheckBox->setChecked(parametri->conMovimentoConto);
    ui->coverPageCheckBox->setChecked(parametri->conPaginaIniziale);
    ui->dateCheckBox->setChecked(parametri->conData);
    ui->pageNumberCheckBox->setChecked(parametri->conNumeriPagina);
    // The hidden box still carries the stored flag, so reading the page leaves it as it was.
    if (!multiDivisa)
        ui->conImportiInDivisaCheckBox->hide();
    riempito = true;
    periodoMostrato = specificato;
}

// Copies every control, changed or not, so a value altered in the record since the last fill is
// replaced by the one on the page.
void TabDoppiabaseStampa::LeggiControlli(bool periodo)
{
    parametri->csIntestazione1 = ui->intest1LineEdit->text();
    parametri->csIntestazione2 = ui->intest2LineEdit->text();
    parametri->csIntestazione3 = ui->intest3LineEdit->text();
    if (periodo) {
        parametri->csIntestazione4Periodo = ui->intest4LineEdit->text();
        parametri->csInt_CurrentBilPeriodo = ui->intCurrentBilLineEdit->text();
        parametri->csInt_CurrentCEPeriodo = ui->intCurrentCeLineEdit->text();
    } else {
        parametri->csIntestazione4 = ui->intest4LineEdit->text();
        parametri->csInt_CurrentBil = ui->intCurrentBilLineEdit->text();
        parametri->csInt_CurrentCE = ui->intCurrentCeLineEdit->text();
    }
    parametri->csInt_PrecBil = ui->intPrecBilLineEdit->text();
    parametri->csInt_PrecCE = ui->intPrecCeLineEdit->text();

    parametri->stampaAttivi = ui->stampaAttiviCheckBox->isChecked();
    parametri->stampaPassivi = ui->stampaPassiviCheckBox->isChecked();
    parametri->stampaCosti = ui->stampaCostiCheckBox->isChecked();
    parametri->stampaRicavi = ui->stampaRicaviCheckBox->isChecked();
    parametri->stampaFuoriBilancioAttivi = ui->stampaFuoriBilancioAttiviCheckBox->isChecked();
    parametri->stampaFuoriBilancioPassivi = ui->stampaFuoriBilancioPassiviCheckBox->isChecked();
    parametri->perditaNeiPassivi = ui->perditaNeiPassiviCheckBox->isChecked();
    parametri->dueClassiPerPagina = ui->dueclassiPerPaginaCheckBox->isChecked();
    parametri->conNumeriConto = ui->conNumeriContoCheckBox->isChecked();
    parametri->conPercentuali = ui->conPercentualiCheckBox->isChecked();
    parametri->conSaldiAZero = ui->conSaldiAZeroCheckBox->isChecked();
    parametri->conImportiInDivisa = ui->conImportiInDivisaCheckBox->isChecked();
    parametri->conSaldoPrecedente = ui->conSaldoPrecedenteCheckBox->isChecked();
    parametri->conMovimentoConto = ui->conMovimentoContoCheckBox->isChecked();
    parametri->conPaginaIniziale = ui->coverPageCheckBox->isChecked();
    parametri->conData = ui->dateCheckBox->isChecked();
    parametri->conNumeriPagina = ui->pageNumberCheckBox->isChecked();
}

bool TabDoppiabaseStampa::LeggiDatiDialog()
{
    // If the period changed without a refresh, the typed texts go to the set they were shown for,
    // and AggiornaDatiPeriodo then fills the period set if the new period is a specified one. The
    // controls are not filled again.
    LeggiControlli(riempito ? periodoMostrato : parametri->periodo.periodoSpecificato);
    AggiornaDatiPeriodo();
    return true;
}
