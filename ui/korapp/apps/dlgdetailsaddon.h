#pragma once

#include "ui/dialog/dlgbase.h"
#include "ui_dlgdetailsaddon.h"

class AddonsLibrary;
class IFilter;

// "App Details": the header attributes of one app, its path and the address
// it was installed from, shown as plain text, and "Disable everywhere",
// which OK writes into the catalogue at once.
class DlgDetailsAddon : public DlgBase, protected Ui::DlgDetailsAddon
{
    Q_OBJECT

public:
    // Neither is owned; either may be null.
    DlgDetailsAddon(AddonsLibrary *catalogo, IFilter *app, QWidget *parent = nullptr);

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();

private:
    IFilter *m_app;
    AddonsLibrary *m_catalogo;
};
