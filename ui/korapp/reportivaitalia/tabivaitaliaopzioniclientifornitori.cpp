/*
 * Two option pages that move the same two flags, print date and final print, between a
 * ReportIvaItalia_Parametri and their check boxes. A page fills its boxes at construction and
 * writes the record only in LeggiDatiDialog, so ticking a box changes nothing until then. The page
 * keeps a bare pointer, so the record must outlive it.
 */
#include "ui/korapp/reportivaitalia/tabivaitaliaopzioniclientifornitori.h"

#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "ui_tabivaitaliaopzioniclientifornitori.h"
#include "ui_tabivaitaliaopzioniclientifornitoridettaglio.h"

TabIvaItaliaOpzioniClientiFornitori::TabIvaItaliaOpzioniClientiFornitori(
    ReportIvaItalia_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaOpzioniclientifornitori>())
    , parametri(parametri)
{
    // setupUi creates the check boxes, so it has to run before AggiornaDatiDialog touches them.
    ui->setupUi(this);
    AggiornaDatiDialog();
}

// Defaulted here, where the ui_ headers make the Ui class complete; unique_ptr cannot delete a
// type that is only forward declared.
TabIvaItaliaOpzioniClientiFornitori::~TabIvaItaliaOpzioniClientiFornitori() = default;

void TabIvaItaliaOpzioniClientiFornitori::AggiornaDatiDialog()
{
    ui->visualizzaDataOraCheckBox->setChecked(parametri->visualizzaDataOra);
    ui->stampaDefinitivaCheckBox->setChecked(parametri->stampaDefinitiva);
}

bool TabIvaItaliaOpzioniClientiFornitori::LeggiDatiDialog()
{
    parametri->visualizzaDataOra = ui->visualizzaDataOraCheckBox->isChecked();
    parametri->stampaDefinitiva = ui->stampaDefinitivaCheckBox->isChecked();
    return true;
}

TabIvaItaliaOpzioniClientiFornitoriDettaglio::TabIvaItaliaOpzioniClientiFornitoriDettaglio(
    ReportIvaItalia_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaOpzioniclientifornitoridettaglio>())
    , parametri(parametri)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
}

TabIvaItaliaOpzioniClientiFornitoriDettaglio::~TabIvaItaliaOpzioniClientiFornitoriDettaglio() =
    default;

void TabIvaItaliaOpzioniClientiFornitoriDettaglio::AggiornaDatiDialog()
{
    ui->visualizzaDataOraCheckBox->setChecked(parametri->visualizzaDataOra);
    ui->stampaDefinitivaCheckBox->setChecked(parametri->stampaDefinitiva);
}

// There is nothing to validate, so the result is true in every case.
bool TabIvaItaliaOpzioniClientiFornitoriDettaglio::LeggiDatiDialog()
{
    parametri->visualizzaDataOra = ui->visualizzaDataOraCheckBox->isChecked();
    parametri->stampaDefinitiva = ui->stampaDefinitivaCheckBox->isChecked();
    return true;
}
