#pragma once

#include "base/table/vista.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QModelIndex>

#include <memory>

class QStandardItemModel;
class StruStampaEtichette;

namespace Ui {
class TabDisponiCampiLabel;
}

// The page "Label" of the label printing: the label template as free text
// with placeholders picked from the table's columns. The text edit shows a
// placeholder by the column's field name, the record keeps it by column id
// ("<ncd>"), so a template survives a renamed column; "\<", "\>" and "\\"
// stand for the literal characters in both forms.
class TabDisponiCampiLabel : public TabWidgetBase
{
    Q_OBJECT

public:
    // The record belongs to the dialog; the field list is copied.
    TabDisponiCampiLabel(StruStampaEtichette *parametri, const Vista &listaCampi, QWidget *parent);
    ~TabDisponiCampiLabel() override;

    // A new table to print: its field list replaces the page's.
    void ImpostaListaCampi(const Vista &listaCampi);

    Ui::TabDisponiCampiLabel *GetUi() const { return m_ui.get(); }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaListaCampi();
    void CmAddCampoInLabel();
    void CmAddCampoInLabel(const QModelIndex &indice);
    // The stored template in its displayed form.
    QString GetTestoLabel() const;
    // The displayed text, stored into the record's template.
    void SetTestoLabel(const QString &testo);

private:
    std::unique_ptr<Ui::TabDisponiCampiLabel> m_ui;
    StruStampaEtichette *m_parametri;
    Vista m_listaCampi;
    QStandardItemModel *m_modello = nullptr;
};
