#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ResocontoIvaChASaldoParam;
class QDoubleSpinBox;
class QLabel;

namespace Ui {
class TabIvaChASaldo;
}

// The "Options" page of the flat-rate Swiss VAT return: the four flat rates.
class TabIvaChASaldo : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaChASaldo(ResocontoIvaChASaldoParam *parametri, QWidget *parent);
    ~TabIvaChASaldo() override;

    // The label and spin box of a rate, in the order "321", "331", "320", "330".
    void DisabilitaAliquota(int figura);
    QDoubleSpinBox *SpinBox(int figura) const;
    QLabel *Etichetta(int figura) const;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    std::unique_ptr<Ui::TabIvaChASaldo> ui;
    ResocontoIvaChASaldoParam *parametri;
};
