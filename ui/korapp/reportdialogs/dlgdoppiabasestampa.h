#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class ReportBilancioOpzioni;
class TabDoppiabaseStampa;
class TabSelezionaPeriodo;
class TabTesti;

// "Enhanced balance sheet" of a double-entry file: the base page, period,
// style, texts, margins and attachments over the caller's record.
class DlgDoppiabaseStampa : public DlgTabBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the dialog.
    DlgDoppiabaseStampa(ContBase *conta,
                        ReportBilancioOpzioni *parametri,
                        QWidget *parent = nullptr);

    QString TitoloDialog() override;

    TabDoppiabaseStampa *PaginaBase() const { return paginaBase; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    TabTesti *PaginaTesti() const { return paginaTesti; }

private:
    ContBase *conta;
    ReportBilancioOpzioni *parametri;
    TabDoppiabaseStampa *paginaBase = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabTesti *paginaTesti = nullptr;
};
