#pragma once

#include "base/convert/convertto_parametri.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QMap>

#include <memory>

class KorPairModel;
class QModelIndex;
class QStandardItemModel;

namespace Ui {
class TabConvertToIncludeBase;
}

// The "Include" page of the export dialogs: one checkable line per item of the
// record, the view the current item is exported through, and "Recheck all".
// Ticks and view picks stay in the page until LeggiDatiDialog, so a cancelled
// dialog leaves the record as it was.
class TabConvertToIncludeBase : public TabWidgetBase
{
    Q_OBJECT

public:
    // Without views mode the view box and the view titles are left out.
    TabConvertToIncludeBase(ConvertTo_Parametri *parametri,
                            bool conViste,
                            QWidget *parent = nullptr);
    ~TabConvertToIncludeBase() override;

    Ui::TabConvertToIncludeBase *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void EvSelChangeTable(const QModelIndex &indice);
    void EvSelChangeView(int riga);

protected:
    void CaricaTabelle();
    // The description, in views mode followed by " [view title]".
    QString TestoItem(int indice) const;
    void AggiornaViste();

private:
    // The view the page shows for the item: its pick, else the stored one.
    QString VistaItem(int indice) const;

    std::unique_ptr<Ui::TabConvertToIncludeBase> m_ui;
    ConvertTo_Parametri *m_parametri;
    QStandardItemModel *m_tabelle = nullptr;
    KorPairModel *m_viste = nullptr;
    QMap<int, QString> m_scelte; // item index -> view picked on the page
    int m_corrente = -1;
    bool m_conViste;
};
