#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class QStandardItemModel;

namespace Ui {
class TabDoppiabaseStampaVariantiBudget;
}

// The "Budget Variant" page: an empty list of budget variants; it edits
// nothing yet.
class TabDoppiabaseStampaVariantiBudget : public TabWidgetBase
{
    Q_OBJECT

public:
    // The two numbers are kept for the variants to come.
    TabDoppiabaseStampaVariantiBudget(int primo, int secondo, QWidget *parent);
    ~TabDoppiabaseStampaVariantiBudget() override;

    QStandardItemModel *Modello() const { return modello; }

signals:
    void listaVariantiBudgetChanged();

public slots:
    void AggiornaDatiDialog() override {}
    bool LeggiDatiDialog() override { return true; }

private:
    std::unique_ptr<Ui::TabDoppiabaseStampaVariantiBudget> ui;
    int primo;
    int secondo;
    QStandardItemModel *modello = nullptr;
};
