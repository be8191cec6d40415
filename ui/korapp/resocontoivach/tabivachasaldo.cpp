/*
 * Moves four flat VAT rates between a parameter record and four spin boxes. The constructor fills
 * the boxes and LeggiDatiDialog writes them back through the same pointer, which the page does not
 * own. Labels and boxes are also reachable by an index from 0 to 3, in one common order, so that a
 * rate can be disabled as a pair.
 */
#include "ui/korapp/resocontoivach/tabivachasaldo.h"

#include "korapp/resocontoivach/resocontoivachasaldoparam.h"
#include "ui_tabivachasaldo.h"

TabIvaChASaldo::TabIvaChASaldo(ResocontoIvaChASaldoParam *parametri, QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaChASaldo>())
    , parametri(parametri)
{
    ui->setupUi(this);
    AggiornaDatiDialog();
}

TabIvaChASaldo::~TabIvaChASaldo() = default;

QDoubleSpinBox *TabIvaChASaldo::SpinBox(int figura) const
{
    QDoubleSpinBox *const caselle[] = {ui->vatRate1SpinBox,
                                       ui->vatRate2SpinBox,
                                       ui->vatRate1_2010SpinBox,
                                       ui->vatRate2_2010SpinBox};
    // The range is checked before the array is read: 1 gives vatRate2SpinBox, while -1 and 4 give
    // null.
    return figura >= 0 && figura < 4 ? caselle[figura] : nullptr;
}

QLabel *TabIvaChASaldo::Etichetta(int figura) const
{
    QLabel *const etichette[] = {
        ui->vatRate1Label, ui->vatRate2Label, ui->vatRate1_2010Label, ui->vatRate2_2010Label};
    return figura >= 0 && figura < 4 ? etichette[figura] : nullptr;
}

void TabIvaChASaldo::DisabilitaAliquota(int figura)
{
    // Disabling does not change the number in the box, so LeggiDatiDialog still writes a disabled
    // rate back.
    if (QLabel *etichetta = Etichetta(figura))
        etichetta->setEnabled(false);
    if (QDoubleSpinBox *casella = SpinBox(figura))
        casella->setEnabled(false);
}

void TabIvaChASaldo::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    // QDoubleSpinBox rounds to its decimals and clamps to its range, so the rate read back can
    // differ from the stored one: with two decimals, 6.237 comes back as 6.24.
    ui->vatRate1SpinBox->setValue(parametri->percentualeAliquota1);
    ui->vatRate2SpinBox->setValue(parametri->percentualeAliquota2);
    ui->vatRate1_2010SpinBox->setValue(parametri->percentualeAliquota1_2010);
    ui->vatRate2_2010SpinBox->setValue(parametri->percentualeAliquota2_2010);
}

bool TabIvaChASaldo::LeggiDatiDialog()
{
    // Without a record there is nowhere to store the rates, and the page still reports success.
    if (!parametri)
        return true;
    parametri->percentualeAliquota1 = ui->vatRate1SpinBox->value();
    parametri->percentualeAliquota2 = ui->vatRate2SpinBox->value();
    parametri->percentualeAliquota1_2010 = ui->vatRate1_2010SpinBox->value();
    parametri->percentualeAliquota2_2010 = ui->vatRate2_2010SpinBox->value();
    return true;
}
