#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class SchedaConto_Parametri;
class TabSchedaContoBase;
class TabSchedaContoOpzioni;
class TabSelezionaPeriodo;

// The account cards dialog: the account page, the period page and, unless
// senzaOpzioni, the options page, over the caller's record.
class DlgSchedaConto : public DlgTabBase
{
    Q_OBJECT

public:
    DlgSchedaConto(ContBase *conta,
                   SchedaConto_Parametri *parametri,
                   bool senzaOpzioni,
                   QWidget *parent = nullptr);

    QString TitoloDialog() override;

    TabSchedaContoBase *PaginaConti() const { return paginaConti; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    // Null without the options page.
    TabSchedaContoOpzioni *PaginaOpzioni() const { return paginaOpzioni; }

public slots:
    // Refuses an empty selection; else the pages are read and the dialog closes.
    void accept() override;

private:
    ContBase *conta;
    SchedaConto_Parametri *parametri;
    TabSchedaContoBase *paginaConti = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabSchedaContoOpzioni *paginaOpzioni = nullptr;
};
