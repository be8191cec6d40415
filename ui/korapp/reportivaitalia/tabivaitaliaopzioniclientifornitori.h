#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ReportIvaItalia_Parametri;

namespace Ui {
class TabIvaitaliaOpzioniclientifornitori;
class TabIvaitaliaOpzioniclientifornitoridettaglio;
} // namespace Ui

// "Opzioni" of the customer and supplier totals: print date and final print.
class TabIvaItaliaOpzioniClientiFornitori : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaOpzioniClientiFornitori(ReportIvaItalia_Parametri *parametri, QWidget *parent);
    ~TabIvaItaliaOpzioniClientiFornitori() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    std::unique_ptr<Ui::TabIvaitaliaOpzioniclientifornitori> ui;
    ReportIvaItalia_Parametri *parametri;
};

// "Opzioni" of the VAT rates summary per customer and supplier.
class TabIvaItaliaOpzioniClientiFornitoriDettaglio : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaOpzioniClientiFornitoriDettaglio(ReportIvaItalia_Parametri *parametri,
                                                 QWidget *parent);
    ~TabIvaItaliaOpzioniClientiFornitoriDettaglio() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    std::unique_ptr<Ui::TabIvaitaliaOpzioniclientifornitoridettaglio> ui;
    ReportIvaItalia_Parametri *parametri;
};
