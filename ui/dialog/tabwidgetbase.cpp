/*
 * Supplies the permissive defaults: a page that overrides none counts as modified and valid.
 */
#include "ui/dialog/tabwidgetbase.h"

TabWidgetBase::TabWidgetBase(QWidget *parent)
    : QWidget(parent)
{}

bool TabWidgetBase::IsModificato()
{
    return true;
}

bool TabWidgetBase::ValuesValid()
{
    return true;
}

ListaErroriTab TabWidgetBase::ValuesErrors()
{
    return {};
}

IDlgTab::~IDlgTab() = default;
