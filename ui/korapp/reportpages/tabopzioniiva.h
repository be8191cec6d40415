#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ContBase;
class KDTabDati;
class KorPairModel;
class RiassuntoIva_Parametri;

namespace Ui {
class TabOpzioniIva;
}

// The "VAT/Sales tax" page of the VAT summary: what the report includes, the
// own grouping of the VAT codes, the column the transactions are sorted by
// and the restriction to one code or one group. One code and one group
// exclude each other, and one group needs the own grouping.
class TabOpzioniIva : public TabWidgetBase
{
    Q_OBJECT

public:
    TabOpzioniIva(ContBase *conta, RiassuntoIva_Parametri *parametri, QWidget *parent);
    ~TabOpzioniIva() override;

    // One entry per column of the table (key its data-field number, fields 3
    // and 4 its field name), sorted by the name with digit runs compared as
    // numbers; with conVuota an empty entry first. Nothing for a null table.
    static void
    CreaListaColonneTabella(const KDTabDati *tabella, ListaContCampo &lista, bool conVuota);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CmProprioGruppo();
    void CmSingoloCodice();
    void CmSingoloGruppo();

private:
    std::unique_ptr<Ui::TabOpzioniIva> ui;
    ContBase *conta;
    RiassuntoIva_Parametri *parametri;
    ListaContCampo listaSort;
    ListaContCampo listaCodici;
    ListaContCampo listaGruppi;
    KorPairModel *modelloSort = nullptr;
    KorPairModel *modelloCodici = nullptr;
    KorPairModel *modelloGruppi = nullptr;
};
