#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class MarginiPagina;

namespace Ui {
class TabMargini;
}

// The "Margins" page: the four page margins and the header and footer
// distances in centimetres, and whether the margins grow to the printable
// area. Lengths are stored in whole millimetres.
class TabMargini : public TabWidgetBase
{
    Q_OBJECT

public:
    TabMargini(MarginiPagina *margini, QWidget *parent);
    ~TabMargini() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    std::unique_ptr<Ui::TabMargini> ui;
    MarginiPagina *margini;
};
