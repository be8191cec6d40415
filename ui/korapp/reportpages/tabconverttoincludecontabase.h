#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <QMap>
#include <QString>

#include <memory>

class ConvertTo_Parametri_ContaBase;
class KorPairModel;
class QModelIndex;
class QStandardItemModel;

namespace Ui {
class TabConvertToIncludeContaBase;
}

// The "Include" page of the accounting file exports: the tables exported,
// each with the view it is exported through, the recheck of the accounting
// and the period lengths of the tables by periods. Ticks and view picks stay
// in the page until LeggiDatiDialog, so a cancelled dialog leaves the items
// as they were.
class TabConvertToIncludeContaBase : public TabWidgetBase
{
    Q_OBJECT

public:
    // Without conViste the view row is hidden and the rows show no view.
    TabConvertToIncludeContaBase(ConvertTo_Parametri_ContaBase *parametri,
                                 bool conViste,
                                 QWidget *parent);
    ~TabConvertToIncludeContaBase() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void EvSelChangeTable(QModelIndex modelIndex);
    void EvSelChangeView();

private:
    // The view the page shows for the item: its pick, else the stored one.
    QString VistaItem(int indice) const;
    QString TestoItem(int indice) const;
    void AggiornaViste();

    std::unique_ptr<Ui::TabConvertToIncludeContaBase> ui;
    ConvertTo_Parametri_ContaBase *parametri;
    bool conViste;
    QStandardItemModel *modelloTabelle = nullptr;
    KorPairModel *modelloViste = nullptr;
    KorPairModel *modelloPeriodiConti = nullptr;
    KorPairModel *modelloPeriodiIva = nullptr;
    QMap<int, QString> scelte; // item index -> view picked or corrected on the page
    int corrente = -1;
};
