/*
 * Sets up a page whose list view shows a model that starts empty, and stores the two numbers from
 * the caller.
 */
#include "ui/korapp/reportpages/tabdoppiabasestampavariantibudget.h"

#include "ui_tabdoppiabasestampavariantibudget.h"

#include <QStandardItemModel>

TabDoppiabaseStampaVariantiBudget::TabDoppiabaseStampaVariantiBudget(int primo,
                                                                     int secondo,
                                                                     QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabDoppiabaseStampaVariantiBudget>())
    , primo(primo)
    , secondo(secondo)
{
    ui->setupUi(this);
    // The page is the model's parent, so Qt deletes the model with it.
    modello = new QStandardItemModel(this);
    ui->variantListView->setModel(modello);
}

TabDoppiabaseStampaVariantiBudget::~TabDoppiabaseStampaVariantiBudget() = default;
