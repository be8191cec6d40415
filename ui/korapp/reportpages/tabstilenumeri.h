#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class DatiStileReport;
class KorPairModel;

namespace Ui {
class TabStileNumeri;
}

// The "Number Formats" page: thousands, cents, zero amounts and their form,
// the form of negative numbers (written into the record as soon as it is
// picked) and negative numbers in red.
class TabStileNumeri : public TabWidgetBase
{
    Q_OBJECT

public:
    TabStileNumeri(DatiStileReport *dati, QWidget *parent);
    ~TabStileNumeri() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CmDividiPerMille();
    void CmFormatoZero();
    void CreaListaImportiZero();
    void CreaListaNumeriNegativi();
    void EvSelChange_NumeriNegativi();

private:
    std::unique_ptr<Ui::TabStileNumeri> ui;
    DatiStileReport *datiStile;
    ListaContCampo listaImportiZero;
    ListaContCampo listaNumeriNegativi;
    KorPairModel *modelloZero = nullptr;
    KorPairModel *modelloNegativi = nullptr;
};
