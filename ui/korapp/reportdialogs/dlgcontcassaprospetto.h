#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class ProspettoParam;
class TabContCassaProspetto;
class TabSelezionaPeriodo;
class TabSelezionaSuddivisionePeriodo;

// "Accounting report" of an income and expense file or a cash book: the
// report page, the period and the subdivision over the caller's record.
class DlgContCassaProspetto : public DlgTabBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the dialog.
    DlgContCassaProspetto(ContBase *conta, ProspettoParam *parametri, QWidget *parent = nullptr);

    QString TitoloDialog() override { return tr("Accounting report"); }

    ProspettoParam *GetParametri() const { return parametri; }
    TabContCassaProspetto *PaginaReport() const { return paginaReport; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    TabSelezionaSuddivisionePeriodo *PaginaSuddivisione() const { return paginaSuddivisione; }

protected slots:
    // A new subdivision gives the result tables other columns.
    void ResetViewsToDefault();

private:
    ProspettoParam *parametri;
    TabContCassaProspetto *paginaReport = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabSelezionaSuddivisionePeriodo *paginaSuddivisione = nullptr;
};
