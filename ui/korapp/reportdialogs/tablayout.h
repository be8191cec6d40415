#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class KorPairModel;
class ReportBilancioPerGruppi_Parametri;

namespace Ui {
class TabLayout;
}

// The "Layout" page of the balance-with-groups dialogs: the zoom of the
// report text and the page orientation of the record's style settings.
class TabLayout : public TabWidgetBase
{
    Q_OBJECT

public:
    // The record belongs to the caller and outlives the page.
    TabLayout(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent = nullptr);
    ~TabLayout() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListaOrientamentoPagina();

private:
    std::unique_ptr<Ui::TabLayout> ui;
    ReportBilancioPerGruppi_Parametri *parametri;
    ListaContCampo listaOrientamento;
    KorPairModel *modelloOrientamento = nullptr;
};
