#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ContBase;
class KorPairModel;
class SchedaConto_Parametri;

namespace Ui {
class TabSchedaContoOpzioni;
}

// The "Options" page of the account cards: page layout, accounts without
// transactions, the view of the account-card table and the date sort column.
class TabSchedaContoOpzioni : public TabWidgetBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the page.
    TabSchedaContoOpzioni(ContBase *conta, SchedaConto_Parametri *parametri, QWidget *parent);
    ~TabSchedaContoOpzioni() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void PreparaListaCampiSort();
    void PreparaListaViste();

private:
    std::unique_ptr<Ui::TabSchedaContoOpzioni> ui;
    ContBase *conta;
    SchedaConto_Parametri *parametri;
    ListaContCampo listaCampiSort;
    ListaContCampo listaViste;
    KorPairModel *modelloSort = nullptr;
    KorPairModel *modelloViste = nullptr;
};
